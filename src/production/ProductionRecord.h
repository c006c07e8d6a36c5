#pragma once

#include <QDateTime>
#include <QString>

// What a passed production test records of one unit: one line of the export file, of the
// unit's own file and of the file of all tests.
struct ProductionRecord {
    QString imei;
    int gsmType = 0;
    int gsmBoot = 0;
    int firmwareMajor = 0; // above 99 recorded as 0
    int firmwareMinor = 0;
    QString modemRevision;
    QString v3;
    QString v4;
    QString ref;
    int networkPower = 0;
    int testSeconds = 0;
    QDateTime finished;
    int testType = 0; // 0 NEW, 1 NEW/REPAIR, 2 REPAIR
    QString remark;
    bool called = true; // false: no test phone number, so no voice call was made
    QString imsi;
};

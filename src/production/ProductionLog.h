#pragma once

#include "ProductionRecord.h"

#include <QDateTime>
#include <QString>

// The production test's log files in the start directory, all with ";" after every cell, CR LF
// line ends and Windows-1250 text:
//   TESTlog.csv         one line per START, failed and passed test ("Start...;;" first)
//   the export file     one record per passed unit, with a header line first
//   <IMEI>.csv          the same record, no header
//   ALLTESZT.csv        the same record, no header
// A line is added by reading the file, adding the line and replacing the file in one step, so
// an existing log is never cut short; a file without a final line end gets one first.
namespace ProductionLog {

inline constexpr const char *TestLogName = "TESTlog.csv";
inline constexpr const char *AllTestsName = "ALLTESZT.csv";

// The date and time of every log line: "yy:MM:dd HH:mm:ss".
QString stamp(const QDateTime &when);

// "EXP_ORVAN.csv" and the like, with "REPAIRnew_" (NEW/REPAIR) or "REPAIR_" (REPAIR) in front;
// a device type without a name of its own gets "EXP_<type>.csv".
QString exportFileName(int deviceType, int testType);

QString header();
QString recordLine(const ProductionRecord &record);
QString startLine(const QDateTime &when);
QString failedLine(const QDateTime &when, const QString &imei);
QString passedLine(const QDateTime &when, const QString &imei, const QString &imsi);

// An IMEI names a file, so only exactly 15 digits are taken.
bool validImei(const QString &imei);

} // namespace ProductionLog

// Adds lines to the logs of one start directory. Every call says whether its lines are on disk;
// errorText() then names the file and the reason.
class ProductionLogWriter {
public:
    explicit ProductionLogWriter(QString directory);

    bool logStart(const QDateTime &when);
    bool logFailed(const QDateTime &when, const QString &imei);
    bool logPassed(const QDateTime &when, const QString &imei, const QString &imsi);

    // The record of a passed unit into the export file, the unit's own file and the file of all
    // tests. A record whose IMEI is not 15 digits writes nothing.
    bool writeRecord(const ProductionRecord &record, int deviceType);

    QString errorText() const { return m_error; }
    QString path(const QString &fileName) const;

private:
    bool append(const QString &fileName, const QString &line, const QString &firstLine = {});

    QString m_directory;
    QString m_error;
};

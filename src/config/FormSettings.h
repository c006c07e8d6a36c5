#pragma once

#include "CommunicatorForm.h"

#include <QList>
#include <QString>

// Every setting of a communicator form under a stable name, with its value as text: the
// names of `brandok-cli dump` and `diff`. Names follow the form's members ("inputs.1.type",
// "outputs.2.timeSeconds", "servers.1.apn"); numbering starts at 1 as on the pages. Lists
// print their index (-1 = no selection), recipient lists their ticked items ("1,2").
namespace FormSettings {

struct Setting {
    QString name;
    QString value;
    bool secret = false; // security codes and passwords: masked unless asked for
};

QList<Setting> list(const CommunicatorForm &form);

// The settings whose values differ, by name: (name, value in a, value in b).
struct Difference {
    QString name;
    QString a;
    QString b;
};
QList<Difference> differences(const CommunicatorForm &a, const CommunicatorForm &b);

} // namespace FormSettings

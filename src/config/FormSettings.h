#pragma once

#include "CommunicatorForm.h"

#include <QHash>
#include <QList>
#include <QSet>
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

// Sets one setting by its name from text in the form `list` prints (numbers, "true"/"false",
// recipient items "1,3"). Every row of a table can be named, filled or not. Returns an
// empty string, or what is wrong (an unknown name, a value of the wrong kind) with the form
// unchanged.
QString assign(CommunicatorForm &form, const QString &name, const QString &value);
// Several settings in one pass over the form (a name given twice takes its last value).
// Returns an empty string, or what is wrong with the first setting in the list's order that
// is wrong; the form is then partly changed.
struct Assignment {
    QString name;
    QString value;
};
QString assign(CommunicatorForm &form, const QList<Assignment> &settings);
// The values `list` gives for the named settings; a name it does not give (an unknown one,
// an empty table row) has none.
QHash<QString, QString> values(const CommunicatorForm &form, const QSet<QString> &names);

// The settings whose values differ, by name: (name, value in a, value in b).
struct Difference {
    QString name;
    QString a;
    QString b;
};
QList<Difference> differences(const CommunicatorForm &a, const CommunicatorForm &b);

} // namespace FormSettings

#pragma once

#include "config/CommunicatorForm.h"

#include <QList>
#include <QString>

// Two configurations compared setting by setting, by the names of `brandok-cli dump`. The
// compare view, the history's one-line summaries and `brandok-cli diff` all use it.
namespace SettingsCompare {

struct Change {
    QString name; // "inputs.1.smsText"
    QString a;    // value in the first configuration, "****" for a masked secret
    QString b;    // value in the second
    bool secret = false;
    bool differs = true;
};

// The settings that differ, in the order of the pages. Security codes and passwords show as
// "****" unless `showSecrets` (an empty value stays empty, so that "set" and "not set" still
// differ visibly).
QList<Change> differences(const CommunicatorForm &a, const CommunicatorForm &b,
                          bool showSecrets = false);

// Every setting with both values, in the order of the pages; `differs` tells them apart. The
// compare view's "all settings".
QList<Change> all(const CommunicatorForm &a, const CommunicatorForm &b, bool showSecrets = false);

// The caption of the page a setting lives on, in the current language ("Bemenet 2.").
QString pageCaption(const QString &name);

struct PageGroup {
    QString caption;
    QList<Change> changes;
};
// The differences grouped by page, pages in the order their first setting comes.
QList<PageGroup> byPage(const QList<Change> &changes);

// One line: "phones.2, inputs.1.smsText and 3 more"; empty when nothing differs.
QString summary(const QList<Change> &changes, int named = 2);
// The same from the names alone (a history entry keeps only those).
QString summary(const QStringList &names, int named = 2);
// The same as the pages say it: "Telefonszámok: Telefonszám 1., Telefonszám 2. és még 3".
QString summaryInWords(const QStringList &names, int named = 2);

} // namespace SettingsCompare

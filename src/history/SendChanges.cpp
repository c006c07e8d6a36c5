/*
 * Works out and words what a send changes. list compares the device's form with the sent form
 * through SettingsCompare::differences and marks each change as the user's or the rules'. text and
 * headline then turn that list into page-grouped lines and a summary sentence.
 */
#include "SendChanges.h"

#include "SettingCaptions.h"
#include "SettingsCompare.h"
#include "config/FormSettings.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace SendChanges {

QList<Change> list(const CommunicatorForm &device, const CommunicatorForm &sent,
                   const CommunicatorForm &edited, const QStringList &edits)
{
    // Flattens a form into name → value. If FormSettings::list gives a name twice, the later value
    // replaces the earlier one.
    const auto values = [](const CommunicatorForm &form) {
        QHash<QString, QString> out;
        for (const FormSettings::Setting &s : FormSettings::list(form))
            out.insert(s.name, s.value);
        return out;
    };
    const QHash<QString, QString> editedValues = values(edited);
    const QHash<QString, QString> sentValues = values(sent);
    const QSet<QString> userEdits(edits.begin(), edits.end());
    QList<Change> out;
    for (const SettingsCompare::Change &c : SettingsCompare::differences(device, sent)) {
        // A change counts as the user's only when both conditions hold. For example, if the user
        // set a text to "A" and a rule blanked it, edited is "A" and sent is "", so it is marked
        // byRule. A setting absent from `edits` is always byRule.
        const bool byUser =
            userEdits.contains(c.name) && editedValues.value(c.name) == sentValues.value(c.name);
        // c.a is the device's value and c.b the sent one, following the argument order of
        // differences(device, sent). The last field is byRule.
        out.append({c.name, c.a, c.b, !byUser});
    }
    return out;
}

QString text(const QList<Change> &changes)
{
    // The pointers point into `changes`, which this function never alters, so they stay valid
    // until it returns. When a name appears twice, the later entry wins.
    QHash<QString, const Change *> byName;
    QList<SettingsCompare::Change> plain;
    for (const Change &c : changes) {
        byName.insert(c.name, &c);
        plain.append({c.name, c.before, c.after});
    }
    QStringList lines;
    // byPage regroups the plain changes under page captions. The byRule flag is found again by
    // name, because the grouped changes do not carry it.
    for (const SettingsCompare::PageGroup &group : SettingsCompare::byPage(plain)) {
        lines << group.caption;
        for (const SettingsCompare::Change &c : group.changes) {
            // Each line is indented by two spaces and reads caption, before value, an arrow, then
            // after value. Both values go through SettingCaptions::value, so ticks read as yes or
            // no and list positions read as their entries.
            QString line = QStringLiteral("  ") + SettingCaptions::caption(c.name) +
                           QStringLiteral(": ") + SettingCaptions::value(c.name, c.a) +
                           QStringLiteral(" → ") + SettingCaptions::value(c.name, c.b);
            if (byName.value(c.name)->byRule)
                line += QStringLiteral(" (") +
                        QCoreApplication::translate("SendChanges", "küldési szabály") +
                        QLatin1Char(')');
            lines << line;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString headline(const QList<Change> &changes)
{
    // An empty list yields only the sentence that nothing changes, with no count.
    if (changes.isEmpty())
        return QCoreApplication::translate("SendChanges",
                                           "A küldés egyetlen beállítást sem változtat meg az "
                                           "eszközben.");
    // Rule-made changes are counted separately. When there are none, only the total sentence is
    // returned; otherwise the rules' count is appended after a space.
    const auto rules =
        std::count_if(changes.begin(), changes.end(), [](const Change &c) { return c.byRule; });
    const QString count =
        QCoreApplication::translate("SendChanges", "Az eszközben változó beállítások száma: %1.")
            .arg(changes.size());
    if (rules == 0)
        return count;
    return count + QLatin1Char(' ') +
           QCoreApplication::translate("SendChanges",
                                       "Ebből a küldési szabályok miatt: %1 (jelölve).")
               .arg(rules);
}

} // namespace SendChanges

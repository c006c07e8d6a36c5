/*
 * Compares two communicator configurations setting by setting and puts the outcome into words
 * people read. differences and all take the name and value lists from FormSettings, drop every
 * ".disabled" entry and mask secret values; pageCaption maps a setting name to its page through a
 * fixed table, and byPage and the summaries build on it. Page captions are kept as untranslated
 * source texts and translated only in pageCaption, so a change of interface language shows from
 * the next call on.
 */
#include "SettingsCompare.h"

#include "SettingCaptions.h"
#include "config/FormSettings.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace SettingsCompare {

namespace {

// Must match the context given to every QT_TRANSLATE_NOOP below, or pageCaption finds no
// translation and shows the source text.
const char *const Context = "SettingsCompare";

// Page captions by the first part of a setting's name; names not listed live on "Egyéb".
const char *pageSource(const QString &name)
{
    // The head is everything before the first dot: "inputs" for "inputs.2.smsText", the whole name
    // when it has no dot.
    const QString head = name.section(QLatin1Char('.'), 0, 0);
    // The second part as a number; 0 when it is missing or not a number, for example "inputs.x".
    const int number = name.section(QLatin1Char('.'), 1, 1).toInt();
    if (head == QLatin1String("inputs")) {
        static const char *const inputs[] = {QT_TRANSLATE_NOOP("SettingsCompare", "Bemenet 1."),
                                             QT_TRANSLATE_NOOP("SettingsCompare", "Bemenet 2."),
                                             QT_TRANSLATE_NOOP("SettingsCompare", "Bemenet 3."),
                                             QT_TRANSLATE_NOOP("SettingsCompare", "Bemenet 4.")};
        // The clamp keeps any number on the table: "inputs.7.smsText" gives "Bemenet 4." and
        // "inputs.0" or a non-numeric part gives "Bemenet 1.".
        return inputs[std::clamp(number, 1, 4) - 1];
    }
    if (head == QLatin1String("outputs")) {
        static const char *const outputs[] = {QT_TRANSLATE_NOOP("SettingsCompare", "Kimenet 1."),
                                              QT_TRANSLATE_NOOP("SettingsCompare", "Kimenet 2."),
                                              QT_TRANSLATE_NOOP("SettingsCompare", "Kimenet 3."),
                                              QT_TRANSLATE_NOOP("SettingsCompare", "Kimenet 4.")};
        return outputs[std::clamp(number, 1, 4) - 1];
    }
    // One page's caption and the heads of the names that live on it.
    struct Page {
        const char *caption;
        QStringList heads;
    };
    // Built on the first call only. "autoAlarmOnPowerUp" shares the caption "Bemenet 1." with
    // inputs.1, so byPage puts both in one group.
    static const QList<Page> pages = {
        {QT_TRANSLATE_NOOP("SettingsCompare", "Telefonszámok"), {"phones"}},
        {QT_TRANSLATE_NOOP("SettingsCompare", "Alapadatok"),
         {"customer", "firmwareVersion", "firmwareBuild"}},
        {QT_TRANSLATE_NOOP("SettingsCompare", "Bemenet 1."), {"autoAlarmOnPowerUp"}},
        {QT_TRANSLATE_NOOP("SettingsCompare", "Sebesség"), {"speed", "speedLimitKmh"}},
        {QT_TRANSLATE_NOOP("SettingsCompare", "Emelés"), {"lift", "liftSensitivity"}},
        {QT_TRANSLATE_NOOP("SettingsCompare", "Tamper"), {"tamper"}},
        {QT_TRANSLATE_NOOP("SettingsCompare", "Tápmonitor"), {"powerMonitor", "powerAlarmVoltage"}},
        {QT_TRANSLATE_NOOP("SettingsCompare", "Hőmérséklet"),
         {"temperature", "maxTemperature", "minTemperature"}},
        {QT_TRANSLATE_NOOP("SettingsCompare", "Életjel küldése"),
         {"heartbeatEnabled", "heartbeatDays", "heartbeatHour", "heartbeatFirstAfterDays",
          "heartbeatText", "heartbeatSms", "heartbeatVoiceCallToPhone1"}},
        {QT_TRANSLATE_NOOP("SettingsCompare", "Anti-Jammer"),
         {"antiJammer", "jammerOutput1", "jammerOutput2"}},
        {QT_TRANSLATE_NOOP("SettingsCompare", "Nyitás/zárás"),
         {"disarmText", "armText", "disarmSms", "armSms", "autoDisarmEnabled", "autoDisarmHour",
          "autoArmEnabled", "autoArmHour", "smsToControllerOnArming"}},
        {QT_TRANSLATE_NOOP("SettingsCompare", "Hangok"), {"idMessageBeforeEvent"}},
        {QT_TRANSLATE_NOOP("SettingsCompare", "Távfelügyelet"),
         {"monitoringPhone1", "monitoringPhone2", "accountCode", "heartbeatContactId",
          "openCloseContactId", "heartbeatCycleMinutes", "ownCodes", "testReportMinutes",
          "accountFromTipRing", "ownEventsOverGprs", "kissoffOnSuccess", "contactIdLogging",
          "servers", "legacyHost", "legacyIp", "legacyApn"}},
        {QT_TRANSLATE_NOOP("SettingsCompare", "Vonalszimulátor"),
         {"lineSimulatorMode", "lineVoltage", "allCallsToLine", "dialToneDisabled", "dtmfTxGain",
          "dtmfRxGain", "pstnTxGain", "pstnRxGain"}},
        {QT_TRANSLATE_NOOP("SettingsCompare", "Jelszint TX"), {"txLevel"}},
        {QT_TRANSLATE_NOOP("SettingsCompare", "Jelszint RX"), {"rxLevel"}},
        {QT_TRANSLATE_NOOP("SettingsCompare", "GPS"),
         {"gpsReceiverUsed", "nmeaCodes", "gpsSpecialMode1", "gpsLogSeconds", "gprsSendSeconds"}},
        {QT_TRANSLATE_NOOP("SettingsCompare", "CID/SMS"),
         {"voiceCallAfterSms", "zoneNames", "contactIds"}},
        {QT_TRANSLATE_NOOP("SettingsCompare", "Vezérlő telefonszámok"), {"callers"}},
    };
    // The first page listing the head wins, so a head listed twice belongs to the earlier page.
    for (const Page &page : pages)
        if (page.heads.contains(head))
            return page.caption;
    // Returned untranslated like the others; pageCaption does the translating.
    return QT_TRANSLATE_NOOP("SettingsCompare", "Egyéb");
}

} // namespace

// The order and the values come from FormSettings::differences; this adds the masking and the
// secret flag.
QList<Change> differences(const CommunicatorForm &a, const CommunicatorForm &b, bool showSecrets)
{
    // Which names are secret is taken from the first configuration's list only, by name.
    QSet<QString> secrets;
    for (const FormSettings::Setting &s : FormSettings::list(a))
        if (s.secret)
            secrets.insert(s.name);
    // An empty value is never masked, so "not set" against "****" still reads as a difference.
    const auto mask = [&](const QString &value) {
        return showSecrets || value.isEmpty() ? value : QStringLiteral("****");
    };
    QList<Change> out;
    for (const FormSettings::Difference &d : FormSettings::differences(a, b)) {
        // Which recipient items are greyed out follows from the phone numbers; the device
        // does not keep it, so it is never a difference of its own.
        if (d.name.endsWith(QLatin1String(".disabled")))
            continue;
        // A name that the first list does not mark secret keeps its plain values on both sides.
        const bool secret = secrets.contains(d.name);
        out.append({d.name, secret ? mask(d.a) : d.a, secret ? mask(d.b) : d.b, secret});
    }
    return out;
}

// Walks the first configuration's settings; a name only the second one has is left out, and a name
// only the first has is compared with an empty value.
QList<Change> all(const CommunicatorForm &a, const CommunicatorForm &b, bool showSecrets)
{
    const QList<FormSettings::Setting> first = FormSettings::list(a);
    const QList<FormSettings::Setting> second = FormSettings::list(b);
    QHash<QString, QString> values;
    for (const FormSettings::Setting &s : second)
        values.insert(s.name, s.value);
    const auto mask = [&](const QString &value) {
        return showSecrets || value.isEmpty() ? value : QStringLiteral("****");
    };
    QList<Change> out;
    out.reserve(first.size());
    for (const FormSettings::Setting &s : first) {
        if (s.name.endsWith(QLatin1String(".disabled")))
            continue;
        const QString other = values.value(s.name);
        // Compared before masking, so two different secrets are still marked as differing although
        // both show "****".
        const bool differs = s.value != other;
        out.append({s.name, s.secret ? mask(s.value) : s.value, s.secret ? mask(other) : other,
                    s.secret, differs});
    }
    return out;
}

QString pageCaption(const QString &name)
{
    return QCoreApplication::translate(Context, pageSource(name));
}

// A hash from caption to group position keeps the groups in the order of their first change while
// each change is appended to its own page. Grouping is by translated caption, so names with the
// same caption share one group.
QList<PageGroup> byPage(const QList<Change> &changes)
{
    QList<PageGroup> groups;
    QHash<QString, qsizetype> index;
    for (const Change &c : changes) {
        const QString caption = pageCaption(c.name);
        auto it = index.constFind(caption);
        if (it == index.constEnd()) {
            // insert returns an iterator to the new entry, so the append below finds its group at
            // once.
            it = index.insert(caption, groups.size());
            groups.append({caption, {}});
        }
        groups[*it].changes.append(c);
    }
    return groups;
}

QString summary(const QList<Change> &changes, int named)
{
    QStringList names;
    for (const Change &c : changes)
        names << c.name;
    return summary(names, named);
}

// Example: "phones.1", "phones.2", "inputs.1.smsText" give "Telefonszámok: …, …, Bemenet 1.: …"
// before shortening. A page that comes back after another one is named again.
QString summaryInWords(const QStringList &changed, int named)
{
    // The page named once for the settings of one page that follow each other.
    QStringList captions;
    QString page;
    for (const QString &name : changed) {
        QString caption = SettingCaptions::caption(name);
        if (const QString p = pageCaption(name); p != page) {
            caption = p + QStringLiteral(": ") + caption;
            page = p;
        }
        captions << caption;
    }
    return summary(captions, named);
}

// With named 2 and five names: the first two joined with ", " and then "és még 3". Nothing changed
// gives an empty string, and a list no longer than named gives the names alone.
QString summary(const QStringList &changed, int named)
{
    const QStringList names = changed.mid(0, named);
    const qsizetype more = changed.size() - names.size();
    if (more <= 0)
        return names.join(QStringLiteral(", "));
    return QCoreApplication::translate("SettingsCompare", "%1 és még %2")
        .arg(names.join(QStringLiteral(", ")))
        .arg(more);
}

} // namespace SettingsCompare

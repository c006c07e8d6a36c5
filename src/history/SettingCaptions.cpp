/*
 * Turns dotted setting names and their stored values into the words the pages show. Static tables
 * keyed by parts of a name hold each caption as a page's translation context plus source text, and
 * shown() translates it at call time. find() splits a name on dots and picks a table by the first
 * part and the depth, yielding the caption pieces and whether the setting is a tick box. caption()
 * joins those pieces, and value() makes a raw value readable, using find() for tick boxes and the
 * choice tables for list positions.
 */
#include "SettingCaptions.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace SettingCaptions {

namespace {

// A text of a page, by the page's translation context: the same words the user sees there.
struct Text {
    // Must be the context the page itself translates under; otherwise translate finds nothing and
    // returns the source text.
    const char *context = nullptr;
    const char *source = nullptr;
    bool flag = false; // the setting is a tick box: its value reads as yes or no
};

// Translates, trims, drops one trailing colon and trims again. Untranslated, "Típus:" becomes
// "Típus" and "Mikrofon " becomes "Mikrofon"; only a single colon is removed.
QString shown(const Text &text)
{
    QString out = QCoreApplication::translate(text.context, text.source).trimmed();
    if (out.endsWith(QLatin1Char(':')))
        out.chop(1);
    return out.trimmed();
}

// For captions that no page has, in this file's own context. The caller wraps the source in
// QT_TRANSLATE_NOOP so that it is extracted for translation.
Text own(const char *source, bool flag = false)
{
    return {"SettingCaptions", source, flag};
}

// The fields of an event page (inputs, speed, lift, tamper, power monitor, temperature,
// anti-jammer), by the last part of the name.
const QHash<QString, Text> &eventFields()
{
    // Keyed by the last part of the name, so "inputs.2.smsText" uses "smsText". find() consults
    // this table only for the event-page heads it lists.
    static const QHash<QString, Text> fields = {
        {"type", {"EventSourcePage", "Típus:"}},
        {"inverted", {"EventSourcePage", "Invertált működés", true}},
        {"reportRestore", {"EventSourcePage", "Visszaállásról is SMS/hívás", true}},
        {"siren", {"EventSourcePage", "Szirénahang", true}},
        {"voiceMessage", {"EventSourcePage", "Hangüzenet küldése", true}},
        {"monitoringReport", {"EventSourcePage", "Távfelügyelet értesítés", true}},
        {"noAnswerNeeded", {"EventSourcePage", "Híváskor nem kell felvenni!", true}},
        {"dtmfAcknowledge", {"EventSourcePage", "DTMF nyugtázás híváskor", true}},
        {"smsText", {"EventSourcePage", "SMS szöveg:"}},
        {"sms", {"EventSourcePage", "SMS"}},
        {"voice", {"EventSourcePage", "Hanghívás"}},
    };
    return fields;
}

// Settings named by one word.
const QHash<QString, Text> &plainSettings()
{
    // Looked up by the whole one-part name. Some pairs share a caption, such as autoDisarmEnabled
    // and autoDisarmHour; only the flag makes their values read differently. The "heartbeatSms"
    // entry also serves dotted heartbeatSms names.
    static const QHash<QString, Text> settings = {
        {"autoAlarmOnPowerUp", {"EventSourcePage", "Automatikus riasztás bekapcsoláskor", true}},
        {"speedLimitKmh", {"SpeedPage", "Sebesség határ [km/h]:"}},
        {"liftSensitivity", {"LiftPage", "Érzékenység:"}},
        {"powerAlarmVoltage", {"EventSourcePage", "Riasztási feszültség érték"}},
        {"heartbeatEnabled", {"HeartbeatPage", "Életjel küldés", true}},
        {"heartbeatDays", {"HeartbeatPage", "naponként"}},
        {"heartbeatHour", {"HeartbeatPage", "órakor küldés"}},
        {"heartbeatFirstAfterDays", {"HeartbeatPage", "nap múlva az első"}},
        {"heartbeatText", {"HeartbeatPage", "SMS szöveg:"}},
        {"heartbeatSms", {"HeartbeatPage", "SMS"}},
        {"heartbeatVoiceCallToPhone1", {"HeartbeatPage", "Hanghívás 1. telefonszámra", true}},
        {"jammerOutput1", {"AntiJammerPage", "Kimenet1 vezérlése", true}},
        {"jammerOutput2", {"AntiJammerPage", "Kimenet2 vezérlése", true}},
        {"disarmText", {"OpenClosePage", "SMS szöveg hatástalanításkor"}},
        {"armText", {"OpenClosePage", "SMS szöveg élesítéskor"}},
        {"autoDisarmEnabled", {"OpenClosePage", "Automatikus hatástalanítás (órakor)", true}},
        {"autoDisarmHour", {"OpenClosePage", "Automatikus hatástalanítás (órakor)"}},
        {"autoArmEnabled", {"OpenClosePage", "Automatikus élesítés (órakor)", true}},
        {"autoArmHour", {"OpenClosePage", "Automatikus élesítés (órakor)"}},
        {"smsToControllerOnArming",
         {"OpenClosePage", "SMS küldése a vezérlő telefonszámra (élesítésről/hatástalanításról)",
          true}},
        {"smsSecurityCode", {"OtherPage", "SMS biztonsági kód"}},
        {"pcSecurityCode", {"OtherPage", "PC biztonsági kód:"}},
        {"restoreText", {"OtherPage", "SMS szöveg a bemenet visszaállásánál"}},
        {"smsRedirect", {"OtherPage", "SMS átírányítás", true}},
        {"smsRedirectPhone", {"OtherPage", "SMS átírányítás"}},
        {"ringSeconds", {"OtherPage", "Csöngetési idő [mp.]"}},
        {"callRepetitions", {"OtherPage", "Max. hivásismétlések száma"}},
        {"inputFilter", {"OtherPage", "Digitális bemenet szűrő/érzékenység"}},
        {"dailySmsLimit", {"OtherPage", "Napi SMS limit"}},
        {"smsRetries", {"OtherPage", "Hiba esetén max próba"}},
        {"entryDelaySeconds", {"OtherPage", "Belépési késleltetés:"}},
        {"exitDelaySeconds", {"OtherPage", "Kilépési késleltetés:"}},
        {"expansionType", {"OtherPage", "Bővítőpanel kiválasztása"}},
        {"armWithPulse", {"OtherPage", "Élesítés impulzussal", true}},
        {"maxTalkSeconds", {"OtherPage", "Max beszélgetési idő"}},
        {"circularCalling", {"OtherPage", "Körhívás funció", true}},
        {"ledsOffWhenClosed", {"OtherPage", "LED-ek kikapcsolása csukott fedőnél", true}},
        {"saveOutputState", {"OtherPage", "Kimenet állapotának mentése memóriába", true}},
        {"callerIdArming", {"OtherPage", "Hívószám azonosításkor élesít/hatástalanít", true}},
        {"microphoneMode", {"OtherPage", "Mikrofon üzemmód bekapcsolva", true}},
        {"voiceMenuDisabled", {"OtherPage", "Hangmenü letiltása", true}},
        {"simAllNumbersBlocked", {"CallerListPage", "SIM kártya összes telefonszám tiltva", true}},
        {"smsHeader", {"OtherPage", "SMS fejléc"}},
        {"idMessageBeforeEvent",
         {"VoicePage", "Azonosító üzenet lejátszása az esemény üzenet előtt", true}},
        {"monitoringPhone1", {"MonitoringPage", "Telefonszám 1."}},
        {"monitoringPhone2", {"MonitoringPage", "Telefonszám 2."}},
        {"accountCode", {"MonitoringPage", "Ügyfélkód"}},
        {"heartbeatContactId", {"MonitoringPage", "Életjel", true}},
        {"openCloseContactId", {"MonitoringPage", "Nyitás/Zárás", true}},
        {"heartbeatCycleMinutes", {"MonitoringPage", "Életjel ciklus: [perc]"}},
        {"testReportMinutes", {"MonitoringPage", "Teszt jelentés gyakorisága [perc]"}},
        {"accountFromTipRing", {"MonitoringPage", "Tip/Ring-ről leszedve", true}},
        {"ownEventsOverGprs", {"MonitoringPage", "Saját jelzések küldése GPRS-en", true}},
        {"kissoffOnSuccess", {"MonitoringPage", "Kisoff jel sikeres átvitel esetén", true}},
        {"contactIdLogging", {"OtherPage", "Contact ID naplózása", true}},
        {"legacyHost", own(QT_TRANSLATE_NOOP("SettingCaptions", "GPRS szerver cím"))},
        {"legacyIp", own(QT_TRANSLATE_NOOP("SettingCaptions", "GPRS szerver IP cím"))},
        {"legacyApn", own(QT_TRANSLATE_NOOP("SettingCaptions", "GPRS APN"))},
        {"lineSimulatorMode", {"LineSimulatorPage", "Vonalszimulátor működési mód"}},
        {"lineVoltage", {"LineSimulatorPage", "Vonali feszültség [V]"}},
        {"allCallsToLine", {"LineSimulatorPage", "Minden bejövő hívást irányít a LINE-ra", true}},
        {"dialToneDisabled", {"LineSimulatorPage", "Tárcsahang tiltása", true}},
        {"dtmfTxGain", {"LineSimulatorPage", "DTMF adó erősség (Tx)"}},
        {"dtmfRxGain", {"LineSimulatorPage", "DTMF vevő erősség (Rx)"}},
        {"pstnTxGain", {"LineSimulatorPage", "PSTN adó erősség (Tx)"}},
        {"pstnRxGain", {"LineSimulatorPage", "PSTN vevő erősség (Rx)"}},
        {"txLevel", {"LineSimulatorPage", "Jelszint TX"}},
        {"rxLevel", {"LineSimulatorPage", "Jelszint RX"}},
        {"gpsReceiverUsed", {"GpsPage", "GPS vevő használata", true}},
        {"nmeaCodes", {"GpsPage", "NMEA GPS kódok küldése", true}},
        {"gpsSpecialMode1", {"GpsPage", "Spec. 1. üzemmód", true}},
        {"gpsLogSeconds", {"GpsPage", "GPS idő bélyeg mentése naplóba [sec]"}},
        {"gprsSendSeconds", {"GpsPage", "GPRS küldési idő"}},
        {"voiceCallAfterSms", {"ContactIdSmsPage", "SMS után hanghívást is kezdeményez", true}},
        {"doorMicrophoneLevel", {"DoorPhoneWindow", "Mikrofon "}},
        {"doorSpeakerLevel", {"DoorPhoneWindow", "Hangszoró"}},
        {"doorNightBlock", {"DoorPhoneWindow", "Éjszakai tiltás", true}},
        {"doorNightFrom", {"DoorPhoneWindow", "órától"}},
        {"doorNightUntil", {"DoorPhoneWindow", "óráig"}},
        {"busPanelSetTemperature", {"BusPanelWindow", "CH1 beállított érték:"}},
        {"firmwareVersion", own(QT_TRANSLATE_NOOP("SettingCaptions", "Firmware verzió"))},
        {"firmwareBuild", own(QT_TRANSLATE_NOOP("SettingCaptions", "Firmware build"))},
    };
    // One static instance per table, built on first use and shared by every later call.
    return settings;
}

const QHash<QString, Text> &outputFields()
{
    // Used for "outputs.*" names by their last part. "unitMinutes" is a tick box, so its value
    // reads as yes or no.
    static const QHash<QString, Text> fields = {
        {"mode", {"OutputPage", "Üzemmód:"}},
        {"switchOnAlarm", {"OutputPage", "Vezérlés riasztáskor", true}},
        {"switchByCall", {"OutputPage", "Bejövő híváskor vezérlés", true}},
        {"callerIdControl", {"OutputPage", "Hivószámazonosítással vezérlés", true}},
        {"smsOnChange", {"OutputPage", "SMS küldése a kimenet változásakor", true}},
        {"timeSeconds", {"OutputPage", "Idő:"}},
        {"unitMinutes", {"OutputPage", "perc", true}},
    };
    return fields;
}

const QHash<QString, Text> &serverFields()
{
    // Used for "servers.N.leaf" names; the "tcp" tick box reads as yes or no.
    static const QHash<QString, Text> fields = {
        {"apn", {"MonitoringPage", "APN:"}},
        {"userName", {"MonitoringPage", "Felhasználónév:"}},
        {"password", {"MonitoringPage", "Jelszó:"}},
        {"dns1", {"MonitoringPage", "DNS1:"}},
        {"dns2", {"MonitoringPage", "DNS2:"}},
        {"key", {"MonitoringPage", "Kulcs:"}},
        {"address", {"MonitoringPage", "Szerver cím:"}},
        {"port", {"MonitoringPage", "Port:"}},
        {"protocol", {"MonitoringPage", "Protokoll:"}},
        {"tcp", {"MonitoringPage", "Kapcsolat:", true}},
    };
    return fields;
}

const QHash<QString, Text> &customerFields()
{
    // Used for "customer.*" names by their last part.
    static const QHash<QString, Text> fields = {
        {"customerName", {"BasicDataPage", "Ügyfél név"}},
        {"installationAddress", {"BasicDataPage", "Telepítési cím"}},
        {"gsmPhoneNumber", {"BasicDataPage", "GSM telefonszám"}},
        {"panelType", {"BasicDataPage", "Riasztóközpont típusa"}},
        {"communicatorType", {"BasicDataPage", "GSM átjelző típusa"}},
        {"installationDate", {"BasicDataPage", "Telepítés dátuma"}},
    };
    return fields;
}

const QHash<QString, Text> &ownCodeRows()
{
    // Keyed by the middle part of an "ownCodes.row.leaf" name; the last part picks either the zone
    // caption or the event-code caption.
    static const QHash<QString, Text> rows = {
        {"input1", {"MonitoringPage", "Be1:"}},
        {"input2", {"MonitoringPage", "Be2:"}},
        {"input3", {"MonitoringPage", "Be3:"}},
        {"input4", {"MonitoringPage", "Be4:"}},
        {"tamper", {"MonitoringPage", "Tamper:"}},
        {"power", {"MonitoringPage", "Táp:"}},
        {"testReport", own(QT_TRANSLATE_NOOP("SettingCaptions", "Teszt jelentés"))},
        {"heartbeat", {"MonitoringPage", "Életjel:"}},
        {"openClose", {"MonitoringPage", "Nyitás/Zárás:"}},
    };
    return rows;
}

const QHash<QString, Text> &tableFields()
{
    // Keyed by the first and last part joined with a dot; the middle part is the row number, which
    // find() adds as a separate piece.
    static const QHash<QString, Text> fields = {
        {"zoneNames.code", {"ContactIdSmsPage", "Partíció/zóna"}},
        {"zoneNames.name", {"ContactIdSmsPage", "Elnevezés"}},
        {"contactIds.code", {"ContactIdSmsPage", "Kód"}},
        {"contactIds.name", {"ContactIdSmsPage", "Elnevezés"}},
        {"contactIds.recipients", {"ContactIdSmsPage", "SMS"}},
        {"callers.number", {"CallerListPage", "Telefonszám"}},
        {"callers.rights", own(QT_TRANSLATE_NOOP("SettingCaptions", "Jogok"))},
    };
    return fields;
}

// Indexed by server number minus one, so the four entries must stay in this order and the valid
// servers are 1 to 4.
const char *const ServerCaptions[] = {QT_TRANSLATE_NOOP("MonitoringPage", "Szerver 1."),
                                      QT_TRANSLATE_NOOP("MonitoringPage", "Szerver 1. tart."),
                                      QT_TRANSLATE_NOOP("MonitoringPage", "Szerver 2."),
                                      QT_TRANSLATE_NOOP("MonitoringPage", "Szerver 2. tart.")};

// The words of a setting's caption (more than one for a field inside a group) and whether the
// setting is a tick box; nothing when the name is not one of the form's.
std::optional<std::pair<QStringList, bool>> find(const QString &name)
{
    // split always returns at least one part (an empty name gives one empty part), so first() and
    // last() are safe. An empty name then fails the one-part lookup and gives nothing.
    const QStringList parts = name.split(QLatin1Char('.'));
    const QString &head = parts.first();
    const auto one = [](const Text &t) { return std::pair{QStringList{shown(t)}, t.flag}; };
    const auto two = [](const QString &first, const Text &t) {
        return std::pair{QStringList{first, shown(t)}, t.flag};
    };
    // Checked before the depth, so armSms and disarmSms names of any depth get two pieces: the
    // text's caption and "SMS".
    if (head == QLatin1String("disarmSms") || head == QLatin1String("armSms")) {
        const Text caption = head == QLatin1String("armSms")
                                 ? Text{"OpenClosePage", "SMS szöveg élesítéskor"}
                                 : Text{"OpenClosePage", "SMS szöveg hatástalanításkor"};
        return two(shown(caption), {"OpenClosePage", "SMS"});
    }
    // One-part names are looked up only in plainSettings; any other one-part name has no caption.
    if (parts.size() == 1) {
        if (const auto it = plainSettings().constFind(head); it != plainSettings().constEnd())
            return one(*it);
        return std::nullopt;
    }
    const QString &leaf = parts.last();
    // Only exactly two parts qualify. The source "Telefonszám N." is built at run time, so it
    // translates only if the catalogue holds that exact text for each N; the flag is always false.
    if (head == QLatin1String("phones") && parts.size() == 2)
        return std::pair{QStringList{QCoreApplication::translate(
                             "PhoneNumbersPage",
                             QStringLiteral("Telefonszám %1.").arg(parts[1]).toUtf8().constData())},
                         false};
    // Without braces, a leaf missing here does not return. The name falls through to the later
    // checks and, failing them, ends as nothing.
    if (head == QLatin1String("customer"))
        if (const auto it = customerFields().constFind(leaf); it != customerFields().constEnd())
            return one(*it);
    // These heads share the event-page fields. An unknown leaf falls through as well.
    if (head == QLatin1String("inputs") || head == QLatin1String("speed") ||
        head == QLatin1String("lift") || head == QLatin1String("tamper") ||
        head == QLatin1String("powerMonitor") || head == QLatin1String("temperature") ||
        head == QLatin1String("antiJammer")) {
        if (const auto it = eventFields().constFind(leaf); it != eventFields().constEnd())
            return one(*it);
    }
    // Every leaf under these heads gets the same caption, and only "enabled" is treated as a tick
    // box.
    if (head == QLatin1String("maxTemperature") || head == QLatin1String("minTemperature")) {
        const Text caption = head == QLatin1String("maxTemperature")
                                 ? Text{"TemperaturePage", "Max. hőmérséklet"}
                                 : Text{"TemperaturePage", "Min. hőmérséklet"};
        return std::pair{QStringList{shown(caption)}, leaf == QLatin1String("enabled")};
    }
    // Any depth under heartbeatSms uses the one-part heartbeatSms caption; value() returns that
    // table entry.
    if (head == QLatin1String("heartbeatSms"))
        return one(plainSettings().value(QStringLiteral("heartbeatSms")));
    if (head == QLatin1String("outputs"))
        if (const auto it = outputFields().constFind(leaf); it != outputFields().constEnd())
            return one(*it);
    // Needs exactly three parts. A middle part that is not a number converts to 0 and is rejected
    // along with anything outside 1 to 4, so the ServerCaptions index stays in range.
    if (head == QLatin1String("servers") && parts.size() == 3) {
        const int server = parts[1].toInt();
        const auto it = serverFields().constFind(leaf);
        if (server >= 1 && server <= 4 && it != serverFields().constEnd())
            return two(shown({"MonitoringPage", ServerCaptions[server - 1]}), *it);
    }
    // A known row gets two pieces. The last part "zone" gives the zone caption, and any other last
    // part gives the event-code caption.
    if (head == QLatin1String("ownCodes") && parts.size() == 3) {
        const auto row = ownCodeRows().constFind(parts[1]);
        if (row != ownCodeRows().constEnd())
            return two(shown(*row), leaf == QLatin1String("zone")
                                        ? Text{"MonitoringPage", "Zóna"}
                                        : Text{"MonitoringPage", "Eseménykód"});
    }
    // Any other three-part name is tried as a table cell. For example, "zoneNames.3.name" looks up
    // "zoneNames.name" and is prefixed with the row caption for 3.
    if (parts.size() == 3)
        if (const auto it = tableFields().constFind(head + QLatin1Char('.') + leaf);
            it != tableFields().constEnd())
            return two(QCoreApplication::translate("SettingCaptions", "%1. sor").arg(parts[1]),
                       *it);
    // Unknown names and unknown fields of known groups both end here.
    return std::nullopt;
}

// The settings chosen from a list, where -1 is no selection.
bool isChoice(const QString &name)
{
    // Keyed by the last name part. For these settings, a stored -1 means nothing chosen; the set
    // also covers lists without an entry table, such as rxLevel and txLevel.
    static const QSet<QString> lists = {"type",
                                        "mode",
                                        "rxLevel",
                                        "txLevel",
                                        "inputFilter",
                                        "expansionType",
                                        "lineSimulatorMode",
                                        "protocol",
                                        "smsRedirectPhone",
                                        "powerAlarmVoltage",
                                        "liftSensitivity"};
    // section(-1) returns the whole name when there is no dot.
    return lists.contains(name.section(QLatin1Char('.'), -1));
}

// The lists whose entries the pages offer by position: a value reads as the entry it selects.
struct Choices {
    const char *context;
    std::vector<const char *> entries;
};

// The returned pointer refers into a function-local static hash, so it stays valid for the rest of
// the program; nullptr means the value is shown as a number.
const Choices *choicesOf(const QString &name)
{
    // A stored value is an index into its list, so the order must match the page's list. For
    // example, protocol "2" reads as "SIA-IP".
    static const QHash<QString, Choices> lists = {
        {"type",
         {"EventSourcePage",
          {"00/ Nem használt", "01/ 24h normál bemenet", "02/ Központi bemenet",
           "03/ Központi késl. bemenet", "04/ Késletetet bemenet", "05/ Ki/be kapcsolás"}}},
        {"powerAlarmVoltage",
         {"EventSourcePage",
          {"7V", "8V", "9V", "9,5V", "10V", "10,5V", "11V", "11,5V", "12V", "12,5V", "13V"}}},
        {"mode",
         {"OutputPage",
          {"Egyállapotú időzített (MONO)", "Kétállapotú (BI)", "Élesítés állapotával megegyezik",
           "GSM hiba", "Sikertelen SMS", "PSTN hiba"}}},
        {"inputFilter", {"OtherPage", {"Kikapcsolva", "Alacsony", "Normál", "Közepes", "Erős"}}},
        {"expansionType", {"OtherPage", {"Kimenet bővítő", "Riasztó bővítő", "BUS bővítő"}}},
        {"lineSimulatorMode",
         {"LineSimulatorPage",
          {"Csak GSM", "Telefonvonal (PSTN), tartalék GSM", "GSM, tartalék telefonvonal (PSTN)"}}},
        {"protocol", {"MonitoringPage", {"OFF", "ENIGMA", "SIA-IP", "MPK_GPS"}}},
    };
    const auto it = lists.constFind(name.section(QLatin1Char('.'), -1));
    return it == lists.constEnd() ? nullptr : &*it;
}

} // namespace

// An unknown name is returned as it stands. A known one joins its pieces with an en dash, for
// example "servers.3.port" becomes "Szerver 2. – Port" when untranslated.
QString caption(const QString &name)
{
    const auto found = find(name);
    return found ? found->first.join(QStringLiteral(" – ")) : name;
}

// The checks run in a fixed order: empty, blanks only, unselected choice, control characters, tick
// box, firmware version, list entry, then the raw value.
QString value(const QString &name, const QString &value)
{
    if (value.isEmpty())
        return QCoreApplication::translate("SettingCaptions", "(üres)");
    // A value of only spaces is quoted so its blanks remain visible instead of looking empty.
    if (value.trimmed().isEmpty())
        return QLatin1Char('"') + value + QLatin1Char('"'); // blanks, seen as such
    // Comes before the list lookup, which rejects negative indexes anyway; this also covers choice
    // settings without an entry table.
    if (value == QLatin1String("-1") && isChoice(name))
        return QCoreApplication::translate("SettingCaptions", "(nincs kiválasztva)");
    // Control characters (an erased or foreign text) show as their pictures, on one line.
    if (std::any_of(value.begin(), value.end(), [](QChar c) { return c.unicode() < 0x20; })) {
        QString shown = value;
        for (QChar &c : shown)
            if (c.unicode() < 0x20)
                c = QChar(0x2400 + c.unicode());
        return shown;
    }
    const auto found = find(name);
    // Only the exact strings "true" and "false" are converted; any other value of a tick box
    // continues to the later checks.
    if (found && found->second) {
        if (value == QLatin1String("true"))
            return QCoreApplication::translate("SettingCaptions", "igen");
        if (value == QLatin1String("false"))
            return QCoreApplication::translate("SettingCaptions", "nem");
    }
    // The version as the basic-data page shows it: 89 is 8.9.
    if (name == QLatin1String("firmwareVersion")) {
        bool number = false;
        const int version = value.toInt(&number);
        if (number && version > 0)
            return QStringLiteral("%1.%2").arg(version / 10).arg(version % 10);
    }
    // Only an index inside the list is translated under the list's context; an out-of-range or
    // non-numeric value stays a raw number.
    if (const Choices *choices = choicesOf(name)) {
        bool number = false;
        const int index = value.toInt(&number);
        if (number && index >= 0 && index < int(choices->entries.size()))
            return QCoreApplication::translate(choices->context, choices->entries[size_t(index)]);
    }
    // Anything not handled above is shown exactly as stored.
    return value;
}

} // namespace SettingCaptions

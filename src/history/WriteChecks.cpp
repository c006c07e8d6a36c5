/*
 * Checks a communicator configuration before it is written and reports findings, each tied to a
 * rule of a fixed table of ten with its severity and message text. check builds a Checker on the
 * form; its run walks recipients, phone numbers, monitoring targets, the caller list, list values,
 * ranges, ports and texts in that order, and each test calls add to append a translated Finding to
 * out. Whether a finding stops a write is told by the table's severity alone, which hasErrors
 * tests. info and rules give callers the same table.
 */
#include "WriteChecks.h"

#include "config/FormCodec.h"
#include "config/TextCodec.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <array>

namespace WriteChecks {

namespace {

// The texts are translation sources: add translates them at report time and fills %1 with the
// setting name, %2 and %3 with the extra arguments. Only PhoneCharacters, OutOfRange and CodePage
// are errors; the rest are warnings.
constexpr std::array<RuleInfo, 10> Table = {{
    {Rule::RecipientWithoutNumber, "recipient-without-number", Severity::Warning,
     QT_TRANSLATE_NOOP("WriteChecks",
                       "%1: üres telefonszám van címzettként bejelölve (%2); erre a számra "
                       "nem megy értesítés.")},
    {Rule::PhoneCharacters, "phone-characters", Severity::Error,
     QT_TRANSLATE_NOOP("WriteChecks",
                       "%1: a telefonszám olyan karaktert tartalmaz, amelyet a hálózat nem "
                       "tárcsáz (csak számjegyek és egy kezdő + jel lehetnek benne).")},
    {Rule::HeartbeatWithoutRecipient, "heartbeat-without-recipient", Severity::Warning,
     QT_TRANSLATE_NOOP("WriteChecks",
                       "%1: az életjel küldés be van kapcsolva, de nincs kinek küldeni.")},
    {Rule::MonitoringWithoutTarget, "monitoring-without-target", Severity::Warning,
     QT_TRANSLATE_NOOP("WriteChecks",
                       "%1: a távfelügyeleti jelentés be van kapcsolva, de nincs megadva "
                       "távfelügyeleti telefonszám vagy szerver.")},
    {Rule::ContactIdWithoutAccount, "contact-id-without-account", Severity::Warning,
     QT_TRANSLATE_NOOP("WriteChecks",
                       "%1: a Contact ID jelentés be van kapcsolva, de nincs ügyfélkód.")},
    {Rule::DuplicateCaller, "duplicate-caller", Severity::Warning,
     QT_TRANSLATE_NOOP("WriteChecks",
                       "%1: ez a telefonszám már szerepel a vezérlő telefonszámok között "
                       "(%2).")},
    {Rule::RightsWithoutCaller, "rights-without-caller", Severity::Warning,
     QT_TRANSLATE_NOOP("WriteChecks",
                       "%1: jogosultság van beállítva telefonszám nélküli sorhoz (összesen %2 "
                       "ilyen sor).")},
    {Rule::UnknownValue, "unknown-value", Severity::Warning,
     QT_TRANSLATE_NOOP("WriteChecks",
                       "%1: az eszköz olyan értéket tárol, amelyet a program nem ismer; a "
                       "lista nem kínálja fel.")},
    {Rule::OutOfRange, "out-of-range", Severity::Error,
     QT_TRANSLATE_NOOP("WriteChecks",
                       "%1: a(z) %2 érték kívül esik a megengedett tartományon (%3).")},
    {Rule::CodePage, "code-page", Severity::Error,
     QT_TRANSLATE_NOOP("WriteChecks",
                       "%1: a szöveg olyan karaktert tartalmaz, amelyet az eszköz kódlapja nem "
                       "tud tárolni; helyette \"?\" kerül az eszközbe.")},
}};

// Short form for numbers in setting names and messages.
QString n(int i)
{
    return QString::number(i);
}

// Holds the form by reference, so it lives only inside check; out collects the findings in the
// order run finds them.
class Checker {
public:
    Checker(const CommunicatorForm &form, int modelCode) : f(form), m_modelCode(modelCode) {}

    QList<Finding> out;

    void add(Rule rule, const QString &setting, const QString &a2 = {}, const QString &a3 = {})
    {
        // arg replaces the lowest placeholder left, so the setting fills %1, a2 then %2 and a3 %3.
        QString message = QCoreApplication::translate("WriteChecks", info(rule).text).arg(setting);
        // The default {} is a null string, so messages with fewer placeholders skip the later
        // arguments; an empty but non-null argument would still be filled in.
        if (!a2.isNull())
            message = message.arg(a2);
        if (!a3.isNull())
            message = message.arg(a3);
        out.append({rule, info(rule).severity, setting, message});
    }

    // Digits with one leading "+"; a trailing blank ends the number harmlessly.
    static bool dialable(const QString &text)
    {
        // "36301234567 " passes once the blank is chopped; a blank inside, as in "+36 30", fails
        // at the loop.
        QString t = text;
        while (!t.isEmpty() && t.back().isSpace())
            t.chop(1);
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QChar c = t.at(i);
            if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) &&
                !(c == QLatin1Char('+') && i == 0))
                return false;
        }
        // A lone "+" is not a number. An empty text passes here, so blank phone fields give no
        // PhoneCharacters finding.
        return t != QLatin1String("+");
    }
    static bool blank(const QString &text) { return text.trimmed().isEmpty(); }
    // An account code position the device does not hold reads as "x".
    static bool hasDigit(const QString &code)
    {
        // Example: "xxxx" has none and counts as no account code; "12B4" or "Fxxx" count.
        for (const QChar c : code)
            if (c.isDigit() || (c >= QLatin1Char('B') && c <= QLatin1Char('F')))
                return true;
        return false;
    }

    void phone(const QString &name, const QString &number)
    {
        if (!dialable(number))
            add(Rule::PhoneCharacters, name);
    }

    // A send unticks these items, so the report the installer ticked silently goes nowhere.
    void recipients(const QString &name, const RecipientList &list)
    {
        // Lists the 1-based positions of ticked items whose phone is blank, for example "2, 5", in
        // the message's %2.
        QStringList blankTicked;
        for (int i = 0; i < 8; ++i)
            if (list.ticked[i] && f.phoneBlank(i))
                blankTicked << n(i + 1);
        if (!blankTicked.isEmpty())
            add(Rule::RecipientWithoutNumber, name, blankTicked.join(QStringLiteral(", ")));
    }

    void range(const QString &name, int value, int low, int high)
    {
        // Example: speedLimitKmh 5 gives a finding with "5" and "10..250"; both ends of the range
        // are allowed.
        if (value < low || value > high)
            add(Rule::OutOfRange, name, n(value), n(low) + QStringLiteral("..") + n(high));
    }

    // A server's port: empty (blanks, or a field of zero bytes) is a server without one;
    // anything else must be a port number.
    void port(const QString &name, const QString &text)
    {
        // Cut at the first NUL and trimmed, so a field of blanks or of zero bytes is empty and
        // needs no port.
        const QString value = text.section(QChar(0), 0, 0).trimmed();
        if (value.isEmpty())
            return;
        bool number = std::all_of(value.begin(), value.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        // toInt clears number when the digits overflow an int, so a very long run of digits is
        // reported as out of range too.
        const int port = number ? value.toInt(&number) : 0;
        // Example: "0", "70000" and "80a" each give a finding with the text as written; "8080"
        // passes.
        if (!number || port < 1 || port > 65535)
            add(Rule::OutOfRange, name, value, QStringLiteral("1..65535"));
    }

    void known(const QString &name, int value)
    {
        // Only negative values count, which is how the list values below mark a stored value no
        // item stands for.
        if (value < 0)
            add(Rule::UnknownValue, name);
    }

    void text(const QString &name, const QString &value)
    {
        bool lossless = true;
        // Encoded only to learn whether every character fits the device's code page; the bytes
        // themselves are discarded.
        TextCodec::encode(value, &lossless, TextCodec::Terminator);
        if (!lossless)
            add(Rule::CodePage, name);
    }

    // Runs every test once; calling it again appends the same findings a second time.
    void run();

private:
    const CommunicatorForm &f;
    int m_modelCode;
};

void Checker::run()
{
    // A setting-name prefix with the event source it names; the references point into the form.
    struct Source {
        QString name;
        const EventSource &source;
    };
    const std::array<Source, 10> sources = {{{QStringLiteral("inputs.1"), f.inputs[0]},
                                             {QStringLiteral("inputs.2"), f.inputs[1]},
                                             {QStringLiteral("inputs.3"), f.inputs[2]},
                                             {QStringLiteral("inputs.4"), f.inputs[3]},
                                             {QStringLiteral("speed"), f.speed},
                                             {QStringLiteral("lift"), f.lift},
                                             {QStringLiteral("tamper"), f.tamper},
                                             {QStringLiteral("powerMonitor"), f.powerMonitor},
                                             {QStringLiteral("temperature"), f.temperature},
                                             {QStringLiteral("antiJammer"), f.antiJammer}}};

    // Recipients, then the numbers themselves.
    for (const Source &s : sources) {
        // Recipients of an unused source are not checked; its monitoring switch, type and text
        // still are further down.
        if (s.source.type == 0) // "Nem használt": the event is never reported
            continue;
        recipients(s.name + QStringLiteral(".sms"), s.source.sms);
        recipients(s.name + QStringLiteral(".voice"), s.source.voice);
    }
    recipients(QStringLiteral("heartbeatSms"), f.heartbeatSms);
    recipients(QStringLiteral("disarmSms"), f.disarmSms);
    recipients(QStringLiteral("armSms"), f.armSms);
    if (f.heartbeatVoiceCallToPhone1 && f.phoneBlank(0))
        add(Rule::RecipientWithoutNumber, QStringLiteral("heartbeatVoiceCallToPhone1"), n(1));
    // The bounds test keeps phoneBlank to positions 0 to 7; a negative or larger value is left to
    // the list-value check below.
    if (f.smsRedirect && f.smsRedirectPhone >= 0 && f.smsRedirectPhone < 8 &&
        f.phoneBlank(f.smsRedirectPhone))
        add(Rule::RecipientWithoutNumber, QStringLiteral("smsRedirectPhone"),
            n(f.smsRedirectPhone + 1));
    for (int r = 0; r < int(f.contactIds.size()); ++r) {
        RecipientList list;
        // A Contact ID row keeps its recipients as a mask; converting it lets the same recipient
        // test run, and only rows with a code are tested.
        list.setMask(f.contactIds[r].recipients);
        if (!f.contactIds[r].code.isEmpty())
            recipients(QStringLiteral("contactIds.%1.recipients").arg(r + 1), list);
    }

    for (int i = 0; i < 8; ++i)
        phone(QStringLiteral("phones.") + n(i + 1), f.phones[i]);
    phone(QStringLiteral("monitoringPhone1"), f.monitoringPhone1);
    phone(QStringLiteral("monitoringPhone2"), f.monitoringPhone2);

    // Heartbeat: an SMS to a real number, the voice call to phone 1, or the Contact ID report.
    if (f.heartbeatEnabled) {
        // Reached when the Contact ID heartbeat is on, when the voice call goes to a non-blank
        // phone 1, or when any ticked SMS item has a number.
        bool reaches = f.heartbeatContactId || (f.heartbeatVoiceCallToPhone1 && !f.phoneBlank(0));
        for (int i = 0; i < 8; ++i)
            reaches = reaches || (f.heartbeatSms.ticked[i] && !f.phoneBlank(i));
        if (!reaches)
            add(Rule::HeartbeatWithoutRecipient, QStringLiteral("heartbeatEnabled"));
    }

    // Reports to the monitoring station: every switch that turns one on.
    QStringList reporting;
    // Every source's switch counts here, whatever its type.
    for (const Source &s : sources)
        if (s.source.monitoringReport)
            reporting << s.name + QStringLiteral(".monitoringReport");
    if (f.heartbeatContactId)
        reporting << QStringLiteral("heartbeatContactId");
    if (f.openCloseContactId)
        reporting << QStringLiteral("openCloseContactId");
    if (!reporting.isEmpty()) {
        // A server counts as a target only with a protocol above Off and a non-blank address;
        // blank monitoring phones do not count.
        bool target = !blank(f.monitoringPhone1) || !blank(f.monitoringPhone2);
        for (const ServerBlock &server : f.servers)
            target = target || (server.protocol > ServerBlock::Off && !blank(server.address));
        if (!target)
            add(Rule::MonitoringWithoutTarget, reporting.first());
        // Families whose send chooses the set account code ignore the tip/ring choice.
        const bool tipRing = f.accountFromTipRing && !FormCodec::sendsSetAccountCode(m_modelCode);
        if (!hasDigit(f.accountCode) && !tipRing)
            add(Rule::ContactIdWithoutAccount, reporting.first());
    }

    // The caller list: the first row with a number owns it. Rows of erased memory carry
    // rights without a number, so those are named once with their count.
    QHash<QString, int> firstRow;
    QString firstRightsRow;
    int rightsRows = 0;
    // Numbers are compared trimmed, so "123" and " 123 " count as the same caller; the first row
    // with a number keeps it and later rows name that row in %2.
    for (int r = 0; r < int(f.callers.size()); ++r) {
        const CallerEntry &c = f.callers[r];
        const QString name = QStringLiteral("callers.%1").arg(r + 1);
        const QString number = c.number.trimmed();
        if (number.isEmpty()) {
            // Post-increment: the first rights row without a number is remembered and every later
            // one is only counted.
            if (c.rights != 0 && rightsRows++ == 0)
                firstRightsRow = name + QStringLiteral(".rights");
            continue;
        }
        // The untrimmed text is checked, so trailing blanks pass and leading blanks fail the phone
        // test.
        phone(name + QStringLiteral(".number"), c.number);
        const auto it = firstRow.constFind(number);
        if (it != firstRow.constEnd())
            add(Rule::DuplicateCaller, name + QStringLiteral(".number"),
                QStringLiteral("callers.%1").arg(*it + 1));
        else
            firstRow.insert(number, r);
    }

    // One finding for all such rows: the first row's ".rights" name with the count in %2.
    if (rightsRows > 0)
        add(Rule::RightsWithoutCaller, firstRightsRow, n(rightsRows));

    // List values: -1 is a stored value that no item of the list stands for.
    for (const Source &s : sources)
        known(s.name + QStringLiteral(".type"), s.source.type);
    for (int o = 0; o < 4; ++o)
        known(QStringLiteral("outputs.%1.mode").arg(o + 1), f.outputs[o].mode);
    for (int s = 0; s < 4; ++s)
        known(QStringLiteral("servers.%1.protocol").arg(s + 1), f.servers[s].protocol);
    // Tested only with redirection on, matching the recipient check above.
    if (f.smsRedirect)
        known(QStringLiteral("smsRedirectPhone"), f.smsRedirectPhone);
    // Tested whether or not any input uses a filter.
    known(QStringLiteral("inputFilter"), f.inputFilter);

    // Ranges as the pages allow them (the send would clip).
    range(QStringLiteral("speedLimitKmh"), f.speedLimitKmh, 10, 250);
    range(QStringLiteral("liftSensitivity"), f.liftSensitivity, 1, 32);
    // Temperature limits, heartbeat and auto arm/disarm hours are tested only when switched on, so
    // a disabled field may hold any value.
    if (f.maxTemperature.enabled)
        range(QStringLiteral("maxTemperature.celsius"), f.maxTemperature.celsius, 0, 254);
    if (f.minTemperature.enabled)
        range(QStringLiteral("minTemperature.celsius"), f.minTemperature.celsius, 0, 254);
    if (f.heartbeatEnabled) {
        range(QStringLiteral("heartbeatDays"), f.heartbeatDays, 1, 255);
        range(QStringLiteral("heartbeatHour"), f.heartbeatHour, 0, 23);
    }
    range(QStringLiteral("heartbeatFirstAfterDays"), f.heartbeatFirstAfterDays, 0, 254);
    if (f.autoDisarmEnabled)
        range(QStringLiteral("autoDisarmHour"), f.autoDisarmHour, 0, 23);
    if (f.autoArmEnabled)
        range(QStringLiteral("autoArmHour"), f.autoArmHour, 0, 23);
    for (int o = 0; o < 4; ++o)
        range(QStringLiteral("outputs.%1.timeSeconds").arg(o + 1), f.outputs[o].timeSeconds, 1,
              65535);
    range(QStringLiteral("ringSeconds"), f.ringSeconds, 3, 180);
    range(QStringLiteral("callRepetitions"), f.callRepetitions, 1, 180);
    range(QStringLiteral("dailySmsLimit"), f.dailySmsLimit, 0, 255);
    range(QStringLiteral("smsRetries"), f.smsRetries, 2, 250);
    range(QStringLiteral("entryDelaySeconds"), f.entryDelaySeconds, 2, 255);
    range(QStringLiteral("exitDelaySeconds"), f.exitDelaySeconds, 2, 255);
    range(QStringLiteral("maxTalkSeconds"), f.maxTalkSeconds, 1, 255);
    range(QStringLiteral("heartbeatCycleMinutes"), f.heartbeatCycleMinutes, 1, 65000);
    range(QStringLiteral("testReportMinutes"), f.testReportMinutes, 0, 65000);
    range(QStringLiteral("lineVoltage"), f.lineVoltage, 30, 72);
    range(QStringLiteral("dtmfTxGain"), f.dtmfTxGain, 1, 80);
    range(QStringLiteral("dtmfRxGain"), f.dtmfRxGain, 1, 80);
    range(QStringLiteral("pstnTxGain"), f.pstnTxGain, 1, 80);
    range(QStringLiteral("pstnRxGain"), f.pstnRxGain, 1, 80);
    range(QStringLiteral("gpsLogSeconds"), f.gpsLogSeconds, 1, 65000);
    range(QStringLiteral("gprsSendSeconds"), f.gprsSendSeconds, 1, 65000);
    range(QStringLiteral("doorMicrophoneLevel"), f.doorMicrophoneLevel, 0, 9);
    range(QStringLiteral("doorSpeakerLevel"), f.doorSpeakerLevel, 0, 9);
    range(QStringLiteral("doorNightFrom"), f.doorNightFrom, 0, 23);
    range(QStringLiteral("doorNightUntil"), f.doorNightUntil, 0, 23);
    // An optional value; tested only when the form has one.
    if (f.busPanelSetTemperature)
        range(QStringLiteral("busPanelSetTemperature"), *f.busPanelSetTemperature, 0, 255);
    // Ports are text, so they have their own test rather than range.
    for (int s = 0; s < 4; ++s)
        port(QStringLiteral("servers.%1.port").arg(s + 1), f.servers[s].port);

    // Texts the device keeps in its single-byte code page.
    for (const Source &s : sources)
        text(s.name + QStringLiteral(".smsText"), s.source.smsText);
    text(QStringLiteral("heartbeatText"), f.heartbeatText);
    text(QStringLiteral("disarmText"), f.disarmText);
    text(QStringLiteral("armText"), f.armText);
    text(QStringLiteral("restoreText"), f.restoreText);
    text(QStringLiteral("smsHeader"), f.smsHeader);
    // The six customer fields in the form's order; the names follow "customer." in the findings.
    static const char *const customer[] = {"customerName",     "installationAddress",
                                           "gsmPhoneNumber",   "panelType",
                                           "communicatorType", "installationDate"};
    // The count must match the array above and the form's customer fields.
    for (int i = 0; i < 6; ++i)
        text(QStringLiteral("customer.") + QLatin1String(customer[i]), f.customer[i]);
    for (int s = 0; s < 4; ++s) {
        const QString p = QStringLiteral("servers.%1.").arg(s + 1);
        text(p + QStringLiteral("apn"), f.servers[s].apn);
        text(p + QStringLiteral("userName"), f.servers[s].userName);
        text(p + QStringLiteral("address"), f.servers[s].address);
    }
    // Zone and Contact ID rows are numbered from 1 in the setting names, as everywhere else here.
    for (int r = 0; r < int(f.zoneNames.size()); ++r)
        text(QStringLiteral("zoneNames.%1.name").arg(r + 1), f.zoneNames[r].name);
    for (int r = 0; r < int(f.contactIds.size()); ++r)
        text(QStringLiteral("contactIds.%1.name").arg(r + 1), f.contactIds[r].name);
}

} // namespace

// The whole table as a view; it stays valid because the table is static.
std::span<const RuleInfo> rules()
{
    return Table;
}

// A rule that is missing from the table gets the first entry, so callers always receive some
// RuleInfo.
const RuleInfo &info(Rule rule)
{
    for (const RuleInfo &r : Table)
        if (r.rule == rule)
            return r;
    return Table.front();
}

// Findings come back in run's order: recipients first, texts last.
QList<Finding> check(const CommunicatorForm &form, int modelCode)
{
    Checker checker(form, modelCode);
    checker.run();
    return checker.out;
}

// Warnings alone never make this true.
bool hasErrors(const QList<Finding> &findings)
{
    for (const Finding &f : findings)
        if (f.severity == Severity::Error)
            return true;
    return false;
}

// Anything but Error is worded as a warning.
QString severityText(Severity severity)
{
    return severity == Severity::Error
               ? QCoreApplication::translate("WriteChecks", "hiba")
               : QCoreApplication::translate("WriteChecks", "figyelmeztetés");
}

} // namespace WriteChecks

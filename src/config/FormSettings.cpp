/*
 * Turns a CommunicatorForm into named text settings and back. One template walk visits every
 * setting in a fixed order and hands each to a visitor through add, flag, byte, optional,
 * recipients, mask, readOnly and source. Three visitors give the walk its meaning: Lister collects
 * Setting records, Assigner parses texts and writes them into the form, and Picker gathers the
 * values of chosen names. The public functions each build one visitor and run the walk once, so
 * the names, their order and their text forms are the same for listing, writing, picking and
 * comparing.
 */
#include "FormSettings.h"

#include <QHash>
#include <QSet>

#include <climits>

namespace FormSettings {

namespace {

QString n(int i)
{
    return QString::number(i);
}

// Returns the 1-based numbers of the items equal to value, joined by commas. For example
// {true,false,true,false,...} with value true gives "1,3"; no matching item gives an empty string.
QString tickedItems(const std::array<bool, 8> &items, bool value)
{
    QStringList out;
    for (int i = 0; i < 8; ++i)
        if (items[i] == value)
            out << n(i + 1);
    return out.join(QLatin1Char(','));
}

// Declared ahead because each visitor's source member calls it before it is defined.
template <class Visitor, class Source> void walkSource(Visitor &l, const QString &p, Source &s);

// Reads the form: one Setting per name, table rows only when they hold something, so that a
// dump stays readable.
class Lister {
public:
    // False, so walk emits a table row only when it differs from a default-constructed row.
    static constexpr bool allRows = false;
    QList<Setting> out;

    // The secret flag is carried into the Setting; walk sets it for the security codes and for
    // server passwords and keys.
    void add(const QString &name, const QString &value, bool secret = false)
    {
        out.append({name, value, secret});
    }
    void add(const QString &name, int value) { add(name, n(value)); }
    // Listed like any other number; only Assigner treats these names differently.
    void readOnly(const QString &name, int value) { add(name, value); }
    void byte(const QString &name, std::uint8_t value) { add(name, int(value)); }
    void optional(const QString &name, const std::optional<int> &value)
    {
        add(name, value ? n(*value) : QString());
    }
    void flag(const QString &name, bool value)
    {
        add(name, value ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // Gives two settings: the ticked items under name, and under name + ".disabled" the items
    // whose enabled flag is false. For example, enabled all true except item 3 gives ".disabled" =
    // "3".
    void recipients(const QString &name, const RecipientList &list)
    {
        add(name, tickedItems(list.ticked, true));
        add(name + QStringLiteral(".disabled"), tickedItems(list.enabled, false));
    }
    // The mask becomes a RecipientList through setMask, and only its ticked items are listed; a
    // mask has no ".disabled" setting.
    void mask(const QString &name, std::uint8_t mask)
    {
        RecipientList list;
        list.setMask(mask);
        add(name, tickedItems(list.ticked, true));
    }
    template <class S> void source(const QString &p, S &s) { walkSource(*this, p, s); }
    // Always true, so a listing walks every table.
    bool wants(QStringView) const { return true; }
};

// Writes settings of the form from their texts, in one pass over the form; every row of a
// table can be reached. What went wrong is kept by name.
class Assigner {
public:
    // True, so every row is visited and an assignment to a row that is still empty can still be
    // found.
    static constexpr bool allRows = true;
    // found holds the names the walk reached; errors holds the first message for each name.
    QSet<QString> found;
    QHash<QString, QString> errors;

    explicit Assigner(const QList<Assignment> &settings)
    {
        for (const Assignment &a : settings)
            m_values.insert(a.name, a.value); // a name given twice takes its last value
    }

    // The text is taken as it is, with no check; the secret flag plays no part when writing.
    void add(const QString &name, QString &value, bool = false)
    {
        if (hit(name))
            value = m_value;
    }
    // Any value in the whole int range is accepted.
    void add(const QString &name, int &value)
    {
        if (hit(name))
            number(name, &value, INT_MIN, INT_MAX);
    }
    // Marking the name as found keeps it from being reported as unknown, so the caller gets this
    // message instead.
    void readOnly(const QString &name, int &)
    {
        if (hit(name))
            fail(name, QStringLiteral("%1 is read from the device and cannot be set").arg(name));
    }
    // Accepts 0 to 255. For example "256" fails and the byte keeps its value.
    void byte(const QString &name, std::uint8_t &value)
    {
        int v = 0;
        if (hit(name) && number(name, &v, 0, 255))
            value = std::uint8_t(v);
    }
    // An empty text clears the value; any other text must be a whole number.
    void optional(const QString &name, std::optional<int> &value)
    {
        int v = 0;
        if (!hit(name))
            return;
        if (m_value.isEmpty())
            value.reset();
        else if (number(name, &v, INT_MIN, INT_MAX))
            value = v;
    }
    // Only the exact lowercase texts are accepted, so "True" or "1" is reported and the flag is
    // left as it was.
    void flag(const QString &name, bool &value)
    {
        if (!hit(name))
            return;
        if (m_value == QLatin1String("true") || m_value == QLatin1String("false"))
            value = m_value == QLatin1String("true");
        else
            fail(name, QStringLiteral("%1 needs true or false, not \"%2\"").arg(name, m_value));
    }
    // The ticked list and the ".disabled" list are parsed on their own, and either may be given
    // without the other. The disabled items are inverted into enabled: ".disabled" = "2,5" leaves
    // items 2 and 5 disabled and all the others enabled, and an empty text enables all eight. The
    // items array is reused, which works because parseItems clears it first.
    void recipients(const QString &name, RecipientList &list)
    {
        std::array<bool, 8> items{};
        if (hit(name) && parseItems(name, &items))
            list.ticked = items;
        if (hit(name + QStringLiteral(".disabled")) &&
            parseItems(name + QStringLiteral(".disabled"), &items))
            for (int i = 0; i < 8; ++i)
                list.enabled[i] = !items[i];
    }
    // The ticked items go through a fresh RecipientList, and its mask() is what is stored.
    void mask(const QString &name, std::uint8_t &mask)
    {
        std::array<bool, 8> items{};
        if (!hit(name) || !parseItems(name, &items))
            return;
        RecipientList list;
        list.ticked = items;
        mask = list.mask();
    }
    template <class S> void source(const QString &p, S &s) { walkSource(*this, p, s); }
    // Whether a setting under the prefix is to be written: a large table is walked only then.
    bool wants(QStringView prefix) const
    {
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
            if (it.key().startsWith(prefix))
                return true;
        return false;
    }

private:
    // Whether the setting is one to write; its value is then m_value.
    bool hit(const QString &name)
    {
        const auto it = m_values.constFind(name);
        if (it == m_values.constEnd())
            return false;
        found.insert(name);
        m_value = *it;
        return true;
    }
    // Only the first message for a name is kept.
    void fail(const QString &name, const QString &text)
    {
        if (!errors.contains(name))
            errors.insert(name, text);
    }
    // An empty or non-numeric text fails toInt. A number outside low..high is reported with the
    // same whole-number message.
    bool number(const QString &name, int *out, int low, int high)
    {
        bool ok = false;
        const int v = m_value.toInt(&ok);
        if (!ok || v < low || v > high) {
            fail(name, QStringLiteral("%1 needs a whole number, not \"%2\"").arg(name, m_value));
            return false;
        }
        *out = v;
        return true;
    }
    // "1,3,8" or empty: items of an eight-item list.
    bool parseItems(const QString &name, std::array<bool, 8> *items)
    {
        *items = {};
        if (m_value.isEmpty())
            return true;
        for (const QString &part : m_value.split(QLatin1Char(','))) {
            bool ok = false;
            const int i = part.trimmed().toInt(&ok);
            if (!ok || i < 1 || i > 8) {
                fail(name, QStringLiteral("%1 needs items 1 to 8 separated by commas, not \"%2\"")
                               .arg(name, m_value));
                return false;
            }
            (*items)[i - 1] = true;
        }
        return true;
    }

    // The texts to write, by setting name.
    QHash<QString, QString> m_values;
    QString m_value; // of the setting hit last
};

// The values of some settings, by name.
class Picker {
public:
    // False, so rows that are still empty are not visited and asked-for names in them get no
    // value.
    static constexpr bool allRows = false;
    QHash<QString, QString> out;

    // Holds a reference, so the name set must outlive the Picker, as it does in values() below.
    explicit Picker(const QSet<QString> &names) : m_names(names) {}
    // Texts go straight into out. Every other kind goes through the inner Lister, so its text
    // matches list().
    void add(const QString &name, const QString &value, bool = false)
    {
        if (m_names.contains(name))
            out.insert(name, value);
    }
    void add(const QString &name, int value)
    {
        if (m_names.contains(name))
            m_list.add(name, value);
    }
    void readOnly(const QString &name, int value) { add(name, value); }
    void byte(const QString &name, std::uint8_t value)
    {
        if (m_names.contains(name))
            m_list.byte(name, value);
    }
    void optional(const QString &name, const std::optional<int> &value)
    {
        if (m_names.contains(name))
            m_list.optional(name, value);
    }
    void flag(const QString &name, bool value)
    {
        if (m_names.contains(name))
            m_list.flag(name, value);
    }
    void recipients(const QString &name, const RecipientList &list)
    {
        // Either name brings in both recipient settings; values() then keeps only the ones that
        // were asked for.
        if (m_names.contains(name) || m_names.contains(name + QStringLiteral(".disabled")))
            m_list.recipients(name, list);
    }
    void mask(const QString &name, std::uint8_t mask)
    {
        if (m_names.contains(name))
            m_list.mask(name, mask);
    }
    template <class S> void source(const QString &p, S &s) { walkSource(*this, p, s); }
    bool wants(QStringView prefix) const
    {
        for (const QString &name : m_names)
            if (name.startsWith(prefix))
                return true;
        return false;
    }
    // The values the Lister put together for the names asked for.
    QHash<QString, QString> values()
    {
        for (const Setting &s : std::as_const(m_list.out))
            if (m_names.contains(s.name))
                out.insert(s.name, s.value);
        return out;
    }

private:
    const QSet<QString> &m_names;
    Lister m_list;
};

// The settings of one event source, all under the prefix p, for example "inputs.1.type" and
// "inputs.1.sms.disabled".
template <class Visitor, class Source> void walkSource(Visitor &l, const QString &p, Source &s)
{
    l.add(p + QStringLiteral(".type"), s.type);
    l.flag(p + QStringLiteral(".inverted"), s.inverted);
    l.flag(p + QStringLiteral(".reportRestore"), s.reportRestore);
    l.flag(p + QStringLiteral(".siren"), s.siren);
    l.flag(p + QStringLiteral(".voiceMessage"), s.voiceMessage);
    l.flag(p + QStringLiteral(".monitoringReport"), s.monitoringReport);
    l.flag(p + QStringLiteral(".noAnswerNeeded"), s.noAnswerNeeded);
    l.flag(p + QStringLiteral(".dtmfAcknowledge"), s.dtmfAcknowledge);
    l.add(p + QStringLiteral(".smsText"), s.smsText);
    l.recipients(p + QStringLiteral(".sms"), s.sms);
    l.recipients(p + QStringLiteral(".voice"), s.voice);
}

// The order of these calls is the order of list() and of a dump. The same code serves const forms,
// for reading visitors that take values, and mutable forms for Assigner, whose members take
// references.
template <class Form, class Visitor> void walk(Form &f, Visitor &l)
{
    for (int i = 0; i < 8; ++i)
        l.add(QStringLiteral("phones.") + n(i + 1), f.phones[i]);
    static const char *const customer[] = {"customerName",     "installationAddress",
                                           "gsmPhoneNumber",   "panelType",
                                           "communicatorType", "installationDate"};
    for (int i = 0; i < 6; ++i)
        l.add(QStringLiteral("customer.") + QLatin1String(customer[i]), f.customer[i]);
    for (int i = 0; i < 4; ++i)
        l.source(QStringLiteral("inputs.") + n(i + 1), f.inputs[i]);
    l.flag(QStringLiteral("autoAlarmOnPowerUp"), f.autoAlarmOnPowerUp);
    l.source(QStringLiteral("speed"), f.speed);
    l.add(QStringLiteral("speedLimitKmh"), f.speedLimitKmh);
    l.source(QStringLiteral("lift"), f.lift);
    l.add(QStringLiteral("liftSensitivity"), f.liftSensitivity);
    l.source(QStringLiteral("tamper"), f.tamper);
    l.source(QStringLiteral("powerMonitor"), f.powerMonitor);
    l.add(QStringLiteral("powerAlarmVoltage"), f.powerAlarmVoltage);
    l.source(QStringLiteral("temperature"), f.temperature);
    l.flag(QStringLiteral("maxTemperature.enabled"), f.maxTemperature.enabled);
    l.add(QStringLiteral("maxTemperature.celsius"), f.maxTemperature.celsius);
    l.flag(QStringLiteral("minTemperature.enabled"), f.minTemperature.enabled);
    l.add(QStringLiteral("minTemperature.celsius"), f.minTemperature.celsius);
    l.flag(QStringLiteral("heartbeatEnabled"), f.heartbeatEnabled);
    l.add(QStringLiteral("heartbeatDays"), f.heartbeatDays);
    l.add(QStringLiteral("heartbeatHour"), f.heartbeatHour);
    l.add(QStringLiteral("heartbeatFirstAfterDays"), f.heartbeatFirstAfterDays);
    l.add(QStringLiteral("heartbeatText"), f.heartbeatText);
    l.recipients(QStringLiteral("heartbeatSms"), f.heartbeatSms);
    l.flag(QStringLiteral("heartbeatVoiceCallToPhone1"), f.heartbeatVoiceCallToPhone1);
    l.source(QStringLiteral("antiJammer"), f.antiJammer);
    l.flag(QStringLiteral("jammerOutput1"), f.jammerOutput1);
    l.flag(QStringLiteral("jammerOutput2"), f.jammerOutput2);
    l.add(QStringLiteral("disarmText"), f.disarmText);
    l.add(QStringLiteral("armText"), f.armText);
    l.recipients(QStringLiteral("disarmSms"), f.disarmSms);
    l.recipients(QStringLiteral("armSms"), f.armSms);
    l.flag(QStringLiteral("autoDisarmEnabled"), f.autoDisarmEnabled);
    l.add(QStringLiteral("autoDisarmHour"), f.autoDisarmHour);
    l.flag(QStringLiteral("autoArmEnabled"), f.autoArmEnabled);
    l.add(QStringLiteral("autoArmHour"), f.autoArmHour);
    l.flag(QStringLiteral("smsToControllerOnArming"), f.smsToControllerOnArming);
    for (int o = 0; o < 4; ++o) {
        auto &out = f.outputs[o];
        const QString p = QStringLiteral("outputs.") + n(o + 1);
        l.add(p + QStringLiteral(".mode"), out.mode);
        l.flag(p + QStringLiteral(".switchOnAlarm"), out.switchOnAlarm);
        l.flag(p + QStringLiteral(".switchByCall"), out.switchByCall);
        l.flag(p + QStringLiteral(".callerIdControl"), out.callerIdControl);
        // Only output 1 has "outputs.1.smsOnChange"; the other outputs have no such setting.
        if (o == 0)
            l.flag(p + QStringLiteral(".smsOnChange"), out.smsOnChange);
        l.add(p + QStringLiteral(".timeSeconds"), out.timeSeconds);
        l.flag(p + QStringLiteral(".unitMinutes"), out.unitMinutes);
    }
    // The third argument marks the value as secret in a listing.
    l.add(QStringLiteral("smsSecurityCode"), f.smsSecurityCode, true);
    l.add(QStringLiteral("pcSecurityCode"), f.pcSecurityCode, true);
    l.add(QStringLiteral("restoreText"), f.restoreText);
    l.flag(QStringLiteral("smsRedirect"), f.smsRedirect);
    l.add(QStringLiteral("smsRedirectPhone"), f.smsRedirectPhone);
    l.add(QStringLiteral("ringSeconds"), f.ringSeconds);
    l.add(QStringLiteral("callRepetitions"), f.callRepetitions);
    l.add(QStringLiteral("inputFilter"), f.inputFilter);
    l.add(QStringLiteral("dailySmsLimit"), f.dailySmsLimit);
    l.add(QStringLiteral("smsRetries"), f.smsRetries);
    l.add(QStringLiteral("entryDelaySeconds"), f.entryDelaySeconds);
    l.add(QStringLiteral("exitDelaySeconds"), f.exitDelaySeconds);
    l.add(QStringLiteral("expansionType"), f.expansionType);
    l.flag(QStringLiteral("armWithPulse"), f.armWithPulse);
    l.add(QStringLiteral("maxTalkSeconds"), f.maxTalkSeconds);
    l.flag(QStringLiteral("circularCalling"), f.circularCalling);
    l.flag(QStringLiteral("ledsOffWhenClosed"), f.ledsOffWhenClosed);
    l.flag(QStringLiteral("saveOutputState"), f.saveOutputState);
    l.flag(QStringLiteral("callerIdArming"), f.callerIdArming);
    l.flag(QStringLiteral("microphoneMode"), f.microphoneMode);
    l.flag(QStringLiteral("voiceMenuDisabled"), f.voiceMenuDisabled);
    l.flag(QStringLiteral("simAllNumbersBlocked"), f.simAllNumbersBlocked);
    l.add(QStringLiteral("smsHeader"), f.smsHeader);
    l.flag(QStringLiteral("idMessageBeforeEvent"), f.idMessageBeforeEvent);
    l.add(QStringLiteral("monitoringPhone1"), f.monitoringPhone1);
    l.add(QStringLiteral("monitoringPhone2"), f.monitoringPhone2);
    l.add(QStringLiteral("accountCode"), f.accountCode);
    l.flag(QStringLiteral("heartbeatContactId"), f.heartbeatContactId);
    l.flag(QStringLiteral("openCloseContactId"), f.openCloseContactId);
    l.add(QStringLiteral("heartbeatCycleMinutes"), f.heartbeatCycleMinutes);
    static const char *const own[] = {"input1", "input2",     "input3",    "input4",   "tamper",
                                      "power",  "testReport", "heartbeat", "openClose"};
    // Each own code gives a ".code" and a ".zone" setting under the name taken from own at the
    // same index.
    for (int j = 0; j < CommunicatorForm::OwnCodeCount; ++j) {
        const QString p = QStringLiteral("ownCodes.") + QLatin1String(own[j]);
        l.add(p + QStringLiteral(".code"), f.ownCodes[j].code);
        l.add(p + QStringLiteral(".zone"), f.ownCodes[j].zone);
    }
    l.add(QStringLiteral("testReportMinutes"), f.testReportMinutes);
    l.flag(QStringLiteral("accountFromTipRing"), f.accountFromTipRing);
    l.flag(QStringLiteral("ownEventsOverGprs"), f.ownEventsOverGprs);
    l.flag(QStringLiteral("kissoffOnSuccess"), f.kissoffOnSuccess);
    l.flag(QStringLiteral("contactIdLogging"), f.contactIdLogging);
    for (int s = 0; s < 4; ++s) {
        auto &b = f.servers[s];
        const QString p = QStringLiteral("servers.") + n(s + 1);
        l.add(p + QStringLiteral(".apn"), b.apn);
        l.add(p + QStringLiteral(".userName"), b.userName);
        l.add(p + QStringLiteral(".password"), b.password, true);
        l.add(p + QStringLiteral(".dns1"), b.dns1);
        l.add(p + QStringLiteral(".dns2"), b.dns2);
        l.add(p + QStringLiteral(".key"), b.key, true);
        l.add(p + QStringLiteral(".address"), b.address);
        l.add(p + QStringLiteral(".port"), b.port);
        l.add(p + QStringLiteral(".protocol"), b.protocol);
        l.flag(p + QStringLiteral(".tcp"), b.tcp);
    }
    l.add(QStringLiteral("legacyHost"), f.legacyHost);
    l.add(QStringLiteral("legacyIp"), f.legacyIp);
    l.add(QStringLiteral("legacyApn"), f.legacyApn);
    l.add(QStringLiteral("lineSimulatorMode"), f.lineSimulatorMode);
    l.add(QStringLiteral("lineVoltage"), f.lineVoltage);
    l.flag(QStringLiteral("allCallsToLine"), f.allCallsToLine);
    l.flag(QStringLiteral("dialToneDisabled"), f.dialToneDisabled);
    l.add(QStringLiteral("dtmfTxGain"), f.dtmfTxGain);
    l.add(QStringLiteral("dtmfRxGain"), f.dtmfRxGain);
    l.add(QStringLiteral("pstnTxGain"), f.pstnTxGain);
    l.add(QStringLiteral("pstnRxGain"), f.pstnRxGain);
    l.add(QStringLiteral("txLevel"), f.txLevel);
    l.add(QStringLiteral("rxLevel"), f.rxLevel);
    l.flag(QStringLiteral("gpsReceiverUsed"), f.gpsReceiverUsed);
    l.flag(QStringLiteral("nmeaCodes"), f.nmeaCodes);
    l.flag(QStringLiteral("gpsSpecialMode1"), f.gpsSpecialMode1);
    l.add(QStringLiteral("gpsLogSeconds"), f.gpsLogSeconds);
    l.add(QStringLiteral("gprsSendSeconds"), f.gprsSendSeconds);
    l.flag(QStringLiteral("voiceCallAfterSms"), f.voiceCallAfterSms);
    // Table rows only when they hold something, so that a dump stays readable; a visitor
    // after a few names skips the tables none of them is in.
    const bool zoneNamesWanted = l.wants(u"zoneNames.");
    // wants is asked once per table, and a false answer skips the loop entirely.
    for (int r = 0; zoneNamesWanted && r < int(f.zoneNames.size()); ++r)
        if (l.allRows || f.zoneNames[r] != ZoneNameRow{}) {
            const QString p = QStringLiteral("zoneNames.") + n(r + 1);
            l.add(p + QStringLiteral(".code"), f.zoneNames[r].code);
            l.add(p + QStringLiteral(".name"), f.zoneNames[r].name);
        }
    const bool contactIdsWanted = l.wants(u"contactIds.");
    for (int r = 0; contactIdsWanted && r < int(f.contactIds.size()); ++r)
        if (l.allRows || f.contactIds[r] != ContactIdRow{}) {
            const QString p = QStringLiteral("contactIds.") + n(r + 1);
            l.add(p + QStringLiteral(".code"), f.contactIds[r].code);
            l.add(p + QStringLiteral(".name"), f.contactIds[r].name);
            l.mask(p + QStringLiteral(".recipients"), f.contactIds[r].recipients);
        }
    l.add(QStringLiteral("doorMicrophoneLevel"), f.doorMicrophoneLevel);
    l.add(QStringLiteral("doorSpeakerLevel"), f.doorSpeakerLevel);
    l.flag(QStringLiteral("doorNightBlock"), f.doorNightBlock);
    l.add(QStringLiteral("doorNightFrom"), f.doorNightFrom);
    l.add(QStringLiteral("doorNightUntil"), f.doorNightUntil);
    l.optional(QStringLiteral("busPanelSetTemperature"), f.busPanelSetTemperature);
    const bool callersWanted = l.wants(u"callers.");
    for (int r = 0; callersWanted && r < int(f.callers.size()); ++r)
        if (l.allRows || f.callers[r] != CallerEntry{}) {
            const QString p = QStringLiteral("callers.") + n(r + 1);
            l.add(p + QStringLiteral(".number"), f.callers[r].number);
            l.byte(p + QStringLiteral(".rights"), f.callers[r].rights);
        }
    // Listed with the others, but an assignment to either name is refused.
    l.readOnly(QStringLiteral("firmwareVersion"), f.firmwareVersion);
    l.readOnly(QStringLiteral("firmwareBuild"), f.firmwareBuild);
}

} // namespace

// The settings in walk order; table rows appear only when they hold something.
QList<Setting> list(const CommunicatorForm &form)
{
    Lister l;
    walk(form, l);
    return l.out;
}

// Returns an empty string on success, otherwise the message for the setting.
QString assign(CommunicatorForm &form, const QString &name, const QString &value)
{
    // A setting whose text is wrong is not written: the form stays as it was.
    return assign(form, QList<Assignment>{{name, value}});
}

// One walk writes every setting whose text is good, even when another setting fails. Afterwards
// the settings are checked in the order given: an unknown name is reported first, then the first
// parse error, and only the first problem is returned.
QString assign(CommunicatorForm &form, const QList<Assignment> &settings)
{
    Assigner a(settings);
    walk(form, a);
    for (const Assignment &s : settings) {
        if (!a.found.contains(s.name))
            return QStringLiteral("unknown setting \"%1\"").arg(s.name);
        if (const auto error = a.errors.constFind(s.name); error != a.errors.constEnd())
            return *error;
    }
    return {};
}

// Names that the walk never reaches are simply missing from the result.
QHash<QString, QString> values(const CommunicatorForm &form, const QSet<QString> &names)
{
    Picker p(names);
    walk(form, p);
    return p.values();
}

// A name missing on one side counts as an empty value. For example, if a has "callers.5.number" =
// "123" and b's row 5 is empty, the result holds ("callers.5.number", "123", "") and
// ("callers.5.rights", "0", ""). Names found only on the right with an empty value are skipped,
// since they equal absence.
QList<Difference> differences(const CommunicatorForm &a, const CommunicatorForm &b)
{
    // Table rows appear only when filled, so compare by name.
    const QList<Setting> left = list(a);
    const QList<Setting> right = list(b);
    QHash<QString, QString> rightValues;
    for (const Setting &s : right)
        rightValues.insert(s.name, s.value);
    QList<Difference> out;
    QSet<QString> seen;
    for (const Setting &s : left) {
        seen.insert(s.name);
        const auto it = rightValues.constFind(s.name);
        const QString other = it == rightValues.constEnd() ? QString() : *it;
        if (s.value != other)
            out.append({s.name, s.value, other});
    }
    for (const Setting &s : right)
        if (!seen.contains(s.name) && !s.value.isEmpty())
            out.append({s.name, QString(), s.value});
    return out;
}

} // namespace FormSettings

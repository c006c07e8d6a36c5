/*
 * Decides which memory-map fields and which named settings a communicator window layout leaves
 * untouched. Two fixed tables describe those areas: the compact ones, which both compact layouts
 * skip, and the reduced-only ones, which ReducedCompact skips as well. skippedRanges and handles
 * work on image indices, while showsSetting works on setting names, so the address tables and the
 * name tables have to be kept in step by hand. defaultFor picks a layout from a device family, and
 * fromName and name convert between a layout and its command-line name.
 */
#include "CompactLayout.h"

#include "link/CallerList.h"
#include "link/MemoryMap.h"

#include <QString>
#include <QStringList>

#include <algorithm>

namespace M = MemoryMap;

namespace CompactLayout {

namespace {

// Not in the older modules' windows: entry and exit delays, expansion panel, line simulator
// mode, the test report period's second copy, line voltage, anti-jammer outputs, door phone,
// outputs 3 and 4 with every output's extended mode, GPS, daily SMS limit and retries, the
// firmware numbers, the customer texts and the PC code, and the large tables.
const QList<Range> &compactRanges()
{
    // The list is built once on first use and returned by reference. Ranges include both ends, so
    // a two-byte field is written as start to start + 1; TestReportCopy, for example, covers
    // 107-108. The last entry runs from the first caller slot up to the byte before block
    // EndBlockAddress, counted in 256-byte blocks.
    static const QList<Range> ranges{
        {M::EntryDelay, M::ExitDelay},                           // 98-99
        {M::ExpansionType, M::ExpansionFlags},                   // 100-101
        {M::LineSimulatorMode, M::LineSimulatorMode},            // 106
        {M::TestReportCopy, M::TestReportCopy + 1},              // 107-108
        {M::LineVoltage, M::LineVoltage},                        // 109
        {M::JammerOutputs, M::JammerOutputs},                    // 110
        {M::DoorMicrophone, M::MaxTalkTime},                     // 111-113
        {M::DoorNightBlock, M::DoorNightUntil},                  // 115-117
        {M::OutputFlags[2], M::OutputTime[3] + 1},               // 124-129
        {M::GpsFlags, M::GpsLogTime + 1},                        // 130-132
        {M::DailySmsLimit, M::SmsRetries},                       // 133-134
        {M::OutputExtended[0], M::OutputExtended[3]},            // 136-139
        {M::GprsSendTime, M::GprsSendTime + 1},                  // 156-157
        {M::FirmwareBuild, M::FirmwareBuild},                    // 252
        {M::FirmwareVersion, M::FirmwareVersion},                // 254
        {M::Customer, M::PcSecurityCode + M::TextWidth * 2 - 1}, // 1536-1791
        {M::ZoneNameTable, M::ZoneNameTable + M::TableRows * M::TableRecordSize - 1},
        {M::ContactIdTable, M::ContactIdTable + M::TableRows * M::TableRecordSize - 1},
        {M::ServerBlocks, M::ServerBlocks + 4 * M::ServerBlockSize - 1},
        {CallerList::slotOffset(0), CallerList::EndBlockAddress * 256 - 1},
    };
    return ranges;
}

// The reduced compact edition also leaves out the TX and RX levels, the heartbeat period, the
// power alarm threshold, the arming and disarming SMS settings and the Contact ID codes.
const QList<Range> &reducedOnlyRanges()
{
    // ReducedCompact adds these ranges to compactRanges. The account-code range ends at the fixed
    // index 1170, so the open/close own code beyond it is still handled.
    static const QList<Range> ranges{
        {M::TxLevel, M::RxLevel},                     // 102-103
        {M::HeartbeatCycle, M::HeartbeatCycle + 1},   // 104-105
        {M::PowerAlarmVoltage, M::PowerAlarmVoltage}, // 114
        {M::DisarmSms, M::Options122},                // 118-122
        {M::AccountCode, 1170},                       // account and own codes
    };
    return ranges;
}

// The settings of those areas by name: whole names, or a prefix ending in ".".
const QStringList &compactSettings()
{
    // An entry matches a whole setting name, or every name under it when it ends in "."; see
    // named. These names must cover the same fields as compactRanges, because showsSetting and
    // handles are checked independently.
    static const QStringList names{
        QStringLiteral("entryDelaySeconds"),
        QStringLiteral("exitDelaySeconds"),
        QStringLiteral("expansionType"),
        QStringLiteral("armWithPulse"),
        QStringLiteral("lineSimulatorMode"),
        QStringLiteral("lineVoltage"),
        QStringLiteral("jammerOutput1"),
        QStringLiteral("jammerOutput2"),
        QStringLiteral("doorMicrophoneLevel"),
        QStringLiteral("doorSpeakerLevel"),
        QStringLiteral("maxTalkSeconds"),
        QStringLiteral("doorNightBlock"),
        QStringLiteral("doorNightFrom"),
        QStringLiteral("doorNightUntil"),
        QStringLiteral("outputs.3."),
        QStringLiteral("outputs.4."),
        QStringLiteral("gpsSpecialMode1"),
        QStringLiteral("gpsLogSeconds"),
        QStringLiteral("gprsSendSeconds"),
        QStringLiteral("dailySmsLimit"),
        QStringLiteral("smsRetries"),
        QStringLiteral("firmwareVersion"),
        QStringLiteral("firmwareBuild"),
        QStringLiteral("customer."),
        QStringLiteral("pcSecurityCode"),
        QStringLiteral("zoneNames."),
        QStringLiteral("contactIds."),
        QStringLiteral("servers."),
        QStringLiteral("callers."),
    };
    return names;
}

// These are the names whose fields lie in reducedOnlyRanges; only ReducedCompact consults them.
const QStringList &reducedOnlySettings()
{
    static const QStringList names{
        QStringLiteral("txLevel"),
        QStringLiteral("rxLevel"),
        QStringLiteral("heartbeatCycleMinutes"),
        QStringLiteral("powerAlarmVoltage"),
        QStringLiteral("disarmSms"),
        QStringLiteral("armSms"),
        QStringLiteral("autoDisarmEnabled"),
        QStringLiteral("autoDisarmHour"),
        QStringLiteral("autoArmEnabled"),
        QStringLiteral("autoArmHour"),
        QStringLiteral("autoAlarmOnPowerUp"),
        QStringLiteral("allCallsToLine"),
        QStringLiteral("simAllNumbersBlocked"),
        QStringLiteral("voiceMenuDisabled"),
        QStringLiteral("heartbeatVoiceCallToPhone1"),
        QStringLiteral("dialToneDisabled"),
        QStringLiteral("accountCode"),
        // Every own code but the open/close one, which lies behind 1170.
        QStringLiteral("ownCodes.input1."),
        QStringLiteral("ownCodes.input2."),
        QStringLiteral("ownCodes.input3."),
        QStringLiteral("ownCodes.input4."),
        QStringLiteral("ownCodes.tamper."),
        QStringLiteral("ownCodes.power."),
        QStringLiteral("ownCodes.testReport."),
        QStringLiteral("ownCodes.heartbeat."),
    };
    return names;
}

bool named(const QStringList &names, const QString &name)
{
    // "disarmSms" also names "disarmSms.disabled"; "outputs.3." names "outputs.3.mode".
    return std::any_of(names.begin(), names.end(), [&name](const QString &n) {
        // A prefix without a trailing dot matches only when the next character is a dot, so
        // "armSms" does not match "armSmsDelay". Reading at(n.size()) stays in bounds because an
        // equal name is caught first, which leaves a startsWith match strictly longer than n.
        return name == n || (name.startsWith(n) && (n.endsWith(QLatin1Char('.')) ||
                                                    name.at(n.size()) == QLatin1Char('.')));
    });
}

} // namespace

// Full shows everything, and a compact name is hidden in both compact layouts. Otherwise Compact
// shows the setting and ReducedCompact shows it only when it is not reduced-only: "txLevel" is
// shown by Compact but hidden by ReducedCompact.
bool showsSetting(FormLayout layout, const QString &name)
{
    if (layout == FormLayout::Full)
        return true;
    if (named(compactSettings(), name))
        return false;
    return layout == FormLayout::Compact || !named(reducedOnlySettings(), name);
}

// Any family not listed, unknown ones included, gets Full. ReducedCompact is never a default and
// is reached only through fromName.
FormLayout defaultFor(int family)
{
    switch (family) {
    case 70:
    case 80:
    case 90:
    case 100:
        return FormLayout::Compact;
    default:
        return FormLayout::Full;
    }
}

// The result is a copy, sorted by first index so that reduced-only ranges fall into address order;
// TxLevel 102-103, for example, lands between 100-101 and 106. Overlapping ranges are not merged,
// and ranges that share a start keep no fixed order.
QList<Range> skippedRanges(FormLayout layout)
{
    if (layout == FormLayout::Full)
        return {};
    QList<Range> ranges = compactRanges();
    if (layout == FormLayout::ReducedCompact)
        ranges += reducedOnlyRanges();
    std::sort(ranges.begin(), ranges.end(),
              [](const Range &a, const Range &b) { return a.first < b.first; });
    return ranges;
}

// This makes the same decision as showsSetting, but by address: index 98 is skipped by both
// compact layouts, and 102 only by ReducedCompact. Each call scans the tables linearly.
bool handles(FormLayout layout, int address)
{
    if (layout == FormLayout::Full)
        return true;
    const auto in = [address](const Range &r) { return r.contains(address); };
    // Both calls return the same static list, so begin and end belong to one container.
    if (std::any_of(compactRanges().begin(), compactRanges().end(), in))
        return false;
    return layout == FormLayout::Compact ||
           std::none_of(reducedOnlyRanges().begin(), reducedOnlyRanges().end(), in);
}

// The match is exact and case-sensitive, with no trimming, so "Compact" gives Full with ok
// cleared. ok may be null, and for the two compact names it is left set.
FormLayout fromName(const QString &name, bool *ok)
{
    if (ok)
        *ok = true;
    if (name == QLatin1String("compact"))
        return FormLayout::Compact;
    if (name == QLatin1String("compact-lite"))
        return FormLayout::ReducedCompact;
    if (ok)
        *ok = name == QLatin1String("full");
    return FormLayout::Full;
}

// Full breaks out of the switch and shares the final return with any value outside the enum.
QString name(FormLayout layout)
{
    switch (layout) {
    case FormLayout::Compact:
        return QStringLiteral("compact");
    case FormLayout::ReducedCompact:
        return QStringLiteral("compact-lite");
    case FormLayout::Full:
        break;
    }
    return QStringLiteral("full");
}

} // namespace CompactLayout

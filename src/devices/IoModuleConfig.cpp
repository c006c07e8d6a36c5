/*
 * Converts the eight-output configuration between the module's 256-byte page, the JSON form, and
 * the per-output lists of modes and time limits. page and fromPage keep only whether an output is
 * BI, so a round trip through the module turns every other mode into MONO; outputsSentAsMono lists
 * the outputs this affects. fromJson checks each entry against modesFor and maxTime, starting from
 * default outputs, so any output or field left out of the JSON stays MONO with time 3.
 */
#include "IoModuleConfig.h"

#include <QJsonArray>

#include <algorithm>

namespace {
struct ModeKey {
    IoModuleConfig::Mode mode;
    const char *key;
};
// This single table serves both modeKey and modeFromKey, so each mode's JSON name is defined in
// one place.
constexpr ModeKey ModeKeys[] = {
    {IoModuleConfig::Mode::Mono, "mono"},
    {IoModuleConfig::Mode::Bistable, "bistable"},
    {IoModuleConfig::Mode::ArmedOutput, "armed"},
    {IoModuleConfig::Mode::GsmFault, "gsm-fault"},
    {IoModuleConfig::Mode::SmsFailed, "sms-failed"},
    {IoModuleConfig::Mode::PstnFault, "pstn-fault"},
};
} // namespace

QList<IoModuleConfig::Mode> IoModuleConfig::modesFor(int output)
{
    if (output == 0)
        return {Mode::Mono, Mode::Bistable};
    return {Mode::Mono,     Mode::Bistable,  Mode::ArmedOutput,
            Mode::GsmFault, Mode::SmsFailed, Mode::PstnFault};
}

int IoModuleConfig::maxTime(int output)
{
    return output == 0 ? 65000 : 65535;
}

QByteArray IoModuleConfig::page() const
{
    QByteArray bytes(PageSize, '\0');
    for (int n = 0; n < Outputs; ++n) {
        // Output n occupies three bytes starting at 64 + 3n; output 7, for example, uses bytes
        // 85-87.
        const int at = FirstOutputOffset + 3 * n;
        // Clamping keeps the time within two bytes and the output's limit. A time of 70000 for
        // OUT1 is written as 65000, and 0 is written as 1.
        const int time = std::clamp(outputs[n].time, MinTime, maxTime(n));
        // Every mode except Bistable is written as 0.
        bytes[at] = char(outputs[n].mode == Mode::Bistable ? 1 : 0);
        bytes[at + 1] = char(time >> 8);
        bytes[at + 2] = char(time & 0xFF);
    }
    bytes[MarkOffset] = char(Mark);
    return bytes;
}

std::optional<IoModuleConfig> IoModuleConfig::fromPage(QByteArrayView page)
{
    if (page.size() != PageSize)
        return std::nullopt;
    IoModuleConfig config;
    for (int n = 0; n < Outputs; ++n) {
        const int at = FirstOutputOffset + 3 * n;
        // Only mode byte 1 reads as BI. The mark byte and the zero areas are not checked here.
        config.outputs[n].mode = page[at] == 1 ? Mode::Bistable : Mode::Mono;
        // Times are taken exactly as stored, even 0 or values above 65000 for output 0.
        config.outputs[n].time = std::uint8_t(page[at + 1]) << 8 | std::uint8_t(page[at + 2]);
    }
    return config;
}

QList<int> IoModuleConfig::outputsSentAsMono() const
{
    QList<int> list;
    for (int n = 0; n < Outputs; ++n)
        if (outputs[n].mode != Mode::Mono && outputs[n].mode != Mode::Bistable)
            list << n;
    return list;
}

QString IoModuleConfig::modeKey(Mode mode)
{
    for (const ModeKey &k : ModeKeys)
        if (k.mode == mode)
            return QString::fromLatin1(k.key);
    return {};
}

std::optional<IoModuleConfig::Mode> IoModuleConfig::modeFromKey(const QString &key)
{
    for (const ModeKey &k : ModeKeys)
        if (key == QLatin1String(k.key))
            return k.mode;
    return std::nullopt;
}

QJsonObject IoModuleConfig::toJson() const
{
    QJsonArray list;
    for (int n = 0; n < Outputs; ++n)
        list.append(QJsonObject{{QStringLiteral("output"), n + 1},
                                {QStringLiteral("mode"), modeKey(outputs[n].mode)},
                                {QStringLiteral("time"), outputs[n].time}});
    return QJsonObject{{QStringLiteral("outputs"), list}};
}

std::optional<IoModuleConfig> IoModuleConfig::fromJson(const QJsonObject &json, QString *error)
{
    // fail writes the message only when the caller passed an error string. It always yields
    // nothing, so each check can return its result directly.
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return std::nullopt;
    };
    const QJsonValue list = json.value(QStringLiteral("outputs"));
    if (!list.isArray())
        return fail(QStringLiteral("\"outputs\" must be a list"));
    IoModuleConfig config;
    std::array<bool, Outputs> seen{};
    for (const QJsonValue &entry : list.toArray()) {
        const QJsonObject o = entry.toObject();
        const QJsonValue number = o.value(QStringLiteral("output"));
        // A missing or non-numeric "output" gives -1. A fractional one such as 2.5 fails the
        // comparison with the double in the next check, so only whole numbers 1-8 pass.
        const int n = number.isDouble() ? number.toInt(-1) - 1 : -1;
        if (n < 0 || n >= Outputs || double(n + 1) != number.toDouble())
            return fail(QStringLiteral("an output needs \"output\": 1 to 8"));
        // Each output may appear at most once; entries can otherwise come in any order, and fewer
        // than eight are allowed.
        if (seen[n])
            return fail(QStringLiteral("output %1 is given twice").arg(n + 1));
        seen[n] = true;
        Output &out = config.outputs[n];
        if (o.contains(QStringLiteral("mode"))) {
            const auto mode = modeFromKey(o.value(QStringLiteral("mode")).toString());
            // A mode name outside the table, a non-string mode, or a mode the output does not
            // offer (such as "armed" for output 1) is refused. The error message lists the modes
            // that output does allow.
            if (!mode || !modesFor(n).contains(*mode))
                return fail(QStringLiteral("output %1: mode must be one of %2").arg(n + 1).arg([n] {
                    QStringList keys;
                    for (Mode m : modesFor(n))
                        keys << modeKey(m);
                    return keys.join(QStringLiteral(", "));
                }()));
            out.mode = *mode;
        }
        if (o.contains(QStringLiteral("time"))) {
            const QJsonValue time = o.value(QStringLiteral("time"));
            const double t = time.toDouble(-1);
            // The time must be a JSON number that is whole and lies within MinTime to maxTime(n).
            // For example, 65001 is refused for output 1 but accepted for output 2.
            if (!time.isDouble() || t != double(qint64(t)) || t < MinTime || t > maxTime(n))
                return fail(QStringLiteral("output %1: time must be a whole number from %2 to %3")
                                .arg(n + 1)
                                .arg(MinTime)
                                .arg(maxTime(n)));
            out.time = int(t);
        }
    }
    return config;
}

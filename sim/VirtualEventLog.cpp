/*
 * Builds 64-byte event records and seeded, repeatable sets of plausible device data. `record`
 * starts from 0xFF and lays out the code, the 12 date digits, signal, network and note. `day`
 * spreads `count` records evenly over the 24 hours before `end`, picking kinds from a table where
 * repetition gives weight. `signalHistory` draws one byte per value from its own generator.
 */
#include "VirtualEventLog.h"

#include <array>
#include <random>

namespace VirtualEventLog {

QByteArray record(int code, const QDateTime &time, int signal, int network, QByteArrayView note)
{
    QByteArray r(64, char(0xFF));
    r[0] = char(code);
    r[1] = 0;
    const QByteArray digits = time.toString(QStringLiteral("yyMMddHHmmss")).toLatin1();
    // The padding and truncation make the digits exactly 12 bytes, so bytes 2-13 are always
    // filled; an invalid time gives "000000000000".
    r.replace(2, 12, digits.leftJustified(12, '0', true));
    r[14] = r[15] = r[16] = 0;
    r[17] = char(signal);
    r[18] = char(network);
    r[19] = 0;
    const qsizetype n = std::min<qsizetype>(note.size(), 44);
    std::copy_n(note.data(), n, r.data() + 20);
    // A note of 44 bytes fills bytes 20-63 and has no terminating 0; shorter notes are ended by
    // one.
    if (n < 44)
        r[20 + n] = 0;
    return r;
}

QList<QByteArray> day(int count, const QDateTime &end, quint32 seed)
{
    struct Kind {
        int code;
        const char *note;
    };
    // Weighted by repetition: the everyday events come more often.
    static const std::array<Kind, 20> kinds{{
        {51, ""},
        {53, ""},
        {51, ""},
        {53, ""},
        {1, "Bejarati ajto"},
        {2, "Mozgaserzekelo nappali"},
        {66, "+36301234567"},
        {66, "+36201234568"},
        {67, "STATUS?"},
        {33, "+36301234567"},
        {34, "+36709999999"},
        {48, ""},
        {49, ""},
        {55, "E130 01 003"},
        {10, "Halozati tap hiba"},
        {9, ""},
        {69, "+36301234567"},
        {50, ""},
        {52, ""},
        {73, ""},
    }};
    std::mt19937 rng(seed);
    QList<QByteArray> out;
    out.reserve(count);
    const qint64 span = 24 * 3600;
    for (int i = 0; i < count; ++i) {
        // For count 3 this gives 86400, 43200 and 0 seconds, so the last record falls on `end`; a
        // single record sits at `end`.
        const qint64 secondsBefore = count > 1 ? span - span * i / (count - 1) : 0;
        const QDateTime when = end.addSecs(-secondsBefore);
        const Kind &k = kinds[rng() % kinds.size()];
        // Code 48 gets signal and network 0; every other code gets signal 12-28, and network 3 one
        // time in 20, else 1.
        const int signal = k.code == 48 ? 0 : int(12 + rng() % 17);
        const int network = k.code == 48 ? 0 : (rng() % 20 == 0 ? 3 : 1);
        out.append(record(k.code, when, signal, network, k.note));
    }
    return out;
}

QByteArray signalHistory(int count, quint32 seed)
{
    std::mt19937 rng(seed);
    QByteArray values(count, Qt::Uninitialized);
    for (int i = 0; i < count; ++i)
        values[i] = char(rng() % 60 == 0 ? 0 : 14 + int(rng() % 9));
    return values;
}

} // namespace VirtualEventLog

#pragma once

#include "VirtualDevice.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>

// Seeded random line faults for long transfers. Each fault hits one request that a clean run
// of the same transfer sent (requests are told apart by their bytes), so a seed always plans
// the same faults. The plan is returned as text for a failing test's message.
//
// A pause inside one answer is kept below maxPauseUs: a line that stalls longer than the
// engine's quiet time in the middle of an answer looks exactly like an answer that ended short,
// and answers without a sum cannot tell the two apart.
namespace LineFaults {

enum Kind : unsigned {
    Delay = 1u << 0,    // the answer comes late, past the reply timeout
    Lose = 1u << 1,     // the request never reaches the device
    Drop = 1u << 2,     // the answer is lost
    Corrupt = 1u << 3,  // a byte of the answer changes
    Truncate = 1u << 4, // the answer loses its tail
    Split = 1u << 5,    // the answer comes in pieces with pauses between them
    Merge = 1u << 6,    // the answer comes together with the next one
    Silence = 1u << 7,  // the device is unplugged for some seconds from that request on
    All = 0xFFu,
};

inline QStringList plan(VirtualDevice &device, const QList<QByteArray> &requests, quint32 seed,
                        int faults, unsigned kinds = All, qint64 maxPauseUs = 1'500'000)
{
    QList<Kind> allowed;
    for (unsigned k = 1; k <= 0x80u; k <<= 1)
        if (kinds & k)
            allowed << Kind(k);
    QRandomGenerator random(seed);
    QStringList described;
    for (int f = 0; f < faults && !allowed.isEmpty() && !requests.isEmpty(); ++f) {
        const int index = int(random.bounded(int(requests.size())));
        const QByteArray target = requests.at(index);
        const auto matches = [target](QByteArrayView r) { return r == target; };
        const Kind kind = allowed.at(int(random.bounded(int(allowed.size()))));
        QString what;
        switch (kind) {
        case Delay: {
            const qint64 us = 500'000 + random.bounded(5'000'000);
            device.delayReplyTo(matches, us);
            what = QStringLiteral("delay %1 ms").arg(us / 1000);
            break;
        }
        case Lose:
            device.loseRequest(matches);
            what = QStringLiteral("lose");
            break;
        case Drop:
            device.dropReplyTo(matches);
            what = QStringLiteral("drop");
            break;
        case Corrupt:
            device.corruptReplyTo(matches);
            what = QStringLiteral("corrupt");
            break;
        case Truncate: {
            const int keep = int(random.bounded(200));
            device.truncateReplyTo(matches, keep);
            what = QStringLiteral("truncate to %1").arg(keep);
            break;
        }
        case Split: {
            const int chunk = 16 + int(random.bounded(113));
            const qint64 gapUs = random.bounded(maxPauseUs);
            device.splitReplyTo(matches, chunk, gapUs);
            what = QStringLiteral("split %1 bytes, %2 ms apart").arg(chunk).arg(gapUs / 1000);
            break;
        }
        case Merge:
            device.mergeReplyTo(matches);
            what = QStringLiteral("merge");
            break;
        case Silence: {
            const qint64 ms = 1000 + random.bounded(7000);
            device.silenceFrom(matches, ms);
            what = QStringLiteral("silent %1 ms").arg(ms);
            break;
        }
        default:
            break;
        }
        described << QStringLiteral("request %1: %2").arg(index).arg(what);
    }
    return described;
}

} // namespace LineFaults

#pragma once

#include <QByteArray>
#include <QtEndian>

// WAV files for the voice tests.
namespace {
// A canonical 44-byte header: "data" at offset 36.
inline QByteArray wav(const QByteArray &samples, int rate = 8000, int bits = 8, int channels = 1)
{
    QByteArray h;
    const auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        h.append(b, 4);
    };
    const auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        h.append(b, 2);
    };
    h.append("RIFF");
    u32(36 + samples.size());
    h.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * channels * bits / 8);
    u16(channels * bits / 8);
    u16(bits);
    h.append("data");
    u32(samples.size());
    return h + samples;
}

// Samples as the transfer sees them: the file from offset 45 on.
inline QByteArray pattern(int size)
{
    QByteArray out(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        out[i] = char((i * 5 + i / 256) & 0xFF);
    return out;
}

inline QByteArray fileFor(const QByteArray &transferred)
{
    return wav(QByteArray(1, '\x80') + transferred); // the first sample is skipped
}
} // namespace

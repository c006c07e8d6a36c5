#include "WavFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <limits>

namespace WavFile {

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("WavFile", text);
}

quint32 le32(QByteArrayView b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.data() + at);
}
quint16 le16(QByteArrayView b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.data() + at);
}
} // namespace

int findDataTag(QByteArrayView head)
{
    const qsizetype at =
        head.first(std::min<qsizetype>(head.size(), TagSearchBytes)).indexOf("data");
    return int(at);
}

std::optional<Format> readFormat(QByteArrayView head)
{
    if (head.size() < 12 || !head.startsWith("RIFF") || head.sliced(8, 4) != "WAVE")
        return std::nullopt;
    qsizetype at = 12;
    while (at + 8 <= head.size()) {
        const QByteArrayView id = head.sliced(at, 4);
        const quint32 size = le32(head, at + 4);
        if (id == "fmt ") {
            if (size < 16 || at + 8 + 16 > head.size())
                return std::nullopt;
            const qsizetype f = at + 8;
            return Format{le16(head, f), le16(head, f + 2), int(le32(head, f + 4)),
                          le16(head, f + 14)};
        }
        if (id == "data")
            return std::nullopt;
        at += 8 + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}

Sound soundFrom(QByteArrayView file, qint64 maxBytes)
{
    Sound out;
    const QByteArrayView head = file.first(std::min<qsizetype>(file.size(), TagSearchBytes));
    const int tag = findDataTag(head);
    const std::optional<Format> format = readFormat(head);
    if (tag < 0 || !format) {
        out.error = tr("Rossz formátum");
        return out;
    }
    if (!format->isDeviceFormat()) {
        out.error = tr("Rossz formátum") + QStringLiteral(": ") +
                    tr("%1 Hz, %2 bit, %3 csatorna, formátumkód %4; 8000 Hz, 8 bit, mono PCM "
                       "kell.")
                        .arg(format->sampleRate)
                        .arg(format->bitsPerSample)
                        .arg(format->channels)
                        .arg(format->audioFormat);
        return out;
    }
    const qsizetype start = tag + DataSkip;
    if (start >= file.size()) {
        out.error = tr("Rossz formátum");
        return out;
    }
    const qsizetype available = file.size() - start;
    out.cut = available > maxBytes;
    out.samples = file.sliced(start, std::min<qsizetype>(available, maxBytes)).toByteArray();
    return out;
}

Sound readForUpload(const QString &path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Sound out;
        out.error = tr("A hangfájl nem nyitható meg: %1").arg(path);
        return out;
    }
    // One byte more than needed shows whether the file goes on.
    return soundFrom(file.read(TagSearchBytes + DataSkip + maxBytes + 1), maxBytes);
}

QByteArray deviceFile(QByteArrayView samples)
{
    QByteArray out;
    const auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    const auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF");
    u32(quint32(36 + samples.size()));
    out.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    out.append("data");
    u32(quint32(samples.size()));
    out.append(samples.data(), samples.size());
    return out;
}

QByteArray silentTemplate()
{
    return deviceFile(QByteArray(800, char(0x80)));
}

Sound samplesForPlaying(QByteArrayView file)
{
    Sound out = soundFrom(file, std::numeric_limits<qint64>::max());
    if (!out.ok())
        return out;
    const int tag = findDataTag(file);
    const qsizetype start = tag + 8;
    const qsizetype declared = le32(file, tag + 4);
    out.samples = file.sliced(start, std::min(declared, file.size() - start)).toByteArray();
    return out;
}

} // namespace WavFile

#include "WavFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <functional>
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

namespace {

// Up to `size` bytes of a file from `offset` on; fewer at its end, none past it.
using ReadAt = std::function<QByteArray(qint64 offset, qint64 size)>;

ReadAt readerOf(QByteArrayView file)
{
    return [file](qint64 offset, qint64 size) {
        if (offset >= file.size())
            return QByteArray();
        return file.sliced(offset, std::min<qint64>(size, file.size() - offset)).toByteArray();
    };
}

bool isRiffWave(QByteArrayView head)
{
    return head.size() >= 12 && head.startsWith("RIFF") && head.sliced(8, 4) == "WAVE";
}

struct Chunks {
    qint64 dataTag = -1; // offset of the data chunk's "data" tag
    std::optional<Format> format;
};

// A file of that many chunks before its data is not a sound file.
constexpr int MostChunks = 1000;

// The chunks of a RIFF/WAVE file, walked from one to the next by their lengths (with the pad
// byte of an odd length): the first "fmt " chunk, and the data chunk. A tag written inside
// another chunk (a LIST chunk's text) is never taken for it. A file without that structure has
// its "data" tag looked for within its first 256 bytes, and no format.
Chunks chunksOf(const ReadAt &read)
{
    Chunks out;
    const QByteArray head = read(0, TagSearchBytes);
    if (!isRiffWave(head)) {
        out.dataTag = findDataTag(head);
        return out;
    }
    qint64 at = 12;
    for (int chunk = 0; chunk < MostChunks; ++chunk) {
        const QByteArray header = read(at, 8);
        if (header.size() < 8)
            break;
        const QByteArrayView id = QByteArrayView(header).first(4);
        const quint32 size = le32(header, 4);
        if (id == "data") {
            out.dataTag = at;
            break;
        }
        if (id == "fmt " && !out.format) {
            const QByteArray f = read(at + 8, 16);
            if (size < 16 || f.size() < 16)
                break;
            out.format = Format{le16(f, 0), le16(f, 2), int(le32(f, 4)), le16(f, 14)};
        }
        at += 8 + qint64(size) + (size & 1);
    }
    return out;
}

// `fileSize`: the bytes the file holds, for the length of a sound that is cut.
Sound soundOf(const ReadAt &read, qint64 maxBytes, qint64 fileSize)
{
    Sound out;
    const Chunks chunks = chunksOf(read);
    if (chunks.dataTag < 0 || !chunks.format) {
        out.error = tr("Rossz formátum");
        return out;
    }
    const Format &format = *chunks.format;
    if (!format.isDeviceFormat()) {
        out.error = tr("Rossz formátum") + QStringLiteral(": ") +
                    tr("%1 Hz, %2 bit, %3 csatorna, formátumkód %4; 8000 Hz, 8 bit, mono PCM "
                       "kell.")
                        .arg(format.sampleRate)
                        .arg(format.bitsPerSample)
                        .arg(format.channels)
                        .arg(format.audioFormat);
        return out;
    }
    // One byte more than asked for shows whether the file goes on.
    const qint64 asked = maxBytes < std::numeric_limits<qint64>::max() ? maxBytes + 1 : maxBytes;
    const QByteArray samples = read(chunks.dataTag + DataSkip, asked);
    if (samples.isEmpty()) {
        out.error = tr("Rossz formátum");
        return out;
    }
    out.cut = samples.size() > maxBytes;
    out.samples = out.cut ? samples.first(maxBytes) : samples;
    out.fileSamples = out.cut
                          ? std::max<qint64>(samples.size(), fileSize - (chunks.dataTag + DataSkip))
                          : samples.size();
    return out;
}

} // namespace

qsizetype dataChunkTag(QByteArrayView file)
{
    return qsizetype(chunksOf(readerOf(file)).dataTag);
}

std::optional<Format> readFormat(QByteArrayView head)
{
    return chunksOf(readerOf(head)).format;
}

Sound soundFrom(QByteArrayView file, qint64 maxBytes)
{
    return soundOf(readerOf(file), maxBytes, file.size());
}

Sound readForUpload(const QString &path, qint64 maxBytes)
{
    QFile file;
    if (const QString problem = UserFile::openForReading(file, path, FileKind);
        !problem.isEmpty()) {
        Sound out;
        out.error = tr("A hangfájl nem nyitható meg: %1").arg(problem);
        return out;
    }
    // Only the chunk headers and the sound data asked for are read: a huge file (or a huge
    // chunk before the data) is never read whole.
    const qint64 size = file.size();
    return soundOf(
        [&file, size](qint64 offset, qint64 want) {
            if (offset >= size || !file.seek(offset))
                return QByteArray();
            return file.read(std::min(want, size - offset));
        },
        maxBytes, size);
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
    const qsizetype tag = dataChunkTag(file);
    const qsizetype start = tag + 8;
    const qsizetype declared = le32(file, tag + 4);
    out.samples = file.sliced(start, std::min(declared, file.size() - start)).toByteArray();
    return out;
}

} // namespace WavFile

/*
 * Converts between the configuration file's bytes and a ConfigFile. load() checks the file's size,
 * reads at most FileSize bytes and hands them to applyBytes(), which splits them into the image's
 * head, the six customer blocks and the image's tail. save() calls toBytes(), which joins those
 * parts in the same order, and writes the result in one step. customerBlock() and customerText()
 * are each other's reverse for a single 128-byte block.
 */
#include "ConfigFile.h"

#include "TextCodec.h"
#include "UserFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray ConfigFile::customerBlock(QStringView text, bool *lossless)
{
    // A 0 byte ends the text, so a character that would be 0 is stored as '?'.
    QByteArray bytes = TextCodec::encode(text, lossless, 0);
    // Text past 127 bytes is cut off, so a 127-byte text fills bytes 1..127 and has no 0 byte
    // behind it.
    if (bytes.size() > CustomerTextMax)
        bytes.truncate(CustomerTextMax);
    QByteArray block(CustomerBlockSize, '\0');
    block[0] = char(CustomerMarker);
    std::copy(bytes.cbegin(), bytes.cend(), block.begin() + 1);
    return block;
}

QString ConfigFile::customerText(QByteArrayView block)
{
    // Byte 0, the marker, is skipped without being checked. At most 127 bytes are looked at, and
    // the text ends at the first 0 byte if there is one.
    QByteArrayView text = block.sliced(1, std::min<qsizetype>(block.size() - 1, CustomerTextMax));
    const qsizetype end = text.indexOf('\0');
    if (end >= 0)
        text = text.first(end);
    return TextCodec::decode(text);
}

QString ConfigFile::imageCustomerText(const MemoryImage &image, int field)
{
    // Field 2, for example, starts at 1536 + 2 × 32 = 1600.
    const int address = ImageCustomerAddress + field * ImageCustomerWidth;
    const std::uint8_t first = image.at(address);
    if (first == 0 || first == TextCodec::Terminator)
        return {};
    return TextCodec::peekDeviceText(image, address, ImageCustomerWidth);
}

QByteArray ConfigFile::toBytes(bool *lossless) const
{
    QByteArray out;
    out.reserve(FileSize);
    out.append(image.view(0, HeadBytes));
    bool all = true;
    for (const QString &text : customer) {
        bool ok = true;
        out.append(customerBlock(text, &ok));
        all = all && ok;
    }
    // The total is 1024 + 6 × 128 + 0x3E0000 = FileSize bytes.
    out.append(image.view(HeadBytes, TailBytes));
    if (lossless)
        *lossless = all;
    return out;
}

void ConfigFile::applyBytes(QByteArrayView bytes)
{
    image.store(0, bytes.first(HeadBytes));
    for (int i = 0; i < CustomerFieldCount; ++i)
        customer[i] =
            customerText(bytes.sliced(CustomerOffset + i * CustomerBlockSize, CustomerBlockSize));
    // The tail is capped at TailBytes. A block of exactly MinimumSize bytes gives a tail of 0, so
    // the image from 1024 on keeps what it held. The caller must pass at least MinimumSize bytes
    // for first() and sliced() to stay in range.
    const qsizetype tail = std::min<qsizetype>(bytes.size() - TailOffset, TailBytes);
    image.store(HeadBytes, bytes.sliced(TailOffset, tail));
}

ConfigFile::Result ConfigFile::load(const QString &path)
{
    QFile file;
    if (const QString error = UserFile::openForReading(file, path, Kind); !error.isEmpty())
        return {false, error};
    const qint64 size = file.size();
    if (size < MinimumSize)
        return {false, UserFile::error(path, QStringLiteral("too short for a configuration file "
                                                            "(%1 bytes, at least %2 needed)")
                                                 .arg(size)
                                                 .arg(MinimumSize))};
    // Bytes past FileSize are never read. A read that returns fewer than MinimumSize bytes is
    // reported with the file's own error text when it has one.
    const QByteArray bytes = file.read(std::min(size, FileSize));
    if (bytes.size() < MinimumSize)
        return {false,
                UserFile::error(path, file.errorString().isEmpty() ? QStringLiteral("read error")
                                                                   : file.errorString())};
    // Work on a copy, so that a failure above could never have left half a file behind.
    ConfigFile loaded = *this;
    loaded.applyBytes(bytes);
    *this = std::move(loaded);
    return {};
}

ConfigFile::Result ConfigFile::save(const QString &path, bool *lossless)
{
    // The blanking changes the stored fields themselves and happens before the write, so it stays
    // even when the write fails.
    for (QString &text : customer)
        if (text.isEmpty())
            text = QStringLiteral(" ");
    if (const QString error = UserFile::writeAtomically(path, toBytes(lossless)); !error.isEmpty())
        return {false, error};
    return {};
}

#include "VoiceHeader.h"

#include "WavFile.h"
#include "config/UserFile.h"

#include <QCoreApplication>
#include <QList>

namespace VoiceHeader {

namespace {
QString tr(const char *text)
{
    // Texts are translated under the "VoiceHeader" context.
    return QCoreApplication::translate("VoiceHeader", text);
}

constexpr int FieldWidth = 10;
} // namespace

int fieldValue(QByteArrayView line)
{
    // Only the first 10 characters count, then anything from a ';' on is dropped. For example,
    // "$1A3;note" gives "$1A3", which is read as hexadecimal 0x1A3 = 419.
    QByteArrayView field = line.first(std::min<qsizetype>(line.size(), FieldWidth));
    if (const qsizetype semicolon = field.indexOf(';'); semicolon >= 0)
        field = field.first(semicolon);
    field = field.trimmed();
    bool ok = false;
    uint value = 0;
    if (field.startsWith('$'))
        value = field.sliced(1).toUInt(&ok, 16);
    else
        value = field.toUInt(&ok, 10);
    // A failed parse (an empty field, a sign, or stray characters) or a value above 0xFFFF gives
    // -1. For example, "70000" and a field cut to "1234567" both give -1.
    return ok && value <= 0xFFFF ? int(value) : -1;
}

Table parse(QByteArrayView csv)
{
    Table out;
    QList<QByteArrayView> lines;
    // A text ending in '\n' adds no empty last line, because the loop stops when at reaches the
    // size. Lines after the 129th are read but never used.
    for (qsizetype at = 0; at < csv.size();) {
        qsizetype end = csv.indexOf('\n', at);
        if (end < 0)
            end = csv.size();
        QByteArrayView line = csv.sliced(at, end - at);
        if (line.endsWith('\r'))
            line.chop(1);
        lines << line;
        at = end + 1;
    }
    if (lines.isEmpty() || !lines.first().startsWith("HEX")) {
        out.error = tr("ERROR, hibás file");
        return out;
    }
    if (lines.size() < 1 + Entries) {
        out.error =
            tr("ERROR, hibás file") + QStringLiteral(": ") +
            tr("%1 érték kell, a fájlban csak %2 sor van.").arg(Entries).arg(lines.size() - 1);
        return out;
    }
    for (int i = 0; i < Entries; ++i) {
        const int value = fieldValue(lines.at(1 + i));
        if (value < 0) {
            out.error = tr("ERROR, hibás file") + QStringLiteral(": ") +
                        tr("a %1. sor első mezője nem 0 és 65535 közötti szám.").arg(i + 2);
            // On a bad value the bytes gathered so far are dropped, so a failed Table never
            // carries a partial table.
            out.bytes.clear();
            return out;
        }
        // Each value takes two bytes, high byte first: 0x1234 appends 0x12 and then 0x34.
        out.bytes.append(char(value >> 8));
        out.bytes.append(char(value & 0xFF));
    }
    return out;
}

QString writeInto(const QString &menuPath, const QByteArray &table)
{
    const UserFile::Contents file = UserFile::readAll(menuPath, WavFile::FileKind);
    if (!file.ok())
        return file.error;
    QByteArray bytes = file.bytes;
    const qsizetype tag = WavFile::dataChunkTag(bytes);
    if (tag < 0)
        return tr("Rossz formátum") + QStringLiteral(": ") + menuPath;
    // The table starts DataSkip bytes after the data chunk's tag. The file must hold at +
    // table.size() bytes, or nothing is changed.
    const qsizetype at = tag + WavFile::DataSkip;
    if (bytes.size() < at + table.size())
        return tr("A hangmenü fájl rövidebb a fejlécnél: %1").arg(menuPath);
    // Only table.size() bytes are overwritten, so the file's length stays the same.
    bytes.replace(at, table.size(), table);
    return UserFile::writeAtomically(menuPath, bytes);
}

QString apply(const QString &csvPath, const QString &menuPath)
{
    // The table: a line for each of a few hundred header entries.
    const UserFile::Contents file = UserFile::readAll(csvPath, {"a voice header table", 1 << 20});
    if (!file.ok())
        return file.error;
    const Table table = parse(file.bytes);
    if (!table.ok())
        return table.error;
    return writeInto(menuPath, table.bytes);
}

} // namespace VoiceHeader

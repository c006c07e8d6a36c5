#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>

class MemoryImage;

// Text as the communicators and the configuration files keep it: single bytes of the
// Windows-1250 code page.
//
// DeviceText of width n: up to n bytes, followed by one 0xFF when shorter; an empty text is a
// single 0xFF. The device shows á, é, ó, í from the byte values of à, è, ò, ì (224, 232, 242,
// 236), so writing stores those, and reading turns them back (and, on an image, rewrites the
// bytes in place). Raw characters are the same field without that substitution.
//
// A character the code page lacks, or one whose byte would end the field, is stored as "?";
// the functions that encode report that through their bool result or *lossless.
namespace TextCodec {

inline constexpr std::uint8_t Terminator = 0xFF;

// Windows-1250 bytes, one per character. A character that has no byte, or whose byte equals
// `reserved` (0..255, or -1 for none), becomes '?' and clears *lossless.
QByteArray encode(QStringView text, bool *lossless = nullptr, int reserved = -1);
QString decode(QByteArrayView bytes);

// The accented-vowel substitution on bytes: 225, 233, 243, 237 -> 224, 232, 242, 236 when
// storing; the reverse when reading. Other bytes pass unchanged.
std::uint8_t toDeviceAccent(std::uint8_t byte);
std::uint8_t fromDeviceAccent(std::uint8_t byte);

// The bytes a field of the given width receives: the text (cut to width), then 0xFF when
// shorter. Bytes behind the terminator are not part of the result: they stay as they were.
QByteArray deviceTextBytes(QStringView text, int width, bool *lossless = nullptr);
QByteArray rawTextBytes(QStringView text, int width, bool *lossless = nullptr);

// The text of a field: bytes up to the first 0xFF, at most width (= field.size()).
QString decodeDeviceText(QByteArrayView field);
QString decodeRawText(QByteArrayView field);

// The same on an image. Writing returns whether every character was stored as given.
bool writeDeviceText(MemoryImage &image, int address, QStringView text, int width);
bool writeRawText(MemoryImage &image, int address, QStringView text, int width);
// Reads and rewrites the device's accent bytes of the text in the image to 225, 233, 243, 237.
QString readDeviceText(MemoryImage &image, int address, int width);
// Reads without touching the image.
QString peekDeviceText(const MemoryImage &image, int address, int width);
QString readRawText(const MemoryImage &image, int address, int width);

} // namespace TextCodec

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>

#include <cstdint>

// The 6-byte frames, 262-byte block packets and the reply shapes of the communicators' serial
// protocol. Pure encoding and checking; no state.
namespace Frame {

inline constexpr int FrameSize = 6;
inline constexpr int BlockSize = 256;
inline constexpr int BlockPacketSize = FrameSize + BlockSize; // 262
inline constexpr int BlockReplySize = BlockSize + 1;          // 257
inline constexpr int RecordReplySize = 39;
inline constexpr int RecordSize = 32;
inline constexpr int EventBlockSize = 256;
inline constexpr int SetClockSize = FrameSize + 12; // 18

// Byte 1 of a request.
enum class Command : std::uint8_t {
    ReadByte = 0x00,
    WriteByte = 0x01,
    ReadStatus = 0x02,
    HeartbeatTest = 0x04,
    ReadEventBlock = 0x08,
    ReadRecord = 0x40,
    TestCall = 0xF1,
    Unlock = 0xF2,
    OutputTest = 0xF3,
    BusPanelQuery = 0xF4,
    HighSpeed = 0xF5,
    WriteBlock = 0xF6,
    ReadBlock = 0xF7,
    Identify = 0xF8,
    FpgaStart = 0xF9,
    RawUploadStart = 0xFA,
    Monitor = 0xFB,
    SetClock = 0xFC,
    ModemMode = 0xFD,
    Restart = 0xFF,
};

inline constexpr std::uint8_t ReplyMarker = 0xAB;
inline constexpr std::uint8_t AckKind = 0xAC;      // Monitor, OutputTest, ModemMode
inline constexpr std::uint8_t ClockAckKind = 0xAA; // SetClock

// (b0 + b1 + b2 + b3 - 1) mod 256: byte 5 of every frame; byte 4 is 255 minus it.
std::uint8_t checksum(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3);
// Sum of the bytes modulo 256: header byte 0 of a block packet, last byte of a block reply.
std::uint8_t dataSum(QByteArrayView bytes);

// A 6-byte frame from its first four bytes.
QByteArray encode(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3);
QByteArray encode(std::uint8_t b0, Command command, std::uint8_t b2, std::uint8_t b3);

QByteArray readByte(std::uint16_t address);
QByteArray writeByte(std::uint16_t address, std::uint8_t value);
QByteArray readStatus(std::uint8_t n);
// ReadBlock carries the block address low byte first; WriteBlock high byte first.
QByteArray readBlock(std::uint16_t blockAddress);
QByteArray readRecord(std::uint8_t n);
QByteArray restart();
QByteArray monitor(bool on);
QByteArray outputTest(std::uint8_t output);
QByteArray heartbeatTest();
// 00 FD 00 value: the device hands the line to its GSM modem.
QByteArray modemMode(std::uint8_t value = 0);
// 55 F5 00 00: the device answers at 256000 baud from now on.
QByteArray highSpeed();
// The event block that ends with record n - 1: 00 08 (n low) (n high).
QByteArray readEventBlock(std::uint16_t record);

// A 262-byte packet: header (data sum, command, b2, b3, checksum) and 256 data bytes. Shorter
// data is padded with zeros, longer data is cut.
QByteArray blockPacket(Command command, std::uint8_t b2, std::uint8_t b3, QByteArrayView data);
QByteArray writeBlock(std::uint16_t blockAddress, QByteArrayView data);
// The unlock packet: the code's characters, zeros up to 256, header byte 0 their sum.
QByteArray unlock(QByteArrayView code);
// 00 FC 00 00 04 FB followed by yyMMddhhmmss in ASCII.
QByteArray setClock(const QDateTime &localTime);

// A device reply built like a frame: AB, kind, echo, value.
QByteArray reply(std::uint8_t kind, std::uint8_t echo, std::uint8_t value);

enum class FrameCheck {
    Ok,
    WrongLength,   // not exactly 6 bytes
    BadSum,        // byte 5 wrong: dropped, not counted
    BadComplement, // byte 5 right, byte 4 wrong: dropped and counted as BAD
};
FrameCheck checkFrame(QByteArrayView bytes);

// Exactly 6 bytes, AB FF FF FF at the front.
bool isLockNotice(QByteArrayView bytes);
// Exactly 257 bytes whose last byte is the sum of the first 256.
bool isBlockReply(QByteArrayView bytes);
// Exactly 39 bytes, byte 2 echoing n, byte 38 the sum of bytes 6..37.
bool isRecordReply(QByteArrayView bytes, std::uint8_t n);
// Exactly one byte equal to the data sum of the packet just sent.
bool isBlockAck(QByteArrayView bytes, std::uint8_t expectedSum);

} // namespace Frame

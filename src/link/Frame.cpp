/*
 * Builds and checks the byte sequences of the serial protocol. Every request is a 6-byte frame
 * whose last two bytes come from checksum() over the first four. Block-carrying requests append
 * 256 data bytes, and dataSum() of those bytes becomes header byte 0. The clock request appends 12
 * ASCII digits. The check functions judge received bytes only by exact length and matching sums,
 * so no state passes between calls.
 */
#include "Frame.h"

namespace Frame {

std::uint8_t checksum(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3)
{
    // The cast wraps modulo 256, so four zero bytes give 0 - 1 = 255, and 00 FF 00 00 gives 0xFE.
    return std::uint8_t(b0 + b1 + b2 + b3 - 1);
}

std::uint8_t dataSum(QByteArrayView bytes)
{
    std::uint8_t sum = 0;
    for (char c : bytes)
        sum = std::uint8_t(sum + std::uint8_t(c));
    return sum;
}

QByteArray encode(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3)
{
    const std::uint8_t sum = checksum(b0, b1, b2, b3);
    // No fill is needed because all six bytes are written below.
    QByteArray frame(FrameSize, Qt::Uninitialized);
    frame[0] = char(b0);
    frame[1] = char(b1);
    frame[2] = char(b2);
    frame[3] = char(b3);
    // Byte 4 is the complement of byte 5: a sum of 0xFE gives 01 FE at the end. checkFrame tests
    // both bytes.
    frame[4] = char(255 - sum);
    frame[5] = char(sum);
    return frame;
}

QByteArray encode(std::uint8_t b0, Command command, std::uint8_t b2, std::uint8_t b3)
{
    return encode(b0, std::uint8_t(command), b2, b3);
}

QByteArray readByte(std::uint16_t address)
{
    // The address goes high byte into b0 and low byte into b2, so 0x1234 gives 12 00 34 00 before
    // the checksum.
    return encode(std::uint8_t(address >> 8), Command::ReadByte, std::uint8_t(address), 0);
}

QByteArray writeByte(std::uint16_t address, std::uint8_t value)
{
    return encode(std::uint8_t(address >> 8), Command::WriteByte, std::uint8_t(address), value);
}

QByteArray readStatus(std::uint8_t n)
{
    return encode(0x02, Command::ReadStatus, n, 0);
}

QByteArray readBlock(std::uint16_t blockAddress)
{
    // ReadBlock puts the low byte in b2 and the high byte in b3, so block 0x3500 gives 00 F7 00
    // 35. writeBlock uses the opposite order.
    return encode(0, Command::ReadBlock, std::uint8_t(blockAddress),
                  std::uint8_t(blockAddress >> 8));
}

QByteArray readRecord(std::uint8_t n)
{
    return encode(0, Command::ReadRecord, n, 0);
}
QByteArray restart()
{
    return encode(0, Command::Restart, 0xAA, 0);
}
QByteArray monitor(bool on)
{
    return encode(0, Command::Monitor, on ? 1 : 0, 0);
}
QByteArray outputTest(std::uint8_t output)
{
    return encode(output, Command::OutputTest, 0, 0);
}
QByteArray heartbeatTest()
{
    return encode(0x02, Command::HeartbeatTest, 0x10, 1);
}

QByteArray modemMode(std::uint8_t value)
{
    return encode(0, Command::ModemMode, 0, value);
}

QByteArray highSpeed()
{
    return encode(0x55, Command::HighSpeed, 0, 0);
}

QByteArray readEventBlock(std::uint16_t record)
{
    // Record 4 gives 00 08 04 00, and record 0x0104 gives 00 08 04 01.
    return encode(0, Command::ReadEventBlock, std::uint8_t(record & 0xFF),
                  std::uint8_t(record >> 8));
}

QByteArray blockPacket(Command command, std::uint8_t b2, std::uint8_t b3, QByteArrayView data)
{
    // The payload starts zeroed and the copy stops at 256 bytes, so short data is padded and long
    // data is cut.
    QByteArray payload(BlockSize, '\0');
    const qsizetype n = std::min<qsizetype>(data.size(), BlockSize);
    std::copy_n(data.data(), n, payload.data());
    // The sum covers the padded 256 bytes, and padding zeros leave it unchanged. It is also the
    // single byte isBlockAck expects back.
    QByteArray packet = encode(dataSum(payload), command, b2, b3);
    packet.append(payload);
    return packet;
}

QByteArray writeBlock(std::uint16_t blockAddress, QByteArrayView data)
{
    return blockPacket(Command::WriteBlock, std::uint8_t(blockAddress >> 8),
                       std::uint8_t(blockAddress), data);
}

QByteArray unlock(QByteArrayView code)
{
    return blockPacket(Command::Unlock, 0, 0, code);
}

QByteArray setClock(const QDateTime &localTime)
{
    QByteArray bytes = encode(0, Command::SetClock, 0, 0);
    // The 12 ASCII digits follow the 6-byte header, which makes the 18 bytes of SetClockSize.
    bytes.append(localTime.toString(QStringLiteral("yyMMddHHmmss")).toLatin1());
    return bytes;
}

QByteArray reply(std::uint8_t kind, std::uint8_t echo, std::uint8_t value)
{
    return encode(ReplyMarker, kind, echo, value);
}

FrameCheck checkFrame(QByteArrayView bytes)
{
    if (bytes.size() != FrameSize)
        return FrameCheck::WrongLength;
    const auto b = [&](int i) { return std::uint8_t(bytes[i]); };
    const std::uint8_t sum = checksum(b(0), b(1), b(2), b(3));
    // The sum is tested before the complement, so a frame with both bytes wrong reports BadSum.
    if (b(5) != sum)
        return FrameCheck::BadSum;
    if (b(4) != std::uint8_t(255 - sum))
        return FrameCheck::BadComplement;
    return FrameCheck::Ok;
}

bool isLockNotice(QByteArrayView bytes)
{
    return bytes.size() == FrameSize && std::uint8_t(bytes[0]) == 0xAB &&
           std::uint8_t(bytes[1]) == 0xFF && std::uint8_t(bytes[2]) == 0xFF &&
           std::uint8_t(bytes[3]) == 0xFF;
}

bool isBlockReply(QByteArrayView bytes)
{
    // Byte 256 carries the sum of bytes 0..255.
    return bytes.size() == BlockReplySize &&
           dataSum(bytes.first(BlockSize)) == std::uint8_t(bytes[BlockSize]);
}

bool isRecordReply(QByteArrayView bytes, std::uint8_t n)
{
    // The 32 data bytes are 6..37, byte 38 is their sum, and byte 2 must echo the requested n.
    return bytes.size() == RecordReplySize && std::uint8_t(bytes[2]) == n &&
           dataSum(bytes.sliced(6, RecordSize)) == std::uint8_t(bytes[38]);
}

bool isBlockAck(QByteArrayView bytes, std::uint8_t expectedSum)
{
    return bytes.size() == 1 && std::uint8_t(bytes[0]) == expectedSum;
}

} // namespace Frame

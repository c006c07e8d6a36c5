#pragma once

#include <QByteArray>

#include <cstdint>

// Requests and answer checks shared by the older modules' exchanges.
namespace AuxFrames {

inline constexpr int BlockDataSize = 64;
inline constexpr int BlockReplySize = BlockDataSize + 1;
inline constexpr std::uint8_t BlockRead = 0x40;
inline constexpr std::uint8_t BlockWrite = 0x80;

// 00 00 FE 00: the version query; the answer's byte 3 is the minor version.
QByteArray versionQuery();
// A 6-byte answer whose checksum and complement are right.
bool isValidFrame(const QByteArray &reply);
// 00 cmd b2 b3 followed, for writes, by the 64 bytes and their sum.
QByteArray blockRequest(std::uint8_t command, std::uint8_t b2, std::uint8_t b3);
QByteArray blockWrite(std::uint8_t b2, std::uint8_t b3, const QByteArray &data);

} // namespace AuxFrames

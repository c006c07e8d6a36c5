#include "AuxFrames.h"

#include "link/Frame.h"

namespace AuxFrames {

QByteArray versionQuery()
{
    return Frame::encode(0, 0, 0xFE, 0);
}

bool isValidFrame(const QByteArray &reply)
{
    return Frame::checkFrame(reply) == Frame::FrameCheck::Ok;
}

QByteArray blockRequest(std::uint8_t command, std::uint8_t b2, std::uint8_t b3)
{
    return Frame::encode(0, command, b2, b3);
}

QByteArray blockWrite(std::uint8_t b2, std::uint8_t b3, const QByteArray &data)
{
    const QByteArray block = data.left(BlockDataSize).leftJustified(BlockDataSize, '\0');
    // The closing byte is the sum of the 64 bytes as they are sent.
    return blockRequest(BlockWrite, b2, b3) + block + char(Frame::dataSum(block));
}

} // namespace AuxFrames

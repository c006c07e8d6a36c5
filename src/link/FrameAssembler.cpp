/*
 * Appends chunks and returns a unit only at exactly 6 bytes, emptying the buffer each time so
 * units never overlap.
 */
#include "FrameAssembler.h"

#include "Frame.h"

std::optional<QByteArray> FrameAssembler::add(QByteArrayView chunk)
{
    // With 4 bytes pending and a 3-byte chunk, 7 exceeds 6, so both the pending bytes and the
    // chunk are discarded.
    if (m_buffer.size() + chunk.size() > Frame::FrameSize) {
        m_buffer.clear();
        return std::nullopt;
    }
    m_buffer.append(chunk);
    if (m_buffer.size() < Frame::FrameSize)
        return std::nullopt;
    QByteArray unit = m_buffer;
    m_buffer.clear();
    return unit;
}

#include "TraceMasking.h"

#include "link/Frame.h"
#include "link/MemoryMap.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace TraceMasking {

namespace {

namespace M = MemoryMap;
constexpr int SmsCodeEnd = M::SmsSecurityCode + M::SmsSecurityCodeWidth;
constexpr int PasswordFrom = M::ServerPassword;
constexpr int PasswordEnd = M::ServerPassword + M::ServerPasswordWidth;
constexpr int KeyFrom = M::ServerKey;
constexpr int KeyEnd = M::ServerKey + M::ServerKeyWidth;
constexpr int PcCodeFrom = M::SecurityCodeOffset;
constexpr int PcCodeEnd = M::SecurityCodeOffset + M::PcSecurityCodeWidth;
constexpr int PcCodeBlock = M::SecurityCodeBlock;
constexpr int FirstServerBlock = M::page(M::ServerBlocks);
constexpr int LastServerBlock = FirstServerBlock + M::ServerPages - 1;

std::uint8_t at(QByteArrayView bytes, qsizetype i)
{
    return std::uint8_t(bytes[i]);
}

QByteArray hex(QByteArrayView bytes, const std::function<bool(qsizetype)> &masked)
{
    QByteArray out;
    out.reserve(bytes.size() * 3);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i)
            out.append(' ');
        out.append(masked(i) ? QByteArray("**") : QByteArray(1, bytes[i]).toHex());
    }
    return out;
}

QByteArray clear(QByteArrayView bytes)
{
    return hex(bytes, [](qsizetype) { return false; });
}

QByteArray masked(QByteArrayView bytes)
{
    return hex(bytes, [](qsizetype) { return true; });
}

bool inRange(int offset, int from, int end)
{
    return offset >= from && offset < end;
}

bool secretInBlock(int blockAddress, int offset)
{
    if (blockAddress == 0)
        return offset < SmsCodeEnd;
    if (blockAddress == PcCodeBlock)
        return inRange(offset, PcCodeFrom, PcCodeEnd);
    if (blockAddress >= FirstServerBlock && blockAddress <= LastServerBlock)
        return inRange(offset, PasswordFrom, PasswordEnd) || inRange(offset, KeyFrom, KeyEnd);
    return false;
}

bool blockHoldsSecret(int blockAddress)
{
    for (int offset = 0; offset < Frame::BlockSize; ++offset)
        if (secretInBlock(blockAddress, offset))
            return true;
    return false;
}

// The value of a byte-wise read or write reply echoing address 0..3 (in any page, as the echo
// holds only the low byte) may be a character of the SMS code; the check bytes tell it too.
QByteArray frameText(QByteArrayView frame)
{
    const std::uint8_t kind = at(frame, 1);
    const bool byteEcho = kind == std::uint8_t(Frame::Command::ReadByte) ||
                          kind == std::uint8_t(Frame::Command::WriteByte);
    const bool secret = byteEcho && at(frame, 2) < SmsCodeEnd;
    return hex(frame, [secret](qsizetype i) { return secret && i >= 3; });
}

bool isFrame(QByteArrayView bytes)
{
    return bytes.size() == Frame::FrameSize && Frame::checkFrame(bytes) == Frame::FrameCheck::Ok;
}

// In modem mode the SIM PIN and the facility passwords go out as AT text: everything after the
// command's "=" is hidden.
qsizetype modemSecretFrom(QByteArrayView bytes)
{
    const QByteArray text = bytes.toByteArray().toUpper();
    for (const char *command : {"AT+CPIN=", "AT+CLCK=", "AT+CPWD="})
        if (const qsizetype at = text.indexOf(command); at >= 0)
            return at + qsizetype(std::strlen(command));
    return -1;
}

} // namespace

QByteArray request(QByteArrayView bytes)
{
    if (const qsizetype from = modemSecretFrom(bytes); from >= 0)
        return hex(bytes, [from](qsizetype i) { return i >= from; });
    if (bytes.size() < Frame::FrameSize)
        return clear(bytes);
    // Header bytes 0, 4 and 5 of a block packet are its data sum and the checks over it.
    const auto headerSum = [](qsizetype i) { return i == 0 || i == 4 || i == 5; };
    switch (Frame::Command(at(bytes, 1))) {
    case Frame::Command::Unlock:
        return hex(bytes, [&](qsizetype i) { return headerSum(i) || i >= Frame::FrameSize; });
    case Frame::Command::WriteBlock: {
        const int block = at(bytes, 2) << 8 | at(bytes, 3);
        if (!blockHoldsSecret(block))
            break;
        return hex(bytes, [&](qsizetype i) {
            return headerSum(i) ||
                   (i >= Frame::FrameSize && secretInBlock(block, int(i - Frame::FrameSize)));
        });
    }
    case Frame::Command::WriteByte:
        if (at(bytes, 0) == 0 && at(bytes, 2) < SmsCodeEnd)
            return hex(bytes, [](qsizetype i) { return i >= 3; });
        break;
    default:
        break;
    }
    return clear(bytes);
}

void ReplyStream::requestSent(QByteArrayView request)
{
    if (request.size() < 2)
        return;
    // In modem or monitor mode whatever is typed is text, and so are the answers.
    if (m_text && !isFrame(request))
        return;
    switch (Frame::Command(at(request, 1))) {
    case Frame::Command::ReadBlock:
        if (request.size() == Frame::FrameSize) {
            // Block address low byte first in a read request.
            const int block = at(request, 3) << 8 | at(request, 2);
            m_recentBlocks.removeAll(block);
            m_recentBlocks.append(block);
            if (m_recentBlocks.size() > RecentBlocks)
                m_recentBlocks.removeFirst();
        }
        m_expect = Expect::Blocks;
        break;
    case Frame::Command::Monitor:
        m_text = at(request, 2) != 0;
        m_expect = Expect::Frames;
        break;
    case Frame::Command::ModemMode:
        m_text = true;
        m_expect = Expect::Frames;
        break;
    case Frame::Command::WriteBlock:
        m_expect = Expect::Acks;
        break;
    case Frame::Command::Unlock:
        break; // no answer of its own: the refused request follows
    default:
        m_expect = Expect::Frames;
        break;
    }
}

bool ReplyStream::frameAt(qsizetype from) const
{
    if (from + Frame::FrameSize > m_held.size() || at(m_held, from) != Frame::ReplyMarker)
        return false;
    const QByteArrayView frame = QByteArrayView(m_held).sliced(from, Frame::FrameSize);
    if (Frame::isLockNotice(frame))
        return true;
    if (Frame::checkFrame(frame) != Frame::FrameCheck::Ok)
        return false;
    // Among acknowledgements only the clock's frame is expected: six acknowledgements that
    // happen to pass the check are not taken for a frame.
    return m_expect != Expect::Acks || at(frame, 1) == Frame::ClockAckKind;
}

QList<QByteArray> ReplyStream::resynchronise()
{
    QList<QByteArray> lines;
    for (qsizetype from = 0; from + Frame::FrameSize <= m_held.size(); ++from) {
        if (frameAt(from)) {
            if (from > 0)
                lines << masked(QByteArrayView(m_held).first(from));
            m_held.remove(0, from);
            m_aligned = true;
            return lines;
        }
    }
    // No frame yet: everything but the start a frame could still have is shown masked.
    const qsizetype shown =
        m_held.size() - std::min<qsizetype>(m_held.size(), Frame::FrameSize - 1);
    if (shown > 0) {
        lines << masked(QByteArrayView(m_held).first(shown));
        m_held.remove(0, shown);
    }
    return lines;
}

QList<QByteArray> ReplyStream::received(QByteArrayView bytes)
{
    m_held.append(bytes);
    QList<QByteArray> lines;
    if (m_text) {
        // Modem answers and monitor lines hold no secret: shown as they come.
        lines << clear(m_held);
        m_held.clear();
        m_aligned = true;
        return lines;
    }
    for (;;) {
        if (!m_aligned) {
            lines += resynchronise();
            if (!m_aligned)
                break;
        }
        if (m_held.isEmpty())
            break;
        if (at(m_held, 0) == Frame::ReplyMarker) {
            if (m_held.size() < Frame::FrameSize)
                break; // a frame, or the start of something longer
            if (frameAt(0)) {
                lines << frameText(QByteArrayView(m_held).first(Frame::FrameSize));
                m_held.remove(0, Frame::FrameSize);
                continue;
            }
        }
        if (m_expect == Expect::Acks) {
            // An acknowledgement is the data sum of a packet, which may hold a secret.
            lines << masked(QByteArrayView(m_held).first(1));
            m_held.remove(0, 1);
            continue;
        }
        if (m_expect == Expect::Blocks) {
            if (m_held.size() < Frame::BlockReplySize)
                break; // shown when whole: only a correct reply shows where its bytes belong
            const QByteArrayView reply = QByteArrayView(m_held).first(Frame::BlockReplySize);
            if (Frame::isBlockReply(reply)) {
                lines << hex(reply, [this](qsizetype i) { return secretInReply(int(i)); });
            } else {
                lines << masked(reply);
                m_aligned = false;
            }
            m_held.remove(0, Frame::BlockReplySize);
            continue;
        }
        m_aligned = false; // frames expected, and this is none
    }
    return lines;
}

// A block reply carries no address and may answer any recent request (a late reply, a resend):
// a place is hidden when it is secret in any block asked for lately, and so is the sum.
bool ReplyStream::secretInReply(int offset) const
{
    for (const int block : m_recentBlocks)
        if (offset == Frame::BlockSize ? blockHoldsSecret(block) : secretInBlock(block, offset))
            return true;
    return false;
}

QList<QByteArray> ReplyStream::flush()
{
    QList<QByteArray> lines;
    if (!m_held.isEmpty())
        lines << masked(m_held);
    m_held.clear();
    m_aligned = true;
    return lines;
}

} // namespace TraceMasking

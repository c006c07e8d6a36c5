#include "TracingLink.h"

#include "link/Frame.h"

#include <functional>

namespace {
constexpr int SecurityBlock = 96;

QByteArray hex(const QByteArray &bytes, const std::function<bool(qsizetype)> &masked)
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

bool isFrameHeader(const QByteArray &bytes, Frame::Command command)
{
    return bytes.size() >= Frame::FrameSize && std::uint8_t(bytes[1]) == std::uint8_t(command) &&
           Frame::checkFrame(QByteArrayView(bytes).first(Frame::FrameSize)) ==
               Frame::FrameCheck::Ok;
}
} // namespace

TracingLink::TracingLink(SerialLink &inner, bool tracing, std::FILE *out, QObject *parent)
    : SerialLink(parent), m_inner(inner), m_tracing(tracing), m_out(out)
{
    m_clock.start();
    connect(&m_inner, &SerialLink::received, this, &TracingLink::fromInner);
}

bool TracingLink::open(const QString &name)
{
    const bool ok = m_inner.open(name);
    if (m_tracing)
        std::fprintf(m_out, "%8lld ms  open %s at %d baud%s\n", m_clock.elapsed(), qPrintable(name),
                     m_inner.baudRate(), ok ? "" : ": failed");
    return ok;
}

void TracingLink::close()
{
    if (m_tracing && m_inner.isOpen())
        std::fprintf(m_out, "%8lld ms  close\n", m_clock.elapsed());
    m_inner.close();
}

QByteArray TracingLink::maskedRequest(const QByteArray &bytes)
{
    // Header bytes 0, 4 and 5 are the data sum and its check: they would tell the code too.
    const auto headerSum = [](qsizetype i) { return i == 0 || i == 4 || i == 5; };
    if (isFrameHeader(bytes, Frame::Command::Unlock))
        return hex(bytes, [&](qsizetype i) { return headerSum(i) || i >= Frame::FrameSize; });
    if (isFrameHeader(bytes, Frame::Command::WriteBlock) && bytes[2] == 0 &&
        std::uint8_t(bytes[3]) == SecurityBlock) {
        const qsizetype from = Frame::FrameSize + CodeOffset;
        return hex(bytes, [&](qsizetype i) {
            return headerSum(i) || (i >= from && i < from + CodeWidth);
        });
    }
    return hex(bytes, [](qsizetype) { return false; });
}

qint64 TracingLink::write(const QByteArray &bytes)
{
    m_replyOffset = 0;
    m_replyHoldsCode = bytes == Frame::readBlock(SecurityBlock);
    if (m_tracing)
        line("->", maskedRequest(bytes));
    const qint64 n = m_inner.write(bytes);
    if (n > 0)
        emit sent(bytes);
    return n;
}

void TracingLink::fromInner(const QByteArray &bytes)
{
    if (m_tracing) {
        const qint64 at = m_replyOffset;
        const bool code = m_replyHoldsCode;
        // The stored code's bytes and the block's sum, which would tell the code too.
        line("<-", hex(bytes, [at, code](qsizetype i) {
                 const qint64 offset = at + i;
                 return code && ((offset >= CodeOffset && offset < CodeOffset + CodeWidth) ||
                                 offset == Frame::BlockSize);
             }));
    }
    m_replyOffset += bytes.size();
    emit received(bytes);
}

void TracingLink::line(const char *direction, const QByteArray &hex)
{
    std::fprintf(m_out, "%8lld ms  %s %s\n", m_clock.elapsed(), direction, hex.constData());
    std::fflush(m_out);
}

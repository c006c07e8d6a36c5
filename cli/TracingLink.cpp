/*
 * Wraps another SerialLink: writes go straight through to it and its received bytes are emitted
 * again unchanged. With tracing on, each request and reply is printed masked through a
 * TraceMasking ReplyStream, timed from construction on the scheduler's clock. The stream learns
 * from each write which reply shape to expect, so it is fed even when tracing is off.
 */
#include "TracingLink.h"

#include "app/Scheduler.h"

TracingLink::TracingLink(SerialLink &inner, bool tracing, const Scheduler &clock, std::FILE *out,
                         QObject *parent)
    : SerialLink(parent), m_inner(inner), m_tracing(tracing), m_out(out), m_clock(clock),
      m_startMs(clock.elapsedMs())
{
    connect(&m_inner, &SerialLink::received, this, &TracingLink::fromInner);
}

TracingLink::~TracingLink()
{
    // Replies still held at the end are written masked.
    if (m_tracing)
        showReplies(m_replies.flush());
}

bool TracingLink::open(const QString &name)
{
    const bool ok = m_inner.open(name);
    // A fresh stream for each open, so bytes held from an earlier session are dropped unshown.
    m_replies = {};
    if (m_tracing)
        std::fprintf(m_out, "%8lld ms  open %s at %d baud%s\n", m_clock.elapsedMs() - m_startMs,
                     qPrintable(name), m_inner.baudRate(), ok ? "" : ": failed");
    return ok;
}

void TracingLink::close()
{
    if (m_tracing && m_inner.isOpen()) {
        showReplies(m_replies.flush());
        std::fprintf(m_out, "%8lld ms  close\n", m_clock.elapsedMs() - m_startMs);
    }
    m_inner.close();
}

qint64 TracingLink::write(const QByteArray &bytes)
{
    m_replies.requestSent(bytes);
    if (m_tracing)
        line("->", TraceMasking::request(bytes));
    const qint64 n = m_inner.write(bytes);
    if (n > 0)
        emit sent(bytes);
    return n;
}

void TracingLink::fromInner(const QByteArray &bytes)
{
    if (m_tracing)
        showReplies(m_replies.received(bytes));
    emit received(bytes);
}

void TracingLink::showReplies(const QList<QByteArray> &lines)
{
    for (const QByteArray &text : lines)
        line("<-", text);
}

void TracingLink::line(const char *direction, const QByteArray &hex)
{
    std::fprintf(m_out, "%8lld ms  %s %s\n", m_clock.elapsedMs() - m_startMs, direction,
                 hex.constData());
    std::fflush(m_out);
}

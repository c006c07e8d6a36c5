#pragma once

#include "TraceMasking.h"
#include "app/SerialLink.h"

#include <cstdio>

class Scheduler;

// Passes everything through to another link at once and, when tracing, writes every request
// sent and every reply received as hex with the milliseconds since start. Secrets never reach
// the trace (TraceMasking): a reply is written when it is whole, so its line may come a little
// after its bytes did; bytes that do not form a reply are written masked. The milliseconds are
// the scheduler's: virtual ones on the built-in device.
class TracingLink : public SerialLink {
    Q_OBJECT
public:
    TracingLink(SerialLink &inner, bool tracing, const Scheduler &clock, std::FILE *out = stderr,
                QObject *parent = nullptr);
    ~TracingLink() override;

    bool open(const QString &name) override;
    void close() override;
    bool isOpen() const override { return m_inner.isOpen(); }
    void setBaudRate(int baud) override { m_inner.setBaudRate(baud); }
    int baudRate() const override { return m_inner.baudRate(); }
    qint64 write(const QByteArray &bytes) override;
    QString portName() const override { return m_inner.portName(); }

signals:
    void sent(const QByteArray &bytes);

private:
    void fromInner(const QByteArray &bytes);
    void showReplies(const QList<QByteArray> &lines);
    void line(const char *direction, const QByteArray &hex);

    SerialLink &m_inner;
    bool m_tracing;
    std::FILE *m_out;
    const Scheduler &m_clock;
    qint64 m_startMs;
    TraceMasking::ReplyStream m_replies;
};

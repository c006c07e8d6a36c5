#pragma once

#include "app/SerialLink.h"

#include <QElapsedTimer>

#include <cstdio>

// Passes everything through to another link and, when tracing, writes every chunk sent and
// received as hex with the milliseconds since start. Security codes never reach the trace: the
// data of an unlock packet, and the stored code's bytes in block 96 both ways, are masked.
class TracingLink : public SerialLink {
    Q_OBJECT
public:
    // The code's place in block 96 (image 0x6C0): data offsets 192..223.
    static constexpr int CodeOffset = 192;
    static constexpr int CodeWidth = 32;

    TracingLink(SerialLink &inner, bool tracing, std::FILE *out = stderr,
                QObject *parent = nullptr);

    bool open(const QString &name) override;
    void close() override;
    bool isOpen() const override { return m_inner.isOpen(); }
    void setBaudRate(int baud) override { m_inner.setBaudRate(baud); }
    int baudRate() const override { return m_inner.baudRate(); }
    qint64 write(const QByteArray &bytes) override;
    QString portName() const override { return m_inner.portName(); }

    // The text the trace shows for bytes sent; public so that tests can check the masking.
    static QByteArray maskedRequest(const QByteArray &bytes);

signals:
    void sent(const QByteArray &bytes);

private:
    void fromInner(const QByteArray &bytes);
    void line(const char *direction, const QByteArray &hex);

    SerialLink &m_inner;
    bool m_tracing;
    std::FILE *m_out;
    QElapsedTimer m_clock;
    // Received bytes since the last request, and whether that request reads block 96.
    qint64 m_replyOffset = 0;
    bool m_replyHoldsCode = false;
};

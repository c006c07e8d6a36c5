#pragma once

#include "app/SerialLink.h"

#include <QHash>

class VirtualLine;

// A program-side port on a VirtualLine. Opening is exclusive per port name; writes queue behind
// each other on the wire; closing drops whatever is still in flight in either direction.
class VirtualSerialLink : public SerialLink {
    Q_OBJECT
public:
    ~VirtualSerialLink() override;

    bool open(const QString &name) override;
    void close() override;
    bool isOpen() const override { return m_open; }
    void setBaudRate(int baud) override { m_baud = baud; }
    int baudRate() const override { return m_baud; }
    qint64 write(const QByteArray &bytes) override;
    QString portName() const override { return m_name; }

    // Bytes handed to write() so far, and bytes received, since the link was created.
    qint64 bytesWritten() const { return m_bytesWritten; }
    qint64 bytesReceived() const { return m_bytesReceived; }

private:
    friend class VirtualLine;
    explicit VirtualSerialLink(VirtualLine *line);

    // Runs fn at atUs unless the link is closed (or destroyed) before.
    void schedule(qint64 atUs, std::function<void()> fn);
    void cancelPending();
    void deliver(const QByteArray &bytes);

    VirtualLine *m_line;
    QString m_name;
    bool m_open = false;
    int m_baud = 9600;
    qint64 m_wireFreeAtUs = 0;
    quint64 m_nextToken = 1;
    QHash<quint64, quint64> m_pending; // token -> scheduler id
    qint64 m_bytesWritten = 0;
    qint64 m_bytesReceived = 0;
};

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// One window's serial port. Implementations: QtSerialLink (a real port), the virtual port of
// VirtualLine (tests, virtual time).
//
// Line settings are 9600 baud 8N1 unless setBaudRate() says otherwise; only the speed ever
// changes. Opening is exclusive; a port that cannot be opened stays closed without a word and
// writes to it send nothing. Writes never block and are sent in order.
class SerialLink : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialLink() override;

    // Closes first if open, then opens the named port. Returns whether it is now open.
    virtual bool open(const QString &name) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Applied at once when open, otherwise at the next open.
    virtual void setBaudRate(int baud) = 0;
    virtual int baudRate() const = 0;
    // Queues the bytes and returns how many were accepted (0 when closed).
    virtual qint64 write(const QByteArray &bytes) = 0;
    virtual QString portName() const = 0;

signals:
    // Bytes that arrived, delivered on the thread the link lives in (the UI thread).
    void received(const QByteArray &bytes);
};

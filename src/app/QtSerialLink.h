/*
 * Declares the QSerialPort-backed link. The speed is kept in m_baud as well as in the port, so a
 * setBaudRate made before open survives and is applied again at every open.
 */
#pragma once

#include "SerialLink.h"

class QSerialPort;

// SerialLink over QSerialPort: 9600 8N1, no flow control, exclusive open, buffered writes.
class QtSerialLink : public SerialLink {
    Q_OBJECT
public:
    explicit QtSerialLink(QObject *parent = nullptr);
    ~QtSerialLink() override;

    bool open(const QString &name) override;
    void close() override;
    bool isOpen() const override;
    void setBaudRate(int baud) override;
    int baudRate() const override;
    qint64 write(const QByteArray &bytes) override;
    QString portName() const override;

private:
    QSerialPort *m_port;
    int m_baud = 9600;
};

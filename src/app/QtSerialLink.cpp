/*
 * Implements SerialLink over a QSerialPort that the link owns as a Qt child. open applies the
 * stored speed and fixed 8N1 settings, incoming bytes are forwarded as received(), and a resource
 * error closes the port so isOpen reads false until the next open.
 */
#include "QtSerialLink.h"

#include "PortNaming.h"

#include <QSerialPort>

QtSerialLink::QtSerialLink(QObject *parent) : SerialLink(parent), m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, [this] {
        // An empty read emits nothing, so listeners only ever see received() with data.
        const QByteArray bytes = m_port->readAll();
        if (!bytes.isEmpty())
            emit received(bytes);
    });
    // A vanished port (adapter pulled) closes quietly; the caller's next open may succeed.
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::ResourceError && m_port->isOpen())
            m_port->close();
    });
}

QtSerialLink::~QtSerialLink() = default;

bool QtSerialLink::open(const QString &name)
{
    if (m_port->isOpen())
        m_port->close();
    // A name with a control character is refused before it reaches the port, which stays closed
    // because it was closed just above.
    if (PortNaming::hasControlCharacter(name))
        return false;
    m_port->setPortName(name);
    if (!m_port->open(QIODevice::ReadWrite))
        return false;
    // Pseudo-terminals refuse some of these; the port still works, so the results are ignored.
    m_port->setBaudRate(m_baud);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    // Discards anything buffered in either direction before these settings took effect.
    m_port->clear();
    return true;
}

void QtSerialLink::close()
{
    if (m_port->isOpen())
        m_port->close();
}

bool QtSerialLink::isOpen() const
{
    return m_port->isOpen();
}

void QtSerialLink::setBaudRate(int baud)
{
    m_baud = baud;
    if (m_port->isOpen())
        m_port->setBaudRate(baud);
}

int QtSerialLink::baudRate() const
{
    return m_baud;
}

qint64 QtSerialLink::write(const QByteArray &bytes)
{
    if (!m_port->isOpen())
        return 0;
    const qint64 written = m_port->write(bytes);
    // A failed write reports -1, which becomes 0 so callers see the same value as for a closed
    // port.
    return written < 0 ? 0 : written;
}

QString QtSerialLink::portName() const
{
    return m_port->portName();
}

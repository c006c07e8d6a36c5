#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QTcpSocket;
class Scheduler;
class SchedulerTimer;

// The compact editions' fault report: the device's IMEI, the firmware number, the user's
// description and the monitor text, sent once over TCP to the support server. Nothing is read
// back. A report counts as sent only when every byte was handed to the connection and the
// connection was then closed without an error; anything else is a failure.
class FaultReport : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 Port = 49000;
    static constexpr int ImeiLength = 15;
    // A connection that neither completes nor fails within this time counts as failed.
    static constexpr int TimeoutMs = 20'000;

    struct Content {
        QString imei;
        int firmware = 0;
        QString description;
        QString monitorText;
    };

    FaultReport(Scheduler &scheduler, QObject *parent = nullptr);
    ~FaultReport() override;

    static bool imeiAccepted(const QString &imei) { return imei.size() == ImeiLength; }
    // "DUN_START", the IMEI, " Szoftver verzió:" and the firmware number in decimal, LF, the
    // description, LF, the monitor text and "DUN_STOP", as single bytes of the interface code
    // page.
    static QByteArray bytes(const Content &content);
    // The same text as the user reads it before sending, with every occurrence of the given
    // codes, and any PIN in an AT+CPIN line, shown as asterisks.
    static QString preview(const Content &content, const QStringList &codes);

    // Connects to host:port and sends the bytes. Refused while a report is on its way.
    bool send(const QString &host, const QByteArray &bytes, quint16 port = Port);
    bool sending() const { return m_socket != nullptr; }

signals:
    // `reason` says what failed (for the log); empty when sent.
    void finished(bool sent, const QString &reason);

private:
    void connected();
    void bytesWritten(qint64 count);
    void fail(const QString &reason);
    void end(bool sent, const QString &reason);

    std::unique_ptr<SchedulerTimer> m_timeout;
    QTcpSocket *m_socket = nullptr;
    QByteArray m_pending;
    qint64 m_written = 0;
    bool m_closing = false;
};

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QSocketNotifier;
class QTcpSocket;
class Scheduler;
class SchedulerTimer;

// The compact editions' fault report: the device's IMEI, the firmware number, the user's
// description and the monitor text, sent once over TCP to the support server. What goes out is
// exactly the text the user is shown before sending: security codes, passwords and SIM PINs
// masked. Nothing is read back, and the server confirms nothing beyond its close.
//
// A report counts as sent only when every byte was handed to the connection, our side was then
// closed for writing and the server closed its side in order, having taken every byte (on
// Linux: none left unacknowledged). A reset (a server that closed with bytes unread, or at
// once), an error, or no close from the server within TimeoutMs is a failure. (Elsewhere than
// on POSIX systems the server's close is not told apart from a reset.)
class FaultReport : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 Port = 49000;
    static constexpr int ImeiLength = 15;
    // A connection that neither completes nor fails within this time counts as failed.
    static constexpr int TimeoutMs = 20'000;
    // After the server's close, how often the bytes it has not acknowledged are looked at.
    static constexpr int RecheckMs = 20;

    struct Content {
        QString imei;
        int firmware = 0;
        QString description;
        QString monitorText;
    };

    FaultReport(Scheduler &scheduler, QObject *parent = nullptr);
    ~FaultReport() override;

    static bool imeiAccepted(const QString &imei) { return imei.size() == ImeiLength; }
    // The text the user reads before sending: "DUN_START", the IMEI, " Szoftver verzió:" and
    // the firmware number in decimal, LF, the description, LF, the monitor text and
    // "DUN_STOP", with every occurrence of the given codes (security codes, passwords) and the
    // PINs and passwords of AT+CPIN, AT+CLCK and AT+CPWD commands shown as asterisks.
    static QString preview(const Content &content, const QStringList &codes);
    // What goes out for a preview: its text as single bytes of the interface code page.
    static QByteArray bytes(const QString &preview);
    static QByteArray bytes(const Content &content, const QStringList &codes)
    {
        return bytes(preview(content, codes));
    }

    // Connects to host:port and sends the bytes. Refused while a report is on its way.
    bool send(const QString &host, const QByteArray &bytes, quint16 port = Port);
    bool sending() const { return m_socket != nullptr || m_descriptor >= 0; }

signals:
    // Every byte is with the system and our side is closed for writing: the server's close is
    // awaited.
    void handedOver();
    // `reason` says what failed (for the log); empty when sent.
    void finished(bool sent, const QString &reason);

private:
    void connected();
    void bytesWritten(qint64 count);
    void awaitServerClose();
    void serverSide();
    void checkTaken();
    void fail(const QString &reason);
    void end(bool sent, const QString &reason);

    std::unique_ptr<SchedulerTimer> m_timeout;
    std::unique_ptr<SchedulerTimer> m_recheck;
    QTcpSocket *m_socket = nullptr;
    // Once every byte is handed over, the connection is held by this descriptor alone.
    qintptr m_descriptor = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QByteArray m_pending;
    qint64 m_written = 0;
    bool m_closing = false;
};

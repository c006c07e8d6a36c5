#include "FaultReport.h"

#include "app/Scheduler.h"
#include "config/TextCodec.h"

#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTcpSocket>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#endif

FaultReport::FaultReport(Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_timeout(scheduler.createTimer()), m_recheck(scheduler.createTimer())
{
    m_timeout->setSingleShot(true);
    m_timeout->onTimeout = [this] { fail(QStringLiteral("timeout")); };
    m_recheck->setSingleShot(true);
    m_recheck->onTimeout = [this] { checkTaken(); };
}

FaultReport::~FaultReport()
{
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
    }
#ifdef Q_OS_UNIX
    m_notifier.reset();
    if (m_descriptor >= 0)
        ::close(int(m_descriptor));
#endif
}

namespace {

QString reportText(const FaultReport::Content &content)
{
    return QStringLiteral("DUN_START") + content.imei + QStringLiteral(" Szoftver verzió:") +
           QString::number(content.firmware) + QLatin1Char('\n') + content.description +
           QLatin1Char('\n') + content.monitorText + QStringLiteral("DUN_STOP");
}

// Every character of the span but quotes, commas and blanks as an asterisk.
void maskArguments(QString &text, qsizetype start, qsizetype length)
{
    for (qsizetype i = start; i < start + length; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('"') && c != QLatin1Char(',') && !c.isSpace())
            text[i] = QLatin1Char('*');
    }
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QString FaultReport::preview(const Content &content, const QStringList &codes)
{
    QString text = reportText(content);
    // The arguments of the commands that carry a PIN or a password, to the end of their line:
    // AT+CPIN=<pin>[,<new pin>] whole, AT+CLCK and AT+CPWD after their facility.
    static const QRegularExpression pin(QStringLiteral("\\+CPIN\\s*=([^\\r\\n]*)"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression password(
        QStringLiteral("\\+C(?:LCK|PWD)\\s*=\\s*\"?[^\",\\r\\n]*\"?\\s*,([^\\r\\n]*)"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpression *expression : {&pin, &password}) {
        QRegularExpressionMatchIterator it = expression->globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            maskArguments(text, m.capturedStart(1), m.capturedLength(1));
        }
    }
    for (const QString &code : codes)
        if (!code.isEmpty())
            text.replace(code, QString(code.size(), QLatin1Char('*')));
    return text;
}

QByteArray FaultReport::bytes(const QString &preview)
{
    return TextCodec::encode(preview);
}

bool FaultReport::send(const QString &host, const QByteArray &bytes, quint16 port)
{
    if (sending())
        return false;
    m_pending = bytes;
    m_written = 0;
    m_closing = false;
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, &FaultReport::connected);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &FaultReport::bytesWritten);
    connect(m_socket, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError) { fail(m_socket->errorString()); });
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        // Closed by us after the last byte went out (where the descriptor is not taken over):
        // sent. Closed by the server before that: the report did not arrive whole.
        if (m_closing && m_written == m_pending.size())
            end(true, {});
        else
            fail(QStringLiteral("closed by the server"));
    });
    m_timeout->start(TimeoutMs);
    m_socket->connectToHost(host, port);
    return true;
}

void FaultReport::connected()
{
    if (m_socket->write(m_pending) != m_pending.size())
        fail(m_socket->errorString());
}

void FaultReport::bytesWritten(qint64 count)
{
    m_written += count;
    if (m_written < m_pending.size() || m_closing)
        return;
    m_closing = true;
    awaitServerClose();
}

// Every byte is with the system. The connection is taken over from the socket (a descriptor of
// its own), closed for writing, and the server's side is watched: the server's orderly close
// after it took every byte is the only "sent".
void FaultReport::awaitServerClose()
{
#ifdef Q_OS_UNIX
    const int descriptor = ::dup(int(m_socket->socketDescriptor()));
    if (descriptor < 0)
        return fail(systemError());
    QTcpSocket *socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    socket->abort(); // closes its own descriptor only
    socket->deleteLater();
    m_descriptor = descriptor;
    if (::shutdown(descriptor, SHUT_WR) != 0)
        return fail(systemError());
    m_notifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &FaultReport::serverSide);
    emit handedOver();
#else
    emit handedOver();
    m_socket->disconnectFromHost();
#endif
}

void FaultReport::serverSide()
{
#ifdef Q_OS_UNIX
    char buffer[1024];
    while (true) {
        const ssize_t n = ::recv(int(m_descriptor), buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0)
            continue; // the server may say something; nothing is read back
        if (n == 0) {
            // The server closed its side: sent, once nothing of ours is left untaken.
            m_notifier->setEnabled(false);
            return checkTaken();
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return;
        return fail(systemError()); // a reset: the server closed with our bytes unread
    }
#endif
}

// After the server's close: a reset that came with it or behind it (our bytes arrived at a
// closed socket), or bytes of ours the server never acknowledged, make it a failure.
void FaultReport::checkTaken()
{
#ifdef Q_OS_UNIX
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(int(m_descriptor), SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return fail(systemError());
    if (error != 0) {
        errno = error;
        return fail(systemError());
    }
#ifdef Q_OS_LINUX
    int untaken = 0;
    if (::ioctl(int(m_descriptor), SIOCOUTQ, &untaken) != 0)
        return fail(systemError());
    if (untaken > 0) {
        m_recheck->start(RecheckMs);
        return;
    }
#endif
    end(true, {});
#endif
}

void FaultReport::fail(const QString &reason)
{
    end(false, reason.isEmpty() ? QStringLiteral("failed") : reason);
}

void FaultReport::end(bool sent, const QString &reason)
{
    if (!sending())
        return;
    m_timeout->stop();
    m_recheck->stop();
    if (m_socket) {
        QTcpSocket *socket = m_socket;
        m_socket = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
#ifdef Q_OS_UNIX
    m_notifier.reset();
    if (m_descriptor >= 0)
        ::close(int(m_descriptor));
#endif
    m_descriptor = -1;
    emit finished(sent, reason);
}

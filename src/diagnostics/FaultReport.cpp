#include "FaultReport.h"

#include "app/Scheduler.h"
#include "config/TextCodec.h"

#include <QRegularExpression>
#include <QTcpSocket>

FaultReport::FaultReport(Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_timeout(scheduler.createTimer())
{
    m_timeout->setSingleShot(true);
    m_timeout->onTimeout = [this] { fail(QStringLiteral("timeout")); };
}

FaultReport::~FaultReport()
{
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
    }
}

namespace {

QString reportText(const FaultReport::Content &content)
{
    return QStringLiteral("DUN_START") + content.imei + QStringLiteral(" Szoftver verzió:") +
           QString::number(content.firmware) + QLatin1Char('\n') + content.description +
           QLatin1Char('\n') + content.monitorText + QStringLiteral("DUN_STOP");
}

} // namespace

QByteArray FaultReport::bytes(const Content &content)
{
    return TextCodec::encode(reportText(content));
}

QString FaultReport::preview(const Content &content, const QStringList &codes)
{
    QString text = reportText(content);
    static const QRegularExpression pin(QStringLiteral("(\\+CPIN[=:]\\s*\"?)([^\"\\r\\n]+)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatchIterator it = pin.globalMatch(text);
    QList<std::pair<qsizetype, qsizetype>> spans;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        spans.append({m.capturedStart(2), m.capturedLength(2)});
    }
    for (const auto &[start, length] : spans)
        text.replace(start, length, QString(length, QLatin1Char('*')));
    for (const QString &code : codes)
        if (!code.isEmpty())
            text.replace(code, QString(code.size(), QLatin1Char('*')));
    return text;
}

bool FaultReport::send(const QString &host, const QByteArray &bytes, quint16 port)
{
    if (m_socket)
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
        // Closed by us after the last byte went out: sent. Closed by the server before that:
        // the report did not arrive whole.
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
    m_socket->disconnectFromHost();
}

void FaultReport::fail(const QString &reason)
{
    end(false, reason.isEmpty() ? QStringLiteral("failed") : reason);
}

void FaultReport::end(bool sent, const QString &reason)
{
    if (!m_socket)
        return;
    m_timeout->stop();
    QTcpSocket *socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    emit finished(sent, reason);
}

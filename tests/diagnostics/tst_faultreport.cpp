#include "VirtualScheduler.h"
#include "app/QtScheduler.h"
#include "diagnostics/FaultReport.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

namespace {

// A support server on the loopback address that keeps everything a client sends until the
// client closes.
class ListeningServer : public QTcpServer {
public:
    QByteArray received;
    bool clientClosed = false;
    ListeningServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *client = nextPendingConnection();
            connect(client, &QTcpSocket::readyRead, this,
                    [this, client] { received += client->readAll(); });
            connect(client, &QTcpSocket::disconnected, this, [this, client] {
                received += client->readAll();
                clientClosed = true;
            });
        });
        listen(QHostAddress::LocalHost);
    }
};

FaultReport::Content sample()
{
    return {QStringLiteral("356938035643809"), 41, QStringLiteral("Nem küld SMS-t"),
            QStringLiteral("GSM ok\nAT+CPIN=\"4321\"\nkód 1234\nAT+CLCK=\"SC\",0,\"4321\"\n"
                           "AT+CPWD=\"SC\",\"4321\",\"8765\"\nAT+CPIN=\"12345678\",\"8765\"\n"
                           "+CPIN: READY\n")};
}

// How a support server on the loopback address meets a report.
enum class Server {
    TakesAll,     // reads up to the report's end, then closes
    ResetAtOnce,  // accepts and resets the connection
    ReadsPart,    // reads a little, then closes with the rest unread
    NeverAccepts, // listens, but never takes the connection
    Nobody,       // nothing listens on the port
};

} // namespace
Q_DECLARE_METATYPE(Server)

class FaultReportTest : public QObject {
    Q_OBJECT
private slots:
    void imeiLength_data()
    {
        QTest::addColumn<QString>("imei");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("15") << "356938035643809" << true;
        QTest::newRow("14") << "35693803564380" << false;
        QTest::newRow("16") << "3569380356438090" << false;
        QTest::newRow("empty") << "" << false;
    }
    void imeiLength()
    {
        QFETCH(QString, imei);
        QTEST(FaultReport::imeiAccepted(imei), "accepted");
    }

    // The user sees the text with the codes, PINs and passwords hidden, and exactly that text
    // goes out: fixed words, decimal firmware, LF after the version and the description,
    // Windows-1250 single bytes. A PIN status the modem answers stays readable.
    void previewIsWhatGoesOut()
    {
        const QStringList codes{QStringLiteral("1234"), QString()};
        const QString shown = FaultReport::preview(sample(), codes);
        QCOMPARE(shown,
                 QStringLiteral("DUN_START356938035643809 Szoftver verzió:41\nNem küld "
                                "SMS-t\nGSM ok\nAT+CPIN=\"****\"\nkód ****\n"
                                "AT+CLCK=\"SC\",*,\"****\"\nAT+CPWD=\"SC\",\"****\",\"****\"\n"
                                "AT+CPIN=\"********\",\"****\"\n+CPIN: READY\nDUN_STOP"));
        const QByteArray sent = FaultReport::bytes(sample(), codes);
        QCOMPARE(sent, FaultReport::bytes(shown));
        QVERIFY(sent.startsWith("DUN_START356938035643809 Szoftver verzi\xf3:41\nNem k\xfc"));
        for (const char *secret : {"4321", "1234", "8765", "12345678"})
            QVERIFY2(!sent.contains(secret), secret);
    }

    void sentWholeToServer()
    {
        ListeningServer server;
        QVERIFY(server.isListening());
        FaultReport report(QtScheduler::instance());
        QSignalSpy finished(&report, &FaultReport::finished);
        const QByteArray bytes = FaultReport::bytes(sample(), {});
        QVERIFY(report.send(QStringLiteral("127.0.0.1"), bytes, server.serverPort()));
        QVERIFY(report.sending());
        QVERIFY(!report.send(QStringLiteral("127.0.0.1"), bytes, server.serverPort()));
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QTRY_VERIFY(server.clientClosed);
        QCOMPARE(server.received, bytes);
        QVERIFY(!report.sending());
    }

    // "Sent" only when every byte went out and the server closed in order after taking them;
    // a reset at once, a close with bytes unread, a server that never takes the connection
    // (its wait runs out in virtual time) and a port where nothing listens are failures.
    void serverBehaviours_data()
    {
        QTest::addColumn<Server>("server");
        QTest::addColumn<bool>("sent");
        QTest::newRow("takes every byte, closes") << Server::TakesAll << true;
        QTest::newRow("resets at once") << Server::ResetAtOnce << false;
        QTest::newRow("reads part, closes") << Server::ReadsPart << false;
        QTest::newRow("never accepts") << Server::NeverAccepts << false;
        QTest::newRow("nobody listens") << Server::Nobody << false;
    }
    void serverBehaviours()
    {
        QFETCH(Server, server);
        QFETCH(bool, sent);
#ifndef Q_OS_UNIX
        if (server != Server::Nobody)
            QSKIP("the server's close is told apart from a reset on POSIX systems only");
#endif
        QTcpServer listener;
        QByteArray received;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        const quint16 port = listener.serverPort();
        connect(&listener, &QTcpServer::newConnection, &listener, [&] {
            QTcpSocket *client = listener.nextPendingConnection();
            if (server == Server::ResetAtOnce) {
#ifdef Q_OS_UNIX
                const linger reset{1, 0}; // a close that resets
                ::setsockopt(int(client->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset,
                             sizeof reset);
#endif
                client->abort();
                return;
            }
            if (server == Server::ReadsPart)
                client->setReadBufferSize(16);
            connect(client, &QTcpSocket::readyRead, client, [&, client] {
                received += client->read(server == Server::ReadsPart ? 16 : 1 << 20);
                if (server == Server::ReadsPart)
                    client->abort(); // the rest stays unread
            });
        });
        if (server == Server::NeverAccepts)
            listener.pauseAccepting();
        if (server == Server::Nobody)
            listener.close();

        // Larger than the first read of a server that reads part of it.
        FaultReport::Content content = sample();
        content.monitorText = QString(256 * 1024, QLatin1Char('x'));
        const QByteArray bytes = FaultReport::bytes(content, {});
        VirtualScheduler time;
        FaultReport report(time);
        QSignalSpy handedOver(&report, &FaultReport::handedOver);
        QSignalSpy finished(&report, &FaultReport::finished);
        QVERIFY(report.send(QStringLiteral("127.0.0.1"), bytes, port));
        if (server == Server::NeverAccepts) {
            QVERIFY(handedOver.wait(5000));
            QVERIFY(finished.isEmpty());
            time.advance(FaultReport::TimeoutMs);
        } else {
            // The checks after the server's close and the report's own time limit run on the
            // scheduler: its time runs on while the sockets have their say.
            for (int i = 0; i < 400 && finished.isEmpty(); ++i)
                if (!finished.wait(5))
                    time.advance(100);
        }
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), sent);
        QCOMPARE(finished.at(0).at(1).toString().isEmpty(), sent);
        QVERIFY(!report.sending());
        if (sent)
            QCOMPARE(received, bytes);
    }
};

QTEST_GUILESS_MAIN(FaultReportTest)
#include "tst_faultreport.moc"

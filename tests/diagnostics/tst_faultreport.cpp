#include "app/QtScheduler.h"
#include "diagnostics/FaultReport.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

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
            QStringLiteral("GSM ok\nAT+CPIN=\"4321\"\nkód 1234\n")};
}

} // namespace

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

    // The exact bytes: fixed words, decimal firmware, LF after the version and the
    // description, Windows-1250 single bytes.
    void reportBytes()
    {
        const QByteArray expected =
            QByteArray("DUN_START356938035643809 Szoftver verzi\xf3:41\nNem k\xfc"
                       "ld SMS-t\nGSM ok\nAT+CPIN=\"4321\"\nk\xf3"
                       "d 1234\nDUN_STOP");
        QCOMPARE(FaultReport::bytes(sample()), expected);
    }

    // The user sees the same text with the codes and the PIN hidden; the bytes keep them.
    void previewMasksCodes()
    {
        const QString shown = FaultReport::preview(sample(), {QStringLiteral("1234"), QString()});
        QVERIFY(shown.startsWith("DUN_START356938035643809 Szoftver verzió:41\n"));
        QVERIFY(shown.contains("AT+CPIN=\"****\""));
        QVERIFY(shown.contains("kód ****"));
        QVERIFY(!shown.contains("4321"));
        QVERIFY(!shown.contains("1234"));
        QVERIFY(shown.endsWith("DUN_STOP"));
    }

    void sentWholeToServer()
    {
        ListeningServer server;
        QVERIFY(server.isListening());
        FaultReport report(QtScheduler::instance());
        QSignalSpy finished(&report, &FaultReport::finished);
        const QByteArray bytes = FaultReport::bytes(sample());
        QVERIFY(report.send(QStringLiteral("127.0.0.1"), bytes, server.serverPort()));
        QVERIFY(report.sending());
        QVERIFY(!report.send(QStringLiteral("127.0.0.1"), bytes, server.serverPort()));
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QTRY_VERIFY(server.clientClosed);
        QCOMPARE(server.received, bytes);
        QVERIFY(!report.sending());
    }

    // A server that accepts and closes at once, and a port where nothing listens: no "OK".
    void failuresReported()
    {
        FaultReport report(QtScheduler::instance());
        QSignalSpy finished(&report, &FaultReport::finished);

        QTcpServer closing;
        connect(&closing, &QTcpServer::newConnection, &closing,
                [&closing] { closing.nextPendingConnection()->close(); });
        QVERIFY(closing.listen(QHostAddress::LocalHost));
        // More than the connection can take before the server's close is seen.
        FaultReport::Content big = sample();
        big.monitorText = QString(16 * 1024 * 1024, QLatin1Char('x'));
        QVERIFY(report.send(QStringLiteral("127.0.0.1"), FaultReport::bytes(big),
                            closing.serverPort()));
        QVERIFY(finished.wait(10'000));
        QCOMPARE(finished.at(0).at(0).toBool(), false);

        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost));
        const quint16 refused = gone.serverPort();
        gone.close();
        QVERIFY(report.send(QStringLiteral("127.0.0.1"), FaultReport::bytes(sample()), refused));
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.at(1).at(0).toBool(), false);
        QVERIFY(!finished.at(1).at(1).toString().isEmpty());
    }
};

QTEST_GUILESS_MAIN(FaultReportTest)
#include "tst_faultreport.moc"

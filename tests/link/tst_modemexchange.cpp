/*
 * Tests ModemExchange, which runs modem queries through the device's modem mode, in a
 * CommunicatorSession wired to a virtual device over a virtual serial line with a fixed clock.
 * Each test builds a Rig, starts a query and runs virtual time until the engine is idle. It then
 * compares the device's request log with the exact sequence expected: the modem-mode frame, the
 * "AT" probe, the queries, then monitor off and a status read. The last test feeds the static
 * parsers prefixes of real answers and random bytes to check that they stay within their input.
 */
#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/Clock.h"
#include "link/Frame.h"
#include "session/CommunicatorSession.h"

#include <QSignalSpy>
#include <QTest>

#include <random>

namespace {
// Members are built in declaration order, so time comes before line, which takes it, and link and
// clock come before session, which takes them.
struct Rig {
    VirtualDevice device{VirtualDevice::Model::Orvan, 89};
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(21, 30))};
    CommunicatorSession session{*link, time, clock, {}};

    Rig()
    {
        // The device is attached under COM1 before the engine starts; the destructor detaches the
        // same name.
        line.attach("COM1", &device);
        session.engine().setDeviceType(72);
        session.engine().start();
    }
    ~Rig() { line.detach("COM1"); }
    CommandEngine &engine() { return session.engine(); }
    // Idle means commandCode is 0; returns false if ms of virtual time pass first.
    bool idleWithin(qint64 ms)
    {
        return time.runUntil([&] { return engine().commandCode() == 0; }, ms);
    }
};

const QByteArray ModemModeFrame = QByteArray::fromHex("00fd000003fc");
} // namespace
// Registers Answers with the meta-type system so that it can serve as a QTest data column.
Q_DECLARE_METATYPE(VirtualModem::Answers)

class ModemExchangeTest : public QObject {
    Q_OBJECT
private slots:
    void imeiThroughModemMode();
    void gsmInformation();
    void badAnswersAreRepeatedAndTheWindowCanLeave_data();
    void badAnswersAreRepeatedAndTheWindowCanLeave();
    void partsOfAnswersNeverReadPastTheirEnd();
};

// Modem mode, "AT", the query, then monitor off and the status read that gives the line back.
void ModemExchangeTest::imeiThroughModemMode()
{
    Rig rig;
    ModemExchange &modem = rig.session.modem();
    QSignalSpy imei(&modem, &ModemExchange::imeiRead);
    modem.readImei(rig.engine());
    QVERIFY(rig.idleWithin(20'000));
    // 200 ms more lets the status read that follows the monitor-off reply reach the device before
    // the log is checked.
    rig.time.advance(200);
    QCOMPARE(imei.size(), 1);
    QCOMPARE(imei.at(0).at(0).toString(), QStringLiteral("351234567890123"));
    QCOMPARE(rig.device.requestLog(),
             (QList<QByteArray>{ModemModeFrame, "AT\r", "AT+CGSN\r", Frame::monitor(false),
                                Frame::readStatus(0)}));
    QVERIFY(!rig.device.modemActive());
}

void ModemExchangeTest::gsmInformation()
{
    Rig rig;
    // A quote and a control byte in the operator name test how answer text is cleaned: the
    // expected field keeps the quote and shows the 0x01 byte as a blank.
    rig.device.modem().operatorName = "Tel\"ek\x01om";
    ModemExchange &modem = rig.session.modem();
    QSignalSpy done(&modem, &ModemExchange::finished);
    modem.readInformation(rig.engine());
    QVERIFY(rig.idleWithin(30'000));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QCOMPARE(modem.information(),
             (QStringList{"351234567890123", "Revision:1137B02SIM900M64_ST_ENHANCE", "Enabled",
                          "216301234567890", "+36209300099\",145", "EGSM_DCS_MODE",
                          "0,\"Tel\"ek om\""}));
    QList<QByteArray> queries;
    for (const QByteArray &r : rig.device.requestLog())
        if (r.startsWith("AT+"))
            queries << r;
    // One query per field, in this order, with no other "AT+" request in between.
    QCOMPARE(queries, (QList<QByteArray>{"AT+CGSN\r", "AT+CGMR\r", "AT+SJDR?\r", "AT+CIMI\r",
                                         "AT+CSCA?\r", "AT+CBAND?\r", "AT+COPS?\r"}));
}

void ModemExchangeTest::badAnswersAreRepeatedAndTheWindowCanLeave_data()
{
    QTest::addColumn<VirtualModem::Answers>("answers");
    QTest::newRow("short") << VirtualModem::Answers::Short;
    QTest::newRow("garbled") << VirtualModem::Answers::Garbled;
    QTest::newRow("missing") << VirtualModem::Answers::Missing;
}

void ModemExchangeTest::badAnswersAreRepeatedAndTheWindowCanLeave()
{
    QFETCH(VirtualModem::Answers, answers);
    Rig rig;
    rig.device.modem().setAnswers(answers);
    ModemExchange &modem = rig.session.modem();
    QSignalSpy imei(&modem, &ModemExchange::imeiRead);
    modem.readImei(rig.engine());
    // With bad answers the IMEI never arrives within 15 s, and the engine stays busy instead of
    // giving up.
    rig.time.advance(15'000);
    QVERIFY(imei.isEmpty());
    QVERIFY(rig.engine().commandCode() != 0);
    // The question is asked again on every timeout: no answer is taken that did not come.
    int asked = 0;
    for (const QByteArray &r : rig.device.requestLog())
        asked += r == "AT\r" || r == "AT+CGSN\r" ? 1 : 0;
    // At least four probes or IMEI queries within 15 s show that each timeout repeats the
    // question.
    QVERIFY(asked >= 4);

    // A stop from outside must still end with the engine idle and the device out of modem mode
    // within 10 s.
    modem.stop(rig.engine());
    QVERIFY(rig.idleWithin(10'000));
    QVERIFY(!rig.device.modemActive());

    // A modem that answers again: the function runs to its end.
    rig.device.modem().setAnswers(VirtualModem::Answers::Normal);
    // The same exchange object must work again after a stop.
    modem.readImei(rig.engine());
    QVERIFY(rig.idleWithin(20'000));
    QCOMPARE(imei.size(), 1);
}

void ModemExchangeTest::partsOfAnswersNeverReadPastTheirEnd()
{
    VirtualModem virtualModem;
    std::mt19937 rng(11);
    for (int n = 0; n < ModemExchange::FieldCount; ++n) {
        const QByteArray query = ModemExchange::informationQuery(n);
        // chopped(1) drops the query's trailing CR before the virtual modem answers it.
        const QByteArray full = virtualModem.answer(query.chopped(1));
        QVERIFY(ModemExchange::informationField(n, full));
        // Every prefix of a good answer is parsed; a field may come back, but never longer than
        // the bytes it came from.
        for (qsizetype length = 0; length < full.size(); ++length) {
            // Copies, so that a read past the end would leave the allocation.
            const QByteArray part = full.left(length);
            const auto field = ModemExchange::informationField(n, part);
            if (field)
                QVERIFY(field->size() <= part.size());
        }
        for (int round = 0; round < 200; ++round) {
            // The seed is fixed, so the 200 random inputs per field are the same on every run.
            QByteArray junk(int(rng() % 80), Qt::Uninitialized);
            for (char &c : junk)
                c = char(rng());
            // On odd rounds the four bytes after "AT+" of the right query are put in place, so the
            // junk looks like an echo of that query and the parse goes further.
            if (junk.size() > 7 && round % 2)
                junk.replace(3, 4, QByteArray(query.constData() + 3, 4));
            const auto field = ModemExchange::informationField(n, junk);
            if (field)
                for (QChar c : *field)
                    QVERIFY(c.unicode() >= 0x20 && c.unicode() < 0x7F);
            // The IMEI parser's result is ignored; only its run over junk is exercised.
            ModemExchange::imeiFrom(junk);
        }
    }
    // Index 7 yields no field, even for a well-formed IMEI reply.
    QVERIFY(!ModemExchange::informationField(7, "AT+CGSN\r\r\n351234567890123\r\n\r\nOK\r\n"));
}

QTEST_GUILESS_MAIN(ModemExchangeTest)
#include "tst_modemexchange.moc"

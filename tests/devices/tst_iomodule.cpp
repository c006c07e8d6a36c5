// The I/O module's configuration page and its own exchange: the bytes of the page, the packet
// on the wire and what the virtual module keeps, its acknowledgement reported, a module that
// does not answer or answers wrongly, the read back, and the tool's JSON form.
#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "devices/IoModuleConfig.h"
#include "devices/IoModuleExchange.h"
#include "link/Frame.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using Mode = IoModuleConfig::Mode;

namespace {
// The module on COM1 and the window's own port, in virtual time.
struct ModuleRig {
    // Members are built in declaration order, and each depends on the ones above it: the line runs
    // on the scheduler, the link comes from the line, and the exchange uses both. Reordering them
    // would hand a later member an unbuilt one.
    VirtualDevice module{VirtualDevice::Model::KavT08};
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    IoModuleExchange exchange{*link, time};
    // Each spy records every emission of one exchange signal. The tests count entries and read the
    // arguments of the first one.
    QSignalSpy sent{&exchange, &IoModuleExchange::sent};
    QSignalSpy failed{&exchange, &IoModuleExchange::sendFailed};
    QSignalSpy read{&exchange, &IoModuleExchange::readCompleted};
    QSignalSpy readFailed{&exchange, &IoModuleExchange::readFailed};

    // The module is attached to COM1 before the exchange opens that port, so each test starts with
    // an open exchange facing the virtual module.
    ModuleRig()
    {
        line.attach("COM1", &module);
        exchange.open("COM1");
    }
    // Virtual time advances until the exchange stops being busy, with 10'000 as the limit. The
    // result tells whether it got there, and tests wrap it in QVERIFY so a hung exchange fails the
    // test.
    bool runUntilDone()
    {
        return time.runUntil([&] { return !exchange.busy(); }, 10'000);
    }
    // Only ToDevice entries are kept, in trace order, so this holds what the exchange put on the
    // wire and none of the module's replies.
    QList<QByteArray> written() const
    {
        QList<QByteArray> out;
        for (const auto &entry : line.trace())
            if (entry.direction == VirtualLine::Direction::ToDevice)
                out << entry.bytes;
        return out;
    }
};

// A page as the module keeps it: its firmware number stays in byte 254.
QByteArray keptBy(const VirtualDevice &module, QByteArray page)
{
    // Whatever the page held at 254 is replaced, so any comparison with the module's memory has to
    // go through this first.
    page[254] = char(module.firmware());
    return page;
}

// Five outputs are set, covering each mode once. OUT3 carries 65535, above the 65000 that OUT1 is
// clipped to. OUT4 carries 1, the lowest time, and OUT8 a two-byte value. Indices 4 to 6 keep
// their defaults.
IoModuleConfig sample()
{
    IoModuleConfig c;
    c.outputs[0] = {Mode::Mono, 300};
    c.outputs[1] = {Mode::GsmFault, 10};
    c.outputs[2] = {Mode::Bistable, 65535};
    c.outputs[3] = {Mode::ArmedOutput, 1};
    c.outputs[7] = {Mode::PstnFault, 0x1234};
    return c;
}
} // namespace

class IoModuleTest : public QObject {
    Q_OBJECT
private slots:
    // Each output takes three bytes: a mode byte of 1 for Bistable and 0 for every other mode,
    // then the time high byte first. For example, 300 = 0x012C gives 00 01 2C, and OUT5 (index 4)
    // sits at 64 + 3 × 4 = 76. The clip rows show that OUT1 caps 65535 to 65000 = 0xFDE8, while
    // OUT8 keeps 0xFFFF, and a time of 0 becomes 1.
    void pageBytes_data()
    {
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("time");
        QTest::addColumn<QByteArray>("expected"); // the three bytes at 64 + 3 (n - 1)
        QTest::newRow("OUT1 MONO 300")
            << 0 << int(Mode::Mono) << 300 << QByteArray("\x00\x01\x2C", 3);
        QTest::newRow("OUT1 BI") << 0 << int(Mode::Bistable) << 3 << QByteArray("\x01\x00\x03", 3);
        QTest::newRow("OUT2 GSM fault is MONO")
            << 1 << int(Mode::GsmFault) << 3 << QByteArray("\x00\x00\x03", 3);
        QTest::newRow("OUT5 armed is MONO")
            << 4 << int(Mode::ArmedOutput) << 256 << QByteArray("\x00\x01\x00", 3);
        QTest::newRow("OUT8 BI 65535")
            << 7 << int(Mode::Bistable) << 65535 << QByteArray("\x01\xFF\xFF", 3);
        QTest::newRow("OUT1 clipped to 65000")
            << 0 << int(Mode::Mono) << 65535 << QByteArray("\x00\xFD\xE8", 3);
        QTest::newRow("time 0 clipped to 1")
            << 3 << int(Mode::Mono) << 0 << QByteArray("\x00\x00\x01", 3);
    }
    void pageBytes()
    {
        QFETCH(int, output);
        QFETCH(int, mode);
        QFETCH(int, time);
        QFETCH(QByteArray, expected);
        IoModuleConfig c;
        c.outputs[output] = {Mode(mode), time};
        // The outputs span bytes 64 to 87 (64 + 3 × 8 = 88). The zero run checked below covers 88
        // to 254, leaving 255 for the mark.
        const QByteArray page = c.page();
        QCOMPARE(page.size(), 256);
        QCOMPARE(page.mid(64 + 3 * output, 3), expected);
        // Everything else: zeros, the default outputs (MONO, 3) and the mark.
        QByteArray rest = IoModuleConfig().page();
        rest.replace(64 + 3 * output, 3, expected);
        QCOMPARE(page, rest);
        QCOMPARE(page.first(64), QByteArray(64, '\0'));
        QCOMPARE(page.mid(88, 167), QByteArray(167, '\0'));
        QCOMPARE(quint8(page[255]), quint8(0x3E));
    }

    // "Elküldés": one block packet for page 0, the module keeps the page and acknowledges it.
    void sendWritesThePageAndReportsTheAcknowledgement()
    {
        ModuleRig rig;
        const IoModuleConfig config = sample();
        // The second send comes while the first is still pending and must be refused, not queued;
        // only one packet may reach the wire.
        QVERIFY(rig.exchange.send(config));
        QVERIFY(!rig.exchange.send(config)); // one request at a time
        QVERIFY(rig.runUntilDone());
        QCOMPARE(rig.sent.size(), 1);
        QCOMPARE(rig.failed.size(), 0);

        // The packet is the four-argument frame header followed by the raw 256-byte page. Its
        // first byte is the page's data sum, and bytes 4 and 5 sum to 255.
        const QByteArray page = config.page();
        const auto sum = Frame::dataSum(page);
        QByteArray expected = Frame::encode(sum, 0xF6, 0, 0) + page;
        QCOMPARE(rig.written(), QList<QByteArray>{expected});
        QCOMPARE(quint8(expected[0]), sum);
        QCOMPARE(quint8(expected[4]), quint8(255 - quint8(expected[5])));
        QCOMPARE(rig.module.memory().first(256), keptBy(rig.module, page));
        // The module's acknowledgement is the single data-sum byte, which the exchange keeps as
        // collected().
        QCOMPARE(rig.exchange.collected(), QByteArray(1, char(sum)));
    }

    void moduleProblemsAreReported_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        // Both silence and a lost packet read as no answer. The match is by prefix, so the
        // reported message may carry more after it.
        QTest::newRow("no answer") << "silent"
                                   << "A modul nem válaszolt.";
        QTest::newRow("lost packet") << "lose"
                                     << "A modul nem válaszolt.";
        QTest::newRow("wrong acknowledgement") << "corrupt"
                                               << "A modul hibás nyugtát küldött";
    }
    void moduleProblemsAreReported()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        ModuleRig rig;
        const QByteArray before = rig.module.memory().first(256);
        // This predicate matches every request, so the chosen fault hits the send itself.
        const auto any = [](QByteArrayView) { return true; };
        if (fault == "silent")
            rig.module.silenceForMs(60'000);
        else if (fault == "lose")
            rig.module.loseRequest(any);
        else
            rig.module.corruptReplyTo(any);
        QVERIFY(rig.exchange.send(sample()));
        // The start time is taken right after send, so the check below proves the failure comes
        // exactly AnswerTimeoutMs later (held in microseconds, hence × 1000).
        const qint64 started = rig.time.nowUs();
        QVERIFY(rig.runUntilDone());
        QCOMPARE(rig.sent.size(), 0);
        QCOMPARE(rig.failed.size(), 1);
        QVERIFY2(rig.failed.first().first().toString().startsWith(reason),
                 qPrintable(rig.failed.first().first().toString()));
        // A corrupted reply is sent after the module has handled the packet, so its memory is not
        // checked in that case.
        if (fault != "corrupt") {
            // Reported once the answer time has passed, and the page was not taken.
            QCOMPARE(rig.time.nowUs() - started, qint64(IoModuleExchange::AnswerTimeoutMs) * 1000);
            QCOMPARE(rig.module.memory().first(256), before);
        }
        // The exchange is free again: the next send goes through.
        rig.module.clearFaults();
        rig.module.silenceForMs(0);
        QVERIFY(rig.exchange.send(sample()));
        QVERIFY(rig.runUntilDone());
        QCOMPARE(rig.sent.size(), 1);
    }

    void nothingGoesOutOnAClosedPort()
    {
        ModuleRig rig;
        // Once closed, both send and read return false at once and the trace stays empty.
        rig.exchange.close();
        QVERIFY(!rig.exchange.send(sample()));
        QVERIFY(!rig.exchange.read());
        QVERIFY(rig.written().isEmpty());
    }

    // The tool's read: page 0 back; BI and MONO are all the module can tell.
    void readBackGivesWhatTheModuleKeeps()
    {
        ModuleRig rig;
        QVERIFY(rig.exchange.send(sample()));
        QVERIFY(rig.runUntilDone());
        QVERIFY(rig.exchange.read());
        QVERIFY(rig.runUntilDone());
        QCOMPARE(rig.read.size(), 1);
        // The page holds only one mode bit per output, so every mode other than Bistable reads
        // back as Mono, while the times survive.
        IoModuleConfig expected = sample();
        for (auto &out : expected.outputs)
            if (out.mode != Mode::Bistable)
                out.mode = Mode::Mono;
        QCOMPARE(rig.read.first().first().value<IoModuleConfig>(), expected);
        // The signal's second argument is the raw page as the module keeps it, firmware byte
        // included.
        QCOMPARE(rig.read.first().at(1).toByteArray(), keptBy(rig.module, sample().page()));
        QCOMPARE(rig.written().last(), Frame::readBlock(0));
    }

    void damagedReadIsRefused_data()
    {
        QTest::addColumn<QString>("fault");
        // Each row breaks the reply differently: a bad sum, a 100-byte truncation, or none at all.
        // Each must end in one readFailed and no readCompleted.
        QTest::newRow("bad sum") << "corrupt";
        QTest::newRow("short") << "truncate";
        QTest::newRow("silent") << "silent";
    }
    void damagedReadIsRefused()
    {
        QFETCH(QString, fault);
        ModuleRig rig;
        const auto any = [](QByteArrayView) { return true; };
        if (fault == "corrupt")
            rig.module.corruptReplyTo(any);
        else if (fault == "truncate")
            rig.module.truncateReplyTo(any, 100);
        else
            rig.module.silenceForMs(60'000);
        QVERIFY(rig.exchange.read());
        QVERIFY(rig.runUntilDone());
        QCOMPARE(rig.read.size(), 0);
        QCOMPARE(rig.readFailed.size(), 1);
    }

    void jsonRoundTrip()
    {
        const IoModuleConfig config = sample();
        QString error;
        // toJson and fromJson must invert each other on the sample, including the Bistable 65535
        // on OUT3.
        const auto back = IoModuleConfig::fromJson(config.toJson(), &error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(*back, config);
        // Outputs left out keep their defaults.
        const auto partial = IoModuleConfig::fromJson(
            QJsonDocument::fromJson(R"({"outputs":[{"output":3,"mode":"bistable"}]})").object(),
            &error);
        QVERIFY(partial);
        IoModuleConfig expected;
        expected.outputs[2].mode = Mode::Bistable;
        QCOMPARE(*partial, expected);
    }

    void badJsonIsNamed_data()
    {
        // The rows show the rules. An output must be a whole number from 1 to 8, and each may
        // appear once. OUT1 accepts only mono and bistable. A time must be a whole number from 1
        // to 65000, given as a number and not as text. Errors are matched by prefix, so the reader
        // may append detail.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        QTest::newRow("no list") << QByteArray(R"({})") << "\"outputs\" must be a list";
        QTest::newRow("output 0") << QByteArray(R"({"outputs":[{"output":0}]})")
                                  << "an output needs";
        QTest::newRow("output 9") << QByteArray(R"({"outputs":[{"output":9}]})")
                                  << "an output needs";
        QTest::newRow("output 1.5")
            << QByteArray(R"({"outputs":[{"output":1.5}]})") << "an output needs";
        QTest::newRow("twice") << QByteArray(R"({"outputs":[{"output":2},{"output":2}]})")
                               << "output 2 is given twice";
        QTest::newRow("OUT1 has no GSM fault")
            << QByteArray(R"({"outputs":[{"output":1,"mode":"gsm-fault"}]})")
            << "output 1: mode must be one of mono, bistable";
        QTest::newRow("unknown mode") << QByteArray(R"({"outputs":[{"output":4,"mode":"x"}]})")
                                      << "output 4: mode must be one of";
        QTest::newRow("OUT1 65001") << QByteArray(R"({"outputs":[{"output":1,"time":65001}]})")
                                    << "output 1: time must be a whole number from 1 to 65000";
        QTest::newRow("time 0") << QByteArray(R"({"outputs":[{"output":2,"time":0}]})")
                                << "output 2: time must be";
        QTest::newRow("time text")
            << QByteArray(R"({"outputs":[{"output":2,"time":"5"}]})") << "output 2: time must be";
        QTest::newRow("time 2.5") << QByteArray(R"({"outputs":[{"output":2,"time":2.5}]})")
                                  << "output 2: time must be";
    }
    void badJsonIsNamed()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        QString got;
        // On refusal, fromJson yields an empty result and fills the error string.
        QVERIFY(!IoModuleConfig::fromJson(QJsonDocument::fromJson(json).object(), &got));
        QVERIFY2(got.startsWith(error), qPrintable(got));
    }
};

// The Q_OBJECT test class lives in this .cpp, so its moc output is included at the end.
QTEST_GUILESS_MAIN(IoModuleTest)
#include "tst_iomodule.moc"

#include "TraceMasking.h"
#include "TracingLink.h"
#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/Clock.h"
#include "link/CommandEngine.h"
#include "link/Frame.h"
#include "link/MemoryImage.h"

#include <QTest>

#include <cstdio>
#include <functional>

// brandok-cli's --trace in virtual time: the engine reads and writes a locked device whose
// configuration holds every kind of secret, through a line that delays, drops, merges, splits,
// corrupts or pads replies. Whatever the timing, no secret may reach the trace.
class TestTraceMasking : public QObject {
    Q_OBJECT
private slots:
    void noSecretReachesTheTrace_data();
    void noSecretReachesTheTrace();
    void cleanLineShowsTheRest();
    void onlySecretsAreHidden();
};

namespace {

const QByteArray SmsCode("#Q9z");
const QByteArray PcCode("Qz7#Wx");
const QByteArray Password("Pw9$Lq2&");
const QByteArray ServerKey("Ky4%Rt8!");
constexpr int ServerRecord = 0x350000;

// What a fault does to the device when a request goes out: `request` is the one just sent,
// `count` how often this same request went out so far.
using Fault = std::function<void(VirtualDevice &, const QByteArray &request, int count)>;

bool isReadBlock(const QByteArray &r, int block)
{
    return r == Frame::readBlock(std::uint16_t(block));
}
bool isWriteBlock(const QByteArray &r, int block)
{
    return r.size() == Frame::BlockPacketSize && std::uint8_t(r[1]) == 0xF6 &&
           (std::uint8_t(r[2]) << 8 | std::uint8_t(r[3])) == block;
}

// One reply to the first `match` request comes 3 s late: after the engine has given up waiting
// and sent again.
Fault lateReplyTo(std::function<bool(const QByteArray &)> match)
{
    return [match](VirtualDevice &device, const QByteArray &request, int count) {
        device.setExtraDelayUs(match(request) && count == 1 ? 3'000'000 : 0);
    };
}
Fault lateReadBlock(int block)
{
    return lateReplyTo([block](const QByteArray &r) { return isReadBlock(r, block); });
}

struct TraceRig {
    VirtualScheduler time;
    VirtualDevice device; // outlives the line it is attached to
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> port = line.createLink();
    char *buffer = nullptr;
    size_t size = 0;
    std::FILE *out = open_memstream(&buffer, &size);
    std::unique_ptr<TracingLink> trace;
    FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(2, 0))};
    MemoryImage image;
    std::unique_ptr<CommandEngine> engine;
    QHash<QByteArray, int> sentCount;

    TraceRig(int firmware, const Fault &fault) : device(VirtualDevice::Model::Orvan, firmware)
    {
        device.setBytes(0, SmsCode);
        device.setBytes(ServerRecord + 96, Password + '\xFF');
        device.setBytes(ServerRecord + 160, ServerKey + '\xFF');
        device.lock(PcCode);
        line.attach(QStringLiteral("COM1"), &device);
        trace = std::make_unique<TracingLink>(*port, true, time, out);
        QObject::connect(trace.get(), &TracingLink::sent, [this, fault](const QByteArray &r) {
            const int count = ++sentCount[r.left(Frame::FrameSize)];
            if (fault)
                fault(device, r, count);
        });
        engine = std::make_unique<CommandEngine>(*trace, time, clock, image,
                                                 CommandEngine::Environment{});
        QObject::connect(engine.get(), &CommandEngine::securityCodeRequested, engine.get(),
                         [this] { engine->submitSecurityCode(QString::fromLatin1(PcCode)); });
        engine->setDeviceType(72);
        engine->setFirmwareVersion(firmware);
        engine->start();
    }
    ~TraceRig()
    {
        engine.reset();
        trace.reset();
        std::fclose(out);
        std::free(buffer);
    }
    void run()
    {
        time.runUntil([this] { return engine->commandCode() == 0; }, 600'000);
        time.advance(5'000); // replies still owed arrive
        trace->close();
        std::fflush(out);
    }
    // Every byte the trace shows in one direction, in order; -1 for a masked byte.
    QList<int> shown(const char *direction) const
    {
        QList<int> bytes;
        const QByteArray marker = QByteArray(" ") + direction + ' ';
        for (const QByteArray &line : QByteArray(buffer, qsizetype(size)).split('\n')) {
            const qsizetype at = line.indexOf(marker);
            if (at < 0)
                continue;
            for (const QByteArray &item : line.mid(at + marker.size()).split(' '))
                bytes << (item == "**" ? -1 : item.toInt(nullptr, 16));
        }
        return bytes;
    }
};

// Byte-wise transfers carry the SMS code one character per frame: a read or write reply that
// echoes address 0..3, and a write request to it, must not show the value.
QByteArray shownCodeCharacter(const QByteArray &trace)
{
    for (const QByteArray &line : trace.split('\n')) {
        const qsizetype at =
            line.indexOf(" -> ") >= 0 ? line.indexOf(" -> ") : line.indexOf(" <- ");
        if (at < 0)
            continue;
        const QList<QByteArray> items = line.mid(at + 4).split(' ');
        if (items.size() != Frame::FrameSize || items[2].toInt(nullptr, 16) >= 4)
            continue;
        const bool writeRequest = items[0] == "00" && items[1] == "01";
        const bool reply = items[0] == "ab" && (items[1] == "00" || items[1] == "01");
        if ((writeRequest || reply) && items[3] != "**")
            return line;
    }
    return {};
}

// Whether any three bytes of the secret in a row are shown.
bool shows(const QList<int> &bytes, const QByteArray &secret)
{
    for (qsizetype from = 0; from + 3 <= secret.size(); ++from) {
        const QList<int> window{std::uint8_t(secret[from]), std::uint8_t(secret[from + 1]),
                                std::uint8_t(secret[from + 2])};
        for (qsizetype i = 0; i + 3 <= bytes.size(); ++i)
            if (bytes.mid(i, 3) == window)
                return true;
    }
    return false;
}

} // namespace

void TestTraceMasking::noSecretReachesTheTrace_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<Fault>("fault");
    const auto late00 = lateReadBlock(0x00);
    const auto late60 = lateReadBlock(0x60);
    const auto late3500 = lateReadBlock(0x3500);
    QTest::newRow("read, clean line") << false << 89 << Fault();
    QTest::newRow("read, late code block") << false << 89 << late60;
    QTest::newRow("read, late first block") << false << 89 << late00;
    QTest::newRow("read, late server block") << false << 89 << late3500;
    QTest::newRow("read, code block merged into the next reply")
        << false << 89 << Fault([](VirtualDevice &d, const QByteArray &r, int) {
               if (isReadBlock(r, 0x50))
                   d.mergeReplies(1);
           });
    QTest::newRow("read, code block dropped")
        << false << 89 << Fault([](VirtualDevice &d, const QByteArray &r, int count) {
               if (isReadBlock(r, 0x60) && count == 1)
                   d.dropReplies(1);
           });
    QTest::newRow("read, code block corrupted")
        << false << 89 << Fault([](VirtualDevice &d, const QByteArray &r, int count) {
               if (isReadBlock(r, 0x60) && count == 1)
                   d.corruptReplies(1);
           });
    QTest::newRow("read, replies in pieces")
        << false << 89
        << Fault([](VirtualDevice &d, const QByteArray &, int) { d.setSplit(37, 20'000); });
    QTest::newRow("read, junk before every reply once unlocked")
        << false << 89 << Fault([](VirtualDevice &d, const QByteArray &r, int) {
               if (r.size() > 1 && std::uint8_t(r[1]) == 0xF2)
                   d.setNoise(3);
           });
    QTest::newRow("read byte by byte, late code byte")
        << false << 72 << lateReplyTo([](const QByteArray &r) { return r == Frame::readByte(2); });
    QTest::newRow("write, clean line") << true << 89 << Fault();
    QTest::newRow("write, late code block acknowledgement, next packet lost")
        << true << 89 << Fault([](VirtualDevice &d, const QByteArray &r, int count) {
               d.setExtraDelayUs(isWriteBlock(r, 0x60) && count == 1 ? 3'000'000 : 0);
               if (isWriteBlock(r, 0x60) && count == 2)
                   d.dropReplies(1);
           });
    QTest::newRow("write, late server block acknowledgement")
        << true << 89 << Fault([](VirtualDevice &d, const QByteArray &r, int count) {
               d.setExtraDelayUs(isWriteBlock(r, 0x3500) && count == 1 ? 3'000'000 : 0);
           });
    QTest::newRow("write byte by byte, late code byte")
        << true << 72
        << lateReplyTo([](const QByteArray &r) { return r == Frame::writeByte(1, SmsCode[1]); });
}

void TestTraceMasking::noSecretReachesTheTrace()
{
    QFETCH(bool, write);
    QFETCH(int, firmware);
    QFETCH(Fault, fault);
    TraceRig rig(firmware, fault);
    if (write) {
        rig.image.store(0, QByteArrayView(rig.device.memory()).first(MemoryImage::Size));
        rig.engine->sendAll();
    } else {
        rig.engine->readAll();
    }
    rig.run();
    const QList<int> received = rig.shown("<-");
    const QList<int> sent = rig.shown("->");
    QVERIFY(!received.isEmpty() && !sent.isEmpty());
    for (const QByteArray &secret : {SmsCode, PcCode, Password, ServerKey}) {
        QVERIFY2(!shows(received, secret), secret.constData());
        QVERIFY2(!shows(sent, secret), secret.constData());
    }
    const QByteArray leak = shownCodeCharacter(QByteArray(rig.buffer, qsizetype(rig.size)));
    QVERIFY2(leak.isEmpty(), leak.constData());
}

void TestTraceMasking::cleanLineShowsTheRest()
{
    // Masking is by field: the replies' other bytes, the requests and the lock notice show.
    TraceRig rig(89, {});
    rig.engine->readAll();
    rig.run();
    const QByteArray trace(rig.buffer, qsizetype(rig.size));
    QVERIFY(trace.contains("-> 00 f7 60 00 a9 56"));
    QVERIFY(trace.contains("<- ab ff ff ff"));
    QVERIFY(trace.contains("-> ** f2 00 00 ** ** ** **"));
    QVERIFY(shows(rig.shown("<-"), "+36301234567")); // the first phone number, in block 0x10
}

// Status bytes, the text of modem and monitor mode and the settings of blocks without a secret
// stay readable; the SIM PIN typed in modem mode does not.
void TestTraceMasking::onlySecretsAreHidden()
{
    using namespace TraceMasking;
    const auto reply = [](std::uint8_t kind, std::uint8_t b2, std::uint8_t b3) {
        return Frame::encode(Frame::ReplyMarker, kind, b2, b3);
    };
    ReplyStream stream;
    stream.requestSent(Frame::readStatus(1));
    QVERIFY(!stream.received(reply(0x02, 1, 0x5a)).join(' ').contains("**"));
    // A byte-wise read of the SMS code stays hidden.
    stream.requestSent(Frame::readByte(2));
    QVERIFY(stream.received(reply(0x00, 2, 'Q')).constFirst().startsWith("ab 00 02 **"));

    // A block without a secret shows its settings; the code block hides the code.
    QByteArray block(Frame::BlockSize, char(0x41));
    block.append(char(Frame::dataSum(block)));
    stream.requestSent(Frame::readBlock(0x10));
    QVERIFY(!stream.received(block).constFirst().contains("**"));
    stream.requestSent(Frame::readBlock(0x60));
    const QList<QByteArray> code = stream.received(block).constFirst().split(' ');
    QCOMPARE(code.at(191), QByteArray("41"));
    QCOMPARE(code.at(192), QByteArray("**"));
    QCOMPARE(code.at(Frame::BlockSize), QByteArray("**"));

    // Modem mode: answers are text, shown; the PIN is not; monitor off ends the text.
    stream.requestSent(Frame::modemMode());
    stream.requestSent("AT+CIMI\r");
    QCOMPARE(stream.received("\r\n216301234567890\r\nOK\r\n").join(' '),
             QByteArray("\r\n216301234567890\r\nOK\r\n").toHex(' '));
    const QByteArray pin = request("AT+CPIN=\"1234\"\r");
    QVERIFY2(pin.startsWith(QByteArray("AT+CPIN=").toHex(' ') + " **") && !pin.contains("31"),
             pin.constData());
    stream.requestSent(Frame::monitor(false));
    stream.requestSent(Frame::readByte(1));
    QVERIFY(stream.received(reply(0x00, 1, 'Q')).constFirst().startsWith("ab 00 01 **"));
}

QTEST_GUILESS_MAIN(TestTraceMasking)
#include "tst_tracemasking.moc"

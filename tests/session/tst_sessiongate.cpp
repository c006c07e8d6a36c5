#include "EngineRig.h"

#include "link/ModemCommands.h"
#include "link/SimPhoneBook.h"

#include <QSignalSpy>
#include <QTest>

// One command at a time, and the device always back in its normal mode: every modem or monitor
// function, left in every way there is, ends with monitor off acknowledged and the engine idle;
// a command given while another runs is refused, names the running one and sends nothing, and
// the running one ends byte-exact.
namespace {
enum class Function { Imei, GsmInfo, Console, SimRead, SimWrite, Balance, Monitor };
enum class WayOut { End, Failure, Cancel, WindowClosed, OtherWindow, Quit };

struct GateRig : EngineRig {
    GateRig() : EngineRig(VirtualDevice::Model::Orvan, 89)
    {
        for (int i = 1; i <= 60; ++i)
            device->modem().phoneBook[i] = {"+3630" + QByteArray::number(1000000 + i),
                                            "Name " + QByteArray::number(i)};
    }
    CommunicatorSession &s() { return *session; }
    QList<SimPhoneBook::Entry> rows(int count) const
    {
        QList<SimPhoneBook::Entry> out;
        for (int i = 1; i <= count; ++i)
            out << SimPhoneBook::Entry{0, "+3620" + QString::number(2000000 + i),
                                       "Row " + QString::number(i)};
        return out;
    }
    bool start(Function f)
    {
        switch (f) {
        case Function::Imei:
            return s().modem().readImei(engine()).isEmpty();
        case Function::GsmInfo:
            return s().modem().readInformation(engine()).isEmpty();
        case Function::Console:
            return s().modem().openConsole(engine()).isEmpty();
        case Function::SimRead:
            return s().simPhoneBook().read(engine()).isEmpty();
        case Function::SimWrite:
            return s().simPhoneBook().write(engine(), rows(40)).isEmpty();
        case Function::Balance:
            return s().modemCommands().queryBalance(engine()).isEmpty();
        case Function::Monitor:
            return engine().monitorOn();
        }
        return false;
    }
    static int firstCode(Function f)
    {
        switch (f) {
        case Function::Imei:
            return CommandEngine::ModemImei;
        case Function::GsmInfo:
            return CommandEngine::GsmInfoFirst;
        case Function::Console:
        case Function::Monitor:
            return CommandEngine::MonitorCollect;
        case Function::SimRead:
            return CommandEngine::SimReadSelect;
        case Function::SimWrite:
            return CommandEngine::SimWriteSelect;
        case Function::Balance:
            return CommandEngine::Balance;
        }
        return 0;
    }
    // Past the preamble: the function itself runs.
    bool inFunction(qint64 limitMs)
    {
        return time.runUntil(
            [&] {
                const int code = engine().commandCode();
                return code != CommandEngine::Idle && code != CommandEngine::ModemMode &&
                       code != CommandEngine::ModemCheck && code != CommandEngine::MonitorOn;
            },
            limitMs);
    }
    // Monitor off went out, was acknowledged (the status read follows only the
    // acknowledgement), and the device runs its own GSM program again.
    bool backInNormalMode()
    {
        const QList<QByteArray> &log = device->requestLog();
        return log.size() >= 2 && log[log.size() - 2] == Frame::monitor(false) &&
               log.last() == Frame::readStatus(0) && !device->modemActive() && !device->monitorOn();
    }
};
} // namespace
Q_DECLARE_METATYPE(Function)
Q_DECLARE_METATYPE(WayOut)

class SessionGateTest : public QObject {
    Q_OBJECT
private slots:
    void everyWayOutEndsInNormalMode_data();
    void everyWayOutEndsInNormalMode();
    void gsmInformationWithoutSimEnds();
    void wayBackIsSaidWhileItRuns();
    void unacknowledgedMonitorOffIsBoundedAndSaid();
    void commandsDuringAByteWriteAreRefusedAndItEndsExact();
    void statusPollDuringSimWriteIsRefused();
    void cancelledWriteIsAFailureNotASuccess();
    void busySignalFollowsTheCommand();
};

void SessionGateTest::everyWayOutEndsInNormalMode_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<WayOut>("wayOut");
    const QList<std::pair<const char *, Function>> functions{
        {"imei", Function::Imei},          {"gsm-info", Function::GsmInfo},
        {"console", Function::Console},    {"sim-read", Function::SimRead},
        {"sim-write", Function::SimWrite}, {"balance", Function::Balance},
        {"monitor", Function::Monitor}};
    const QList<std::pair<const char *, WayOut>> ways{{"end", WayOut::End},
                                                      {"failure", WayOut::Failure},
                                                      {"cancel", WayOut::Cancel},
                                                      {"window-closed", WayOut::WindowClosed},
                                                      {"other-window", WayOut::OtherWindow},
                                                      {"quit", WayOut::Quit}};
    for (const auto &[fname, f] : functions)
        for (const auto &[wname, w] : ways) {
            // The console and the monitor run until they are left: they have no end of their
            // own, and no query that could fail.
            const bool open = f == Function::Console || f == Function::Monitor;
            if (open && (w == WayOut::End || w == WayOut::Failure))
                continue;
            QTest::addRow("%s/%s", fname, wname) << f << w;
        }
}

void SessionGateTest::everyWayOutEndsInNormalMode()
{
    QFETCH(Function, function);
    QFETCH(WayOut, wayOut);
    GateRig rig;
    if (wayOut == WayOut::Failure)
        rig.device->modem().setAnswers(VirtualModem::Answers::Missing);
    QVERIFY(rig.start(function));
    if (wayOut == WayOut::Failure) {
        // The modem's answers never come: the function gives up by itself, within a bound.
        QVERIFY(rig.runUntilIdle(120'000));
        rig.time.advance(300);
        QVERIFY(rig.backInNormalMode());
        return;
    }
    QVERIFY(rig.inFunction(20'000));
    switch (wayOut) {
    case WayOut::End:
        break;
    case WayOut::Cancel:
        rig.s().cancel();
        break;
    case WayOut::WindowClosed:
        if (function == Function::Monitor)
            rig.s().closeMonitorWindow();
        else
            rig.s().closeModemWindow(GateRig::firstCode(function));
        break;
    case WayOut::OtherWindow: {
        // Every other window asks, is refused with the running function named, and sends
        // nothing; the function goes on.
        QSignalSpy refused(&rig.s(), &CommunicatorSession::commandRefused);
        const int sentBefore = rig.device->requestLog().size();
        const int code = rig.engine().commandCode();
        QVERIFY(!rig.s().statusPoll().start(rig.engine()));
        QVERIFY(!rig.s().eventLog().start(rig.engine()));
        QVERIFY(!rig.s().signalHistory().start(rig.engine()));
        QVERIFY(!rig.s().busPanel().start(rig.engine()));
        QVERIFY(!rig.engine().readAll());
        QVERIFY(!rig.engine().sendAll());
        QVERIFY(!rig.engine().synchroniseClock());
        QVERIFY(!rig.engine().monitorOff());
        if (function != Function::Imei) // the IMEI read itself may start again by design
            QVERIFY(!rig.s().modem().readImei(rig.engine()).isEmpty());
        QCOMPARE(rig.engine().commandCode(), code);
        QCOMPARE(rig.device->requestLog().size(), sentBefore);
        QVERIFY(refused.size() >= 8);
        QVERIFY2(refused.constFirst().constFirst().toString().contains(rig.s().runningText()),
                 qPrintable(refused.constFirst().constFirst().toString()));
        if (function == Function::Console || function == Function::Monitor) {
            rig.time.advance(2'000);
            QVERIFY(rig.engine().isBusy());
            rig.s().cancel();
        }
        break;
    }
    case WayOut::Quit:
        QVERIFY(rig.s().release());
        break;
    case WayOut::Failure:
        break;
    }
    // Monitor off goes out at most twice, so the end is near whatever happened.
    QVERIFY(rig.runUntilIdle(
        function == Function::SimWrite || function == Function::SimRead ? 180'000 : 60'000));
    rig.time.advance(300);
    QVERIFY(rig.backInNormalMode());
    QVERIFY(!rig.s().busy());
    if (function == Function::SimWrite && (wayOut == WayOut::End || wayOut == WayOut::OtherWindow))
        QCOMPARE(rig.device->modem().phoneBook[40].number, QByteArray("+36202000040"));
}

void SessionGateTest::gsmInformationWithoutSimEnds()
{
    GateRig rig;
    rig.device->modem().simPresent = false;
    QSignalSpy texts(&rig.s().modem(), &ModemExchange::statusText);
    QSignalSpy done(&rig.s().modem(), &ModemExchange::finished);
    QVERIFY(rig.start(Function::GsmInfo));
    QVERIFY(rig.runUntilIdle(30'000));
    rig.time.advance(300);
    QVERIFY(rig.backInNormalMode());
    QCOMPARE(done.size(), 1);
    QCOMPARE(rig.s().modem().information().at(ModemExchange::SimNumber), QStringLiteral("ERROR"));
    QCOMPARE(texts.last().constFirst().toString(),
             QStringLiteral("Nincs SIM kártya a modulban, vagy a modem nem olvassa."));
    int cimi = 0;
    for (const QByteArray &r : rig.device->requestLog())
        cimi += r == "AT+CIMI\r" ? 1 : 0;
    QCOMPARE(cimi, 1);
}

// Closing a modem window leaves monitor off running with nothing on screen: the status bar says
// what finishes, then that the device is back.
void SessionGateTest::wayBackIsSaidWhileItRuns()
{
    GateRig rig;
    QSignalSpy texts(&rig.engine(), &CommandEngine::statusText);
    QVERIFY(rig.start(Function::Console));
    QVERIFY(rig.inFunction(20'000));
    rig.s().closeModemWindow(GateRig::firstCode(Function::Console));
    QStringList panel3;
    QVERIFY(rig.time.runUntil(
        [&] {
            for (; !texts.isEmpty(); texts.removeFirst())
                if (texts.first().at(0).toInt() == 3)
                    panel3 << texts.first().at(1).toString();
            return !rig.s().busy();
        },
        10'000));
    QCOMPARE(panel3, (QStringList{QStringLiteral("A GSM modem visszakapcsolása..."),
                                  QStringLiteral("A modul ismét normál üzemmódban.")}));
}

// A device that never acknowledges monitor off: asked twice, then given up and said so.
void SessionGateTest::unacknowledgedMonitorOffIsBoundedAndSaid()
{
    GateRig rig;
    QVERIFY(rig.start(Function::Console)); // open until left
    QVERIFY(rig.inFunction(20'000));
    rig.device->silenceFrom([](QByteArrayView r) { return r == Frame::monitor(false); }, 600'000);
    QSignalSpy unconfirmed(&rig.engine(), &CommandEngine::normalModeUnconfirmed);
    rig.s().cancel();
    const qint64 before = rig.time.elapsedMs();
    QVERIFY(rig.runUntilIdle(60'000));
    QVERIFY(rig.time.elapsedMs() - before <= 2 * 50 * 50 + 200);
    QCOMPARE(unconfirmed.size(), 1);
    int offs = 0;
    for (const QByteArray &r : rig.device->requestLog())
        offs += r == Frame::monitor(false) ? 1 : 0;
    QCOMPARE(offs, 0); // both went out while the device was unplugged, unheard
    QVERIFY(rig.device->counters().ignoredWhileSilent > 0); // the second one
}

// The event log's, the signal chart's and the status window's start during a byte-by-byte write:
// refused; the write completes byte-exact and is the only success reported.
void SessionGateTest::commandsDuringAByteWriteAreRefusedAndItEndsExact()
{
    EngineRig rig(VirtualDevice::Model::Orvan, 72);
    CommunicatorSession &s = *rig.session;
    for (int i = 0; i < 1024; ++i)
        s.image().set(i, std::uint8_t((i * 5 + 1) & 0xFF));
    QSignalSpy sent(&s, &CommunicatorSession::imageSent);
    QSignalSpy failed(&s, &CommunicatorSession::sendFailed);
    QVERIFY(rig.engine().sendAll());
    rig.time.advance(3'000);
    QCOMPARE(rig.engine().commandCode(), int(CommandEngine::WriteBytes));
    QVERIFY(!s.eventLog().start(rig.engine()));
    QVERIFY(!s.signalHistory().start(rig.engine()));
    QVERIFY(!s.statusPoll().start(rig.engine()));
    QVERIFY(!s.modem().readImei(rig.engine()).isEmpty());
    QVERIFY(!rig.engine().readAll());
    QVERIFY(!rig.engine().synchroniseClock());
    QCOMPARE(s.runningText(), QStringLiteral("Összes adat elküldése"));
    QVERIFY(rig.runUntilIdle(600'000));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(failed.size(), 0);
    for (int i : {0, 1, 74, 76, 253, 256, 383, 400, 1023})
        QCOMPARE(rig.device->byteAt(i), s.image().at(i));
    for (const QByteArray &r : rig.device->requestLog())
        QVERIFY(r.size() < 2 || std::uint8_t(r[1]) != std::uint8_t(Frame::Command::ReadBlock));
}

// The status window opened during a SIM write: refused; the write runs to its end and leaves
// the modem through 81.
void SessionGateTest::statusPollDuringSimWriteIsRefused()
{
    GateRig rig;
    QSignalSpy finished(&rig.s().simPhoneBook(), &SimPhoneBook::finished);
    QVERIFY(rig.start(Function::SimWrite));
    QVERIFY(rig.inFunction(20'000));
    rig.time.advance(2'000);
    QVERIFY(!rig.s().statusPoll().start(rig.engine()));
    rig.s().statusPoll().stop(rig.engine()); // the window closes again
    QVERIFY(rig.engine().isBusy());
    QVERIFY(rig.runUntilIdle(180'000));
    rig.time.advance(300);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QVERIFY(rig.backInNormalMode());
    QCOMPARE(rig.device->modem().phoneBook[40].number, QByteArray("+36202000040"));
}

// Only the explicit cancel ends a write early, and then it is a failure: a later clock
// synchronisation reports only the clock.
void SessionGateTest::cancelledWriteIsAFailureNotASuccess()
{
    EngineRig rig(VirtualDevice::Model::Orvan, 72);
    CommunicatorSession &s = *rig.session;
    QSignalSpy sent(&s, &CommunicatorSession::imageSent);
    QSignalSpy failed(&s, &CommunicatorSession::sendFailed);
    QSignalSpy texts(&rig.engine(), &CommandEngine::statusText);
    QVERIFY(rig.engine().sendAll());
    rig.time.advance(3'000);
    s.cancel();
    QCOMPARE(failed.size(), 1);
    QVERIFY(!s.busy());
    QVERIFY(rig.engine().synchroniseClock());
    QVERIFY(rig.runUntilIdle(30'000));
    QCOMPARE(sent.size(), 0);
    for (const QList<QVariant> &t : texts)
        QVERIFY(t.at(1).toString() != QStringLiteral("Adatküldés sikeres!"));
}

void SessionGateTest::busySignalFollowsTheCommand()
{
    GateRig rig;
    QSignalSpy busy(&rig.s(), &CommunicatorSession::busyChanged);
    QVERIFY(rig.start(Function::Imei));
    QVERIFY(rig.runUntilIdle(30'000));
    // Once busy when the function starts, once idle after monitor off: never the idle
    // moments between its codes.
    QCOMPARE(busy.size(), 2);
    QCOMPARE(busy.at(0).at(0).toBool(), true);
    QCOMPARE(busy.at(1).at(0).toBool(), false);
}

QTEST_GUILESS_MAIN(SessionGateTest)
#include "tst_sessiongate.moc"

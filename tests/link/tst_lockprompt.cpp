/*
 * Drives CommandEngine against a locked virtual device in virtual time, through EngineRig, and
 * checks the security-code prompt. Each test locks the device, issues a command and waits for
 * securityCodeRequested. It then answers with the right code, a wrong one, an empty one, or a
 * cancel, and reads the device's request log to see what went out and in which order. A right code
 * must bring the unlock request followed by the very same refused request. A cancel or an empty
 * code must end the command at once.
 */
#include "EngineRig.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

// The PC security code prompt: a lock notice to any command, at any time, and what a cancel
// or a wrong code does.
class LockPromptTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a command call with the request it sends, so one test body covers every
    // command the lock notice can refuse.
    void lockNoticeToACommandThatWentIdle_data()
    {
        QTest::addColumn<std::function<void(CommandEngine &)>>("command");
        QTest::addColumn<int>("requestCommand");
        QTest::newRow("restart") << std::function<void(CommandEngine &)>([](CommandEngine &e) {
            e.restart();
        }) << int(Frame::Command::Restart);
        QTest::newRow("heartbeat test")
            << std::function<void(CommandEngine &)>([](CommandEngine &e) { e.heartbeatTest(); })
            << int(Frame::Command::HeartbeatTest);
        QTest::newRow("test call")
            << std::function<void(CommandEngine &)>([](CommandEngine &e) { e.testCall(513); })
            << int(Frame::Command::TestCall);
        QTest::newRow("developer read")
            << std::function<void(CommandEngine &)>([](CommandEngine &e) { e.developerRead256(); })
            << int(Frame::Command::ReadBlock);
        QTest::newRow("clock") << std::function<void(CommandEngine &)>([](CommandEngine &e) {
            e.synchroniseClock();
        }) << int(Frame::Command::SetClock);
    }
    void lockNoticeToACommandThatWentIdle()
    {
        QFETCH(std::function<void(CommandEngine &)>, command);
        QFETCH(int, requestCommand);
        EngineRig rig(VirtualDevice::Model::Orvan, 89);
        rig.device->lock("4711");
        QSignalSpy asked(&rig.engine(), &CommandEngine::securityCodeRequested);
        command(rig.engine());
        // Runs virtual time, up to 10 s, until the prompt appears; the refused request must have
        // gone out exactly once before it.
        QVERIFY(rig.time.runUntil([&] { return asked.size() == 1; }, 10'000));
        const auto cmd = Frame::Command(requestCommand);
        QCOMPARE(rig.requests(cmd).size(), 1);

        rig.engine().submitSecurityCode("4711");
        // The right code makes the engine send the command again, so a second request of the same
        // kind appears.
        QVERIFY(rig.time.runUntil([&] { return rig.requests(cmd).size() == 2; }, 10'000));
        QCOMPARE(rig.requests(cmd).at(1), rig.requests(cmd).at(0));
        const auto &log = rig.device->requestLog();
        // The resent request must come directly after the unlock frame in the device log, with
        // nothing in between.
        QCOMPARE(log.at(log.indexOf(Frame::unlock("4711")) + 1), rig.requests(cmd).at(0));
        // Five more seconds with no new prompt and no third request show that the resent command
        // was answered.
        rig.time.advance(5'000);
        QCOMPARE(asked.size(), 1); // the command went through: nothing more to ask
        QCOMPARE(rig.requests(cmd).size(), 2);
        // For a restart, the device must have restarted exactly once, not once per request.
        if (cmd == Frame::Command::Restart)
            QCOMPARE(rig.device->restarts(), 1);
    }

    void unlockIsSentWithNothingWaiting()
    {
        EngineRig rig(VirtualDevice::Model::Orvan, 89);
        rig.device->lock("4711");
        // A code submitted with no refused command pending still sends exactly one unlock frame
        // and leaves the engine idle.
        rig.engine().submitSecurityCode("4711");
        rig.time.advance(1'000);
        QCOMPARE(rig.requests(Frame::Command::Unlock), QList<QByteArray>{Frame::unlock("4711")});
        QVERIFY(!rig.device->isLocked());
        QCOMPARE(rig.engine().commandCode(), 0);
    }

    // A cancelled (or empty) answer abandons the refused read; the next command asks again.
    void cancelledPromptAbandonsTheRead_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::newRow("cancel") << false;
        QTest::newRow("empty code") << true;
    }
    void cancelledPromptAbandonsTheRead()
    {
        QFETCH(bool, empty);
        EngineRig rig(VirtualDevice::Model::Orvan, 89);
        rig.engine().setFirmwareVersion(89);
        rig.device->lock("4711");
        // A snapshot of the first 0x700 bytes of the image, used later to show that the abandoned
        // read changed nothing.
        const QByteArray imageBefore = rig.session->image().view(0, 0x700).toByteArray();
        QSignalSpy asked(&rig.engine(), &CommandEngine::securityCodeRequested);
        QSignalSpy failed(&rig.engine(), &CommandEngine::readFailed);
        QSignalSpy locked(&rig.engine(), &CommandEngine::deviceLocked);
        QSignalSpy buttons(&rig.engine(), &CommandEngine::transferButtonsEnabled);
        rig.engine().readAll();
        QVERIFY(rig.time.runUntil([&] { return asked.size() == 1; }, 10'000));
        // Both branches must give the same result: an empty code counts as a cancel.
        if (empty)
            rig.engine().submitSecurityCode(QString());
        else
            rig.engine().cancelSecurityCode();
        // These checks follow the answer with no virtual time run, so the failure, lock and button
        // signals must come during the cancel or submit call itself.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(locked.size(), 1);
        QCOMPARE(buttons.last().first().toBool(), true);
        QCOMPARE(rig.engine().commandCode(), 0);
        QVERIFY(!rig.engine().awaitingSecurityCode());
        // No unlock is sent, and within the next 10 s the refused block read is not retried.
        QCOMPARE(rig.requests(Frame::Command::Unlock).size(), 0);
        rig.time.advance(10'000);
        QCOMPARE(rig.requests(Frame::Command::ReadBlock).size(), 1); // nothing repeated
        QCOMPARE(rig.session->image().view(0, 0x700), QByteArrayView(imageBefore));

        rig.engine().readAll();
        // The abandoned read leaves nothing pending: a new read meets the lock again and brings a
        // second prompt.
        QVERIFY(rig.time.runUntil([&] { return asked.size() == 2; }, 10'000));
    }

    // A wrong code is refused again: the prompt comes back, every time.
    void wrongCodeAsksAgain()
    {
        EngineRig rig(VirtualDevice::Model::Orvan, 89);
        rig.engine().setFirmwareVersion(89);
        rig.patternDevice();
        rig.device->lock("4711");
        QSignalSpy asked(&rig.engine(), &CommandEngine::securityCodeRequested);
        QSignalSpy read(rig.session.get(), &CommunicatorSession::imageRead);
        rig.engine().readAll();
        // Each wrong code brings a new prompt; the next code goes only once the prompt count has
        // reached the attempt number.
        for (int attempt = 1; attempt <= 3; ++attempt) {
            QVERIFY(rig.time.runUntil([&] { return asked.size() == attempt; }, 10'000));
            rig.engine().submitSecurityCode("1234");
        }
        QVERIFY(rig.time.runUntil([&] { return asked.size() == 4; }, 10'000));
        rig.engine().submitSecurityCode("4711");
        // The correct fourth code lets the whole read run; 60 s of virtual time allows for the
        // full transfer.
        QVERIFY(rig.time.runUntil([&] { return read.size() == 1; }, 60'000));
        // The read image must match the device memory over the first 0x700 bytes.
        QCOMPARE(rig.session->image().view(0, 0x700),
                 QByteArrayView(rig.device->memory()).first(0x700));
    }
};

QTEST_GUILESS_MAIN(LockPromptTest)
#include "tst_lockprompt.moc"

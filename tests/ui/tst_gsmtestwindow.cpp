/*
 * Drives the production GSM test window over a virtual device in virtual time. `Panel` builds the
 * rig, the settings store, the `ProductionTest` and the window, wires the test's signals back to
 * the virtual unit, and scripts the operator's answers. Each slot acts through the window's
 * buttons or `startTest()`, then runs virtual time. It then checks the test record, the labels,
 * the stored settings and the unit's request log.
 */
#include "../link/EngineRig.h"
#include "app/SettingsStore.h"
#include "production/ProductionTest.h"
#include "ui/production/GsmTestWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using ProductionChecks::Check;

namespace {

// The test window over a virtual Orvan that passes, with an operator whose answers come from a
// list.
struct Panel {
    EngineRig rig{VirtualDevice::Model::Orvan, 89};
    QTemporaryDir dir;
    // Members are built in declaration order, so `dir` must come before `settings`, whose INI path
    // it supplies, and `rig` before `test`.
    SettingsStore settings{SettingsStore::brandKey("Brandok", dir.filePath("settings.ini"))};
    ProductionTest test{rig.engine(), rig.time, rig.clock};
    bool service = false;
    QStringList answers;
    QStringList asked;
    QStringList announced;
    // Declared last so it is destroyed first, before the test and settings it refers to.
    std::unique_ptr<GsmTestWindow> window;

    Panel()
    {
        VirtualDevice &unit = *rig.device;
        unit.setBytes(252, QByteArray::fromHex("0305"));
        unit.modem().software = "Revision:1137B02SIM900M64_ST_ENHANCE";
        unit.modem().calledPhoneKey = "5";
        unit.setRegistration(1);
        unit.setSignal(9);
        // All four input bits start set; the `askInput` handler clears just the asked one.
        unit.setInputs(0x0F);
        QObject::connect(&test, &ProductionTest::askInput,
                         [this](int input) { rig.device->setInputs(0x0F & ~(1 << (input - 1))); });
        QObject::connect(&test, &ProductionTest::allDownloadRequested,
                         [this] { rig.engine().sendAll(); });
        QObject::connect(&rig.engine(), &CommandEngine::writeCompleted,
                         [this] { test.allDownloadFinished(true, true); });
        GsmTestWindow::Surroundings env;
        env.serviceMode = [this] { return service; };
        env.startDirectory = [this] { return dir.path(); };
        env.commandCode = [this] { return rig.engine().commandCode(); };
        // Each prompt's label is recorded before an answer is taken. Once the list is empty,
        // `nullopt` is returned, which acts as a cancelled prompt.
        env.ask = [this](const QString &, const QString &label) -> std::optional<QString> {
            asked << label;
            if (answers.isEmpty())
                return std::nullopt;
            return answers.takeFirst();
        };
        env.announce = [this](bool, const QString &text) { announced << text; };
        window = std::make_unique<GsmTestWindow>(test, settings, rig.time, env);
    }
    // Looks the widget up by object name and yields null when no such child exists.
    template <typename T> T *child(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
};

} // namespace

class GsmTestWindowTest : public QObject {
    Q_OBJECT
private slots:
    void passedUnitTurnsEveryLabelGreen();
    void serviceControlsAndFieldsAtOpening();
    void badAnswersStartNothing();
    void readAllDisarms();
    void skippingPastThePatternAsksFirst();
};

// START with the operator's answers, the whole sequence, and what the operator then sees.
void GsmTestWindowTest::passedUnitTurnsEveryLabelGreen()
{
    Panel panel;
    panel.service = true;
    panel.window->show();
    panel.child<QLineEdit>("phoneField")->setText(QStringLiteral("+3612345678"));
    panel.child<QLineEdit>("remarkField")->setText(QStringLiteral("first unit"));
    // The four answers go, in order, to the two voltage prompts, the LED question and the output
    // question listed below.
    panel.answers = {QStringLiteral("5"), QStringLiteral("42"), QStringLiteral("y"),
                     QStringLiteral("Y")};
    QTest::mouseClick(panel.child<QPushButton>("startButton"), Qt::LeftButton);
    QVERIFY(panel.test.running());
    // Runs virtual time for up to 600,000 ms until the window announces a result.
    QVERIFY(panel.rig.time.runUntil([&] { return !panel.announced.isEmpty(); }, 600'000));
    QCOMPARE(panel.announced, QStringList{"Successful test!"});
    QCOMPARE(panel.asked, (QStringList{"Get 3V", "Get 4V", "LED ok?", "OUT1 is OK?"}));
    // The answers "5" and "42" are stored in the record as "500" and "420".
    QCOMPARE(panel.test.record().v3, QStringLiteral("500"));
    QCOMPARE(panel.test.record().v4, QStringLiteral("420"));
    QCOMPARE(panel.test.record().remark, QStringLiteral("first unit"));
    for (Check check : {Check::PcConnect, Check::GsmSoftware, Check::MemoryTest,
                        Check::GsmRegistration, Check::Input4, Check::Output1})
        QCOMPARE(panel.window->labelColour(check), QColor(0, 255, 0));
    QCOMPARE(panel.window->labelText(Check::GsmType), QStringLiteral("GSM type: 72"));
    QCOMPARE(panel.child<QLabel>("imeiLabel")->text(), QStringLiteral("351234567890123"));
    QCOMPARE(panel.child<QLabel>("counterLabel")->text(), QStringLiteral("Db: 1"));
    QCOMPARE(panel.settings.read(QStringLiteral("testPHONE")), QStringLiteral("+3612345678"));

    // A double click on the counter starts the count again.
    QTest::mouseDClick(panel.child<QLabel>("counterLabel"), Qt::LeftButton);
    // The reset clears both the label and the test's own passed count.
    QCOMPARE(panel.child<QLabel>("counterLabel")->text(), QStringLiteral("Db: 0"));
    QCOMPARE(panel.test.passedCount(), 0);
}

// Outside service mode the IMEI, counters, status bar and service buttons stay hidden; each
// opening reads the stored phone number back and empties the remark.
void GsmTestWindowTest::serviceControlsAndFieldsAtOpening()
{
    // A fresh `Panel` per mode, so nothing from the first pass reaches the second.
    for (bool service : {false, true}) {
        Panel panel;
        panel.service = service;
        panel.settings.write(QStringLiteral("testPHONE"), QStringLiteral("+36301112222"));
        panel.window->show();
        for (const char *name : {"imeiLabel", "counterLabel", "testTimeLabel", "statusBar",
                                 "nextButton", "sirenButton", "dtmfButton", "restartTxButton"})
            QVERIFY2(panel.child<QWidget>(name)->isVisible() == service, name);
        QCOMPARE(panel.child<QLineEdit>("phoneField")->text(), QStringLiteral("+36301112222"));
        QCOMPARE(panel.window->message(),
                 service ? QStringLiteral("Advanced mode test!") : QString());
        panel.child<QLineEdit>("remarkField")->setText(QStringLiteral("left over"));
        // Closing and showing again is a second opening, which must empty the remark.
        panel.window->close();
        panel.window->show();
        QVERIFY(panel.child<QLineEdit>("remarkField")->text().isEmpty());
    }
}

// A prompt cancelled, ten unusable readings, or a phone number that is not a number: the test
// does not start and the unit hears nothing.
void GsmTestWindowTest::badAnswersStartNothing()
{
    const QList<QStringList> cases = {
        {},
        QStringList(10, QStringLiteral("12345")),
        {QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("maybe")},
    };
    // Each case starts from a new `Panel` with only its own answers queued.
    for (const QStringList &answers : cases) {
        Panel panel;
        panel.window->show();
        panel.answers = answers;
        panel.window->startTest();
        QVERIFY(!panel.test.running());
        QVERIFY(!panel.window->message().isEmpty());
    }
    Panel panel;
    panel.window->show();
    // The number field holds a separator and a line break, so it is not a phone number.
    panel.child<QLineEdit>("phoneField")->setText(QStringLiteral("12;\rATH"));
    panel.answers = {QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("Y")};
    panel.window->startTest();
    QVERIFY(!panel.test.running());
    // After 5,000 ms of virtual time the unit's request log is still empty, so no command reached
    // it.
    panel.rig.time.advance(5'000);
    QVERIFY(panel.rig.device->requestLog().isEmpty());
}

void GsmTestWindowTest::readAllDisarms()
{
    Panel panel;
    panel.window->show();
    // Once disarmed, the start button stays disabled and `startTest()` asks nothing at all.
    panel.window->disarm();
    auto *start = panel.child<QPushButton>("startButton");
    QVERIFY(!start->isEnabled());
    QCOMPARE(start->text(), QStringLiteral("Please restart"));
    panel.answers = {QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("Y")};
    panel.window->startTest();
    QVERIFY(!panel.test.running());
    // No prompt was shown, so the window refused before the first question.
    QVERIFY(panel.asked.isEmpty());
}

// Between the pattern write and the end of "ALL download" the unit holds the pattern instead of
// bytes 256-511 of its configuration: NEXT asks first, and says the configuration must be sent.
void GsmTestWindowTest::skippingPastThePatternAsksFirst()
{
    Panel panel;
    panel.service = true;
    panel.window->show();
    panel.answers = {QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("Y")};
    panel.window->startTest();
    // Waits, for at most 120,000 ms, until the engine is at the `ModemOn` step.
    QVERIFY(panel.rig.time.runUntil(
        [&] { return panel.rig.engine().commandCode() == ProductionTest::ModemOn; }, 120'000));
    auto *next = panel.child<QPushButton>("nextButton");
    panel.answers = {QStringLiteral("N")};
    // Declining NEXT's question leaves the engine at the same step.
    next->click();
    QCOMPARE(panel.rig.engine().commandCode(), int(ProductionTest::ModemOn));
    panel.answers = {QStringLiteral("Y")};
    // Confirming moves the engine on to `ModemImei`, and the message tells the operator the
    // configuration must be sent again.
    next->click();
    QCOMPARE(panel.rig.engine().commandCode(), int(ProductionTest::ModemImei));
    QVERIFY2(panel.window->message().contains(QStringLiteral("újra el kell küldeni")),
             qPrintable(panel.window->message()));
}

// Generates `main()` for this test class; the `.moc` include is needed because `Q_OBJECT` is
// declared in this `.cpp`.
QTEST_MAIN(GsmTestWindowTest)
#include "tst_gsmtestwindow.moc"

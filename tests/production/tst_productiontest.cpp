#include "../link/EngineRig.h"
#include "production/ProductionLog.h"
#include "production/ProductionTest.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using ProductionChecks::Check;
using ProductionChecks::State;

namespace {

const QByteArray Accepted = "Revision:1137B02SIM900M64_ST_ENHANCE";

// A unit on the production line: a virtual Orvan whose block 0 reports a good GSM module and
// whose modem, registration and signal are fine, an operator who shorts each input when asked
// and answers "OUT1 is OK?", and an "ALL download" that writes the configuration.
struct Line {
    EngineRig rig;
    QTemporaryDir dir;
    ProductionTest test{rig.engine(), rig.time, rig.clock};
    ProductionStart start;
    QString outputAnswer = QStringLiteral("Y");
    bool inputsFollow = true;        // the operator's short reaches the unit
    std::function<void(int)> atCode; // called on every engine tick with the current code
    std::optional<bool> passed;
    QString endText;
    QStringList messages;

    explicit Line(VirtualDevice::Model model = VirtualDevice::Model::Orvan, int firmware = 89)
        : rig(model, firmware)
    {
        rig.engine().setFirmwareVersion(firmware);
        VirtualDevice &unit = *rig.device;
        // Block 0 ends with the GSM firmware's minor number, the boot version, the firmware (8.9)
        // and the unit's type (72).
        unit.setBytes(252, QByteArray::fromHex("0305"));
        unit.modem().software = Accepted;
        unit.modem().calledPhoneKey = "5";
        unit.setRegistration(1);
        unit.setSignal(4);
        unit.setInputs(0x0F);
        start.phone = QStringLiteral("+36201234567");
        start.v3 = QStringLiteral("500");
        start.v4 = QStringLiteral("420");
        start.ledOk = true;
        start.remark = QStringLiteral("line 2");
        start.startDirectory = dir.path();
        QObject::connect(&test, &ProductionTest::askInput, [this](int input) {
            if (inputsFollow)
                rig.device->setInputs(0x0F & ~(1 << (input - 1)));
        });
        QObject::connect(&test, &ProductionTest::outputQuestion,
                         [this](const QString &) { test.answerOutput(outputAnswer); });
        QObject::connect(&test, &ProductionTest::allDownloadRequested,
                         [this] { rig.engine().sendAll(); });
        QObject::connect(&rig.engine(), &CommandEngine::writeCompleted,
                         [this] { test.allDownloadFinished(true, true); });
        QObject::connect(&test, &ProductionTest::message,
                         [this](const QString &text) { messages << text; });
        QObject::connect(&test, &ProductionTest::finished, [this](bool ok, const QString &text) {
            passed = ok;
            endText = text;
        });
    }

    // Runs until the test has ended, then until the engine is idle.
    bool run(qint64 limitMs = 600'000)
    {
        const bool ended = rig.time.runUntil(
            [&] {
                if (atCode)
                    atCode(rig.engine().commandCode());
                return passed.has_value();
            },
            limitMs);
        if (!ended || !rig.runUntilIdle(60'000)) {
            qWarning() << "stuck at" << rig.engine().commandCode() << "after"
                       << rig.time.elapsedMs() << "ms; messages" << messages << "last requests"
                       << rig.device->requestLog().mid(rig.device->requestLog().size() - 4)
                       << "modem" << rig.device->modemActive() << "owed" << rig.engine().owedBytes()
                       << "rx" << rig.engine().receiveBuffer().count();

            return false;
        }
        return true;
    }

    QStringList lines(const QString &name) const
    {
        QFile file(QDir(dir.path()).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<missing>")};
        QStringList out = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        if (out.last().isEmpty())
            out.removeLast();
        return out;
    }
    QString stamp() const { return ProductionLog::stamp(rig.clock.now()); }
    std::uint8_t marker() const { return std::uint8_t(rig.device->memory()[75]); }
};

} // namespace

class ProductionTestTest : public QObject {
    Q_OBJECT
private slots:
    void passingUnit();
    void passingVariants_data();
    void passingVariants();
    void failingUnits_data();
    void failingUnits();
    void logThatCannotBeWrittenIsNoPass();
    void unsafeInputStartsNothing();
    void leavingInsideTheModemGivesTheLineBack();
};

// The whole sequence on a good unit: the bytes it sends in order, what it leaves in the unit,
// and every line of every log.
void ProductionTestTest::passingUnit()
{
    Line line;
    line.start.serviceMode = true;
    QVERIFY(line.test.start(line.start));
    QVERIFY(line.run());
    QVERIFY2(line.passed.value_or(false), qPrintable(line.endText));
    QCOMPARE(line.endText, QStringLiteral("Successful test!"));

    // The start of the sequence, exactly as sent.
    const QList<QByteArray> log = line.rig.device->requestLog();
    QVERIFY(log.size() > 12);
    QCOMPARE(
        log.mid(0, 12),
        (QList<QByteArray>{Frame::writeByte(75, 0), Frame::restart(),
                           Frame::writeBlock(16, ProductionTest::pattern()), Frame::readBlock(0),
                           Frame::modemMode(), "AT+CGSN\r", "AT+CGMR\r", "AT+CBC\r", "AT+DDET=1\r",
                           "AT+CIMI\r", "ATD+36201234567;\r", Frame::monitor(false)}));
    QCOMPARE(log.at(12), Frame::readStatus(0));
    QCOMPARE(log.at(13), Frame::readBlock(16));
    // Marked registered, and the service mode's log erase ran after it.
    QCOMPARE(line.marker(), 0xBB);
    QVERIFY(line.rig.requests(Frame::Command::WriteByte).contains(Frame::writeByte(75, 0xBB)));
    QVERIFY(!line.rig.device->modemActive());

    for (Check check : {Check::PcConnect, Check::GsmType, Check::GsmFirmware, Check::GsmBoot,
                        Check::GsmSoftware, Check::DtmfModule, Check::SimCard, Check::DtmfTest,
                        Check::VoiceCallTest, Check::MemoryTest, Check::MemoryFill,
                        Check::DtmfVoice, Check::SirenVoice, Check::GsmRegistration, Check::Input1,
                        Check::Input2, Check::Input3, Check::Input4, Check::Output1})
        QVERIFY2(line.test.board().state(check) == State::Passed,
                 qPrintable(ProductionChecks::caption(check)));

    const ProductionRecord &r = line.test.record();
    const QString stamp = line.stamp();
    QCOMPARE(
        line.lines(QStringLiteral("TESTlog.csv")),
        (QStringList{
            QStringLiteral("Start...;;"), QStringLiteral("Start Test;%1;").arg(stamp),
            QStringLiteral("Successful test;%1;351234567890123;216301234567890;").arg(stamp)}));
    const QString record =
        QStringLiteral("351234567890123;72;5;893;%1;500;420;4012;4;%2;%3;0;line 2;"
                       "216301234567890;")
            .arg(QString::fromLatin1(Accepted))
            .arg(r.testSeconds)
            .arg(stamp);
    QCOMPARE(ProductionLog::recordLine(r), record);
    QCOMPARE(line.lines(QStringLiteral("EXP_ORVAN.csv")),
             (QStringList{ProductionLog::header(), record}));
    QCOMPARE(line.lines(QStringLiteral("351234567890123.csv")), QStringList{record});
    QCOMPARE(line.lines(QStringLiteral("ALLTESZT.csv")), QStringList{record});
    QVERIFY(r.testSeconds > 10); // the restart alone waits 12.5 s
    QCOMPARE(line.test.passedCount(), 1);
}

Q_DECLARE_METATYPE(VirtualDevice::Model)

// What changes with the unit, the test type and the operator's choices: the export file's name,
// the call marker, the SIM caption, and a GSM firmware below 8.8 that is shown red but does not
// fail the unit.
void ProductionTestTest::passingVariants_data()
{
    QTest::addColumn<VirtualDevice::Model>("model");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<int>("testType");
    QTest::addColumn<QString>("exportFile");
    QTest::addColumn<QString>("remarkCell");
    QTest::addColumn<QString>("simCaption");
    QTest::addColumn<bool>("called");

    QTest::newRow("no phone number")
        << VirtualDevice::Model::Orvan << 89 << QString() << 0 << "EXP_ORVAN.csv"
        << "line 2*NO.VC"
        << "SIM_card/telenor" << false;
    QTest::newRow("GSM firmware 8.7")
        << VirtualDevice::Model::Orvan << 87 << "+3612345" << 1 << "REPAIRnew_EXP_ORVAN.csv"
        << "line 2"
        << "SIM_card/telenor" << true;
    QTest::newRow("repaired Tarmel")
        << VirtualDevice::Model::Tarmel << 89 << "+3612345" << 2 << "REPAIR_EXP_TARMEL.csv"
        << "line 2"
        << "SIM_card/telenor" << false;
    QTest::newRow("Lisket, other SIM")
        << VirtualDevice::Model::Lisket << 89 << "06301234567" << 0 << "EXP_LISKET.csv"
        << "line 2"
        << "SIM_card" << true;
}

void ProductionTestTest::passingVariants()
{
    QFETCH(VirtualDevice::Model, model);
    QFETCH(int, firmware);
    QFETCH(QString, phone);
    QFETCH(int, testType);
    QFETCH(QString, exportFile);
    QFETCH(QString, remarkCell);
    QFETCH(QString, simCaption);
    QFETCH(bool, called);
    Line line(model, firmware);
    if (simCaption != QLatin1String("SIM_card"))
        line.start.simCards = TestSimCards::fromSetting(QStringLiteral("216301234567890=telenor"));
    line.start.phone = phone;
    line.start.testType = testType;
    QString shownSim;
    QObject::connect(&line.test, &ProductionTest::simCaption,
                     [&](const QString &caption) { shownSim = caption; });
    QVERIFY(line.test.start(line.start));
    QVERIFY(line.run());
    QVERIFY2(line.passed.value_or(false), qPrintable(line.endText));
    const QStringList exported = line.lines(exportFile);
    QCOMPARE(exported.size(), 2);
    const QStringList cells = exported.at(1).split(QLatin1Char(';'));
    QCOMPARE(cells.at(11), QString::number(testType));
    QCOMPARE(cells.at(12), remarkCell);
    QCOMPARE(shownSim, simCaption);
    bool dialled = false;
    for (const QByteArray &request : line.rig.device->requestLog())
        dialled = dialled || request.startsWith("ATD");
    QCOMPARE(dialled, called);
    QCOMPARE(line.test.board().state(Check::GsmFirmware),
             firmware >= 88 ? State::Passed : State::Failed);
}

Q_DECLARE_METATYPE(std::function<void(Line &)>)

// Units that must not pass, each with the way it fails. NEXT (error) moves the operator past a
// step that repeats without end. None of them leaves a record or the registered mark.
void ProductionTestTest::failingUnits_data()
{
    using Setup = std::function<void(Line &)>;
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("message");

    // Presses NEXT (error) once the given code has been repeated for a while.
    const auto skipWhenStuckAt = [](Line &line, int stuckCode) {
        auto since = std::make_shared<qint64>(-1);
        line.atCode = [&line, stuckCode, since](int code) {
            if (code != stuckCode) {
                *since = -1;
                return;
            }
            if (*since < 0)
                *since = line.rig.time.elapsedMs();
            else if (line.rig.time.elapsedMs() - *since > 30'000) {
                *since = -1;
                line.test.skipStep();
            }
        };
    };

    QTest::newRow("wrong GSM type") << Setup([](Line &line) {
        line.rig.engine().setDeviceType(73); // tested as a Lisket, the unit says Orvan
    }) << QStringLiteral("ERROR!!!!!!!!!!!");
    QTest::newRow("unaccepted revision") << Setup([=](Line &line) {
        line.rig.device->modem().software = "Revision:1418B05SIM900M64_ST";
        skipWhenStuckAt(line, ProductionTest::ModemRevision);
    }) << QStringLiteral("ERROR!!!!!!!!!!!");
    QTest::newRow("no SIM, no registration") << Setup([=](Line &line) {
        line.rig.device->modem().simPresent = false;
        line.rig.device->setRegistration(0);
        auto skipSim = std::make_shared<qint64>(-1);
        line.atCode = [&line, skipSim](int code) {
            if (code != ProductionTest::ModemImsi && code != ProductionTest::Registration) {
                *skipSim = -1;
                return;
            }
            if (*skipSim < 0)
                *skipSim = line.rig.time.elapsedMs();
            else if (line.rig.time.elapsedMs() - *skipSim > 30'000) {
                *skipSim = -1;
                line.test.skipStep();
            }
        };
    }) << QStringLiteral("ERROR!!!!!!!!!!!");
    QTest::newRow("memory pattern wrong") << Setup([](Line &line) {
        // A cell of block 16 that does not keep what was written.
        line.atCode = [&line](int code) {
            if (code == ProductionTest::ModemOn)
                line.rig.device->setBytes(256 + 77, QByteArray(1, '\0'));
        };
    }) << QStringLiteral("ERROR!!!!!!!!!!!");
    QTest::newRow("input stays open") << Setup([=](Line &line) {
        line.inputsFollow = false;
        skipWhenStuckAt(line, ProductionTest::Inputs);
    }) << QStringLiteral("ERROR!!!!!!!!!!!");
    QTest::newRow("registration denied") << Setup([=](Line &line) {
        line.rig.device->setRegistration(3);
        skipWhenStuckAt(line, ProductionTest::Registration);
    }) << QStringLiteral("ERROR!!!!!!!!!!!");
    QTest::newRow("LEDs not working") << Setup([](Line &line) { line.start.ledOk = false; })
                                      << QStringLiteral("ERROR!!!!!!!!!!!");
    QTest::newRow("output 1 not working")
        << Setup([](Line &line) { line.outputAnswer = QStringLiteral("n"); })
        << QStringLiteral("ERROR!!!!!!!!!!!");
    // Nobody presses NEXT (error): a step that cannot pass ends the test on its own, naming
    // what it waited for.
    QTest::newRow("unaccepted revision, left alone")
        << Setup([](Line &line) {
               line.rig.device->modem().software = "Revision:1418B05SIM900M64_ST";
           })
        << QStringLiteral("Gave up after 120 s waiting for an accepted modem revision (AT+CGMR): "
                          "the test failed.");
    QTest::newRow("registration denied, left alone")
        << Setup([](Line &line) { line.rig.device->setRegistration(3); })
        << QStringLiteral("Gave up after 120 s waiting for the GSM registration: the test failed.");
    QTest::newRow("IMEI with letters")
        << Setup([](Line &line) { line.rig.device->modem().imei = "35123456789012A"; })
        << QStringLiteral("Hibás IMEI a modemtől: nem 15 számjegy.");
}

void ProductionTestTest::failingUnits()
{
    QFETCH(std::function<void(Line &)>, setup);
    QFETCH(QString, message);
    Line line;
    setup(line);
    QVERIFY(line.test.start(line.start));
    QVERIFY(line.run());
    QCOMPARE(line.passed, std::optional<bool>(false));
    QCOMPARE(line.endText, message);
    const QStringList testLog = line.lines(QStringLiteral("TESTlog.csv"));
    QCOMPARE(testLog.size(), 3);
    QVERIFY2(testLog.last().startsWith(QStringLiteral("ERROR test;%1;").arg(line.stamp())),
             qPrintable(testLog.last()));
    QCOMPARE(QDir(line.dir.path()).entryList(QDir::Files), QStringList{"TESTlog.csv"});
    QVERIFY(line.marker() != 0xBB);
    QVERIFY(!line.rig.device->modemActive());
}

// A record that cannot be written is reported, not a "Successful test!".
void ProductionTestTest::logThatCannotBeWrittenIsNoPass()
{
    Line line;
    QVERIFY(QDir(line.dir.path()).mkdir(QStringLiteral("EXP_ORVAN.csv")));
    QVERIFY(line.test.start(line.start));
    QVERIFY(line.run());
    QCOMPARE(line.passed, std::optional<bool>(false));
    QVERIFY2(line.endText.contains(QStringLiteral("EXP_ORVAN.csv")), qPrintable(line.endText));
    QVERIFY(line.marker() != 0xBB);
    QVERIFY(
        line.lines(QStringLiteral("TESTlog.csv")).last().startsWith(QStringLiteral("ERROR test;")));
}

// A phone number that is not a number, or a start directory that cannot take the log, starts
// nothing: no byte goes to the unit.
void ProductionTestTest::unsafeInputStartsNothing()
{
    Line line;
    line.start.phone = QStringLiteral("123;\rATH");
    QVERIFY(!line.test.start(line.start));
    QVERIFY(!line.test.errorText().isEmpty());
    line.start.phone.clear();
    line.start.startDirectory = line.dir.filePath(QStringLiteral("missing/deeper"));
    QVERIFY(!line.test.start(line.start));
    QVERIFY(!line.test.errorText().isEmpty());
    line.rig.time.advance(5'000);
    QVERIFY(line.rig.device->requestLog().isEmpty());
    QCOMPARE(line.rig.engine().commandCode(), 0);
}

// A modem that answers garbage holds the test at its step; leaving the window ends the test
// with monitor off, and the unit's own program has the line again.
void ProductionTestTest::leavingInsideTheModemGivesTheLineBack()
{
    Line line;
    line.rig.device->modem().setAnswers(VirtualModem::Answers::Garbled);
    QVERIFY(line.test.start(line.start));
    QVERIFY(line.rig.time.runUntil(
        [&] { return line.rig.engine().commandCode() == ProductionTest::ModemImei; }, 120'000));
    line.rig.time.advance(20'000);
    QCOMPARE(line.rig.engine().commandCode(), int(ProductionTest::ModemImei));
    QVERIFY(line.rig.device->modemActive());
    line.test.stop();
    QVERIFY(line.rig.runUntilIdle(20'000));
    QVERIFY(!line.rig.device->modemActive());
    QVERIFY(!line.test.running());
    QVERIFY(!line.passed.has_value());
}

QTEST_GUILESS_MAIN(ProductionTestTest)
#include "tst_productiontest.moc"

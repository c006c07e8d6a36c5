#include "CliOptions.h"
#include "CliProgram.h"
#include "CliRun.h"
#include "CliTime.h"
#include "Console.h"
#include "FormCommands.h"
#include "ProvisionBatch.h"
#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/StopRequests.h"
#include "config/ConfigFile.h"
#include "config/FormSettings.h"
#include "link/Frame.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

// brandok-cli provision on several ports: virtual devices on a jig of virtual ports, every unit
// run in virtual time through the tool's own batch, its devices' memory and its report checked.
class TestCliProvisionPorts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eightDevicesTwoLockedOneSilent();
    void portTakesItsNextUnitWhileOthersRun();
    void stopEndsEveryRunningUnit();
    void sequentialOneAfterAnother();

private:
    struct Result {
        int exitCode = -1;
        QString err;
    };
    // The ports jig1 ... jigN, each with a fresh virtual Orvan.
    void plugDevices(int count);
    // The batch on the jig's ports, as `brandok-cli --port jig1,... provision ...` runs it.
    Result provision(const QByteArray &units, const QStringList &extra = {});
    // The settings a memory shows, by name.
    static QString setting(const QByteArray &memory, const QString &name);
    // What the template with a unit's settings is, sent on its own.
    QByteArray expectedMemory(const QList<FormCommands::Assignment> &settings);
    QJsonArray reportJson() const;
    QList<QByteArray> reportCsv() const;
    static bool isWriteBlock(QByteArrayView request)
    {
        return request.size() == Frame::BlockPacketSize &&
               quint8(request[1]) == quint8(Frame::Command::WriteBlock);
    }
    // Traffic on the port after the given moment.
    int requestsAfter(const QString &port, qint64 us) const;

    QTemporaryDir m_dir;
    QString m_template;
    QString m_folder;
    std::unique_ptr<VirtualCliTime> m_time;
    std::vector<std::unique_ptr<VirtualDevice>> m_devices; // the line only borrows them
    QStringList m_ports;
    // Ports whose next unit comes on a device plugged in after the unit before has ended.
    std::function<void(const QString &port)> m_linkMade;
};

void TestCliProvisionPorts::initTestCase()
{
    QVERIFY(m_dir.isValid());
    CliProgram::installEnglish();
    VirtualDevice device(VirtualDevice::Model::Orvan);
    ConfigFile file;
    file.image.store(0, QByteArrayView(device.memory()).first(MemoryImage::Size));
    for (int i = 0; i < ConfigFile::CustomerFieldCount; ++i)
        file.customer[i] = ConfigFile::imageCustomerText(file.image, i);
    m_template = m_dir.filePath("template.dat");
    QVERIFY(file.save(m_template));
}

void TestCliProvisionPorts::init()
{
    m_time = std::make_unique<VirtualCliTime>();
    m_folder = m_dir.filePath(QTest::currentTestFunction());
    QVERIFY(QDir().mkpath(m_folder));
    m_linkMade = nullptr;
}

void TestCliProvisionPorts::cleanup()
{
    for (const QString &port : std::as_const(m_ports))
        m_time->line().detach(port);
    m_time.reset();
    m_devices.clear();
    m_ports.clear();
}

void TestCliProvisionPorts::plugDevices(int count)
{
    for (int i = 1; i <= count; ++i) {
        m_devices.push_back(std::make_unique<VirtualDevice>(VirtualDevice::Model::Orvan));
        m_ports << QStringLiteral("jig%1").arg(i);
        m_time->line().attach(m_ports.last(), m_devices.back().get());
    }
}

TestCliProvisionPorts::Result TestCliProvisionPorts::provision(const QByteArray &units,
                                                               const QStringList &extra)
{
    const QString unitsPath = QDir(m_folder).filePath("units.csv");
    QFile f(unitsPath);
    if (!f.open(QIODevice::WriteOnly) || f.write(units) != units.size())
        return {};
    f.close();
    QString error;
    const std::optional<CliOptions> options = CliOptions::parse(
        QStringList{"brandok-cli", "--port", m_ports.join(QLatin1Char(',')), "provision",
                    "--template", m_template, "--units", unitsPath, "--report", m_folder} +
            extra,
        &error);
    if (!options)
        return {-1, error};
    Console::Streams streams;
    streams.out = std::tmpfile();
    streams.err = std::tmpfile();
    Console::setStreams(streams);
    VirtualLine &line = m_time->line();
    const auto makeLink = [this, &line](const QString &port) -> std::unique_ptr<SerialLink> {
        if (m_linkMade)
            m_linkMade(port);
        return line.createLink();
    };
    Result r;
    r.exitCode =
        ProvisionBatch::run(*options, CliRun::Setup{}, options->ports(), makeLink, *m_time);
    Console::setStreams({});
    std::fflush(streams.err);
    std::rewind(streams.err);
    QByteArray err;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, streams.err)) > 0;)
        err.append(buffer, qsizetype(n));
    std::fclose(streams.out);
    std::fclose(streams.err);
    r.err = QString::fromUtf8(err);
    return r;
}

QString TestCliProvisionPorts::setting(const QByteArray &memory, const QString &name)
{
    MemoryImage image;
    image.store(0, QByteArrayView(memory).first(MemoryImage::Size));
    const QList<FormSettings::Setting> settings =
        FormSettings::list(FormCommands::formOf(FormCommands::fileOfImage(image)));
    for (const FormSettings::Setting &s : settings)
        if (s.name == name)
            return s.value;
    return QStringLiteral("<missing>");
}

QByteArray TestCliProvisionPorts::expectedMemory(const QList<FormCommands::Assignment> &settings)
{
    // A device of its own, sent the unit alone by the batch one after another.
    VirtualCliTime time;
    VirtualDevice device(VirtualDevice::Model::Orvan);
    time.line().attach("alone", &device);
    QByteArray units = "unit";
    for (const auto &s : settings)
        units += ";" + s.name.toUtf8();
    units += "\nalone";
    for (const auto &s : settings)
        units += ";" + s.value.toUtf8();
    units += "\n";
    QTemporaryDir dir;
    QFile f(dir.filePath("units.csv"));
    if (!f.open(QIODevice::WriteOnly) || f.write(units) != units.size())
        return {};
    f.close();
    const std::optional<CliOptions> options =
        CliOptions::parse({"brandok-cli", "--port", "alone", "provision", "--template", m_template,
                           "--units", f.fileName()},
                          nullptr);
    Console::Streams quiet;
    quiet.out = std::tmpfile();
    quiet.err = std::tmpfile();
    Console::setStreams(quiet);
    const int exit = ProvisionBatch::run(
        *options, CliRun::Setup{}, {"alone"},
        [&time](const QString &) -> std::unique_ptr<SerialLink> {
            return time.line().createLink();
        },
        time);
    Console::setStreams({});
    std::fclose(quiet.out);
    std::fclose(quiet.err);
    time.line().detach("alone");
    return exit == 0 ? device.memory() : QByteArray();
}

QJsonArray TestCliProvisionPorts::reportJson() const
{
    QFile f(QDir(m_folder).filePath("report.json"));
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).array()
                                       : QJsonArray();
}

QList<QByteArray> TestCliProvisionPorts::reportCsv() const
{
    QFile f(QDir(m_folder).filePath("report.csv"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>();
}

int TestCliProvisionPorts::requestsAfter(const QString &port, qint64 us) const
{
    int n = 0;
    for (const VirtualLine::TraceEntry &e : m_time->line().trace())
        n += e.port == port && e.direction == VirtualLine::Direction::ToDevice && e.startUs > us;
    return n;
}

// Eight units on eight devices at once: two devices locked (no code given), one falling silent
// in the middle of its write. Each of the others holds the template with its own unit's
// settings, byte for byte what a unit sent on its own leaves; the report has every unit's row
// in the units file's order, whatever order they ended in; the locked devices hold what they
// held.
void TestCliProvisionPorts::eightDevicesTwoLockedOneSilent()
{
    plugDevices(8);
    m_devices[2]->lock("4321");
    m_devices[5]->lock("4321");
    const QByteArray lockedBefore = m_devices[2]->memory();
    m_devices[6]->silenceFrom(
        [writes = 0](QByteArrayView r) mutable { return isWriteBlock(r) && ++writes == 3; },
        3'600'000);

    QByteArray units = "unit;phones.1;customer.customerName\n";
    for (int i = 1; i <= 8; ++i)
        units += QStringLiteral("U%1;+3630100000%1;Ügyfél %1\n").arg(i).toUtf8();
    const Result r = provision(units);
    QCOMPARE(r.exitCode, 1);

    // Every unit waits on its own port before any of them ends: they run side by side.
    const qsizetype firstEnd = r.err.indexOf(QRegularExpression("unit U\\d: "));
    for (int i = 1; i <= 8; ++i) {
        const qsizetype start = r.err.indexOf(
            QStringLiteral("unit %1 of 8 (U%1): waiting for a device on jig%1").arg(i));
        QVERIFY2(start >= 0 && start < firstEnd, qPrintable(r.err));
    }

    const QString device = QStringLiteral("Orvan GSM (family 72), firmware 8.9");
    const QString locked = QStringLiteral(
        "write failed: The module is locked with a security code: the command was not carried "
        "out.\nThe module now holds only part of the new settings: the data must be sent again!");
    const QString silent = QStringLiteral("no answer from the device on jig7 within 20 s (write)");
    const QString ok = QStringLiteral("written, read back and compared");
    const QStringList messages{ok, ok, locked, ok, ok, locked, silent, ok};
    const QJsonArray lines = reportJson();
    const QList<QByteArray> csv = reportCsv();
    QCOMPARE(lines.size(), 8);
    QCOMPARE(csv.size(), 10); // the header, eight rows, nothing after the last line end
    QCOMPARE(csv.value(0), QByteArray("unit;device;time;result;message;differences\r"));
    const QRegularExpression time("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$");
    for (int i = 0; i < 8; ++i) {
        const QJsonObject line = lines.at(i).toObject();
        const bool good = messages[i] == ok;
        const QString unit = QStringLiteral("U%1").arg(i + 1);
        QCOMPARE(line["unit"].toString(), unit);
        QCOMPARE(line["device"].toString(), device);
        QVERIFY(time.match(line["time"].toString()).hasMatch());
        QCOMPARE(line["result"].toString(), good ? QStringLiteral("ok") : QStringLiteral("failed"));
        QCOMPARE(line["message"].toString(), messages[i]);
        QCOMPARE(line["differences"].toArray().size(), 0);
        // The same row in the CSV file, whole, on a line of its own (a line end in a cell
        // becomes a blank).
        QCOMPARE(QString::fromLatin1(csv.value(i + 1)),
                 QStringLiteral("%1;%2;%3;%4;%5;\r")
                     .arg(unit, device, line["time"].toString(), line["result"].toString(),
                          QString(messages[i]).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    }

    for (int i : {0, 1, 3, 4, 7}) {
        const QByteArray expected =
            expectedMemory({{"phones.1", QStringLiteral("+3630100000%1").arg(i + 1)},
                            {"customer.customerName", QStringLiteral("Ügyfél %1").arg(i + 1)}});
        QVERIFY(!expected.isEmpty());
        QVERIFY2(m_devices[i]->memory() == expected, qPrintable(m_ports[i]));
        QCOMPARE(setting(m_devices[i]->memory(), "phones.1"),
                 QStringLiteral("+3630100000%1").arg(i + 1));
    }
    QVERIFY(m_devices[2]->memory() == lockedBefore);
    QVERIFY(m_devices[5]->memory() == lockedBefore);
}

// Two ports, four units: the first port's device is locked, so its unit ends at once and the
// port takes its next unit (on a new device) while the second port is still writing its first.
void TestCliProvisionPorts::portTakesItsNextUnitWhileOthersRun()
{
    plugDevices(2);
    m_devices[0]->lock("4321");
    // The technician swaps the device on a port once its unit has ended: unplugged a second
    // after the next unit starts waiting, the new one plugged in two seconds later.
    QHash<QString, int> links;
    std::vector<std::unique_ptr<VirtualDevice>> next;
    m_linkMade = [&](const QString &port) {
        if (links[port]++ == 0)
            return;
        next.push_back(std::make_unique<VirtualDevice>(VirtualDevice::Model::Orvan));
        VirtualDevice *device = next.back().get();
        VirtualLine &line = m_time->line();
        m_time->virtualScheduler().callAfter(1'000'000, [&line, port] { line.detach(port); });
        m_time->virtualScheduler().callAfter(3'000'000,
                                             [&line, port, device] { line.attach(port, device); });
    };
    const Result r = provision("unit;phones.1\nU1;+36301000001\nU2;+36301000002\n"
                               "U3;+36301000003\nU4;+36301000004\n");
    QCOMPARE(r.exitCode, 1);
    // U3 takes jig1 before U2 has ended on jig2.
    const qsizetype u3 = r.err.indexOf("unit 3 of 4 (U3): waiting for a device on jig1");
    QVERIFY2(u3 >= 0 && u3 < r.err.indexOf("unit U2: ok"), qPrintable(r.err));
    QVERIFY2(r.err.indexOf("unit 4 of 4 (U4): waiting for a device on jig2") >
                 r.err.indexOf("unit U2: ok"),
             qPrintable(r.err));

    const QJsonArray lines = reportJson();
    QCOMPARE(lines.size(), 4);
    const QStringList results{"failed", "ok", "ok", "ok"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(lines.at(i)["unit"].toString(), QStringLiteral("U%1").arg(i + 1));
        QCOMPARE(lines.at(i)["result"].toString(), results[i]);
    }
    // Each device holds its own unit: jig2's first device U2, the new ones U3 and U4.
    QCOMPARE(setting(m_devices[1]->memory(), "phones.1"), QStringLiteral("+36301000002"));
    QCOMPARE(next.size(), size_t(2));
    QCOMPARE(setting(next[0]->memory(), "phones.1"), QStringLiteral("+36301000003"));
    QCOMPARE(setting(next[1]->memory(), "phones.1"), QStringLiteral("+36301000004"));
    cleanup(); // before the new devices go
}

// SIGTERM while four units write and two more wait for their ports: every running unit ends
// as failed in the report, none starts after it, and every device is left in its normal mode
// with nothing more sent to it.
void TestCliProvisionPorts::stopEndsEveryRunningUnit()
{
    plugDevices(4);
    // The request comes once every device is taking blocks.
    std::unique_ptr<SchedulerTimer> watch = m_time->scheduler().createTimer();
    watch->onTimeout = [&] {
        for (const auto &device : m_devices)
            if (std::none_of(device->requestLog().cbegin(), device->requestLog().cend(),
                             isWriteBlock))
                return;
        watch->stop();
        emit StopRequests::instance().requested(SIGTERM, QStringLiteral("SIGTERM"));
    };
    watch->start(10);
    QByteArray units = "unit;phones.1\n";
    for (int i = 1; i <= 6; ++i)
        units += QStringLiteral("U%1;+3630100000%1\n").arg(i).toUtf8();
    const Result r = provision(units);
    QCOMPARE(r.exitCode, 128 + SIGTERM);
    const qint64 endedUs = m_time->virtualScheduler().nowUs();

    const QJsonArray lines = reportJson();
    QCOMPARE(lines.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(lines.at(i)["unit"].toString(), QStringLiteral("U%1").arg(i + 1));
        QCOMPARE(lines.at(i)["result"].toString(), QStringLiteral("failed"));
        QCOMPARE(lines.at(i)["message"].toString(),
                 QStringLiteral("interrupted by SIGTERM during the write; the device holds only "
                                "part of the new configuration: write it again"));
    }
    QVERIFY(!r.err.contains("(U5)"));
    QVERIFY(!r.err.contains("(U6)"));

    // Nothing is left running: a minute later no port has heard anything more.
    m_time->virtualScheduler().advance(60'000);
    for (int i = 0; i < 4; ++i) {
        const VirtualDevice &device = *m_devices[i];
        QVERIFY(!device.modemActive());
        QVERIFY(!device.monitorOn());
        QCOMPARE(device.pendingInput(), 0);
        QCOMPARE(requestsAfter(m_ports[i], endedUs), 0);
    }
}

// --sequential on several ports: one unit after another, as before. No port hears anything
// before the unit of the port before has ended, and the rows come in the order the units ran.
void TestCliProvisionPorts::sequentialOneAfterAnother()
{
    plugDevices(3);
    m_devices[0]->lock("4321");
    const Result r = provision("unit;phones.1\nU1;+36301000001\nU2;+36301000002\n"
                               "U3;+36301000003\n",
                               {"--sequential"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.indexOf("unit U1: failed") < r.err.indexOf("unit 2 of 3 (U2)"),
             qPrintable(r.err));
    QVERIFY2(r.err.indexOf("unit U2: ok") < r.err.indexOf("unit 3 of 3 (U3)"), qPrintable(r.err));
    qint64 lastUs = -1;
    for (const QString &port : std::as_const(m_ports)) {
        qint64 firstUs = -1;
        qint64 endUs = -1;
        for (const VirtualLine::TraceEntry &e : m_time->line().trace())
            if (e.port == port) {
                if (firstUs < 0)
                    firstUs = e.startUs;
                endUs = e.endUs;
            }
        QVERIFY2(firstUs > lastUs, qPrintable(port));
        lastUs = endUs;
    }
    const QJsonArray lines = reportJson();
    QCOMPARE(lines.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(lines.at(i)["result"].toString(),
                 i == 0 ? QStringLiteral("failed") : QStringLiteral("ok"));
}

QTEST_GUILESS_MAIN(TestCliProvisionPorts)
#include "tst_cliprovisionports.moc"

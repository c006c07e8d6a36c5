#include "../PosixOnly.h"
#include "CliHarness.h"
#include "EndToEnd.h"
#include "FormCommands.h"
#include "ProvisionReport.h"
#include "VirtualDevice.h"
#include "config/ConfigFile.h"
#include "config/FormSettings.h"
#include "session/DeviceDocument.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// brandok-cli provision: a template and a units file, devices one after another.
class TestCliProvision : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void badUnitsFiles_data();
    void badUnitsFiles();
    void batchOnThreeDevices();
    void virtualUnitsOneAfterAnother();
    void onePortDeviceAfterDevice();
    void reportCellsAreText();
    void manyRowsLastOneNamed();
    void rowsAppliedAsIfAlone();

private:
    struct Result {
        int exitCode = -1;
        QString out;
        QString err;
    };
    static Result run(const QStringList &arguments, const QStringList &environment = {})
    {
        const CliHarness::Result r =
            CliHarness::run(QStringList{"--settings", "settings.ini"} + arguments, environment);
        return {r.exitCode, QString::fromUtf8(r.out), QString::fromUtf8(r.err)};
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return {};
        return f.fileName();
    }
    // The settings a configuration file shows, by name, through `dump`.
    static QString dumped(const QString &file, const QString &name)
    {
        const Result r = run({"dump", file});
        for (const QString &line : r.out.split(QLatin1Char('\n')))
            if (line.startsWith(name + QStringLiteral(" = ")))
                return line.mid(name.size() + 3);
        return QStringLiteral("<missing>");
    }
    // The tool's own lines, without the warnings of the checks before a write.
    static QString progress(const QString &err)
    {
        QStringList lines = err.split(QLatin1Char('\n'));
        lines.removeIf([](const QString &l) { return l.startsWith(QLatin1String("warning:")); });
        return lines.join(QLatin1Char('\n'));
    }
    static QJsonArray reportJson(const QString &folder)
    {
        QFile f(QDir(folder).filePath("report.json"));
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).array()
                                           : QJsonArray();
    }

    QTemporaryDir m_dir;
    QString m_template;
};

void TestCliProvision::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QDir::setCurrent(m_dir.path());
    VirtualDevice device(VirtualDevice::Model::Orvan);
    ConfigFile file;
    file.image.store(0, QByteArrayView(device.memory()).first(MemoryImage::Size));
    for (int i = 0; i < ConfigFile::CustomerFieldCount; ++i)
        file.customer[i] = ConfigFile::imageCustomerText(file.image, i);
    m_template = path("template.dat");
    QVERIFY(file.save(m_template));
}

void TestCliProvision::badUnitsFiles_data()
{
    QTest::addColumn<QByteArray>("units");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown setting")
        << QByteArray("unit;phones.1;ringTone\r\nU1;+36301111111;3\r\n") << 2
        << "row 1: column 3 names an unknown setting \"ringTone\"";
    QTest::newRow("no unit column")
        << QByteArray("phones.1\n+36301111111\n") << 2 << "row 1: no \"unit\" column";
    QTest::newRow("missing cell")
        << QByteArray("unit;phones.1;phones.2\nU1;+36301111111;+36302222222\nU2;+36303333333\n")
        << 2 << "row 3: no value for \"phones.2\" (column 3)";
    QTest::newRow("too many cells") << QByteArray("unit,phones.1\nU1,+36301111111,+36302222222\n")
                                    << 2 << "row 2: 3 cells, the header names 2";
    QTest::newRow("duplicate unit")
        << QByteArray("unit;phones.1\nU1;+36301111111\n\nU1;+36302222222\n") << 2
        << "row 4: unit \"U1\" is already on row 2";
    QTest::newRow("not UTF-8") << QByteArray(
                                      "unit;customer.customerName\nU1;Kovacs\nU2;Kov\xe1\x63s\n")
                               << 2 << "row 3 is not UTF-8 text";
    QTest::newRow("UTF-16") << QByteArray("\xff\xfeu\0n\0i\0t\0", 10) << 2 << "UTF-16";
    QTest::newRow("quote left open")
        << QByteArray("unit;customer.customerName\nU1;\"Kovacs\nU2;x\n") << 2
        << "row 2: a quote is not closed";
    QTest::newRow("value of the wrong kind")
        << QByteArray("unit;ringSeconds\nU1;30\nU2;many\n") << 2 << "row 3 (unit U2)";
    QTest::newRow("fails the checks")
        << QByteArray("unit;monitoringPhone1\nU1;+36301111111\nU2;06-1-234-5678\n") << 7
        << "row 3 (unit U2): the result fails the checks before a write";
    QTest::newRow("a value the device cannot hold")
        << QByteArray("unit;customer.customerName\nU1;\xe5\xbc\xa0\xe4\xb8\x89\n") << 7
        << "row 2 (unit U1): the result fails the checks before a write";
}

// A bad units file is refused with the row named before a device is touched, and the report
// of an earlier run stays as it was.
void TestCliProvision::badUnitsFiles()
{
    QFETCH(QByteArray, units);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString folder = path("bad-report");
    QDir().mkpath(folder);
    const QByteArray earlier = R"([{"unit":"U0","device":"Orvan","time":"2026-12-01 10:00:00",)"
                               R"("result":"ok","message":"","differences":[]}])";
    QFile report(QDir(folder).filePath("report.json"));
    QVERIFY(report.open(QIODevice::WriteOnly) && report.write(earlier) == earlier.size());
    report.close();

    const QString file = write(QStringLiteral("units.csv"), units);
    const Result r = run({"--trace", "--virtual", "orvan", "provision", "--template", m_template,
                          "--units", file, "--report", folder});
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY2(r.err.contains("nothing was written"), qPrintable(r.err));
    QVERIFY2(!r.err.contains("-> "), qPrintable(r.err)); // not one frame went out
    QVERIFY(report.open(QIODevice::ReadOnly));
    QCOMPARE(report.readAll(), earlier);
    QVERIFY(!QFile::exists(QDir(folder).filePath("report.csv")));
}

// Three devices on three ports, the second one locked: the batch goes on past it, reports
// every unit, writes each device its own settings, and a second run skips the units done or,
// with --retry-failed and the code at hand, finishes the locked one.
void TestCliProvision::batchOnThreeDevices()
{
    if (!PosixOnly::available)
        QSKIP(PosixOnly::NoPseudoTerminals);
    END_TO_END_ONLY;
    std::array<std::unique_ptr<QProcess>, 3> devsims;
    QStringList ports;
    for (int i = 0; i < 3; ++i) {
        devsims[i] = std::make_unique<QProcess>();
        devsims[i]->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{"--model", "orvan"};
        if (i == 1)
            arguments << "--lock"
                      << "sesame";
        devsims[i]->start(QStringLiteral(BRANDOK_DEVSIM), arguments);
        QVERIFY(devsims[i]->waitForStarted());
        QVERIFY(devsims[i]->waitForReadyRead(10'000));
        ports << QString::fromLocal8Bit(devsims[i]->readLine()).trimmed();
    }
    const QString units =
        write(QStringLiteral("three.csv"), "\xEF\xBB\xBFunit;phones.1;customer.customerName\r\n"
                                           "U1;+36301111111;\"Kov\xc3\xa1\x63s; Bt.\"\r\n"
                                           "U2;+36302222222;Nagy\r\n"
                                           "U3;+36303333333;\"\"\r\n");
    const QString folder = path("three");
    QDir().mkpath(folder);
    const QStringList batch{"--port",    ports.join(QLatin1Char(',')),
                            "provision", "--template",
                            m_template,  "--units",
                            units,       "--report",
                            folder};

    const Result first = run(batch);
    QVERIFY2(first.exitCode == 1, qPrintable(first.err.right(600)));
    QVERIFY2(first.err.contains("unit 1 of 3 (U1): waiting for a device on " + ports[0]),
             qPrintable(first.err));
    QVERIFY2(first.err.contains("unit U2: failed: write failed: The module is locked"),
             qPrintable(progress(first.err)));
    QVERIFY2(first.out.contains("2 units provisioned, 1 failed"), qPrintable(first.out));
    QJsonArray lines = reportJson(folder);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0)["unit"].toString(), QStringLiteral("U1"));
    QCOMPARE(lines.at(0)["result"].toString(), QStringLiteral("ok"));
    QVERIFY(lines.at(0)["device"].toString().startsWith("Orvan"));
    QVERIFY(!lines.at(0)["time"].toString().isEmpty());
    QCOMPARE(lines.at(1)["result"].toString(), QStringLiteral("failed"));
    QVERIFY(lines.at(1)["message"].toString().contains("locked"));
    QCOMPARE(lines.at(2)["result"].toString(), QStringLiteral("ok"));
    QFile csv(QDir(folder).filePath("report.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> csvLines = csv.readAll().split('\n');
    QCOMPARE(csvLines.value(0), QByteArray("unit;device;time;result;message;differences\r"));
    QVERIFY(csvLines.value(2).startsWith("U2;Orvan"));
    QVERIFY(csvLines.value(2).contains(";failed;"));
    csv.close();

    // What each device holds now, read back through the tool.
    // A configuration file keeps an empty customer text as one blank.
    const QStringList expected[] = {{"+36301111111", "Kovács; Bt."}, {}, {"+36303333333", " "}};
    for (int i : {0, 2}) {
        const QString read = path(QStringLiteral("unit%1.dat").arg(i + 1));
        QCOMPARE(run({"--port", ports[i], "read", "--out", read}).exitCode, 0);
        QCOMPARE(dumped(read, "phones.1"), expected[i][0]);
        QCOMPARE(dumped(read, "customer.customerName"), expected[i][1]);
    }

    // Started again: every unit has its line, nothing is done, the failure still counts.
    const Result again = run(batch);
    QCOMPARE(again.exitCode, 1);
    QVERIFY2(again.err.contains("3 of 3 units already reported"), qPrintable(again.err));
    QCOMPARE(reportJson(folder), lines);

    // The locked unit again, with its code: only U2 runs, on its own port.
    const Result retry =
        run(batch + QStringList{"--retry-failed"}, {"BRANDOK_SECURITY_CODE=sesame"});
    QCOMPARE(retry.exitCode, 0);
    QVERIFY2(retry.err.contains("unit 1 of 1 (U2): waiting for a device on " + ports[1]),
             qPrintable(retry.err));
    const QJsonArray after = reportJson(folder);
    QCOMPARE(after.size(), 3);
    QCOMPARE(after.at(0), lines.at(0));
    QCOMPARE(after.at(2), lines.at(2));
    QCOMPARE(after.at(1)["result"].toString(), QStringLiteral("ok"));

    for (auto &devsim : devsims) {
        devsim->terminate();
        QVERIFY(devsim->waitForFinished(10'000));
    }
}

// With a built-in virtual device every unit gets a fresh one; the report goes beside the
// units file when no folder is named.
void TestCliProvision::virtualUnitsOneAfterAnother()
{
    QDir().mkpath(path("virtual"));
    const QString units = path("virtual/units.csv");
    QFile f(units);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("unit,phones.2\nA-1,+36201234567\nA-2,+36201234568\n");
    f.close();
    const Result r =
        run({"--virtual", "orvan", "provision", "--template", m_template, "--units", units});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err.right(600)));
    const QJsonArray lines = reportJson(path("virtual"));
    QCOMPARE(lines.size(), 2);
    for (const QJsonValue &line : lines) {
        QCOMPARE(line["result"].toString(), QStringLiteral("ok"));
        QCOMPARE(line["differences"].toArray().size(), 0);
    }
}

// One port for every unit: the second unit waits until the first device is gone and the next
// one answers behind the same name.
void TestCliProvision::onePortDeviceAfterDevice()
{
    if (!PosixOnly::available)
        QSKIP(PosixOnly::NoPseudoTerminals);
    END_TO_END_ONLY;
    const QString port = path("jig");
    const auto startDevice = [&](QProcess &devsim, const QString &dump) {
        devsim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        devsim.start(QStringLiteral(BRANDOK_DEVSIM),
                     {"--model", "orvan", "--link", port, "--dump", dump});
        return devsim.waitForStarted() && devsim.waitForReadyRead(10'000);
    };
    QProcess first;
    QVERIFY(startDevice(first, path("first.bin")));
    const QString units =
        write(QStringLiteral("jig.csv"), "unit;phones.1\nJ1;+36301111111\nJ2;+36302222222\n");
    QDir().mkpath(path("jig-report"));
    QProcess batch;
    batch.setStandardInputFile(QProcess::nullDevice());
    batch.start(QStringLiteral(BRANDOK_CLI),
                {"--settings", "settings.ini", "--port", port, "--trace", "provision", "--template",
                 m_template, "--units", units, "--report", path("jig-report")});
    QByteArray err;
    QTRY_VERIFY_WITH_TIMEOUT((err += batch.readAllStandardError()).contains("unit J1: ok"), 60'000);
    // The first device still answers: however often the batch asks it (the trace shows each
    // request), the second unit does not take it.
    const qsizetype asked = err.count("->");
    QTRY_VERIFY_WITH_TIMEOUT((err += batch.readAllStandardError()).count("->") >= asked + 5,
                             30'000);
    QVERIFY2(!err.contains("unit J2"), err.constData());
    QCOMPARE(reportJson(path("jig-report")).size(), 1);

    first.terminate();
    QVERIFY(first.waitForFinished(10'000));
    QProcess second;
    QVERIFY(startDevice(second, path("second.bin")));
    QVERIFY(batch.waitForFinished(60'000));
    err += batch.readAllStandardError();
    QVERIFY2(batch.exitCode() == 0, qPrintable(progress(QString::fromUtf8(err))));
    second.terminate();
    QVERIFY(second.waitForFinished(10'000));

    // Each device holds its own unit's number.
    const std::pair<QString, QString> devices[] = {{path("first.bin"), "+36301111111"},
                                                   {path("second.bin"), "+36302222222"}};
    for (const auto &[dump, number] : devices) {
        QFile f(dump);
        QVERIFY(f.open(QIODevice::ReadOnly));
        ConfigFile file;
        file.image.store(0, f.readAll().first(MemoryImage::Size));
        for (int c = 0; c < ConfigFile::CustomerFieldCount; ++c)
            file.customer[c] = ConfigFile::imageCustomerText(file.image, c);
        const QString dat = dump + QStringLiteral(".dat");
        QVERIFY(file.save(dat));
        QCOMPARE(dumped(dat, "phones.1"), number);
    }
}

// The report's cells keep to their line, and a cell a spreadsheet would run is marked as text.
void TestCliProvision::reportCellsAreText()
{
    ProvisionReport report;
    report.put({"+36+cmd|' /C calc'!A0", "Orvan", "2026-12-12 21:30:05", false, "=1+1;x", {}});
    report.put({"U2", "Orvan", "2026-12-12 21:30:06", true, "-12.5", {}});
    const QList<QByteArray> lines = report.csv().split('\n');
    QCOMPARE(lines.value(1),
             QByteArray("'+36+cmd|' /C calc'!A0;Orvan;2026-12-12 21:30:05;failed;'=1+1 x;\r"));
    QCOMPARE(lines.value(2), QByteArray("U2;Orvan;2026-12-12 21:30:06;ok;-12.5;\r"));
}

// A units file of thousands of rows is checked row by row before anything is sent; the bad
// last row is named. (The time it takes is measured by brandok-bench-provision.)
void TestCliProvision::manyRowsLastOneNamed()
{
    QByteArray units = "unit;phones.1;customer.customerName;inputs.1.smsText\n";
    constexpr int Rows = 3000;
    for (int i = 1; i < Rows; ++i)
        units += QStringLiteral("U%1;+3630%2;Ügyfél %1;Riasztás %1\n")
                     .arg(i)
                     .arg(i, 7, 10, QLatin1Char('0'))
                     .toUtf8();
    units += "LAST;+3630123x567;Ügyfél;Riasztás\n";
    const QString file = write(QStringLiteral("many.csv"), units);
    const Result r = run({"--trace", "--virtual", "orvan", "provision", "--template", m_template,
                          "--units", file, "--report", path(".")});
    QCOMPARE(r.exitCode, 7);
    QVERIFY2(r.err.contains(QStringLiteral("row %1 (unit LAST)").arg(Rows + 1)),
             qPrintable(r.err.right(400)));
    QVERIFY(!r.err.contains("-> "));
}

// One template, many rows: each row's file is what packing that row alone over the template
// gives (the template's form packed before and after the row's settings, the bytes that differ
// taken over), whatever rows came before it: the texts with accents the device stores in its
// own way, the caller list and the customer fields.
void TestCliProvision::rowsAppliedAsIfAlone()
{
    ConfigFile base;
    QVERIFY(base.load(m_template));
    const auto alone = [&base](const QList<FormCommands::Assignment> &row) {
        DeviceDocument document = DeviceDocument::ofImage(base.image);
        document.decodeFile(document.image(), base.customer);
        CommunicatorForm after = document.form();
        for (const FormCommands::Assignment &a : row)
            if (!FormSettings::assign(after, a.name, a.value).isEmpty())
                return ConfigFile();
        const auto pack = [&](const CommunicatorForm &form) {
            DeviceDocument d(document.device());
            d.form() = form;
            MemoryImage image = base.image;
            d.pack(image);
            d.packCallerList(image);
            return image;
        };
        const MemoryImage from = pack(document.form());
        const MemoryImage to = pack(after);
        ConfigFile out = base;
        for (int i = 0; i < MemoryImage::Size; ++i)
            if (from.at(i) != to.at(i))
                out.image.set(i, to.at(i));
        for (int i = 0; i < ConfigFile::CustomerFieldCount; ++i)
            if (document.form().customer[i] != after.customer[i])
                out.customer[i] = after.customer[i];
        return out;
    };
    const QList<QList<FormCommands::Assignment>> rows = {
        {{"customer.customerName", "Kovács Ágnes"}, {"inputs.1.smsText", "Betörés a pincében"}},
        {{"callers.1.number", "06301112222"}, {"phones.1", "+36309998877"}},
        {{"inputs.1.smsText", "Tűz"}, {"callers.1.number", ""}},
        {},
    };
    const FormCommands::Applier applier(base);
    for (int round = 0; round < 2; ++round) {
        for (qsizetype k = 0; k < rows.size(); ++k) {
            const FormCommands::Applied applied = applier.apply(rows.at(k));
            QCOMPARE(applied.code, 0);
            QVERIFY(applied.file);
            const ConfigFile expected = alone(rows.at(k));
            QVERIFY2(applied.file->image == expected.image, qPrintable(QString::number(k)));
            QCOMPARE(applied.file->customer, expected.customer);
        }
    }
    // A value the file cannot hold is found after other rows too.
    QCOMPARE(applier.apply({{"customer.customerName", "张三"}}).code, 7);
}

QTEST_GUILESS_MAIN(TestCliProvision)
#include "tst_cliprovision.moc"

#include "VirtualDevice.h"
#include "config/ConfigFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// brandok-cli's dump and diff: every setting of a configuration file by its stable name.
class TestCliForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dump();
    void dumpJson();
    void everySettingOfAReadFile();
    void controlCharactersEscaped();
    void fullOutput();
    void diff_data();
    void diff();
    void usageErrors_data();
    void usageErrors();
    void missingFile();

private:
    struct Result {
        int exitCode = -1;
        QString out;
        QString err;
    };
    Result run(const QStringList &arguments);
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // The virtual Orvan's configuration as a file, changed by `edit`.
    QString makeFile(const QString &name, const std::function<void(ConfigFile &)> &edit = {});

    QTemporaryDir m_dir;
};

TestCliForm::Result TestCliForm::run(const QStringList &arguments)
{
    QProcess cli;
    cli.setStandardInputFile(QProcess::nullDevice());
    cli.start(QStringLiteral(BRANDOK_CLI), arguments);
    Result r;
    if (!cli.waitForFinished(30'000)) {
        cli.kill();
        cli.waitForFinished();
        return r;
    }
    r.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    r.out = QString::fromUtf8(cli.readAllStandardOutput());
    r.err = QString::fromUtf8(cli.readAllStandardError());
    return r;
}

QString TestCliForm::makeFile(const QString &name, const std::function<void(ConfigFile &)> &edit)
{
    VirtualDevice device(VirtualDevice::Model::Orvan);
    ConfigFile file;
    file.image.store(0, QByteArrayView(device.memory()).first(MemoryImage::Size));
    for (int i = 0; i < ConfigFile::CustomerFieldCount; ++i)
        file.customer[i] = ConfigFile::imageCustomerText(file.image, i);
    if (edit)
        edit(file);
    const QString p = path(name);
    if (!file.save(p))
        return {};
    return p;
}

void TestCliForm::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestCliForm::dump()
{
    const QString file = makeFile(QStringLiteral("a.dat"));
    const Result r = run({"dump", file});
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(lines.contains("phones.1 = +36301234567"));
    QVERIFY(lines.contains("phones.5 = "));
    QVERIFY(lines.contains("inputs.1.type = 3"));
    QVERIFY(lines.contains("inputs.1.sms = 1,2"));
    QVERIFY(lines.contains("ringSeconds = 30"));
    QVERIFY(lines.contains("customer.customerName = Minta Kft."));
    QVERIFY(lines.contains("accountCode = 1234"));
    // Codes are masked unless asked for.
    QVERIFY(lines.contains("smsSecurityCode = ****"));
    QVERIFY(!r.out.contains("7390"));
    const Result shown = run({"dump", "--show-secrets", file});
    QVERIFY(shown.out.contains("smsSecurityCode = 7390\n"));
    // Every line is "name = value" with a name used once.
    QSet<QString> names;
    for (const QString &line : lines) {
        const QString name = line.section(QStringLiteral(" = "), 0, 0);
        QVERIFY2(!name.isEmpty() && !names.contains(name), qPrintable(line));
        names.insert(name);
    }
}

void TestCliForm::dumpJson()
{
    const QString file = makeFile(QStringLiteral("j.dat"), [](ConfigFile &f) {
        f.image.store(992, QByteArray("Vissza \"ok\"\xFF"));
    });
    const Result r = run({"dump", "--json", file});
    QCOMPARE(r.exitCode, 0);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject o = doc.object();
    QCOMPARE(o.value("phones.2").toString(), QStringLiteral("+36201234568"));
    QCOMPARE(o.value("restoreText").toString(), QStringLiteral("Vissza \"ok\""));
    QCOMPARE(o.value("pcSecurityCode").toString(), QString());
    QCOMPARE(o.value("smsSecurityCode").toString(), QStringLiteral("****"));
}

void TestCliForm::everySettingOfAReadFile()
{
    // A file as `read` writes it: zeros wherever the device sent nothing.
    const QString file = path(QStringLiteral("read.dat"));
    QCOMPARE(run({"--virtual", "orvan", "read", "--out", file}).exitCode, 0);
    const Result text = run({"dump", file});
    QCOMPARE(text.exitCode, 0);
    const Result json = run({"dump", "--json", file});
    QCOMPARE(json.exitCode, 0);
    const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
    const QStringList lines = text.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), o.size());
    for (const QString &line : lines)
        QVERIFY2(o.contains(line.section(QStringLiteral(" = "), 0, 0)), qPrintable(line));
    QVERIFY(!text.out.contains(QChar(0)));
}

void TestCliForm::controlCharactersEscaped()
{
    const QString a = makeFile(QStringLiteral("plain.dat"));
    const QString b = makeFile(QStringLiteral("control.dat"), [](ConfigFile &f) {
        f.image.store(992, QByteArray("Vissza\x00\x1b\\ok\xFF", 12));
    });
    const Result dump = run({"dump", b});
    QCOMPARE(dump.exitCode, 0);
    QVERIFY2(dump.out.contains(QStringLiteral("\nrestoreText = Vissza\\x00\\x1b\\\\ok\n")),
             qPrintable(dump.out));
    const Result diff = run({"diff", a, b});
    QCOMPARE(diff.exitCode, 1);
    QVERIFY2(diff.out.contains(QStringLiteral("restoreText: ")) &&
                 diff.out.contains(QStringLiteral(" -> Vissza\\x00\\x1b\\\\ok\n")),
             qPrintable(diff.out));
    // The JSON form keeps its own escapes and reads back to the device text.
    const Result json = run({"dump", "--json", b});
    QCOMPARE(QJsonDocument::fromJson(json.out.toUtf8()).object().value("restoreText").toString(),
             QString::fromLatin1("Vissza\0\x1b\\ok", 11));
}

void TestCliForm::fullOutput()
{
    // Results that cannot be written are a failure with the system's reason.
    QProcess cli;
    cli.setStandardInputFile(QProcess::nullDevice());
    cli.setStandardOutputFile(QStringLiteral("/dev/full"));
    cli.start(QStringLiteral(BRANDOK_CLI), {"dump", makeFile(QStringLiteral("full.dat"))});
    QVERIFY(cli.waitForFinished(30'000));
    QCOMPARE(cli.exitCode(), 5);
    QVERIFY(cli.readAllStandardError().contains("No space left on device"));
}

void TestCliForm::diff_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::newRow("text") << QStringList{} << 1
                          << "phones.2: +36201234568 -> +36209999999\n"
                             "smsSecurityCode: **** -> ****\n"
                             "ringSeconds: 30 -> 45\n";
    QTest::newRow("secrets shown") << QStringList{"--show-secrets"} << 1
                                   << "phones.2: +36201234568 -> +36209999999\n"
                                      "smsSecurityCode: 7390 -> 1111\n"
                                      "ringSeconds: 30 -> 45\n";
    QTest::newRow("json")
        << QStringList{"--json"} << 1
        << "[{\"name\":\"phones.2\",\"a\":\"+36201234568\",\"b\":\"+36209999999\"},"
           "{\"name\":\"smsSecurityCode\",\"a\":\"****\",\"b\":\"****\"},"
           "{\"name\":\"ringSeconds\",\"a\":\"30\",\"b\":\"45\"}]\n";
}

void TestCliForm::diff()
{
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    const QString a = makeFile(QStringLiteral("a.dat"));
    const QString b = makeFile(QStringLiteral("b.dat"), [](ConfigFile &f) {
        f.image.store(272, QByteArray("+36209999999\xFF"));
        f.image.set(78, 45);
        f.image.store(0, QByteArray("1111"));
        f.image.set(75, 0x5A); // no setting lives here: not a difference
    });
    const Result r = run(QStringList{"diff"} + options + QStringList{a, b});
    QCOMPARE(r.out, out);
    QCOMPARE(r.exitCode, exitCode);
    const Result same = run(QStringList{"diff"} + options + QStringList{a, a});
    QCOMPARE(same.exitCode, 0);
    QCOMPARE(same.out, options.contains("--json") ? QStringLiteral("[]\n") : QString());
}

void TestCliForm::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("dump without a file") << QStringList{"dump"};
    QTest::newRow("dump with two files") << QStringList{"dump", "a.dat", "b.dat"};
    QTest::newRow("diff with one file") << QStringList{"diff", "a.dat"};
    QTest::newRow("dump with --out") << QStringList{"dump", "a.dat", "--out", "b.dat"};
    QTest::newRow("show-secrets on identify") << QStringList{"--show-secrets", "identify"};
    QTest::newRow("dump on a device") << QStringList{"--virtual", "orvan", "dump", "a.dat"};
}

void TestCliForm::usageErrors()
{
    QFETCH(QStringList, arguments);
    const Result r = run(arguments);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY(r.err.startsWith("brandok-cli: "));
}

void TestCliForm::missingFile()
{
    const Result r = run({"diff", makeFile(QStringLiteral("a.dat")), path("missing.dat")});
    QCOMPARE(r.exitCode, 5);
    QVERIFY(r.out.isEmpty());
    QVERIFY(r.err.contains("missing.dat"));
    // A FIFO is refused at once instead of being waited on.
    QCOMPARE(::mkfifo(QFile::encodeName(path("fifo.dat")).constData(), 0600), 0);
    const Result fifo = run({"dump", path("fifo.dat")});
    QCOMPARE(fifo.exitCode, 5);
    QVERIFY(fifo.err.contains("not a regular file"));
}

QTEST_GUILESS_MAIN(TestCliForm)
#include "tst_cliform.moc"

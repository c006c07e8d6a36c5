/*
 * Runs the tool's offline commands (dump, diff, set, check and history) on configuration files
 * built from the virtual device's memory, plus some reads and writes through virtual devices.
 * makeFile copies the device memory into a ConfigFile, fills the customer texts from that image,
 * applies an optional edit and saves the result into the shared temporary directory. run hands the
 * arguments and optional standard input to the harness and decodes both streams. The tests compare
 * exit codes, the name = value lines and the JSON forms, and check that codes stay masked unless
 * --show-secrets is given. History tests work on a SQLite file named after the settings file,
 * seeded directly through HistoryStore where exact entries are needed.
 */
#include "CliHarness.h"
#include "VirtualDevice.h"
#include "app/SettingsStore.h"
#include "config/ConfigFile.h"
#include "history/HistoryStore.h"
#include "link/MemoryMap.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "../PosixOnly.h"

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
    void setThenDump();
    void setRefused_data();
    void setRefused();
    void checkAndWrite();
    void doorPhoneSettings();
    void history();
    void toolRecordsItsTransfers();
    void historyProblemLeavesTheTransfer_data();
    void historyProblemLeavesTheTransfer();
    void setSecretOffTheCommandLine();

private:
    // Exit code and both output streams of one run, decoded from UTF-8.
    struct Result {
        int exitCode = -1;
        QString out;
        QString err;
    };
    // `input` goes to the tool's standard input (a pipe, not a terminal).
    Result run(const QStringList &arguments, const QByteArray &input = {});
    // Every file lands in the one m_dir shared by all tests, so names that must not collide need
    // to differ.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // The virtual Orvan's configuration as a file, changed by `edit`.
    QString makeFile(const QString &name, const std::function<void(ConfigFile &)> &edit = {});

    QTemporaryDir m_dir;
};

TestCliForm::Result TestCliForm::run(const QStringList &arguments, const QByteArray &input)
{
    // Only the arguments and standard input are filled in; the middle field is left empty.
    const CliHarness::Result r = CliHarness::run({arguments, {}, input});
    return {r.exitCode, QString::fromUtf8(r.out), QString::fromUtf8(r.err)};
}

QString TestCliForm::makeFile(const QString &name, const std::function<void(ConfigFile &)> &edit)
{
    // Built from the model alone, so every file starts from the same default memory the expected
    // values in dump() come from.
    VirtualDevice device(VirtualDevice::Model::Orvan);
    ConfigFile file;
    // Only the first MemoryImage::Size bytes of device memory go into the image.
    file.image.store(0, QByteArrayView(device.memory()).first(MemoryImage::Size));
    // The customer texts are taken from the image before edit runs. An edit that changes the image
    // later does not refresh them here.
    for (int i = 0; i < ConfigFile::CustomerFieldCount; ++i)
        file.customer[i] = ConfigFile::imageCustomerText(file.image, i);
    if (edit)
        edit(file);
    const QString p = path(name);
    // On a failed save an empty path is returned, so the calling test's command gets no usable
    // file and fails.
    if (!file.save(p))
        return {};
    return p;
}

void TestCliForm::initTestCase()
{
    // Every test writes into m_dir, so an unusable temporary directory is reported before any of
    // them runs.
    QVERIFY(m_dir.isValid());
}

void TestCliForm::dump()
{
    const QString file = makeFile(QStringLiteral("a.dat"));
    const Result r = run({"dump", file});
    QCOMPARE(r.exitCode, 0);
    // Empty parts are dropped so the final newline adds no blank line. A setting with an empty
    // value still shows as a line ending in " = ".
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
    // The raw code must not appear anywhere in the masked output, not just on its own line.
    QVERIFY(!r.out.contains("7390"));
    const Result shown = run({"dump", "--show-secrets", file});
    QVERIFY(shown.out.contains("smsSecurityCode = 7390\n"));
    // Every line is "name = value" with a name used once.
    QSet<QString> names;
    // Section 0 is the text before the first " = ", so a value that contains the separator does
    // not change the name.
    for (const QString &line : lines) {
        const QString name = line.section(QStringLiteral(" = "), 0, 0);
        QVERIFY2(!name.isEmpty() && !names.contains(name), qPrintable(line));
        names.insert(name);
    }
}

void TestCliForm::dumpJson()
{
    const QString file = makeFile(QStringLiteral("j.dat"), [](ConfigFile &f) {
        // The text at offset 992 is read back below as restoreText. The quotes exercise JSON
        // escaping, and 0xFF ends the text.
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
    // The JSON form masks the code just as the text form does.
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
    // Both forms must list the same number of settings, and each text name must be a JSON key, so
    // neither form drops a setting.
    QCOMPARE(lines.size(), o.size());
    for (const QString &line : lines)
        QVERIFY2(o.contains(line.section(QStringLiteral(" = "), 0, 0)), qPrintable(line));
    // No raw NUL may reach the text output, even from the zero-filled parts of the read file.
    QVERIFY(!text.out.contains(QChar(0)));
}

void TestCliForm::controlCharactersEscaped()
{
    const QString a = makeFile(QStringLiteral("plain.dat"));
    const QString b = makeFile(QStringLiteral("control.dat"), [](ConfigFile &f) {
        // The explicit length 12 keeps the embedded NUL. Without it the char-pointer constructor
        // would stop at the first zero byte.
        f.image.store(992, QByteArray("Vissza\x00\x1b\\ok\xFF", 12));
    });
    const Result dump = run({"dump", b});
    QCOMPARE(dump.exitCode, 0);
    // NUL and ESC are printed as \x00 and \x1b, and the literal backslash is doubled, so an escape
    // can't be mistaken for a backslash from the device.
    QVERIFY2(dump.out.contains(QStringLiteral("\nrestoreText = Vissza\\x00\\x1b\\\\ok\n")),
             qPrintable(dump.out));
    const Result diff = run({"diff", a, b});
    // diff exits 1 when the files differ.
    QCOMPARE(diff.exitCode, 1);
    QVERIFY2(diff.out.contains(QStringLiteral("restoreText: ")) &&
                 diff.out.contains(QStringLiteral(" -> Vissza\\x00\\x1b\\\\ok\n")),
             qPrintable(diff.out));
    // The JSON form keeps its own escapes and reads back to the device text.
    const Result json = run({"dump", "--json", b});
    // The length 11 keeps the NUL and leaves out the 0xFF terminator, so the decoded JSON value
    // holds the raw control characters.
    QCOMPARE(QJsonDocument::fromJson(json.out.toUtf8()).object().value("restoreText").toString(),
             QString::fromLatin1("Vissza\0\x1b\\ok", 11));
}

void TestCliForm::fullOutput()
{
    // Results that cannot be written are a failure with the system's reason.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("needs /dev/full, a device that is always full");
    // A separate process is started so its standard output can be pointed at /dev/full, where
    // every write fails for lack of space.
    QProcess cli;
    cli.setStandardInputFile(QProcess::nullDevice());
    cli.setStandardOutputFile(QStringLiteral("/dev/full"));
    cli.start(QStringLiteral(BRANDOK_CLI), {"dump", makeFile(QStringLiteral("full.dat"))});
    QVERIFY(cli.waitForFinished(30'000));
    // Exit code 5, with the system's error text on stderr.
    QCOMPARE(cli.exitCode(), 5);
    QVERIFY(cli.readAllStandardError().contains("No space left on device"));
}

void TestCliForm::diff_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    // Each row gives the complete expected stdout for the same two files, with three changed
    // settings in this order. The code shows **** on both sides unless --show-secrets is given,
    // even though its value differs.
    QTest::newRow("text") << QStringList{} << 1
                          << "phones.2: +36201234568 -> +36209999999\n"
                             "smsSecurityCode: **** -> ****\n"
                             "ringSeconds: 30 -> 45\n";
    QTest::newRow("secrets shown") << QStringList{"--show-secrets"} << 1
                                   << "phones.2: +36201234568 -> +36209999999\n"
                                      "smsSecurityCode: 7390 -> 1111\n"
                                      "ringSeconds: 30 -> 45\n";
    // The JSON form is one single-line array of objects with name, a and b, masked the same way.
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
        // The three changes match the three expected lines: phones.2 at 272, ringSeconds at 78 and
        // the SMS code at offset 0. The byte at 75 shows that bytes outside any setting are not
        // reported.
        f.image.store(272, QByteArray("+36209999999\xFF"));
        f.image.set(78, 45);
        f.image.store(0, QByteArray("1111"));
        f.image.set(75, 0x5A); // no setting lives here: not a difference
    });
    const Result r = run(QStringList{"diff"} + options + QStringList{a, b});
    QCOMPARE(r.out, out);
    QCOMPARE(r.exitCode, exitCode);
    // A file compared with itself exits 0 and prints nothing, or an empty array in JSON form.
    const Result same = run(QStringList{"diff"} + options + QStringList{a, a});
    QCOMPARE(same.exitCode, 0);
    QCOMPARE(same.out, options.contains("--json") ? QStringLiteral("[]\n") : QString());
}

void TestCliForm::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each row is a malformed command line: the wrong number of files, an option the command does
    // not take, or a device given to a file-only command. a.dat and b.dat need not exist, since
    // exit 2 means usage is rejected before any file is opened.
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
    // A missing second file gives exit 5, names the file and prints nothing on stdout.
    const Result r = run({"diff", makeFile(QStringLiteral("a.dat")), path("missing.dat")});
    QCOMPARE(r.exitCode, 5);
    QVERIFY(r.out.isEmpty());
    QVERIFY(r.err.contains("missing.dat"));
    // A FIFO is refused at once instead of being waited on.
    if (!PosixOnly::available)
        QSKIP(PosixOnly::NoSpecialFiles);
    // Opening a FIFO for reading blocks until a writer appears, so the tool must check the file
    // type before it opens it.
    QVERIFY(PosixOnly::makeFifo(path("fifo.dat")));
    const Result fifo = run({"dump", path("fifo.dat")});
    QCOMPARE(fifo.exitCode, 5);
    QVERIFY(fifo.err.contains("not a regular file"));
}

// `set` changes the named settings and nothing else.
void TestCliForm::setThenDump()
{
    const QString file = makeFile(QStringLiteral("s.dat"));
    const QString changed = path("s-changed.dat");
    // callers.1000 starts as an empty row, which dump does not list, so setting its number adds
    // lines without removing any.
    const Result r = run({"set", file, "phones.3=+36305550000", "ringSeconds=45",
                          "inputs.2.sms=1,3", "customer.customerName=Betörés Bt.",
                          "callers.1000.number=06301112222", "--out", changed});
    QCOMPARE(r.exitCode, 0);
    const QStringList before = run({"dump", file}).out.split(QLatin1Char('\n'));
    const QStringList after = run({"dump", changed}).out.split(QLatin1Char('\n'));
    // gone collects the names of lines that disappeared, and added collects the complete new
    // lines. Joined in order, they pin down exactly which settings changed and the order dump
    // prints them in.
    QStringList gone;
    for (const QString &line : before)
        if (!after.contains(line))
            gone << line.section(QStringLiteral(" = "), 0, 0);
    QStringList added;
    for (const QString &line : after)
        if (!before.contains(line))
            added << line;
    // An empty caller row is not listed at all: the new number (with the rights byte the file
    // holds for it) is only added.
    QCOMPARE(gone.join(QLatin1Char('|')),
             QStringLiteral("phones.3|customer.customerName|inputs.2.sms|ringSeconds"));
    QCOMPARE(added.join(QLatin1Char('|')),
             QStringLiteral("phones.3 = +36305550000|customer.customerName = Betörés Bt.|"
                            "inputs.2.sms = 1,3|ringSeconds = 45|"
                            "callers.1000.number = 06301112222|"
                            "callers.1000.rights = 127")); // the file's erased byte
}

void TestCliForm::setRefused_data()
{
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Rows that expect 2 are refused while the assignments are parsed. Rows that expect 7 parse,
    // but then fail the checks or do not fit their field.
    QTest::newRow("unknown name") << QStringList{"ringSecs=30"} << 2 << "unknown setting";
    QTest::newRow("number expected") << QStringList{"ringSeconds=30s"} << 2 << "whole number";
    QTest::newRow("flag expected") << QStringList{"inputs.1.siren=yes"} << 2 << "true or false";
    QTest::newRow("items expected") << QStringList{"inputs.1.sms=1,9"} << 2 << "items 1 to 8";
    QTest::newRow("read only") << QStringList{"firmwareVersion=99"} << 2 << "read from the device";
    // The first assignment is valid, yet the second one's error refuses the whole set.
    QTest::newRow("second one wrong")
        << QStringList{"ringSeconds=40", "callers.1001.number=1"} << 2 << "unknown setting";
    QTest::newRow("fails the checks")
        << QStringList{"phones.2=06-30-1234567"} << 7 << "fails the checks";
    QTest::newRow("out of range") << QStringList{"ringSeconds=500"} << 7 << "fails the checks";
    QTest::newRow("cut by its field")
        << QStringList{"phones.4=+36301234567890123"} << 7 << "cannot hold";
}

// A refused set names the reason and leaves no file behind.
void TestCliForm::setRefused()
{
    QFETCH(QStringList, assignments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString out = path("refused.dat");
    const Result r = run(QStringList{"set", makeFile(QStringLiteral("r.dat"))} + assignments +
                         QStringList{"--out", out});
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // No output file may exist after a refusal, not even a partial one.
    QVERIFY(!QFile::exists(out));
}

// A file with errors: check lists them and fails, write refuses it unless --force.
void TestCliForm::checkAndWrite()
{
    const QString good = makeFile(QStringLiteral("good.dat"));
    // A file made straight from the device passes check with exit 0.
    const Result clean = run({"check", "--json", good});
    QCOMPARE(clean.exitCode, 0);

    // A monitoring number the network would not dial.
    const QString bad = path("bad.dat");
    const QStringList change = {"monitoringPhone1=06-1-234-5678", "--out", bad};
    // set refuses the failing value with 7 unless --force is given. The forced run writes bad.dat,
    // so check and write have a failing file to work on.
    QCOMPARE(run(QStringList{"set", good} + change).exitCode, 7);
    QCOMPARE(run(QStringList{"set", "--force", good} + change).exitCode, 0);

    const Result text = run({"check", bad});
    QCOMPARE(text.exitCode, 1);
    // MultilineOption lets ^ and $ match at each line, so the error must fill a whole line that
    // ends in its rule name in brackets.
    QVERIFY2(
        text.out.contains(QRegularExpression("^error: monitoringPhone1: .*\\[phone-characters\\]$",
                                             QRegularExpression::MultilineOption)),
        qPrintable(text.out));
    const Result json = run({"check", "--json", bad});
    QCOMPARE(json.exitCode, 1);
    bool found = false;
    // Every reported issue is searched for the rule, since other issues may come before it.
    for (const QJsonValue v : QJsonDocument::fromJson(json.out.toUtf8()).array()) {
        const QJsonObject o = v.toObject();
        if (o.value("rule").toString() == "phone-characters") {
            QCOMPARE(o.value("severity").toString(), QStringLiteral("error"));
            QCOMPARE(o.value("setting").toString(), QStringLiteral("monitoringPhone1"));
            found = true;
        }
    }
    QVERIFY(found);

    // write refuses the failing file with 7, points to --force and reports no write on stdout.
    const Result refused = run({"--virtual", "orvan", "write", bad});
    QCOMPARE(refused.exitCode, 7);
    QVERIFY(refused.err.contains("--force"));
    QVERIFY(!refused.out.contains("Wrote"));
    const Result forced = run({"--virtual", "orvan", "write", "--force", bad});
    QCOMPARE(forced.exitCode, 0);
    // The file without errors writes normally without --force.
    QCOMPARE(run({"--virtual", "orvan", "write", good}).exitCode, 0);
}

// A door phone read, dumped with the settings only its view shows, changed and written back.
void TestCliForm::doorPhoneSettings()
{
    const QString read = path("dovrin.dat");
    const Result r = run({"--virtual", "dovrin", "read", "--out", read});
    QCOMPARE(r.exitCode, 0);
    // The read names the door phone model on stdout.
    QVERIFY(r.out.contains("Dovrin GSM"));
    const Result dumped = run({"dump", read});
    // Each line is matched together with its newline, so a longer value that starts the same way
    // cannot satisfy it.
    for (const char *line :
         {"doorMicrophoneLevel = 5", "doorSpeakerLevel = 5", "doorNightBlock = false",
          "doorNightFrom = 23", "doorNightUntil = 6", "maxTalkSeconds = 30", "ringSeconds = 30"})
        QVERIFY2(dumped.out.contains(QLatin1String(line) + QLatin1Char('\n')), line);

    const QString changed = path("dovrin-night.dat");
    QCOMPARE(run({"set", read, "doorNightBlock=true", "doorNightFrom=22", "doorSpeakerLevel=9",
                  "--out", changed})
                 .exitCode,
             0);
    ConfigFile file;
    QVERIFY(file.load(changed));
    // doorNightBlock=true is stored as 255; the numbers are stored as their plain byte values.
    QCOMPARE(int(file.image.at(MemoryMap::DoorNightBlock)), 255);
    QCOMPARE(int(file.image.at(MemoryMap::DoorNightFrom)), 22);
    QCOMPARE(int(file.image.at(MemoryMap::DoorSpeaker)), 9);
    const Result written = run({"--virtual", "dovrin", "write", changed});
    QCOMPARE(written.exitCode, 0);
    QVERIFY(written.out.contains("Wrote"));
}

// The history the program keeps, listed, shown against the entry before and exported.
void TestCliForm::history()
{
    const QString ini = path("history.ini");
    const QStringList settings = {"--settings", ini};
    // With no history yet, list prints nothing and show fails with 5, and neither of them creates
    // the database.
    QCOMPARE(run(settings + QStringList{"history", "list"}).out, QString()); // none kept yet
    QCOMPARE(run(settings + QStringList{"history", "show", "1"}).exitCode, 5);
    QVERIFY(!QFile::exists(ini + ".history.sqlite"));

    ConfigFile file;
    QVERIFY(file.load(makeFile(QStringLiteral("h.dat"))));
    MemoryImage other = file.image;
    // Changing the text at 1536 makes entry 2 count as another device, both for list --device and
    // for show's choice of the entry to compare against.
    other.store(1536, QByteArray("Vadász Bt.\xFF"));
    MemoryImage changed = file.image;
    changed.store(288, QByteArray("+36305550000\xFF")); // phones.3
    {
        HistoryStore store(ini + ".history.sqlite");
        QString error;
        const QDateTime t(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
        // add returns the new entry's id: 1, 2 and 3 in the order added.
        QCOMPARE(store.add(HistoryStore::Operation::Read, file.image, t, {}, &error), 1);
        QCOMPARE(store.add(HistoryStore::Operation::Read, other, t.addSecs(60), {}, &error), 2);
        QCOMPARE(store.add(HistoryStore::Operation::Send, changed, t.addSecs(120), {}, &error), 3);
    }

    const QStringList lines =
        run(settings + QStringList{"history", "list"}).out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.at(0).startsWith("3  2026-12-01 08:02:00 UTC  send  family 72"),
             qPrintable(lines.at(0)));
    QVERIFY(lines.at(0).contains("Minta Kft."));
    const QJsonArray minta =
        QJsonDocument::fromJson(
            run(settings + QStringList{"history", "list", "--device", "minta", "--json"})
                .out.toUtf8())
            .array();
    QCOMPARE(minta.size(), 2);
    QCOMPARE(minta.at(1).toObject().value("operation").toString(), QStringLiteral("read"));

    // Against entry 1 of the same device, not entry 2 of another one.
    const Result shown = run(settings + QStringList{"history", "show", "3"});
    QCOMPARE(shown.exitCode, 0);
    QVERIFY2(shown.out.contains("changes against entry 1: phones.3\n"), qPrintable(shown.out));
    QVERIFY(shown.out.contains("  phones.3: +36709876543 -> +36305550000\n"));
    const QJsonObject json =
        QJsonDocument::fromJson(
            run(settings + QStringList{"history", "show", "3", "--json"}).out.toUtf8())
            .object();
    // previous holds the id of the entry compared against.
    QCOMPARE(json.value("previous").toInt(), 1);
    QCOMPARE(json.value("changes").toArray().size(), 1);

    const QString exported = path("exported.dat");
    QCOMPARE(run(settings + QStringList{"history", "export", "3", "--out", exported}).exitCode, 0);
    const Result diff = run({"diff", makeFile(QStringLiteral("h.dat")), exported});
    // A fresh file differs from the exported entry 3 only in phones.3, so export writes out the
    // stored image as it was added.
    QCOMPARE(diff.out, QStringLiteral("phones.3: +36709876543 -> +36305550000\n"));

    // An unknown id exits 5. Export without --out, and drop, are refused as usage errors with 2.
    QCOMPARE(run(settings + QStringList{"history", "show", "9"}).exitCode, 5);
    QCOMPARE(run(settings + QStringList{"history", "export", "3"}).exitCode, 2);
    QCOMPARE(run(settings + QStringList{"history", "drop", "3"}).exitCode, 2);
}

// The tool's reads and writes enter the history as the window's do: a write's own read first,
// then the send with what it changed.
void TestCliForm::toolRecordsItsTransfers()
{
    const QString ini = path("transfers.ini");
    const QStringList settings = {"--settings", ini};
    const QString read = path("transfers-read.dat");
    QCOMPARE(run(settings + QStringList{"--virtual", "orvan", "read", "--out", read}).exitCode, 0);
    const QString changed = path("transfers-changed.dat");
    // set runs without --settings, so it adds nothing to this history.
    QCOMPARE(run({"set", read, "phones.2=+36201112233", "--out", changed}).exitCode, 0);
    const Result written = run(settings + QStringList{"--virtual", "orvan", "write", changed});
    QCOMPARE(written.exitCode, 0);
    // A working history produces no message about itself.
    QVERIFY2(!written.err.contains("history"), qPrintable(written.err));

    // A file shorter than the layout is laid over a read of the device: that read is kept too.
    const QString head = path("transfers-head.dat");
    {
        // The copy is cut to ConfigFile::MinimumSize bytes, so the write must read the device to
        // fill the rest.
        QFile full(changed);
        QVERIFY(full.open(QIODevice::ReadOnly));
        QFile part(head);
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write(full.read(ConfigFile::MinimumSize));
    }
    QCOMPARE(run(settings + QStringList{"--virtual", "orvan", "write", head}).exitCode, 0);

    const QJsonArray entries =
        QJsonDocument::fromJson(
            run(settings + QStringList{"history", "list", "--json"}).out.toUtf8())
            .array();
    QStringList operations;
    for (const QJsonValue &e : entries)
        operations << e.toObject().value("operation").toString();
    // Entries come newest first, and each send sits directly after the read that precedes it in
    // time.
    QCOMPARE(operations, QStringList({"send", "read", "send", "read"}));
    // Each send against the read before it: the number it changed comes first.
    for (const int index : {0, 2}) {
        const QString id = QString::number(entries.at(index).toObject().value("id").toInt());
        const Result shown = run(settings + QStringList{"history", "show", id});
        QVERIFY2(shown.out.contains(QRegularExpression(": phones\\.2(,| and|\\n)")),
                 qPrintable(shown.out));
        QVERIFY(shown.out.contains("  phones.2: +36201234568 -> +36201112233\n"));
    }
}

void TestCliForm::historyProblemLeavesTheTransfer_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said"); // in English, as all the tool prints
    // Two ways the history cannot be opened: a file of non-database bytes, and a directory at the
    // history path. said is the reason each must give.
    QTest::newRow("not a database") << "garbage"
                                    << "is damaged or is not a history file";
    QTest::newRow("folder in the way") << "folder"
                                       << "history file cannot be opened";
}

// A history that cannot be written is said once, in English; the transfer, its exit code and
// the user's files are as without it.
void TestCliForm::historyProblemLeavesTheTransfer()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    const QString ini = path(kind + "-problem.ini");
    const QString history = path(kind + "-problem.sqlite");
    {
        // Setting historyFile points the tool at this path instead of the file named after the
        // ini.
        SettingsStore store(SettingsStore::brandKey("Brandok", ini));
        store.write("historyFile", history);
    }
    if (kind == "garbage") {
        QFile f(history);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 8192 bytes of 'x' cannot be read as a database; the end of the test checks they are
        // still unchanged.
        f.write(QByteArray(8192, 'x'));
    } else {
        QVERIFY(QDir().mkpath(history));
    }
    const QString read = path(kind + "-problem-read.dat");
    const Result r = run({"--settings", ini, "--virtual", "orvan", "read", "--out", read});
    // The read still succeeds with exit 0, and the warning appears exactly once and names the
    // path.
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err.count("the history is not kept"), 1);
    QVERIFY2(r.err.contains(QDir::toNativeSeparators(history)), qPrintable(r.err));
    // The reason must be the English wording, not the other-language word checked here.
    QVERIFY2(r.err.contains(said) && !r.err.contains(QStringLiteral("előzmény")),
             qPrintable(r.err));
    const Result listed = run({"--settings", ini, "history", "list"});
    // Listing the broken history fails with 5 and gives the same reason.
    QCOMPARE(listed.exitCode, 5);
    QVERIFY2(listed.err.contains(said), qPrintable(listed.err));
    ConfigFile file;
    QVERIFY(file.load(read));
    VirtualDevice device(VirtualDevice::Model::Orvan);
    // The read file matches the device's first 0x700 bytes, so the warning did not disturb the
    // transfer.
    QCOMPARE(QByteArrayView(file.image.bytes()).first(0x700),
             QByteArrayView(device.memory()).first(0x700));
    // A write records twice (its read, its send) and says it once.
    const Result written = run({"--settings", ini, "--virtual", "orvan", "write", read});
    QCOMPARE(written.exitCode, 0);
    QCOMPARE(written.err.count("the history is not kept"), 1);
    // The damaged file is left byte for byte as it was, not replaced with a new database.
    if (kind == "garbage") {
        QFile f(history);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(8192, 'x'));
    }
}

// A code given as NAME=- is read from the input, never from the command line; one given on
// the command line is taken with a warning.
void TestCliForm::setSecretOffTheCommandLine()
{
    const QString file = makeFile(QStringLiteral("secret.dat"));
    const QString out = path("secret-out.dat");
    // The code arrives through the piped input, so no process-list warning is printed.
    const Result typed = run({"set", file, "smsSecurityCode=-", "--out", out}, "2468\n");
    QCOMPARE(typed.exitCode, 0);
    QVERIFY2(!typed.err.contains("process list"), qPrintable(typed.err));
    QVERIFY(run({"dump", "--show-secrets", out}).out.contains("smsSecurityCode = 2468\n"));
    // Two from the input, in the order they are named; a Windows line end is dropped.
    const Result two =
        run({"set", file, "smsSecurityCode=-", "pcSecurityCode=-", "--out", out}, "1357\r\n9753\n");
    QCOMPARE(two.exitCode, 0);
    const QString dumped = run({"dump", "--show-secrets", out}).out;
    QVERIFY(dumped.contains("smsSecurityCode = 1357\n"));
    QVERIFY(dumped.contains("pcSecurityCode = 9753\n"));
    // Nothing on the input: nothing written.
    QFile::remove(out);
    // With nothing on the input the set fails as usage, exit 2, and no file is written.
    QCOMPARE(run({"set", file, "smsSecurityCode=-", "--out", out}).exitCode, 2);
    QVERIFY(!QFile::exists(out));
    // On the command line it still works, with the warning.
    const Result plain = run({"set", file, "smsSecurityCode=8642", "--out", out});
    QCOMPARE(plain.exitCode, 0);
    // A code on the command line is still written, but stderr warns that it stands there.
    QVERIFY(plain.err.contains("smsSecurityCode stands on the command line"));
}

QTEST_GUILESS_MAIN(TestCliForm)
#include "tst_cliform.moc"

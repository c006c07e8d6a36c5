/*
 * Tests the tool's report command. A configuration file is built from a virtual Orvan's memory,
 * with a security code stored in its image, and is rendered to HTML or PDF, either alone or with
 * the status and events of a virtual device. Refused argument combinations are checked for their
 * exit code and for leaving no output file behind. Every run goes through CliHarness with one
 * settings file in the temporary folder. initTestCase must save the file before any other test
 * reads it.
 */
#include "CliHarness.h"
#include "VirtualDevice.h"
#include "config/ConfigFile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

// brandok-cli report: the handover report of a file, with the device's status and events.
class TestCliReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fileAloneAsHtml();
    void withStatusAndEventsAsHtmlAndPdf();
    void refusedArguments_data();
    void refusedArguments();

private:
    struct Result {
        int exitCode = -1;
        QString out;
        QString err;
    };
    // Each run puts --settings first, naming settings.ini in the temporary folder, so every
    // command in these tests shares that one settings path.
    Result run(const QStringList &arguments) const
    {
        const CliHarness::Result r =
            CliHarness::run(QStringList{"--settings", path("settings.ini")} + arguments);
        return {r.exitCode, QString::fromUtf8(r.out), QString::fromUtf8(r.err)};
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    static QByteArray read(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
    QString m_file;
};

void TestCliReport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    VirtualDevice device(VirtualDevice::Model::Orvan);
    ConfigFile file;
    // The image starts as the first MemoryImage::Size bytes of a fresh virtual device's memory,
    // and the customer fields are then copied from that image's text so the two agree.
    file.image.store(0, QByteArrayView(device.memory()).first(MemoryImage::Size));
    for (int i = 0; i < ConfigFile::CustomerFieldCount; ++i)
        file.customer[i] = ConfigFile::imageCustomerText(file.image, i);
    // Stored after the customer texts are taken, so only the image holds it; the report must show
    // four asterisks and never this text.
    file.image.store(0x6C0, QByteArray("tikos9\xFF")); // the PC security code
    m_file = path("unit.dat");
    QVERIFY(file.save(m_file));
}

// In English, the tool's language: the device from the file, the settings in use by page as
// the pages name them, codes masked, the logo inside the file.
void TestCliReport::fileAloneAsHtml()
{
    const QString out = path("alone.html");
    const Result r = run({"report", m_file, "--out", out});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains("Report of Orvan GSM (unit.dat) written to"), qPrintable(r.out));
    const QString html = QString::fromUtf8(read(out));
    QVERIFY(html.contains("<h1>Handover report</h1>"));
    QVERIFY(html.contains("<tr><td>Device</td><td>Orvan GSM (unit.dat)</td></tr>"));
    QVERIFY(html.contains("<img src=\"data:image/png;base64,iVBORw0KGgo"));
    QVERIFY(html.contains("<td>Phone number 1</td><td>"));
    QVERIFY(html.contains("<td>PC security code</td><td>****</td>"));
    QVERIFY(!html.contains("phones.1"));
    QVERIFY(!html.contains("tikos9"));
    QVERIFY(!html.contains("Module status"));
}

void TestCliReport::withStatusAndEventsAsHtmlAndPdf()
{
    const QString html = path("device.html");
    // With a device given, --status and --log add the Module status and Last events sections that
    // the file alone leaves out.
    const Result r =
        run({"--virtual", "orvan", "report", m_file, "--status", "--log", "--out", html});
    QCOMPARE(r.exitCode, 0);
    const QString text = QString::fromUtf8(read(html));
    QVERIFY(text.contains("<tr><td>Device</td><td>Orvan GSM (family 72), firmware"));
    QVERIFY(text.contains("<h2>Module status</h2>"));
    QVERIFY(text.contains("<td>GSM status:</td><td>Registered on home network</td>"));
    QVERIFY(text.contains("<h2>Last events</h2>"));

    const QString pdf = path("device.pdf");
    // The same command with a .pdf output; the extension picks the format, and the file is checked
    // only by its PDF header.
    QCOMPARE(run({"--virtual", "orvan", "report", m_file, "--status", "--out", pdf}).exitCode, 0);
    QVERIFY(read(pdf).startsWith("%PDF-"));
}

void TestCliReport::refusedArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("no --out") << QStringList{"report", "unit.dat"} << 2;
    QTest::newRow("neither PDF nor HTML")
        << QStringList{"report", "unit.dat", "--out", "r.txt"} << 2;
    QTest::newRow("a device without --status or --log")
        << QStringList{"--virtual", "orvan", "report", "unit.dat", "--out", "r.pdf"} << 2;
    QTest::newRow("--status elsewhere")
        << QStringList{"--virtual", "orvan", "identify", "--status"} << 2;
    // A missing file ends with 5, apart from the 2 given for refused arguments.
    QTest::newRow("missing file") << QStringList{"report", "none.dat", "--out", "r.html"} << 5;
}

void TestCliReport::refusedArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    // Relative names such as unit.dat and r.pdf resolve in the temporary folder, so the next check
    // sees any output a refused run wrote.
    QDir::setCurrent(m_dir.path());
    QCOMPARE(run(arguments).exitCode, exitCode);
    QVERIFY(!QFile::exists(path("r.pdf")) && !QFile::exists(path("r.html")));
}

// The report's PDF lays text out with fonts: the GUI part of Qt, as the tool makes it for report.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    TestCliReport test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_clireport.moc"

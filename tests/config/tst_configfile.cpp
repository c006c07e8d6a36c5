/*
 * Tests the configuration file that ConfigFile saves and loads, and UserFile's Windows device-name
 * check. As the tests lay it out, the file holds image bytes 0 to 1023, then six 128-byte customer
 * blocks at offsets 1024 to 1791, then image bytes from address 1024 up to 0x3E03FF. That gives
 * 1024 + 768 + 0x3E0000 = 4065024 bytes. Any file of at least 1792 bytes loads, copying what it
 * holds and leaving the rest of the target image untouched. A rejected load or save changes
 * nothing, and its error names the path and the reason.
 */
#include "config/ConfigFile.h"
#include "config/UserFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "../PosixOnly.h"

namespace {
// An image whose bytes tell where they came from.
MemoryImage patternImage()
{
    // Each byte is i*7 plus i/251, so neighbours differ and the pattern shifts every 251
    // addresses. For example, i = 251 gives 1757 + 1 = 1758, and 1758 & 0xFF = 222. A block copied
    // to the wrong place therefore shows.
    MemoryImage image;
    QByteArray bytes(MemoryImage::Size, '\0');
    for (int i = 0; i < MemoryImage::Size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    image.store(0, bytes);
    return image;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // Yields an empty array when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // True only when every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
} // namespace

class TestConfigFile : public QObject {
    Q_OBJECT
private slots:
    // The temporary directory is shared by all test functions, so each test uses its own file
    // names.
    void init() { QVERIFY(m_dir.isValid()); }
    void savedLayout();
    void roundTrip();
    void customerBlock_data();
    void customerBlock();
    void emptyFieldIsSavedAsBlank();
    void shortFileKeepsTheImageBehindIt();
    void rejectedFilesChangeNothing_data();
    void rejectedFilesChangeNothing();
    void saveErrorsNameTheFile();
    void saveRefusesNonRegularTargets_data();
    void saveRefusesNonRegularTargets();
    void windowsDeviceNames_data();
    void windowsDeviceNames();
    void imageCustomerCopy_data();
    void imageCustomerCopy();
    void randomBytesNeverCrash();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestConfigFile::savedLayout()
{
    ConfigFile file;
    file.image = patternImage();
    for (int i = 0; i < ConfigFile::CustomerFieldCount; ++i)
        file.customer[i] = QStringLiteral("field %1").arg(i + 1);
    QVERIFY(file.save(path("layout.dat")));
    const QByteArray bytes = readAll(path("layout.dat"));
    // 1024 image bytes, 6 * 128 customer bytes and 0x3E0000 further image bytes.
    QCOMPARE(bytes.size(), 4065024);
    const QByteArray &img = file.image.bytes();
    QCOMPARE(bytes.first(1024), img.first(1024));
    for (int i = 0; i < 6; ++i) {
        const QByteArray block = bytes.sliced(1024 + 128 * i, 128);
        QCOMPARE(std::uint8_t(block[0]), std::uint8_t(0x80));
        // "field N" is seven characters, so it fills bytes 1 to 7 right after the 0x80 marker, and
        // the remaining 120 bytes are zero.
        QCOMPARE(block.sliced(1, 7), QStringLiteral("field %1").arg(i + 1).toLatin1());
        QCOMPARE(block.sliced(8), QByteArray(120, '\0'));
    }
    QCOMPARE(bytes.sliced(1792, 16), img.sliced(1024, 16));
    // The last byte of the file is image address 0x3E03FF.
    QCOMPARE(bytes.last(16), img.sliced(0x3E03FF - 15, 16));
    QCOMPARE(bytes.sliced(1792), img.sliced(1024, 0x3E0000));
}

void TestConfigFile::roundTrip()
{
    ConfigFile saved;
    saved.image = patternImage();
    saved.customer = {QString::fromUtf8("Kovács Éva"), QString::fromUtf8("Győr, Fő út 1."),
                      QStringLiteral("+36301234567"),  QStringLiteral("Panel X"),
                      QStringLiteral("Orvan GSM"),     QStringLiteral("2015.03.01")};
    QVERIFY(saved.save(path("rt.dat")));
    ConfigFile loaded;
    const ConfigFile::Result result = loaded.load(path("rt.dat"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(loaded.customer, saved.customer);
    // Bytes beyond 0x3E03FF are not in the file; the loaded image keeps its own there.
    QCOMPARE(loaded.image.view(0, 0x3E0400), saved.image.view(0, 0x3E0400));
    QCOMPARE(int(loaded.image.at(0x3E0400)), 0);
}

void TestConfigFile::customerBlock_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QString>("readBack");
    QTest::addColumn<bool>("lossless");

    // Text is stored one byte per character in a single-byte code page, after the 0x80 marker and
    // followed by NUL padding. 127 characters fill the block exactly, so no terminator fits.
    // Longer text is cut to 127. A character with no byte in the code page, or an embedded NUL,
    // becomes '?' and clears the lossless flag.
    QTest::newRow("accents are stored as they are")
        << QString::fromUtf8("áé") << QByteArray("\x80\xE1\xE9\0", 4) << QString::fromUtf8("áé")
        << true;
    QTest::newRow("127 characters: no terminator")
        << QString(127, u'x') << QByteArray("\x80xxx") << QString(127, u'x') << true;
    QTest::newRow("longer is cut to 127")
        << QString(200, u'y') << QByteArray("\x80yyy") << QString(127, u'y') << true;
    QTest::newRow("no byte in the code page") << QString::fromUtf8("a中")
                                              << QByteArray("\x80"
                                                            "a?\0",
                                                            4)
                                              << QStringLiteral("a?") << false;
    QTest::newRow("a NUL character would end the text")
        << (QStringLiteral("a") + QChar(0) + QStringLiteral("b"))
        << QByteArray("\x80"
                      "a?b\0",
                      5)
        << QStringLiteral("a?b") << false;
}

void TestConfigFile::customerBlock()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, start);
    QFETCH(QString, readBack);
    QFETCH(bool, lossless);
    // ok starts as the opposite of the expected result, so the comparison proves customerBlock set
    // it in either direction.
    bool ok = !lossless;
    const QByteArray block = ConfigFile::customerBlock(text, &ok);
    QCOMPARE(block.size(), 128);
    QCOMPARE(block.first(start.size()).toHex(' '), start.toHex(' '));
    // After the first NUL past the marker byte, every remaining byte must be zero.
    const qsizetype end = block.indexOf('\0', 1);
    if (end > 0)
        QCOMPARE(block.sliced(end), QByteArray(128 - end, '\0'));
    QCOMPARE(ok, lossless);
    QCOMPARE(ConfigFile::customerText(block), readBack);
}

void TestConfigFile::emptyFieldIsSavedAsBlank()
{
    ConfigFile file;
    file.customer[ConfigFile::InstallationDate] = QStringLiteral("x");
    QVERIFY(file.save(path("blank.dat")));
    // An empty field is saved as a single blank, and save also writes that blank back into the
    // ConfigFile.
    QCOMPARE(file.customer[ConfigFile::CustomerName], QStringLiteral(" "));
    const QByteArray bytes = readAll(path("blank.dat"));
    QCOMPARE(bytes.sliced(1024, 4).toHex(' '), QByteArray("80 20 00 00"));
    QCOMPARE(bytes.sliced(1024 + 5 * 128, 3).toHex(' '), QByteArray("80 78 00"));
}

void TestConfigFile::shortFileKeepsTheImageBehindIt()
{
    ConfigFile source;
    source.image.fill(0x11);
    source.customer.fill(QStringLiteral("c"));
    QVERIFY(source.save(path("full.dat")));
    const QByteArray full = readAll(path("full.dat"));
    // The short file keeps only 100 image bytes past the customer blocks. So image addresses 1024
    // to 1123 come from the file, and 1124 onward keeps the target's 0x22.
    QVERIFY(writeFile(path("short.dat"), full.first(1792 + 100)));

    ConfigFile target;
    target.image.fill(0x22);
    QVERIFY(target.load(path("short.dat")));
    QCOMPARE(int(target.image.at(0)), 0x11);
    QCOMPARE(int(target.image.at(1023)), 0x11);
    QCOMPARE(int(target.image.at(1024 + 99)), 0x11);
    QCOMPARE(int(target.image.at(1024 + 100)), 0x22);
    QCOMPARE(target.customer[5], QStringLiteral("c"));
}

void TestConfigFile::rejectedFilesChangeNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // 1791 bytes is one byte short of the 1792 that hold the first image part and the customer
    // blocks.
    QTest::newRow("one byte short of the customer blocks") << "short"
                                                           << "too short";
    QTest::newRow("empty") << "empty"
                           << "too short";
    QTest::newRow("directory") << "dir"
                               << "directory";
    QTest::newRow("missing") << "missing"
                             << "";
    QTest::newRow("far larger than the layout") << "huge"
                                                << "too large";
    // Refused at once, not read for ever.
    QTest::newRow("FIFO") << "fifo"
                          << "not a regular file";
    QTest::newRow("link to a device") << "device"
                                      << "not a regular file";
}

void TestConfigFile::rejectedFilesChangeNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString p = path(kind + ".bad");
    if (kind == QLatin1String("short"))
        QVERIFY(writeFile(p, QByteArray(1791, '\x33')));
    else if (kind == QLatin1String("empty"))
        QVERIFY(writeFile(p, {}));
    else if (kind == QLatin1String("dir"))
        QVERIFY(QDir(m_dir.path()).mkpath(kind + ".bad"));
    else if (kind == QLatin1String("huge"))
        QVERIFY(writeFile(p, QByteArray(ConfigFile::MaximumSize + 1, '\x33')));
    else if ((kind == QLatin1String("fifo") || kind == QLatin1String("device")) &&
             !PosixOnly::available)
        QSKIP(PosixOnly::NoSpecialFiles);
    else if (kind == QLatin1String("fifo"))
        QVERIFY(PosixOnly::makeFifo(p));
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), p));

    ConfigFile target;
    target.image.fill(0x22);
    target.customer.fill(QStringLiteral("kept"));
    const ConfigFile::Result result = target.load(p);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QDir::toNativeSeparators(p)), qPrintable(result.error));
    QVERIFY2(result.error.contains(reason), qPrintable(result.error));
    // A failed load must leave the image and the customer fields as they were.
    QCOMPARE(int(target.image.at(0)), 0x22);
    QCOMPARE(target.customer[0], QStringLiteral("kept"));
}

void TestConfigFile::saveErrorsNameTheFile()
{
    ConfigFile file;
    // A directory where the file should go cannot be replaced.
    QVERIFY(QDir(m_dir.path()).mkpath("taken.dat"));
    const ConfigFile::Result result = file.save(path("taken.dat"));
    QVERIFY(!result.ok);
    QVERIFY(result.error.contains(QStringLiteral("taken.dat")));
    // A folder that does not exist: the save fails before anything is written.
    const ConfigFile::Result missing = file.save(path("no/such/folder/x.dat"));
    QVERIFY(!missing.ok);
    QVERIFY(missing.error.contains(QStringLiteral("x.dat")));
    QVERIFY(!QFile::exists(path("no/such/folder/x.dat")));
}

void TestConfigFile::saveRefusesNonRegularTargets_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a device") << "device";
}

// A FIFO or a device where the file should go is neither written into nor replaced.
void TestConfigFile::saveRefusesNonRegularTargets()
{
    QFETCH(QString, kind);
    if (!PosixOnly::available)
        QSKIP(PosixOnly::NoSpecialFiles);
    const QString p = path(kind + ".dat");
    if (kind == QLatin1String("fifo"))
        QVERIFY(PosixOnly::makeFifo(p));
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), p));
    ConfigFile file;
    const ConfigFile::Result result = file.save(p);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QStringLiteral("not a regular file")), qPrintable(result.error));
    QVERIFY(result.error.contains(QDir::toNativeSeparators(p)));
    const QFileInfo after(p);
    // The FIFO or link must still exist as it was: not replaced by a regular file, and the link's
    // target unchanged.
    QVERIFY(!after.isFile());
    if (kind == QLatin1String("device"))
        QCOMPARE(after.symLinkTarget(), QStringLiteral("/dev/null"));
}

void TestConfigFile::windowsDeviceNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("device");
    QTest::newRow("NUL") << "NUL" << true;
    QTest::newRow("con in a folder") << "C:/Users/tech/con" << true;
    QTest::newRow("serial port with an extension") << "D:\\configs\\COM3.dat" << true;
    QTest::newRow("printer port, blank before the dot") << "lpt1 .csv" << true;
    QTest::newRow("console input") << "conin$" << true;
    QTest::newRow("device namespace") << "\\\\.\\COM12" << true;
    QTest::newRow("device namespace, forward slashes") << "//./PhysicalDrive0" << true;
    QTest::newRow("plain file") << "C:/Users/tech/orvan.dat" << false;
    QTest::newRow("a name that starts like one") << "console.dat" << false;
    QTest::newRow("COM with two digits") << "com10.dat" << false;
    QTest::newRow("device name as a folder") << "C:/nul/orvan.dat" << false;
    QTest::newRow("long-path prefix") << "\\\\?\\C:\\x\\orvan.dat" << false;
}

// Windows opens these names as devices in any folder: a load or save there is refused like
// a device node elsewhere, never reading a port or the console as a file.
void TestConfigFile::windowsDeviceNames()
{
    QFETCH(QString, path);
    QFETCH(bool, device);
    QCOMPARE(UserFile::isWindowsDeviceName(path), device);
}

void TestConfigFile::imageCustomerCopy_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("text with device accents")
        << QByteArray("K\xE8t\xFF") << QString::fromUtf8("Két");
    QTest::newRow("first byte 0xFF: empty") << QByteArray("\xFFxyz") << QString();
    QTest::newRow("first byte 0: empty") << QByteArray("\0xyz", 4) << QString();
    QTest::newRow("32 characters, no terminator") << QByteArray(32, 'a') << QString(32, u'a');
}

void TestConfigFile::imageCustomerCopy()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    MemoryImage image;
    // Filling with 0x41 means no zero byte follows a 32-byte field, so a full field must stop at
    // 32 characters by its own length. 0xFF or 0 as the first byte reads as empty, and a later
    // 0xFF ends the text.
    image.fill(0x41);
    // Fields in the image are 32 bytes each from 1536, and the GSM phone number is the third, at
    // 1536 + 2 * 32.
    image.store(1536 + 2 * 32, field);
    QCOMPARE(ConfigFile::imageCustomerText(image, ConfigFile::GsmPhoneNumber), text);
}

void TestConfigFile::randomBytesNeverCrash()
{
    // A fixed seed keeps the random files the same on every run.
    QRandomGenerator rng(20150301);
    const QList<qint64> sizes = {0,
                                 1,
                                 1023,
                                 1791,
                                 1792,
                                 1793,
                                 1792 + 4097,
                                 200000,
                                 ConfigFile::FileSize - 1,
                                 ConfigFile::FileSize,
                                 ConfigFile::FileSize + 3};
    ConfigFile target;
    // The first eleven rounds use the boundary sizes and the rest use random sizes below 8000. The
    // same target is reused, so every load also runs over an earlier load's state.
    for (int round = 0; round < 24; ++round) {
        const qint64 size = round < sizes.size() ? sizes[round] : qint64(rng.bounded(8000));
        QByteArray bytes(size, Qt::Uninitialized);
        for (char &c : bytes)
            c = char(rng.bounded(256));
        const QString p = path(QStringLiteral("fuzz%1.dat").arg(round));
        QVERIFY(writeFile(p, bytes));
        const ConfigFile::Result result = target.load(p);
        // A load succeeds exactly when the file has at least 1792 bytes. It then copies the first
        // 1024 bytes as they are and yields customer texts of at most 127 characters.
        QCOMPARE(result.ok, size >= 1792);
        if (result.ok) {
            QCOMPARE(target.image.view(0, 1024).toByteArray(), bytes.first(1024));
            for (const QString &text : target.customer)
                QVERIFY(text.size() <= 127);
        }
    }
}

QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_configfile.moc"

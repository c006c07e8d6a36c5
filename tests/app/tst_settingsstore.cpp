/*
 * Tests SettingsStore, which keeps values in an INI file under a key made from the reader title or
 * an older shared key. It also tests StartupSettings::read, which reads those values at start-up.
 * Each store is built from a Location that pairs the key with a file. Writes that cannot be stored
 * are dropped without error, and files that are not regular are refused. Separate tests cover how
 * the settings path comes from the command line or environment. They also cover how
 * StartupSettings fills in defaults on first start and decodes stored mode, language, port, filter
 * and Bluetooth values.
 */
#include "app/PortNaming.h"
#include "app/SettingsLocation.h"
#include "app/SettingsStore.h"
#include "app/StartupSettings.h"
#include "i18n/BrandRecord.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "../PosixOnly.h"

class SettingsStoreTest : public QObject {
    Q_OBJECT
private:
    // One temporary folder serves the whole test object; each test picks its own file name inside
    // it so tests do not share values.
    QTemporaryDir m_dir;
    QString iniPath(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void missingValuesReadEmptyAndWritesPersist()
    {
        const QString ini = iniPath("store.ini");
        // A second store on the same key reads the file anew, which shows the write reached the
        // file and not just memory.
        SettingsStore store(SettingsStore::brandKey("Brandok", ini));
        QCOMPARE(store.read("comport"), QString());
        store.write("comport", "\\\\.\\COM12");
        QCOMPARE(SettingsStore(SettingsStore::brandKey("Brandok", ini)).read("comport"),
                 QString("\\\\.\\COM12"));
    }

    // The key follows the reader title: another brand never sees these values, and the older
    // key of the auxiliary windows is a key of its own.
    void keysAreSeparate()
    {
        const QString ini = iniPath("keys.ini");
        SettingsStore brandok(SettingsStore::brandKey("Brandok", ini));
        SettingsStore other(SettingsStore::brandKey("Other Reader", ini));
        SettingsStore older(SettingsStore::olderKey(ini));
        brandok.write("comport", "COM3");
        other.write("comport", "COM4");
        QCOMPARE(brandok.read("comport"), QString("COM3"));
        QCOMPARE(other.read("comport"), QString("COM4"));
        // The older key sees nothing of what the brand keys wrote, although all three share one
        // file.
        QCOMPARE(older.read("comport"), QString());

        QSettings raw(ini, QSettings::IniFormat);
        // Raw QSettings shows the layout: brand values sit under the group GSM/<reader title>/.
        QCOMPARE(raw.value("GSM/Brandok/comport").toString(), QString("COM3"));
        QCOMPARE(raw.value("GSM/Other Reader/comport").toString(), QString("COM4"));
    }

    void unwritableStoreIsSilent()
    {
        const QString ini = iniPath("readonly.ini");
        {
            SettingsStore store(SettingsStore::brandKey("Brandok", ini));
            store.write("Language", "2");
        }
        // The file is made read-only for the owner; a user whose rights ignore permissions could
        // still write, so the test is skipped then.
        QFile::setPermissions(ini, QFile::ReadOwner);
        if (QFileInfo(ini).isWritable())
            QSKIP("running with rights that ignore file permissions");
        SettingsStore store(SettingsStore::brandKey("Brandok", ini));
        store.write("Language", "5");
        // The refused write leaves the earlier value in place, and no error reaches the caller.
        QCOMPARE(store.read("Language"), QString("2"));

        // A file under /proc cannot be created, so the write is dropped and reading gives an empty
        // string.
        SettingsStore nowhere(SettingsStore::brandKey("Brandok", "/proc/brandok/none.ini"));
        nowhere.write("Language", "5");
        QCOMPARE(nowhere.read("Language"), QString());
    }

    // A settings file that is a FIFO (or any other non-regular file) is named as the problem;
    // the store reads nothing and writes nothing there instead of waiting for a writer.
    void nonRegularSettingsFileIsRefused()
    {
        if (!PosixOnly::available)
            QSKIP(PosixOnly::NoSpecialFiles);
        const QString fifo = iniPath("fifo.ini");
        QVERIFY(PosixOnly::makeFifo(fifo));
        const SettingsStore::Location location = SettingsStore::brandKey("Brandok", fifo);
        // fileProblem returns a message naming the path for a non-regular file.
        QVERIFY(SettingsStore::fileProblem(location).contains(fifo));
        SettingsStore store(location);
        QCOMPARE(store.read("comport"), QString());
        store.write("comport", "/dev/ttyUSB0");
        QCOMPARE(store.read("comport"), QString());
        // The refused write must not have replaced the FIFO with a regular INI file.
        QVERIFY(!QFileInfo(fifo).isFile());

        // A character device such as /dev/null is refused the same way as a FIFO.
        QVERIFY(SettingsStore::fileProblem(SettingsStore::brandKey("Brandok", "/dev/null"))
                    .contains("/dev/null"));
        // A file that does not exist yet is no problem: the store may create it.
        QCOMPARE(SettingsStore::fileProblem(SettingsStore::brandKey("Brandok", iniPath("new.ini"))),
                 QString());
    }

    void settingsFileFromOptionOrEnvironment()
    {
        // The environment variable applies only when no option is given. Both the two-word and the
        // "=" forms of --settings override it.
        qputenv("BRANDOK_SETTINGS", "/tmp/from-env.ini");
        QCOMPARE(settingsFileFromArguments({"brandok"}), QString("/tmp/from-env.ini"));
        QCOMPARE(settingsFileFromArguments({"brandok", "--settings", "/tmp/opt.ini"}),
                 QString("/tmp/opt.ini"));
        QCOMPARE(settingsFileFromArguments({"brandok", "--settings=/tmp/eq.ini"}),
                 QString("/tmp/eq.ini"));
        qunsetenv("BRANDOK_SETTINGS");
        // With neither an option nor the variable set, the result is empty.
        QCOMPARE(settingsFileFromArguments({"brandok"}), QString());
    }

    void firstStartWritesDefaults()
    {
        const QString ini = iniPath("first.ini");
        SettingsStore store(SettingsStore::brandKey("Brandok", ini));
        WindowsPortNaming naming;
        // On first start the reader writes defaults for device filter, language and start folder;
        // "/start" is the start folder passed in.
        const auto start = StartupSettings::read(store, BrandRecord::forCode(1), naming, "/start");
        QCOMPARE(store.read("Device"), QString("0"));
        QCOMPARE(store.read("Language"), QString("1"));
        QCOMPARE(store.read("StartDir"), QString("/start"));
        QCOMPARE(store.read("comport"), QString()); // only the user's choice writes it
        QCOMPARE(start.languageCode, 1);
        // With no stored port, the first entry of the naming policy is used: COM1 at position 0.
        QCOMPARE(start.portName, QString("COM1"));
        QCOMPARE(start.portPosition, 0);
        QVERIFY(!start.serviceMode);
        QVERIFY(!start.kelpo);
        QVERIFY(!start.bluetooth);
    }

    void activationReadsStoredValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        // Only the exact mode words in these rows turn on service mode, special commands or KELPO;
        // any other value, such as "0", leaves them off.
        QTest::newRow("service word") << "mode"
                                      << "2836041"
                                      << "service"
                                      << "1";
        QTest::newRow("other mode") << "mode"
                                    << "0"
                                    << "service"
                                    << "0";
        QTest::newRow("special word") << "mode"
                                      << "quinbarode"
                                      << "special"
                                      << "1";
        QTest::newRow("KELPO") << "mode"
                               << "KELPO"
                               << "kelpo"
                               << "1";
        // The KELPO word is matched case-sensitively, so lower case leaves it off.
        QTest::newRow("kelpo lower case") << "mode"
                                          << "kelpo"
                                          << "kelpo"
                                          << "0";
        QTest::newRow("language 7") << "Language"
                                    << "7"
                                    << "language"
                                    << "7";
        // A language that is not a number, or a number like 10, decodes to -1, while 7 is kept.
        QTest::newRow("language not a number") << "Language"
                                               << "x"
                                               << "language"
                                               << "-1";
        QTest::newRow("language 10") << "Language"
                                     << "10"
                                     << "language"
                                     << "-1";
        // The port position comes from the stored name through the naming policy: \\.\COM12 gives
        // 11 and COM3 gives 2; a long form without a number gives -1.
        QTest::newRow("port 12 long form") << "comport"
                                           << "\\\\.\\COM12"
                                           << "position"
                                           << "11";
        QTest::newRow("COM3") << "comport"
                              << "COM3"
                              << "position"
                              << "2";
        QTest::newRow("long name, tail no number") << "comport"
                                                   << "\\\\.\\COMxy"
                                                   << "position"
                                                   << "-1";
        // The Device value is passed on as text, unchanged.
        QTest::newRow("filter ALL") << "Device"
                                    << "ALL"
                                    << "filter"
                                    << "ALL";
        QTest::newRow("bluetooth") << "USB_BLUE"
                                   << "1"
                                   << "bluetooth"
                                   << "1";
    }
    void activationReadsStoredValues()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        // Each data row uses its own file, named after its data tag, so one row's value cannot
        // leak into another.
        const QString ini = iniPath(QString("act-%1.ini").arg(QTest::currentDataTag()));
        SettingsStore store(SettingsStore::brandKey("Brandok", ini));
        store.write(name, value);
        WindowsPortNaming naming;
        const auto s = StartupSettings::read(store, BrandRecord::forCode(1), naming, "/start");
        // The fields are flattened to strings so one expected column covers them all; booleans
        // print as "1" or "0".
        const QMap<QString, QString> fields{
            {"service", QString::number(s.serviceMode)},
            {"special", QString::number(s.specialCommands)},
            {"kelpo", QString::number(s.kelpo)},
            {"language", QString::number(s.languageCode)},
            {"position", QString::number(s.portPosition)},
            {"filter", s.deviceFilter},
            {"bluetooth", QString::number(s.bluetooth)},
        };
        QCOMPARE(fields.value(field), expected);
        QCOMPARE(store.read(name), value); // a stored value is never overwritten by a default
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settingsstore.moc"

#include "WavFixtures.h"
#include "app/SettingsStore.h"
#include "firmware/SoundFiles.h"
#include "firmware/VoiceHeader.h"
#include "firmware/WavFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A header CSV: "HEX" line, then one line per value as given.
QByteArray csv(const QList<QByteArray> &lines, const QByteArray &first = "HEX;remark")
{
    QByteArray out = first + "\r\n";
    for (const QByteArray &l : lines)
        out += l + "\r\n";
    return out;
}

QList<QByteArray> filler(int count)
{
    QList<QByteArray> out;
    for (int i = 0; i < count; ++i)
        out << QByteArray::number(i) + ";";
    return out;
}
} // namespace

class VoiceFilesTest : public QObject {
    Q_OBJECT
private slots:
    void headerFieldValues_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("value");
        QTest::newRow("hex after a dollar, with a remark") << QByteArray("$1A2B;remark") << 0x1A2B;
        QTest::newRow("decimal") << QByteArray("300") << 300;
        QTest::newRow("decimal with a remark") << QByteArray("300;Bemenet") << 300;
        QTest::newRow("lower-case hex") << QByteArray("$ffff;") << 0xFFFF;
        QTest::newRow("blanks around") << QByteArray(" 12 ;x") << 12;
        QTest::newRow("only the first ten characters count") << QByteArray("00000003005;") << 300;
        QTest::newRow("a semicolon past ten characters") << QByteArray("1234567890123;") << -1;
        QTest::newRow("too large") << QByteArray("65536") << -1;
        QTest::newRow("negative") << QByteArray("-1") << -1;
        QTest::newRow("not a number") << QByteArray("abc;1") << -1;
        QTest::newRow("a dollar alone") << QByteArray("$;") << -1;
        QTest::newRow("empty") << QByteArray("") << -1;
    }
    void headerFieldValues()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, value);
        QCOMPARE(VoiceHeader::fieldValue(line), value);
    }

    // "$1A2B" gives 0x1A 0x2B, "300" gives 0x01 0x2C; every value high byte first, 128 of them,
    // lines past them ignored.
    void headerTableFromCsv()
    {
        QList<QByteArray> lines = {"$1A2B;elso", "300"};
        lines += filler(126);
        lines << "$FFFF;past the table";
        const VoiceHeader::Table t = VoiceHeader::parse(csv(lines));
        QVERIFY2(t.ok(), qPrintable(t.error));
        QCOMPARE(t.bytes.size(), 256);
        QCOMPARE(t.bytes.first(4), QByteArray("\x1A\x2B\x01\x2C", 4));
        QCOMPARE(t.bytes.sliced(254, 2), QByteArray("\x00\x7D", 2)); // 125
        // Unix line ends read the same.
        QByteArray unixEnds = csv(lines);
        unixEnds.replace("\r\n", "\n");
        QCOMPARE(VoiceHeader::parse(unixEnds).bytes, t.bytes);
    }

    void headerCsvRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("says");
        QTest::newRow("no HEX line") << csv(filler(128), "DEC;x") << "ERROR, hibás file";
        QTest::newRow("empty file") << QByteArray() << "ERROR, hibás file";
        QTest::newRow("127 values") << csv(filler(127)) << "127";
        QList<QByteArray> bad = filler(128);
        bad[40] = "70000;";
        QTest::newRow("a value out of range") << csv(bad) << "42.";
    }
    void headerCsvRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, says);
        const VoiceHeader::Table t = VoiceHeader::parse(file);
        QVERIFY(!t.ok());
        QVERIFY(t.bytes.isEmpty());
        QVERIFY2(t.error.startsWith("ERROR, hibás file") && t.error.contains(says),
                 qPrintable(t.error));
    }

    // The table replaces the 256 bytes where the upload starts (the "data" tag + 9); every other
    // byte of the menu file stays. A refused CSV or menu file leaves the file as it was.
    void headerWrittenIntoTheMenuFile()
    {
        QTemporaryDir dir;
        const QString menu = dir.filePath("menu_hu.wav");
        const QByteArray original = fileFor(pattern(1000));
        writeFile(menu, original);
        const QString table = dir.filePath("table.csv");
        QList<QByteArray> lines = {"$1A2B;elso", "300"};
        lines += filler(126);
        writeFile(table, csv(lines));

        QCOMPARE(VoiceHeader::apply(table, menu), QString());
        const QByteArray written = readAll(menu);
        QCOMPARE(written.size(), original.size());
        QCOMPARE(written.first(45), original.first(45));
        QCOMPARE(written.sliced(45, 256), VoiceHeader::parse(csv(lines)).bytes);
        QCOMPARE(written.sliced(45 + 256), original.sliced(45 + 256));
        // The upload sends the table as the first page.
        QCOMPARE(WavFile::readForUpload(menu, 256).samples, written.sliced(45, 256));

        writeFile(table, csv(filler(128), "DEC"));
        QVERIFY(VoiceHeader::apply(table, menu).startsWith("ERROR, hibás file"));
        QCOMPARE(readAll(menu), written);

        for (const QByteArray &bad : {QByteArray(600, 'x'), fileFor(pattern(100))}) {
            writeFile(menu, bad);
            writeFile(table, csv(lines));
            QVERIFY(!VoiceHeader::apply(table, menu).isEmpty());
            QCOMPARE(readAll(menu), bad);
        }
    }

    // A recording is saved in the device format: played back whole, uploaded from its second
    // sample on, like every other file.
    void recordingSavedInTheDeviceFormat()
    {
        const QByteArray samples = pattern(3000);
        const QByteArray file = WavFile::deviceFile(samples);
        QCOMPARE(file.size(), 44 + 3000);
        QCOMPARE(WavFile::readFormat(file)->isDeviceFormat(), true);
        QCOMPARE(WavFile::samplesForPlaying(file).samples, samples);
        QCOMPARE(WavFile::soundFrom(file, 100000).samples, samples.sliced(1));
        // A data chunk shorter than the file: what follows it is not played.
        QCOMPARE(WavFile::samplesForPlaying(file + "LIST1234").samples, samples);
        QVERIFY(!WavFile::samplesForPlaying(wav(samples, 44100)).ok());
        QCOMPARE(WavFile::silentTemplate(), WavFile::deviceFile(QByteArray(800, char(0x80))));
    }

    // The messages' files: "base.wav" is written anew, every message without a file gets a
    // silent one, a recorded message is kept.
    void messageFilesPrepared()
    {
        QTemporaryDir dir;
        const QByteArray recorded = fileFor(pattern(4000));
        writeFile(SoundFiles::messagePath(dir.path(), 3), recorded);
        writeFile(SoundFiles::templatePath(dir.path()), "old");
        QCOMPARE(SoundFiles::prepareMessageFiles(dir.path()), QString());
        QCOMPARE(readAll(dir.filePath("base.wav")), WavFile::silentTemplate());
        for (int n = 1; n <= 7; ++n) {
            const QByteArray bytes = readAll(dir.filePath(QString("sound%1.wav").arg(n)));
            QCOMPARE(bytes, n == 3 ? recorded : WavFile::silentTemplate());
        }
        QCOMPARE(SoundFiles::messageUploadPath(dir.path(), 2, "Internal"),
                 dir.filePath("sound2.wav"));
        QCOMPARE(SoundFiles::messageUploadPath(dir.path(), 2, "/x/y.wav"), QString("/x/y.wav"));
        QCOMPARE(SoundFiles::messageUploadPath(dir.path(), 2, ""), QString());
        QCOMPARE(SoundFiles::recordingSeconds(1), 16);
        QCOMPARE(SoundFiles::recordingSeconds(7), 8);
    }

    // The siren and DTMF files lie in the sound folder: the setting's, else the platform's
    // default; the voice menu follows the language in the start directory.
    void soundFolderFromTheSetting()
    {
        QTemporaryDir dir;
        SettingsStore settings(SettingsStore::brandKey("Brandok", dir.filePath("s.ini")));
        const QString start = dir.filePath("start");
#ifdef Q_OS_WIN
        const QString folder = "c:\\temp";
#else
        const QString folder = start;
#endif
        QCOMPARE(SoundFiles::soundFolder(settings, start), folder);
        QCOMPARE(SoundFiles::sirenPath(settings, start), QDir(folder).filePath("foszirena.wav"));
        settings.write("soundfolder", dir.filePath("hangok"));
        QCOMPARE(SoundFiles::dtmfPath(settings, start), dir.filePath("hangok/dtmf.wav"));
        QCOMPARE(SoundFiles::voiceMenuPath(start, 4), QDir(start).filePath("menu_it.wav"));
        QCOMPARE(SoundFiles::voiceMenuPath(start, 0), QDir(start).filePath("menu_hu.wav"));
        QCOMPARE(SoundFiles::voiceMenuPath(start, 1), QDir(start).filePath("menu_en.wav"));
    }
};

QTEST_GUILESS_MAIN(VoiceFilesTest)
#include "tst_voicefiles.moc"

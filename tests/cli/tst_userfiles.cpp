#include "../PosixOnly.h"
#include "CliHarness.h"
#include "VirtualDevice.h"
#include "app/SettingsStore.h"
#include "config/ConfigFile.h"
#include "firmware/FirmwareImageStore.h"
#include "firmware/VoiceHeader.h"
#include "production/ProductionLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Every reader of a file the user hands the programs, given what is no file of its kind: a
// FIFO (whose read waits for a writer for ever), /dev/zero (an endless stream), a folder and a
// file far larger than its format allows. Each ends at once with a message naming the file and
// the reason, and the tool's commands talk to no device.
class TestUserFiles : public QObject {
    Q_OBJECT

    struct Outcome {
        bool fromTool = false;
        int exitCode = 0;                        // the tool's
        QString message;                         // what the reader says
        bool touched = false;                    // a device saw a request
        QString named = QStringLiteral("given"); // the file name the message names
    };
    using Reader = std::function<Outcome(const QString &path, const QString &folder)>;

    // brandok-cli with `path` in the place of FILE, against its in-process virtual device.
    static Reader tool(QStringList arguments,
                       VirtualDevice::Model model = VirtualDevice::Model::Orvan)
    {
        return [arguments, model](const QString &path, const QString &folder) {
            VirtualDevice device(model, 89);
            QStringList args = arguments;
            args.replaceInStrings(QStringLiteral("FILE"), path);
            args.replaceInStrings(QStringLiteral("TEMPLATE"),
                                  QDir(folder).filePath(QStringLiteral("template.dat")));
            args.replaceInStrings(QStringLiteral("UNITS"),
                                  QDir(folder).filePath(QStringLiteral("units.csv")));
            if (args.first() != QLatin1String("check"))
                args = QStringList{QStringLiteral("--virtual"), VirtualDevice::modelName(model)} +
                       args;
            const CliHarness::Result r = CliHarness::run({args, {}, {}, &device, folder});
            return Outcome{true, r.exitCode, QString::fromUtf8(r.err),
                           !device.requestLog().isEmpty() || r.err.contains("waiting for")};
        };
    }
    // A library reader; `link` is the fixed name it reads in the folder, made a link to `path`.
    static Reader library(std::function<QString(const QString &)> read, QString link = {})
    {
        return [read, link](const QString &path, const QString &folder) {
            QString used = path;
            if (!link.isEmpty()) {
                used = QDir(folder).filePath(link);
                QFile::link(path, used);
            }
            return Outcome{false, 0, read(used), false, QFileInfo(used).fileName()};
        };
    }

    static QHash<QString, Reader> readers()
    {
        using Model = VirtualDevice::Model;
        return {
            {"write", tool({"write", "FILE"})},
            {"check", tool({"check", "FILE"})},
            {"report", tool({"report", "FILE", "--status", "--out", "r.html"})},
            {"provision --template", tool({"provision", "--template", "FILE", "--units", "UNITS"})},
            {"provision --units", tool({"provision", "--template", "TEMPLATE", "--units", "FILE"})},
            {"voice", tool({"voice", "message2", "FILE"})},
            {"firmware --image", tool({"firmware", "--image", "FILE"})},
            {"sim write", tool({"sim", "write", "FILE"})},
            {"iomodule write", tool({"iomodule", "write", "FILE"}, Model::KavT08)},
            {"production-test --answers", tool({"production-test", "--answers", "FILE"})},
            {"production-test --config", tool({"production-test", "--config", "FILE"})},
            {"tracker write", tool({"tracker", "write", "FILE"}, Model::Kelpo)},
            {"--settings", tool({"--settings", "FILE", "identify"})},
            {"firmware image",
             library([](const QString &p) { return FirmwareImageStore::loadFile(p).error; })},
            {"voice header table",
             library([](const QString &p) { return VoiceHeader::apply(p, p); })},
            {"production log", library(
                                   [](const QString &p) {
                                       ProductionLogWriter log(QFileInfo(p).absolutePath());
                                       log.logStart(QDateTime::currentDateTime());
                                       return log.errorText();
                                   },
                                   QString::fromLatin1(ProductionLog::TestLogName))},
        };
    }

private slots:
    void refusedAtOnce_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        const QList<std::pair<const char *, const char *>> kinds = {
            {"fifo", "not a regular file"},
            {"/dev/zero", "not a regular file"},
            {"folder", "is a directory"},
            {"huge", "too large"},
        };
        QStringList names = readers().keys();
        names.sort();
        for (const QString &reader : std::as_const(names))
            for (const auto &[kind, says] : kinds)
                QTest::addRow("%s, %s", qPrintable(reader), kind) << reader << kind << says;
    }
    void refusedAtOnce()
    {
        QFETCH(QString, reader);
        QFETCH(QString, kind);
        QFETCH(QString, says);
        if (!PosixOnly::available && kind != QLatin1String("folder") &&
            kind != QLatin1String("huge"))
            QSKIP(PosixOnly::NoSpecialFiles);
        QTemporaryDir dir;
        // A sound template and a units file for the rows that take the other file from here.
        ConfigFile blank;
        QVERIFY(blank.save(dir.filePath("template.dat")));
        QFile units(dir.filePath("units.csv"));
        QVERIFY(units.open(QIODevice::WriteOnly));
        units.write("unit\nA\n");
        units.close();

        QString path = dir.filePath("given");
        if (kind == QLatin1String("fifo")) {
            QVERIFY(PosixOnly::makeFifo(path));
        } else if (kind == QLatin1String("/dev/zero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir("given"));
        } else {
            // Sparse: a gigabyte that takes no room, more than any of these formats holds.
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QVERIFY(huge.resize(qint64(1) << 30));
        }

        QElapsedTimer clock;
        clock.start();
        const Outcome outcome = readers().value(reader)(path, dir.path());
        QVERIFY2(clock.elapsed() < 5'000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(outcome.message.contains(says), qPrintable(outcome.message));
        QVERIFY2(outcome.message.contains(outcome.named), qPrintable(outcome.message));
        QVERIFY(!outcome.touched);
        if (outcome.fromTool)
            QCOMPARE(outcome.exitCode, 5); // a file error
    }
};

QTEST_GUILESS_MAIN(TestUserFiles)
#include "tst_userfiles.moc"

// brandok-devsim: a virtual device on a pseudo-terminal, for running the program end to end
// without hardware. Prints the terminal's path on stdout and serves until SIGTERM or SIGINT.
// (On Windows, which has no pseudo-terminals, it says what is needed instead and ends.)

#include "PtyHost.h"
#include "VirtualDevice.h"
#include "VirtualEventLog.h"
#include "app/StopRequests.h"
#include "config/UserFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTime>
#include <QTimer>

#include <cstdio>

namespace {

// A configuration file: image bytes 0-1023, six 128-byte customer blocks, then the image from
// 1024 on. Anything else is taken as a raw image from offset 0.
constexpr qsizetype ConfigFileSize = 4'065'024;
// With 1024 head bytes and six 128-byte blocks, the image resumes at 1024 + 6 × 128 = 1792 in the
// file; the remaining 4,065,024 − 1792 = 4,063,232 bytes go to device address 1024 on, so the
// customer blocks themselves never reach device memory.
constexpr qsizetype ConfigHeadSize = 1024;
constexpr qsizetype ConfigTailOffset = 1792;

// Seeds the device memory from a file; on a read failure it prints the reader's error and returns
// false, and main then exits with status 1.
bool loadImage(VirtualDevice &device, const QString &path)
{
    // A configuration file, or an image of at most the device's memory.
    const UserFile::Contents file =
        UserFile::readAll(path, {"a configuration file or image", 2 * ConfigFileSize});
    if (!file.ok()) {
        std::fprintf(stderr, "devsim: %s\n", qPrintable(file.error));
        return false;
    }
    const QByteArray &bytes = file.bytes;
    // Only an exact size match is split; a file one byte longer or shorter goes to loadImage
    // whole, blocks and all.
    if (bytes.size() == ConfigFileSize) {
        device.setBytes(0, QByteArrayView(bytes).first(ConfigHeadSize));
        device.setBytes(ConfigHeadSize, QByteArrayView(bytes).sliced(ConfigTailOffset));
    } else {
        device.loadImage(bytes);
    }
    return true;
}

// Writes the whole device memory at exit; Truncate keeps an older, longer file from leaving stale
// bytes after the image, and a short write counts as a failure just as a failed open does.
bool dumpImage(const VirtualDevice &device, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(device.memory()) != device.memory().size()) {
        std::fprintf(stderr, "devsim: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace

// Exits with 2 for an unknown or out-of-range option value and with 1 for a failure to load, open,
// link or install the stop handler; otherwise it serves until the event loop quits and returns 1
// only if the dump fails.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brandok-devsim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRANDOK_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Serves a virtual device on a pseudo-terminal and prints its path."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption modelOption(
        QStringLiteral("model"),
        QStringLiteral(
            "orvan, lisket, tarmel, dovrin, norbeak, kav-t08, qzen, kelpo (4800 baud), "
            "zone-module, converter, gprs-cid, or the compact editions' older communicators "
            "one-input, four-input, gps-module, cid-module and qzen-compact."),
        QStringLiteral("name"), QStringLiteral("orvan"));
    const QCommandLineOption firmwareOption(QStringLiteral("firmware"),
                                            QStringLiteral("Firmware number (89 means 8.9)."),
                                            QStringLiteral("n"));
    const QCommandLineOption imageOption(
        QStringLiteral("image"),
        QStringLiteral("Seed the memory from a configuration file or a raw image."),
        QStringLiteral("file"));
    const QCommandLineOption dumpOption(QStringLiteral("dump"),
                                        QStringLiteral("Write the memory to this file at exit."),
                                        QStringLiteral("file"));
    const QCommandLineOption lockOption(
        QStringLiteral("lock"), QStringLiteral("Store this PC security code and start locked."),
        QStringLiteral("code"));
    const QCommandLineOption linkOption(
        QStringLiteral("link"),
        QStringLiteral("Make a symbolic link to the terminal (removed at exit)."),
        QStringLiteral("path"));
    const QCommandLineOption wireSpeedOption(
        QStringLiteral("wire-speed"),
        QStringLiteral("Pace replies at 10 bits a byte at the speed set on the line."));
    const QCommandLineOption baudOption(
        QStringLiteral("baud"),
        QStringLiteral("Line speed for --wire-speed where the terminal cannot tell."),
        QStringLiteral("n"));
    const QCommandLineOption eventsOption(
        QStringLiteral("events"),
        QStringLiteral("Events in the log, spread over the last day (default 96, at most 16384)."),
        QStringLiteral("n"), QStringLiteral("96"));
    const QCommandLineOption busPanelOption(
        QStringLiteral("bus-panel"),
        QStringLiteral("Connect a BUS panel to the communicator: CH1 21.75, CH2 -3.5, CH3 22, "
                       "CH4 without a value, the others missing."));
    const QCommandLineOption silentModemOption(
        QStringLiteral("silent-modem"),
        QStringLiteral("The GSM modem behind the communicator never answers (the device itself "
                       "does)."));
    const QCommandLineOption firmwareClearsOption(
        QStringLiteral("firmware-clears-config"),
        QStringLiteral("A firmware update erases the configuration (the configuration blocks and "
                       "the server records); without it the configuration is kept."));
    const QCommandLineOption verboseOption(QStringLiteral("verbose"),
                                           QStringLiteral("Print requests and replies."));
    parser.addOptions({modelOption, firmwareOption, imageOption, dumpOption, lockOption, linkOption,
                       wireSpeedOption, baudOption, eventsOption, busPanelOption, silentModemOption,
                       firmwareClearsOption, verboseOption});
    // process() answers --help and --version and rejects unknown options itself, ending the
    // program before any check below runs.
    parser.process(app);

    // The name defaults to orvan; any name parseModel does not know ends the program with status
    // 2.
    const auto model = VirtualDevice::parseModel(parser.value(modelOption));
    if (!model) {
        std::fprintf(stderr, "devsim: unknown model %s\n", qPrintable(parser.value(modelOption)));
        return 2;
    }
    // -1 stands for no --firmware; a given value must parse as an integer in 0-255, so 89 passes
    // while 300 or "8.9" is refused.
    int firmware = -1;
    if (parser.isSet(firmwareOption)) {
        bool ok = false;
        firmware = parser.value(firmwareOption).toInt(&ok);
        if (!ok || firmware < 0 || firmware > 255) {
            std::fprintf(stderr, "devsim: firmware must be 0-255\n");
            return 2;
        }
    }
    bool eventsOk = false;
    const int events = parser.value(eventsOption).toInt(&eventsOk);
    if (!eventsOk || events < 0 || events > VirtualDevice::EventLogCapacity) {
        std::fprintf(stderr, "devsim: --events must be 0-%d\n", VirtualDevice::EventLogCapacity);
        return 2;
    }
    VirtualDevice device(*model, firmware);
    // A device in use has a log and a signal history; with no events it is fresh (or erased,
    // which clears both), and its memory is the plain virtual device's.
    if (events > 0) {
        // The time handed to the log generator is 600 s before now.
        device.setEventLog(
            VirtualEventLog::day(events, QDateTime::currentDateTime().addSecs(-600)));
        device.setSignalHistory(VirtualEventLog::signalHistory(288));
        device.modem().fillSampleSimCard();
    }
    // The terminal carries whatever speed the program sets; the device answers at all of them.
    device.setAnswerBaud(0);
    if (parser.isSet(imageOption) && !loadImage(device, parser.value(imageOption)))
        return 1;
    // The code is stored as Latin-1 bytes, so characters outside Latin-1 do not survive as typed.
    if (parser.isSet(lockOption))
        device.lock(parser.value(lockOption).toLatin1());
    if (parser.isSet(busPanelOption)) {
        // These values are four times the temperatures in the help text: 87 gives 21.75, -14 gives
        // -3.5 and 88 gives 22; channel 4 gets 0 for "without a value".
        device.setBusTemperature(1, 87);
        device.setBusTemperature(2, -14);
        device.setBusTemperature(3, 88);
        device.setBusChannel(4, 0);
    }

    if (parser.isSet(silentModemOption))
        device.modem().setAnswers(VirtualModem::Answers::Missing);
    // Set in both directions, so the device follows the flag whether or not it is given.
    device.setFirmwareClearsConfiguration(parser.isSet(firmwareClearsOption));

    PtyHost host(device);
    QString error;
    if (!host.open(&error)) {
        std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
        return 1;
    }
    // Without --baud the empty value converts to 0, which is passed along with the wire-speed flag
    // as is.
    host.setWireSpeed(parser.isSet(wireSpeedOption), parser.value(baudOption).toInt());
    host.setVerbose(parser.isSet(verboseOption));

    // An empty --link means no link; an existing file at the path is removed first because
    // QFile::link does not overwrite one.
    const QString linkPath = parser.value(linkOption);
    if (!linkPath.isEmpty()) {
        QFile::remove(linkPath);
        if (!QFile::link(host.slavePath(), linkPath)) {
            std::fprintf(stderr, "devsim: cannot create link %s\n", qPrintable(linkPath));
            return 1;
        }
    }

    // Ended from outside, it quits in order: the memory dump written, the link removed.
    QObject::connect(&StopRequests::instance(), &StopRequests::requested, &app,
                     &QCoreApplication::quit);
    // The connection is made before install, so a stop requested as soon as the handler is in
    // place already reaches quit().
    if (!StopRequests::instance().install(&error)) {
        std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
        return 1;
    }

    // A device in use: the signal wanders, input 1 opens and closes, the GSM clock runs.
    QTimer life;
    // Ticks since start: the signal follows 16 + (s × 7) mod 9, giving 23, 21, 19, 17, 24 … within
    // 16-24, and the inputs read 0 for s 1-9, 1 for 10-19 and 0 again from 20.
    int seconds = 0;
    QObject::connect(&life, &QTimer::timeout, &app, [&] {
        ++seconds;
        device.setSignal(16 + (seconds * 7) % 9);
        device.setInputs((seconds / 10) % 2);
        // The current time as four digits, 14:07 giving "1407", replaces the four status bytes
        // from index 5.
        const QByteArray clock = QTime::currentTime().toString(QStringLiteral("HHmm")).toLatin1();
        device.status().replace(5, 4, clock);
    });
    life.start(1000);

    // The path is printed only once everything is ready, and flushed at once because stdout may be
    // a pipe whose reader waits for this line.
    std::printf("%s\n", qPrintable(host.slavePath()));
    std::fflush(stdout);

    app.exec();

    // The dump and the link removal run after the loop; a failed dump still lets the link be
    // removed and only changes the exit status.
    int status = 0;
    if (parser.isSet(dumpOption) && !dumpImage(device, parser.value(dumpOption)))
        status = 1;
    if (!linkPath.isEmpty())
        QFile::remove(linkPath);
    return status;
}

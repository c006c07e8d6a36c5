// Provisioning on several ports at once against one port alone: how much longer a batch of N
// units on N devices takes than one unit on one device.
//  - In virtual time: eight virtual Orvans at 9600 baud against one, through ProvisionBatch on a
//    virtual line (a figure that does not depend on the machine).
//  - In real time: four brandok-devsim --wire-speed devices on pseudo-terminals against one,
//    through `brandok-cli provision` in this process (its QSerialPort links, its event loop),
//    the best of a few rounds.
// Usage: brandok-bench-provisionparallel [ROUNDS]   (real-time rounds, default 3)

#include "CliOptions.h"
#include "CliProgram.h"
#include "CliRun.h"
#include "CliTime.h"
#include "Console.h"
#include "ProvisionBatch.h"
#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "config/ConfigFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Gives true only when the file opens and every byte of `bytes` is written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A header row, then one row per unit; the first .arg(i) fills both %1 and the second fills %2
// padded to four digits, so unit 12 becomes "U12;+36301000012;Ügyfél 12".
QByteArray unitsFile(int units)
{
    QByteArray text = "unit;phones.1;customer.customerName\n";
    for (int i = 1; i <= units; ++i)
        text += QStringLiteral("U%1;+3630100%2;Ügyfél %1\n")
                    .arg(i)
                    .arg(i, 4, 10, QLatin1Char('0'))
                    .toUtf8();
    return text;
}

// The tool's messages go nowhere.
struct Quiet {
    // Sends the tool's output and errors to temporary files for as long as this object lives.
    Quiet()
    {
        streams.out = std::tmpfile();
        streams.err = std::tmpfile();
        Console::setStreams(streams);
    }
    ~Quiet()
    {
        // Console gets empty streams back before the files are closed, so it is never left holding
        // closed handles.
        Console::setStreams({});
        std::fclose(streams.out);
        std::fclose(streams.err);
    }
    Console::Streams streams;
};

// Virtual seconds a batch of `devices` units takes, one unit on each virtual device.
double virtualSeconds(const QString &templatePath, const QString &folder, int devices, int *exit)
{
    // Each batch size gets its own folder, so the one-device and eight-device runs never share a
    // units file.
    const QString dir = QDir(folder).filePath(QStringLiteral("virtual%1").arg(devices));
    QDir().mkpath(dir);
    const QString units = QDir(dir).filePath("units.csv");
    writeFile(units, unitsFile(devices));
    VirtualCliTime time;
    std::vector<std::unique_ptr<VirtualDevice>> jig;
    QStringList ports;
    for (int i = 1; i <= devices; ++i) {
        jig.push_back(std::make_unique<VirtualDevice>(VirtualDevice::Model::Orvan));
        // The devices answer at 9600 baud, the speed the virtual-time heading reports.
        jig.back()->setAnswerBaud(9600);
        ports << QStringLiteral("jig%1").arg(i);
        // Each device is attached under the name that goes into --port, one port per unit.
        time.line().attach(ports.last(), jig.back().get());
    }
    // ProvisionBatch::run is handed *options unchecked, so this command line must parse.
    const std::optional<CliOptions> options =
        CliOptions::parse({"brandok-cli", "--port", ports.join(QLatin1Char(',')), "provision",
                           "--template", templatePath, "--units", units},
                          nullptr);
    // Read just before the batch, so the figure covers only ProvisionBatch::run.
    const qint64 startUs = time.virtualScheduler().nowUs();
    {
        // Scoped to the run, so the normal streams are back before the figures are printed.
        const Quiet quiet;
        *exit = ProvisionBatch::run(
            *options, CliRun::Setup{}, ports,
            [&time](const QString &) -> std::unique_ptr<SerialLink> {
                // The port name is not used here: every link is a new link on the one virtual
                // line.
                return time.line().createLink();
            },
            time);
    }
    // Microseconds to seconds: 2,500,000 us gives 2.5 s.
    const double seconds = double(time.virtualScheduler().nowUs() - startUs) / 1e6;
    // jig is destroyed before time and its line, so each device is detached first and the line
    // keeps no pointer to a destroyed device.
    for (const QString &port : std::as_const(ports))
        time.line().detach(port);
    return seconds;
}

// Wall-clock seconds of `brandok-cli provision` for one unit on each of `devices` devsims.
double realSeconds(const QString &templatePath, const QString &folder, int devices, int round,
                   int *exit)
{
    // A folder per device count and round, so each round starts with its own pseudo-terminals,
    // units file and settings file.
    const QString dir = QDir(folder).filePath(QStringLiteral("real%1-%2").arg(devices).arg(round));
    QDir().mkpath(dir);
    std::vector<std::unique_ptr<QProcess>> devsims;
    QStringList ports;
    for (int i = 1; i <= devices; ++i) {
        auto devsim = std::make_unique<QProcess>();
        // The devsim's error output goes straight to this process's stderr.
        devsim->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ports << QDir(dir).filePath(QStringLiteral("tty%1").arg(i));
        devsim->start(QStringLiteral(BRANDOK_DEVSIM),
                      {"--model", "orvan", "--wire-speed", "--link", ports.last()});
        // Each devsim must start and print something within 10 s; otherwise the round reports -1
        // as its exit code and 0 seconds.
        if (!devsim->waitForStarted() || !devsim->waitForReadyRead(10'000)) {
            std::fprintf(stderr, "brandok-devsim did not start\n");
            *exit = -1;
            return 0;
        }
        devsims.push_back(std::move(devsim));
    }
    const QString units = QDir(dir).filePath("units.csv");
    writeFile(units, unitsFile(devices));
    // A settings file of this run's own, inside the round's folder.
    const QString settings = QDir(dir).filePath("settings.ini");
    QElapsedTimer wall;
    {
        const Quiet quiet;
        // Started inside the quiet scope, so the timer measures only CliProgram::run.
        wall.start();
        *exit = CliProgram::run({"brandok-cli", "--settings", settings, "--port",
                                 ports.join(QLatin1Char(',')), "provision", "--template",
                                 templatePath, "--units", units},
                                CliProgram::Host{false, nullptr});
    }
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    // Each devsim is asked to end and given up to 10 s to do so.
    for (const auto &devsim : devsims) {
        devsim->terminate();
        devsim->waitForFinished(10'000);
    }
    return seconds;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    CliProgram::installEnglish();

    QTemporaryDir dir;
    VirtualDevice device(VirtualDevice::Model::Orvan);
    ConfigFile file;
    file.image.store(0, QByteArrayView(device.memory()).first(MemoryImage::Size));
    for (int i = 0; i < ConfigFile::CustomerFieldCount; ++i)
        file.customer[i] = ConfigFile::imageCustomerText(file.image, i);
    const QString templatePath = dir.filePath("template.dat");
    file.save(templatePath);

    // -1 stays if a run never sets its exit code, so the printed pair shows it.
    int exitOne = -1;
    int exitEight = -1;
    const double one = virtualSeconds(templatePath, dir.path(), 1, &exitOne);
    const double eight = virtualSeconds(templatePath, dir.path(), 8, &exitEight);
    std::printf("provision in virtual time, 9600 baud (exit codes %d and %d, 0 expected)\n",
                exitOne, exitEight);
    std::printf("  one unit on one device:       %8.2f s\n", one);
    std::printf("  eight units on eight devices: %8.2f s\n", eight);
    // Example: 10 s for one unit and 11 s for eight give 1.100, within the 1.15 target.
    std::printf("  ratio:                        %8.3f (target at most 1.15)\n", eight / one);

    double bestOne = 0;
    double bestFour = 0;
    for (int round = 0; round < rounds; ++round) {
        int exit1 = -1;
        int exit4 = -1;
        // Each round times one device, then four, so both figures come from the same round.
        const double o = realSeconds(templatePath, dir.path(), 1, round, &exit1);
        const double f = realSeconds(templatePath, dir.path(), 4, round, &exit4);
        // Any nonzero exit stops the benchmark with code 1 before a real-time figure is printed.
        if (exit1 != 0 || exit4 != 0) {
            std::printf("real time round %d: exit codes %d and %d, 0 expected\n", round + 1, exit1,
                        exit4);
            return 1;
        }
        // Round 0 sets the first value; after that the smallest time is kept, since a starting 0
        // would always be the minimum.
        bestOne = round == 0 ? o : std::min(bestOne, o);
        bestFour = round == 0 ? f : std::min(bestFour, f);
    }
    std::printf("provision in real time, brandok-devsim --wire-speed (best of %d)\n", rounds);
    std::printf("  one unit on one device:       %8.2f s\n", bestOne);
    std::printf("  four units on four devices:   %8.2f s\n", bestFour);
    std::printf("  ratio:                        %8.3f (target at most 1.3)\n", bestFour / bestOne);
    return 0;
}

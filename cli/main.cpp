// brandok-cli: identify, read, write, set the clock of and restart a communicator from the
// command line. Results on stdout, errors on stderr; see CliOptions::usage() for the exit codes.

#include "BuildCodes.h"
#include "CliOptions.h"
#include "CliRun.h"
#include "DoctorCommand.h"
#include "FormCommands.h"
#include "HistoryCommands.h"
#include "OlderModuleCommands.h"
#include "ProvisionBatch.h"
#include "RealtimeDeviceLink.h"
#include "ReportCommand.h"
#include "app/StopRequests.h"
#include "TracingLink.h"
#include "VirtualDevice.h"
#include "VirtualEventLog.h"
#include "app/PortNaming.h"
#include "app/QtScheduler.h"
#include "app/QtSerialLink.h"
#include "app/SettingsLocation.h"
#include "app/SettingsStore.h"
#include "app/StartupSettings.h"
#include "config/WindowActivation.h"
#include "firmware/FirmwareImageStore.h"
#include "firmware/SoundFiles.h"
#include "history/HistoryStore.h"
#include "i18n/BrandRecord.h"
#include "i18n/Edition.h"
#include "production/TestSimCards.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {
// Test and demo runs can start the built-in device locked with this code.
constexpr char VirtualLockVariable[] = "BRANDOK_VIRTUAL_LOCK";
} // namespace

int main(int argc, char *argv[])
{
    // The report's PDF lays text out with fonts: that needs the GUI part of Qt, offscreen.
    bool report = false;
    for (int i = 1; i < argc; ++i)
        report = report || qstrcmp(argv[i], "report") == 0;
    if (report && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application(report ? new QGuiApplication(argc, argv)
                                                         : new QCoreApplication(argc, argv));
    QCoreApplication &app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("brandok-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRANDOK_VERSION));
    // The tool speaks English: the catalogue's English texts for the messages it shares with
    // the window.
    QTranslator english;
    if (english.load(QStringLiteral(":/i18n/brandok_en.qm")))
        QCoreApplication::installTranslator(&english);

    QString error;
    const std::optional<CliOptions> options = CliOptions::parse(app.arguments(), &error);
    if (!options) {
        std::fprintf(stderr, "brandok-cli: %s\n\n%s", qPrintable(error),
                     qPrintable(CliOptions::usage()));
        return CliRun::UsageError;
    }
    if (options->version) {
        std::printf("brandok-cli %s\n", BRANDOK_VERSION);
        return CliRun::Success;
    }
    if (options->help) {
        std::fputs(qPrintable(CliOptions::usage()), stdout);
        return CliRun::Success;
    }
    if (options->command == CliOptions::Command::Report && !options->reportStatus &&
        !options->reportLog)
        return ReportCommand::run(*options);
    if (options->command == CliOptions::Command::Dump ||
        options->command == CliOptions::Command::Diff ||
        options->command == CliOptions::Command::Check ||
        options->command == CliOptions::Command::Set)
        return FormCommands::run(*options);

    const SettingsStore::Location settingsKey =
        SettingsStore::brandKey(BrandRecord::forCode(Edition{}.brandCode).readerTitle,
                                settingsFileFromArguments(app.arguments()));
    // A settings file that is a FIFO or a device would hold the tool at its first read.
    if (const QString problem = SettingsStore::fileProblem(settingsKey); !problem.isEmpty()) {
        std::fprintf(stderr, "brandok-cli: %s\n", qPrintable(problem));
        return CliRun::FileError;
    }
    const SettingsStore settings(settingsKey);
    const QString historyPath =
        HistoryStore::pathFor(settings, BrandRecord::forCode(Edition{}.brandCode).readerTitle);
    if (options->command == CliOptions::Command::History)
        return HistoryCommands::run(*options, historyPath);
    if (options->command == CliOptions::Command::Doctor)
        return DoctorCommand::run(*options, settings.read(QStringLiteral("comport")));
    CliRun::Setup setup;
    // The tool's reads and writes go into the history the window keeps.
    if (HistoryStore::enabledIn(settings)) {
        setup.historyPath = historyPath;
        setup.historyMaxBytes = HistoryStore::maxBytesIn(settings);
    }
    setup.deviceFilter = settings.read(QStringLiteral("Device"));
    const QString company = settings.read(QStringLiteral("company"));
    setup.companyField = company.startsWith(QLatin1Char('*'));
    setup.companyText = WindowActivation::companyText(
        company, BrandRecord::forCode(Edition{}.brandCode).modelName(1));
    setup.usb = options->link.isEmpty() ? StartupSettings::usbConnection(settings)
                                        : options->link == QLatin1String("usb");

    setup.firmwareFolder = FirmwareImageStore::folderFrom(settings);
    setup.startDirectory = QDir::currentPath();
    setup.sirenPath = SoundFiles::sirenPath(settings, setup.startDirectory);
    setup.dtmfPath = SoundFiles::dtmfPath(settings, setup.startDirectory);
    setup.testSimCards = settings.read(QLatin1String(TestSimCards::SettingName));
    setup.serviceMode =
        settings.read(QStringLiteral("mode")) == QLatin1String(BuildCodes::ServiceWord);

    // From here on the tool talks to a device: Ctrl-C, SIGTERM and SIGHUP give it back first.
    if (QString stopError; !StopRequests::instance().install(&stopError))
        std::fprintf(stderr, "brandok-cli: warning: %s\n", qPrintable(stopError));

    if (options->command == CliOptions::Command::Provision) {
        QStringList ports = options->ports();
        ProvisionBatch::LinkFactory makeLink;
        if (!options->virtualModel.isEmpty()) {
            // A fresh virtual device for every unit.
            const auto model = *VirtualDevice::parseModel(options->virtualModel);
            auto device = std::make_shared<std::unique_ptr<VirtualDevice>>();
            const int firmware = options->firmware;
            ports = {QStringLiteral("virtual:") + VirtualDevice::modelName(model)};
            makeLink = [device, model, firmware](const QString &) -> std::unique_ptr<SerialLink> {
                *device = std::make_unique<VirtualDevice>(model, firmware);
                return std::make_unique<RealtimeDeviceLink>(**device);
            };
        } else {
            if (ports.isEmpty())
                ports << settings.read(QStringLiteral("comport"));
            if (ports.first().isEmpty())
                ports = {PortNaming::forPlatform()->defaultName()};
            for (const QString &name : std::as_const(ports))
                if (PortNaming::hasControlCharacter(name)) {
                    std::fprintf(stderr, "brandok-cli: a port name contains a control character; "
                                         "no port is named so\n");
                    return CliRun::UsageError;
                }
            makeLink = [](const QString &) { return std::make_unique<QtSerialLink>(); };
        }
        return ProvisionBatch::run(*options, setup, ports, makeLink, QtScheduler::instance());
    }

    std::unique_ptr<VirtualDevice> device;
    std::unique_ptr<SerialLink> port;
    if (!options->virtualModel.isEmpty()) {
        const auto model = VirtualDevice::parseModel(options->virtualModel);
        device = std::make_unique<VirtualDevice>(*model, options->firmware);
        if (!device->isAuxModule()) // the older modules keep the speed they answer at
            device->setAnswerBaud(options->gps ? 4800 : 9600);
        // A day of events and of signal values, as a device in use would hold them.
        device->setEventLog(VirtualEventLog::day(96, QDateTime::currentDateTime().addSecs(-600)));
        device->setSignalHistory(VirtualEventLog::signalHistory(288));
        device->modem().fillSampleSimCard();
        if (qEnvironmentVariableIsSet(VirtualLockVariable))
            device->lock(qEnvironmentVariable(VirtualLockVariable).toLatin1());
        // The virtual device installs what it is given: it reports the image's version after.
        if (options->command == CliOptions::Command::Firmware)
            device->setFirmwareAfterProgramming(options->imageVersion >= 0 ? options->imageVersion
                                                                           : 89);
        port = std::make_unique<RealtimeDeviceLink>(*device);
        setup.portName = QStringLiteral("virtual:") + VirtualDevice::modelName(*model);
    } else {
        port = std::make_unique<QtSerialLink>();
        setup.portName = options->port;
        if (setup.portName.isEmpty())
            setup.portName = settings.read(QStringLiteral("comport"));
        if (setup.portName.isEmpty())
            setup.portName = PortNaming::forPlatform()->defaultName();
        if (PortNaming::hasControlCharacter(setup.portName)) {
            QString shown;
            for (const QChar c : std::as_const(setup.portName))
                shown += c.unicode() < 0x20 || c.unicode() == 0x7F
                             ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                             : QString(c);
            std::fprintf(stderr,
                         "brandok-cli: the port name \"%s\" contains a control character; no "
                         "port is named so\n",
                         qPrintable(shown));
            return CliRun::UsageError;
        }
    }

    TracingLink link(*port, options->trace);
    if (options->command == CliOptions::Command::Tracker ||
        options->command == CliOptions::Command::Converter)
        return OlderModuleCommands::run(*options, link, QtScheduler::instance(), setup.portName);
    CliRun run(*options, link, QtScheduler::instance(), setup);
    if (device && options->command == CliOptions::Command::ProductionTest)
        run.actAsProductionLine(*device);
    return run.exec();
}

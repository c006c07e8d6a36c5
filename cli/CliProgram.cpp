#include "CliProgram.h"

#include "BuildCodes.h"
#include "CliOptions.h"
#include "CliRun.h"
#include "CliTime.h"
#include "Console.h"
#include "DoctorCommand.h"
#include "FormCommands.h"
#include "HistoryCommands.h"
#include "InputFiles.h"
#include "OlderModuleCommands.h"
#include "ProductionStations.h"
#include "ProvisionBatch.h"
#include "ReportCommand.h"
#include "TracingLink.h"
#include "VirtualDevice.h"
#include "VirtualEventLog.h"
#include "VirtualLine.h"
#include "VirtualSerialLink.h"
#include "app/Clock.h"
#include "app/PortNaming.h"
#include "app/QtSerialLink.h"
#include "app/SettingsLocation.h"
#include "app/SettingsStore.h"
#include "app/StartupSettings.h"
#include "app/StopRequests.h"
#include "config/WindowActivation.h"
#include "firmware/FirmwareImageStore.h"
#include "firmware/KeptConfiguration.h"
#include "firmware/SoundFiles.h"
#include "history/HistoryStore.h"
#include "i18n/BrandRecord.h"
#include "i18n/Edition.h"
#include "production/TestSimCards.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <memory>

namespace {
// Test and demo runs can start the built-in device locked with this code.
constexpr char VirtualLockVariable[] = "BRANDOK_VIRTUAL_LOCK";
} // namespace

namespace CliProgram {

bool needsGui(const QStringList &arguments)
{
    return arguments.mid(1).contains(QStringLiteral("report"));
}

void installEnglish()
{
    static QTranslator *english = nullptr;
    if (english)
        return;
    english = new QTranslator(QCoreApplication::instance());
    if (english->load(QStringLiteral(":/i18n/brandok_en.qm")))
        QCoreApplication::installTranslator(english);
    // The history's problems (the warning after a read or write, `history`) carry English
    // texts of their own, whatever the catalogue holds.
    HistoryStore::setLanguage(StatusText::Language::English);
}

int run(const QStringList &arguments, const Host &host)
{
    QString error;
    const std::optional<CliOptions> options = CliOptions::parse(arguments, &error);
    if (!options) {
        Console::printMessage(
            QStringLiteral("brandok-cli: %1\n\n%2").arg(error, CliOptions::usage()));
        return CliRun::UsageError;
    }
    if (options->version) {
        return Console::printResult(
                   QStringLiteral("brandok-cli %1\n").arg(QStringLiteral(BRANDOK_VERSION)))
                   ? CliRun::Success
                   : CliRun::FileError;
    }
    if (options->help) {
        return Console::printResult(CliOptions::usage()) ? CliRun::Success : CliRun::FileError;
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
                                settingsFileFromArguments(arguments));
    // A settings file that is a FIFO or a device would hold the tool at its first read.
    if (const QString problem = SettingsStore::fileProblem(settingsKey); !problem.isEmpty()) {
        Console::printError(problem);
        return CliRun::FileError;
    }
    const SettingsStore settings(settingsKey);
    const QString historyPath =
        HistoryStore::pathFor(settings, BrandRecord::forCode(Edition{}.brandCode).readerTitle);
    if (options->command == CliOptions::Command::History)
        return HistoryCommands::run(*options, historyPath);
    if (options->command == CliOptions::Command::Doctor)
        return DoctorCommand::run(*options, settings.read(QStringLiteral("comport")));
    // A file the run would read only once the device answers is checked before any port.
    if (const QString problem = InputFiles::check(*options); !problem.isEmpty()) {
        Console::printError(problem);
        return CliRun::FileError;
    }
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
    // firmware: where the configuration read before the update is kept when the history is
    // not there to keep it.
    setup.keptFolder = KeptConfiguration::folderFor(settingsKey);
    setup.startDirectory = QDir::currentPath();
    setup.sirenPath = SoundFiles::sirenPath(settings, setup.startDirectory);
    setup.dtmfPath = SoundFiles::dtmfPath(settings, setup.startDirectory);
    setup.testSimCards = settings.read(QLatin1String(TestSimCards::SettingName));
    setup.serviceMode =
        settings.read(QStringLiteral("mode")) == QLatin1String(BuildCodes::ServiceWord);

    // From here on the tool talks to a device: Ctrl-C, SIGTERM and SIGHUP give it back first.
    if (QString stopError; host.catchStopRequests && !StopRequests::instance().install(&stopError))
        Console::printError(QStringLiteral("warning: ") + stopError);

    // The built-in virtual device runs in virtual time; a watch goes at the wall clock's pace.
    std::unique_ptr<VirtualDevice> device; // outlives the line it is attached to
    std::unique_ptr<CliTime> time;
    VirtualCliTime *virtualTime = nullptr;
    if (options->virtualModel.isEmpty()) {
        time = CliTime::real();
    } else {
        auto owned = std::make_unique<VirtualCliTime>(options->watch);
        virtualTime = owned.get();
        time = std::move(owned);
    }

    if (options->command == CliOptions::Command::Provision) {
        QStringList ports = options->ports();
        ProvisionBatch::LinkFactory makeLink;
        if (!options->virtualModel.isEmpty()) {
            // A fresh virtual device for every unit.
            const auto model = *VirtualDevice::parseModel(options->virtualModel);
            auto unit = std::make_shared<std::unique_ptr<VirtualDevice>>();
            const int firmware = options->firmware;
            ports = {QStringLiteral("virtual:") + VirtualDevice::modelName(model)};
            VirtualLine &line = virtualTime->line();
            makeLink = [unit, model, firmware,
                        &line](const QString &name) -> std::unique_ptr<SerialLink> {
                line.detach(name);
                *unit = std::make_unique<VirtualDevice>(model, firmware);
                line.attach(name, unit->get());
                return line.createLink();
            };
        } else {
            if (ports.isEmpty())
                ports << settings.read(QStringLiteral("comport"));
            if (ports.first().isEmpty())
                ports = {PortNaming::forPlatform()->defaultName()};
            for (const QString &name : std::as_const(ports))
                if (PortNaming::hasControlCharacter(name)) {
                    Console::printError(QStringLiteral(
                        "a port name contains a control character; no port is named so"));
                    return CliRun::UsageError;
                }
            makeLink = [](const QString &) { return std::make_unique<QtSerialLink>(); };
        }
        const int exit = ProvisionBatch::run(*options, setup, ports, makeLink, *time);
        if (virtualTime)
            virtualTime->line().detach(ports.first()); // before the last unit's device goes
        return exit;
    }

    if (options->command == CliOptions::Command::ProductionTest && options->ports().size() > 1) {
        const QStringList ports = options->ports();
        for (const QString &name : ports)
            if (PortNaming::hasControlCharacter(name)) {
                Console::printError(QStringLiteral(
                    "a port name contains a control character; no port is named so"));
                return CliRun::UsageError;
            }
        // Real ports only: --virtual names one device and takes no --port.
        const auto makeLink = [](const QString &) -> std::unique_ptr<SerialLink> {
            return std::make_unique<QtSerialLink>();
        };
        return ProductionStations::run(*options, setup, makeLink, *time);
    }

    std::unique_ptr<SerialLink> port;
    if (!options->virtualModel.isEmpty()) {
        const auto model = VirtualDevice::parseModel(options->virtualModel);
        VirtualDevice *used = host.device;
        if (!used) {
            device = std::make_unique<VirtualDevice>(*model, options->firmware);
            used = device.get();
            if (!device->isAuxModule()) // the older modules keep the speed they answer at
                device->setAnswerBaud(options->gps ? 4800 : 9600);
            // A day of events and of signal values, as a device in use would hold them.
            device->setEventLog(VirtualEventLog::day(96, Clock::system().now().addSecs(-600)));
            device->setSignalHistory(VirtualEventLog::signalHistory(288));
            device->modem().fillSampleSimCard();
            if (qEnvironmentVariableIsSet(VirtualLockVariable))
                device->lock(qEnvironmentVariable(VirtualLockVariable).toLatin1());
            // The virtual device installs what it is given: it reports the image's version after.
            if (options->command == CliOptions::Command::Firmware)
                device->setFirmwareAfterProgramming(
                    options->imageVersion >= 0 ? options->imageVersion : 89);
        }
        setup.portName = QStringLiteral("virtual:") + VirtualDevice::modelName(*model);
        virtualTime->line().attach(setup.portName, used);
        port = virtualTime->line().createLink();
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
            Console::printError(QStringLiteral("the port name \"%1\" contains a control "
                                               "character; no port is named so")
                                    .arg(shown));
            return CliRun::UsageError;
        }
    }

    TracingLink link(*port, options->trace, time->scheduler(), Console::streams().err);
    if (options->command == CliOptions::Command::Tracker ||
        options->command == CliOptions::Command::Converter)
        return OlderModuleCommands::run(*options, link, *time, setup.portName);
    CliRun run(*options, link, *time, setup);
    if (virtualTime && options->command == CliOptions::Command::ProductionTest)
        run.actAsProductionLine(host.device ? *host.device : *device);
    const int exit = run.exec();
    if (virtualTime)
        virtualTime->line().detach(setup.portName); // the caller's device outlives the line
    return exit;
}

} // namespace CliProgram

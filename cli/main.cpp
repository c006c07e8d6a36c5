// brandok-cli: identify, read, write, set the clock of and restart a communicator from the
// command line. Results on stdout, errors on stderr; see CliOptions::usage() for the exit codes.

#include "CliOptions.h"
#include "CliRun.h"
#include "OlderModuleCommands.h"
#include "FormCommands.h"
#include "HistoryCommands.h"
#include "RealtimeDeviceLink.h"
#include "TracingLink.h"
#include "VirtualDevice.h"
#include "VirtualEventLog.h"
#include "app/PortNaming.h"
#include "app/QtScheduler.h"
#include "app/QtSerialLink.h"
#include "app/SettingsLocation.h"
#include "app/SettingsStore.h"
#include "config/WindowActivation.h"
#include "firmware/FirmwareImageStore.h"
#include "history/HistoryStore.h"
#include "i18n/BrandRecord.h"
#include "i18n/Edition.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {
// Test and demo runs can start the built-in device locked with this code.
constexpr char VirtualLockVariable[] = "BRANDOK_VIRTUAL_LOCK";
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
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
    if (options->command == CliOptions::Command::History)
        return HistoryCommands::run(
            *options,
            HistoryStore::pathFor(settings, BrandRecord::forCode(Edition{}.brandCode).readerTitle));
    CliRun::Setup setup;
    setup.deviceFilter = settings.read(QStringLiteral("Device"));
    const QString company = settings.read(QStringLiteral("company"));
    setup.companyField = company.startsWith(QLatin1Char('*'));
    setup.companyText = WindowActivation::companyText(
        company, BrandRecord::forCode(Edition{}.brandCode).modelName(1));
    setup.usb = settings.read(QStringLiteral("USB_BLUE")) == QLatin1String("0");

    setup.firmwareFolder = FirmwareImageStore::folderFrom(settings);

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
    return run.exec();
}

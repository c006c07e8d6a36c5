#include "CliRun.h"

#include "CliTime.h"
#include "Console.h"
#include "DiagnosticCommands.h"
#include "FormCommands.h"
#include "IoModuleCommand.h"
#include "ProductionCommand.h"
#include "ReportCommand.h"
#include "SecurityCodeSource.h"
#include "TracingLink.h"
#include "app/Clock.h"
#include "app/DeviceFamily.h"
#include "app/StopRequests.h"
#include "config/UserFile.h"
#include "firmware/FirmwareImageStore.h"
#include "firmware/FirmwareUpdate.h"
#include "firmware/KeptConfiguration.h"
#include "firmware/VoiceUpload.h"
#include "history/HistoryRecorder.h"
#include "history/SendChanges.h"
#include "i18n/BrandRecord.h"
#include "i18n/Edition.h"
#include "link/CallerList.h"
#include "link/CommandEngine.h"
#include "link/Frame.h"
#include "link/MemoryMap.h"
#include "session/CommunicatorSession.h"
#include "session/DeviceIdentification.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

namespace {
constexpr int WatchdogMs = 100;

// The older communicator modules of the compact editions speak the communicators' protocol.
bool isOlderCommunicator(int family)
{
    return family == DeviceFamily::FourInput || family == DeviceFamily::OneInput ||
           family == DeviceFamily::GpsModule || family == DeviceFamily::ContactIdModule;
}
bool servesCommunicator(int family)
{
    return (family >= DeviceFamily::Model1 && family <= DeviceFamily::GpsUnit) ||
           family == DeviceFamily::QZen || isOlderCommunicator(family);
}
// The engine serves a Q-ZEN module as model 1, as the communicator window does; the form keeps
// 71 as its model code.
int engineDeviceType(int family)
{
    return family == DeviceFamily::QZen ? int(DeviceFamily::Model1) : family;
}
bool hasVersionCheck(int family)
{
    return servesCommunicator(family) || family == DeviceFamily::QZen;
}

QString versionText(int firmware)
{
    return QStringLiteral("%1.%2").arg(firmware / 10).arg(firmware % 10);
}

QString modelName(int family)
{
    const QString name =
        DeviceFamily::recognisedName(family, BrandRecord::forCode(Edition{}.brandCode));
    if (!name.isEmpty())
        return name;
    if (const QString compact = DeviceFamily::compactStatusText(family); !compact.isEmpty())
        return compact;
    return QStringLiteral("Unknown device");
}

QString jsonString(const QString &text)
{
    QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}
} // namespace

CommandEngine::Environment CliRun::environment()
{
    CommandEngine::Environment env;
    env.portName = [this] { return m_setup.portName; };
    env.gpsChecked = [this] { return m_options.gps; };
    env.deviceFilter = [this] { return m_setup.deviceFilter; };
    env.usbConnection = [this] { return m_setup.usb; };
    return env;
}

CliRun::CliRun(const CliOptions &options, TracingLink &link, CliTime &time, Setup setup,
               QObject *parent)
    : QObject(parent), m_options(options), m_link(link), m_setup(std::move(setup)),
      // The session the windows use: the same gate, exchanges and way back to normal mode.
      m_session(std::make_unique<CommunicatorSession>(link, time.scheduler(), Clock::system(),
                                                      environment())),
      m_engine(&m_session->engine()), m_image(m_session->image()), m_time(time),
      m_scheduler(time.scheduler()),
      m_identification(std::make_unique<DeviceIdentification>(link, m_scheduler)),
      m_watchdog(m_scheduler.createTimer()), m_restartWait(m_scheduler.createTimer())
{
    m_engine->setCompanyFieldFlag(m_setup.companyField);
    m_diagnostics = new DiagnosticCommands(
        *m_session, m_options, [this] { progress(); },
        [this](int code, const QString &text) { finish(code, text); }, this);
    if (m_options.command == CliOptions::Command::ProductionTest) {
        ProductionCommand::Places places{m_setup.startDirectory,
                                         m_setup.sirenPath,
                                         m_setup.dtmfPath,
                                         m_setup.companyText,
                                         TestSimCards::fromSetting(m_setup.testSimCards),
                                         m_setup.serviceMode,
                                         m_setup.unitLabel,
                                         m_setup.productionLogs};
        m_production = new ProductionCommand(
            *m_engine, m_image, m_scheduler, m_options, std::move(places), [this] { progress(); },
            [this](int code, const QString &text) { finish(code, text); }, this);
        if (m_setup.productionLine)
            m_production->actAsLine(*m_setup.productionLine);
    }
    if (m_options.command == CliOptions::Command::IoModule)
        m_ioModule = new IoModuleCommand(
            m_link, m_scheduler, m_options,
            [this](int code, const QString &text) {
                progress();
                finish(code, text);
            },
            this);

    connect(&m_link, &SerialLink::received, this, &CliRun::received);
    connect(&StopRequests::instance(), &StopRequests::requested, this, &CliRun::interrupted);
    connect(m_engine, &CommandEngine::versionChecked, this, [this](int firmware) {
        progress();
        // Out of the engine's receive handler before the next command is given.
        QMetaObject::invokeMethod(
            this, [this, firmware] { versionChecked(firmware); }, Qt::QueuedConnection);
    });
    connect(m_engine, &CommandEngine::progressChanged, this, &CliRun::progress);
    connect(m_engine, &CommandEngine::readCompleted, this, &CliRun::readCompleted);
    // The engine's reason says what the device holds now; a read before a write changed nothing.
    connect(m_engine, &CommandEngine::readFailed, this, [this](const QString &reason) {
        const bool beforeWrite =
            m_options.command == CliOptions::Command::Write ||
            (m_options.command == CliOptions::Command::Provision && !m_written) ||
            m_keepStage == KeepStage::ReadingBefore;
        finish(NotServed,
               QStringLiteral("%1 failed: %2%3")
                   .arg(m_phase, reason,
                        beforeWrite ? QStringLiteral("; nothing was written") : QString()));
    });
    connect(m_engine, &CommandEngine::writeFailed, this, [this](const QString &reason) {
        // The production test's "ALL download" says itself how its send ended.
        if (m_production)
            return;
        // What was being sent, as the window keeps a failed send.
        record(HistoryStore::Operation::FailedSend, m_image, reason);
        finish(NotServed, QStringLiteral("%1 failed: %2").arg(m_phase, reason));
    });
    connect(m_engine, &CommandEngine::writeCompleted, this, [this] {
        if (m_production)
            return;
        record(HistoryStore::Operation::Send, m_image);
        if (m_keepStage == KeepStage::Restoring) {
            progress();
            m_keepStage = KeepStage::ReadingBack;
            m_phase = QStringLiteral("read back");
            QMetaObject::invokeMethod(
                this, [this] { m_engine->readAll(); }, Qt::QueuedConnection);
            return;
        }
        if (m_options.command == CliOptions::Command::Provision) {
            progress();
            m_written = true;
            m_phase = QStringLiteral("read back");
            // Out of the engine's receive handler before the read is given.
            QMetaObject::invokeMethod(
                this, [this] { m_engine->readAll(); }, Qt::QueuedConnection);
            return;
        }
        const QString file = QDir::toNativeSeparators(m_options.file);
        if (m_fileSize < ConfigFile::FileSize)
            return finish(Success, QStringLiteral("Wrote %1 over the configuration read from %2; "
                                                  "device clock set")
                                       .arg(file, deviceText()));
        finish(Success, QStringLiteral("Wrote %1 to %2; device clock set").arg(file, deviceText()));
    });
    connect(m_engine, &CommandEngine::clockSet, this, [this] {
        progress();
        if (m_options.command == CliOptions::Command::Clock)
            finish(Success, QStringLiteral("Clock of %1 set to %2")
                                .arg(deviceText(), Clock::system().now().toString(
                                                       QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    });
    connect(m_engine, &CommandEngine::securityCodeRequested, this, &CliRun::securityCodeRequested);
    connect(m_engine, &CommandEngine::deviceLocked, this, [this] {
        finish(Locked, QStringLiteral("the device is locked: %1 was not carried out")
                           .arg(CliOptions::commandName(m_options.command)));
    });
    // A restart has no answer, but a locked device refuses it with a lock notice: success only
    // when one reply timeout has passed without one.
    m_restartWait->setSingleShot(true);
    m_restartWait->onTimeout = [this] { restartUnrefused(); };
    connect(&m_link, &TracingLink::sent, this, [this](const QByteArray &bytes) {
        if (m_options.command == CliOptions::Command::Restart && bytes == Frame::restart() &&
            !m_identification->running()) {
            m_lockNoticeSeen = false;
            m_restartWait->start(m_engine->replyTimeout() * m_engine->tickIntervalMs());
        }
    });

    m_watchdog->onTimeout = [this] { watchdog(); };
    connect(m_identification.get(), &DeviceIdentification::asking, this, [this] {
        m_phase = QStringLiteral("identification");
        progress();
        m_watchdog->start(WatchdogMs);
    });
    connect(m_identification.get(), &DeviceIdentification::identified, this, &CliRun::identified);
}

CliRun::~CliRun() = default;

void CliRun::startFirmware()
{
    m_phase = QStringLiteral("processor query");
    m_firmwareStore = std::make_unique<FirmwareImageStore>(m_setup.firmwareFolder);
    // The chosen slot is known only after the query: the replacement holds for every slot.
    for (const FirmwareSlotInfo &slot : FirmwareImageStore::slotTable()) {
        if (!m_options.image.isEmpty())
            m_firmwareStore->replaceImage(slot.slot, m_options.image);
        if (m_options.imageVersion >= 0)
            m_firmwareStore->replaceVersion(slot.slot, m_options.imageVersion);
    }
    m_firmwareUpdate = std::make_unique<FirmwareUpdate>(
        *m_engine, *m_firmwareStore,
        std::array<QString, 4>{modelName(DeviceFamily::Model1), modelName(DeviceFamily::Model2),
                               modelName(DeviceFamily::Model3), modelName(DeviceFamily::Model4)});
    FirmwareUpdate &update = *m_firmwareUpdate;
    update.setUsbConnection(m_setup.usb); // no high-speed request over Bluetooth
    connect(&update, &FirmwareUpdate::choiceMade, this, [this](const FirmwareChoice &choice) {
        progress();
        Console::printError(choice.processorLine);
        if (!choice.known)
            return finish(NotServed, QStringLiteral("no firmware image for this processor"));
        if (!choice.startEnabled && !m_options.old)
            return finish(NotServed,
                          QStringLiteral("the device's firmware is newer than the image; --old "
                                         "loads the image anyway"));
        // Before the first block: the device's whole configuration, read and kept.
        m_phase = QStringLiteral("configuration read before the update");
        m_keepStage = KeepStage::ReadingBefore;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_engine->setContactIdOption(true);
                m_engine->readAll();
            },
            Qt::QueuedConnection);
    });
    connect(&update, &FirmwareUpdate::headline, this,
            [](const QString &text) { Console::printError(text); });
    connect(&update, &FirmwareUpdate::progressChanged, this, [this](int value, int maximum) {
        progress();
        if (value > 0 && (value % 32 == 0 || value == maximum))
            Console::printError(QStringLiteral("%1/%2").arg(value).arg(maximum));
    });
    connect(&update, &FirmwareUpdate::programmingStarted, this, [this] {
        progress();
        m_programming = true;
        m_phase = QStringLiteral("programming");
    });
    connect(&update, &FirmwareUpdate::finished, this, [this](bool ok, const QString &text) {
        m_programming = false;
        if (!ok)
            return finish(NotServed, text);
        // The new firmware runs: what did it make of the configuration?
        progress();
        m_updateText = text;
        m_keepStage = KeepStage::ReadingAfter;
        m_phase = QStringLiteral("configuration read after the update");
        QMetaObject::invokeMethod(
            this, [this] { m_engine->readAll(); }, Qt::QueuedConnection);
    });
    update.queryProcessor();
}

void CliRun::startVoice()
{
    m_phase = QStringLiteral("voice upload");
    m_voiceUpload = std::make_unique<VoiceUpload>(*m_engine);
    m_voiceUpload->setUsbConnection(m_setup.usb);
    connect(m_voiceUpload.get(), &VoiceUpload::progressChanged, this,
            [this](int value, int maximum) {
                progress();
                if (value > 0 && (value % 32 == 0 || value == maximum))
                    Console::printError(QStringLiteral("%1/%2").arg(value).arg(maximum));
            });
    connect(m_voiceUpload.get(), &VoiceUpload::notice, this,
            [](const QString &text) { Console::printError(text); });
    connect(m_voiceUpload.get(), &VoiceUpload::finished, this,
            [this](bool ok, const QString &text) { finish(ok ? Success : NotServed, text); });
    m_voiceUpload->start(*VoiceUpload::targetNamed(m_options.voiceTarget), m_options.file);
}

int CliRun::exec()
{
    start();
    m_time.runUntil([this] { return m_released; });
    m_link.close();
    return m_exit;
}

void CliRun::start()
{
    QMetaObject::invokeMethod(this, &CliRun::begin, Qt::QueuedConnection);
}

void CliRun::finish(int code, const QString &text)
{
    if (m_finished)
        return;
    m_finished = true;
    m_exit = code;
    m_endText = text;
    if (code != Success && (m_keptHistoryId != 0 || !m_keptFile.isEmpty()))
        m_endText += QLatin1Char('\n') + keptPlaceText();
    m_identification->stop();
    m_watchdog->stop();
    if (m_options.command == CliOptions::Command::Provision || !m_setup.unitLabel.isEmpty()) {
        // The batch reports every unit itself.
    } else if (code != Success)
        Console::printError(m_endText);
    else if (!text.isEmpty() && !Console::printResult(text + QLatin1Char('\n')))
        m_exit = code = FileError;
    // Out of the engine's signal handler before whatever runs is cancelled.
    QMetaObject::invokeMethod(this, &CliRun::releaseDevice, Qt::QueuedConnection);
}

// The tool ends with the device in its normal mode, however it ends: what still runs is
// cancelled (a write then counts as failed), and a modem or monitor function waits for its
// monitor off to be acknowledged, two reply timeouts at most.
void CliRun::releaseDevice()
{
    const auto exitLoop = [this] {
        m_released = true;
        emit released();
    };
    connect(m_engine, &CommandEngine::normalModeUnconfirmed, this, [this] {
        const QString unit =
            m_setup.unitLabel.isEmpty() ? QString() : m_setup.unitLabel + QStringLiteral(": ");
        Console::printError(unit + QStringLiteral("warning: the device did not confirm that it "
                                                  "left modem mode; restart it if it reports no "
                                                  "alarms"));
    });
    // As the window does before the port closes: whatever runs is cancelled, and a modem
    // function's monitor off is waited for.
    m_session->release();
    m_session->whenIdle(this, exitLoop);
}

void CliRun::interrupted(int signal, const QString &name)
{
    if (m_finished)
        return;
    QString text = QStringLiteral("interrupted by %1 during the %2").arg(name, m_phase);
    // A write given up part way leaves part of the new configuration in the device.
    if (m_engine->writeRunning())
        text += QStringLiteral("; the device holds only part of the new configuration: write "
                               "it again");
    finish(StopRequests::exitCode(signal), text);
}

void CliRun::record(HistoryStore::Operation operation, const MemoryImage &image,
                    const QString &note)
{
    if (m_setup.historyPath.isEmpty())
        return;
    historyRecorder().record(operation, image, note);
}

HistoryRecorder &CliRun::historyRecorder()
{
    if (!m_history) {
        m_historyStore = std::make_unique<HistoryStore>(m_setup.historyPath);
        m_history = std::make_unique<HistoryRecorder>(Clock::system(), m_historyStore.get());
        m_history->setMaxBytes(m_setup.historyMaxBytes);
        connect(m_history.get(), &HistoryRecorder::problem, this, [](const QString &text) {
            Console::printError(QStringLiteral("warning: the history is not kept: ") + text);
        });
    }
    return *m_history;
}

QString CliRun::deviceText() const
{
    QString text = QStringLiteral("%1 (family %2)").arg(modelName(m_family)).arg(m_family);
    if (m_firmware > 0)
        text += QStringLiteral(", firmware ") + versionText(m_firmware);
    return text;
}

void CliRun::progress()
{
    m_progressMs = m_scheduler.elapsedMs();
    m_codeSubmitted = false;
}

void CliRun::watchdog()
{
    // A restart's silence is its success: the wait for a refusal is not a missing answer.
    // A device installing an image answers nothing for over a minute.
    const qint64 limitMs = qint64(m_options.timeoutSeconds * 1000);
    // Provisioning waits for the technician to plug the next device in.
    if (m_setup.waitForDevice && m_identification->running())
        return;
    if (m_restartWait->isActive() ||
        m_scheduler.elapsedMs() - m_progressMs <
            (m_programming ? std::max<qint64>(limitMs, 180'000) : limitMs))
        return;
    // Requests asked again mean answers that came damaged or not at all; bytes within the last
    // timeout tell which it was.
    if (m_engine->resendCount() > 0 && m_answerMs >= 0 &&
        m_scheduler.elapsedMs() - m_answerMs < limitMs)
        return finish(NoAnswer,
                      QStringLiteral("no sound answer from the device on %1 within %2 s (%3): "
                                     "its answers came damaged or incomplete (%4 requests "
                                     "asked again)")
                          .arg(m_setup.portName)
                          .arg(m_options.timeoutSeconds)
                          .arg(m_phase)
                          .arg(m_engine->resendCount()));
    finish(NoAnswer, QStringLiteral("no answer from the device on %1 within %2 s (%3)")
                         .arg(m_setup.portName)
                         .arg(m_options.timeoutSeconds)
                         .arg(m_phase));
}

void CliRun::begin()
{
    // Files first: a transfer is not started for a file that cannot be read or written.
    if (m_options.command == CliOptions::Command::Write) {
        const ConfigFile::Result result = m_file.load(m_options.file);
        if (!result)
            return finish(FileError, result.error);
        m_fileSize = QFileInfo(m_options.file).size();
    } else if (m_options.command == CliOptions::Command::Sim &&
               m_options.simFunction == QLatin1String("write")) {
        if (const QString error = m_diagnostics->loadSimList(m_options.file); !error.isEmpty())
            return finish(FileError, error);
    } else if (m_options.command == CliOptions::Command::IoModule &&
               m_options.ioModuleFunction == QLatin1String("write")) {
        QString error;
        const auto config = IoModuleCommand::loadFile(m_options.file, &error);
        if (!config)
            return finish(FileError, error);
        m_ioModuleConfig = *config;
    } else if (m_options.command == CliOptions::Command::Report) {
        const ConfigFile::Result result = m_file.load(m_options.file);
        if (!result)
            return finish(FileError, result.error);
        if (const QString refused = UserFile::checkWritable(m_options.file2); !refused.isEmpty())
            return finish(FileError, refused);
    } else if (m_options.command == CliOptions::Command::Provision) {
        m_file = m_setup.provisionFile;
        m_fileSize = QFileInfo(m_options.file).size(); // the template's reach
    } else if (m_options.command == CliOptions::Command::Read ||
               m_options.command == CliOptions::Command::Log ||
               m_options.command == CliOptions::Command::Sim) {
        const QFileInfo out(m_options.file);
        if (const QString refused = UserFile::checkWritable(m_options.file); !refused.isEmpty())
            return finish(FileError, refused);
        if (!out.absoluteDir().exists())
            return finish(FileError,
                          QStringLiteral("%1: folder %2 does not exist")
                              .arg(m_options.file, QDir::toNativeSeparators(out.absolutePath())));
    }

    m_link.setBaudRate(m_options.gps ? 4800 : 9600);
    // Provisioning: the port may not be there yet, and the unit before may still answer on it.
    const DeviceIdentification::Waiting waiting{m_setup.waitForDevice, m_setup.awaitNewDevice};
    if (!m_identification->start(m_setup.portName, waiting))
        finish(NoAnswer, QStringLiteral("cannot open port %1").arg(m_setup.portName));
}

void CliRun::restartUnrefused()
{
    // The engine asks for the code a little after the notice came: the watchdog waits for
    // that question from here.
    if (m_lockNoticeSeen) {
        m_progressMs = m_scheduler.elapsedMs();
        return;
    }
    finish(Success, QStringLiteral("Restart sent to %1").arg(deviceText()));
}

// After identification: a lock notice in what arrives means a restart was refused.
void CliRun::received(const QByteArray &bytes)
{
    if (m_identification->running())
        return;
    m_answerMs = m_scheduler.elapsedMs();
    m_lastBytes = (m_lastBytes + bytes).right(Frame::FrameSize * 2);
    if (m_lastBytes.contains(QByteArray::fromHex("abffffff"))) {
        m_lockNoticeSeen = true;
        m_lastBytes.clear();
    }
}

void CliRun::identified(int family)
{
    m_family = family;
    progress();
    const bool identify = m_options.command == CliOptions::Command::Identify;
    if (m_options.command == CliOptions::Command::IoModule) {
        if (family != DeviceFamily::IoModule)
            return finish(NotServed, QStringLiteral("%1 (family %2) is not an I/O module: "
                                                    "iomodule is not served")
                                         .arg(modelName(family))
                                         .arg(family));
        m_phase = QStringLiteral("I/O module ") + m_options.ioModuleFunction;
        m_ioModule->start(m_ioModuleConfig);
        return;
    }
    if (!identify && !servesCommunicator(family))
        return finish(NotServed,
                      QStringLiteral("%1 (family %2) is not a communicator: %3 is not served")
                          .arg(modelName(family))
                          .arg(family)
                          .arg(CliOptions::commandName(m_options.command)));
    m_layout = FormCommands::layoutFor(m_options, family);
    // The compact editions serve the older module line only.
    if (m_layout != FormLayout::Full && !isOlderCommunicator(family) &&
        family != DeviceFamily::QZen)
        return finish(NotServed, QStringLiteral("%1 (family %2) is not served by the %3 edition")
                                     .arg(modelName(family))
                                     .arg(family)
                                     .arg(m_options.edition));
    if (!hasVersionCheck(family))
        return versionChecked(0);
    m_phase = QStringLiteral("version check");
    m_engine->setDeviceType(engineDeviceType(family));
    m_engine->start();
    m_engine->checkVersion();
}

void CliRun::versionChecked(int firmware)
{
    if (m_finished)
        return;
    m_firmware = firmware;
    // The version read that confirms an update belongs to the update.
    if (m_firmwareUpdate)
        return;
    switch (m_options.command) {
    case CliOptions::Command::Identify:
        if (m_options.json) {
            QString json = QStringLiteral("{\"family\":%1,\"model\":%2")
                               .arg(m_family)
                               .arg(jsonString(modelName(m_family)));
            json += firmware > 0 ? QStringLiteral(",\"firmware\":%1").arg(firmware)
                                 : QStringLiteral(",\"firmware\":null");
            if (m_layout != FormLayout::Full)
                json +=
                    QStringLiteral(",\"layout\":%1").arg(jsonString(CompactLayout::name(m_layout)));
            return finish(Success, json + QLatin1Char('}'));
        }
        if (m_layout != FormLayout::Full)
            return finish(Success, deviceText() + QStringLiteral("; layout ") +
                                       CompactLayout::name(m_layout));
        return finish(Success, deviceText());
    case CliOptions::Command::Read:
        m_phase = QStringLiteral("read");
        m_engine->setContactIdOption(true);
        m_engine->readAll();
        return;
    case CliOptions::Command::Provision:
        Console::printError(
            QStringLiteral("  %1 on %2: writing").arg(deviceText(), m_setup.portName));
        [[fallthrough]];
    case CliOptions::Command::Write:
        if (const QString mismatch = familyMismatch(); !mismatch.isEmpty())
            return finish(NotServed, mismatch);
        m_engine->setContactIdOption(true);
        // The file holds only the start of the layout: as the window opens such a file over
        // the image it has, the rest comes from the device, never from zeros. Under a compact
        // layout the fields it does not handle come from the device too, whatever the file says.
        if (m_fileSize < ConfigFile::FileSize || m_layout != FormLayout::Full) {
            m_phase = QStringLiteral("read before the write");
            m_engine->readAll();
            return;
        }
        return sendFile(m_file.image);
    case CliOptions::Command::Clock:
        m_phase = QStringLiteral("clock setting");
        m_engine->synchroniseClock();
        return;
    case CliOptions::Command::Restart:
        m_phase = QStringLiteral("restart");
        m_engine->restart();
        return;
    case CliOptions::Command::Status:
        m_phase = QStringLiteral("status poll");
        m_diagnostics->startStatus(m_family, firmware);
        return;
    case CliOptions::Command::Log:
        m_phase = QStringLiteral("event log read");
        m_diagnostics->startLog(deviceText());
        return;
    case CliOptions::Command::Modem:
        m_phase = QStringLiteral("GSM modem");
        m_diagnostics->startModem();
        return;
    case CliOptions::Command::Sim:
        m_phase = QStringLiteral("SIM card phone book");
        m_diagnostics->startSim();
        break;
    case CliOptions::Command::Report:
        m_phase = m_options.reportStatus ? QStringLiteral("status poll")
                                         : QStringLiteral("event log read");
        m_diagnostics->startCollecting(
            m_options.reportStatus, m_options.reportLog,
            [this](const QByteArray &status, const QList<QByteArray> &records) {
                progress();
                ReportCommand::DeviceData data{deviceText(), status, m_family, m_firmware, records};
                QString message;
                const int code = ReportCommand::write(m_options, m_file, data, &message);
                finish(code, message);
            });
        return;
    case CliOptions::Command::Firmware:
        return startFirmware();
    case CliOptions::Command::Voice:
        return startVoice();
    case CliOptions::Command::ProductionTest:
        m_phase = QStringLiteral("production test");
        return m_production->start(m_family);
    case CliOptions::Command::None:
    case CliOptions::Command::Dump: // no device: handled before a run starts
    case CliOptions::Command::Diff:
    case CliOptions::Command::Check:
    case CliOptions::Command::Set:
    case CliOptions::Command::History:
    case CliOptions::Command::Doctor:
    case CliOptions::Command::Tracker: // their own run, see OlderModuleCommands
    case CliOptions::Command::Converter:
        break;
    }
}

QString CliRun::familyMismatch() const
{
    const int fileFamily = m_file.image.at(MemoryMap::DeviceFamily);
    if (fileFamily == 0x00 || fileFamily == 0xFF || fileFamily == m_family || m_options.force)
        return {};
    return QStringLiteral("%1 was made for %2 (family %3), the device is %4; --force writes it "
                          "anyway")
        .arg(QDir::toNativeSeparators(m_options.file), modelName(fileFamily))
        .arg(fileFamily)
        .arg(deviceText());
}

void CliRun::sendFile(const MemoryImage &deviceImage)
{
    ConfigFile laid;
    laid.image = deviceImage;
    // The file's image bytes as far as the file reaches: its first kilobyte, then its tail.
    const qint64 tail =
        std::clamp<qint64>(m_fileSize - ConfigFile::TailOffset, 0, ConfigFile::TailBytes);
    laid.image.store(0, m_file.image.view(0, ConfigFile::HeadBytes));
    laid.image.store(ConfigFile::HeadBytes, m_file.image.view(ConfigFile::HeadBytes, tail));
    for (const CompactLayout::Range &r : CompactLayout::skippedRanges(m_layout))
        laid.image.store(r.first, deviceImage.view(r.first, r.last - r.first + 1));
    laid.customer = m_file.customer;
    // A send that would put something wrong into the device is refused; warnings are shown
    // and the send goes on. Checked on what would be sent, the device's bytes included: older
    // firmware is written byte by byte, its first kilobyte only, so the rest is checked as an
    // erased device holds it (a read of such a device leaves it zero, which is no setting).
    ConfigFile checked = laid;
    for (int a = m_engine->sendAllReach(); a < MemoryImage::Size; ++a)
        checked.image.set(a, 0xFF);
    const QList<WriteChecks::Finding> findings = FormCommands::checkFile(checked, m_layout);
    Console::printMessage(FormCommands::findingsText(findings));
    if (WriteChecks::hasErrors(findings) && !m_options.force)
        return finish(FailsChecks, QStringLiteral("%1 fails the checks before a write; nothing "
                                                  "was sent (--force sends it anyway)")
                                       .arg(m_options.file));
    m_phase = QStringLiteral("write");
    m_image = laid.image;
    // Through the form, as the window sends: the tool and the window send the same bytes.
    // A Q-ZEN module's window calls model 1 by that name, in the company text too.
    // The older modules' company text stays as the device holds it.
    QString company = m_family == DeviceFamily::QZen && !m_setup.companyField
                          ? QStringLiteral("Q-ZEN")
                          : m_setup.companyText;
    if (m_layout != FormLayout::Full)
        company = QString();
    const CommunicatorForm edited = FormCommands::formOf(laid);
    FormCommands::packForSend(laid, m_image, m_family, company, m_layout);
    // Every setting the write changes, the send rules' changes marked, before anything goes.
    MemoryImage reached = m_image;
    if (const int reach = m_engine->sendAllReach(); reach < MemoryImage::Size)
        reached.store(reach, deviceImage.view(reach, MemoryImage::Size - reach));
    // A whole file goes out without a read first: then the changes are the rules' on the file.
    const bool deviceRead = &deviceImage != &m_file.image;
    const CommunicatorForm device =
        deviceRead ? FormCommands::formOf(FormCommands::fileOfImage(deviceImage)) : edited;
    QStringList edits;
    for (const SettingsCompare::Change &c : SettingsCompare::differences(device, edited))
        edits << c.name;
    const QList<SendChanges::Change> changes = SendChanges::list(
        device, FormCommands::formOf(FormCommands::fileOfImage(reached)), edited, edits);
    if (!deviceRead)
        Console::printMessage(QStringLiteral("The device was not read before this write: what "
                                             "it holds is not known. Against the file:\n"));
    Console::printMessage(SendChanges::headline(changes) + QLatin1Char('\n'));
    if (!changes.isEmpty())
        Console::printMessage(SendChanges::text(changes) + QLatin1Char('\n'));
    m_sent = m_image;
    m_engine->sendAll();
}

void CliRun::readCompleted(const MemoryImage &image)
{
    progress();
    if (m_options.command == CliOptions::Command::Firmware)
        return firmwareConfigurationRead(image);
    // A write's read first is a read like any other: the history shows what the write changed.
    record(HistoryStore::Operation::Read, image);
    if (m_options.command == CliOptions::Command::Provision && m_written)
        return readBack(image);
    if (m_options.command == CliOptions::Command::Write ||
        m_options.command == CliOptions::Command::Provision) {
        // Out of the engine's receive handler before the write is given.
        QMetaObject::invokeMethod(
            this, [this, image] { sendFile(image); }, Qt::QueuedConnection);
        return;
    }
    ConfigFile file;
    file.image = image;
    // The customer fields come from the image's own copies of them.
    for (int i = 0; i < ConfigFile::CustomerFieldCount; ++i)
        file.customer[i] = ConfigFile::imageCustomerText(image, i);
    const ConfigFile::Result result = file.save(m_options.file);
    if (!result)
        return finish(FileError, result.error);
    finish(Success, QStringLiteral("Read %1 into %2")
                        .arg(deviceText(), QDir::toNativeSeparators(m_options.file)));
}

void CliRun::readBack(const MemoryImage &image)
{
    // The caller list has a transfer of its own that a write leaves alone: the device keeps
    // what it held there.
    MemoryImage expected = m_sent;
    const int callerStart = CallerList::FirstBlockAddress * Frame::BlockSize;
    const int callerBytes =
        (CallerList::EndBlockAddress - CallerList::FirstBlockAddress) * Frame::BlockSize;
    expected.store(callerStart, image.view(callerStart, callerBytes));
    // Compared as the window shows them: setting by setting, secrets masked.
    m_readBackDifferences =
        SettingsCompare::differences(FormCommands::formOf(FormCommands::fileOfImage(expected)),
                                     FormCommands::formOf(FormCommands::fileOfImage(image)));
    if (!m_readBackDifferences.isEmpty())
        return finish(ReadBackDiffers,
                      QStringLiteral("%1 setting(s) read back otherwise than written: %2")
                          .arg(m_readBackDifferences.size())
                          .arg(SettingsCompare::summary(m_readBackDifferences)));
    finish(Success, QStringLiteral("written, read back and compared"));
}

void CliRun::securityCodeRequested()
{
    m_restartWait->stop();
    m_lockNoticeSeen = false;
    if (m_codeSubmitted)
        return finish(Locked, QStringLiteral("the device is still locked: wrong PC security code"));
    m_watchdog->stop();
    const std::optional<QString> code =
        m_setup.mayPromptForCode ||
                qEnvironmentVariableIsSet(SecurityCodeSource::EnvironmentVariable)
            ? SecurityCodeSource::obtain()
            : std::nullopt;
    if (!code || code->isEmpty()) {
        // The refused command is abandoned, so that nothing goes on behind the exit.
        m_engine->cancelSecurityCode();
        return finish(Locked,
                      QStringLiteral("the device is locked; give its PC security code in %1 "
                                     "or run on a terminal to be asked")
                          .arg(QLatin1String(SecurityCodeSource::EnvironmentVariable)));
    }
    m_progressMs = m_scheduler.elapsedMs();
    m_watchdog->start(WatchdogMs);
    m_codeSubmitted = true;
    m_engine->submitSecurityCode(*code);
}

void CliRun::actAsProductionLine(VirtualDevice &unit)
{
    if (m_production)
        m_production->actAsLine(unit);
}

// --- firmware: the configuration kept across the update -------------------------------------

void CliRun::firmwareConfigurationRead(const MemoryImage &image)
{
    switch (m_keepStage) {
    case KeepStage::ReadingBefore:
        return keepConfiguration(image);
    case KeepStage::ReadingAfter:
        return compareAfterUpdate(image);
    case KeepStage::ReadingBack:
        return compareRestored(image);
    case KeepStage::None:
    case KeepStage::Updating:
    case KeepStage::Restoring:
        break;
    }
}

void CliRun::keepConfiguration(const MemoryImage &image)
{
    m_kept = image;
    QString problem = QStringLiteral("the history is switched off");
    if (!m_setup.historyPath.isEmpty()) {
        QString error;
        m_keptHistoryId =
            historyRecorder().store(HistoryStore::Operation::Read, image, Clock::system().now(),
                                    KeptConfiguration::historyNote(), &error);
        if (m_keptHistoryId != 0 && m_setup.historyMaxBytes > 0)
            m_historyStore->prune(m_setup.historyMaxBytes, &error);
        if (m_keptHistoryId == 0)
            problem = QStringLiteral("the history cannot be written: ") + error;
    }
    if (m_keptHistoryId == 0) {
        // Nowhere else to keep it: a file beside the settings, until the update ends well.
        const QString path =
            KeptConfiguration::filePathFor(m_setup.keptFolder, image, Clock::system().now());
        const ConfigFile::Result saved = KeptConfiguration::saveFile(image, path);
        if (!saved)
            return finish(FileError, QStringLiteral("the configuration read before the update "
                                                    "cannot be kept (%1; %2); the firmware was "
                                                    "not touched")
                                         .arg(problem, saved.error));
        m_keptFile = path;
        Console::printError(problem);
    }
    Console::printError(keptPlaceText());
    m_keepStage = KeepStage::Updating;
    m_phase = QStringLiteral("firmware download");
    QMetaObject::invokeMethod(
        this, [this] { m_firmwareUpdate->start(); }, Qt::QueuedConnection);
}

void CliRun::compareAfterUpdate(const MemoryImage &image)
{
    record(HistoryStore::Operation::Read, image);
    const QList<SettingsCompare::Change> changes =
        KeptConfiguration::differences(m_kept, image, m_layout);
    if (changes.isEmpty()) {
        dropKeptFile();
        return finish(Success, QStringLiteral("%1\nconfiguration kept: %2 settings, all unchanged")
                                   .arg(m_updateText)
                                   .arg(KeptConfiguration::settingCount(image, m_layout)));
    }
    // As `diff` lists them, kept -> now.
    if (!Console::printResult(
            QStringLiteral("The new firmware changed %1 setting(s) of the configuration kept "
                           "before the update (kept -> now):\n")
                .arg(changes.size()) +
            FormCommands::differencesText(changes)))
        return finish(FileError, QStringLiteral("the differences could not be printed"));
    if (!m_options.restoreConfig)
        return finish(ConfigurationChanged,
                      QStringLiteral("%1\nthe new firmware changed %2 setting(s) of the "
                                     "configuration, listed above; %3")
                          .arg(m_updateText)
                          .arg(changes.size())
                          .arg(restoreHint()));
    m_keepStage = KeepStage::Restoring;
    m_phase = QStringLiteral("configuration restore");
    // Out of the engine's receive handler before the write is given.
    QMetaObject::invokeMethod(
        this, [this] { restoreConfiguration(); }, Qt::QueuedConnection);
}

void CliRun::restoreConfiguration()
{
    // The checks every write runs first, as `write` runs them.
    const QList<WriteChecks::Finding> findings =
        FormCommands::checkFile(FormCommands::fileOfImage(m_kept), m_layout);
    Console::printMessage(FormCommands::findingsText(findings));
    if (WriteChecks::hasErrors(findings))
        return finish(FailsChecks, QStringLiteral("the kept configuration fails the checks "
                                                  "before a write; nothing was sent. ") +
                                       restoreHint() + QStringLiteral(" --force"));
    // The bytes the device held, as they were read: packing them through the form would
    // rewrite what the device's firmware keeps its own way (filler bytes, unused bits), and the
    // comparison above is on the settings those bytes give.
    Console::printError(QStringLiteral("writing the kept configuration back"));
    m_phase = QStringLiteral("configuration restore");
    m_image = m_kept;
    m_sent = m_image;
    m_engine->sendAll();
}

void CliRun::compareRestored(const MemoryImage &image)
{
    record(HistoryStore::Operation::Read, image);
    // The caller list has a transfer of its own that a write leaves alone.
    MemoryImage expected = m_sent;
    const int callerStart = CallerList::FirstBlockAddress * Frame::BlockSize;
    const int callerBytes =
        (CallerList::EndBlockAddress - CallerList::FirstBlockAddress) * Frame::BlockSize;
    expected.store(callerStart, image.view(callerStart, callerBytes));
    m_readBackDifferences = KeptConfiguration::differences(expected, image, m_layout);
    if (!m_readBackDifferences.isEmpty())
        return finish(ReadBackDiffers,
                      QStringLiteral("%1 setting(s) read back otherwise than written: %2; %3")
                          .arg(m_readBackDifferences.size())
                          .arg(SettingsCompare::summary(m_readBackDifferences), restoreHint()));
    dropKeptFile();
    finish(Success, QStringLiteral("%1\nconfiguration written back, read back and compared: %2 "
                                   "settings as kept before the update")
                        .arg(m_updateText)
                        .arg(KeptConfiguration::settingCount(image, m_layout)));
}

QString CliRun::keptPlaceText() const
{
    if (!m_keptFile.isEmpty())
        return QStringLiteral("the configuration read before the update is kept in %1")
            .arg(QDir::toNativeSeparators(m_keptFile));
    return QStringLiteral("the configuration read before the update is kept in the history as "
                          "entry %1 (brandok-cli history show %1)")
        .arg(m_keptHistoryId);
}

QString CliRun::restoreHint() const
{
    if (!m_keptFile.isEmpty())
        return QStringLiteral("write it back with: brandok-cli write %1")
            .arg(QDir::toNativeSeparators(m_keptFile));
    return QStringLiteral("write it back with: brandok-cli history export %1 --out KEPT.dat, "
                          "then brandok-cli write KEPT.dat")
        .arg(m_keptHistoryId);
}

void CliRun::dropKeptFile()
{
    if (m_keptFile.isEmpty())
        return;
    if (!QFile::remove(m_keptFile))
        Console::printError(QStringLiteral("warning: %1 could not be removed")
                                .arg(QDir::toNativeSeparators(m_keptFile)));
    m_keptFile.clear();
}

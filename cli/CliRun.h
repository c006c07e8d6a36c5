#pragma once

#include "CliOptions.h"
#include "config/CompactLayout.h"
#include "config/ConfigFile.h"
#include "devices/IoModuleConfig.h"
#include "history/HistoryStore.h"
#include "history/SettingsCompare.h"
#include "link/CommandEngine.h"
#include "link/MemoryImage.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class CommandEngine;
class CommunicatorSession;
class DeviceIdentification;
class FirmwareImageStore;
class FirmwareUpdate;
class HistoryRecorder;
class VoiceUpload;
class DiagnosticCommands;
class IoModuleCommand;
class ProductionCommand;
class ProductionLogWriter;
class VirtualDevice;
class CliTime;
class Scheduler;
class SchedulerTimer;
class TracingLink;

// One command of brandok-cli from the opened port to the exit code: identification
// (DeviceIdentification), the engine's version check, then the command through the session.
// Gives up when nothing moves forward for the timeout.
class CliRun : public QObject {
    Q_OBJECT
public:
    enum Exit {
        Success = 0,
        UsageError = 2,
        NoAnswer = 3,
        NotServed =
            4, // transfer abandoned by the protocol, or a device kind the command does not serve
        FileError = 5,
        Locked = 6,
        FailsChecks = 7,     // the file fails the checks before a write
        ReadBackDiffers = 8, // provision: the device holds other settings than were written
        // 9: the production test failed (ProductionCommand)
        Unconfirmed = 10, // log: a block of the device's answer could not be confirmed
        // 11: a modem function's result is complete, its way back unconfirmed (Diagnostics)
        // firmware: the update changed the device's configuration and it was not written back
        ConfigurationChanged = 12,
    };

    struct Setup {
        QString portName;
        QString deviceFilter;      // the stored "Device"
        bool companyField = false; // the stored "company" begins with "*"
        QString companyText;       // what a send writes as the company text, as the window does
        QString firmwareFolder;    // the images of the firmware command
        // firmware: where the configuration read before the update is kept as a file when the
        // history does not keep it (beside the settings).
        QString keptFolder;
        bool usb = false; // USB, not Bluetooth: fast event log reads and uploads
        // The program's history, where reads and writes are recorded as the window records
        // them; an empty path keeps none.
        QString historyPath;
        qint64 historyMaxBytes = 0; // 0: no limit
        // Provisioning: the port may be empty or not yet there, and identification waits for a
        // device without a time limit; with `awaitNewDevice` the device that answers first
        // must fall silent before the next one counts (the previous unit is still plugged in).
        bool waitForDevice = false;
        bool awaitNewDevice = false;
        // A locked device's code may be asked for on the terminal. Not while other devices are
        // served at the same time: the prompt would hold their exchanges up.
        bool mayPromptForCode = true;
        ConfigFile provisionFile; // provision: the unit's configuration, written and read back
        // production-test: where its logs go, the sound files of its "ALL download", the test
        // SIM cards and service mode (the stored "mode").
        QString startDirectory;
        QString sirenPath;
        QString dtmfPath;
        QString testSimCards;
        bool serviceMode = false;
        // production-test of several units at once: the unit's label (its port) in front of its
        // lines, whose ending the caller reports; the one writer of the logs they share; and a
        // virtual unit that behaves as a good unit on the line would.
        QString unitLabel;
        std::shared_ptr<ProductionLogWriter> productionLogs;
        VirtualDevice *productionLine = nullptr;
    };

    CliRun(const CliOptions &options, TracingLink &link, CliTime &time, Setup setup,
           QObject *parent = nullptr);
    ~CliRun() override;

    // Runs the command until the device is given back; returns the exit code.
    int exec();
    // The same without a loop of its own: the command starts from the caller's event loop, and
    // released() says when the device is given back (the port is still open then).
    void start();
    bool isReleased() const { return m_released; }
    int exitCode() const { return m_exit; }
    // production-test on a virtual unit: it behaves as a good unit on the line would.
    void actAsProductionLine(VirtualDevice &unit);

    // After exec(): the device identified ("Orvan GSM (family 72), firmware 8.9"; empty when
    // none answered), the text of the ending (the error, or the success line), and for a
    // provisioning write the settings that read back otherwise than they were written.
    QString identifiedDevice() const { return m_family ? deviceText() : QString(); }
    QString endText() const { return m_endText; }
    QList<SettingsCompare::Change> readBackDifferences() const { return m_readBackDifferences; }

signals:
    void released();

private:
    CommandEngine::Environment environment();
    void begin();
    void received(const QByteArray &bytes);
    void identified(int family);
    void versionChecked(int firmware);
    void readCompleted(const MemoryImage &image);
    void sendFile(const MemoryImage &deviceImage);
    QString familyMismatch() const;
    void securityCodeRequested();
    void startFirmware();
    // firmware: the configuration read before the update, after it, and after it was
    // written back.
    void firmwareConfigurationRead(const MemoryImage &image);
    void keepConfiguration(const MemoryImage &image);
    void compareAfterUpdate(const MemoryImage &image);
    void restoreConfiguration();
    void compareRestored(const MemoryImage &image);
    QString keptPlaceText() const;
    QString restoreHint() const;
    void dropKeptFile();
    void startVoice();
    void restartUnrefused();
    void progress();
    void readBack(const MemoryImage &image);
    void watchdog();
    void finish(int code, const QString &text);
    void releaseDevice();
    void interrupted(int signal, const QString &name);
    // One entry in the history; a history that cannot be written is said once on stderr and
    // changes neither the transfer nor the exit code.
    void record(HistoryStore::Operation operation, const MemoryImage &image,
                const QString &note = {});
    HistoryRecorder &historyRecorder();
    QString deviceText() const;

    CliOptions m_options;
    TracingLink &m_link;
    Setup m_setup;
    std::unique_ptr<CommunicatorSession> m_session;
    CommandEngine *m_engine = nullptr; // the session's
    MemoryImage &m_image;              // the session's
    ConfigFile m_file;
    qint64 m_fileSize = 0; // write: shorter than the layout means laid over the device's image
    std::unique_ptr<FirmwareImageStore> m_firmwareStore;
    std::unique_ptr<FirmwareUpdate> m_firmwareUpdate;
    std::unique_ptr<VoiceUpload> m_voiceUpload;
    std::unique_ptr<HistoryStore> m_historyStore;
    std::unique_ptr<HistoryRecorder> m_history;
    bool m_programming = false; // the device installs an image: it is silent for a while
    DiagnosticCommands *m_diagnostics = nullptr;
    IoModuleCommand *m_ioModule = nullptr;
    ProductionCommand *m_production = nullptr;
    IoModuleConfig m_ioModuleConfig; // iomodule write: the file's outputs
    CliTime &m_time;
    Scheduler &m_scheduler;
    bool m_released = false; // the device is given back: exec() returns
    std::unique_ptr<DeviceIdentification> m_identification;
    std::unique_ptr<SchedulerTimer> m_watchdog;
    std::unique_ptr<SchedulerTimer> m_restartWait;
    qint64 m_progressMs = 0; // when the command last moved forward
    QByteArray m_lastBytes;  // after identification: the tail the last lock notice may start in
    bool m_lockNoticeSeen = false;
    QString m_phase;
    int m_family = 0;
    FormLayout m_layout = FormLayout::Full; // the fields a write packs, chosen on identification
    int m_firmware = 0;
    bool m_codeSubmitted = false;
    qint64 m_answerMs = -1; // when the device last sent something (after identification)
    bool m_finished = false;
    bool m_written = false; // provision: the write is done, the read back runs
    MemoryImage m_sent;     // provision: the image as it was sent
    QString m_endText;
    QList<SettingsCompare::Change> m_readBackDifferences;
    // firmware: the configuration kept before the update and where it is.
    enum class KeepStage { None, ReadingBefore, Updating, ReadingAfter, Restoring, ReadingBack };
    KeepStage m_keepStage = KeepStage::None;
    MemoryImage m_kept;
    qint64 m_keptHistoryId = 0;
    QString m_keptFile;
    QString m_updateText; // what the update said when it ended well
    int m_exit = Success;
};

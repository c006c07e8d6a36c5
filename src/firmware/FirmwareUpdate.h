#pragma once

#include "FirmwareChoice.h"
#include "link/EngineChannel.h"
#include "link/EngineExchange.h"

#include <QObject>

#include <array>
#include <functional>

class FirmwareImageStore;
class VoiceUpload;

// The firmware update of a communicator, run on its command engine: the processor query and
// the image choice, the memory download of the 65,536-byte image into pages 0x3E00-0x3EFF
// (raw 256-byte blocks below firmware 8.2, acknowledged by index; block packets from 8.2 on,
// acknowledged by their sum, at 256000 baud over USB from 8.6 on), the programming command and
// the version read that confirms it.
//
// The device is programmed only after every block was acknowledged, and success is reported
// only when the firmware number read afterwards is the image's. Every ending says its outcome
// through finished().
class FirmwareUpdate : public QObject, public EngineExchange {
    Q_OBJECT
public:
    enum class ProgrammingKind { Standard, Qzen };
    static constexpr int FirstPage = 0x3E00;
    static constexpr int RawBlocks = 255; // devices in the field expect the last page unsent
    static constexpr int FallbackSend = 20;
    static constexpr int GiveUpSend = 30;
    static constexpr int DeveloperRepeats = 20;

    FirmwareUpdate(CommandEngine &engine, const FirmwareImageStore &store,
                   std::array<QString, 4> modelNames, QObject *parent = nullptr);
    ~FirmwareUpdate() override;

    // "USB" in the start window (else "Bluetooth"): only USB may switch to high speed.
    void setUsbConnection(bool usb) { m_usb = usb; }
    // The compact editions choose among their own image by their own rules (FirmwareChoice::
    // chooseCompact); reduced: the reduced compact edition.
    void setCompactEdition(bool compact, bool reduced)
    {
        m_compact = compact;
        m_reduced = reduced;
    }

    // After a confirmed update the voice menu goes up too, from the file the function names,
    // unless switched off ("Voice menu download disabled").
    void setVoiceMenu(VoiceUpload *upload, std::function<QString()> menuFile);
    void setVoiceMenuDisabled(bool disabled) { m_voiceMenuDisabled = disabled; }

    // Asks the device which processor and hardware it has.
    void queryProcessor();
    // Loads the chosen slot's image and downloads it (also when the device's firmware is newer:
    // "Download OLD firmware!"). Nothing is sent when the image is missing or not exactly
    // 65,536 bytes.
    void start();
    // The developer menu's programming command, sent 1 + repeats times. Only after a complete
    // download: programming whatever the device's memory holds could leave it unusable.
    void startProgramming(ProgrammingKind kind, int repeats);
    // Stops at any point; nothing is undone in the device.
    void exit();

    bool isRunning() const { return m_running; }
    const FirmwareChoice &choice() const { return m_choice; }
    std::optional<ProcessorInfo> processorInfo() const { return m_info; }
    bool downloadComplete() const { return m_downloadComplete; }
    bool highSpeedDropped() const { return m_noHighSpeed; }

    CommandEngine &engine() const { return m_channel.engine(); }

    // EngineExchange
    bool handles(int code) const override;
    void step(CommandEngine &engine) override;
    void evaluate(CommandEngine &engine) override;
    QString activity(int code) const override;
    bool cancel(CommandEngine &engine) override;

signals:
    void processorReported(const ProcessorInfo &info);
    void choiceMade(const FirmwareChoice &choice);
    void headline(const QString &text);
    void progressChanged(int value, int maximum);
    // The programming command went out: the device installs the image now.
    void programmingStarted();
    // The update ended; ok only when the device reports the image's version.
    void finished(bool ok, const QString &text);

private:
    void stepCode(int code);
    void evaluateCode(int code);
    bool rawFormat() const;
    bool highSpeed() const;
    void evaluateProcessor();
    void stepStart();
    void stepBlocks();
    void evaluateStart();
    void evaluateBlocks();
    void sendProgramming();
    void versionRead(int firmware);
    void fail(const QString &text);
    void voiceMenuEnded(bool ok, const QString &text);
    QString mustUpdateAgain() const;

    EngineChannel m_channel;
    const FirmwareImageStore &m_store;
    std::array<QString, 4> m_modelNames;
    bool m_compact = false;
    bool m_reduced = false;
    bool m_usb = true;

    std::optional<ProcessorInfo> m_info;
    std::optional<ProcessorInfo> m_firstUncheckedReply;
    FirmwareChoice m_choice;
    QByteArray m_image;
    int m_imageVersion = -1;
    int m_blockIndex = 0;
    int m_page = FirstPage;
    int m_sendCounter = 0;
    bool m_awaitingAck = false;
    bool m_noHighSpeed = false;
    bool m_running = false;
    bool m_sentToDevice = false;
    bool m_downloadComplete = false;
    bool m_versionPending = false;
    std::uint8_t m_lastSum = 0;
    ProgrammingKind m_kind = ProgrammingKind::Standard;
    int m_repeats = 0;
    VoiceUpload *m_voice = nullptr;
    std::function<QString()> m_menuFile;
    bool m_voiceMenuDisabled = false;
    bool m_voiceMenuRunning = false;
    QString m_updateText;
};

#pragma once

#include "WavFile.h"
#include "link/EngineChannel.h"
#include "link/EngineExchange.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// Where each sound goes in a communicator's memory: consecutive 256-byte pages from a first
// page on, at most a fixed number of blocks.
enum class VoiceTarget {
    Message1,
    Message2,
    Message3,
    Message4,
    Message5,
    Message6,
    Message7,
    Siren,
    Dtmf,
    VoiceMenu
};

struct VoiceTargetInfo {
    VoiceTarget target;
    QString name; // the command-line tool's name
    int firstPage;
    int mostBlocks;
};

// The voice upload of one WAV file, run on the communicator's engine: raw 256-byte blocks below
// firmware 8.2, acknowledged by the low byte of their page; block packets from 8.2 on,
// acknowledged by their sum, at 256000 baud over USB from 8.6 on. 0xFF ends a sound in the
// device, so samples of 0xFF go as 0xFE and the last block carries the 0xFF terminator; every
// block is sent and acknowledged.
class VoiceUpload : public QObject, public EngineExchange {
    Q_OBJECT
public:
    static constexpr int GiveUpSend = 10;

    static const QList<VoiceTargetInfo> &targets();
    static const VoiceTargetInfo &info(VoiceTarget target);
    static std::optional<VoiceTarget> targetNamed(const QString &name);
    // The voice menu file of a language: Hungarian, Italian, else English.
    static QString voiceMenuFileName(int languageCode);
    // The 256-byte blocks a sound goes as (at most the target's blocks).
    static QList<QByteArray> blocksFor(const QByteArray &samples, int mostBlocks);
    // The seconds of sound a target holds (8000 samples a second).
    static double mostSeconds(VoiceTarget target);
    // A target's sound as an upload reads it from a file (UserFile, WavFile::FileKind). Only
    // the siren is cut where the DTMF sounds begin; for any other target `sound.cut` means
    // that the file is longer than the target holds, and the upload refuses it.
    static WavFile::Sound soundFor(VoiceTarget target, const QString &path);

    explicit VoiceUpload(CommandEngine &engine, QObject *parent = nullptr);
    ~VoiceUpload() override;

    void setUsbConnection(bool usb) { m_usb = usb; }
    // Reads and checks the file, then uploads it; a file that is refused (not the device's
    // format, longer than the target holds) sends nothing.
    bool start(VoiceTarget target, const QString &path);
    void exit();
    bool isRunning() const { return m_running; }

    bool handles(int code) const override;
    void step(CommandEngine &engine) override;
    void evaluate(CommandEngine &engine) override;
    QString activity(int code) const override;
    bool cancel(CommandEngine &engine) override;

signals:
    void progressChanged(int value, int maximum);
    // A note beside the upload (the siren cut short).
    void notice(const QString &text);
    void finished(bool ok, const QString &text);

private:
    void stepCode(int code);
    void evaluateCode(int code);
    bool rawFormat() const;
    bool highSpeed() const;
    void stepBlocks();
    void evaluateBlocks();
    void blockDone();
    void finish(bool ok, const QString &text);

    EngineChannel m_channel;
    bool m_usb = true;
    bool m_running = false;
    QList<QByteArray> m_blocks;
    int m_firstPage = 0;
    int m_index = 0;
    int m_sendCounter = 0;
    bool m_awaitingAck = false;
    bool m_error = false;
    std::uint8_t m_expected = 0;
    std::uint8_t m_lastSum = 0;
};

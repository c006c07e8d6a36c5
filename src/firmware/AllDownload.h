#pragma once

#include "VoiceUpload.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class CommandEngine;
class Scheduler;
class SchedulerTimer;

// The production sequence "ALL download": the whole configuration is sent, then the DTMF set,
// the siren and (unless left out) the voice menu are uploaded, one after the other, on the
// communicator's engine. A 200 ms tick moves it on once the running part has ended and a short
// pause has passed. It stops at the first failure and says which part failed; it needs no
// window, so the production test can run it as well as the "Admin" page.
class AllDownload : public QObject {
    Q_OBJECT
public:
    static constexpr int TickMs = 200;
    static constexpr int PauseTicks = 3;
    // After an upload: a device drops its high speed only once the line has been quiet for
    // about a second, and the next upload's requests at normal speed must find it back there.
    static constexpr int UploadSettleTicks = 8;

    enum Step { Idle = 0, Main = 1, Dtmf = 2, Siren = 3, VoiceMenu = 4, Done = 5 };

    // The files of the three uploads, asked for when each starts.
    struct Files {
        std::function<QString()> dtmf;
        std::function<QString()> siren;
        std::function<QString()> voiceMenu;
    };

    AllDownload(CommandEngine &engine, VoiceUpload &upload, Scheduler &scheduler, Files files,
                QObject *parent = nullptr);
    ~AllDownload() override;

    // The "Hangmenu" box: with it unticked the sequence ends after the siren.
    void setVoiceMenuIncluded(bool included) { m_voiceMenuIncluded = included; }
    bool voiceMenuIncluded() const { return m_voiceMenuIncluded; }

    // How the configuration is sent: the engine's send-all, or the window's own start of it
    // (which shows the send's progress where a send shows it).
    void setSend(std::function<void()> send) { m_send = std::move(send); }

    // Starts from the send; refused (false, with finished()) while another command runs.
    bool start();
    // Stops the running part; the sequence ends as incomplete.
    void cancel();
    bool isRunning() const { return m_step != Idle; }
    // The sequence button's caption: the running part, or "ALL download".
    QString caption() const;
    static QString captionOf(Step step);

signals:
    void captionChanged(const QString &caption);
    // One upload of the sequence was acknowledged to its end (the DTMF set, the siren, ...).
    void uploaded(VoiceTarget target);
    void finished(bool ok, const QString &text);

private:
    void tick();
    void runStep();
    void startUpload(VoiceTarget target, const std::function<QString()> &file, Step next,
                     int pause);
    void partEnded(int pauseAfter);
    void fail(const QString &text);
    void end(bool ok, const QString &text);
    void setStep(Step step);

    CommandEngine &m_engine;
    VoiceUpload &m_upload;
    Files m_files;
    std::function<void()> m_send;
    std::unique_ptr<SchedulerTimer> m_timer;
    bool m_voiceMenuIncluded = true;
    Step m_step = Idle;     // the part shown in the caption
    Step m_next = Idle;     // the part the next tick starts
    bool m_waiting = false; // a part runs on the engine
    int m_pauseAfter = 0;   // ticks to wait once the running part has ended
    int m_pause = 0;
    VoiceTarget m_target = VoiceTarget::Dtmf;
};

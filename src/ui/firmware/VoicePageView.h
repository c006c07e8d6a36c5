#pragma once

#include "firmware/VoiceUpload.h"
#include "ui/config/DesignedPage.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class MessageAudio;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedLayout;
class QTimer;

using VoicePage = DesignedPage<Ui::VoicePage>;

// The "Hangok" page: seven messages, each with its file field, an upload button and a player
// (play, stop, record). A message's field is empty, a file the user chose, or "Internal" (in the
// interface language): the message's own recording "sound<n>.wav" in the start directory.
// Recordings take the devices' format (8 kHz, 8-bit, mono PCM). Without a sound device, record and
// play are disabled and the page says why; uploads still work. The page's bar shows the progress of
// every voice upload.
class VoicePageView : public QObject {
    Q_OBJECT
public:
    static constexpr int Messages = 7;

    // startUpload: starts (or refuses, with its own message) an upload the window reports.
    VoicePageView(VoicePage &page, VoiceUpload &upload,
                  std::function<void(VoiceTarget, const QString &)> startUpload,
                  QObject *parent = nullptr);
    ~VoicePageView() override;

    void setStartDirectory(const QString &directory) { m_startDirectory = directory; }
    // On the window's activation: "base.wav" and a silent file for every message that has
    // none; the fields of recorded messages read "Internal".
    void prepareFiles();

    // The row's actions (the buttons call these).
    void chooseFile(int message);
    // Puts a chosen file into the field; a file in another format is refused and the field
    // emptied.
    bool setFile(int message, const QString &path);
    void upload(int message);
    void play(int message);
    void stop(int message);
    void record(int message);
    // Record and play are offered only where a sound device can do them.
    void updateAudioAvailability();

    QLineEdit *field(int message) const { return m_rows[message - 1].field; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A result or refusal for the user.
    void message(const QString &text);

private:
    struct Row {
        QLabel *caption = nullptr;
        QLineEdit *field = nullptr;
        QPushButton *upload = nullptr;
        QPushButton *play = nullptr;
        QPushButton *stop = nullptr;
        QPushButton *record = nullptr;
        QLabel *countdown = nullptr;
        QProgressBar *level = nullptr; // the input's loudness while it records
        QLabel *length = nullptr;      // the message file's length in seconds
        QStackedLayout *lengthOrLevel = nullptr;
        bool internal = false; // the field stands for the message's own recording
    };
    void showInternal(int message);
    // The field's meaning: a chosen path, empty, or SoundFiles::Internal.
    QString fieldValue(int message) const;
    void countdownTick();
    void finishRecording(const QString &broken = {});
    static QString lengthText(qint64 samples);
    void showLength(int message, const QString &path);
    void setPlayersEnabled(bool enabled, int except = 0);
    void showProgress(int value, int maximum);

    VoicePage &m_page;
    VoiceUpload &m_upload;
    std::function<void(VoiceTarget, const QString &)> m_startUpload;
    QString m_startDirectory;
    std::array<Row, Messages> m_rows;
    MessageAudio *m_audio;
    QTimer *m_countdown;
    int m_recording = 0; // the message being recorded, 0: none
    int m_secondsLeft = 0;
    bool m_canRecord = false;
    bool m_canPlay = false;
};

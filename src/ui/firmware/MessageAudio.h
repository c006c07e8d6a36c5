#pragma once

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QAudioSink;
class QAudioSource;

// The PC's sound device for the voice messages: records from the default input and plays on
// the default output, in the devices' format (8 kHz, unsigned 8-bit, mono). The WAV files are
// read and written by the program's own code; this class moves only samples.
class MessageAudio : public QObject {
    Q_OBJECT
public:
    explicit MessageAudio(QObject *parent = nullptr);
    ~MessageAudio() override;

    static QAudioFormat deviceFormat();
    // Why recording or playing cannot run on this PC, or an empty text when it can.
    static QString recordProblem();
    static QString playProblem();

    // Starts recording into memory; false (with problem()) when it cannot.
    bool record();
    bool isRecording() const { return m_source != nullptr; }
    // Ends the recording and hands over what it took.
    QByteArray stopRecording();

    bool play(const QByteArray &samples);
    bool isPlaying() const { return m_sink != nullptr; }
    void stopPlaying();

signals:
    void playingEnded();
    void problem(const QString &text);
    // While recording: the loudest sample of what came in since the last report, 0-100.
    void recordingLevel(int percent);
    // The sound input stopped delivering in the middle of a recording (unplugged, its sound
    // server gone). What came before is still handed over by stopRecording().
    void recordingBroken(const QString &text);

private:
    std::unique_ptr<QAudioSource> m_source;
    std::unique_ptr<QAudioSink> m_sink;
    QBuffer m_recorded;
    QBuffer m_playing;
    QByteArray m_playData;
};

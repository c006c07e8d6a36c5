/*
 * Moves raw 8 kHz, unsigned 8-bit, mono samples between memory and the default sound devices.
 * record() creates a QAudioSource that writes into m_recorded, whose bytesWritten signal drives
 * the level reports, and stopRecording() returns that buffer's bytes. play() puts the samples
 * behind m_playing and a QAudioSink, which ends the playback itself on reaching IdleState. Each
 * device object is disconnected, stopped and deleted later rather than at once.
 */
#include "MessageAudio.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>

#include <algorithm>
#include <cstdlib>

MessageAudio::MessageAudio(QObject *parent) : QObject(parent)
{
    // The samples arrive in the buffer bit by bit: each piece gives the level to show.
    connect(&m_recorded, &QIODevice::bytesWritten, this, [this](qint64 bytes) {
        const QByteArray &data = m_recorded.data();
        int peak = 0;
        // Only the bytes just written are scanned, from size minus `bytes` to the end. Silence in
        // unsigned 8-bit is 128, so the absolute value of a sample minus 128 is its amplitude (0
        // to 128). Scaled by 100/127 and capped: a peak of 64 gives 50, and a peak of 128 gives
        // 100 after the cap.
        for (qsizetype i = std::max<qsizetype>(0, data.size() - bytes); i < data.size(); ++i)
            peak = std::max(peak, std::abs(int(std::uint8_t(data[i])) - 128));
        emit recordingLevel(std::min(100, peak * 100 / 127));
    });
}

MessageAudio::~MessageAudio()
{
    // Devices still running are stopped on destruction.
    if (m_source)
        m_source->stop();
    if (m_sink)
        m_sink->stop();
}

QAudioFormat MessageAudio::deviceFormat()
{
    QAudioFormat format;
    // Both problem checks test this same format against the default devices.
    format.setSampleRate(8000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::UInt8);
    return format;
}

QString MessageAudio::recordProblem()
{
    const QAudioDevice input = QMediaDevices::defaultAudioInput();
    if (input.isNull())
        return tr("Ezen a gépen nincs hangbemenet (mikrofon): a felvétel nem indítható.");
    if (!input.isFormatSupported(deviceFormat()))
        return tr("A hangbemenet (%1) nem tud 8 kHz, 8 bit, mono felvételt készíteni.")
            .arg(input.description());
    return {};
}

QString MessageAudio::playProblem()
{
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return tr("Ezen a gépen nincs hangkimenet: a lejátszás nem indítható.");
    if (!output.isFormatSupported(deviceFormat()))
        return tr("A hangkimenet (%1) nem tud 8 kHz, 8 bit, mono hangot lejátszani.")
            .arg(output.description());
    return {};
}

bool MessageAudio::record()
{
    if (const QString why = recordProblem(); !why.isEmpty()) {
        emit problem(why);
        return false;
    }
    stopPlaying();
    // The buffer is closed, emptied and reopened, so each recording starts from zero bytes.
    m_recorded.close();
    m_recorded.setData(QByteArray());
    m_recorded.open(QIODevice::WriteOnly);
    m_source = std::make_unique<QAudioSource>(QMediaDevices::defaultAudioInput(), deviceFormat());
    // A Stopped state with an error, while the source still exists, means the input dropped out.
    // stopRecording() disconnects first, so a deliberate stop emits nothing.
    connect(m_source.get(), &QAudioSource::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && m_source && m_source->error() != QAudio::NoError)
            emit recordingBroken(tr("A hangbemenet felvétel közben megszűnt."));
    });
    m_source->start(&m_recorded);
    // A source that fails to start is dropped at once, so isRecording() stays false.
    if (m_source->error() != QAudio::NoError) {
        m_source->disconnect(this);
        m_source.reset();
        emit problem(tr("A felvétel nem indult el a hangbemeneten."));
        return false;
    }
    return true;
}

QByteArray MessageAudio::stopRecording()
{
    if (!m_source)
        return {};
    m_source->disconnect(this);
    m_source->stop();
    // Deleted later: this may run inside the source's own signal.
    m_source.release()->deleteLater();
    m_recorded.close();
    // The data stays in the buffer after close until the next record() empties it.
    return m_recorded.data();
}

bool MessageAudio::play(const QByteArray &samples)
{
    if (const QString why = playProblem(); !why.isEmpty()) {
        emit problem(why);
        return false;
    }
    stopPlaying();
    m_playData = samples;
    m_playing.setData(m_playData);
    m_playing.open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), deviceFormat());
    connect(m_sink.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        // Idle: every sample has been played.
        if (state == QAudio::IdleState && m_sink) {
            stopPlaying();
            emit playingEnded();
        }
    });
    m_sink->start(&m_playing);
    // A sink that fails to start is released by stopPlaying(), so isPlaying() stays false.
    if (m_sink->error() != QAudio::NoError) {
        stopPlaying();
        emit problem(tr("A lejátszás nem indult el a hangkimeneten."));
        return false;
    }
    return true;
}

void MessageAudio::stopPlaying()
{
    if (!m_sink)
        return;
    m_sink->disconnect(this);
    m_sink->stop();
    // Deleted later: this may run inside the sink's own signal.
    m_sink.release()->deleteLater();
    m_playing.close();
}

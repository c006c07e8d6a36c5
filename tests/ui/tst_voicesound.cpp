// The "Hangok" page on a real sound server. A private PulseAudio server, for this test alone,
// runs in a temporary folder with a null sink; the sink's monitor is remapped into an input, so
// whatever plays on the sink can be recorded. Play and Record go through Qt Multimedia
// (QAudioSink, QAudioSource) exactly as on an installer's PC; a 1 kHz tone must come out as a
// 1 kHz tone. The server is stopped at the end (nothing is left running); without PulseAudio
// installed the test is skipped.
#include "../link/EngineRig.h"
#include "firmware/SoundFiles.h"
#include "firmware/VoiceUpload.h"
#include "firmware/WavFile.h"
#include "ui/firmware/MessageAudio.h"
#include "ui/firmware/VoicePageView.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>

// The sanitizer build runs every test; here the work is done by the sound server's and
// GStreamer's own threads and allocations, which are not built for the sanitizers.
#if defined(__SANITIZE_ADDRESS__)
#define BRANDOK_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRANDOK_UNDER_SANITIZER 1
#endif
#endif

namespace {

// `pulseaudio` with a null sink and its monitor as an input, on a socket of its own.
class PrivateSoundServer {
public:
    bool start(QString *why)
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty()) {
            *why = QStringLiteral("pulseaudio is not installed");
            return false;
        }
        m_socket = m_dir.filePath(QStringLiteral("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Its state, cookie and runtime files stay in the temporary folder.
        for (const char *name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
            env.insert(QString::fromLatin1(name), m_dir.path());
        env.remove(QStringLiteral("PULSE_SERVER"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(
            program, {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                      "--log-target=stderr", "--disallow-module-loading=no", "-L",
                      "module-native-protocol-unix socket=" + m_socket + " auth-anonymous=1", "-L",
                      "module-null-sink sink_name=brandok_sink rate=8000 "
                      "sink_properties=device.description=BrandokSink",
                      "-L",
                      "module-remap-source master=brandok_sink.monitor source_name=brandok_in "
                      "source_properties=device.description=BrandokInput"});
        if (!m_process.waitForStarted(10'000)) {
            *why = QStringLiteral("pulseaudio did not start");
            return false;
        }
        if (!QTest::qWaitFor([this] { return QFile::exists(m_socket); }, 10'000) ||
            !pactl({"set-default-sink", "brandok_sink"}) ||
            !pactl({"set-default-source", "brandok_in"})) {
            *why = QStringLiteral("pulseaudio gave no socket: ") + m_process.readAll();
            stop();
            return false;
        }
        return true;
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(10'000);
    }
    QString server() const { return QStringLiteral("unix:") + m_socket; }
    // Plays a WAV file on the sink, as another program on the PC would.
    void play(QProcess &player, const QString &wav) const
    {
        player.start(QStringLiteral("paplay"), {"-s", server(), wav});
    }

private:
    bool pactl(const QStringList &arguments) const
    {
        QProcess p;
        p.start(QStringLiteral("pactl"), QStringList{"-s", server()} + arguments);
        return p.waitForFinished(10'000) && p.exitCode() == 0;
    }
    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_process;
};

// A tone in the devices' format: 8 kHz, unsigned 8-bit, mono.
QByteArray tone(double hertz, double seconds)
{
    QByteArray samples(qsizetype(seconds * 8000), Qt::Uninitialized);
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] =
            char(128 + std::lround(100 * std::sin(2 * std::numbers::pi * hertz * i / 8000)));
    return samples;
}

// The frequency of the loud part of a recording, from its rising crossings of the middle.
double frequencyOf(const QByteArray &samples)
{
    qsizetype first = -1;
    qsizetype last = -1;
    int crossings = 0;
    for (qsizetype i = 1; i < samples.size(); ++i) {
        const int a = int(std::uint8_t(samples[i - 1])) - 128;
        const int b = int(std::uint8_t(samples[i])) - 128;
        if (a < 0 && b >= 0 && std::abs(b - a) > 20) {
            if (first < 0)
                first = i;
            last = i;
            ++crossings;
        }
    }
    return crossings > 1 ? (crossings - 1) * 8000.0 / double(last - first) : 0;
}

QByteArray soundOf(const QString &path)
{
    const WavFile::Sound sound = WavFile::readForUpload(path, 1 << 20);
    return sound.ok() ? sound.samples : QByteArray();
}

// The "Hangok" page over a virtual communicator; the sound is real.
struct PageRig {
    EngineRig rig{VirtualDevice::Model::Orvan, 89};
    VoiceUpload upload{rig.engine()};
    QTemporaryDir start;
    VoicePage page;
    VoicePageView view{page, upload, [](VoiceTarget, const QString &) {}};
    QSignalSpy messages{&view, &VoicePageView::message};

    PageRig()
    {
        view.setStartDirectory(start.path());
        view.prepareFiles();
    }
    template <class T> T *child(const char *name, int n) const
    {
        return page.findChild<T *>(QLatin1String(name) + QString::number(n));
    }
    QString path(int message) const { return SoundFiles::messagePath(start.path(), message); }
    bool recording(int message) const
    {
        return child<QLabel>("messageCountdown", message)->isVisibleTo(&page);
    }
};

} // namespace

class VoiceSoundTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
#ifdef BRANDOK_UNDER_SANITIZER
        QSKIP("the sound libraries are not built for the sanitizers");
#endif
        QString why;
        if (!m_server.start(&why))
            QSKIP(qPrintable(why));
        // Before Qt Multimedia looks for devices: the private server, through GStreamer.
        qputenv("PULSE_SERVER", m_server.server().toLocal8Bit());
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
        QVERIFY2(MessageAudio::recordProblem().isEmpty(),
                 qPrintable(MessageAudio::recordProblem()));
        QVERIFY2(MessageAudio::playProblem().isEmpty(), qPrintable(MessageAudio::playProblem()));
        QVERIFY(m_dir.isValid());
        QVERIFY(UserFile::writeAtomically(m_dir.filePath("tone.wav"),
                                          WavFile::deviceFile(tone(1000, 12)))
                    .isEmpty());
    }
    void cleanupTestCase()
    {
        m_server.stop();
    }

    // Record takes what the input hears for its countdown: the level shows while it runs, and
    // the file is a WAV the upload takes, holding the 1 kHz tone played meanwhile.
    void recordTakesTheToneForItsCountdown()
    {
        PageRig s;
        QProcess player;
        m_server.play(player, m_dir.filePath("tone.wav"));
        s.child<QPushButton>("messageRecord", 2)->click();
        QVERIFY(s.recording(2));
        QProgressBar *level = s.child<QProgressBar>("messageLevel", 2);
        QVERIFY(level->isVisibleTo(&s.page));
        QTRY_VERIFY_WITH_TIMEOUT(level->value() > 40, 5'000);
        QTRY_VERIFY_WITH_TIMEOUT(!s.recording(2), (SoundFiles::recordingSeconds(2) + 5) * 1000);
        QVERIFY(!level->isVisibleTo(&s.page));
        QCOMPARE(s.messages.size(), 0);
        QCOMPARE(s.view.field(2)->text(), QString("Internal"));
        const QByteArray samples = soundOf(s.path(2));
        QVERIFY(samples.size() > 4 * 8000);
        QVERIFY(!s.child<QLabel>("messageLength", 2)->text().isEmpty());
        const double hertz = frequencyOf(samples);
        QVERIFY2(std::abs(hertz - 1000) < 20, qPrintable(QString::number(hertz)));
        player.kill();
        player.waitForFinished();
    }

    // Play sends a message's file to the output: recorded from the sink, it is the tone.
    void playSendsTheFileToTheOutput()
    {
        PageRig s;
        QVERIFY(UserFile::writeAtomically(s.path(3), WavFile::deviceFile(tone(1000, 2))).isEmpty());
        MessageAudio listener;
        QVERIFY(listener.record());
        s.child<QPushButton>("messagePlay", 3)->click();
        auto *audio = s.view.findChild<MessageAudio *>();
        QVERIFY(audio && audio->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!audio->isPlaying(), 10'000);
        const QByteArray heard = listener.stopRecording();
        const double hertz = frequencyOf(heard);
        QVERIFY2(std::abs(hertz - 1000) < 20, qPrintable(QString::number(hertz)));
    }

    // Stop ends playing at once, and a recording early: what came so far is saved whole.
    void stopDuringPlaybackAndRecording()
    {
        PageRig s;
        QVERIFY(
            UserFile::writeAtomically(s.path(3), WavFile::deviceFile(tone(1000, 10))).isEmpty());
        s.child<QPushButton>("messagePlay", 3)->click();
        auto *audio = s.view.findChild<MessageAudio *>();
        QVERIFY(audio->isPlaying());
        s.child<QPushButton>("messageStop", 3)->click();
        QVERIFY(!audio->isPlaying());

        QProcess player;
        m_server.play(player, m_dir.filePath("tone.wav"));
        s.child<QPushButton>("messageRecord", 4)->click();
        QTRY_VERIFY_WITH_TIMEOUT(s.child<QProgressBar>("messageLevel", 4)->value() > 40, 5'000);
        s.child<QPushButton>("messageStop", 4)->click();
        QVERIFY(!s.recording(4));
        const QByteArray samples = soundOf(s.path(4));
        QVERIFY(!samples.isEmpty());
        QVERIFY(samples.size() < SoundFiles::recordingSeconds(4) * 8000);
        QCOMPARE(s.view.field(4)->text(), QString("Internal"));
        player.kill();
        player.waitForFinished();
    }

    // The sound server goes away in the middle of a recording: the page says so and keeps a
    // whole file (what came before) or the one it had; nothing half-written is left behind.
    // Runs last: the server is gone afterwards.
    void inputVanishingMidRecording()
    {
        PageRig s;
        const QByteArray before = [&] {
            QFile f(s.path(5));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QProcess player;
        m_server.play(player, m_dir.filePath("tone.wav"));
        s.child<QPushButton>("messageRecord", 5)->click();
        QTRY_VERIFY_WITH_TIMEOUT(s.child<QProgressBar>("messageLevel", 5)->value() > 40, 5'000);
        m_server.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!s.recording(5), (SoundFiles::recordingSeconds(5) + 5) * 1000);
        QVERIFY(!s.messages.isEmpty());
        const QString said = s.messages.last().at(0).toString();
        QVERIFY2(said.contains(QStringLiteral("megszűnt")), qPrintable(said));
        QFile file(s.path(5));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        QVERIFY(after == before || WavFile::soundFrom(after, 1 << 20).ok());
        for (const QString &name : QDir(s.start.path()).entryList(QDir::Files))
            QVERIFY2(name.endsWith(QLatin1String(".wav")), qPrintable(name));
        player.kill();
        player.waitForFinished();
    }

private:
    PrivateSoundServer m_server;
    QTemporaryDir m_dir;
};

QTEST_MAIN(VoiceSoundTest)
#include "tst_voicesound.moc"

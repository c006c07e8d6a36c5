/*
 * Connects the voice page's message rows to sound recording, playback and upload. Each row n, from
 * 1 to Messages, finds its widgets by object name plus number, and its buttons call play, stop,
 * record, upload or chooseFile with n. A field holds either a chosen WAV path or the word
 * "Internal", which stands for the message's own file in m_startDirectory; fieldValue() turns that
 * word into SoundFiles::Internal. Only one recording runs at a time: m_recording holds its number
 * (0 for none), a one-second countdown ends it, and the other rows are disabled meanwhile. Uploads
 * go to the startUpload callback, and VoiceUpload's progress drives the bar and cancel button.
 */
#include "VoicePageView.h"

#include "MessageAudio.h"
#include "config/UserFile.h"
#include "firmware/SoundFiles.h"
#include "firmware/WavFile.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>

namespace {
// A click into a read-only file field opens the file dialog.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject *parent, std::function<void()> clicked)
        : QObject(parent), m_clicked(std::move(clicked))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A left-button release calls the callback and is consumed, so the field never sees it.
        // All other events pass on.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_clicked();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_clicked;
};

VoiceTarget targetOf(int message)
{
    // The 1-based message number counts from Message1: message 3 gives Message1 plus 2.
    return VoiceTarget(int(VoiceTarget::Message1) + message - 1);
}
} // namespace

VoicePageView::VoicePageView(VoicePage &page, VoiceUpload &upload,
                             std::function<void(VoiceTarget, const QString &)> startUpload,
                             QObject *parent)
    : QObject(parent), m_page(page), m_upload(upload), m_startUpload(std::move(startUpload)),
      m_startDirectory(QDir::currentPath()), m_audio(new MessageAudio(this)),
      m_countdown(new QTimer(this))
{
    for (int n = 1; n <= Messages; ++n) {
        const QString number = QString::number(n);
        // Rows are numbered from 1 in the interface and in object names, but from 0 in m_rows.
        Row &row = m_rows[n - 1];
        row.caption = page.findChild<QLabel *>(QStringLiteral("messageLabel") + number);
        row.field = page.findChild<QLineEdit *>(QStringLiteral("messageFile") + number);
        row.upload = page.findChild<QPushButton *>(QStringLiteral("messageUpload") + number);
        row.play = page.findChild<QPushButton *>(QStringLiteral("messagePlay") + number);
        row.stop = page.findChild<QPushButton *>(QStringLiteral("messageStop") + number);
        row.record = page.findChild<QPushButton *>(QStringLiteral("messageRecord") + number);
        row.countdown = page.findChild<QLabel *>(QStringLiteral("messageCountdown") + number);
        // While recording: how loud the input is; afterwards: how long the message is.
        // Both share one cell of a fixed width, so that the page (and the window) keeps its
        // size when a recording starts or ends.
        auto *cell = new QWidget(&page);
        cell->setFixedWidth(60);
        row.lengthOrLevel = new QStackedLayout(cell);
        row.lengthOrLevel->setContentsMargins(0, 0, 0, 0);
        row.length = new QLabel(cell);
        row.length->setObjectName(QStringLiteral("messageLength") + number);
        row.level = new QProgressBar(cell);
        row.level->setObjectName(QStringLiteral("messageLevel") + number);
        row.level->setRange(0, 100);
        row.level->setTextVisible(false);
        // The length label is added first, so it is the one shown until record() switches the cell
        // to the level bar.
        row.lengthOrLevel->addWidget(row.length);
        row.lengthOrLevel->addWidget(row.level);
        // Each cell sits in column 7 of the grid, on row n minus 1.
        page.ui.messagesGrid->addWidget(cell, n - 1, 7);
        // The filter is parented to the field and lives as long as it does.
        row.field->installEventFilter(new ClickFilter(row.field, [this, n] { chooseFile(n); }));
        connect(row.upload, &QPushButton::clicked, this, [this, n] { this->upload(n); });
        connect(row.play, &QPushButton::clicked, this, [this, n] { play(n); });
        connect(row.stop, &QPushButton::clicked, this, [this, n] { stop(n); });
        connect(row.record, &QPushButton::clicked, this, [this, n] { record(n); });
    }
    m_countdown->setInterval(1000);
    connect(m_countdown, &QTimer::timeout, this, &VoicePageView::countdownTick);
    connect(m_audio, &MessageAudio::problem, this, &VoicePageView::message);
    connect(m_audio, &MessageAudio::recordingLevel, this, [this](int percent) {
        // Levels go only to the row being recorded; reports arriving after the recording ended are
        // dropped.
        if (m_recording != 0)
            m_rows[m_recording - 1].level->setValue(percent);
    });
    connect(m_audio, &MessageAudio::recordingBroken, this, [this](const QString &why) {
        // A broken input ends only a running recording, and its reason is passed on.
        if (m_recording != 0)
            finishRecording(why);
    });
    connect(&m_upload, &VoiceUpload::progressChanged, this, &VoicePageView::showProgress);
    connect(&m_upload, &VoiceUpload::finished, this, [this] {
        m_page.ui.soundProgress->hide();
        m_page.ui.soundCancelButton->hide();
    });
    // A running upload stops only when asked to; it then ends as incomplete.
    connect(m_page.ui.soundCancelButton, &QPushButton::clicked, &m_upload, &VoiceUpload::exit);
    // Device availability is checked now and again on every language change.
    updateAudioAvailability();
    page.installEventFilter(this);
}

VoicePageView::~VoicePageView() = default;

bool VoicePageView::eventFilter(QObject *watched, QEvent *event)
{
    // The note on the sound device and the "Internal" fields are set from code: they follow
    // the language.
    if (watched == &m_page && event->type() == QEvent::LanguageChange) {
        updateAudioAvailability();
        // Fields marked Internal are set again, so they show the word in the new language.
        for (int n = 1; n <= Messages; ++n) {
            if (m_rows[n - 1].internal)
                showInternal(n);
        }
    }
    return QObject::eventFilter(watched, event);
}

void VoicePageView::updateAudioAvailability()
{
    const QString recordProblem = MessageAudio::recordProblem();
    const QString playProblem = MessageAudio::playProblem();
    // These flags limit what setPlayersEnabled() enables. It is reapplied here, keeping a running
    // recording's row usable.
    m_canRecord = recordProblem.isEmpty();
    m_canPlay = playProblem.isEmpty();
    QStringList note;
    if (!m_canRecord)
        note << recordProblem;
    if (!m_canPlay)
        note << playProblem;
    m_page.ui.audioNote->setText(note.join(QLatin1Char('\n')));
    m_page.ui.audioNote->setVisible(!note.isEmpty());
    setPlayersEnabled(m_recording == 0, m_recording);
}

void VoicePageView::setPlayersEnabled(bool enabled, int except)
{
    for (int n = 1; n <= Messages; ++n) {
        const Row &row = m_rows[n - 1];
        // The `except` row stays on while the others are off; for example, (false, 2) leaves only
        // row 2 usable. Play needs an output, record needs an input, and stop needs either one.
        const bool on = enabled || n == except;
        row.play->setEnabled(on && m_canPlay);
        row.record->setEnabled(on && m_canRecord);
        row.stop->setEnabled(on && (m_canPlay || m_canRecord));
        row.upload->setEnabled(on);
        row.field->setEnabled(on);
    }
}

void VoicePageView::prepareFiles()
{
    // A message recorded before reads "Internal"; the others get a silent file and an empty
    // field. A file the user chose stays in its field.
    std::array<bool, Messages> recorded{};
    for (int n = 1; n <= Messages; ++n)
        recorded[n - 1] = QFile::exists(SoundFiles::messagePath(m_startDirectory, n));
    if (const QString problem = SoundFiles::prepareMessageFiles(m_startDirectory);
        !problem.isEmpty())
        emit message(problem);
    for (int n = 1; n <= Messages; ++n) {
        QLineEdit *edit = m_rows[n - 1].field;
        // Only an empty field becomes Internal, so a chosen file stays. Every Internal row then
        // shows the length of its file.
        if (edit->text().isEmpty() && recorded[n - 1])
            showInternal(n);
        if (m_rows[n - 1].internal)
            showLength(n, SoundFiles::messagePath(m_startDirectory, n));
    }
}

void VoicePageView::chooseFile(int message)
{
    // No file can be chosen while a recording runs.
    if (m_recording != 0)
        return;
    const QString path =
        QFileDialog::getOpenFileName(&m_page, m_rows[message - 1].caption->text(), m_startDirectory,
                                     tr("Voice Files (*.wav *.WAV);;All Files (*)"));
    if (!path.isEmpty())
        setFile(message, path);
}

bool VoicePageView::setFile(int message, const QString &path)
{
    QLineEdit *edit = m_rows[message - 1].field;
    const WavFile::Sound sound = WavFile::readForUpload(path, 256);
    // An unreadable file clears the field, the Internal mark and the length, and reports why. A
    // good file shows its length from its own sample count.
    if (!sound.ok()) {
        edit->clear();
        m_rows[message - 1].internal = false;
        m_rows[message - 1].length->clear();
        emit this->message(sound.error);
        return false;
    }
    edit->setText(path);
    m_rows[message - 1].internal = false;
    m_rows[message - 1].length->setText(lengthText(sound.fileSamples));
    return true;
}

void VoicePageView::upload(int message)
{
    const QString path =
        SoundFiles::messageUploadPath(m_startDirectory, message, fieldValue(message));
    // An empty path means nothing is uploaded. Otherwise any playback stops before the upload is
    // handed over.
    if (path.isEmpty())
        return;
    m_audio->stopPlaying();
    m_startUpload(targetOf(message), path);
}

void VoicePageView::play(int message)
{
    if (m_recording != 0)
        return;
    // The identifier plays a chosen file; every other message its own recording.
    const QString field = fieldValue(message);
    // Row 1 with a chosen path plays that path. Row 1 when Internal or empty, and every other row,
    // plays its own file from messagePath().
    const QString path = message == 1 && !field.isEmpty() && field != SoundFiles::Internal
                             ? field
                             : SoundFiles::messagePath(m_startDirectory, message);
    const UserFile::Contents file = UserFile::readAll(path, WavFile::FileKind);
    // Read errors and files that cannot be played are reported through message(), and nothing
    // plays.
    if (!file.ok()) {
        emit this->message(file.error);
        return;
    }
    const WavFile::Sound sound = WavFile::samplesForPlaying(file.bytes);
    if (!sound.ok()) {
        emit this->message(sound.error);
        return;
    }
    m_audio->play(sound.samples);
}

void VoicePageView::record(int message)
{
    if (m_recording != 0)
        return;
    // m_recording is set only after the audio has started, so a failed start leaves the page as it
    // was.
    if (!m_audio->record()) // says why through problem()
        return;
    m_audio->stopPlaying();
    m_recording = message;
    // The label shows the full count at once, and the level bar takes the length's place in the
    // cell.
    m_secondsLeft = SoundFiles::recordingSeconds(message);
    setPlayersEnabled(false, message);
    QLabel *label = m_rows[message - 1].countdown;
    label->setText(QString::number(m_secondsLeft));
    label->show();
    m_rows[message - 1].level->setValue(0);
    m_rows[message - 1].lengthOrLevel->setCurrentWidget(m_rows[message - 1].level);
    m_rows[message - 1].length->clear();
    m_countdown->start();
}

void VoicePageView::countdownTick()
{
    // The count is decreased before the test. With 10 seconds, the label reads 10, then 9 down to
    // 1, and the tenth tick ends the recording, after about 10 seconds.
    if (--m_secondsLeft > 0) {
        m_rows[m_recording - 1].countdown->setText(QString::number(m_secondsLeft));
        return;
    }
    finishRecording();
}

void VoicePageView::stop(int message)
{
    // Stop on the row being recorded ends the recording; on any other row it only stops playback.
    if (m_recording == message) {
        finishRecording();
        return;
    }
    m_audio->stopPlaying();
}

// The recording ends (its time is up, Stop, or the input broke off: `broken` says how): saved
// as the message's own file, which the field names from now on. The file is written whole or
// not at all; an input that broke off before the first sample leaves the file as it was.
void VoicePageView::finishRecording(const QString &broken)
{
    const int message = m_recording;
    m_countdown->stop();
    // m_recording is cleared before the audio stops, so any level or broken report arriving
    // meanwhile finds no row.
    m_recording = 0;
    const QByteArray samples = m_audio->stopRecording();
    Row &row = m_rows[message - 1];
    row.countdown->hide();
    row.lengthOrLevel->setCurrentWidget(row.length);
    setPlayersEnabled(true);
    // An empty take with a broken input keeps the old file. An empty take ended by time or Stop is
    // still written.
    if (samples.isEmpty() && !broken.isEmpty()) {
        emit this->message(broken + QLatin1Char(' ') + tr("Nem készült felvétel."));
        return;
    }
    const QString path = SoundFiles::messagePath(m_startDirectory, message);
    // When the write fails, the field and the length keep what they showed before.
    const QString problem = UserFile::writeAtomically(path, WavFile::deviceFile(samples));
    if (!problem.isEmpty()) {
        emit this->message(problem);
        return;
    }
    // After a good write, the field reads Internal and the length comes from the sample count.
    showInternal(message);
    row.length->setText(lengthText(samples.size()));
    if (!broken.isEmpty())
        emit this->message(broken + QLatin1Char(' ') +
                           tr("Az addig felvett %1 mentve.").arg(lengthText(samples.size())));
}

QString VoicePageView::lengthText(qint64 samples)
{
    // The devices' format: 8000 samples a second.
    return tr("%1 mp").arg(QLocale().toString(double(samples) / 8000, 'f', 1));
}

void VoicePageView::showLength(int message, const QString &path)
{
    const WavFile::Sound sound = WavFile::readForUpload(path, 0);
    // The length stays empty when the file cannot be read.
    m_rows[message - 1].length->setText(sound.ok() ? lengthText(sound.fileSamples) : QString());
}

// The field shows the word in the interface language; what it stands for is one value.
void VoicePageView::showInternal(int message)
{
    // The translated word is for display only: fieldValue() follows the flag, not the text, so a
    // language change alters nothing else.
    m_rows[message - 1].field->setText(tr("Internal"));
    m_rows[message - 1].internal = true;
}

QString VoicePageView::fieldValue(int message) const
{
    const Row &row = m_rows[message - 1];
    return row.internal ? SoundFiles::Internal : row.field->text();
}

void VoicePageView::showProgress(int value, int maximum)
{
    QProgressBar *bar = m_page.ui.soundProgress;
    bar->setMaximum(maximum);
    bar->setValue(value);
    // The bar and the cancel button show only while an upload runs; the finished signal hides
    // them.
    bar->setVisible(m_upload.isRunning());
    m_page.ui.soundCancelButton->setVisible(m_upload.isRunning());
}

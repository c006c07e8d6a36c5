/*
 * Connects the voice uploads to the window. It builds the message page, whose upload requests come
 * back through startUpload, and wires the admin page's siren, DTMF, voice-menu, sequence and
 * sound-folder controls. Upload and sequence outcomes are forwarded to the window's message box.
 * Single uploads and the sequence both pass through refusal first, which stops them in demo mode,
 * while the sequence runs, or while the engine has any other command. m_reportUpload marks an
 * upload started here, so its finished text is shown once. prepare passes the start directory to
 * the page before the page resolves its files from it.
 */
#include "VoiceUploadTools.h"

#include "ui/app/CommandGuard.h"

#include "VoicePageView.h"
#include "app/SettingsStore.h"
#include "firmware/AllDownload.h"
#include "firmware/SoundFiles.h"
#include "firmware/VoiceHeader.h"
#include "link/CommandEngine.h"
#include "ui/config/CommunicatorWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

VoiceUploadTools::VoiceUploadTools(CommunicatorWindow &window, CommandEngine &engine,
                                   VoiceUpload &upload, AllDownload &sequence,
                                   SettingsStore &settings, Places places, QObject *parent)
    : QObject(parent), m_window(window), m_engine(engine), m_upload(upload), m_sequence(sequence),
      m_settings(settings), m_places(std::move(places))
{
    // The page's upload callback goes through startUpload, so message uploads get the same refusal
    // check and report as the admin buttons.
    m_page = new VoicePageView(
        *window.pages().voice, upload,
        [this](VoiceTarget target, const QString &path) { startUpload(target, path); }, this);
    connect(m_page, &VoicePageView::message, &m_window, &CommunicatorWindow::inform);

    // Only the first finished signal after an accepted startUpload is reported; clearing the flag
    // keeps a finish from an upload not started through startUpload silent.
    connect(&m_upload, &VoiceUpload::finished, this, [this](bool, const QString &text) {
        if (!m_reportUpload)
            return;
        m_reportUpload = false;
        m_window.inform(text);
    });
    connect(&m_upload, &VoiceUpload::notice, &m_window, &CommunicatorWindow::inform);

    auto &admin = m_window.pages().admin->ui;
    connect(admin.sirenButton, &QPushButton::clicked, this, &VoiceUploadTools::uploadSiren);
    connect(admin.dtmfButton, &QPushButton::clicked, this, &VoiceUploadTools::uploadDtmf);
    connect(admin.voiceMenuButton, &QPushButton::clicked, this, &VoiceUploadTools::uploadVoiceMenu);
    connect(admin.allDownloadButton, &QPushButton::clicked, this,
            &VoiceUploadTools::startAllDownload);
    connect(admin.allDownloadCancelButton, &QPushButton::clicked, &m_sequence,
            &AllDownload::cancel);
    connect(admin.soundFolderButton, &QPushButton::clicked, this,
            &VoiceUploadTools::chooseSoundFolder);
    // While the sequence runs, its caption names the current part, and the latest one is kept so
    // the finished handler knows which part it ended on.
    connect(&m_sequence, &AllDownload::captionChanged, this, [this](const QString &caption) {
        auto &a = m_window.pages().admin->ui;
        a.allDownloadButton->setText(caption);
        a.allDownloadButton->setEnabled(!m_sequence.isRunning());
        a.allDownloadCancelButton->setEnabled(m_sequence.isRunning());
        if (m_sequence.isRunning())
            m_lastPart = caption;
    });
    connect(&m_sequence, &AllDownload::finished, this, [this](bool ok, const QString &text) {
        // A failed send has been reported by the window already.
        if (ok || m_lastPart != AllDownload::captionOf(AllDownload::Main))
            m_window.inform(text);
        // Cleared so a caption left from this run cannot silence the next sequence's report.
        m_lastPart.clear();
    });
    // Shows the sequence's caption before its first captionChanged arrives.
    admin.allDownloadButton->setText(m_sequence.caption());
    // No upload over another command; the cancel buttons stay usable.
    auto *guard = new CommandGuard(m_engine, this);
    guard->add(admin.sirenButton, admin.dtmfButton, admin.voiceMenuButton, admin.allDownloadButton);
    // The seven message upload buttons are found on the voice page by object name.
    guard->addButtons(m_window.pages().voice,
                      {"messageUpload1", "messageUpload2", "messageUpload3", "messageUpload4",
                       "messageUpload5", "messageUpload6", "messageUpload7"});

    // Menu items are looked up by their text; a missing item is simply not wired, and the header
    // editor item is not added to the guard.
    if (QAction *item = m_window.menuItem(QStringLiteral("Voice_MENU download"))) {
        item->setEnabled(true);
        guard->add(item);
        connect(item, &QAction::triggered, this, &VoiceUploadTools::uploadVoiceMenu);
    }
    if (QAction *item = m_window.menuItem(QStringLiteral("VOICE fejlcéc szerkesztő"))) {
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, &VoiceUploadTools::chooseVoiceHeader);
    }
}

VoiceUploadTools::~VoiceUploadTools() = default;

void VoiceUploadTools::prepare()
{
    m_page->setStartDirectory(m_places.startDirectory());
    m_page->prepareFiles();
    showSoundFolder();
}

QString VoiceUploadTools::sirenPath() const
{
    return SoundFiles::sirenPath(m_settings, m_places.startDirectory());
}

QString VoiceUploadTools::dtmfPath() const
{
    return SoundFiles::dtmfPath(m_settings, m_places.startDirectory());
}

QString VoiceUploadTools::voiceMenuPath() const
{
    return SoundFiles::voiceMenuPath(m_places.startDirectory(), m_places.languageCode());
}

// Returns the reason an upload cannot start, or an empty string when it may; demo mode is checked
// first so it gets its own message.
QString VoiceUploadTools::refusal() const
{
    if (m_engine.demoMode())
        return tr("Próba módban nincs csatlakoztatott eszköz: a feltöltés nem indul.");
    // A running upload keeps the engine busy.
    if (m_sequence.isRunning() || m_engine.commandCode() != CommandEngine::Idle)
        return tr("Egy másik művelet fut, várja meg a végét.");
    return {};
}

// Returns false on refusal, otherwise the result of VoiceUpload::start; the flag is set before
// start, so a finished signal emitted from inside start is reported too.
bool VoiceUploadTools::startUpload(VoiceTarget target, const QString &path)
{
    if (const QString why = refusal(); !why.isEmpty()) {
        m_window.inform(why);
        return false;
    }
    m_reportUpload = true;
    return m_upload.start(target, path);
}

void VoiceUploadTools::uploadSiren()
{
    startUpload(VoiceTarget::Siren, sirenPath());
}

void VoiceUploadTools::uploadDtmf()
{
    startUpload(VoiceTarget::Dtmf, dtmfPath());
}

void VoiceUploadTools::uploadVoiceMenu()
{
    // The voice page is shown first, so the upload's progress appears on that page's bar.
    m_window.showPage(QStringLiteral("Hangok"));
    startUpload(VoiceTarget::VoiceMenu, voiceMenuPath());
}

void VoiceUploadTools::startAllDownload()
{
    if (const QString why = refusal(); !why.isEmpty()) {
        m_window.inform(why);
        return;
    }
    // Whether the voice menu is part of the sequence is read from the checkbox at each start.
    m_sequence.setVoiceMenuIncluded(m_window.pages().admin->ui.voiceMenuCheck->isChecked());
    m_sequence.start();
}

void VoiceUploadTools::chooseVoiceHeader()
{
    const QString path =
        QFileDialog::getOpenFileName(&m_window, tr("VOICE fejlcéc szerkesztő"),
                                     m_places.startDirectory(), tr("fejléc file (*.csv *.CSV)"));
    if (!path.isEmpty())
        applyVoiceHeader(path);
}

void VoiceUploadTools::applyVoiceHeader(const QString &csvPath)
{
    // An empty problem means the header was written, and the message then names the target file in
    // native separators.
    const QString problem = VoiceHeader::apply(csvPath, voiceMenuPath());
    m_window.inform(
        problem.isEmpty()
            ? tr("A hangmenü fejléce beírva: %1").arg(QDir::toNativeSeparators(voiceMenuPath()))
            : problem);
}

void VoiceUploadTools::chooseSoundFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        &m_window, tr("Hangmappa (sziréna, DTMF):"),
        SoundFiles::soundFolder(m_settings, m_places.startDirectory()));
    // A cancelled dialog returns an empty path and leaves the stored folder untouched.
    if (folder.isEmpty())
        return;
    m_settings.write(SoundFiles::FolderSetting, QDir::toNativeSeparators(folder));
    showSoundFolder();
}

void VoiceUploadTools::showSoundFolder()
{
    // The folder is read back through SoundFiles, so the field shows the folder the siren and DTMF
    // paths are resolved from.
    m_window.pages().admin->ui.soundFolderEdit->setText(
        QDir::toNativeSeparators(SoundFiles::soundFolder(m_settings, m_places.startDirectory())));
}

#pragma once

#include "firmware/VoiceUpload.h"

#include <QObject>
#include <QString>

#include <functional>

class AllDownload;
class CommandEngine;
class CommunicatorWindow;
class SettingsStore;
class VoicePageView;

// The communicator window's voice uploads: the seven messages of the "Hangok" page, the siren,
// the DTMF set and the voice menu of the "Admin" page and the menu, the sound folder they come
// from, the voice-menu header editor and the "ALL download" sequence. One upload or sequence
// runs at a time; its outcome is reported in a message box.
class VoiceUploadTools : public QObject {
    Q_OBJECT
public:
    struct Places {
        std::function<QString()> startDirectory;
        std::function<int()> languageCode;
    };

    VoiceUploadTools(CommunicatorWindow &window, CommandEngine &engine, VoiceUpload &upload,
                     AllDownload &sequence, SettingsStore &settings, Places places,
                     QObject *parent = nullptr);
    ~VoiceUploadTools() override;

    VoicePageView &page() { return *m_page; }
    // On the window's activation: the message files and the sound folder shown.
    void prepare();

    // Starts an upload the window reports; refused while another command runs.
    bool startUpload(VoiceTarget target, const QString &path);
    void uploadSiren();
    void uploadDtmf();
    void uploadVoiceMenu();
    void startAllDownload();
    // Writes the index table of the current language's voice menu from a CSV file.
    void applyVoiceHeader(const QString &csvPath);

    QString sirenPath() const;
    QString dtmfPath() const;
    QString voiceMenuPath() const;

private:
    QString refusal() const;
    void chooseVoiceHeader();
    void chooseSoundFolder();
    void showSoundFolder();

    CommunicatorWindow &m_window;
    CommandEngine &m_engine;
    VoiceUpload &m_upload;
    AllDownload &m_sequence;
    SettingsStore &m_settings;
    Places m_places;
    VoicePageView *m_page;
    bool m_reportUpload = false;
    QString m_lastPart;
};

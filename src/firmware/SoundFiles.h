#pragma once

#include <QString>

class SettingsStore;

// Where the sound files of the uploads live. The seven messages, their template and the voice
// menus lie in the start directory; the siren and the DTMF set lie in the sound folder, which
// the setting "soundfolder" names (on Windows "c:\temp" when empty, elsewhere the start
// directory, since no such folder exists there).
namespace SoundFiles {

inline const QString FolderSetting = QStringLiteral("soundfolder");
inline const QString TemplateName = QStringLiteral("base.wav");
inline const QString SirenName = QStringLiteral("foszirena.wav");
inline const QString DtmfName = QStringLiteral("dtmf.wav");
// What a message's file field reads when the message's own recorded file is used.
inline const QString Internal = QStringLiteral("Internal");
inline constexpr int MessageCount = 7;

QString defaultSoundFolder(const QString &startDirectory);
QString soundFolder(const SettingsStore &settings, const QString &startDirectory);
QString sirenPath(const SettingsStore &settings, const QString &startDirectory);
QString dtmfPath(const SettingsStore &settings, const QString &startDirectory);

// "sound<n>.wav" (n = 1..7) in the start directory.
QString messagePath(const QString &startDirectory, int message);
QString templatePath(const QString &startDirectory);
// The voice menu file of a language, in the start directory.
QString voiceMenuPath(const QString &startDirectory, int languageCode);

// The seconds a recording of message n lasts: 16 for the identifier, 8 for the others.
int recordingSeconds(int message);

// Writes "base.wav" (the silent template) and gives every message without a file of its own a
// silent copy of it. Returns an empty string, or what could not be written.
QString prepareMessageFiles(const QString &startDirectory);

// The file a message's upload takes: the field's path, or the recorded file for "Internal".
QString messageUploadPath(const QString &startDirectory, int message, const QString &field);

} // namespace SoundFiles

/*
 * Builds the paths of the upload sound files and prepares the silent message files. The siren and
 * DTMF paths go through the sound folder setting. Message, template and voice menu paths are
 * joined directly to the start directory.
 */
#include "SoundFiles.h"

#include "VoiceUpload.h"
#include "WavFile.h"
#include "app/SettingsStore.h"
#include "config/UserFile.h"

#include <QDir>
#include <QFileInfo>

namespace SoundFiles {

QString defaultSoundFolder(const QString &startDirectory)
{
#ifdef Q_OS_WIN
    Q_UNUSED(startDirectory);
    return QStringLiteral("c:\\temp");
#else
    return startDirectory;
#endif
}

QString soundFolder(const SettingsStore &settings, const QString &startDirectory)
{
    // The setting is trimmed first, so a value of only spaces counts as empty and the default
    // folder is used.
    const QString folder = settings.read(FolderSetting).trimmed();
    return folder.isEmpty() ? defaultSoundFolder(startDirectory) : folder;
}

QString sirenPath(const SettingsStore &settings, const QString &startDirectory)
{
    return QDir(soundFolder(settings, startDirectory)).filePath(SirenName);
}

QString dtmfPath(const SettingsStore &settings, const QString &startDirectory)
{
    return QDir(soundFolder(settings, startDirectory)).filePath(DtmfName);
}

QString messagePath(const QString &startDirectory, int message)
{
    return QDir(startDirectory).filePath(QStringLiteral("sound%1.wav").arg(message));
}

QString templatePath(const QString &startDirectory)
{
    return QDir(startDirectory).filePath(TemplateName);
}

QString voiceMenuPath(const QString &startDirectory, int languageCode)
{
    return QDir(startDirectory).filePath(VoiceUpload::voiceMenuFileName(languageCode));
}

int recordingSeconds(int message)
{
    // Any number other than 1 gives 8, including numbers outside 1..7.
    return message == 1 ? 16 : 8;
}

QString prepareMessageFiles(const QString &startDirectory)
{
    const QByteArray silent = WavFile::silentTemplate();
    // The template is rewritten on every call. Each message file is written only when it is
    // missing, so recorded messages are never replaced.
    QString problem = UserFile::writeAtomically(templatePath(startDirectory), silent);
    // The loop stops at the first failed write: later messages are not attempted and the returned
    // text is that first problem.
    for (int n = 1; n <= MessageCount && problem.isEmpty(); ++n) {
        const QString path = messagePath(startDirectory, n);
        if (!QFileInfo::exists(path))
            problem = UserFile::writeAtomically(path, silent);
    }
    return problem;
}

QString messageUploadPath(const QString &startDirectory, int message, const QString &field)
{
    // A blank field means the message has no upload, so an empty path is returned.
    if (field.trimmed().isEmpty())
        return {};
    // The match is exact and case-sensitive. Any other text is returned unchanged, including its
    // surrounding spaces.
    if (field == Internal)
        return messagePath(startDirectory, message);
    return field;
}

} // namespace SoundFiles

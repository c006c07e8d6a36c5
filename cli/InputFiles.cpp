/*
 * Checks the input files that voice, firmware and production-test read only later, before any
 * device is touched. check returns the first problem found as text naming the file, or an empty
 * string.
 */
#include "InputFiles.h"

#include "ProductionCommand.h"
#include "config/ConfigFile.h"
#include "config/UserFile.h"
#include "firmware/FirmwareImageStore.h"
#include "firmware/VoiceUpload.h"

#include <QDir>
#include <QFile>

namespace InputFiles {

namespace {

QString voiceProblem(const CliOptions &options)
{
    const std::optional<VoiceTarget> target = VoiceUpload::targetNamed(options.voiceTarget);
    if (!target)
        return {}; // the run refuses the name itself
    const WavFile::Sound sound = VoiceUpload::soundFor(*target, options.file);
    if (!sound.ok())
        return sound.error;
    // A cut sound is an error except for the siren target. The length shown is samples divided by
    // 8000, so 24000 samples prints as 3.0 s.
    if (sound.cut && *target != VoiceTarget::Siren)
        return UserFile::error(
            options.file, QStringLiteral("the sound is %1 s long; %2 holds at most %3 s; "
                                         "nothing was sent")
                              .arg(QString::number(double(sound.fileSamples) / 8000, 'f', 1),
                                   VoiceUpload::info(*target).name,
                                   QString::number(VoiceUpload::mostSeconds(*target), 'f', 1)));
    return {};
}

} // namespace

QString check(const CliOptions &options)
{
    switch (options.command) {
    case CliOptions::Command::Voice:
        return voiceProblem(options);
    case CliOptions::Command::Firmware:
        // The image's text is decoded once the processor is known; here only whether it can be
        // read at all.
        if (!options.image.isEmpty()) {
            // Only opening is tried; the file closes again when file leaves scope.
            QFile file;
            return UserFile::openForReading(file, options.image, FirmwareImageStore::FileKind);
        }
        return {};
    case CliOptions::Command::ProductionTest:
        // Each answers file is read in full and the first one that fails is reported. The
        // configuration file is then loaded the same way.
        for (const QString &answersFile : options.answersFiles())
            if (const UserFile::Contents answers =
                    UserFile::readAll(answersFile, ProductionCommand::AnswersKind);
                !answers.ok())
                return answers.error;
        if (!options.configFile.isEmpty()) {
            ConfigFile file;
            if (const ConfigFile::Result loaded = file.load(options.configFile); !loaded)
                return loaded.error;
        }
        return {};
    default:
        return {};
    }
}

} // namespace InputFiles

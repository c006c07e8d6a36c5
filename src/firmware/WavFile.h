#pragma once

#include "config/UserFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The WAV files of the voice uploads. The sound data are the data chunk, found by walking the
// file's RIFF chunks (so that the letters "data" in a LIST chunk's text are never taken for
// it); the transfer starts 9 bytes after its tag (the tag, the chunk length and the first
// sample are skipped), the way the devices' files have always been cut. A file without the
// RIFF structure has its "data" tag looked for within its first 256 bytes. Only 8 kHz, 8-bit,
// mono PCM is accepted: anything else would play as noise on the device.
namespace WavFile {

inline constexpr int TagSearchBytes = 256;
// A sound file: the longest sound a device holds is a few minutes of 8 kHz, 8-bit samples
// (about a megabyte); far more than that, over two hours, is no sound for a device.
inline constexpr UserFile::Kind FileKind{"a sound file", 64 << 20};
inline constexpr int DataSkip = 9;

// Offset of the letters "data" within the first 256 bytes, or -1.
int findDataTag(QByteArrayView head);
// Offset of the data chunk's tag: the chunk walk of a RIFF/WAVE file, findDataTag() for any
// other file; -1 when there is none.
qsizetype dataChunkTag(QByteArrayView file);

struct Format {
    int audioFormat = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    bool isDeviceFormat() const
    {
        return audioFormat == 1 && channels == 1 && sampleRate == 8000 && bitsPerSample == 8;
    }
};
// The first "fmt " chunk before the data chunk of a RIFF/WAVE file; nullopt when there is none.
std::optional<Format> readFormat(QByteArrayView head);

struct Sound {
    QByteArray samples;     // from the transfer start on, at most the bytes asked for
    bool cut = false;       // the file held more than that
    qint64 fileSamples = 0; // the samples the file holds from the transfer start on
    QString error;
    bool ok() const { return error.isEmpty(); }
};
// Reads a file's sound data for an upload, at most maxBytes of them (a huge file is never read
// whole). The file is opened as every user file is (UserFile, FileKind).
Sound readForUpload(const QString &path, qint64 maxBytes);
Sound soundFrom(QByteArrayView file, qint64 maxBytes);

// A file in the device format holding these samples (a recording as it is saved).
QByteArray deviceFile(QByteArrayView samples);
// A file with 800 samples of silence in the device format: the template of recordings.
QByteArray silentTemplate();
// The samples of a file in the device format, as they are played: the data chunk after its
// length, at most as long as the chunk says. Empty with an error for any other file.
Sound samplesForPlaying(QByteArrayView file);

} // namespace WavFile

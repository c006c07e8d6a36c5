// Sound files of any content, as the voice upload reads them.
#include "FuzzInput.h"
#include "firmware/VoiceUpload.h"
#include "firmware/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput::application();
    const QByteArray file = FuzzInput::bytes(data, size);
    WavFile::readFormat(QByteArrayView(file).first(std::min<qsizetype>(file.size(), 256)));
    const WavFile::Sound sound = WavFile::soundFrom(file, 4351 * 256);
    VoiceUpload::blocksFor(sound.samples, 255);
    return 0;
}

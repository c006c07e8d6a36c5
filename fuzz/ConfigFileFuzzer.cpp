// A configuration file of any content, opened as the window and the tool open one, then packed
// for a send: the decode and encode paths must take every byte without reading out of range.
// The file and the packed image reuse their memory from run to run, set again in full each time.
#include "FuzzInput.h"
#include "config/ConfigFile.h"
#include "config/FormCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput::application();
    if (size < 1)
        return 0;
    QByteArray bytes = FuzzInput::bytes(data + 1, size - 1);
    // Short inputs fill the rest of the smallest file the loader takes with erased memory.
    if (bytes.size() < ConfigFile::MinimumSize)
        bytes.append(QByteArray(ConfigFile::MinimumSize - bytes.size(), char(0xFF)));
    static ConfigFile file;
    file.image.fill(0);
    file.customer = {};
    file.applyBytes(bytes);
    FormContext context;
    context.modelCode = 72 + data[0] % 5;
    context.demoMode = data[0] & 0x80;
    CommunicatorForm form;
    FormCodec::decodeFile(file.image, file.customer, form, context);
    MemoryImage &image = FuzzInput::clearedImage();
    image.store(0, file.image.bytes());
    FormCodec::encodeForSend(form, image, context);
    return 0;
}

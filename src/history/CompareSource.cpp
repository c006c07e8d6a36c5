/*
 * Turns configuration files and device images into the form the window would show for them, so
 * that every compare source is decoded the same way: an image becomes a file carrying its own
 * customer texts, and a file becomes the form of a decoded document.
 */
#include "CompareSource.h"

#include "session/DeviceDocument.h"

namespace CompareSource {

CommunicatorForm formOf(const ConfigFile &file, FormLayout layout)
{
    DeviceDocument document = DeviceDocument::ofImage(file.image, layout);
    document.decodeFile(document.image(), file.customer);
    return document.form();
}

ConfigFile fileOf(const MemoryImage &image)
{
    ConfigFile file;
    file.image = image;
    for (int i = 0; i < ConfigFile::CustomerFieldCount; ++i)
        file.customer[i] = ConfigFile::imageCustomerText(image, i);
    return file;
}

CommunicatorForm formOf(const MemoryImage &image)
{
    return formOf(fileOf(image));
}

// Byte 255 carries the model code, the same byte HistoryStore reads as the family; every other
// byte stays erased.
MemoryImage emptyDevice(int modelCode)
{
    MemoryImage image;
    image.fill(0xFF);
    image.set(255, std::uint8_t(modelCode));
    return image;
}

} // namespace CompareSource

#include "DeviceDocument.h"

DeviceDocument DeviceDocument::ofImage(const MemoryImage &image, FormLayout layout)
{
    Device device;
    device.modelCode = image.at(255); // the DeviceFamily byte
    device.layout = layout;
    DeviceDocument document(device);
    document.m_image = image;
    return document;
}

FormContext DeviceDocument::context(bool afterDeviceRead) const
{
    FormContext context;
    context.modelCode = m_device.modelCode;
    context.demoMode = m_demoMode ? m_demoMode() : m_device.demoMode;
    context.afterDeviceRead = afterDeviceRead;
    context.companyText = m_device.companyText;
    context.layout = m_device.layout;
    return context;
}

void DeviceDocument::decode(MemoryImage &image, bool afterDeviceRead)
{
    FormCodec::decode(image, m_form, context(afterDeviceRead));
}

void DeviceDocument::decodeFile(MemoryImage &image, const std::array<QString, 6> &customerBlocks)
{
    FormCodec::decodeFile(image, customerBlocks, m_form, context());
}

void DeviceDocument::decodeCallerList(const MemoryImage &image)
{
    FormCodec::decodeCallerList(image, m_form, context());
}

void DeviceDocument::packForSend(MemoryImage &image)
{
    FormCodec::encodeForSend(m_form, image, context());
}

void DeviceDocument::pack(MemoryImage &image) const
{
    FormCodec::encode(m_form, image, context());
}

void DeviceDocument::packCallerList(MemoryImage &image) const
{
    FormCodec::encodeCallerList(m_form, image, context());
}

bool DeviceDocument::callerRightsCount() const
{
    return FormCodec::callerRightsCount(m_form, context());
}

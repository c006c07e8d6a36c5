/*
 * Builds the FormContext every codec call needs from the device description and routes each
 * image-to-form and form-to-image transfer through FormCodec. Decoding an image or a file then
 * makes the form the baseline that unsentEdits compares against, a caller-list decode moves only
 * the callers' mark, and packing moves no mark.
 */
#include "DeviceDocument.h"

#include "config/CompactLayout.h"
#include "config/FormSettings.h"

DeviceDocument DeviceDocument::ofImage(const MemoryImage &image, FormLayout layout)
{
    Device device;
    // Only the model is taken from the image; demo mode, company text and the rest keep Device's
    // defaults.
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
    // A followed engine takes precedence over the stored flag; without one, the value given to
    // setDemoMode is used.
    context.demoMode = m_demoMode ? m_demoMode() : m_device.demoMode;
    context.afterDeviceRead = afterDeviceRead;
    context.companyText = m_device.companyText;
    context.layout = m_device.layout;
    return context;
}

void DeviceDocument::decode(MemoryImage &image, bool afterDeviceRead)
{
    // The decoded form becomes the baseline, but the callers keep their previous mark.
    FormCodec::decode(image, m_form, context(afterDeviceRead));
    markLoaded(false);
}

void DeviceDocument::decodeFile(MemoryImage &image, const std::array<QString, 6> &customerBlocks)
{
    // A file carries the caller list as well, so its callers also become the baseline.
    FormCodec::decodeFile(image, customerBlocks, m_form, context());
    markLoaded(true);
}

void DeviceDocument::decodeCallerList(const MemoryImage &image)
{
    FormCodec::decodeCallerList(image, m_form, context());
    markCallersSent();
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

void DeviceDocument::markLoaded(bool withCallers)
{
    // Example: with withCallers false, m_loaded takes every field of m_form, then callers is
    // restored from before, so unsent caller edits still show.
    const auto kept = m_loaded.callers;
    m_loaded = m_form;
    if (!withCallers)
        m_loaded.callers = kept;
}

QStringList DeviceDocument::unsentEdits() const
{
    return editsBetween(m_loaded, m_form);
}

QStringList DeviceDocument::editsBetween(const CommunicatorForm &before,
                                         const CommunicatorForm &after) const
{
    QStringList names;
    // A differing setting is reported only if its name does not end in ".disabled" and the layout
    // shows it, so a setting hidden by a compact layout never appears even when it differs.
    for (const FormSettings::Difference &d : FormSettings::differences(before, after))
        // Greyed-out recipient items follow from the numbers; the device does not keep them.
        if (!d.name.endsWith(QLatin1String(".disabled")) &&
            CompactLayout::showsSetting(m_device.layout, d.name))
            names << d.name;
    return names;
}

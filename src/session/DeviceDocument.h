#pragma once

#include "config/CommunicatorForm.h"
#include "config/FormCodec.h"
#include "link/MemoryImage.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// One device's configuration as the program edits it: the memory image, the settings form the
// windows show, and what decoding and packing must know about the device (its model, demo
// mode, the company text, the fields the edition shows). Every decode of an image and every
// pack for a send goes through here, so the communicator window, the gate and door views,
// compare, the history, the factory test and the tool turn the same form into the same bytes.
class DeviceDocument {
public:
    struct Device {
        int modelCode = 72; // 72 Orvan ... 76 Norbeak
        bool demoMode = false;
        QString companyText; // bytes 384..399; a null string leaves them as they are
        FormLayout layout = FormLayout::Full;
    };

    DeviceDocument() = default;
    explicit DeviceDocument(Device device) : m_device(std::move(device)) {}
    // A stored image (a file, a history entry): its model is the image's DeviceFamily byte.
    static DeviceDocument ofImage(const MemoryImage &image, FormLayout layout = FormLayout::Full);

    MemoryImage &image() { return m_image; }
    const MemoryImage &image() const { return m_image; }
    // The bytes as the device (or the file) last gave them: a decode rewrites some bytes of
    // `image` in place, so what a send changes is measured against these.
    const MemoryImage &loadedImage() const { return m_loadedImage; }
    // The first `length` bytes of `image` are what the device (or the file) holds now.
    void setLoadedImage(const MemoryImage &image, int length = MemoryImage::Size)
    {
        m_loadedImage.store(0, image.view(0, length));
    }
    CommunicatorForm &form() { return m_form; }
    const CommunicatorForm &form() const { return m_form; }

    const Device &device() const { return m_device; }
    void setModelCode(int code) { m_device.modelCode = code; }
    void setCompanyText(const QString &text) { m_device.companyText = text; }
    void setLayout(FormLayout layout) { m_device.layout = layout; }
    void setDemoMode(bool demo) { m_device.demoMode = demo; }
    // A connected device's demo mode is the engine's: asked at every transfer.
    void followDemoMode(std::function<bool()> demoMode) { m_demoMode = std::move(demoMode); }

    // What the transfers below are given; this is the only place one is put together.
    FormContext context(bool afterDeviceRead = false) const;

    // Image -> form. After a completed device read output 2's unit is reset too.
    void decode(MemoryImage &image, bool afterDeviceRead = false);
    // An opened configuration file: its customer blocks, then the image, then the caller list.
    void decodeFile(MemoryImage &image, const std::array<QString, 6> &customerBlocks);
    void decodeCallerList(const MemoryImage &image);

    // Form -> image for a send: the page refresh and the send rules (which may change the
    // form), then the bytes.
    void packForSend(MemoryImage &image);
    // The same bytes without touching the form.
    void pack(MemoryImage &image) const;
    void packCallerList(MemoryImage &image) const;
    // Whether the caller rights count on this device (firmware 8.7 or later, or demo mode).
    bool callerRightsCount() const;

    // The edits not yet in the device: the settings in sight (the layout's) whose values differ
    // from the form as it was last read, opened or sent, by name. The decodes above and
    // `markSent` move that mark; the caller list has marks of its own, as it moves on its own.
    QStringList unsentEdits() const;
    // The same between two forms, for a view that shows the form its own way: the loaded form
    // as the view shows it, and the form with the view's edits.
    QStringList editsBetween(const CommunicatorForm &before, const CommunicatorForm &after) const;
    const CommunicatorForm &loadedForm() const { return m_loaded; }
    void markSent() { markLoaded(false); }
    void markCallersSent() { m_loaded.callers = m_form.callers; }
    // The form as it stands is what the device (or the file) holds; the caller list too only
    // `withCallers`.
    void markLoaded(bool withCallers);

private:
    MemoryImage m_image;
    MemoryImage m_loadedImage;
    CommunicatorForm m_form;
    CommunicatorForm m_loaded;
    Device m_device;
    std::function<bool()> m_demoMode;
};

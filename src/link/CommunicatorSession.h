#pragma once

#include "CommandEngine.h"
#include "MemoryImage.h"
#include "config/CommunicatorForm.h"
#include "config/FormCodec.h"

#include <QObject>

// One connected communicator: its memory image, the settings form the windows show, and the
// engine that moves the image. Every window that talks to the device uses this object. A
// read-all replaces the image only when it has completed; an abandoned read leaves the image
// as it was. A completed read is decoded into the form (the image stays exactly as read). With
// the form bound, a send encodes the form into the image first and a caller-list upload packs
// the form's caller list, so every window sends the same bytes.
class CommunicatorSession : public QObject {
    Q_OBJECT
public:
    // The environment's prepareSend and prepareCallerList hooks run first (a window copies its
    // controls into the form there); then, with the form bound, the session packs the form
    // into the image.
    CommunicatorSession(SerialLink &link, Scheduler &scheduler, const Clock &clock,
                        CommandEngine::Environment environment, QObject *parent = nullptr);

    MemoryImage &image() { return m_image; }
    const MemoryImage &image() const { return m_image; }
    CommandEngine &engine() { return m_engine; }

    CommunicatorForm &form() { return m_form; }
    const CommunicatorForm &form() const { return m_form; }
    // The transfers' context; its model code and demo mode follow the engine's device type
    // and demo mode.
    FormContext formContext() const;
    void setCompanyText(const QString &text) { m_companyText = text; }
    // Off by default: sends carry the image as the caller left it.
    void setFormBound(bool bound) { m_formBound = bound; }
    bool formBound() const { return m_formBound; }

    // The window's two transfers on the session's image: after a file was opened into the
    // image, and before a file is saved.
    void decodeForm();
    void encodeForm();

signals:
    // The image holds a complete read of the device, and the form shows it.
    void imageRead();

private:
    CommandEngine::Environment withForm(CommandEngine::Environment environment);

    MemoryImage m_image;
    CommunicatorForm m_form;
    QString m_companyText;
    bool m_formBound = false;
    CommandEngine m_engine;
};

#pragma once

#include "CommandEngine.h"
#include "MemoryImage.h"

#include <QObject>

// One connected communicator: its memory image and the engine that moves it. Every window
// that talks to the device uses this object. A read-all replaces the image only when it has
// completed; an abandoned read leaves the image as it was.
class CommunicatorSession : public QObject {
    Q_OBJECT
public:
    CommunicatorSession(SerialLink &link, Scheduler &scheduler, const Clock &clock,
                        CommandEngine::Environment environment, QObject *parent = nullptr);

    MemoryImage &image() { return m_image; }
    const MemoryImage &image() const { return m_image; }
    CommandEngine &engine() { return m_engine; }

signals:
    // The image holds a complete read of the device.
    void imageRead();

private:
    MemoryImage m_image;
    CommandEngine m_engine;
};

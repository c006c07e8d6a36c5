#pragma once

#include "i18n/BrandRecord.h"
#include "i18n/Edition.h"

#include <QString>

#include <functional>
#include <memory>

class PortNaming;
class Scheduler;
class SerialLink;
class SettingsStore;

// What the windows need from outside: the settings key, the start window's serial port, the
// clock their timers run on, the port naming of the platform and the build constants. The
// program passes the real ones; tests pass an INI file, a fake port and virtual time.
struct AppContext {
    SettingsStore &settings;
    SerialLink &link;
    Scheduler &scheduler;
    const PortNaming &naming;
    Edition edition;
    BrandRecord brand;
    // Empty: the working directory at the moment the start window is created.
    QString startDirectory;
    // The serial port of the communicator window; empty: a real port (QtSerialLink).
    std::function<std::unique_ptr<SerialLink>()> deviceLink;
};

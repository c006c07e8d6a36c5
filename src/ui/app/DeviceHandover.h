#pragma once

#include "config/ModelProfile.h"

#include <QString>

// What the start window hands to the device window it opens. Lives as long as the program.
struct DeviceHandover {
    enum class StartMode {
        Normal = 0,        // the device window reads the configuration first
        DefaultConfig = 1, // it sends the configuration it holds
        Fast = 2,          // it does neither
    };

    StartMode startMode = StartMode::Normal;
    // Set by a "Próba" button and never cleared: the window works without a device.
    bool demoMode = false;
    // The device's firmware number where it is known before any exchange (model-3 try-out: 90).
    int firmwareNumber = 0;
    // The model name carrier: the name of the model found, for the communicator type field.
    QString modelName;
    // The service "door" box: models 1 and 2 open the gate-control view instead.
    bool gateControl = false;
    // The code the search read last (71 for a Q-ZEN module, which it serves as 72).
    int identifiedCode = 0;
    // What the device windows show for the model, decided when the window opens.
    ModelProfile profile;
};

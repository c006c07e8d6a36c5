#pragma once

#include <QString>

#include <functional>

class Scheduler;
class SerialLink;

// What an older module's window needs to reach its device: its own serial link, the clock its
// engine runs on, the port to open (the one the search found) and whether the start window has
// let the port go.
struct AuxPort {
    SerialLink &link;
    Scheduler &scheduler;
    std::function<QString()> portName;
    std::function<bool()> ready = [] { return true; };
    // "Start DEMO" opened the window: its engine sends nothing.
    std::function<bool()> demo = [] { return false; };
};

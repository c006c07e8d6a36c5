#pragma once

#include "DesignedPage.h"

#include <array>

// The pages of the communicator window, as the window built them. Inputs 5-8 ("Be5" ... "Be8")
// are carried by every model but hidden, and take no part in the transfers.
struct CommunicatorPages {
    BasicDataPage *basicData = nullptr;
    PhoneNumbersPage *phoneNumbers = nullptr;
    CallerListPage *callerList = nullptr;
    std::array<EventSourcePage *, 8> inputs{};
    std::array<OutputPage *, 4> outputs{};
    EventSourcePage *tamper = nullptr;
    EventSourcePage *powerMonitor = nullptr;
    HeartbeatPage *heartbeat = nullptr;
    TemperaturePage *temperature = nullptr;
    SpeedPage *speed = nullptr;
    LiftPage *lift = nullptr;
    AntiJammerPage *antiJammer = nullptr;
    OpenClosePage *openClose = nullptr;
    OtherPage *other = nullptr;
    MonitoringPage *monitoring = nullptr;
    LineSimulatorPage *lineSimulator = nullptr;
    ContactIdSmsPage *contactIdSms = nullptr;
    VoicePage *voice = nullptr;
    GpsPage *gps = nullptr;
    AdminPage *admin = nullptr;
};

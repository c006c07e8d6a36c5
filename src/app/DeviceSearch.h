#pragma once

#include "i18n/BrandRecord.h"
#include "link/FrameAssembler.h"

#include <QObject>
#include <QString>

#include <memory>

class PortNaming;
class Scheduler;
class SchedulerTimer;
class SerialLink;
class SettingsStore;

// The start window's search for a device: polls the identification byte on the chosen port,
// alternates 9600 and 4800 baud, scans the ports on request, and tells which model answered.
// A state machine driven by the poll timer (3000 ms to the first tick, then 150 ms) and by
// received bytes; the window only shows what it reports and forwards the user's actions.
//
// The compact editions search for the older module line instead (setCompact): no speed switch,
// two requests in turn, and a recognised module opens its window without a start button.
class DeviceSearch : public QObject {
    Q_OBJECT
public:
    enum State {
        Idle = 0,
        Identify = 10,
        SwitchSpeed = 11,
        ReconnectClose = 20,
        ReconnectOpen = 21,
        ScanOpen = 50,
        ScanSend = 51,
        ScanCheck = 52,
        // Compact editions: a GPRS-CID module answered. The port stays open for its page and
        // the search sends nothing more.
        GprsCid = 30,
    };
    Q_ENUM(State)

    static constexpr int FirstPollMs = 3000;
    static constexpr int PollMs = 150;
    static constexpr int ProgressMs = 500;
    static constexpr int OpenWindowMs = 1300;
    static constexpr int PauseTicks = 3;
    static constexpr int IdentifyTicks = 5;
    // Compact editions: four ticks send the identification request, the next four this one.
    static constexpr int CompactRequestTicks = 4;
    static QByteArray compactSecondRequest(); // A0 FE 00 00 62 9D

    DeviceSearch(SerialLink &link, Scheduler &scheduler, SettingsStore &settings,
                 const PortNaming &naming, BrandRecord brand, QObject *parent = nullptr);
    ~DeviceSearch() override;

    // Starts the poll and progress timers (both run from program start).
    void startTimers();

    // --- activation of the start window
    void setDeviceFilter(const QString &filter) { m_deviceFilter = filter; }
    QString deviceFilter() const { return m_deviceFilter; }
    void setBaudRate(int baud);
    // Opens the port by name (a failed open is silent) and remembers it for the speed switch.
    void openPort(const QString &name);
    void setState(State state) { m_state = state; }
    // The compact editions' search: 9600 baud (4800 when "mode" is "KELPO"), never switched;
    // the identification request and the second request in turn, four ticks each; a code of
    // the older module line (DeviceFamily::opensCompactWindow) starts the open-window step at
    // once, any other code keeps the search running.
    void setCompact(bool compact);
    bool compact() const { return m_compact; }

    // --- user actions
    // A port list entry was picked: "ERROR" for an entry that is not a port, otherwise the
    // name is stored in "comport" at once and the search reconnects to it.
    void pickPortEntry(int position, const QString &text);
    // "COM port automatikus keresése".
    void startScan();
    // Stops a running scan and goes back to the port stored in "comport".
    void cancelScan();
    bool scanning() const
    {
        return m_state == ScanOpen || m_state == ScanSend || m_state == ScanCheck;
    }
    // The "GPS" box: closes the port, sets 4800 baud when checked, 9600 when clear, reopens.
    void setGps(bool checked);
    // A language was applied: the label shows the language's search word from the next
    // progress tick on.
    void setSearchWord(const QString &word);
    // A language was picked in the list: the label is cleared and the animation restarts.
    void restartProgress();
    // "Indít" (and its variants): for a code that opens a window, disables the start buttons,
    // closes the port at once and opens the device window 1300 ms later. Returns whether it did.
    bool startDevice();
    // "Próba": the model without a device; the port stays open until the next poll tick.
    void tryOut(int family);

    // --- what the window shows
    State state() const { return m_state; }
    int deviceFamily() const { return m_family; }
    bool portReleased() const { return m_portReleased; }
    bool gps() const { return m_gps; }
    QString statusText() const { return m_statusText; }
    QString portName() const { return m_portName; }
    int scanPort() const { return m_scanPort; }
    int txCount() const { return m_tx; }
    int rxCount() const { return m_rx; }
    int badCount() const { return m_bad; }
    bool progressRunning() const;

signals:
    void statusTextChanged(const QString &text);
    void portNameShown(const QString &name);
    void familyShown(int code); // "Gsm: " panel
    void countersChanged(int tx, int rx, int bad);
    void startButtonsEnabled(bool enabled);  // "Indít", "Indít/Alapértelmezett konfig"
    void tryOutButtonsEnabled(bool enabled); // the four "Próba" buttons
    void scanButtonEnabled(bool enabled);
    // A scan started (true) or ended, by an answer, by its end or by a cancel (false).
    void scanRunning(bool running);
    // A scan that does not repeat tried every port and none answered.
    void scanFoundNothing();
    void gpsChanged(bool checked);
    void portEntrySelected(int position);
    void errorMessage(const QString &text);
    // A Q-ZEN module answered with the filter "ALL": the communicator window clears its
    // option "SIM kártya összes telefonszám tiltva".
    void qzenRecognised();
    // The open-window timer fired: the search is idle and the window of this code opens.
    void openWindowRequested(int family);

private:
    void pollTick();
    void pollStep();
    void progressTick();
    void received(const QByteArray &bytes);
    void frameReceived(const QByteArray &frame);
    void recognise(int code);
    void recogniseCompact(int code);
    bool opensWindow(int code) const;
    void sendIdentification();
    void setStatusText(const QString &text);
    void startProgress();
    void stopProgress();
    void openWindowTimeout();
    void openLink();
    static QString controlCharacterMessage();
    void endScan();

    SerialLink &m_link;
    SettingsStore &m_settings;
    const PortNaming &m_naming;
    BrandRecord m_brand;
    std::unique_ptr<SchedulerTimer> m_pollTimer;
    std::unique_ptr<SchedulerTimer> m_progressTimer;
    std::unique_ptr<SchedulerTimer> m_openWindowTimer;
    FrameAssembler m_assembler;

    State m_state = Idle;
    QString m_deviceFilter;
    QString m_portName;
    QString m_refusedPortName; // a name with a control character, already reported
    int m_baud = 9600;
    bool m_gps = false;
    bool m_compact = false;
    bool m_portReleased = false;
    int m_family = 0;
    int m_identifyTicks = 0;
    int m_pauseCount = 0;
    int m_scanPort = 1;
    bool m_scanAnswered = false;
    int m_progressPhase = 0;
    QString m_progressBase;
    QString m_statusText;
    int m_tx = 0;
    int m_rx = 0;
    int m_bad = 0;
};

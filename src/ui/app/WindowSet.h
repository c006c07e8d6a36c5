#pragma once

#include "history/HandoverReport.h"

#include "AppContext.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class CommunicatorActivation;
struct DeviceHandover;
struct ModelProfile;
class CommunicatorSession;
class ConfigurationKeeper;
class HistoryRecorder;
class HistoryStore;
class IoModuleExchange;
class CommunicatorWindow;
class CompareWindow;
class HistoryWindow;
class FirmwareImageStore;
class FirmwareUpdate;
class VoiceUpload;
class AllDownload;
class GsmTestWindow;
class ProductionTest;
class VoiceUploadTools;
class SerialLink;
class LanguageSwitcher;
class SchedulerTimer;
class SearchWindow;
class StartWindow;
class GprsCidPage;
class QWidget;

// Every window of the program. All are created at start, hidden, in one fixed order after the
// start window, and live until the program ends. The order is kept in one table
// (creationOrder()); a window that is still to be written is a PlaceholderWindow under its role
// name, and gets replaced by its real class in that table.
//
// The set also carries what connects the windows: the language timer and its switcher, the
// search counters shown in the search window, the hand-over to the device window the search
// asks for, and the end of the program when the start window (or a device window) closes.
class WindowPlacement;
class WindowSet : public QObject {
    Q_OBJECT
public:
    explicit WindowSet(const AppContext &context, QObject *parent = nullptr);
    ~WindowSet() override;

    // The roles of the windows created after the start window, in creation order.
    static const QStringList &creationOrder();

    // Creates the start window and the other windows in order, then shows the start window
    // (which runs its activation). The compact editions also start the start timer.
    void start();

    StartWindow *startWindow() const { return m_start.get(); }
    SearchWindow *searchWindow() const;
    QWidget *window(const QString &role) const;
    // The windows after the start window, in creation order.
    QList<QWidget *> windows() const;
    LanguageSwitcher &languages() { return *m_languages; }
    // The brand record in force: the build's row, with the start directory's "contact.txt" as
    // its contact text and, after a Q-ZEN module was opened, that name for model 1.
    const BrandRecord &brand() const { return m_context.brand; }
    // The connected communicator: its session and window.
    CommunicatorSession *session() const { return m_session.get(); }
    CommunicatorWindow *communicatorWindow() const { return m_communicator; }
    // Beside the designed windows: the history and the compare view.
    HistoryWindow *historyWindow() const { return m_historyWindow.get(); }
    CompareWindow *compareWindow() const { return m_compareWindow.get(); }
    // The profile and activation of the device window, once one was opened.
    CommunicatorActivation *activation() const { return m_activation.get(); }
    // The voice uploads of the communicator window, and its "ALL download" sequence.
    VoiceUploadTools *voiceTools() const { return m_voiceTools.get(); }
    AllDownload *allDownload() const { return m_allDownload.get(); }

    static constexpr int StartTimerMs = 250;

    // Whether the edition has a window of this role: the compact editions leave out the gate,
    // door phone, I/O module, BUS panel, GSM test and GSM information windows and the brand
    // pictures; the reduced one also the SMS-service-number and message windows. The installer's
    // description window ("DescriptionWindow") exists only in the compact edition.
    static bool editionHas(const Edition &edition, const QString &role);
    // The compact editions: the GPRS-CID module's page on the start window, once opened.
    GprsCidPage *gprsCidPage() const { return m_gprsCid; }

signals:
    // The start window closed: the program ends.
    void quitRequested();
    // The hand-over: the start window is hidden and this window shows the device.
    void deviceWindowOpened(QWidget *window);

private:
    void readContactText();
    void createWindows();
    std::unique_ptr<QWidget> createCommunicatorWindow();
    // The older modules' windows: each with a serial link of its own.
    std::unique_ptr<QWidget> createOlderModuleWindow(const QString &role);
    std::unique_ptr<QWidget> createFirmwareDownloadWindow();
    std::unique_ptr<QWidget> createIoModuleWindow();
    void bindVoiceUploads();
    std::unique_ptr<QWidget> createGsmTestWindow();
    void bindWindows();
    void bindDiagnosticWindows();
    // What the handover report shows of the communicator in the window now.
    HandoverReport::Input handoverInput();
    void bindServiceWindows();
    void bindCompactViews();
    void bindHistoryWindows();
    void showModuleStatus();
    // The program ends: whatever runs on the device is cancelled, monitor off is waited for
    // (two reply timeouts at most), then `then` runs.
    void releaseDeviceThen(const std::function<void()> &then);
    void showEventLog(const QString &headline);
    void showSignalChart(const QString &caption);
    void showFirmwareDownload();
    void openDeviceWindow(int family);
    // The compact editions' dispatch by device code; codes they do not serve open nothing.
    void openCompactWindow(int family);
    void showGprsCidPage();
    void bindCompactSearch();
    void showComPortWindow();
    QString olderModulePort() const;
    // The language code in the full list, for what is kept by language (names, voice files).
    int contentLanguage() const;
    void activateCommunicator(const ModelProfile &profile, const DeviceHandover &handover);
    void applyBrandSteps(CommunicatorWindow &communicator);
    void startTimerFired();

    AppContext m_context;
    std::unique_ptr<LanguageSwitcher> m_languages;
    std::unique_ptr<SchedulerTimer> m_startTimer;
    std::unique_ptr<StartWindow> m_start;
    std::vector<std::unique_ptr<QWidget>> m_windows;
    WindowPlacement *m_placement = nullptr; // every window opens over the one the user works in
    std::unique_ptr<SerialLink> m_deviceLink;
    std::vector<std::unique_ptr<SerialLink>> m_olderLinks;
    std::unique_ptr<SerialLink> m_comPortLink; // the COM port window's own
    std::unique_ptr<CommunicatorSession> m_session;
    std::unique_ptr<HistoryStore> m_history;
    std::unique_ptr<HistoryRecorder> m_historyRecorder; // after the session: it listens to it
    CommunicatorWindow *m_communicator = nullptr;
    std::unique_ptr<CommunicatorActivation> m_activation;
    std::unique_ptr<FirmwareImageStore> m_firmwareStore;
    std::unique_ptr<FirmwareUpdate> m_firmwareUpdate;
    std::unique_ptr<ConfigurationKeeper> m_configurationKeeper;
    std::unique_ptr<VoiceUpload> m_voiceUpload;
    std::unique_ptr<HistoryWindow> m_historyWindow;
    std::unique_ptr<CompareWindow> m_compareWindow;
    std::unique_ptr<SerialLink> m_ioModuleLink;
    std::unique_ptr<IoModuleExchange> m_ioModule;
    std::unique_ptr<AllDownload> m_allDownload;
    std::unique_ptr<ProductionTest> m_productionTest;
    GsmTestWindow *m_gsmTest = nullptr;
    std::unique_ptr<VoiceUploadTools> m_voiceTools;
    std::unique_ptr<QWidget> m_descriptionWindow;
    std::unique_ptr<SchedulerTimer> m_demoTimer;
    int m_demoFamily = 0;
    bool m_languageAsked = false;     // a first start: the language window asks before the search
    GprsCidPage *m_gprsCid = nullptr; // a child of the start window
};

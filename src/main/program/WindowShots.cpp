/*
 * Takes screenshots of a fixed, ordered list of windows, one after another. Each entry in m_shots
 * has a name, an `open` step that brings up its window and returns it, and a `ready` check.
 * start() calls next(), which opens the first entry and starts a 100 ms poll timer. poll() waits
 * for `ready`, then take() grabs the window into <name>.png after a short delay, removes the entry
 * and calls next() again. The run ends with finished(true) once the list is empty, or with
 * finished(false) on a timeout or a failed save.
 */
#include "WindowShots.h"

#include "session/CommunicatorSession.h"
#include "ui/app/WindowSet.h"
#include "ui/config/CommunicatorWindow.h"
#include "ui/devices/BusPanelWindow.h"
#include "ui/diagnostics/GsmInfoWindow.h"
#include "ui/diagnostics/MonitorWindow.h"
#include "ui/diagnostics/SmsServiceNumberWindow.h"
#include "ui/diagnostics/WiringWindow.h"
#include "ui/history/CompareWindow.h"
#include "ui/history/HistoryWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {
// This is the poll timer's interval and also the step by which every elapsed-time counter is
// advanced, so the bus-panel shot's own count stays in step with the real ticks.
constexpr int PollMs = 100;
// This is the delay between a shot first reporting ready and the grab.
constexpr int SettleMs = 500;
// 30000 ms is 300 polls; the stderr message in poll() states "30 s" as text, so it must be changed
// along with this value.
constexpr int GiveUpMs = 30000;
} // namespace

// The order of m_shots is the order the shots are taken, and it matters: wiring-connections reuses
// the wiring window that wiring-terminals leaves open.
WindowShots::WindowShots(WindowSet &windows, QString folder, QObject *parent)
    : QObject(parent), m_windows(windows), m_folder(std::move(folder)), m_timer(new QTimer(this))
{
    m_timer->setInterval(PollMs);
    connect(m_timer, &QTimer::timeout, this, &WindowShots::poll);
    // Each opener triggers the named menu item when the communicator window has one, then returns
    // whatever window is registered under `role`, even if the item was not found.
    const auto byMenu = [this](const char *item, const char *role) {
        return [this, item, role]() -> QWidget * {
            if (QAction *action = m_windows.communicatorWindow()->menuItem(QString::fromUtf8(item)))
                action->trigger();
            return m_windows.window(QString::fromLatin1(role));
        };
    };
    const auto always = [] { return true; };
    m_shots = {
        {QStringLiteral("wiring-terminals"), byMenu("Bekötési rajz", "WiringWindow"), always},
        {QStringLiteral("wiring-connections"),
         [this] {
             // This expects the wiring window to still be open from the previous shot, since
             // take() does not close it; it then switches to the second page.
             auto *wiring = static_cast<WiringWindow *>(m_windows.window("WiringWindow"));
             wiring->show();
             wiring->pages()->setCurrentIndex(1);
             return wiring;
         },
         always},
        {QStringLiteral("gsm-information"),
         [this, byMenu] {
             // Clicking the reread button, when there is one, asks for a fresh readout; the ready
             // check then waits for a network name and for a command code of 0.
             QWidget *window = byMenu("GSM információk", "GsmInfoWindow")();
             if (auto *reread = window->findChild<QPushButton *>(QStringLiteral("rereadButton")))
                 reread->click();
             return window;
         },
         [this] {
             auto *info = static_cast<GsmInfoWindow *>(m_windows.window("GsmInfoWindow"));
             return !info->field(GsmInfoWindow::NetworkName).isEmpty() &&
                    m_windows.session()->engine().commandCode() == 0;
         }},
        {QStringLiteral("screen-size"), byMenu("Képernyő felbontás beállítása", "ScreenSizeWindow"),
         always},
        {QStringLiteral("contact"), byMenu("Kapcsoalt", "ContactWindow"), always},
        // The BUS panel once a reading from the device's panel shows (a device without a panel
        // shows all channels without a value after the wait).
        {QStringLiteral("bus-panel"), byMenu("BUS panel", "BusPanelWindow"),
         [this, waited = 0]() mutable {
             // `waited` lives in this mutable lambda and grows by PollMs per poll, so the shot is
             // forced ready on the 101st poll (10100 ms > 10000 ms), well before the 30 s limit.
             waited += PollMs;
             return m_windows.session()->busPanel().readings() > 0 || waited > 10000;
         }},
        {QStringLiteral("history"),
         [this] {
             m_windows.communicatorWindow()->menuItem(QStringLiteral("Előzmények..."))->trigger();
             return static_cast<QWidget *>(m_windows.historyWindow());
         },
         always},
        {QStringLiteral("compare"),
         [this] {
             CompareWindow *compare = m_windows.compareWindow();
             m_windows.communicatorWindow()
                 ->menuItem(QStringLiteral("Összehasonlítás..."))
                 ->trigger();
             // The sources are chosen only after the menu item has opened the window: side A is an
             // empty device and side B is the last reading.
             compare->choose(CompareWindow::A, CompareSource::Kind::EmptyDevice);
             compare->choose(CompareWindow::B, CompareSource::Kind::LastRead);
             return static_cast<QWidget *>(compare);
         },
         always},
        // The modem functions: each starts once the line is free and is shot with its result.
        {QStringLiteral("sms-service-number"),
         [this] { return m_windows.window("SmsServiceNumberWindow"); },
         [this, started = std::make_shared<bool>(false)] {
             auto *window =
                 static_cast<SmsServiceNumberWindow *>(m_windows.window("SmsServiceNumberWindow"));
             // This runs in two phases. The first poll that finds the line idle opens the window,
             // presses the preset button and applies. Returning false there forces at least one
             // more poll. Later polls report ready once the line is idle again and the status no
             // longer shows the in-progress text. The flag sits behind a shared pointer, so every
             // copy of this function shares it.
             if (!*started) {
                 if (!idle())
                     return false;
                 m_windows.communicatorWindow()
                     ->menuItem(QStringLiteral("SMS szerviz szám beállítása"))
                     ->trigger();
                 window->findChild<QPushButton *>(QStringLiteral("Vodafone"))->click();
                 window->apply();
                 *started = true;
                 return false;
             }
             // The in-progress text is looked up through the same translation context the window
             // uses, so the comparison holds in whichever language is loaded.
             return idle() &&
                    window->status() != QCoreApplication::translate("SmsServiceNumberWindow",
                                                                    "Beállítás folyamatban!");
         }},
        {QStringLiteral("message"), [this] { return m_windows.window("MessageWindow"); },
         [this, started = std::make_shared<bool>(false)] {
             if (!*started) {
                 if (!idle())
                     return false;
                 m_windows.communicatorWindow()
                     ->menuItem(QStringLiteral("Kártya egyenleg lekérdezése"))
                     ->trigger();
                 *started = true;
                 return false;
             }
             return idle();
         }},
        {QStringLiteral("monitor-at"), [this] { return m_windows.window("MonitorWindow"); },
         [this, step = std::make_shared<int>(0)] {
             auto *monitor = static_cast<MonitorWindow *>(m_windows.window("MonitorWindow"));
             auto *send = monitor->findChild<QPushButton *>(QStringLiteral("sendAtButton"));
             // Step 0 opens the monitor once the line is idle. Step 1 waits until the send button
             // is enabled, then types and sends the query. Step 2 is ready once the reply appears
             // in the monitor text. Every other path returns false.
             if (*step == 0) {
                 if (!idle())
                     return false;
                 m_windows.communicatorWindow()->menuItem(QStringLiteral("Monitor+AT"))->trigger();
                 *step = 1;
             } else if (*step == 1 && send->isEnabled()) {
                 monitor->findChild<QLineEdit *>(QStringLiteral("atInput"))
                     ->setText(QStringLiteral("AT+CSCA?"));
                 send->click();
                 *step = 2;
             } else if (*step == 2) {
                 return monitor->text().contains(QStringLiteral("+CSCA"));
             }
             return false;
         }},
        {QStringLiteral("sim-card"),
         [this]() -> QWidget * { return m_windows.communicatorWindow(); },
         [this, started = std::make_shared<bool>(false)] {
             CommunicatorWindow *communicator = m_windows.communicatorWindow();
             QWidget *page = communicator->page(QStringLiteral("SIM kártya memória"));
             if (!*started) {
                 if (!idle())
                     return false;
                 // The caller page, then its SIM card sub-page, in front.
                 for (QWidget *w = page; w && w->parentWidget(); w = w->parentWidget()) {
                     auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget());
                     if (tabs && tabs->indexOf(w) >= 0)
                         tabs->setCurrentWidget(w);
                 }
                 // The window is brought to the front before the read is started.
                 communicator->show();
                 communicator->raise();
                 page->findChild<QPushButton *>(QStringLiteral("simReadButton"))->click();
                 *started = true;
                 return false;
             }
             return idle();
         }},
    };
}

// The modem shots use this to start their command only while no other command is running, and then
// to detect when their own command has ended.
bool WindowShots::idle() const
{
    return m_windows.session()->engine().commandCode() == CommandEngine::Idle;
}

void WindowShots::start()
{
    // mkpath also creates any missing parent folders. Its result is not checked here; a folder
    // that cannot be made shows up as a failed save in take().
    QDir().mkpath(m_folder);
    next();
}

void WindowShots::next()
{
    // stdout is flushed so that every printed file path is out before the receivers of finished
    // run.
    if (m_shots.isEmpty()) {
        std::fflush(stdout);
        emit finished(true);
        return;
    }
    // `open` runs once per shot, and the window it returns is the one take() grabs and closes.
    m_current = m_shots.first().open();
    m_waitedMs = 0;
    m_timer->start();
}

void WindowShots::poll()
{
    m_waitedMs += PollMs;
    if (m_shots.first().ready()) {
        m_timer->stop();
        // The timer is stopped first, so no further poll starts while the settle delay is pending
        // and take() runs once per shot.
        QTimer::singleShot(SettleMs, this, &WindowShots::take);
    } else if (m_waitedMs > GiveUpMs) {
        m_timer->stop();
        // After a timeout the timer stays stopped and the remaining shots are never taken.
        std::fprintf(stderr, "%s: not ready within 30 s\n", qPrintable(m_shots.first().name));
        emit finished(false);
    }
}

void WindowShots::take()
{
    // Removing the shot here is what makes next() move on to the following entry.
    const Shot shot = m_shots.takeFirst();
    const QString file = QDir(m_folder).filePath(shot.name + QStringLiteral(".png"));
    // A null window and a failed save both end the whole run with finished(false).
    if (!m_current || !m_current->grab().save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        emit finished(false);
        return;
    }
    std::printf("%s\n", qPrintable(file));
    // The two wiring pictures are one window; the communicator window stays.
    if (shot.name != QLatin1String("wiring-terminals") &&
        m_current != m_windows.communicatorWindow())
        m_current->close();
    next();
}

/*
 * Sets up and runs the desktop program for one edition. It checks the settings file and applies
 * the saved window scale before the QApplication exists, then parses the command line, builds the
 * window set on the settings, serial link and scheduler, and enters the event loop. The developer
 * options hook into window-set and session signals with single-shot timers, so each screenshot
 * waits for a window to show or a first read to finish. It then saves PNG files, prints each path
 * on stdout and leaves the loop with exit code 0 or 1. Each screenshot option also arms a give-up
 * timer that exits with 1, and a bad settings file or --demo value returns 2 before the loop runs.
 */
#include "ProgramMain.h"

#include "WindowShots.h"
#include "app/DeviceSearch.h"
#include "app/PortNaming.h"
#include "app/QtScheduler.h"
#include "app/QtSerialLink.h"
#include "app/SettingsLocation.h"
#include "app/SettingsStore.h"
#include "config/WindowActivation.h"
#include "i18n/BrandRecord.h"
#include "i18n/Edition.h"
#include "i18n/EditionProfile.h"
#include "session/CommunicatorSession.h"
#include "ui/app/SearchWindow.h"
#include "ui/app/StartWindow.h"
#include "ui/app/WindowSet.h"
#include "ui/config/CommunicatorWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

namespace {
// The settle pause after a window shows or a read ends, before the grab or click; it is also added
// to the window set's start timer for the search-window shot and the demo request.
constexpr int ScreenshotDelayMs = 700;
// Limit for --screenshot, matching the 30 s its help text and error message name.
constexpr int ScreenshotGiveUpMs = 30000;
// Limit for the page and window screenshot options, matching the 120 s in their messages.
constexpr int PagesGiveUpMs = 120000;

// Every tab page of the window that a user can reach, each brought to front with the tab
// pages around it, saved as <tab widget>-<page>.png. False when a file cannot be written.
bool savePages(QWidget *window, const QString &folder)
{
    // The result of mkpath is not checked: a folder that cannot be made shows up as the first
    // failed save below.
    QDir().mkpath(folder);
    // The window as it stands first, as <window>.png.
    QApplication::processEvents();
    // The whole window goes first, so a failure here writes no tab page at all.
    const QString whole = QDir(folder).filePath(window->objectName() + QStringLiteral(".png"));
    if (!window->grab().save(whole, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(whole));
        return false;
    }
    std::printf("%s\n", qPrintable(whole));
    // findChildren also finds nested tab widgets, so inner pages are saved too; each needs the
    // pages enclosing it brought to front before the grab.
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            bool reachable = true;
            // Walks from the page up to the window. Wherever a widget's grandparent is a
            // QTabWidget (a tab page sits in that widget's internal stack), the page is made
            // current and its tab must be visible. Example: an inner page inside an outer tab is
            // made current in its own tab widget, then the outer page holding it is made current
            // too.
            for (QWidget *w = tabs->widget(i); w && w != window; w = w->parentWidget()) {
                QWidget *stack = w->parentWidget();
                if (auto *outer =
                        qobject_cast<QTabWidget *>(stack ? stack->parentWidget() : nullptr)) {
                    // Once any tab on the path is hidden, reachable stays false, but the walk
                    // still switches the pages above it.
                    reachable = reachable && outer->isTabVisible(outer->indexOf(w));
                    outer->setCurrentWidget(w);
                }
            }
            // A page behind a hidden tab gets no file; the page switches already made stay in
            // place.
            if (!reachable)
                continue;
            // Lets the tab switches lay out and repaint, so the grab shows the new page.
            QApplication::processEvents();
            const QString name = tabs->objectName() + QLatin1Char('-') +
                                 tabs->widget(i)->objectName() + QStringLiteral(".png");
            if (!window->grab().save(QDir(folder).filePath(name), "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                return false;
            }
            std::printf("%s\n", qPrintable(QDir(folder).filePath(name)));
        }
    }
    // Flushed so that the listed paths are out before app.exit() ends the run.
    std::fflush(stdout);
    return true;
}
// A window that opens from the one shown, saved as <window>.png, then closed again.
bool saveDialog(QWidget *dialog, const QString &folder)
{
    // A missing dialog counts as success, so the caller's result stays as it was.
    if (!dialog)
        return true;
    // The dialog is shown only for the grab and hidden again whether or not the save worked.
    dialog->show();
    QApplication::processEvents();
    const QString name = QDir(folder).filePath(dialog->objectName() + QStringLiteral(".png"));
    const bool ok = dialog->grab().save(name, "PNG");
    dialog->hide();
    if (!ok) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
        return false;
    }
    std::printf("%s\n", qPrintable(name));
    std::fflush(stdout);
    return true;
}
// A compact edition: once the device window is up (the communicator window after its first
// read), saves it and every page of it to the folder and quits; the search window is saved as
// soon as it shows.
void shootCompactWindows(QApplication &app, WindowSet &windows, const QString &folder)
{
    QDir().mkpath(folder);
    // Captures folder by value because it runs from a timer after this function has returned.
    const auto saveShown = [folder](QWidget *window) {
        const QString file = QDir(folder).filePath(window->objectName() + QStringLiteral(".png"));
        if (!window->grab().save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return false;
        }
        std::printf("%s\n", qPrintable(file));
        std::fflush(stdout);
        return true;
    };
    // The search window is grabbed once, at the start timer plus the settle pause, and only if it
    // is visible then; the save's result does not affect the exit code.
    QTimer::singleShot(WindowSet::StartTimerMs + ScreenshotDelayMs, &app, [&windows, saveShown] {
        if (QWidget *search = windows.searchWindow(); search && search->isVisible())
            saveShown(search);
    });
    // Each device window that opens arms a shot; the first app.exit() ends exec(), so only one of
    // them decides the exit code.
    QObject::connect(
        &windows, &WindowSet::deviceWindowOpened, &app, [&app, &windows, folder](QWidget *window) {
            // A QPointer turns null when the window is destroyed before the delayed shot, which
            // then exits with 1 instead of grabbing a deleted widget.
            QPointer<QWidget> shown(window);
            const auto shoot = [&app, shown, folder] {
                app.exit(shown && savePages(shown, folder) ? 0 : 1);
            };
            // Without a device ("Start DEMO") there is no read to wait for.
            if (window == windows.communicatorWindow() && windows.session() &&
                !windows.startWindow()->handover().demoMode) {
                // The communicator window with a session and a real device waits for the session's
                // imageRead, so the pages show read data; the settle pause then follows.
                QObject::connect(
                    windows.session(), &CommunicatorSession::imageRead, &app,
                    [&app, shoot] { QTimer::singleShot(ScreenshotDelayMs, &app, shoot); });
                return;
            }
            // Any other device window, and the communicator window in demo mode, is shot after the
            // settle pause alone.
            QTimer::singleShot(ScreenshotDelayMs, &app, shoot);
        });
    // Armed unconditionally; once a shot has ended the event loop, this timer no longer fires.
    QTimer::singleShot(PagesGiveUpMs, &app, [&app] {
        std::fprintf(stderr, "no device window within 120 s\n");
        app.exit(1);
    });
}
} // namespace

// Returns 2 for an unusable settings file or a bad --demo code; otherwise the event loop's exit
// code.
int runProgram(int argc, char *argv[], const Edition &edition, const char *version)
{
    // The voice messages' sound goes through GStreamer: the other backend stops the program on a
    // PC without a sound device. A backend the user chose wins.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    const BrandRecord brand = BrandRecord::forCode(edition.brandCode);
    // The profile supplies the settings title and program name needed before any QApplication
    // exists.
    const EditionProfile profile = EditionProfile::of(edition, brand);
    // The arguments are read by hand because the settings file must be known before QApplication,
    // and so before the parser, can exist.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString settingsFile = settingsFileFromArguments(arguments);
    // A settings file that is a FIFO or a device would hold the program at its first read.
    if (const QString problem = SettingsStore::fileProblem(
            SettingsStore::brandKey(profile.settingsTitle, settingsFile));
        !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        // A QApplication must exist before any widget, so one is made only to show this message
        // box.
        QApplication app(argc, argv);
        QMessageBox::critical(
            nullptr, profile.programName,
            QCoreApplication::translate("main", "A beállítások fájlja nem használható, a program "
                                                "kilép.") +
                QStringLiteral("\n\n") + problem);
        // Returns before the settings are read, so an unusable file is never opened for the scale.
        return 2;
    }
    // The window size chosen in "monitor" scales the whole program once per run; it has to be
    // set before the application exists. A scale the user set in the environment wins.
    const double scale = WindowActivation::windowScale(
        SettingsStore(SettingsStore::brandKey(profile.settingsTitle, settingsFile))
            .read(QStringLiteral("monitor")));
    // Only a scale other than 1 is exported, so a default run leaves QT_SCALE_FACTOR unset.
    if (scale != 1.0 && !qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));

    QApplication app(argc, argv);
    // Set before the parser runs so that --version prints it.
    QApplication::setApplicationVersion(QString::fromLatin1(version));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption settingsOption(
        QStringLiteral("settings"),
        QStringLiteral("Keep the settings in this INI file instead of the user's settings."),
        QStringLiteral("file"));
    const QCommandLineOption exitWhenShownOption(
        QStringLiteral("exit-when-shown"),
        QStringLiteral("Quit as soon as the start window is shown (start-up measurements)."));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"),
        edition.isFull()
            ? QStringLiteral("When a device is recognised, save the start window to this PNG "
                             "file and quit; fail after 30 s without a device.")
            : QStringLiteral("When the search has opened the device's window, save that window "
                             "to this PNG file and quit; fail after 30 s without a device."),
        QStringLiteral("file"));
    const QCommandLineOption autostartOption(
        QStringLiteral("autostart"),
        QStringLiteral("Developer aid: press \"Indít\" once a device is recognised."));
    const QCommandLineOption screenshotPagesOption(
        QStringLiteral("screenshot-pages"),
        QStringLiteral("Developer aid: after the first read (the I/O module's window: once "
                       "shown), save the device window on screen and every page of it to this "
                       "folder as PNG and quit; fail after 120 s."),
        QStringLiteral("folder"));
    const QCommandLineOption screenshotWindowsOption(
        QStringLiteral("screenshot-windows"),
        edition.isFull()
            ? QStringLiteral("Developer aid: after the communicator window's first read, open "
                             "the small service windows one by one, save each to this folder as "
                             "PNG and quit.")
            : QStringLiteral("Developer aid: save the search window, then the device window the "
                             "search opens (the communicator window after its first read) and "
                             "every page of it, to this folder as PNG and quit."),
        QStringLiteral("folder"));
    const QCommandLineOption doorOption(
        QStringLiteral("door"),
        QStringLiteral("Developer aid: tick the start window's \"door\" box, so that an Orvan or "
                       "Lisket opens the gate-control view."));
    const QCommandLineOption demoOption(
        QStringLiteral("demo"),
        QStringLiteral("Developer aid (compact editions): open the window of this device code "
                       "(30, 50, 60, 61, 70, 71, 80, 90, 100) without a device, as the search "
                       "window's \"Start DEMO\" does."),
        QStringLiteral("code"));
    // The demo option is left out here and added only for compact editions; in a full edition,
    // process() treats --demo as an unknown option and ends the program with an error.
    parser.addOptions({settingsOption, exitWhenShownOption, screenshotOption, autostartOption,
                       screenshotPagesOption, screenshotWindowsOption, doorOption});
    if (edition.isCompact())
        parser.addOption(demoOption);
    // process() answers --help and --version itself and ends the program there, so nothing below
    // runs for them.
    parser.process(app);

    // The same key as the pre-check and the scale read, so all three use one file.
    SettingsStore settings(SettingsStore::brandKey(profile.settingsTitle, settingsFile));
    // Declared before windows, the link and the port naming are destroyed after it when runProgram
    // returns.
    QtSerialLink link;
    const std::unique_ptr<PortNaming> naming = PortNaming::forPlatform();
    const AppContext context{settings, link, QtScheduler::instance(), *naming, edition, brand, {}};

    WindowSet windows(context);
    // Queued, so a quit asked for inside a window's handler takes effect only after that handler
    // has returned to the event loop.
    QObject::connect(&windows, &WindowSet::quitRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    windows.start();

    if (edition.isCompact() && parser.isSet(demoOption)) {
        bool ok = false;
        // toInt fails for anything but a whole number, and that ends the run with 2 before the
        // event loop starts.
        const int code = parser.value(demoOption).toInt(&ok);
        if (!ok) {
            std::fprintf(stderr, "--demo takes a device code\n");
            return 2;
        }
        // Once the search window is up, as a user would choose the panel.
        QTimer::singleShot(WindowSet::StartTimerMs + ScreenshotDelayMs, &app, [&windows, code] {
            // The code goes out through the search window's own demoRequested signal, with -1 as
            // its second argument.
            emit windows.searchWindow()->demoRequested(code, -1);
        });
    }
    // A zero timer fires as soon as the event loop handles its pending events, which ends the run
    // right after start-up.
    if (parser.isSet(exitWhenShownOption))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);

    if (parser.isSet(screenshotOption)) {
        // Made absolute now, so a later change of working directory cannot move the file.
        const QString file = QFileInfo(parser.value(screenshotOption)).absoluteFilePath();
        // After a short delay (the window settles), the window as PNG, then quit.
        const auto shoot = [&app, file](QPointer<QWidget> shown) {
            // The QPointer is checked when the timer fires, so a window closed within the pause
            // exits with 1.
            QTimer::singleShot(ScreenshotDelayMs, &app, [&app, shown, file] {
                if (!shown || !shown->grab().save(file, "PNG")) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                    app.exit(1);
                    return;
                }
                std::printf("%s\n", qPrintable(file));
                std::fflush(stdout);
                // exit(), not quit(): a window that refuses to close (the compact editions'
                // language window) would turn quit() down.
                app.exit(0);
            });
        };
        // Every device window opened arms a shot; the first to exit decides the result.
        if (edition.isCompact()) {
            // No start button here: the search opens the device window itself.
            QObject::connect(&windows, &WindowSet::deviceWindowOpened, &app,
                             [shoot](QWidget *window) { shoot(window); });
        } else {
            StartWindow *start = windows.startWindow();
            QObject::connect(&start->search(), &DeviceSearch::startButtonsEnabled, &app,
                             [shoot, start](bool enabled) {
                                 // The flag is static and lives for the whole process, so later
                                 // toggles of startButtonsEnabled do not grab the start window
                                 // again.
                                 static bool taken = false;
                                 if (!enabled || taken)
                                     return;
                                 taken = true;
                                 shoot(start);
                             });
        }
        // Armed alongside the shot; once a shot has ended the event loop, it no longer fires.
        QTimer::singleShot(ScreenshotGiveUpMs, &app, [&app] {
            std::fprintf(stderr, "no device recognised within 30 s\n");
            app.exit(1);
        });
    }
    if (parser.isSet(doorOption)) {
        // Found by object name; without a doorCheck box, the option does nothing.
        if (auto *door = windows.startWindow()->findChild<QCheckBox *>(QStringLiteral("doorCheck")))
            door->setChecked(true);
    }
    if (parser.isSet(autostartOption)) {
        StartWindow *start = windows.startWindow();
        QObject::connect(
            &start->search(), &DeviceSearch::startButtonsEnabled, start, [start](bool enabled) {
                // Static, so only the first enabling of the start buttons leads to a click.
                static bool pressed = false;
                auto *button = start->findChild<QPushButton *>(QStringLiteral("startButton"));
                if (!enabled || pressed || !button)
                    return;
                pressed = true;
                // The timer is owned by the button, so the click is dropped if the button is
                // destroyed within the pause.
                QTimer::singleShot(ScreenshotDelayMs, button, &QPushButton::click);
            });
    }

    // Without a session, the option is ignored and no give-up timer is armed.
    if (parser.isSet(screenshotPagesOption) && windows.session()) {
        const QString folder = QFileInfo(parser.value(screenshotPagesOption)).absoluteFilePath();
        // The window the user sees after "Indít": the communicator window or a compact view.
        auto *shown = new QPointer<QWidget>(windows.communicatorWindow());
        QObject::connect(&windows, &WindowSet::deviceWindowOpened, &app,
                         [&app, shown, folder](QWidget *window) {
                             *shown = window;
                             // The I/O module's window reads nothing: its pages as they open.
                             if (window->objectName() != QLatin1String("IoModuleWindow"))
                                 return;
                             // The I/O module's window is saved after the pause that follows its
                             // opening, as it never sends imageRead.
                             QTimer::singleShot(ScreenshotDelayMs, &app, [&app, shown, folder] {
                                 QWidget *module = shown->data();
                                 app.exit(module && savePages(module, folder) ? 0 : 1);
                             });
                         });
        // Windows that read are saved after the pause that follows the session's imageRead; the
        // window last opened is the one saved.
        QObject::connect(
            windows.session(), &CommunicatorSession::imageRead, &app,
            [&app, &windows, shown, folder] {
                QTimer::singleShot(ScreenshotDelayMs, &app, [&app, &windows, shown, folder] {
                    QWidget *window = shown->data();
                    bool ok = window && savePages(window, folder);
                    // The gate view's own settings window, opened as a user would.
                    if (ok && window->objectName() == QLatin1String("GateControlWindow"))
                        ok =
                            saveDialog(windows.window(QStringLiteral("GateOptionsWindow")), folder);
                    // Every imageRead arms this shot, but the first exit ends the loop.
                    app.exit(ok ? 0 : 1);
                });
            });
        QTimer::singleShot(PagesGiveUpMs, &app, [&app] {
            std::fprintf(stderr, "no read finished within 120 s\n");
            app.exit(1);
        });
    }
    // The compact path needs no session or communicator window; shootCompactWindows arms its own
    // give-up timer.
    if (parser.isSet(screenshotWindowsOption) && edition.isCompact()) {
        shootCompactWindows(app, windows,
                            QFileInfo(parser.value(screenshotWindowsOption)).absoluteFilePath());
    } else if (parser.isSet(screenshotWindowsOption) && windows.session() &&
               windows.communicatorWindow()) {
        // Parented to the application object, so it lives until the program ends.
        auto *shots = new WindowShots(
            windows, QFileInfo(parser.value(screenshotWindowsOption)).absoluteFilePath(), &app);
        QObject::connect(shots, &WindowShots::finished, &app,
                         [&app](bool ok) { app.exit(ok ? 0 : 1); });
        QObject::connect(windows.session(), &CommunicatorSession::imageRead, shots, [shots] {
            // Static: only the first imageRead starts the sequence, and later reads leave it
            // running undisturbed.
            static bool started = false;
            if (!started)
                QTimer::singleShot(ScreenshotDelayMs, shots, &WindowShots::start);
            started = true;
        });
        QTimer::singleShot(PagesGiveUpMs, &app, [&app] {
            std::fprintf(stderr, "no read finished within 120 s\n");
            app.exit(1);
        });
    }
    // Each option path above ends exec() through exit() or quit(), and its code is returned here.
    return app.exec();
}

// Brandok, the full edition.

#include "app/DeviceSearch.h"
#include "app/PortNaming.h"
#include "app/QtScheduler.h"
#include "app/QtSerialLink.h"
#include "app/SettingsLocation.h"
#include "app/SettingsStore.h"
#include "i18n/BrandRecord.h"
#include "i18n/Edition.h"
#include "ui/app/StartWindow.h"
#include "ui/app/WindowSet.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace {
constexpr int ScreenshotDelayMs = 700;
constexpr int ScreenshotGiveUpMs = 30000;
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("2015.03"));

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
        QStringLiteral("When a device is recognised, save the start window to this PNG file "
                       "and quit; fail after 30 s without a device."),
        QStringLiteral("file"));
    parser.addOptions({settingsOption, exitWhenShownOption, screenshotOption});
    parser.process(app);

    const Edition edition{BRANDOK_BRAND_CODE, BRANDOK_EDITION_VARIANT};
    const BrandRecord brand = BrandRecord::forCode(edition.brandCode);
    SettingsStore settings(
        SettingsStore::brandKey(brand.readerTitle, settingsFileFromArguments(app.arguments())));
    QtSerialLink link;
    const std::unique_ptr<PortNaming> naming = PortNaming::forPlatform();
    const AppContext context{settings, link, QtScheduler::instance(), *naming, edition, brand, {}};

    WindowSet windows(context);
    QObject::connect(&windows, &WindowSet::quitRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    windows.start();

    if (parser.isSet(exitWhenShownOption))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);

    if (parser.isSet(screenshotOption)) {
        const QString file = QFileInfo(parser.value(screenshotOption)).absoluteFilePath();
        StartWindow *start = windows.startWindow();
        QObject::connect(&start->search(), &DeviceSearch::startButtonsEnabled, &app,
                         [&app, start, file](bool enabled) {
                             static bool taken = false;
                             if (!enabled || taken)
                                 return;
                             taken = true;
                             QTimer::singleShot(ScreenshotDelayMs, &app, [&app, start, file] {
                                 if (!start->grab().save(file, "PNG")) {
                                     std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                                     app.exit(1);
                                     return;
                                 }
                                 std::printf("%s\n", qPrintable(file));
                                 std::fflush(stdout);
                                 app.quit();
                             });
                         });
        QTimer::singleShot(ScreenshotGiveUpMs, &app, [&app] {
            std::fprintf(stderr, "no device recognised within 30 s\n");
            app.exit(1);
        });
    }
    return app.exec();
}

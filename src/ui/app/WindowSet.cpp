#include "WindowSet.h"

#include "ComPortWindow.h"
#include "LanguageSwitcher.h"
#include "LanguageWindow.h"
#include "PlaceholderWindow.h"
#include "SearchWindow.h"
#include "StartWindow.h"
#include "WindowPlacement.h"

#include "app/Clock.h"
#include "app/DeviceFamily.h"
#include "app/DeviceSearch.h"
#include "app/PortNaming.h"
#include "app/QtSerialLink.h"
#include "app/Scheduler.h"
#include "app/SettingsStore.h"
#include "config/ModelProfile.h"
#include "config/OwnProfile.h"
#include "config/TextCodec.h"
#include "config/UserFile.h"
#include "config/WindowActivation.h"
#include "devices/IoModuleExchange.h"
#include "firmware/AllDownload.h"
#include "firmware/FirmwareImageStore.h"
#include "firmware/FirmwareUpdate.h"
#include "firmware/VoiceUpload.h"
#include "history/HistoryRecorder.h"
#include "history/HistoryStore.h"
#include "i18n/ContactText.h"
#include "i18n/EditionProfile.h"
#include "i18n/LanguageList.h"
#include "production/ProductionAllDownload.h"
#include "production/ProductionTest.h"
#include "session/CommunicatorSession.h"
#include "ui/app/CommandGuard.h"
#include "ui/config/CommunicatorActivation.h"
#include "ui/config/CommunicatorWindow.h"
#include "ui/config/CompactMenus.h"
#include "ui/config/HandoverReportExport.h"
#include "ui/devices/BusPanelWindow.h"
#include "ui/devices/DoorPhoneWindow.h"
#include "ui/devices/GateControlWindow.h"
#include "ui/devices/GateOptionsWindow.h"
#include "ui/devices/IoModuleWindow.h"
#include "ui/diagnostics/ContactWindow.h"
#include "ui/diagnostics/EventLogWindow.h"
#include "ui/diagnostics/GsmInfoWindow.h"
#include "ui/diagnostics/InstallerGuideWindow.h"
#include "ui/diagnostics/MessageWindow.h"
#include "ui/diagnostics/ModuleStatusWindow.h"
#include "ui/diagnostics/MonitorWindow.h"
#include "ui/diagnostics/ScreenSizeWindow.h"
#include "ui/diagnostics/SignalChartWindow.h"
#include "ui/diagnostics/SmsServiceNumberWindow.h"
#include "ui/diagnostics/WiringWindow.h"
#include "ui/firmware/ConfigurationKeeper.h"
#include "ui/firmware/FirmwareDownloadWindow.h"
#include "ui/firmware/VoiceUploadTools.h"
#include "ui/history/CompareWindow.h"
#include "ui/history/HistoryBinding.h"
#include "ui/history/HistoryWindow.h"
#include "ui/older/ConverterWindow.h"
#include "ui/older/GprsCidPage.h"
#include "ui/older/GpsWiringWindow.h"
#include "ui/older/TrackerWindow.h"
#include "ui/older/ZoneModuleWindow.h"
#include "ui/production/GsmTestWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <utility>

namespace {
// Device windows: closing one of them closes the start window, which ends the program.
const QStringList DeviceWindows = {
    QStringLiteral("CommunicatorWindow"), QStringLiteral("DoorPhoneWindow"),
    QStringLiteral("GateControlWindow"), QStringLiteral("IoModuleWindow")};

} // namespace

const QStringList &WindowSet::creationOrder()
{
    // clang-format off
    static const QStringList order = {
        QStringLiteral("SearchWindow"),
        QStringLiteral("ZoneModuleWindow"),
        QStringLiteral("DeviceListWindow"),     // never shown in the full edition
        QStringLiteral("ProgressWindow"),       // never shown in the full edition
        QStringLiteral("ContactIdSmsWindow"),   // the Contact ID - SMS configurator
        QStringLiteral("ConverterWindow"),
        QStringLiteral("TextWindow"),           // a small text window
        QStringLiteral("GpsWiringWindow"),
        QStringLiteral("TrackerWindow"),
        QStringLiteral("CommunicatorWindow"),
        QStringLiteral("ModuleStatusWindow"),
        QStringLiteral("ComPortWindow"),
        QStringLiteral("LanguageWindow"),
        QStringLiteral("MonitorWindow"),
        QStringLiteral("WiringWindow"),
        QStringLiteral("EventLogWindow"),
        QStringLiteral("SignalChartWindow"),
        QStringLiteral("ScreenSizeWindow"),
        QStringLiteral("ContactWindow"),
        QStringLiteral("FirmwareWindow"),
        QStringLiteral("FirmwareDownloadWindow"),
        QStringLiteral("GsmInfoWindow"),
        QStringLiteral("DoorPhoneWindow"),
        QStringLiteral("GsmTestWindow"),
        QStringLiteral("SmsServiceNumberWindow"),
        QStringLiteral("BrandPictureWindow"),   // never shown: holds the brands' logos
        QStringLiteral("MessageWindow"),
        QStringLiteral("GateControlWindow"),
        QStringLiteral("BusPanelWindow"),
        QStringLiteral("GateOptionsWindow"),
        QStringLiteral("IoModuleWindow"),
    };
    // clang-format on
    return order;
}

WindowSet::WindowSet(const AppContext &context, QObject *parent)
    : QObject(parent), m_context(context),
      m_languages(std::make_unique<LanguageSwitcher>(context.settings, context.scheduler)),
      m_startTimer(context.scheduler.createTimer()), m_demoTimer(context.scheduler.createTimer())
{
    m_placement = new WindowPlacement(this);
    m_languages->setEdition(context.edition);
    m_startTimer->onTimeout = [this] { startTimerFired(); };
    m_demoTimer->setSingleShot(true);
    m_demoTimer->onTimeout = [this] {
        m_demoTimer->stop();
        openDeviceWindow(m_demoFamily);
    };
}

bool WindowSet::editionHas(const Edition &edition, const QString &role)
{
    if (role == QLatin1String("DescriptionWindow"))
        return edition.isCompact() && !edition.reduced;
    if (edition.isFull())
        return true;
    static const QStringList fullOnly = {
        QStringLiteral("GateControlWindow"), QStringLiteral("GateOptionsWindow"),
        QStringLiteral("DoorPhoneWindow"),   QStringLiteral("IoModuleWindow"),
        QStringLiteral("BusPanelWindow"),    QStringLiteral("GsmTestWindow"),
        QStringLiteral("GsmInfoWindow"),     QStringLiteral("BrandPictureWindow")};
    if (fullOnly.contains(role))
        return false;
    if (edition.reduced &&
        (role == QLatin1String("SmsServiceNumberWindow") || role == QLatin1String("MessageWindow")))
        return false;
    return true;
}

// The port the search found ("comport"); without one, the port the older modules' own program
// kept, then the platform's default.
QString WindowSet::olderModulePort() const
{
    QString name = m_context.settings.read(QStringLiteral("comport"));
    if (name.isEmpty())
        name = SettingsStore(SettingsStore::olderKey(m_context.settings.location().iniFile))
                   .read(QStringLiteral("comport"));
    return name.isEmpty() ? m_context.naming.defaultName() : name;
}

int WindowSet::contentLanguage() const
{
    return LanguageList::fullCode(m_languages->currentCode(), m_context.edition);
}

WindowSet::~WindowSet()
{
    // The other windows go first, the start window (and its port) last.
    m_compareWindow.reset();
    m_historyWindow.reset();
    m_descriptionWindow.reset();
    while (!m_windows.empty())
        m_windows.pop_back();
    m_start.reset();
}

void WindowSet::start()
{
    m_start = std::make_unique<StartWindow>(m_context);
    m_firmwareStore =
        std::make_unique<FirmwareImageStore>(FirmwareImageStore::folderFrom(m_context.settings));
    std::array<QString, 4> versions;
    for (int model = 1; model <= 4; ++model)
        versions[model - 1] = m_firmwareStore->displayVersionForModel(71 + model);
    m_start->setFirmwareVersions(versions);
    readContactText();
    createWindows();
    bindWindows();
    if (m_context.edition.isCompact()) {
        m_start->search().setCompact(true);
        bindCompactSearch();
    }
    // The start window's activation writes the brand's default language; a first start is
    // one without a language before it.
    m_languageAsked = m_context.settings.read(QStringLiteral("Language")).isEmpty();
    m_start->show(); // runs its activation: settings, port, search
    if (m_context.edition.isCompact()) {
        // The compact editions search behind the search window; the start window stays hidden.
        m_start->hide();
        m_startTimer->start(StartTimerMs);
    }
}

// "contact.txt" in the start directory replaces the brand's contact text; without the file the
// brand's own text stays.
void WindowSet::readContactText()
{
    if (const UserFile::Contents file = UserFile::readAll(
            QDir(m_start->startDirectory()).filePath(QStringLiteral("contact.txt")),
            ContactText::FileKind);
        file.ok())
        m_context.brand.contactText = TextCodec::decode(file.bytes);
}

void WindowSet::createWindows()
{
    const BrandRecord &brand = m_context.brand;
    for (const QString &role : creationOrder()) {
        std::unique_ptr<QWidget> window;
        if (!editionHas(m_context.edition, role)) {
            m_windows.push_back(nullptr); // the edition has no such window
            continue;
        }
        if (role == QLatin1String("SearchWindow")) {
            auto search = std::make_unique<SearchWindow>(m_context.edition, brand);
            search->setSettings(&m_context.settings);
            window = std::move(search);
        } else if (role == QLatin1String("CommunicatorWindow")) {
            window = createCommunicatorWindow();
        } else if (role == QLatin1String("ModuleStatusWindow")) {
            window = std::make_unique<ModuleStatusWindow>(*m_session, m_context.scheduler);
        } else if (role == QLatin1String("EventLogWindow")) {
            window = std::make_unique<EventLogWindow>(*m_session);
        } else if (role == QLatin1String("MonitorWindow")) {
            auto monitor = std::make_unique<MonitorWindow>(*m_session, m_context.scheduler);
            // The compact editions' fault report goes to the support server of the settings.
            monitor->setEditionVariant(m_context.edition.editionVariant);
            monitor->setSettings(&m_context.settings);
            window = std::move(monitor);
        } else if (role == QLatin1String("SignalChartWindow")) {
            window = std::make_unique<SignalChartWindow>(*m_session);
        } else if (role == QLatin1String("WiringWindow")) {
            window = std::make_unique<WiringWindow>();
        } else if (role == QLatin1String("ScreenSizeWindow")) {
            window = std::make_unique<ScreenSizeWindow>(m_context.settings,
                                                        m_context.edition.editionVariant);
        } else if (role == QLatin1String("ContactWindow")) {
            // The brand's own text: the start directory's "contact.txt" is read at every
            // opening, so the window takes the record as built.
            ContactWindow::Source source;
            source.brandCode = m_context.edition.brandCode;
            source.brandText = BrandRecord::forCode(m_context.edition.brandCode).contactText;
            source.startDirectory = m_start->startDirectory();
            source.languageCode = [this] { return contentLanguage(); };
            window = std::make_unique<ContactWindow>(std::move(source));
        } else if (role == QLatin1String("GsmInfoWindow")) {
            window = std::make_unique<GsmInfoWindow>(*m_session);
        } else if (role == QLatin1String("SmsServiceNumberWindow")) {
            window = std::make_unique<SmsServiceNumberWindow>(*m_session);
        } else if (role == QLatin1String("MessageWindow")) {
            window = std::make_unique<MessageWindow>(*m_session);
        } else if (role == QLatin1String("GsmTestWindow") && m_allDownload) {
            window = createGsmTestWindow();
        } else if (role == QLatin1String("FirmwareDownloadWindow") && m_communicator) {
            window = createFirmwareDownloadWindow();
        } else if (role == QLatin1String("DoorPhoneWindow") && m_session) {
            window = std::make_unique<DoorPhoneWindow>(*m_session);
            window->setWindowTitle(brand.readerTitle + QStringLiteral(" - ") + brand.modelName(4));
        } else if (role == QLatin1String("GateControlWindow") && m_session) {
            window = std::make_unique<GateControlWindow>(*m_session);
            window->setWindowTitle(brand.readerTitle);
        } else if (role == QLatin1String("GateOptionsWindow")) {
            window = std::make_unique<GateOptionsWindow>();
        } else if (role == QLatin1String("BusPanelWindow") && m_session) {
            window = std::make_unique<BusPanelWindow>(*m_session);
        } else if (role == QLatin1String("IoModuleWindow")) {
            window = createIoModuleWindow();
        } else if (role == QLatin1String("LanguageWindow") && m_context.edition.isCompact()) {
            // A flag stores the language and starts the start timer again, which goes on to
            // the search; the language timer applies the choice.
            auto language = std::make_unique<LanguageWindow>(m_context.settings, m_context.edition);
            connect(language.get(), &LanguageWindow::chosen, this, [this] {
                m_languages->startTimer();
                m_startTimer->start(StartTimerMs);
            });
            window = std::move(language);
        } else if (role == QLatin1String("ComPortWindow")) {
            // A link of its own: the start window's search keeps its link, idle, meanwhile.
            m_comPortLink =
                m_context.deviceLink ? m_context.deviceLink() : std::make_unique<QtSerialLink>();
            auto comPort = std::make_unique<ComPortWindow>(m_context.settings, *m_comPortLink,
                                                           m_context.scheduler);
            // A stored port takes effect at the next start: the program ends. Without one the
            // search goes on with the port it had.
            connect(comPort.get(), &ComPortWindow::finished, this, [this](bool stored) {
                if (!m_start)
                    return;
                if (stored)
                    m_start->close();
                else
                    m_start->search().setState(DeviceSearch::ReconnectClose);
            });
            window = std::move(comPort);
        } else if (role == QLatin1String("GpsWiringWindow")) {
            window = std::make_unique<GpsWiringWindow>();
        } else if (role == QLatin1String("TrackerWindow") ||
                   role == QLatin1String("ZoneModuleWindow") ||
                   role == QLatin1String("ConverterWindow")) {
            window = createOlderModuleWindow(role);
        } else {
            QString title = role;
            if (role == QLatin1String("CommunicatorWindow"))
                title = brand.readerTitle;
            else if (role == QLatin1String("DoorPhoneWindow"))
                title = brand.readerTitle + QStringLiteral(" - ") + brand.modelName(4);
            else if (role == QLatin1String("LanguageWindow"))
                title = QStringLiteral("Language/nyelv");
            auto placeholder = std::make_unique<PlaceholderWindow>(role, title);
            if (DeviceWindows.contains(role)) {
                connect(placeholder.get(), &PlaceholderWindow::closed, this, [this] {
                    if (m_start)
                        m_start->close();
                });
            }
            window = std::move(placeholder);
        }
        m_placement->watch(window.get());
        m_windows.push_back(std::move(window));
    }
    if (editionHas(m_context.edition, QStringLiteral("DescriptionWindow")))
        m_descriptionWindow = std::make_unique<InstallerGuideWindow>();
}

std::unique_ptr<QWidget> WindowSet::createOlderModuleWindow(const QString &role)
{
    auto &link = m_olderLinks.emplace_back(m_context.deviceLink ? m_context.deviceLink()
                                                                : std::make_unique<QtSerialLink>());
    // The port the search found; the port naming's default when nothing is stored.
    AuxPort port{*link, m_context.scheduler, [this] { return olderModulePort(); },
                 [this] { return m_start && m_start->search().portReleased(); },
                 [this] { return m_start && m_start->handover().demoMode; }};
    const auto closeStart = [this] {
        if (m_start)
            m_start->close();
    };
    if (role == QLatin1String("TrackerWindow")) {
        auto window = std::make_unique<TrackerWindow>(port);
        connect(window.get(), &TrackerWindow::closed, this, closeStart);
        return window;
    }
    if (role == QLatin1String("ZoneModuleWindow")) {
        auto window = std::make_unique<ZoneModuleWindow>(port, [this] {
            if (QWidget *wiring = this->window(QStringLiteral("GpsWiringWindow"))) {
                wiring->show();
                wiring->raise();
            }
        });
        connect(window.get(), &ZoneModuleWindow::closed, this, closeStart);
        return window;
    }
    auto window = std::make_unique<ConverterWindow>(port);
    connect(window.get(), &ConverterWindow::closed, this, closeStart);
    return window;
}

// The communicator window and its session: the window's own serial port, opened by the engine
// once the start window has released the port.
std::unique_ptr<QWidget> WindowSet::createCommunicatorWindow()
{
    m_deviceLink = m_context.deviceLink ? m_context.deviceLink() : std::make_unique<QtSerialLink>();
    CommandEngine::Environment environment;
    environment.portReleased = [this] { return m_start && m_start->search().portReleased(); };
    environment.portName = [this] {
        const QString name = m_context.settings.read(QStringLiteral("comport"));
        return name.isEmpty() ? m_context.naming.defaultName() : name;
    };
    environment.gpsChecked = [this] { return m_start && m_start->search().gps(); };
    environment.serviceMode = [this] { return m_start && m_start->startupSettings().serviceMode; };
    environment.deviceFilter = [this] {
        return m_start ? m_start->startupSettings().deviceFilter : QString();
    };
    environment.usbConnection = [this] { return m_start && !m_start->startupSettings().bluetooth; };
    environment.prepareSend = [this](MemoryImage &image) {
        // The configuration kept across a firmware update goes back as the bytes it was read as.
        if (m_communicator && !(m_configurationKeeper && m_configurationKeeper->sendsKeptBytes()))
            m_communicator->packInto(image);
    };
    environment.prepareCallerList = [this](MemoryImage &image) {
        if (m_communicator)
            m_communicator->packCallerList(image);
    };
    m_session = std::make_unique<CommunicatorSession>(*m_deviceLink, m_context.scheduler,
                                                      Clock::system(), std::move(environment));
    // Each edition keeps its history beside its own settings.
    m_history = std::make_unique<HistoryStore>(HistoryStore::pathFor(
        m_context.settings, EditionProfile::of(m_context.edition, m_context.brand).settingsTitle));
    m_historyRecorder =
        std::make_unique<HistoryRecorder>(*m_session, Clock::system(), m_history.get());
    m_historyRecorder->setEnabled(HistoryStore::enabledIn(m_context.settings));
    m_historyRecorder->setMaxBytes(HistoryStore::maxBytesIn(m_context.settings));
    auto window =
        std::make_unique<CommunicatorWindow>(*m_session, m_context.settings, m_context.brand);
    // Reported once, after the transfer has ended, without holding anything up.
    connect(
        m_historyRecorder.get(), &HistoryRecorder::problem, window.get(),
        [w = window.get()](const QString &text) {
            auto *box = new QMessageBox(QMessageBox::Warning, w->windowTitle(),
                                        tr("Az előzmények nem menthetők; az átvitel ettől "
                                           "függetlenül rendben lezajlott.\n\n%1")
                                            .arg(text),
                                        QMessageBox::Ok, w);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        },
        Qt::QueuedConnection);
    m_communicator = window.get();
    window->setEditionVariant(m_context.edition.editionVariant);
    if (m_context.edition.isCompact()) {
        const EditionProfile edition = EditionProfile::of(m_context.edition, m_context.brand);
        window->setVersionText(edition.versionText, edition.showsVersion);
        // Only the fields these editions handle are read into the pages and sent back; the
        // others keep the device's bytes.
        window->setFormLayout(m_context.edition.reduced ? FormLayout::ReducedCompact
                                                        : FormLayout::Compact);
        window->setSimEntryLimitShown(!m_context.edition.reduced);
    }
    connect(window.get(), &CommunicatorWindow::closed, this, [this] {
        releaseDeviceThen([this] {
            if (m_start)
                m_start->close();
        });
    });
    // A choice in the language menu takes the activation path: the language and its check
    // mark. The timer path and the Greek catalogue leave the check marks alone.
    connect(window.get(), &CommunicatorWindow::languageChosen, this, [this](int code) {
        m_languages->apply(code);
        m_communicator->setLanguageChecked(code);
    });
    connect(window.get(), &CommunicatorWindow::greekChosen, m_languages.get(),
            &LanguageSwitcher::applyGreek);
    connect(m_languages.get(), &LanguageSwitcher::applied, window.get(),
            &CommunicatorWindow::languageApplied);
    // The brand's steps run again after every language, which may have put captions back.
    connect(m_languages.get(), &LanguageSwitcher::applied, window.get(), [this] {
        applyBrandSteps(*m_communicator);
        // After the window's own retranslation, which the new catalogue has queued.
        QMetaObject::invokeMethod(
            m_communicator, [this] { CompactMenus::apply(*m_communicator, m_context.edition); },
            Qt::QueuedConnection);
    });
    m_session->engine().start();
    return window;
}

// The I/O module's window talks to the module over a port of its own, named by "comport" when
// the window is shown; closing it ends the program.
std::unique_ptr<QWidget> WindowSet::createIoModuleWindow()
{
    m_ioModuleLink =
        m_context.deviceLink ? m_context.deviceLink() : std::make_unique<QtSerialLink>();
    m_ioModule = std::make_unique<IoModuleExchange>(*m_ioModuleLink, m_context.scheduler);
    auto window = std::make_unique<IoModuleWindow>(*m_ioModule, [this] {
        const QString name = m_context.settings.read(QStringLiteral("comport"));
        return name.isEmpty() ? m_context.naming.defaultName() : name;
    });
    window->setWindowTitle(m_context.brand.readerTitle + QStringLiteral(" - KAV-T08"));
    connect(window.get(), &IoModuleWindow::closed, this, [this] {
        if (m_start)
            m_start->close();
    });
    return window;
}

// The firmware update runs on the communicator's engine; its window opens from the
// communicator window's "Firmware Download" menu item.
std::unique_ptr<QWidget> WindowSet::createFirmwareDownloadWindow()
{
    m_firmwareUpdate = std::make_unique<FirmwareUpdate>(m_session->engine(), *m_firmwareStore,
                                                        m_context.brand.modelNames);
    m_firmwareUpdate->setCompactEdition(m_context.edition.isCompact(), m_context.edition.reduced);
    m_voiceUpload = std::make_unique<VoiceUpload>(m_session->engine());
    m_firmwareUpdate->setVoiceMenu(m_voiceUpload.get(), [this] {
        return QDir(m_start->startDirectory())
            .filePath(VoiceUpload::voiceMenuFileName(contentLanguage()));
    });
    ConfigurationKeeper::Places places;
    if (HistoryStore::enabledIn(m_context.settings))
        places.history = m_historyRecorder.get();
    places.folder = KeptConfiguration::folderFor(m_context.settings.location());
    places.layout = !m_context.edition.isCompact() ? FormLayout::Full
                    : m_context.edition.reduced    ? FormLayout::ReducedCompact
                                                   : FormLayout::Compact;
    m_configurationKeeper = std::make_unique<ConfigurationKeeper>(
        *m_session, m_context.scheduler, Clock::system(), std::move(places));
    auto window = std::make_unique<FirmwareDownloadWindow>(*m_firmwareUpdate);
    window->setConfigurationKeeper(m_configurationKeeper.get(), *m_firmwareStore);
    FirmwareDownloadWindow *shown = window.get();
    if (auto *action =
            m_communicator->findChild<QAction *>(QStringLiteral("actionFirmwareDownload"))) {
        // Bound, the item works wherever the model profile shows it.
        action->setEnabled(true);
        connect(action, &QAction::triggered, shown, [shown] { shown->open(); });
    }
    connect(m_communicator->pages().basicData->ui.firmwareButton, &QPushButton::clicked, shown,
            [shown] { shown->open(); });
    // After every version read: is there a newer image for this model?
    connect(&m_session->engine(), &CommandEngine::versionChecked, m_communicator,
            [this](int firmware) {
                m_communicator->setNewFirmwareAvailable(
                    m_firmwareStore->newerThanDevice(m_communicator->modelCode(), firmware));
            });
    bindVoiceUploads();
    return window;
}

void WindowSet::bindVoiceUploads()
{
    const auto startDirectory = [this] { return m_start->startDirectory(); };
    const auto soundFile = [this](QString (VoiceUploadTools::*path)() const) {
        return [this, path] { return (m_voiceTools.get()->*path)(); };
    };
    m_allDownload = std::make_unique<AllDownload>(
        m_session->engine(), *m_voiceUpload, m_context.scheduler,
        AllDownload::Files{soundFile(&VoiceUploadTools::dtmfPath),
                           soundFile(&VoiceUploadTools::sirenPath),
                           soundFile(&VoiceUploadTools::voiceMenuPath)});
    m_allDownload->setSend([this] { m_communicator->startSend(); });
    m_voiceTools = std::make_unique<VoiceUploadTools>(
        *m_communicator, m_session->engine(), *m_voiceUpload, *m_allDownload, m_context.settings,
        VoiceUploadTools::Places{startDirectory, [this] { return contentLanguage(); }});
}

void WindowSet::bindWindows()
{
    StartWindow *start = m_start.get();
    SearchWindow *search = searchWindow();
    DeviceSearch &device = start->search();

    connect(&device, &DeviceSearch::portNameShown, search, &SearchWindow::showPortName);
    connect(&device, &DeviceSearch::familyShown, search, &SearchWindow::showFamily);
    connect(&device, &DeviceSearch::countersChanged, search, &SearchWindow::showCounters);
    connect(&device, &DeviceSearch::openWindowRequested, this, &WindowSet::openDeviceWindow);
    if (m_context.edition.isCompact())
        connect(&device, &DeviceSearch::familyShown, search, &SearchWindow::markFamily);
    connect(&device, &DeviceSearch::familyShown, this,
            [this](int code) { m_start->handover().identifiedCode = code; });

    connect(start, &StartWindow::activated, this, [this, search](const StartupSettings &s) {
        if (s.kelpo)
            search->showKelpo();
        search->showPortName(s.portName);
        m_languages->startTimer();
    });
    connect(start, &StartWindow::languageChosen, m_languages.get(),
            [this] { m_languages->startTimer(); });
    connect(m_languages.get(), &LanguageSwitcher::applied, start, &StartWindow::languageApplied);
    connect(start, &StartWindow::closed, this, &WindowSet::quitRequested);
    bindDiagnosticWindows();
    bindServiceWindows();
    bindCompactViews();
    bindHistoryWindows();
}

// The history and compare windows come beside the designed ones, from the communicator
// window's "Fájlműveletek" menu.
void WindowSet::bindHistoryWindows()
{
    if (!m_communicator || !m_session)
        return;
    m_historyWindow = std::make_unique<HistoryWindow>(*m_history);
    m_historyWindow->setModelNames([this](int family) {
        if (family >= DeviceFamily::Model1 && family <= DeviceFamily::Model4)
            return m_context.brand.modelName(family - DeviceFamily::Model1 + 1);
        return DeviceFamily::recognisedName(family, m_context.brand);
    });
    m_compareWindow = std::make_unique<CompareWindow>(
        HistoryBinding::sources(*m_communicator, *m_session, m_history.get()));
    HistoryBinding::bind(*m_historyWindow, *m_compareWindow, *m_communicator);
    // A restore is a send: not over another command.
    (new CommandGuard(m_session->engine(), m_historyWindow.get()))
        ->addButtons(m_historyWindow.get(), {"restoreButton"});
}

// The communicator window's menu items of the small service windows. The menus themselves are
// shown and hidden by the window's activation; the items are usable wherever they are shown.
void WindowSet::bindServiceWindows()
{
    const auto bind = [this](const QString &item, const QString &role, auto prepare) {
        QAction *action = m_communicator->menuItem(item);
        QWidget *target = window(role);
        if (!action || !target)
            return;
        action->setEnabled(true);
        connect(action, &QAction::triggered, target, [target, prepare] {
            prepare();
            target->show();
            target->raise();
        });
    };
    auto *wiring = static_cast<WiringWindow *>(window(QStringLiteral("WiringWindow")));
    bind(QStringLiteral("Bekötési rajz"), QStringLiteral("WiringWindow"), [this, wiring] {
        const int model = m_communicator->modelCode();
        wiring->setModel(model, m_start ? m_start->handover().modelName : QString());
    });
    bind(QStringLiteral("GSM információk"), QStringLiteral("GsmInfoWindow"), [] {});
    bind(QStringLiteral("SMS szerviz szám beállítása"), QStringLiteral("SmsServiceNumberWindow"),
         [] {});
    // The balance query starts with its window, which shows the answer.
    auto *message = static_cast<MessageWindow *>(window(QStringLiteral("MessageWindow")));
    bind(QStringLiteral("Kártya egyenleg lekérdezése"), QStringLiteral("MessageWindow"),
         [message] { message->startBalanceQuery(); });
    bind(QStringLiteral("Képernyő felbontás beállítása"), QStringLiteral("ScreenSizeWindow"),
         [] {});
    auto *contact = static_cast<ContactWindow *>(window(QStringLiteral("ContactWindow")));
    bind(QStringLiteral("Kapcsoalt"), QStringLiteral("ContactWindow"),
         [contact] { contact->setLogo(QPixmap(QStringLiteral(":/images/logo.png"))); });
    // The compact edition's "Leírások" → "Telepítői leírás".
    if (QAction *item = CompactMenus::descriptionItem(*m_communicator, m_context.edition)) {
        QWidget *description = window(QStringLiteral("DescriptionWindow"));
        connect(item, &QAction::triggered, description, [description] {
            description->show();
            description->raise();
        });
    }
}

// The communicator window's menu items that open the diagnostic windows.
void WindowSet::bindDiagnosticWindows()
{
    auto *status = static_cast<ModuleStatusWindow *>(window(QStringLiteral("ModuleStatusWindow")));
    status->setLanguageSource([this] { return contentLanguage(); });
    if (QAction *item = m_communicator->menuItem(QStringLiteral("Modul állapot megjelenítése"))) {
        item->setEnabled(true);
        connect(item, &QAction::triggered, status, [this] { showModuleStatus(); });
    }
    auto *log = static_cast<EventLogWindow *>(window(QStringLiteral("EventLogWindow")));
    log->setCaptionSource([this] {
        // The communicator window's page captions in the language in force.
        const auto caption = [](const char *source) {
            return QCoreApplication::translate("CommunicatorWindow", source);
        };
        EventRecord::PageCaptions c;
        c.inputs = {caption("Bemenet 1."), caption("Bemenet 2."), caption("Bemenet 3."),
                    caption("Bemenet 4.")};
        c.tamper = caption("Tamper");
        c.powerMonitor = caption("Tápmonitor");
        c.antiJammer = caption("Anti-Jammer");
        c.languageCode = contentLanguage();
        return c;
    });
    if (QAction *item = m_communicator->menuItem(QStringLiteral("Naplo kiolvasása"))) {
        item->setEnabled(true);
        connect(item, &QAction::triggered, log, [this, item] { showEventLog(item->text()); });
    }
    if (QAction *item = m_communicator->menuItem(QStringLiteral("Átadási jegyzőkönyv")))
        connect(item, &QAction::triggered, m_communicator,
                [this] { HandoverReportExport::run(m_communicator, handoverInput()); });
    auto *monitor = static_cast<MonitorWindow *>(window(QStringLiteral("MonitorWindow")));
    if (QAction *item = m_communicator->menuItem(QStringLiteral("Monitor"))) {
        item->setEnabled(true);
        connect(item, &QAction::triggered, monitor, [monitor] {
            monitor->setLogo(QPixmap(QStringLiteral(":/images/logo.png")));
            monitor->setForm(MonitorWindow::Form::Plain);
            monitor->show();
            monitor->raise();
        });
    }
    if (QAction *item = m_communicator->menuItem(QStringLiteral("Monitor+AT"))) {
        item->setEnabled(true);
        connect(item, &QAction::triggered, monitor, [monitor] {
            monitor->setLogo(QPixmap(QStringLiteral(":/images/logo.png")));
            monitor->setForm(MonitorWindow::Form::WithAt);
            monitor->show();
            monitor->raise();
        });
    }
    auto *chart = static_cast<SignalChartWindow *>(window(QStringLiteral("SignalChartWindow")));
    if (QAction *item = m_communicator->menuItem(QStringLiteral("Térerő"))) {
        item->setEnabled(true);
        connect(item, &QAction::triggered, chart, [this, item] { showSignalChart(item->text()); });
    }
    // The BUS panel reads through this session while it is open (modally).
    auto *bus = qobject_cast<BusPanelWindow *>(window(QStringLiteral("BusPanelWindow")));
    if (QAction *item = m_communicator->menuItem(QStringLiteral("BUS panel")); item && bus) {
        item->setEnabled(true);
        connect(item, &QAction::triggered, bus, [bus] { bus->open(); });
    }
}

HandoverReport::Input WindowSet::handoverInput()
{
    const CommandEngine &engine = m_session->engine();
    HandoverReport::Input in;
    in.title = m_context.brand.readerTitle;
    in.date = QDateTime::currentDateTime();
    in.form = m_communicator->shownForm();
    in.layout = m_session->document().device().layout;
    in.languageCode = contentLanguage();
    QString device = DeviceFamily::recognisedName(engine.deviceType(), m_context.brand);
    if (device.isEmpty())
        device = m_communicator->windowTitle();
    if (engine.firmwareVersion() > 0)
        device += QStringLiteral(", firmware %1.%2")
                      .arg(engine.firmwareVersion() / 10)
                      .arg(engine.firmwareVersion() % 10);
    in.device = device;
    // The module status and the events as far as this session has read them.
    if (const QByteArray status = m_session->statusPoll().lastRound(); !status.isEmpty())
        in.status = StatusReport::decode(status, engine.deviceType(), engine.firmwareVersion());
    auto *log = static_cast<EventLogWindow *>(window(QStringLiteral("EventLogWindow")));
    const QTableWidget *grid = log ? log->grid() : nullptr;
    for (int r = grid ? grid->rowCount() - 1 : -1; r >= 0; --r) {
        const auto cell = [&](int c) {
            return grid->item(r, c) ? grid->item(r, c)->text() : QString();
        };
        in.events << EventRecord::Row{cell(1), cell(2), cell(3), cell(4), cell(5)};
    }
    std::stable_sort(
        in.events.begin(), in.events.end(),
        [](const EventRecord::Row &a, const EventRecord::Row &b) { return a.date > b.date; });
    return in;
}

void WindowSet::showModuleStatus()
{
    auto *status = static_cast<ModuleStatusWindow *>(window(QStringLiteral("ModuleStatusWindow")));
    status->setLogo(QPixmap(QStringLiteral(":/images/logo.png")));
    // "Tesztelés END" writes the registered mark through the production test's exchange.
    status->setTestEnd([this] { return m_productionTest && m_productionTest->markRegistered(); });
    status->setServiceMode(m_start && m_start->startupSettings().serviceMode);
    status->setDemoCaption(QCoreApplication::translate("StartWindow", "Próba"));
    status->show();
    status->raise();
}

void WindowSet::showEventLog(const QString &headline)
{
    auto *log = static_cast<EventLogWindow *>(window(QStringLiteral("EventLogWindow")));
    log->setHeadline(headline);
    log->setModelCode(m_session->engine().deviceType());
    log->show();
    log->raise();
}

void WindowSet::showSignalChart(const QString &caption)
{
    auto *chart = static_cast<SignalChartWindow *>(window(QStringLiteral("SignalChartWindow")));
    chart->setCaption(caption);
    chart->show();
    chart->raise();
}

void WindowSet::showFirmwareDownload()
{
    if (auto *firmware = qobject_cast<FirmwareDownloadWindow *>(
            window(QStringLiteral("FirmwareDownloadWindow"))))
        firmware->open();
}

// The gate-control and door-phone views: the same session, the same windows behind their
// service buttons as behind the communicator window's menu items.
void WindowSet::bindCompactViews()
{
    auto *gate = qobject_cast<GateControlWindow *>(window(QStringLiteral("GateControlWindow")));
    auto *door = qobject_cast<DoorPhoneWindow *>(window(QStringLiteral("DoorPhoneWindow")));
    CommunicatorWindow *communicator = m_communicator;
    if (!gate || !door || !communicator)
        return;
    const auto confirmationsOff = [communicator] { return communicator->confirmationsOff(); };
    const auto endProgram = [this] {
        releaseDeviceThen([this] {
            if (m_start)
                m_start->close();
        });
    };
    const auto normalView = [communicator] {
        communicator->show();
        communicator->raise();
    };
    gate->setOptionsWindow(
        qobject_cast<GateOptionsWindow *>(window(QStringLiteral("GateOptionsWindow"))));
    gate->setServices(
        {[communicator](const QString &path) { return communicator->openConfigFile(path); },
         [communicator](const QString &path) { return communicator->saveConfigFile(path); },
         confirmationsOff});
    gate->setLogo(QPixmap(QStringLiteral(":/images/logo.png")));
    connect(gate, &GateControlWindow::closed, this, endProgram);
    connect(gate, &GateControlWindow::normalViewRequested, this, normalView);
    connect(gate, &GateControlWindow::moduleStatusRequested, this, &WindowSet::showModuleStatus);
    connect(gate, &GateControlWindow::eventLogRequested, this, [this, gate] {
        showEventLog(gate->findChild<QPushButton *>(QStringLiteral("eventLogButton"))->text());
    });
    connect(gate, &GateControlWindow::signalLogRequested, this, [this, gate] {
        showSignalChart(gate->findChild<QPushButton *>(QStringLiteral("signalLogButton"))->text());
    });
    connect(gate, &GateControlWindow::firmwareRequested, this, &WindowSet::showFirmwareDownload);

    door->setServices({confirmationsOff, [this] { return contentLanguage(); }});
    connect(door, &DoorPhoneWindow::closed, this, endProgram);
    connect(door, &DoorPhoneWindow::normalViewRequested, this, normalView);
    connect(door, &DoorPhoneWindow::moduleStatusRequested, this, &WindowSet::showModuleStatus);
    connect(door, &DoorPhoneWindow::eventLogRequested, this, [this, door] {
        showEventLog(door->findChild<QPushButton *>(QStringLiteral("eventLogButton"))->text());
    });
    connect(door, &DoorPhoneWindow::signalLogRequested, this, [this, door] {
        showSignalChart(door->findChild<QPushButton *>(QStringLiteral("signalLogButton"))->text());
    });
    connect(door, &DoorPhoneWindow::firmwareRequested, this, &WindowSet::showFirmwareDownload);
    // The language list stores its choice and starts the language timer, like the start window's.
    connect(door, &DoorPhoneWindow::languageChosen, this, [this](int code) {
        m_context.settings.write(QStringLiteral("Language"), QString::number(code));
        m_languages->startTimer();
    });
}

SearchWindow *WindowSet::searchWindow() const
{
    return static_cast<SearchWindow *>(window(QStringLiteral("SearchWindow")));
}

QWidget *WindowSet::window(const QString &role) const
{
    if (role == QLatin1String("DescriptionWindow"))
        return m_descriptionWindow.get();
    const qsizetype index = creationOrder().indexOf(role);
    return index >= 0 && index < qsizetype(m_windows.size()) ? m_windows[index].get() : nullptr;
}

QList<QWidget *> WindowSet::windows() const
{
    QList<QWidget *> list;
    for (const auto &window : m_windows)
        if (window)
            list << window.get();
    return list;
}

void WindowSet::openDeviceWindow(int family)
{
    if (m_context.edition.isCompact()) {
        openCompactWindow(family);
        return;
    }
    DeviceHandover &handover = m_start->handover();
    // A Q-ZEN module answers 71, and the search (with the filter "ALL") serves it as model 1.
    const bool qzen = family == DeviceFamily::Model1 && !handover.demoMode &&
                      handover.identifiedCode == DeviceFamily::QZen;
    const ModelProfile profile =
        ModelProfile::forDevice(family, qzen, m_context.brand, handover.demoMode,
                                m_start->startupSettings().serviceMode, handover.gateControl);
    if (!profile.opensWindow())
        return;
    handover.profile = profile;
    handover.modelName = profile.displayName;
    if (qzen)
        m_context.brand.modelNames[0] = profile.displayName; // for the rest of the run

    QString role = QStringLiteral("CommunicatorWindow");
    switch (profile.window) {
    case ModelProfile::Window::IoModule:
        role = QStringLiteral("IoModuleWindow");
        break;
    case ModelProfile::Window::GateControl:
        role = QStringLiteral("GateControlWindow");
        break;
    case ModelProfile::Window::DoorPhone:
        role = QStringLiteral("DoorPhoneWindow");
        break;
    case ModelProfile::Window::Communicator:
        break;
    }

    // The communicator window takes the profile and runs its activation once, here, because
    // the start window shows the device now; the gate-control and door-phone views show its
    // data and run the same activation. Focus changes never run it again.
    if (profile.window != ModelProfile::Window::IoModule)
        activateCommunicator(profile, handover);

    if (auto *door = qobject_cast<DoorPhoneWindow *>(window(QStringLiteral("DoorPhoneWindow"))))
        door->setModelName(profile.doorPhoneModelName.isEmpty() ? m_context.brand.modelName(4)
                                                                : profile.doorPhoneModelName);

    searchWindow()->close();
    m_start->hide();
    QWidget *target = window(role);
    target->show();
    emit deviceWindowOpened(target);
}

// The production test runs on the communicator's engine; its window opens from "Beállítások" →
// "GSM test", which only a start without a read ("Indít/Alapértelmezett konfig", "Fast start")
// arms. A read of the device disarms it until the program starts again.
std::unique_ptr<QWidget> WindowSet::createGsmTestWindow()
{
    m_productionTest =
        std::make_unique<ProductionTest>(m_session->engine(), m_context.scheduler, Clock::system());
    ProductionTest *test = m_productionTest.get();
    connect(test, &ProductionTest::allDownloadRequested, this,
            [this, test] { runProductionAllDownload(*test, *m_allDownload); });
    const auto uploadThen = [this](void (VoiceUploadTools::*upload)()) {
        return [this, upload](std::function<void(bool)> done) {
            auto connection = std::make_shared<QMetaObject::Connection>();
            *connection = connect(m_voiceUpload.get(), &VoiceUpload::finished, this,
                                  [connection, done](bool ok, const QString &) {
                                      QObject::disconnect(*connection);
                                      done(ok);
                                  });
            (m_voiceTools.get()->*upload)();
        };
    };
    GsmTestWindow::Surroundings surroundings;
    surroundings.serviceMode = [this] { return m_start && m_start->startupSettings().serviceMode; };
    surroundings.startDirectory = [this] { return m_start->startDirectory(); };
    surroundings.deviceType = [this] { return m_session->engine().deviceType(); };
    surroundings.commandCode = [this] { return m_session->engine().commandCode(); };
    surroundings.replyTimeout = [this] { return m_session->engine().replyTimeout(); };
    surroundings.setReplyTimeout = [this](int ticks) {
        m_session->engine().setReplyTimeout(ticks);
    };
    surroundings.uploadSiren = uploadThen(&VoiceUploadTools::uploadSiren);
    surroundings.uploadDtmf = uploadThen(&VoiceUploadTools::uploadDtmf);
    auto window = std::make_unique<GsmTestWindow>(*test, m_context.settings, m_context.scheduler,
                                                  std::move(surroundings));
    m_gsmTest = window.get();
    if (auto *status =
            qobject_cast<ModuleStatusWindow *>(this->window(QStringLiteral("ModuleStatusWindow"))))
        connect(test, &ProductionTest::registered, status, &ModuleStatusWindow::showRegistered);
    QAction *menuItem = m_communicator->menuItem(QStringLiteral("GSM test"));
    connect(menuItem, &QAction::triggered, m_gsmTest, &QWidget::show);
    connect(m_communicator, &CommunicatorWindow::readRequested, this, [this, menuItem] {
        m_gsmTest->disarm();
        menuItem->setEnabled(false);
    });
    return window;
}

void WindowSet::activateCommunicator(const ModelProfile &profile, const DeviceHandover &handover)
{
    m_activation = std::make_unique<CommunicatorActivation>(
        window(QStringLiteral("CommunicatorWindow")), window(QStringLiteral("ModuleStatusWindow")));
    CommandEngine *engine = m_session ? &m_session->engine() : nullptr;
    if (CommunicatorWindow *communicator = m_communicator) {
        m_activation->setNames(
            {[communicator](const QString &name) { return communicator->page(name); },
             [communicator](const QString &name) { return communicator->controls(name); },
             [communicator](const QString &name) { return communicator->menuItem(name); }});
        communicator->setModelCode(profile.modelCode);
        communicator->setStatusPanel(1, profile.panelName);
    }
    m_activation->applyProfile(profile);
    if (engine)
        m_activation->bindEngine(*engine, int(handover.startMode), handover.demoMode,
                                 handover.firmwareNumber);
    const WindowActivation read = m_activation->activate(m_context.settings, m_context.edition,
                                                         m_start->startDirectory(), engine);
    if (!m_communicator)
        return;
    CommunicatorWindow &communicator = *m_communicator;
    communicator.setStartDirectory(m_start->startDirectory());
    if (m_voiceTools)
        m_voiceTools->prepare();
    // Only a USB connection may switch the uploads to high speed.
    const bool usb = !m_start->startupSettings().bluetooth;
    if (m_firmwareUpdate)
        m_firmwareUpdate->setUsbConnection(usb);
    if (m_voiceUpload)
        m_voiceUpload->setUsbConnection(usb);
    // The activation path of the language: a stored value outside "0".."9" applies English, and
    // the menu's check mark follows the language applied.
    m_languages->apply(read.languageCode);
    communicator.setLanguageChecked(read.languageCode);
    // A freshly opened window proposes the list defaults; this runs once per opening, never
    // when the window merely regains focus, so nothing read or typed is replaced.
    communicator.commitEdits();
    communicator.form().applyListDefaults();
    communicator.form().fillDefaultTexts();
    communicator.showForm();
    // The own profile fills image bytes 0-1023 and the pages; a missing file changes nothing.
    if (!read.ownProfilePath.isEmpty() && m_session &&
        OwnProfile::load(read.ownProfilePath, m_session->image()))
        communicator.unpackFrom(m_session->image(), false);
    communicator.setCompanyText(
        WindowActivation::companyText(read.company, m_context.brand.modelName(1)));
    // "GSM átjelző típusa" and "Telepítés dátuma" are filled when empty.
    communicator.commitEdits();
    std::array<QString, 6> &customer = communicator.form().customer;
    if (customer[4].isEmpty())
        customer[4] = profile.displayName;
    if (customer[5].isEmpty())
        customer[5] = Clock::system().now().toString(QStringLiteral("yyyy.MM.dd. HH:mm:ss"));
    communicator.showForm();
    communicator.prepareForOpening(profile.modelCode);
    applyBrandSteps(communicator);
    CompactMenus::apply(communicator, m_context.edition);
    // Only a start without a read arms the production test.
    if (QAction *gsmTest = communicator.menuItem(QStringLiteral("GSM test")))
        gsmTest->setEnabled(m_gsmTest && m_gsmTest->armed() &&
                            handover.startMode != DeviceHandover::StartMode::Normal);
}

// The brand's changes to the communicator window; after the model profile, which would show
// the controls again.
void WindowSet::applyBrandSteps(CommunicatorWindow &communicator)
{
    using Step = BrandRecord::ExtraStep;
    const BrandRecord &brand = m_context.brand;
    if (brand.has(Step::HideAutoAlarmOption)) {
        for (QWidget *control :
             communicator.controls(QStringLiteral("Automatikus riasztás bekapcsoláskor")))
            control->hide();
    }
    if (brand.has(Step::HideGprsSubPage))
        communicator.setPageVisible(QStringLiteral("GPRS"), false);
    if (brand.has(Step::HideBalanceQuery)) {
        if (QAction *balance = communicator.menuItem(QStringLiteral("Kártya egyenleg lekérdezése")))
            balance->setVisible(false);
    }
    // The module-status and door phone windows are still to be written; their steps wait for them.
}

void WindowSet::startTimerFired()
{
    // The compact editions: with a language chosen the search window searches (modally);
    // without one the language window asks first and restarts this timer when it closes.
    m_startTimer->stop();
    m_start->hide();
    if (!std::exchange(m_languageAsked, false) &&
        !m_context.settings.read(QStringLiteral("Language")).isEmpty()) {
        SearchWindow *search = searchWindow();
        search->setWindowModality(Qt::ApplicationModal);
        search->show();
    } else {
        window(QStringLiteral("LanguageWindow"))->show();
    }
}

void WindowSet::openCompactWindow(int family)
{
    DeviceHandover &handover = m_start->handover();
    if (family == DeviceFamily::GprsCid) {
        showGprsCidPage();
        return;
    }
    QString role;
    switch (family) {
    case DeviceFamily::Converter:
        role = QStringLiteral("ConverterWindow");
        break;
    case DeviceFamily::Kelpo:
        role = QStringLiteral("TrackerWindow");
        break;
    case DeviceFamily::ZoneModule:
        role = QStringLiteral("ZoneModuleWindow");
        break;
    default: {
        const ModelProfile profile =
            ModelProfile::forCompactDevice(family, m_context.edition.reduced, handover.demoMode);
        if (!profile.opensWindow())
            return; // a code of the full edition (62, 72-76): the search goes on
        handover.profile = profile;
        handover.modelName = profile.displayName;
        activateCommunicator(profile, handover);
        role = QStringLiteral("CommunicatorWindow");
        break;
    }
    }
    QWidget *target = window(role);
    if (!target)
        return;
    if (QWidget *search = searchWindow())
        search->close();
    m_start->hide();
    target->show();
    target->raise();
    emit deviceWindowOpened(target);
}

// The GPRS-CID module is configured on the start window itself, over the start window's port:
// the page takes the window's place and the window, hidden until now, is shown.
void WindowSet::showGprsCidPage()
{
    if (!m_gprsCid) {
        AuxPort port{m_context.link, m_context.scheduler, [this] { return olderModulePort(); },
                     [] { return true; },
                     [this] { return m_start && m_start->handover().demoMode; }};
        m_gprsCid = new GprsCidPage(port, m_start.get());
        connect(m_gprsCid, &GprsCidPage::quitRequested, m_start.get(), &QWidget::close);
        for (QWidget *child :
             m_start->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (child != m_gprsCid && !child->isWindow())
                child->hide();
        if (QLayout *layout = m_start->layout())
            layout->addWidget(m_gprsCid);
    }
    // The page is shown for a module the search found: its status line says so, not its
    // designed default "not found".
    m_gprsCid->setStatus(DeviceFamily::compactStatusText(DeviceFamily::GprsCid));
    m_gprsCid->show();
    if (QWidget *search = searchWindow())
        search->close();
    // Showing the window runs its activation again, which would put the search back into its
    // identify state; the module's page keeps the state the search chose for it.
    const DeviceSearch::State state = m_start->search().state();
    m_start->show();
    m_start->search().setState(state);
    m_start->raise();
    emit deviceWindowOpened(m_start.get());
}

// The search window of the compact editions: its demo panels, exit, language flags and the
// way to the COM port window.
void WindowSet::bindCompactSearch()
{
    SearchWindow *search = searchWindow();
    connect(search, &SearchWindow::demoRequested, this, [this](int family, int firmware) {
        DeviceHandover &handover = m_start->handover();
        handover.demoMode = true;
        if (firmware >= 0)
            handover.firmwareNumber = firmware;
        // As after a device's answer: the window opens when the open-window time has passed.
        m_demoFamily = family;
        m_demoTimer->start(DeviceSearch::OpenWindowMs);
    });
    connect(search, &SearchWindow::exitRequested, this, [this] {
        if (m_start)
            m_start->close();
    });
    connect(search, &SearchWindow::languageChosen, this, [this](const QString &code) {
        m_languages->apply(LanguageList::codeFromSetting(code));
    });
    connect(search, &SearchWindow::comPortRequested, this, &WindowSet::showComPortWindow);
}

// "COM port": the start window lets its port go, so that the COM port window can open it.
void WindowSet::showComPortWindow()
{
    m_start->search().setState(DeviceSearch::Idle);
    m_context.link.close();
    QWidget *comPort = window(QStringLiteral("ComPortWindow"));
    if (!comPort)
        return;
    if (auto *window = qobject_cast<ComPortWindow *>(comPort))
        window->setOkCaption(searchWindow()->comPortOkCaption());
    comPort->setWindowModality(Qt::ApplicationModal);
    comPort->show();
    comPort->raise();
}

void WindowSet::releaseDeviceThen(const std::function<void()> &then)
{
    if (!m_session) {
        then();
        return;
    }
    m_session->release();
    m_session->whenIdle(this, then);
}

/*
 * Drives the main window's widgets from a DeviceSearch it owns. The constructor builds the form,
 * connects each list and button either to the search or to a local handler, and starts the
 * search's timers. Each show that the program makes, rather than the system, runs activate(): it
 * rereads StartupSettings, restores the language, port and connection choice, opens the port, puts
 * the search into Identify and emits activated. The search reports back through the signals bound
 * in bindSearch. The port help parks the search in Idle until portsReleased restores the saved
 * state. Closing idles the search, closes the link and emits closed.
 */
#include "StartWindow.h"
#include "Artwork.h"
#include "PortDoctorWindow.h"

#include "ui_StartWindow.h"

#include "BuildCodes.h"
#include "app/DeviceFamily.h"
#include "app/DeviceSearch.h"
#include "app/PortNaming.h"
#include "app/QtSerialLink.h"
#include "app/SerialLink.h"
#include "app/SettingsStore.h"
#include "config/UserFile.h"
#include "i18n/LanguageList.h"

#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QShowEvent>
#include <QSignalBlocker>

namespace {
// The try-out rows from top to bottom: models 1, 3, 2 and 4.
constexpr std::array<int, 4> TryOutModels = {1, 3, 2, 4};
// Indexed by row like TryOutModels; tryOut(row) hands the row's family to the search.
constexpr std::array<int, 4> TryOutFamilies = {DeviceFamily::Model1, DeviceFamily::Model3,
                                               DeviceFamily::Model2, DeviceFamily::Model4};
// The line-simulator model is tried out as firmware 90.
constexpr int Model3TryOutFirmware = 90;

// Shown until languageApplied sets m_languagePrompt, then LanguagePortPrompt; both are passed
// through tr() at each use, so the catalogue in force decides the text.
const char DesignedPortPrompt[] = QT_TRANSLATE_NOOP("StartWindow", "Válaszon COM portot");
const char LanguagePortPrompt[] = QT_TRANSLATE_NOOP("StartWindow", "Válasszon COM portot");
} // namespace

StartWindow::StartWindow(const AppContext &context, QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::StartWindow>()), m_context(context),
      m_startDirectory(context.startDirectory.isEmpty() ? QDir::currentPath()
                                                        : context.startDirectory),
      m_search(std::make_unique<DeviceSearch>(context.link, context.scheduler, context.settings,
                                              context.naming, context.brand))
{
    // Must come first: every later step reaches the widgets through m_ui.
    m_ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));
    // Row order on screen, not model order: row index 1 holds model 3 and row index 2 holds model
    // 2, as TryOutModels says.
    m_modelLabels = {m_ui->modelLabel1, m_ui->modelLabel2, m_ui->modelLabel3, m_ui->modelLabel4};
    m_firmwareLabels = {m_ui->firmwareLabel1, m_ui->firmwareLabel2, m_ui->firmwareLabel3,
                        m_ui->firmwareLabel4};
    m_tryOutButtons = {m_ui->tryOutButton1, m_ui->tryOutButton2, m_ui->tryOutButton3,
                       m_ui->tryOutButton4};

    for (int code = 0; code < LanguageList::count(m_context.edition); ++code)
        m_ui->languageList->addItem(LanguageList::caption(code, m_context.edition));
    // No language is selected until activate sets the stored code.
    m_ui->languageList->setCurrentIndex(-1);
    fillPortList();
    // Hidden until activate reads serviceMode from the settings.
    setServiceControlsVisible(false);
    m_ui->gpsCheck->setVisible(false);
    loadLogo();
    // The flag of the language in force, beside the logo.
    m_flag = new QLabel(this);
    m_flag->setObjectName(QStringLiteral("flagLabel"));
    m_flag->setFixedSize(48, 32);
    // Index 1 of the header layout, so the flag sits just after the header's first item.
    m_ui->headerLayout->insertWidget(1, m_flag, 0, Qt::AlignTop);
    applyBrand();
    bindSearch();

    connect(m_ui->languageList, &QComboBox::activated, this, &StartWindow::pickLanguage);
    connect(m_ui->portList, &QComboBox::activated, this, &StartWindow::pickPort);
    // A line edit exists only when fillPortList made the list editable, that is, for port namings
    // other than the Windows COM list.
    if (QLineEdit *edit = m_ui->portList->lineEdit())
        connect(edit, &QLineEdit::returnPressed, this, &StartWindow::typedPort);
    // While a scan runs, the same button stops it.
    connect(m_ui->scanButton, &QPushButton::clicked, this, [this] {
        if (m_search->scanning())
            m_search->cancelScan();
        else
            m_search->startScan();
    });
    connect(m_ui->gpsCheck, &QCheckBox::clicked, m_search.get(), &DeviceSearch::setGps);
    // The choice is written at once; the next activation reads it back as
    // StartupSettings::bluetooth.
    connect(m_ui->usbButton, &QRadioButton::clicked, this,
            [this] { m_context.settings.write(QStringLiteral("USB_BLUE"), QStringLiteral("0")); });
    connect(m_ui->bluetoothButton, &QRadioButton::clicked, this,
            [this] { m_context.settings.write(QStringLiteral("USB_BLUE"), QStringLiteral("1")); });
    connect(m_ui->doorCheck, &QCheckBox::toggled, this,
            [this](bool checked) { m_handover.gateControl = checked; });
    // Uses whatever startMode the handover holds; activate resets it to Normal, while start() sets
    // the other modes first.
    connect(m_ui->startButton, &QPushButton::clicked, this, [this] { m_search->startDevice(); });
    connect(m_ui->startDefaultButton, &QPushButton::clicked, this,
            [this] { start(DeviceHandover::StartMode::DefaultConfig); });
    connect(m_ui->fastStartButton, &QPushButton::clicked, this,
            [this] { start(DeviceHandover::StartMode::Fast); });
    // row is captured by value, so each button keeps its own index.
    for (int row = 0; row < 4; ++row)
        connect(m_tryOutButtons[row], &QPushButton::clicked, this, [this, row] { tryOut(row); });
    connect(m_ui->exitButton, &QPushButton::clicked, this, &QWidget::close);
    // Without a device-link factory in the context, the port help makes a QtSerialLink for each
    // link it needs.
    m_portDoctor = new PortDoctorWindow(
        context.scheduler,
        context.deviceLink ? context.deviceLink
                           : [] { return std::unique_ptr<SerialLink>(new QtSerialLink); },
        this);
    connect(m_ui->portHelpButton, &QPushButton::clicked, this, &StartWindow::showPortDoctor);
    connect(m_portDoctor, &PortDoctorWindow::portsReleased, this, &StartWindow::portsReleased);

    // The poll and progress timers run from program start; the first poll comes 3 s later.
    m_search->startTimers();
}

StartWindow::~StartWindow() = default;

void StartWindow::showPortDoctor()
{
    if (m_portDoctor->doctor().running())
        return m_portDoctor->raise();
    if (m_search->scanning())
        m_search->cancelScan();
    // Only the first opening of a pause saves the state. A second opening before portsReleased
    // would otherwise save Idle, and the search would stay idle after the release.
    if (!m_searchPaused) {
        m_stateBeforeDoctor = m_search->state();
        m_searchPaused = true;
    }
    // Idle: the next poll tick finds the port released and keeps it so.
    m_search->setState(DeviceSearch::Idle);
    // The link is closed so that the port help can open the ports itself.
    m_context.link.close();
    m_portDoctor->examine({m_search->portName()});
}

void StartWindow::portsReleased()
{
    // A release without a pause of its own, for example a second one, changes nothing.
    if (!m_searchPaused)
        return;
    m_searchPaused = false;
    m_search->setState(DeviceSearch::State(m_stateBeforeDoctor));
}

QString StartWindow::searchWord()
{
    return tr("Keresés");
}

void StartWindow::bindSearch()
{
    DeviceSearch *search = m_search.get();
    connect(search, &DeviceSearch::statusTextChanged, m_ui->statusLabel, &QLabel::setText);
    // Both start buttons follow the search together; the try-out buttons have a signal of their
    // own.
    connect(search, &DeviceSearch::startButtonsEnabled, this, [this](bool enabled) {
        m_ui->startButton->setEnabled(enabled);
        m_ui->startDefaultButton->setEnabled(enabled);
    });
    connect(search, &DeviceSearch::tryOutButtonsEnabled, this, [this](bool enabled) {
        for (QPushButton *button : m_tryOutButtons)
            button->setEnabled(enabled);
    });
    connect(search, &DeviceSearch::scanButtonEnabled, m_ui->scanButton, &QWidget::setEnabled);
    // Re-enabled so the same button can stop the running scan; its caption switches to the stop
    // text.
    connect(search, &DeviceSearch::scanRunning, this, [this] {
        m_ui->scanButton->setEnabled(true);
        updateScanButton();
    });
    connect(search, &DeviceSearch::scanFoundNothing, this, [this] {
        // open() does not block; WA_DeleteOnClose frees the box when it closes.
        auto *box = new QMessageBox(QMessageBox::Information, windowTitle(),
                                    tr("Egyik porton sem válaszolt eszköz. A keresés a "
                                       "kiválasztott portra tér vissza."),
                                    QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("scanResult"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    connect(search, &DeviceSearch::gpsChanged, this, [this](bool checked) {
        // The blocker keeps the box's signals quiet while it mirrors the search, so the value is
        // not echoed back.
        const QSignalBlocker blocker(m_ui->gpsCheck);
        m_ui->gpsCheck->setChecked(checked);
    });
    connect(search, &DeviceSearch::portEntrySelected, this,
            [this](int position) { selectPort(position, QString()); });
    connect(search, &DeviceSearch::errorMessage, this, [this](const QString &text) {
        auto *box =
            new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
}

void StartWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown by the program, not restored from the task bar.
    if (!event->spontaneous())
        activate();
}

void StartWindow::activate()
{
    m_startup = StartupSettings::read(m_context.settings, m_context.brand, m_context.naming,
                                      m_startDirectory);
    setServiceControlsVisible(m_startup.serviceMode);
    m_handover.startMode = DeviceHandover::StartMode::Normal;
    applyBrand();
    loadLogo();
    m_search->setDeviceFilter(m_startup.deviceFilter);
    m_ui->languageList->setCurrentIndex(m_startup.languageCode);
    selectPort(m_startup.portPosition, m_startup.portName);
    // The KELPO baud rate is set before openPort below opens the port.
    if (m_startup.kelpo)
        m_search->setBaudRate(4800);
    (m_startup.bluetooth ? m_ui->bluetoothButton : m_ui->usbButton)->setChecked(true);
    // The port opens before the Identify state starts its queries.
    m_search->openPort(m_startup.portName);
    m_search->setState(DeviceSearch::Identify);
    emit activated(m_startup);
}

void StartWindow::setFirmwareVersions(const std::array<QString, 4> &byModel)
{
    m_firmwareVersions = byModel;
    // Row 1 shows m_firmwareVersions[2], the version of model 3.
    for (int row = 0; row < 4; ++row)
        m_firmwareLabels[row]->setText(m_firmwareVersions[TryOutModels[row] - 1]);
}

void StartWindow::applyBrand()
{
    const BrandRecord &brand = m_context.brand;
    setWindowTitle(brand.readerTitle);
    m_ui->titleLabel->setText(brand.readerTitle);
    m_ui->versionLabel->setText(tr("version: ") + QLatin1String(BuildCodes::ProgramVersion));
    for (int row = 0; row < 4; ++row) {
        m_modelLabels[row]->setText(brand.modelName(TryOutModels[row]));
        m_firmwareLabels[row]->setText(m_firmwareVersions[TryOutModels[row] - 1]);
        // hiddenTryOutRows counts rows from 1, so row index 0 is entry 1.
        const bool hidden = brand.hiddenTryOutRows.contains(row + 1);
        m_modelLabels[row]->setHidden(hidden);
        m_firmwareLabels[row]->setHidden(hidden);
        m_tryOutButtons[row]->setHidden(hidden);
    }
}

void StartWindow::loadLogo()
{
    QPixmap logo;
    // The read is limited to 16 << 20 bytes (16 MiB); a failed read or undecodable data falls back
    // to the built-in logo.
    if (m_context.brand.logo == BrandRecord::LogoSource::StartDirectoryFile) {
        // A picture of a few hundred pixels a side.
        const UserFile::Contents file = UserFile::readAll(
            QDir(m_startDirectory).filePath(QStringLiteral("logo.jpg")), {"a logo", 16 << 20});
        if (file.ok())
            logo.loadFromData(file.bytes);
    }
    if (logo.isNull())
        logo.load(QStringLiteral(":/images/logo.png"));
    const QSize box = m_ui->logoLabel->maximumSize();
    // Only ever scaled down, keeping the aspect ratio: an 800×600 picture in a 400×400 box becomes
    // 400×300. A smaller picture keeps its size.
    if (logo.width() > box.width() || logo.height() > box.height())
        logo = logo.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_ui->logoLabel->setPixmap(logo);
}

QPixmap StartWindow::logo() const
{
    return m_ui->logoLabel->pixmap();
}

void StartWindow::setServiceControlsVisible(bool visible)
{
    m_ui->gpsCheck->setVisible(visible);
    m_ui->doorCheck->setVisible(visible);
    m_ui->fastStartButton->setVisible(visible);
}

void StartWindow::fillPortList()
{
    QComboBox *list = m_ui->portList;
    // The fixed COM list of Windows only offers its entries; device paths can also be typed.
    const bool typed = dynamic_cast<const WindowsPortNaming *>(&m_context.naming) == nullptr;
    list->setEditable(typed);
    // Typed paths are not added to the list as new entries.
    if (typed)
        list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(m_context.naming.entries());
    list->setCurrentIndex(-1);
    updatePortPrompt();
}

void StartWindow::selectPort(int position, const QString &name)
{
    QComboBox *list = m_ui->portList;
    list->setCurrentIndex(position);
    // The name is only shown as typed text when no entry is selected and the list is editable;
    // cursor 0 keeps the start of a long path in view.
    if (position < 0 && list->isEditable()) {
        list->setEditText(name);
        list->lineEdit()->setCursorPosition(0);
    }
    updatePortPrompt();
}

void StartWindow::updatePortPrompt()
{
    const QString prompt = tr(m_languagePrompt ? LanguagePortPrompt : DesignedPortPrompt);
    QComboBox *list = m_ui->portList;
    // An editable list shows the prompt in its line edit, a fixed one as the combo box's own
    // placeholder.
    if (QLineEdit *edit = list->lineEdit())
        edit->setPlaceholderText(prompt);
    else
        list->setPlaceholderText(prompt);
}

QString StartWindow::portListText() const
{
    const QComboBox *list = m_ui->portList;
    // Order of precedence: the selected entry, then non-empty typed text, then the prompt.
    if (list->currentIndex() >= 0)
        return list->currentText();
    if (const QLineEdit *edit = list->lineEdit())
        return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    return list->placeholderText();
}

void StartWindow::languageApplied(int code)
{
    // Without artwork for the code, the previous flag stays.
    if (const QPixmap flag = Artwork::languageFlag(code, m_flag->size()); !flag.isNull())
        m_flag->setPixmap(flag);
    m_languagePrompt = true;
    updatePortPrompt();
    m_search->setSearchWord(searchWord());
}

void StartWindow::pickLanguage(int index)
{
    // Guards against -1 and codes past this edition's language list.
    if (index < 0 || index >= LanguageList::count(m_context.edition))
        return;
    m_context.settings.write(QStringLiteral("Language"), QString::number(index));
    m_search->restartProgress();
    emit languageChosen(index);
}

void StartWindow::pickPort(int index)
{
    m_search->pickPortEntry(index, m_ui->portList->itemText(index));
}

void StartWindow::typedPort()
{
    // Whitespace is trimmed, so an entry typed with spaces still counts as listed.
    const QString text = m_ui->portList->lineEdit()->text().trimmed();
    // A listed entry is handled as a pick of that entry.
    if (text.isEmpty() || m_ui->portList->findText(text) >= 0)
        return;
    m_search->pickPortEntry(-1, text);
}

void StartWindow::start(DeviceHandover::StartMode mode)
{
    // The mode is set before startDevice so that the handover carries it when the device window
    // opens.
    m_handover.startMode = mode;
    m_search->startDevice();
}

void StartWindow::tryOut(int row)
{
    const int family = TryOutFamilies[row];
    // Only the model-3 row sets a firmware number; the other rows leave it as it was. demoMode
    // stays true from then on.
    if (family == DeviceFamily::Model3)
        m_handover.firmwareNumber = Model3TryOutFirmware;
    m_handover.demoMode = true;
    m_search->tryOut(family);
}

void StartWindow::changeEvent(QEvent *event)
{
    // Retranslated before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void StartWindow::retranslate()
{
    // retranslateUi puts back the designed texts, so the brand, the port prompt and the scan
    // caption are applied again after it.
    m_ui->retranslateUi(this);
    applyBrand();
    updatePortPrompt();
    updateScanButton();
}

void StartWindow::updateScanButton()
{
    if (m_search->scanning())
        m_ui->scanButton->setText(tr("Keresés leállítása"));
    else
        m_ui->scanButton->setText(tr("COM port automatikus keresése"));
}

void StartWindow::closeEvent(QCloseEvent *event)
{
    // The base class may leave the event ignored; then the port and the search are left as they
    // are.
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    // The search is idled and the link closed before closed is emitted, so whatever reacts to
    // closed finds the port released.
    m_search->setState(DeviceSearch::Idle);
    m_context.link.close();
    emit closed();
}

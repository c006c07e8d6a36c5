/*
 * Shows the device search window. It has a row of device panels with pictures and captions, an
 * information text, a red demo hint in the compact editions, four language flags with lamps, a
 * progress bar, buttons, and a status bar for the port, family and counters. Outside code drives
 * it through the show* and markFamily calls, and listens to its signals for exit, port choice,
 * demo and language. Four timers animate it: the progress bar advances while the window is shown,
 * a marked panel flashes red, a clicked flag blinks, and in the compact editions the chosen
 * language's lamp blinks. activate() rereads the stored "Language" value on each show and each
 * flag click, then resets the panel colours, lamps, exit caption and title. Hiding the window
 * stops the flash, the progress and the indicator.
 */
#include "SearchWindow.h"

#include "Artwork.h"

#include "app/SettingsStore.h"
#include "i18n/BrandRecord.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize PictureSize(120, 90);
constexpr QSize FlagSize(48, 32);

// The panels in their designed order: the one-input module, the model-1 panel, the GPRS-CID
// module, the converter, the GPS module and the Contact ID module. The compact editions show
// the model-1 panel as the Q-ZEN module; the full edition shows only that panel.
std::array<SearchWindow::DevicePanel, SearchWindow::DevicePanels> panelsOf(const Edition &edition,
                                                                           const BrandRecord &brand)
{
    // Each entry starts with its caption and ends with its shown flag. The full edition shows only
    // the second panel. The compact editions show the first, second and last panels.
    if (edition.isFull())
        return {{{QStringLiteral("1"), 80, 50, false},
                 {brand.modelName(1), 70, 50, true},
                 {QStringLiteral(" GPRS"), 30, -1, false},
                 {QStringLiteral("Konv."), 50, -1, false},
                 {QStringLiteral("Norbeak"), 90, -1, false},
                 {brand.modelName(3), 100, -1, false}}};
    return {{{QStringLiteral("O-1"), 80, 50, true},
             {QStringLiteral("Q-ZEN"), 71, 50, true},
             {QStringLiteral("O-GPRS"), 30, -1, false},
             {QStringLiteral("Konv."), 50, -1, false},
             {QStringLiteral("O-GPS"), 90, -1, false},
             {QStringLiteral("O-CID"), 100, -1, true}}};
}

// The language flags stand for the codes 0-3; the fourth is the Slovenian interface.
constexpr std::array<int, 4> FlagPictures = {0, 1, 2, 5};

// One row per language code 0-3, read by activate(): the exit button caption and the text kept in
// m_comPortOk.
struct LanguageCaptions {
    const char *window;
    const char *exit;
    const char *comPortOk;
};

// The search window's own captions by its language code; the window caption of a compact
// edition differs from the full edition's table.
constexpr std::array<LanguageCaptions, 4> Captions = {{
    {"Keresés... Ostrel", "&Kilépés", "Rendben (Kilépés)"},
    {"Search... Ostrel", "&Exit", "Ok (Exit)"},
    {"GSM die inspektion", "&Beenden", "Ok (Beenden)"},
    {"GSM preverba", "&Izhod", "Ok (Izhod)"},
}};
// The compact editions' window title by language code. Entry 0 is also the title set before any
// language is read.
constexpr std::array<const char *, 4> CompactCaptions = {"Keresés... QZEN", "Search... VLKM",
                                                         "GSM die inspektion", "GSM preverba"};

} // namespace

SearchWindow::SearchWindow(const Edition &edition, const BrandRecord &brand, QWidget *parent)
    : QWidget(parent), m_edition(edition), m_devices(panelsOf(edition, brand)),
      m_statusBar(new QStatusBar(this)), m_progressTimer(new QTimer(this)),
      m_flashTimer(new QTimer(this)), m_blinkTimer(new QTimer(this)),
      m_indicatorTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("SearchWindow"));
    setWindowTitle(edition.isFull() ? QStringLiteral("Search... Vey GSM")
                                    : QString::fromUtf8(CompactCaptions[0]));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, PanelColour);
    setPalette(palette);

    auto *layout = new QVBoxLayout(this);
    // One row: the panels a window hides leave no gap.
    auto *panels = new QHBoxLayout;
    // Builds one framed panel per device entry. Frames and captions are kept by index so that
    // flashing, recolouring and the model labels can reach them later.
    for (int i = 0; i < DevicePanels; ++i) {
        auto *frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("devicePanel%1").arg(i + 1));
        frame->setFrameShape(QFrame::Box);
        auto *column = new QVBoxLayout(frame);
        auto *picture = new QLabel(frame);
        picture->setAlignment(Qt::AlignCenter);
        // The picture is chosen from the panel's demo code and caption, so each edition's panels
        // get their own pictures.
        picture->setPixmap(
            Artwork::modelPicture(m_devices[i].demoCode, m_devices[i].caption, PictureSize));
        auto *caption = new QLabel(m_devices[i].caption, frame);
        caption->setAlignment(Qt::AlignCenter);
        caption->setStyleSheet(
            QStringLiteral("color: %1; font-weight: bold;").arg(CaptionColour.name()));
        column->addWidget(picture);
        column->addWidget(caption);
        // The popup: a right click on the panel offers the demo of its device.
        auto *demo = new QAction(QStringLiteral("Start DEMO"), frame);
        demo->setObjectName(QStringLiteral("startDemo"));
        connect(demo, &QAction::triggered, this, [this, i] { startDemo(i); });
        frame->addAction(demo);
        frame->setContextMenuPolicy(Qt::ActionsContextMenu);
        frame->setVisible(m_devices[i].shown);
        m_panelFrames[i] = frame;
        m_captions[i] = caption;
        panels->addWidget(frame);
    }
    // The three model labels of the "KELPO" mode are the captions of the model-1, GPS and
    // last panels.
    m_modelLabels = {m_captions[ModelPanel], m_captions[4], m_captions[5]};
    // Only the captions at indices 1, 4 and 5 get the model label names, so showKelpo() changes
    // just these three.
    for (int i = 0; i < 3; ++i)
        m_modelLabels[i]->setObjectName(QStringLiteral("modelLabel%1").arg(i + 1));
    // The other three captions are named by their panel number; for example, index 2 becomes
    // "panelCaption3".
    for (int i : {0, 2, 3})
        m_captions[i]->setObjectName(QStringLiteral("panelCaption%1").arg(i + 1));
    layout->addLayout(panels);

    m_information = new QFrame(this);
    m_information->setObjectName(QStringLiteral("informationPanel"));
    m_information->setFrameShape(QFrame::Box);
    m_informationText = new QLabel(m_information);
    m_informationText->setWordWrap(true);
    (new QVBoxLayout(m_information))->addWidget(m_informationText);
    layout->addWidget(m_information);
    m_redPanel = new QFrame(this);
    m_redPanel->setObjectName(QStringLiteral("redPanel"));
    m_redPanel->setFrameShape(QFrame::Box);
    m_redPanel->setStyleSheet(QStringLiteral("QFrame#redPanel { background: red; } QLabel { "
                                             "color: white; font-weight: bold; }"));
    m_redText = new QLabel(m_redPanel);
    m_redText->setWordWrap(true);
    (new QVBoxLayout(m_redPanel))->addWidget(m_redText);
    // The red demo hint is shown only in the compact editions; the full edition has the Demo
    // button for this instead.
    m_redPanel->setVisible(!edition.isFull());
    layout->addWidget(m_redPanel);

    auto *flags = new QHBoxLayout;
    for (int code = 0; code < 4; ++code) {
        auto *flag = new QToolButton(this);
        flag->setObjectName(QStringLiteral("languageFlag%1").arg(code + 1));
        // The flag picture comes from FlagPictures, so code 3 shows picture 5 rather than picture
        // 3.
        flag->setIcon(QIcon(Artwork::languageFlag(FlagPictures[code], FlagSize)));
        flag->setIconSize(FlagSize);
        flag->setAutoRaise(true);
        // A blinking flag keeps its place in the row.
        QSizePolicy policy = flag->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        flag->setSizePolicy(policy);
        connect(flag, &QToolButton::clicked, this, [this, code] { chooseLanguage(code); });
        // Each flag has a lamp beside it. setLamp() and the indicator timer colour the lamp; it
        // has no text.
        auto *lamp = new QLabel(this);
        lamp->setObjectName(QStringLiteral("languageLamp%1").arg(code + 1));
        lamp->setFixedSize(14, 14);
        flags->addWidget(flag);
        flags->addWidget(lamp);
        flags->addSpacing(12);
        m_flags[code] = flag;
        m_lamps[code] = lamp;
    }
    flags->addStretch(1);
    layout->addLayout(flags);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("searchProgress"));
    // The bar fills in ProgressSteps steps, one per tick of m_progressTimer, from the zero that
    // showEvent sets.
    m_progress->setRange(0, ProgressSteps);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    layout->addWidget(m_progress);

    auto *buttons = new QHBoxLayout;
    m_exit = new QPushButton(QString::fromUtf8(Captions[0].exit), this);
    m_exit->setObjectName(QStringLiteral("exitButton"));
    m_comPort = new QPushButton(QStringLiteral("COM port"), this);
    m_comPort->setObjectName(QStringLiteral("comPortButton"));
    m_demo = new QPushButton(QStringLiteral("Demo"), this);
    m_demo->setObjectName(QStringLiteral("demoButton"));
    m_demo->setVisible(edition.isFull());
    buttons->addWidget(m_comPort);
    buttons->addWidget(m_demo);
    buttons->addStretch(1);
    buttons->addWidget(m_exit);
    layout->addLayout(buttons);
    layout->addWidget(m_statusBar);
    connect(m_exit, &QPushButton::clicked, this, &SearchWindow::exitRequested);
    connect(m_comPort, &QPushButton::clicked, this, &SearchWindow::comPortRequested);
    // The Demo button acts like the popup on the model-1 panel: it flashes that panel and asks for
    // its demo.
    connect(m_demo, &QPushButton::clicked, this, [this] { startDemo(ModelPanel); });

    // The starting texts, in panel order. showPortName, showFamily and showCounters later replace
    // them using the same prefixes.
    const std::array<QString, PanelCount> initial = {
        QString(), QStringLiteral("Gsm: "), QStringLiteral("TX: 0"), QStringLiteral("RX: 0"),
        QStringLiteral("BAD: 0")};
    for (int i = 0; i < PanelCount; ++i) {
        auto *panel = new QLabel(initial[i], m_statusBar);
        panel->setObjectName(QStringLiteral("panel%1").arg(i));
        // The port panel gets a wider minimum width (120 against 70) because it holds a port name,
        // not a short counter.
        panel->setMinimumWidth(i == PortPanel ? 120 : 70);
        m_statusBar->addWidget(panel);
        m_panels[i] = panel;
    }

    m_progressTimer->setInterval(ProgressTickMs);
    connect(m_progressTimer, &QTimer::timeout, this, [this] {
        // One step per tick; a full bar stays full.
        if (m_progress->value() < m_progress->maximum())
            m_progress->setValue(m_progress->value() + 1);
        else
            m_progressTimer->stop();
    });
    m_flashTimer->setInterval(FlashMs);
    connect(m_flashTimer, &QTimer::timeout, this, &SearchWindow::flashTick);
    m_blinkTimer->setInterval(BlinkMs);
    connect(m_blinkTimer, &QTimer::timeout, this, &SearchWindow::blinkTick);
    m_indicatorTimer->setInterval(IndicatorMs);
    // Flips m_indicatorLit on each tick. Only lamps whose state is "blinking" are restyled,
    // alternating between lime and a dark green; the other lamps keep the colour setLamp gave
    // them.
    connect(m_indicatorTimer, &QTimer::timeout, this, [this] {
        m_indicatorLit = !m_indicatorLit;
        for (int i = 0; i < 4; ++i)
            if (m_lampStates[i] == QLatin1String("blinking"))
                m_lamps[i]->setStyleSheet(
                    QStringLiteral("background: %1; border-radius: 7px; border: 1px solid #333;")
                        .arg(m_indicatorLit ? QStringLiteral("lime") : QStringLiteral("#2a4a2a")));
    });

    // Starts with every panel in the plain colour and every lamp red; activate() lights the chosen
    // language's lamp when the window is shown.
    for (int i = 0; i < DevicePanels; ++i)
        setPanelColour(i, PanelColour);
    for (int code = 0; code < 4; ++code)
        setLamp(code, QStringLiteral("red"));
    retranslate();
    resize(560, 480);
}

// The store may stay null. Without it, flag clicks and activate() neither read nor write
// "Language", and m_language keeps the last chosen code.
void SearchWindow::setSettings(SettingsStore *settings)
{
    m_settings = settings;
}

QString SearchWindow::panelText(Panel panel) const
{
    return m_panels.at(panel)->text();
}

QString SearchWindow::modelLabelText(int index) const
{
    return m_modelLabels.at(index)->text();
}

void SearchWindow::showPortName(const QString &name)
{
    m_panels[PortPanel]->setText(name);
}

// For example, code 72 shows "Gsm: 72".
void SearchWindow::showFamily(int code)
{
    m_panels[FamilyPanel]->setText(QStringLiteral("Gsm: ") + QString::number(code));
}

void SearchWindow::showCounters(int tx, int rx, int bad)
{
    m_panels[TxPanel]->setText(QStringLiteral("TX: ") + QString::number(tx));
    m_panels[RxPanel]->setText(QStringLiteral("RX: ") + QString::number(rx));
    m_panels[BadPanel]->setText(QStringLiteral("BAD: ") + QString::number(bad));
}

// All three model labels get the same fixed text, replacing their model captions until they are
// rebuilt.
void SearchWindow::showKelpo()
{
    for (QLabel *label : m_modelLabels)
        label->setText(QStringLiteral("KELPO/4800"));
}

void SearchWindow::markFamily(int code)
{
    // Code 60 never flashes a panel, even if an entry carries it.
    if (code == 60)
        return;
    // Flashes the first panel whose demo code matches; a code with no matching panel changes
    // nothing. For example, in a compact edition 71 flashes the second panel.
    for (int i = 0; i < DevicePanels; ++i)
        if (m_devices[i].demoCode == code) {
            startFlash(i);
            return;
        }
}

void SearchWindow::startDemo(int panel)
{
    // Panel indices outside 0..DevicePanels-1 are ignored. Valid calls come from the panel popups
    // and the Demo button.
    if (panel < 0 || panel >= DevicePanels)
        return;
    startFlash(panel);
    emit demoRequested(m_devices[panel].demoCode, m_devices[panel].firmware);
}

void SearchWindow::chooseLanguage(int code)
{
    if (code < 0 || code > 3)
        return;
    // The code is stored and announced before activate() runs, so with a store present activate()
    // reads back this very code and lights its lamp.
    m_language = QString::number(code);
    if (m_settings)
        m_settings->write(QStringLiteral("Language"), m_language);
    emit languageChosen(m_language);
    activate();
    // The clicked flag blinks: hidden and shown in turn for six ticks, then all flags show.
    for (QToolButton *flag : m_flags)
        flag->setVisible(true);
    m_blinking = code;
    m_blinkCount = 0;
    m_blinkTimer->start();
}

void SearchWindow::blinkTick()
{
    // Each tick toggles the chosen flag. Once the count passes BlinkTicks, the next tick stops the
    // timer and shows every flag. A value of -1 in m_blinking ends the blink at once.
    if (m_blinking < 0 || ++m_blinkCount > BlinkTicks) {
        m_blinkTimer->stop();
        m_blinking = -1;
        for (QToolButton *flag : m_flags)
            flag->setVisible(true);
        return;
    }
    m_flags[m_blinking]->setVisible(!m_flags[m_blinking]->isVisible());
}

void SearchWindow::startFlash(int panel)
{
    // A panel that was flashing before is set back to the plain colour, so only one panel flashes
    // at a time.
    if (m_flashing >= 0 && m_flashing != panel)
        setPanelColour(m_flashing, PanelColour);
    m_flashing = panel;
    // The flash restarts in its plain phase, so the first tick turns the panel red.
    m_flashRed = false;
    m_flashTimer->start();
}

void SearchWindow::stopFlash()
{
    m_flashTimer->stop();
    // Restores the flashing panel's colour so that a stopped flash never leaves it red.
    if (m_flashing >= 0)
        setPanelColour(m_flashing, PanelColour);
    m_flashing = -1;
}

void SearchWindow::flashTick()
{
    // Ticks that arrive with no panel marked just stop the timer.
    if (m_flashing < 0) {
        m_flashTimer->stop();
        return;
    }
    m_flashRed = !m_flashRed;
    // Alternates red and the plain colour on every FlashMs tick.
    setPanelColour(m_flashing, m_flashRed ? QColor(Qt::red) : PanelColour);
}

void SearchWindow::setPanelColour(int panel, const QColor &colour)
{
    QFrame *frame = m_panelFrames[panel];
    // The selector is scoped to the frame's object name, so its child labels keep their own
    // styles.
    frame->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: %2; }").arg(frame->objectName(), colour.name()));
    // The colour is also stored as the "panelColour" property, where it can be read without
    // parsing the style sheet.
    frame->setProperty("panelColour", colour);
}

void SearchWindow::setLamp(int flag, const QString &state)
{
    m_lampStates[flag] = state;
    m_lamps[flag]->setProperty("lamp", state);
    // Every state other than "red" is drawn lime. A "blinking" lamp then alternates under the
    // indicator timer.
    const QString colour =
        state == QLatin1String("red") ? QStringLiteral("red") : QStringLiteral("lime");
    m_lamps[flag]->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 7px; border: 1px solid #333;").arg(colour));
}

// Runs each time the window is shown and after a flag was clicked.
void SearchWindow::activate()
{
    if (m_settings) {
        m_language = m_settings->read(QStringLiteral("Language"));
        // An empty setting is taken as code 0 and written back, so later reads find "0".
        if (m_language.isEmpty()) {
            m_language = QStringLiteral("0");
            m_settings->write(QStringLiteral("Language"), m_language);
        }
    }
    // The flashing panel is skipped so that a flash started before activation keeps running.
    for (int i = 0; i < DevicePanels; ++i)
        if (i != m_flashing)
            setPanelColour(i, PanelColour);
    for (int code = 0; code < 4; ++code)
        setLamp(code, QStringLiteral("red"));
    bool known = false;
    const int code = m_language.toInt(&known);
    // A value that is not a number, or is outside 0-3 (for example "7"), leaves every lamp red and
    // the captions and title unchanged.
    if (known && code >= 0 && code <= 3) {
        const LanguageCaptions &c = Captions[code];
        m_exit->setText(QString::fromUtf8(c.exit));
        m_comPortOk = QString::fromUtf8(c.comPortOk);
        // The full edition lights a steady green lamp and keeps one fixed title. The compact
        // editions set the lamp to blinking and take the title for the code.
        if (m_edition.isFull()) {
            setLamp(code, QStringLiteral("green"));
            setWindowTitle(QStringLiteral("Search... Vey GSM"));
        } else {
            // The blinking indicator of the chosen language.
            setLamp(code, QStringLiteral("blinking"));
            setWindowTitle(QString::fromUtf8(CompactCaptions[code]));
        }
    }
    // The indicator timer runs only in the compact editions, since only they have a blinking lamp.
    if (m_edition.isFull())
        m_indicatorTimer->stop();
    else if (!m_indicatorTimer->isActive())
        m_indicatorTimer->start();
}

void SearchWindow::retranslate()
{
    // The only texts passed through tr(); the other captions come from the fixed tables in
    // activate().
    m_informationText->setText(
        tr("Csatlakoztassa a modult a számítógéphez. A program megkeresi, és a felismert "
           "modul ablakát magától megnyitja."));
    m_redText->setText(tr("Bemutató modul nélkül: jobb egérgomb egy képen, majd \"Start DEMO\"."));
}

void SearchWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    activate();
    // Each showing starts the bar again from empty.
    m_progress->setValue(0);
    m_progressTimer->start();
}

void SearchWindow::hideEvent(QHideEvent *event)
{
    // Closing the window ends the panel flash.
    stopFlash();
    // Hiding stops all timers except the blink timer, which ends by itself after its ticks.
    m_progressTimer->stop();
    m_indicatorTimer->stop();
    QWidget::hideEvent(event);
}

void SearchWindow::changeEvent(QEvent *event)
{
    // The language switcher's catalogue change arrives here and refreshes the translated texts.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

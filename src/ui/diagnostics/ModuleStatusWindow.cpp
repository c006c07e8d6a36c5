/*
 * Shows the module's live status while the window is open. Showing resets the indicators and
 * counters, then starts the session's status poll and a one-second timer. Each completed poll
 * round reaches showRound(), which decodes the bytes into a StatusReport, updates lamps, gauge,
 * texts and the Contact ID box, and renews m_linkCounter. secondTick() counts that down and
 * switches the status bar from COM OK to COM ERROR once rounds stop. A refused poll start either
 * waits for the session to become idle or shows the start button. Closing stops the timer and the
 * poll.
 */
#include "ModuleStatusWindow.h"

#include "StatusLamp.h"
#include "app/Scheduler.h"
#include "diagnostics/ContactIdText.h"
#include "session/CommunicatorSession.h"
#include "ui/app/BusyNotice.h"
#include "ui/app/CommandGuard.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Captions in indicator index order. Their context must be the class name for tr() in
// retranslate() to translate them.
constexpr const char *IndicatorCaptions[StatusReport::IndicatorCount] = {
    QT_TRANSLATE_NOOP("ModuleStatusWindow", "Bemenet 1:"),
    QT_TRANSLATE_NOOP("ModuleStatusWindow", "Bemenet 2:"),
    QT_TRANSLATE_NOOP("ModuleStatusWindow", "Bemenet 3:"),
    QT_TRANSLATE_NOOP("ModuleStatusWindow", "Bemenet 4:"),
    QT_TRANSLATE_NOOP("ModuleStatusWindow", "Tamper:"),
    QT_TRANSLATE_NOOP("ModuleStatusWindow", "Tápfeszültség:"),
    QT_TRANSLATE_NOOP("ModuleStatusWindow", "Ki 1:"),
    QT_TRANSLATE_NOOP("ModuleStatusWindow", "Ki 2:"),
    QT_TRANSLATE_NOOP("ModuleStatusWindow", "Ki 3:"),
    QT_TRANSLATE_NOOP("ModuleStatusWindow", "Ki 4:"),
    QT_TRANSLATE_NOOP("ModuleStatusWindow", "Élesítés"),
    QT_TRANSLATE_NOOP("ModuleStatusWindow", "Külső vonal:"),
    QT_TRANSLATE_NOOP("ModuleStatusWindow", "Külső vonal 2:"),
};

QString gaugeStyle(StatusReport::GaugeColour colour)
{
    // Red is also the result for any colour without a case.
    const char *name = "#d02020";
    switch (colour) {
    case StatusReport::GaugeColour::Red:
        name = "#d02020";
        break;
    case StatusReport::GaugeColour::Yellow:
        name = "#e0c000";
        break;
    case StatusReport::GaugeColour::Blue:
        name = "#2060d0";
        break;
    case StatusReport::GaugeColour::Green:
        name = "#20a020";
        break;
    case StatusReport::GaugeColour::BrightGreen:
        name = "#40ff40";
        break;
    }
    // The chunk's colour fills the measured part of the bar; the frame and background stay fixed.
    return QStringLiteral("QProgressBar { border: 1px solid #555; background: #eee; }"
                          "QProgressBar::chunk { background: %1; }")
        .arg(QLatin1String(name));
}
} // namespace

ModuleStatusWindow::ModuleStatusWindow(CommunicatorSession &session, Scheduler &scheduler,
                                       QWidget *parent)
    : QWidget(parent), m_session(session), m_timer(scheduler.createTimer())
{
    setObjectName(QStringLiteral("ModuleStatusWindow"));
    setWindowModality(Qt::ApplicationModal);
    build();
    retranslate();
    // Each timeout runs secondTick(). The timer itself is started in showEvent() and stopped in
    // closeEvent().
    m_timer->onTimeout = [this] { secondTick(); };
    // Rounds arrive through this connection. showRound() counts a round only when the poll is the
    // sender, so its direct calls redraw without counting.
    connect(&m_session.statusPoll(), &StatusPoll::roundCompleted, this,
            &ModuleStatusWindow::showRound);
}

// Defined here, where SchedulerTimer is a complete type, because unique_ptr needs the full type to
// delete it.
ModuleStatusWindow::~ModuleStatusWindow() = default;

void ModuleStatusWindow::build()
{
    auto *layout = new QVBoxLayout(this);
    m_logo = new QLabel(this);
    m_logo->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_logo);

    auto *grid = new QGridLayout;
    for (int i = 0; i < StatusReport::IndicatorCount; ++i) {
        Indicator &ind = m_indicators[i];
        ind.caption = new QLabel(this);
        ind.lamp = new QLabel(this);
        ind.lamp->setObjectName(QStringLiteral("lamp%1").arg(i));
        ind.state = new QLabel(this);
        ind.state->setObjectName(QStringLiteral("lampText%1").arg(i));
        // Indices 0-5 fill rows 0-5 of the left columns, and the rest start again at row 0 on the
        // right. For example, index 4 goes to row 4, column 0, and index 8 to row 2, column 3.
        const int row = i < 4 ? i : (i < 6 ? i - 4 + 4 : i - 6);
        const int column = i < 6 ? 0 : 3;
        grid->addWidget(ind.caption, row, column);
        grid->addWidget(ind.lamp, row, column + 1);
        grid->addWidget(ind.state, row, column + 2);
    }
    layout->addLayout(grid);

    auto *signalRow = new QHBoxLayout;
    m_signalCaption = new QLabel(this);
    m_signal = new QProgressBar(this);
    m_signal->setObjectName(QStringLiteral("signalGauge"));
    // 0-31 matches the clamp in showRound().
    m_signal->setRange(0, 31);
    m_signal->setFormat(QStringLiteral("%v"));
    m_signal->setAlignment(Qt::AlignCenter);
    signalRow->addWidget(m_signalCaption);
    signalRow->addWidget(m_signal, 1);
    for (int b = 0; b < 5; ++b) {
        m_bars[b] = new QLabel(this);
        m_bars[b]->setObjectName(QStringLiteral("bar%1").arg(b));
        // Heights of 6, 10, 14, 18 and 22 pixels, bottom-aligned, so the five bars rise as a
        // staircase.
        m_bars[b]->setFixedSize(8, 6 + 4 * b);
        m_bars[b]->setAutoFillBackground(true);
        signalRow->addWidget(m_bars[b], 0, Qt::AlignBottom);
    }
    layout->addLayout(signalRow);

    auto *texts = new QGridLayout;
    m_stateCaption = new QLabel(this);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("moduleState"));
    m_registrationCaption = new QLabel(this);
    m_registration = new QLabel(this);
    m_registration->setObjectName(QStringLiteral("registration"));
    m_temperatureCaption = new QLabel(this);
    m_temperature = new QLabel(this);
    m_temperature->setObjectName(QStringLiteral("temperature"));
    m_lineVoltage = new QLabel(this);
    m_lineVoltage->setObjectName(QStringLiteral("lineVoltage"));
    for (QLabel *l : {m_state, m_registration, m_temperature, m_lineVoltage})
        l->setTextFormat(Qt::PlainText);
    texts->addWidget(m_stateCaption, 0, 0);
    texts->addWidget(m_state, 0, 1);
    texts->addWidget(m_registrationCaption, 1, 0);
    texts->addWidget(m_registration, 1, 1);
    texts->addWidget(m_temperatureCaption, 2, 0);
    texts->addWidget(m_temperature, 2, 1);
    texts->addWidget(m_lineVoltage, 3, 0, 1, 2);
    layout->addLayout(texts);

    m_contactId = new QGroupBox(this);
    auto *cid = new QGridLayout(m_contactId);
    m_account = new QLabel(m_contactId);
    m_partitionZone = new QLabel(m_contactId);
    m_eventCode = new QLabel(m_contactId);
    m_account->setObjectName(QStringLiteral("account"));
    m_eventCode->setObjectName(QStringLiteral("eventCode"));
    m_partitionZone->setObjectName(QStringLiteral("partitionZone"));
    // Caption labels with no name or member; retranslate() finds them among the box's direct
    // children.
    cid->addWidget(new QLabel(m_contactId), 0, 0);
    cid->addWidget(m_account, 0, 1);
    cid->addWidget(new QLabel(m_contactId), 1, 0);
    cid->addWidget(m_partitionZone, 1, 1);
    cid->addWidget(new QLabel(m_contactId), 2, 0);
    cid->addWidget(m_eventCode, 2, 1);
    m_contactIdWords = new QLabel(m_contactId);
    m_contactIdWords->setObjectName(QStringLiteral("contactIdWords"));
    m_contactIdWords->setTextFormat(Qt::PlainText);
    cid->addWidget(m_contactIdWords, 3, 0, 1, 2);
    // Hidden until a round carries a Contact ID.
    m_contactId->hide();
    layout->addWidget(m_contactId);

    // Predicate for the busy notice: whether the status poll runs on the engine.
    const auto polling = [this] { return m_session.statusPoll().running(m_session.engine()); };
    layout->addWidget(
        new BusyNotice(m_session.engine(), polling, this, BusyNotice::Start::OnOpening));
    auto *buttons = new QHBoxLayout;
    // Opened while another command runs, the window waits for this button.
    m_start = new QPushButton(this);
    m_start->setObjectName(QStringLiteral("startButton"));
    // startPoll() shows it only when the poll is refused for a reason other than the way back to
    // normal mode.
    m_start->hide();
    buttons->addWidget(m_start);
    (new CommandGuard(m_session.engine(), this))->add(m_start);
    connect(m_start, &QPushButton::clicked, this, &ModuleStatusWindow::startPoll);
    m_testEnd = new QPushButton(this);
    m_testEnd->setObjectName(QStringLiteral("testEndButton"));
    // setServiceMode() decides its visibility.
    m_testEnd->hide();
    m_exit = new QPushButton(this);
    m_exit->setObjectName(QStringLiteral("exitButton"));
    buttons->addWidget(m_testEnd);
    buttons->addStretch(1);
    buttons->addWidget(m_exit);
    layout->addLayout(buttons);
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_testEnd, &QPushButton::clicked, this, &ModuleStatusWindow::endTest);

    auto *statusBar = new QHBoxLayout;
    m_panel0 = new QLabel(this);
    m_panel0->setObjectName(QStringLiteral("panel0"));
    m_panel0->setMinimumWidth(150);
    m_panel1 = new QLabel(this);
    m_panel1->setObjectName(QStringLiteral("panel1"));
    m_panel1->setMinimumWidth(90);
    m_rounds = new QLabel(this);
    m_rounds->setObjectName(QStringLiteral("rounds"));
    for (QLabel *l : {m_panel0, m_panel1, m_rounds}) {
        l->setFrameShape(QFrame::StyledPanel);
        // Auto-fill lets the Window colour that setComState() puts in the palette show as the
        // panel background.
        l->setAutoFillBackground(true);
        statusBar->addWidget(l);
    }
    statusBar->addStretch(1);
    layout->addLayout(statusBar);
}

void ModuleStatusWindow::retranslate()
{
    setWindowTitle(tr("Modul állapot"));
    for (int i = 0; i < StatusReport::IndicatorCount; ++i)
        m_indicators[i].caption->setText(tr(IndicatorCaptions[i]));
    m_signalCaption->setText(tr("Térerő"));
    m_stateCaption->setText(tr("Hibakód/CID:"));
    m_registrationCaption->setText(tr("GSM Státusz:"));
    m_temperatureCaption->setText(tr("Hőmérséklet:"));
    m_contactId->setTitle(tr("Utolsó CID kód:"));
    const auto cidCaptions =
        m_contactId->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    const QStringList captions{tr("Ügyfélkód:"), tr("Part+Zóna:"), tr("Eseménykód:")};
    int next = 0;
    for (QLabel *l : cidCaptions)
        if (l != m_account && l != m_partitionZone && l != m_eventCode && l != m_contactIdWords &&
            next < 3)
            l->setText(captions.at(next++));
    m_exit->setText(tr("Kilépés"));
    m_start->setText(tr("Lekérdezés indítása"));
    m_testEnd->setText(tr("Tesztelés END"));
    // Once at least one round has arrived, the last round is redrawn so its BE/KI texts and
    // Contact ID words appear in the new language.
    if (m_roundCount > 0)
        showRound(m_session.statusPoll().lastRound());
}

void ModuleStatusWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ModuleStatusWindow::setServiceMode(bool on)
{
    m_testEnd->setVisible(on);
    // Enabled only when a callback was given through setTestEnd().
    m_testEnd->setEnabled(bool(m_markRegistered));
}

// One command at a time: the poll stops, the mark is written, then the poll goes on.
void ModuleStatusWindow::endTest()
{
    // Without a callback the button does nothing.
    if (!m_markRegistered)
        return;
    m_session.statusPoll().stop(m_session.engine());
    // A refused mark is not waited for; the poll restarts at once.
    if (!m_markRegistered()) {
        startPoll();
        return;
    }
    // The restart waits for the session to be idle and is skipped if the window has been closed by
    // then.
    m_session.whenIdle(this, [this] {
        if (isVisible())
            startPoll();
    });
}

void ModuleStatusWindow::setLogo(const QPixmap &logo)
{
    m_logo->setPixmap(logo.scaledToHeight(48, Qt::SmoothTransformation));
}

void ModuleStatusWindow::setLamp(int index, StatusReport::Lamp lamp)
{
    Indicator &ind = m_indicators[index];
    // A Hidden lamp hides its caption and state text too, so the whole indicator disappears from
    // the grid.
    const bool hidden = lamp == StatusReport::Lamp::Hidden;
    for (QLabel *l : {ind.caption, ind.lamp, ind.state})
        l->setVisible(!hidden);
    ind.lamp->setPixmap(StatusLamp::picture(lamp));
    // Only On and Off get a word; other lamps show their picture alone.
    ind.state->setText(lamp == StatusReport::Lamp::On    ? tr("BE")
                       : lamp == StatusReport::Lamp::Off ? tr("KI")
                                                         : QString());
}

void ModuleStatusWindow::setComState(bool ok)
{
    QPalette palette = m_panel1->palette();
    // One palette for all three panels: the normal button colour while the link is up, red when it
    // is not.
    palette.setColor(QPalette::Window,
                     ok ? this->palette().color(QPalette::Button) : QColor(230, 60, 60));
    for (QLabel *l : {m_panel0, m_panel1, m_rounds})
        l->setPalette(palette);
}

void ModuleStatusWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Before any round, indices from LineSense1 up are hidden and the rest show neutral until the
    // device reports them.
    for (int i = 0; i < StatusReport::IndicatorCount; ++i)
        setLamp(i, i >= StatusReport::LineSense1 ? StatusReport::Lamp::Hidden
                                                 : StatusReport::Lamp::Neutral);
    // Both counters restart at each opening, so COM OK needs a fresh round and the shown round
    // count starts again.
    m_linkCounter = 0;
    m_roundCount = 0;
    m_rounds->clear();
    m_panel1->setText(QStringLiteral("COM ERROR"));
    setComState(false);
    startPoll();
    m_timer->start(1000);
}

// Never over another command: refused, the window shows what runs and waits for its button.
// Only the way back to normal mode is waited for, and the poll then starts by itself.
void ModuleStatusWindow::startPoll()
{
    const bool started = m_session.statusPoll().start(m_session.engine());
    const bool wayBack = !started && m_session.returningToNormalMode();
    m_start->setVisible(!started && !wayBack);
    if (wayBack)
        m_session.whenIdle(this, [this] {
            if (isVisible())
                startPoll();
        });
}

void ModuleStatusWindow::closeEvent(QCloseEvent *event)
{
    // Both stop on close; a later showEvent() restarts them.
    m_timer->stop();
    m_session.statusPoll().stop(m_session.engine());
    QWidget::closeEvent(event);
}

void ModuleStatusWindow::secondTick()
{
    // Each round sets the counter to LinkSeconds (3). The next ticks show COM OK while counting
    // 3→2, 2→1 and 1→0, and the fourth tick without a new round shows COM ERROR.
    if (m_linkCounter > 0) {
        --m_linkCounter;
        m_panel1->setText(QStringLiteral("COM OK"));
        setComState(true);
        return;
    }
    // In demo mode a non-empty demo caption replaces COM ERROR; the panel is red either way.
    m_panel1->setText(m_session.engine().demoMode() && !m_demoCaption.isEmpty()
                          ? m_demoCaption
                          : QStringLiteral("COM ERROR"));
    setComState(false);
}

void ModuleStatusWindow::showRound(const QByteArray &status)
{
    // An empty status changes nothing, not even the counters.
    if (status.isEmpty())
        return;
    const CommandEngine &engine = m_session.engine();
    // Only the poll's signal counts as a round and renews COM OK; calls from retranslate() only
    // redraw.
    if (sender() == &m_session.statusPoll()) {
        m_linkCounter = LinkSeconds;
        ++m_roundCount;
    }
    // Decoding depends on the device type and firmware version the engine reports.
    m_report = StatusReport::decode(status, engine.deviceType(), engine.firmwareVersion());
    const StatusReport &r = m_report;
    for (int i = 0; i < StatusReport::IndicatorCount; ++i)
        setLamp(i, r.lamps[i]);
    m_signal->setValue(std::clamp(r.signal, 0, 31));
    m_signal->setStyleSheet(gaugeStyle(r.gaugeColour));
    // The first signalBars bars are red and the rest grey. With 3, for example, bars 0-2 are red
    // and bars 3-4 grey.
    for (int b = 0; b < 5; ++b) {
        QPalette palette = m_bars[b]->palette();
        palette.setColor(QPalette::Window,
                         b < r.signalBars ? QColor(220, 30, 30) : QColor(200, 200, 200));
        m_bars[b]->setPalette(palette);
    }
    m_state->setText(r.moduleState);
    m_registration->setText(r.registration);
    // Temperature and line voltage are optional in the report. Each line is hidden when absent and
    // keeps its old text.
    m_temperatureCaption->setVisible(bool(r.temperature));
    m_temperature->setVisible(bool(r.temperature));
    if (r.temperature)
        m_temperature->setText(QString::number(*r.temperature) + QStringLiteral(" °C"));
    m_lineVoltage->setVisible(bool(r.lineVoltage));
    if (r.lineVoltage)
        m_lineVoltage->setText(StatusText::lineVoltagePrefix() + QString::number(*r.lineVoltage));
    // Without a Contact ID the box is hidden, and its labels keep the values of the last round
    // that had one.
    m_contactId->setVisible(bool(r.contactId));
    if (r.contactId) {
        m_account->setText(r.contactId->account);
        m_partitionZone->setText(r.contactId->partitionZone);
        m_eventCode->setText(r.contactId->eventCode);
        const auto event =
            ContactIdText::fromStatus(r.contactId->eventCode, r.contactId->partitionZone);
        // Without a language source, code 0 is passed; the words line is hidden when no text
        // results.
        const QString words =
            event ? ContactIdText::describe(*event, m_languageCode ? m_languageCode() : 0)
                  : QString();
        m_contactIdWords->setText(words);
        m_contactIdWords->setVisible(!words.isEmpty());
    }
    m_panel0->setText(r.gsmClock);
    // The status bar shows the GSM clock and the number of rounds counted since the window opened.
    m_rounds->setText(QStringLiteral("Connect: ") + QString::number(m_roundCount));
}

void ModuleStatusWindow::showRegistered()
{
    m_panel1->setText(QStringLiteral("REG ok"));
}

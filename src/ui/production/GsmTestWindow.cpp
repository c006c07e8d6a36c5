/*
 * Builds the operator's production-test panel and ties it to a ProductionTest. The constructor
 * lays out one label per check from the two column tables, then the readings row, the message
 * field, the operator's inputs, the buttons and a status bar, and connects the test's signals to
 * those widgets. A non-spontaneous show calls activate, which sets what service mode reveals,
 * starts the one-second timer and reloads the stored phone number. startTest gathers the
 * operator's answers through askOperator, which uses the Surroundings' ask hook when one is set
 * and a Qt dialog otherwise, and then hands a ProductionStart to the test. Closing and the NEXT
 * button both pass through confirmLeavingPattern first.
 */
#include "GsmTestWindow.h"

#include "app/Scheduler.h"
#include "app/SettingsStore.h"
#include "production/OperatorAnswers.h"
#include "production/ProductionTest.h"
#include "ui/app/CommandGuard.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using ProductionChecks::Check;
using ProductionChecks::State;

namespace {

// Settings key for the last phone number: startTest writes it on every start and activate reads it
// back on every show.
constexpr const char *PhoneSetting = "testPHONE";
// Check colours as showCheck maps them: green for Passed, red for Failed, yellow for any other
// state and for every label after resetLabels.
const QColor Yellow(255, 255, 0);
const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);

// The labels in the window's two columns, top to bottom.
constexpr Check LeftColumn[] = {
    Check::PcConnect,  Check::GsmType, Check::GsmFirmware, Check::GsmBoot,       Check::GsmSoftware,
    Check::DtmfModule, Check::SimCard, Check::DtmfTest,    Check::VoiceCallTest,
};
// A table's order is the row order in its column. Labels are keyed by int(check) in m_checks, so a
// check listed in both tables would keep only its right-column label in the hash.
constexpr Check RightColumn[] = {
    Check::MemoryTest,      Check::MemoryFill, Check::DtmfVoice, Check::SirenVoice,
    Check::GsmRegistration, Check::Input1,     Check::Input2,    Check::Input3,
    Check::Input4,          Check::Output1,
};

// Sets the label's background through a style sheet and also stores the same QColor in the dynamic
// "background" property, because labelColour reads the colour back from that property rather than
// from the style sheet.
void colour(QLabel *label, const QColor &background)
{
    label->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: black; "
                                        "padding: 2px 6px; }")
                             .arg(background.name()));
    label->setProperty("background", background);
}

} // namespace

GsmTestWindow::GsmTestWindow(ProductionTest &test, SettingsStore &settings, Scheduler &scheduler,
                             Surroundings surroundings, QWidget *parent)
    : QWidget(parent), m_test(test), m_settings(settings), m_env(std::move(surroundings)),
      m_secondTimer(scheduler.createTimer())
{
    setObjectName(QStringLiteral("GsmTestWindow"));
    setWindowTitle(QStringLiteral("testGSM"));
    // Application-modal, so the program's other windows take no input while this panel is shown.
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);

    auto *grid = new QGridLayout;
    // The generic lambda accepts either column array. Each label's object name is "check" followed
    // by the enum's integer value, so a check whose value is 3 becomes "check3".
    const auto addColumn = [&](const auto &checks, int column) {
        int row = 0;
        for (Check check : checks) {
            auto *label = new QLabel(ProductionChecks::caption(check), this);
            label->setObjectName(QStringLiteral("check%1").arg(int(check)));
            label->setTextFormat(Qt::PlainText);
            label->setMinimumWidth(220);
            m_checks.insert(int(check), label);
            grid->addWidget(label, row++, column);
        }
    };
    addColumn(LeftColumn, 0);
    addColumn(RightColumn, 1);
    layout->addLayout(grid);

    auto *readings = new QHBoxLayout;
    m_imei = new QLabel(QStringLiteral("N.C."), this);
    m_imei->setObjectName(QStringLiteral("imeiLabel"));
    m_imei->setTextFormat(Qt::PlainText);
    m_gauge = new QProgressBar(this);
    m_gauge->setObjectName(QStringLiteral("signalGauge"));
    // The gauge runs from 0 to 31 and shows its bare value ("%v"). The test's signalStrength
    // signal sets it directly, so values outside that range are left to QProgressBar to handle.
    m_gauge->setRange(0, 31);
    m_gauge->setValue(0);
    m_gauge->setFormat(QStringLiteral("%v"));
    m_counter = new QLabel(QStringLiteral("Db: 0"), this);
    m_counter->setObjectName(QStringLiteral("counterLabel"));
    m_testTime = new QLabel(QStringLiteral("TestTime: 0"), this);
    m_testTime->setObjectName(QStringLiteral("testTimeLabel"));
    // Both labels go through eventFilter, where a double-click on either one resets the passed
    // count.
    m_counter->installEventFilter(this);
    m_testTime->installEventFilter(this);
    readings->addWidget(m_imei);
    readings->addWidget(m_gauge, 1);
    readings->addWidget(m_counter);
    readings->addWidget(m_testTime);
    layout->addLayout(readings);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("messageField"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setMinimumHeight(28);
    m_message->setStyleSheet(
        QStringLiteral("QLabel { background-color: white; color: blue; padding: 2px 6px; }"));
    layout->addWidget(m_message);

    auto *inputs = new QGridLayout;
    m_phone = new QLineEdit(this);
    m_phone->setObjectName(QStringLiteral("phoneField"));
    m_phone->setPlaceholderText(QStringLiteral("Phone number"));
    m_phone->setMaxLength(20);
    m_remark = new QLineEdit(this);
    m_remark->setObjectName(QStringLiteral("remarkField"));
    m_remark->setMaxLength(200);
    m_typeLabel = new QLabel(QStringLiteral("Test type"), this);
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("testType"));
    m_type->addItems(
        {QStringLiteral("NEW"), QStringLiteral("NEW/REPAIR"), QStringLiteral("REPAIR")});
    inputs->addWidget(m_phone, 0, 0);
    inputs->addWidget(m_typeLabel, 0, 1);
    inputs->addWidget(m_type, 0, 2);
    inputs->addWidget(m_remark, 1, 0, 1, 3);
    layout->addLayout(inputs);

    auto *buttons = new QHBoxLayout;
    m_start = new QPushButton(QStringLiteral("START Test"), this);
    m_start->setObjectName(QStringLiteral("startButton"));
    (new CommandGuard(m_test.engine(), this))->add(m_start);
    m_next = new QPushButton(QStringLiteral("NEXT (error)"), this);
    m_next->setObjectName(QStringLiteral("nextButton"));
    m_siren = new QPushButton(QStringLiteral("Sirena"), this);
    m_siren->setObjectName(QStringLiteral("sirenButton"));
    m_dtmf = new QPushButton(QStringLiteral("DTMF"), this);
    m_dtmf->setObjectName(QStringLiteral("dtmfButton"));
    m_restartTx = new QPushButton(QStringLiteral("Restart TX"), this);
    m_restartTx->setObjectName(QStringLiteral("restartTxButton"));
    m_exit = new QPushButton(QStringLiteral("Exit"), this);
    m_exit->setObjectName(QStringLiteral("exitButton"));
    // Exit is added after the stretch, so it sits at the right edge apart from the five test
    // buttons.
    for (QPushButton *b : {m_start, m_next, m_siren, m_dtmf, m_restartTx})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(m_exit);
    layout->addLayout(buttons);

    m_statusBar = new QWidget(this);
    m_statusBar->setObjectName(QStringLiteral("statusBar"));
    auto *panels = new QHBoxLayout(m_statusBar);
    panels->setContentsMargins(0, 0, 0, 0);
    // Seven fixed-width status panels. secondTick fills indexes 0 to 2 and the statusText signal
    // fills index 3, so this list must keep at least four entries.
    for (int width : {100, 100, 50, 50, 50, 50, 50}) {
        auto *panel = new QLabel(m_statusBar);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFixedWidth(width);
        panel->setTextFormat(Qt::PlainText);
        panels->addWidget(panel);
        m_panels << panel;
    }
    panels->addStretch(1);
    layout->addWidget(m_statusBar);

    // Every check label starts with its caption on a yellow background before any test runs.
    resetLabels();

    connect(m_start, &QPushButton::clicked, this, &GsmTestWindow::startTest);
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    // Skipping a step is allowed only once confirmLeavingPattern agrees, the same guard that
    // closeEvent uses.
    connect(m_next, &QPushButton::clicked, this, [this] {
        if (confirmLeavingPattern())
            m_test.skipStep();
    });
    // Sets the reply timeout to 10 through the hook; secondTick then shows it in panel 2 as
    // "TX_10".
    connect(m_restartTx, &QPushButton::clicked, this, [this] { m_env.setReplyTimeout(10); });
    // Each sound upload runs only when its hook is supplied. The completion callback colours the
    // matching check green or red through uploadDone and leaves the label's text unchanged.
    connect(m_siren, &QPushButton::clicked, this, [this] {
        if (m_env.uploadSiren)
            m_env.uploadSiren([this](bool ok) { uploadDone(Check::SirenVoice, ok); });
    });
    connect(m_dtmf, &QPushButton::clicked, this, [this] {
        if (m_env.uploadDtmf)
            m_env.uploadDtmf([this](bool ok) { uploadDone(Check::DtmfVoice, ok); });
    });

    connect(&m_test, &ProductionTest::checkChanged, this, &GsmTestWindow::showCheck);
    connect(&m_test, &ProductionTest::message, m_message, &QLabel::setText);
    connect(&m_test, &ProductionTest::imeiChanged, m_imei, &QLabel::setText);
    // The SIM card label's text is replaced while its colour is left as it is.
    connect(&m_test, &ProductionTest::simCaption, this, [this](const QString &caption) {
        m_checks.value(int(Check::SimCard))->setText(caption);
    });
    connect(&m_test, &ProductionTest::signalStrength, m_gauge, &QProgressBar::setValue);
    connect(&m_test, &ProductionTest::statusText, this,
            [this](const QString &text) { m_panels[3]->setText(text); });
    connect(&m_test, &ProductionTest::outputQuestion, this, [this](const QString &question) {
        // Asked until a non-empty answer comes; leaving the window ends the test instead.
        for (;;) {
            // A cancelled prompt calls close(), which goes through closeEvent and stops the test
            // once the operator confirms.
            const std::optional<QString> answer = askOperator(QStringLiteral("OUT"), question);
            if (!answer) {
                close();
                return;
            }
            if (!answer->isEmpty()) {
                m_test.answerOutput(*answer);
                return;
            }
        }
    });
    // On finish the counter shows the test's passed count. The announce hook takes precedence;
    // without it a message box appears only while the window is visible.
    connect(&m_test, &ProductionTest::finished, this, [this](bool passed, const QString &text) {
        m_counter->setText(QStringLiteral("Db: %1").arg(m_test.passedCount()));
        if (m_env.announce)
            m_env.announce(passed, text);
        else if (isVisible())
            QMessageBox::information(this, windowTitle(), text);
    });

    // The timer is started by activate and stopped by closeEvent. Each tick updates the status
    // panels.
    m_secondTimer->onTimeout = [this] { secondTick(); };
    retranslate();
}

GsmTestWindow::~GsmTestWindow() = default;

// While m_armed is false, startTest returns at once. The button is also disabled and relabelled so
// the operator can see why.
void GsmTestWindow::disarm()
{
    m_armed = false;
    m_start->setEnabled(false);
    m_start->setText(QStringLiteral("Please restart"));
}

QString GsmTestWindow::labelText(Check check) const
{
    return m_checks.value(int(check))->text();
}

QColor GsmTestWindow::labelColour(Check check) const
{
    // Reads back the colour that colour() stored on the label.
    return m_checks.value(int(check))->property("background").value<QColor>();
}

QString GsmTestWindow::message() const
{
    return m_message->text();
}

void GsmTestWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the program's own show() runs activate, not a show that the window system sends on its
    // own. Re-exposing the window therefore neither restarts the timer nor reloads the phone
    // field.
    if (!event->spontaneous())
        activate();
}

void GsmTestWindow::activate()
{
    // Service mode reveals the status bar, the IMEI, the counters and the four service buttons,
    // and puts a notice in the message field. Outside service mode all of these are hidden and the
    // message is cleared.
    const bool service = m_env.serviceMode();
    m_message->setText(service ? QStringLiteral("Advanced mode test!") : QString());
    for (QWidget *w : {static_cast<QWidget *>(m_statusBar), static_cast<QWidget *>(m_imei),
                       static_cast<QWidget *>(m_counter), static_cast<QWidget *>(m_testTime),
                       static_cast<QWidget *>(m_next), static_cast<QWidget *>(m_siren),
                       static_cast<QWidget *>(m_dtmf), static_cast<QWidget *>(m_restartTx)})
        w->setVisible(service);
    // m_seconds is not reset here, so the seconds panel keeps counting from its previous value
    // until startTest zeroes it.
    m_secondTimer->start(1000);
    m_phone->setText(m_settings.read(QLatin1String(PhoneSetting)));
    m_remark->clear();
}

bool GsmTestWindow::confirmLeavingPattern()
{
    // No question is asked unless the test reports that its configuration was overwritten.
    if (!m_test.configurationOverwritten())
        return true;
    const QString question = tr("A memóriateszt felülírta a modul beállításainak egy részét. Ha "
                                "most kilép vagy továbblép, a konfigurációt újra el kell küldeni. "
                                "Folytatja?");
    // Both paths produce an optional string that must equal "Y", ignoring case. The ask hook's
    // answer is used as given; a Yes in the message box is mapped to "Y" and a No to an empty
    // string. A cancelled hook prompt returns nothing, which also counts as refusal.
    const std::optional<QString> answer =
        m_env.ask ? m_env.ask(windowTitle(), question)
                  : std::optional<QString>(QMessageBox::question(this, windowTitle(), question) ==
                                                   QMessageBox::Yes
                                               ? QStringLiteral("Y")
                                               : QString());
    if (!answer || answer->compare(QLatin1String("Y"), Qt::CaseInsensitive) != 0)
        return false;
    // After the operator agrees, the message field keeps a reminder that the configuration has to
    // be sent again.
    m_message->setText(tr("A konfigurációt újra el kell küldeni a modulra!"));
    return true;
}

void GsmTestWindow::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open and leaves both the timer and the test running.
    if (!confirmLeavingPattern()) {
        event->ignore();
        return;
    }
    m_secondTimer->stop();
    m_test.stop();
    QWidget::closeEvent(event);
}

void GsmTestWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

bool GsmTestWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the double-click. Other events on these labels, and all events on
    // other watched objects, go to the base class.
    if ((watched == m_counter || watched == m_testTime) &&
        event->type() == QEvent::MouseButtonDblClick) {
        m_test.resetPassedCount();
        m_counter->setText(QStringLiteral("Db: 0"));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The window's captions are the production line's own and stay as they are in every language;
// only the remark field's hint follows the interface language.
void GsmTestWindow::retranslate()
{
    m_remark->setPlaceholderText(tr("Megjegyzés"));
}

void GsmTestWindow::resetLabels()
{
    // Restores every label's caption and its yellow colour, then the IMEI text and the gauge. The
    // counter and test-time labels are left alone.
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it) {
        it.value()->setText(ProductionChecks::caption(Check(it.key())));
        colour(it.value(), Yellow);
    }
    m_imei->setText(QStringLiteral("N.C."));
    m_gauge->setValue(0);
}

void GsmTestWindow::showCheck(Check check, State state, const QString &text)
{
    // Checks without a label are ignored. An empty text keeps the label's current caption, which
    // is how uploadDone changes only the colour.
    QLabel *label = m_checks.value(int(check));
    if (!label)
        return;
    if (!text.isEmpty())
        label->setText(text);
    colour(label, state == State::Passed ? Green : state == State::Failed ? Red : Yellow);
}

void GsmTestWindow::uploadDone(Check check, bool ok)
{
    showCheck(check, ok ? State::Passed : State::Failed, {});
}

void GsmTestWindow::secondTick()
{
    ++m_seconds;
    // Panel 0 shows the command code as "Tx:<code>", panel 1 the seconds since the last start, and
    // panel 2 the reply timeout. For example, five ticks after a start panel 1 reads "5".
    m_panels[0]->setText(QStringLiteral("Tx:%1").arg(m_env.commandCode()));
    m_panels[1]->setText(QString::number(m_seconds));
    m_panels[2]->setText(QStringLiteral("TX_%1").arg(m_env.replyTimeout()));
}

std::optional<QString> GsmTestWindow::askOperator(const QString &title, const QString &label)
{
    // A cancelled dialog returns nothing, while OK with an empty field returns an empty string.
    // Callers treat these two cases differently.
    if (m_env.ask)
        return m_env.ask(title, label);
    bool ok = false;
    const QString text = QInputDialog::getText(this, title, label, QLineEdit::Normal, {}, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

void GsmTestWindow::startTest()
{
    // A click while disarmed or while a test is already running does nothing.
    if (!m_armed || m_test.running())
        return;
    // The trimmed phone number is stored before any prompt, so it is kept even if the operator's
    // answers then stop the start.
    const QString phone = m_phone->text().trimmed();
    m_settings.write(QLatin1String(PhoneSetting), phone);
    resetLabels();
    // Before zeroing the counter, the label shows the seconds counted since the previous start. If
    // that start was 95 ticks ago, it reads "TestTime: 95".
    m_testTime->setText(QStringLiteral("TestTime: %1").arg(m_seconds));
    m_seconds = 0;

    ProductionStart start;
    start.phone = phone;
    start.testType = m_type->currentIndex();
    start.remark = m_remark->text();
    start.serviceMode = m_env.serviceMode();
    start.startDirectory = m_env.startDirectory ? m_env.startDirectory() : QString();
    start.simCards =
        TestSimCards::fromSetting(m_settings.read(QLatin1String(TestSimCards::SettingName)));

    // The operator's readings and the LED answer, each asked up to ten times.
    const auto voltage = [this](const QString &prompt) -> std::optional<QString> {
        // A cancelled prompt ends the retries at once. An answer that OperatorAnswers::voltage
        // rejects is asked again, until MaxTries attempts are used up.
        for (int i = 0; i < OperatorAnswers::MaxTries; ++i) {
            const std::optional<QString> answer = askOperator(prompt, prompt);
            if (!answer)
                return std::nullopt;
            if (const auto taken = OperatorAnswers::voltage(answer->trimmed()))
                return taken;
        }
        return std::nullopt;
    };
    const std::optional<QString> v3 = voltage(QStringLiteral("Get 3V"));
    // The 4V prompt is asked only after a valid 3V reading, and the LED prompt only after a valid
    // 4V reading. Any missing answer stops here, before the test is started.
    const std::optional<QString> v4 = v3 ? voltage(QStringLiteral("Get 4V")) : std::nullopt;
    std::optional<bool> led;
    // The loop ends on the first answer that OperatorAnswers::led accepts, and that answer may be
    // false. The test then starts with ledOk set to false.
    for (int i = 0; v4 && !led && i < OperatorAnswers::MaxTries; ++i) {
        const std::optional<QString> answer =
            askOperator(QStringLiteral("LED ok?"), QStringLiteral("LED ok?"));
        if (!answer)
            break;
        led = OperatorAnswers::led(answer->trimmed());
    }
    if (!v3 || !v4 || !led) {
        m_message->setText(tr("A teszt nem indult el: hiányzik a kezelő válasza."));
        return;
    }
    start.v3 = *v3;
    start.v4 = *v4;
    start.ledOk = *led;
    // Inputs 3 and 4 exist on the four-input units only.
    const int type = m_env.deviceType();
    // Visibility is set on every start, so a change of device type between tests takes effect. The
    // default deviceType hook returns 72, which shows both inputs.
    for (Check check : {Check::Input3, Check::Input4})
        m_checks.value(int(check))->setVisible(type == 71 || type == 72);
    // If the test refuses to start, its error text goes to the message field.
    if (!m_test.start(start))
        m_message->setText(m_test.errorText());
}

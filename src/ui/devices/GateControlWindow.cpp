/*
 * Shows the communicator as four gate pages with the security codes, a 1000-row caller number
 * table with per-row gate and DTMF rights, and a column of command buttons, all mirroring the
 * session's form. refresh() fills the widgets from the form through GateView::fromForm. view()
 * reads them back, and copyIntoForm() writes them into the form only after problem() finds nothing
 * wrong. Caller numbers and rights skip GateView: each edit goes straight into the form through
 * editForm, tagged with this window so its own formChanged handler ignores it. Engine signals
 * drive the status text, the progress bar and button enabling. Questions and warnings are
 * non-blocking message boxes whose answers arrive through callbacks.
 */
#include "GateControlWindow.h"

#include "GateOptionsWindow.h"
#include "OutputTimeEdit.h"
#include "UnsentEdits.h"

#include "config/ModelProfile.h"
#include "config/PhoneListFiles.h"
#include "session/CommunicatorSession.h"
#include "ui/app/CommandGuard.h"
#include "ui/config/SecretField.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The table has exactly this many rows, and every loop here indexes form.callers by row up to it,
// so the form must hold at least this many caller entries.
constexpr int CallerRows = 1000;
// Numbers are cut to this length when typed and when loaded from CSV; for example, a 15-character
// entry keeps its first 13 characters.
constexpr int CallerNumberMax = 13;

// The combo item position is the mode value itself: view() stores currentIndex as gate.mode and
// refresh() sets the index from it, so this order must match GateView's mode numbering. The texts
// are only marked here and pass through tr() in retranslate().
const char *const Modes[] = {QT_TRANSLATE_NOOP("GateControlWindow", "Egyállapotú időzített (MONO)"),
                             QT_TRANSLATE_NOOP("GateControlWindow", "Kétállapotú (BI)"),
                             QT_TRANSLATE_NOOP("GateControlWindow", "Élesítés a kimeneten")};
} // namespace

// Widgets are created with empty texts. The layout is heading row, middle row (gates and codes,
// numbers, buttons in a 3:2:1 stretch) and status row. retranslate() at the end fills every
// caption.
GateControlWindow::GateControlWindow(CommunicatorSession &session, QWidget *parent)
    : QWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("GateControlWindow"));
    auto *top = new QVBoxLayout(this);
    auto *headingRow = new QHBoxLayout;
    m_heading = new QLabel(this);
    QFont bold = m_heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    m_heading->setFont(bold);
    m_logo = new QLabel(this);
    headingRow->addWidget(m_heading);
    headingRow->addStretch(1);
    headingRow->addWidget(m_logo);
    top->addLayout(headingRow);

    auto *middle = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(buildGates());
    auto *codes = new QGridLayout;
    m_smsCodeLabel = new QLabel(this);
    m_smsCode = new QLineEdit(this);
    m_smsCode->setObjectName(QStringLiteral("smsCodeEdit"));
    // A changed SMS code must be exactly this length, otherwise problem() blocks sending and
    // saving.
    m_smsCode->setMaxLength(4);
    m_pcCodeLabel = new QLabel(this);
    m_pcCode = new QLineEdit(this);
    m_pcCode->setObjectName(QStringLiteral("pcCodeEdit"));
    m_pcCode->setMaxLength(16);
    SecretField::attach(m_smsCode);
    SecretField::attach(m_pcCode);
    codes->addWidget(m_smsCodeLabel, 0, 0);
    codes->addWidget(m_smsCode, 0, 1);
    codes->addWidget(m_pcCodeLabel, 1, 0);
    codes->addWidget(m_pcCode, 1, 1);
    left->addLayout(codes);
    left->addStretch(1);
    middle->addLayout(left, 3);
    middle->addWidget(buildNumbers(), 2);
    middle->addWidget(buildButtons(), 1);
    top->addLayout(middle, 1);

    auto *bottom = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    // Hidden until the engine's progressVisible signal shows it.
    m_progress->hide();
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    bottom->addWidget(m_status, 1);
    bottom->addWidget(m_progress, 1);
    top->addLayout(bottom);

    CommandEngine &engine = m_session.engine();
    // Only status texts for panel 3 are shown here; texts for other panels are dropped.
    connect(&engine, &CommandEngine::statusText, this, [this](int panel, const QString &text) {
        if (panel == 3)
            m_status->setText(text);
    });
    connect(&engine, &CommandEngine::progressChanged, this, [this](int value, int maximum) {
        m_progress->setMaximum(maximum);
        m_progress->setValue(value);
    });
    connect(&engine, &CommandEngine::progressVisible, m_progress, &QWidget::setVisible);
    connect(&engine, &CommandEngine::transferButtonsEnabled, this,
            &GateControlWindow::setTransferEnabled);
    // Remembering that the version is known keeps showEvent from disabling Read and Send again
    // when the window is shown later.
    connect(&engine, &CommandEngine::versionChecked, this, [this] {
        m_versionKnown = true;
        setTransferEnabled(true);
    });
    // The list buttons are not kept in their own members, so they are found in m_buttons by object
    // name.
    connect(&engine, &CommandEngine::callerListButtonsEnabled, this, [this](bool enabled) {
        for (const auto &[b, caption] : m_buttons)
            if (b->objectName() == QLatin1String("numbersReadButton") ||
                b->objectName() == QLatin1String("numbersUploadButton"))
                b->setEnabled(enabled);
    });
    // A completed read shows in full (the communicator window, connected first, has decoded
    // it). Other changes of the form show in the number list only, so that gate edits not yet
    // sent survive a caller-list read.
    connect(&m_session, &CommunicatorSession::imageRead, this, &GateControlWindow::refresh);
    // Edits tagged with this window are skipped because its widgets already hold them; rewriting
    // the table then would reset the row being typed.
    connect(&m_session, &CommunicatorSession::formChanged, this, [this](QObject *editor) {
        if (editor != this)
            showNumbers();
    });
    // Fills every caption, since all widgets were created with empty texts.
    retranslate();
    resize(1100, 640);
    // One command at a time, in this view as in every other.
    auto *guard = new CommandGuard(m_session.engine(), this);
    // The guard is given object names, so these must match the names passed to button() and set in
    // buildGates(); each of the four gate pages has its own "testButton".
    guard->addButtons(this, {"readButton", "sendButton", "restartButton", "statusButton",
                             "eventLogButton", "signalLogButton", "firmwareButton",
                             "numbersReadButton", "numbersUploadButton", "testButton"});
}

// Records the untranslated caption beside the button so retranslate() can set and reset its text.
// The caller places and connects the button.
QPushButton *GateControlWindow::button(const char *name, const char *caption, QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    m_buttons.append({b, caption});
    return b;
}

QWidget *GateControlWindow::buildGates()
{
    m_gateTabs = new QTabWidget(this);
    m_gateTabs->setObjectName(QStringLiteral("gateTabs"));
    // Page index i holds gate i + 1; the test button and the tab titles add 1 the same way.
    for (int i = 0; i < 4; ++i) {
        GatePage &g = m_gates[i];
        g.page = new QWidget(m_gateTabs);
        g.page->setObjectName(QStringLiteral("gate%1").arg(i + 1));
        auto *grid = new QGridLayout(g.page);
        g.modeLabel = new QLabel(g.page);
        g.mode = new QComboBox(g.page);
        g.mode->setObjectName(QStringLiteral("modeCombo"));
        // Three empty items, one per entry of Modes; retranslate() gives them text.
        for (int m = 0; m < 3; ++m)
            g.mode->addItem(QString());
        grid->addWidget(g.modeLabel, 0, 0);
        grid->addWidget(g.mode, 0, 1, 1, 2);
        g.timeLabel = new QLabel(g.page);
        g.time = new OutputTimeEdit(g.page);
        g.time->setObjectName(QStringLiteral("timeEdit"));
        g.unit = new QComboBox(g.page);
        g.unit->setObjectName(QStringLiteral("unitCombo"));
        // Index 0 is seconds and index 1 is minutes; view() derives the minutes flag from index 1.
        g.unit->addItems({QString(), QString()});
        // Switching the unit only tells the time edit how to read its entry; view() still takes
        // the value as seconds from its input.
        connect(g.unit, &QComboBox::currentIndexChanged, g.time,
                [time = g.time](int index) { time->setMinutes(index == 1); });
        grid->addWidget(g.timeLabel, 1, 0);
        grid->addWidget(g.time, 1, 1);
        grid->addWidget(g.unit, 1, 2);
        g.call = new QCheckBox(g.page);
        g.call->setObjectName(QStringLiteral("callCheck"));
        g.callerId = new QCheckBox(g.page);
        g.callerId->setObjectName(QStringLiteral("callerIdCheck"));
        grid->addWidget(g.call, 2, 0, 1, 3);
        grid->addWidget(g.callerId, 3, 0, 1, 3);
        // Only gate 1 gets an SMS box. The other pages keep sms null, which view(), refresh() and
        // retranslate() all check.
        if (i == 0) {
            g.sms = new QCheckBox(g.page);
            g.sms->setObjectName(QStringLiteral("smsCheck"));
            grid->addWidget(g.sms, 4, 0, 1, 3);
        }
        // Gates 3 and 4 carry a red note whose text comes from retranslate().
        if (i >= 2) {
            g.note = new QLabel(g.page);
            g.note->setStyleSheet(QStringLiteral("color: #b00000;"));
            grid->addWidget(g.note, 5, 0, 1, 3);
        }
        g.test = new QPushButton(g.page);
        g.test->setObjectName(QStringLiteral("testButton"));
        connect(g.test, &QPushButton::clicked, this,
                [this, i] { m_session.engine().outputTest(i + 1); });
        grid->addWidget(g.test, 6, 0);
        grid->setRowStretch(7, 1);
        grid->setColumnStretch(3, 1);
        m_gateTabs->addTab(g.page, QString());
    }
    return m_gateTabs;
}

QWidget *GateControlWindow::buildNumbers()
{
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    m_numbersHeading = new QLabel(box);
    layout->addWidget(m_numbersHeading);
    auto *searchRow = new QHBoxLayout;
    m_searchEdit = new QLineEdit(box);
    m_searchEdit->setObjectName(QStringLiteral("searchEdit"));
    m_searchButton = button("searchButton", QT_TR_NOOP("Keresés"), box);
    connect(m_searchButton, &QPushButton::clicked, this, &GateControlWindow::search);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &GateControlWindow::search);
    searchRow->addWidget(m_searchEdit);
    searchRow->addWidget(m_searchButton);
    layout->addLayout(searchRow);

    // Items are created lazily by showNumbers(), so rows never filled have no item and item()
    // returns null for them.
    m_numbers = new QTableWidget(CallerRows, 1, box);
    m_numbers->setObjectName(QStringLiteral("numberGrid"));
    m_numbers->setSelectionMode(QAbstractItemView::SingleSelection);
    m_numbers->horizontalHeader()->setStretchLastSection(true);
    // Only the new row is used, to show that row's rights.
    connect(m_numbers, &QTableWidget::currentCellChanged, this,
            [this](int row) { showRights(row); });
    // cellChanged also fires when the code itself sets text; numberEdited ignores those calls
    // through m_showing.
    connect(m_numbers, &QTableWidget::cellChanged, this, &GateControlWindow::numberEdited);
    layout->addWidget(m_numbers, 1);

    auto *rights = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        m_gateRights[i] = new QCheckBox(box);
        m_gateRights[i]->setObjectName(QStringLiteral("gateRight%1").arg(i + 1));
        // clicked, not toggled, so the setChecked calls in showRights() do not write rights back
        // into the form.
        connect(m_gateRights[i], &QCheckBox::clicked, this, &GateControlWindow::rightClicked);
        // A 2×2 grid: gates 1 and 2 on the first row, gates 3 and 4 on the second.
        rights->addWidget(m_gateRights[i], i / 2, i % 2);
    }
    m_dtmfRight = new QCheckBox(box);
    m_dtmfRight->setObjectName(QStringLiteral("dtmfRight"));
    connect(m_dtmfRight, &QCheckBox::clicked, this, &GateControlWindow::rightClicked);
    rights->addWidget(m_dtmfRight, 2, 0, 1, 2);
    layout->addLayout(rights);

    auto *listButtons = new QGridLayout;
    CommandEngine &engine = m_session.engine();
    QPushButton *read = button("numbersReadButton", QT_TR_NOOP("Read numbers from memory"), box);
    // Read and upload go straight to the engine. Their enabling comes from
    // callerListButtonsEnabled and from the command guard.
    connect(read, &QPushButton::clicked, &engine, &CommandEngine::readCallerList);
    // The engine packs the form's list (its caller-list hook); the view's rows are in it.
    QPushButton *upload = button("numbersUploadButton", QT_TR_NOOP("Feltöltés"), box);
    connect(upload, &QPushButton::clicked, &engine, &CommandEngine::writeCallerList);
    QPushButton *load = button("numbersLoadButton", QT_TR_NOOP("Fájlból betöltés"), box);
    connect(load, &QPushButton::clicked, this, &GateControlWindow::loadNumbers);
    QPushButton *save = button("numbersSaveButton", QT_TR_NOOP("Fájlba mentés"), box);
    connect(save, &QPushButton::clicked, this, &GateControlWindow::saveNumbers);
    listButtons->addWidget(read, 0, 0);
    listButtons->addWidget(upload, 0, 1);
    listButtons->addWidget(load, 1, 0);
    listButtons->addWidget(save, 1, 1);
    layout->addLayout(listButtons);
    return box;
}

QWidget *GateControlWindow::buildButtons()
{
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // Creates the button, connects it to a member function or lambda, and stacks it, so the column
    // follows the order of the add calls.
    const auto add = [&](const char *name, const char *caption, auto slot) {
        QPushButton *b = button(name, caption, box);
        connect(b, &QPushButton::clicked, this, slot);
        layout->addWidget(b);
        return b;
    };
    add("readButton", QT_TR_NOOP("Olvasás"), &GateControlWindow::requestRead);
    add("sendButton", QT_TR_NOOP("Elküldés"), &GateControlWindow::requestSend);
    // Restart always asks, whatever the confirmations setting.
    add("restartButton", QT_TR_NOOP("Újrainditás"), [this] {
        ask(tr("Biztosan újra akarja indítani a modult?"),
            [this] { m_session.engine().restart(); });
    });
    add("optionsButton", QT_TR_NOOP("Egyéb beállítások"), &GateControlWindow::openOptions);
    add("openFileButton", QT_TR_NOOP("Fájlból olvasás"), &GateControlWindow::openFile);
    add("saveFileButton", QT_TR_NOOP("Fájlba mentés"), &GateControlWindow::saveFile);
    // These only emit signals; the program that owns the window opens the matching windows.
    add("statusButton", QT_TR_NOOP("Modul állapotok megjelenítése"),
        &GateControlWindow::moduleStatusRequested);
    add("eventLogButton", QT_TR_NOOP("Eseménynapló lekérdezése"),
        &GateControlWindow::eventLogRequested);
    add("signalLogButton", QT_TR_NOOP("Térerő napló lekérdezése"),
        &GateControlWindow::signalLogRequested);
    add("firmwareButton", QT_TR_NOOP("Firmware frissítése"), &GateControlWindow::firmwareRequested);
    // The modem functions and the wiring picture come with their own windows; until then these
    // stay visibly unavailable rather than doing nothing.
    for (const auto &[name, caption] :
         {std::pair{"simPinButton", QT_TR_NOOP("SIM PIN kód kikapcsolása")},
          std::pair{"balanceButton", QT_TR_NOOP("Kártyaegyenleg lekérdezése")},
          std::pair{"wiringButton", QT_TR_NOOP("Bekötési rajz")}}) {
        // Still recorded in m_buttons so that they get captions and follow language changes.
        QPushButton *b = button(name, caption, box);
        b->setEnabled(false);
        layout->addWidget(b);
    }
    layout->addStretch(1);
    add("normalViewButton", QT_TR_NOOP("Normál nézetre vált"),
        &GateControlWindow::switchToNormalView);
    // Goes through close() so that closeEvent() can ask and warn about unsent edits.
    add("exitButton", QT_TR_NOOP("Kilépés"), &QWidget::close);
    return box;
}

void GateControlWindow::setLogo(const QPixmap &logo)
{
    // Scaled to 48 pixels high, keeping the aspect ratio.
    m_logo->setPixmap(logo.scaledToHeight(48, Qt::SmoothTransformation));
}

// --- the view and the form ----------------------------------------------------------------------

GateView GateControlWindow::view() const
{
    // Each gate's seconds come from the time edit's input and the minutes flag from the unit
    // combo. smsOnChange is false on pages without an SMS box.
    GateView v;
    for (int i = 0; i < 4; ++i) {
        const GatePage &g = m_gates[i];
        GateView::Gate &gate = v.gates[i];
        gate.mode = g.mode->currentIndex();
        gate.minutes = g.unit->currentIndex() == 1;
        gate.seconds = g.time->input().seconds;
        gate.switchByCall = g.call->isChecked();
        gate.callerIdControl = g.callerId->isChecked();
        gate.smsOnChange = g.sms && g.sms->isChecked();
    }
    v.smsSecurityCode = m_smsCode->text();
    v.pcSecurityCode = m_pcCode->text();
    // The options come from m_options, which the options dialog updates when it finishes, not from
    // the dialog itself.
    v.options = m_options;
    return v;
}

QString GateControlWindow::problem() const
{
    // A changed SMS code that is not four characters would not be written at all.
    const QString code = m_smsCode->text();
    // An unchanged code passes whatever its length, so a code loaded as it is never blocks. A
    // changed 3-character code fails here.
    if (code != m_session.form().smsSecurityCode && code.size() != 4)
        return m_smsCodeLabel->text() + QLatin1Char(' ') + tr("Biztonsági kód nem megfelelő");
    // Only the first gate whose time field reports a problem is named, prefixed by its tab title.
    for (int i = 0; i < 4; ++i)
        if (const QString p = m_gates[i].time->problemText(); !p.isEmpty())
            return m_gateTabs->tabText(i) + QStringLiteral(": ") + p;
    return {};
}

bool GateControlWindow::copyIntoForm()
{
    // Checks before writing anything; on a problem the user is warned and the form is left
    // untouched.
    if (const QString p = problem(); !p.isEmpty()) {
        inform(p + QLatin1Char('\n') + tr("Nem történt küldés vagy mentés; javítsa az értéket."));
        return false;
    }
    const GateView v = view();
    // Tagged with this window, so the formChanged handler does not redraw the number table.
    m_session.editForm(this, [&v](CommunicatorForm &form) { v.applyTo(form); });
    return true;
}

void GateControlWindow::refresh()
{
    const CommunicatorForm &form = m_session.form();
    const GateView v = GateView::fromForm(form);
    for (int i = 0; i < 4; ++i) {
        const GatePage &g = m_gates[i];
        const GateView::Gate &gate = v.gates[i];
        g.mode->setCurrentIndex(gate.mode);
        // Every gate returns to seconds before its value is set, so a stored 120 shows as 120 with
        // seconds. Unsent unit choices are lost.
        g.unit->setCurrentIndex(0);
        g.time->setMinutes(false);
        g.time->setSeconds(gate.seconds);
        g.call->setChecked(gate.switchByCall);
        g.callerId->setChecked(gate.callerIdControl);
        if (g.sms)
            g.sms->setChecked(gate.smsOnChange);
    }
    m_smsCode->setText(v.smsSecurityCode);
    m_pcCode->setText(v.pcSecurityCode);
    m_options = v.options;
    // An options dialog that is open also gets the new values.
    if (m_optionsWindow)
        m_optionsWindow->setOptions(m_options);
    showNumbers();
}

void GateControlWindow::showNumbers()
{
    const CommunicatorForm &form = m_session.form();
    // Keeps numberEdited from treating the fill as user edits.
    m_showing = true;
    for (int row = 0; row < CallerRows; ++row) {
        const QString &number = form.callers[row].number;
        QTableWidgetItem *item = m_numbers->item(row, 0);
        // Existing items are updated even to an empty number; an item is created only for a
        // non-empty number.
        if (item)
            item->setText(number);
        else if (!number.isEmpty())
            m_numbers->setItem(row, 0, new QTableWidgetItem(number));
    }
    m_showing = false;
    // A reload or file load changes the rows under the current selection, so its rights boxes are
    // shown again.
    showRights(m_numbers->currentRow());
}

void GateControlWindow::showRights(int row)
{
    // currentRow() is -1 with no selection; then rights 0 are shown and every box is disabled.
    const bool valid = row >= 0 && row < CallerRows;
    // Where the device keeps no rights (older firmware outside demo) there is nothing to tick.
    const bool counted = m_session.document().callerRightsCount();
    const GateRights::Boxes boxes =
        GateRights::show(valid ? m_session.form().callers[row].rights : 0);
    for (int i = 0; i < 4; ++i) {
        m_gateRights[i]->setChecked(boxes.gates[i]);
        m_gateRights[i]->setEnabled(valid && counted);
    }
    m_dtmfRight->setChecked(boxes.dtmf);
    // The DTMF box needs a valid row, counted rights and GateRights' own dtmfEnabled.
    m_dtmfRight->setEnabled(valid && counted && boxes.dtmfEnabled);
}

void GateControlWindow::rightClicked()
{
    const int row = m_numbers->currentRow();
    if (row < 0 || row >= CallerRows)
        return;
    // All four gate boxes and the DTMF box are collected, not just the one clicked.
    // GateRights::apply merges them into the row's existing rights value.
    std::array<bool, 4> gates{};
    for (int i = 0; i < 4; ++i)
        gates[i] = m_gateRights[i]->isChecked();
    const bool dtmf = m_dtmfRight->isChecked();
    m_session.editForm(this, [&](CommunicatorForm &form) {
        form.callers[row].rights = GateRights::apply(form.callers[row].rights, gates, dtmf);
    });
    // Shows the result again, so the boxes show what apply() stored rather than what was clicked.
    showRights(row);
}

void GateControlWindow::numberEdited(int row, int column)
{
    // Skips the writes made while filling or trimming, and anything outside the single column.
    if (m_showing || column != 0 || row < 0 || row >= CallerRows)
        return;
    QTableWidgetItem *item = m_numbers->item(row, 0);
    // The device keeps 13 characters of a number; the row shows what it will keep.
    const QString number = item ? item->text().trimmed().left(CallerNumberMax) : QString();
    if (item && item->text() != number) {
        // The rewrite sets text again, which fires cellChanged; m_showing keeps that from
        // re-entering.
        m_showing = true;
        item->setText(number);
        m_showing = false;
    }
    m_session.editForm(this, [&](CommunicatorForm &form) { form.callers[row].number = number; });
}

void GateControlWindow::search()
{
    // A negative row means no match, and the selection stays where it was.
    const int row = GateRights::search(m_session.form(), m_searchEdit->text());
    if (row < 0)
        return;
    m_numbers->setCurrentCell(row, 0);
    m_numbers->scrollToItem(m_numbers->item(row, 0));
}

// --- operations ---------------------------------------------------------------------------------

void GateControlWindow::requestRead()
{
    // The consequence text is marked for translation in the CommunicatorWindow context and passed
    // on untranslated to UnsentEdits::question.
    whenEditsMayGo(QT_TRANSLATE_NOOP("CommunicatorWindow",
                                     "Az olvasás felülírja őket az eszközben tárolt értékekkel."),
                   [this] { m_session.engine().readAll(); });
}

qsizetype GateControlWindow::unsentEditCount() const
{
    // Both sides as this view shows them, so that what the view itself rounds or leaves out
    // does not count as an edit.
    const DeviceDocument &document = m_session.document();
    // Both sides go through GateView: the loaded form is round-tripped and the shown form is
    // overlaid with view(). A value the view cannot hold then differs on neither side and is not
    // counted.
    CommunicatorForm loaded = document.loadedForm();
    GateView::fromForm(loaded).applyTo(loaded);
    CommunicatorForm shown = m_session.form();
    view().applyTo(shown);
    return document.editsBetween(loaded, shown).size();
}

void GateControlWindow::whenEditsMayGo(const char *consequence, std::function<void()> then)
{
    // With confirmations off, no edits are counted and the action runs at once.
    const qsizetype edits = confirmationsOff() ? 0 : unsentEditCount();
    if (edits == 0)
        return then();
    ask(UnsentEdits::question(edits, consequence), std::move(then));
}

// The communicator window shows the edits made here: they go along, nothing is dropped.
void GateControlWindow::switchToNormalView()
{
    // On a problem the warning is shown and the view stays.
    if (copyIntoForm())
        emit normalViewRequested();
}

void GateControlWindow::requestSend()
{
    // Checked before asking, so the user is not asked to confirm and then told the values are
    // wrong.
    if (const QString p = problem(); !p.isEmpty()) {
        inform(p + QLatin1Char('\n') + tr("Nem történt küldés vagy mentés; javítsa az értéket."));
        return;
    }
    // The form is written only after consent, and copyIntoForm() checks again at that point.
    const auto send = [this] {
        if (copyIntoForm())
            m_session.engine().sendAll(); // the engine packs the form as it starts
    };
    if (confirmationsOff())
        send();
    else
        ask(tr("Biztosan el akarja küldeni az adatokat?"), send);
}

void GateControlWindow::openOptions()
{
    // Without an options window set, the button does nothing.
    if (!m_optionsWindow)
        return;
    m_optionsWindow->setOptions(m_options);
    // The single-shot connection is made on each opening, so the options are taken back once per
    // dialog run, whatever its result.
    connect(
        m_optionsWindow, &QDialog::finished, this,
        [this] { m_options = m_optionsWindow->options(); }, Qt::SingleShotConnection);
    m_optionsWindow->open();
}

void GateControlWindow::saveFile()
{
    // The view's edits go into the form first so the saved file contains them; on a problem no
    // dialog opens.
    if (!copyIntoForm())
        return;
    auto *dialog = new QFileDialog(this, QString(), QString(), tr("Konfiguráció (*.dat)"));
    // The dialog deletes itself when closed; open() does not block, and the chosen path arrives
    // through fileSelected.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("dat"));
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &path) {
        // The saveFile service is optional, and its result is not used.
        if (m_services.saveFile)
            m_services.saveFile(path);
    });
    dialog->open();
}

void GateControlWindow::openFile()
{
    // Asked before the file dialog, because opening a file replaces the form and the view's unsent
    // edits.
    whenEditsMayGo(QT_TRANSLATE_NOOP("CommunicatorWindow", "A fájl megnyitása felülírja őket."),
                   [this] { chooseFileToOpen(); });
}

void GateControlWindow::chooseFileToOpen()
{
    auto *dialog = new QFileDialog(this, QString(), QString(), tr("Konfiguráció (*.dat)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Opening a file shows it here too (the form changes, the view follows).
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &path) {
        // The view is refreshed only when the service reports success.
        if (m_services.openFile && m_services.openFile(path))
            refresh();
    });
    dialog->open();
}

void GateControlWindow::loadNumbers()
{
    using PhoneListFiles::Format;
    const QString csv = tr(".csv (Excel)") + QStringLiteral(" (*.csv)");
    auto *dialog = new QFileDialog(this, QString(), QString(), csv);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &path) {
        const PhoneListFiles::ReadResult result =
            PhoneListFiles::read(path, PhoneListFiles::Grid::CallerList, Format::Csv);
        // A failed read leaves every number as it was.
        if (!result) {
            inform(result.error); // the list stays as it was
            return;
        }
        // The list fills the rows from the top and empties the rest; rights stay with rows.
        m_session.editForm(this, [&](CommunicatorForm &form) {
            for (int row = 0; row < CallerRows; ++row)
                form.callers[row].number = row < result.rows.size()
                                               ? result.rows[row].number.left(CallerNumberMax)
                                               : QString();
        });
        // Needed because the edit is tagged with this window, so the formChanged handler skips it.
        showNumbers();
    });
    dialog->open();
}

void GateControlWindow::saveNumbers()
{
    using PhoneListFiles::Format;
    auto *dialog = new QFileDialog(this, QString(), QString(),
                                   tr(".csv (Excel)") + QStringLiteral(" (*.csv)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(PhoneListFiles::suffix(Format::Csv));
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &path) {
        // Every caller entry is written, empty ones included, each with an empty second column.
        QList<PhoneListFiles::Row> rows;
        for (const CallerEntry &entry : m_session.form().callers)
            rows.append(PhoneListFiles::Row{entry.number, QString()});
        if (const PhoneListFiles::Result result =
                PhoneListFiles::write(path, rows, PhoneListFiles::Grid::CallerList, Format::Csv);
            !result)
            inform(result.error);
    });
    dialog->open();
}

void GateControlWindow::setTransferEnabled(bool enabled)
{
    // Read and Send are found by object name among the recorded buttons.
    for (const auto &[b, caption] : m_buttons)
        if (b->objectName() == QLatin1String("readButton") ||
            b->objectName() == QLatin1String("sendButton"))
            b->setEnabled(enabled);
}

bool GateControlWindow::confirmationsOff() const
{
    // Without the service, confirmations count as on.
    return m_services.confirmationsOff && m_services.confirmationsOff();
}

void GateControlWindow::ask(const QString &text, std::function<void()> onYes)
{
    // open() does not block. onYes runs only on Yes, and the box deletes itself when closed.
    auto *box = new QMessageBox(QMessageBox::Question, windowTitle(), text,
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QStringLiteral("question"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [onYes = std::move(onYes)](int result) {
        if (result == QMessageBox::Yes)
            onYes();
    });
    box->open();
}

void GateControlWindow::inform(const QString &text)
{
    // A warning with only OK and no callback; the caller has already returned.
    auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("message"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// --- window -------------------------------------------------------------------------------------

void GateControlWindow::showEvent(QShowEvent *event)
{
    // Shown by the program (not a window manager's restore): the view shows the form as the
    // opening left it. Read and Send wait for the device's version, as in the full window.
    if (!event->spontaneous()) {
        // Row labels depend on the connected device's model code, so they are set on each show,
        // not at construction.
        m_numbers->setVerticalHeaderLabels(
            ModelProfile::callerRowLabels(m_session.document().device().modelCode));
        refresh();
        // Read and Send stay disabled until the engine reports the device version, except in demo
        // mode.
        if (!m_versionKnown && !m_session.engine().demoMode())
            setTransferEnabled(false);
    }
    QWidget::showEvent(event);
}

void GateControlWindow::closeEvent(QCloseEvent *event)
{
    // The first close is refused and a question asked. Yes sets m_closeConfirmed and calls close()
    // again, which then passes straight through.
    if (!m_closeConfirmed) {
        const bool busy = m_session.engine().commandCode() != CommandEngine::Idle;
        // A running command always asks, even with confirmations off.
        if (busy || !confirmationsOff()) {
            event->ignore();
            // One question, which also says what would be lost.
            const qsizetype edits = unsentEditCount();
            ask((busy ? tr("Művelet van folyamatban, biztosan ki akar lépni?!")
                      : tr("Biztosan ki akar lépni?")) +
                    (edits > 0 ? QLatin1Char('\n') + UnsentEdits::lostOnExit(edits) : QString()),
                [this] {
                    m_closeConfirmed = true;
                    close();
                });
            return;
        }
    }
    // Reset so a later close of the window asks again.
    m_closeConfirmed = false;
    QWidget::closeEvent(event);
    // Emitted after the base handler has handled the close.
    emit closed();
}

void GateControlWindow::changeEvent(QEvent *event)
{
    // Captions are rebuilt whenever the application language changes.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void GateControlWindow::retranslate()
{
    m_heading->setText(tr("KOMPAKT NÉZET"));
    for (int i = 0; i < 4; ++i) {
        GatePage &g = m_gates[i];
        m_gateTabs->setTabText(i, tr("%1. kapu").arg(i + 1));
        g.modeLabel->setText(tr("Kimenet üzemmód:"));
        // tr() here uses this class's context, which matches the context in which Modes was
        // marked.
        for (int m = 0; m < 3; ++m)
            g.mode->setItemText(m, tr(Modes[m]));
        g.timeLabel->setText(tr("Idő:"));
        g.unit->setItemText(0, tr("Sec"));
        g.unit->setItemText(1, tr("Min"));
        g.call->setText(tr("Bejövő híváskor vezérlés"));
        g.callerId->setText(tr("Hivószámazonosítással vezérlés"));
        if (g.sms)
            g.sms->setText(tr("SMS sending, output change"));
        if (g.note)
            g.note->setText(tr("Bővítőmodullal használható!"));
        g.test->setText(tr("Teszt"));
    }
    m_smsCodeLabel->setText(tr("SMS biztonsági kód"));
    m_pcCodeLabel->setText(tr("PC-s biztonsági kód"));
    m_numbersHeading->setText(tr("Vezérlő telefonszámok"));
    m_numbers->setHorizontalHeaderLabels({tr("Telefonszám")});
    for (int i = 0; i < 4; ++i)
        m_gateRights[i]->setText(tr("%1. kapu vezérlése").arg(i + 1));
    m_dtmfRight->setText(tr("DTMF vezérlés"));
    // Captions were marked with QT_TR_NOOP in this class, so tr() finds them in the same context.
    for (const auto &[b, caption] : m_buttons)
        b->setText(tr(caption));
}

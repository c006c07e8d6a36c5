/*
 * Builds and runs the compact door-phone editor over the session's shared form: eight phone
 * fields, call times, SMS code and redirect, two output groups, audio, night and language
 * settings, and a column of operation buttons. refresh() fills the widgets from the form through
 * DoorPhoneView::fromForm, and copyIntoForm() checks problem() and then writes view() back through
 * applyTo. Read, send, restart and close go through ask(), which runs its callback only on Yes,
 * and confirmationsOff() lets read and send skip the question. The engine's status, progress and
 * enable signals drive the bottom bar and the read and send buttons. The formCommitRequested
 * handler also writes the audio and night fields into the form once this window has been shown.
 */
#include "DoorPhoneWindow.h"

#include "OutputTimeEdit.h"
#include "UnsentEdits.h"

#include "i18n/LanguageList.h"
#include "session/CommunicatorSession.h"
#include "ui/app/CommandGuard.h"
#include "ui/config/FormBinder.h"
#include "ui/config/InputGuard.h"
#include "ui/config/SecretField.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The order matches m_phones and m_phoneLabels, index for index. QT_TRANSLATE_NOOP only marks the
// texts under the "DoorPhoneWindow" context, and retranslate() looks them up with tr(), so that
// context must stay the class name.
const char *const PhoneCaptions[] = {
    QT_TRANSLATE_NOOP("DoorPhoneWindow", "Lakás1:"),
    QT_TRANSLATE_NOOP("DoorPhoneWindow", "Lakás 1 tartalék:"),
    QT_TRANSLATE_NOOP("DoorPhoneWindow", "Lakás 2:"),
    QT_TRANSLATE_NOOP("DoorPhoneWindow", "Lakás 2 tartalék:"),
    QT_TRANSLATE_NOOP("DoorPhoneWindow", "Lakás 3:"),
    QT_TRANSLATE_NOOP("DoorPhoneWindow", "Lakás 3 tartalék:"),
    QT_TRANSLATE_NOOP("DoorPhoneWindow", "Lakás 4: "),
    QT_TRANSLATE_NOOP("DoorPhoneWindow", "Lakás 4 tartalék:"),
};

// The languages the device's voice menu speaks, in the order of their codes.
const char *const Languages[] = {"Magyar",   "English",      "Deutsch", "Slovenský SK",
                                 "Italiano", "Slovenský SI", "Dutch",   "Český"};

// Creates a spin box owned by the window, with an object name and an inclusive range. setRange
// also clamps the current value, so a later setValue outside the range lands on the nearer end.
QSpinBox *spin(QWidget *parent, const char *name, int min, int max)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(min, max);
    return box;
}
} // namespace

// Item texts are rebuilt just before the list opens, so the entries follow the phone numbers as
// they stand, not as they were when the window was built.
void PhoneChoiceCombo::showPopup()
{
    // With no labels callback set, this behaves as a plain QComboBox.
    if (labels) {
        const int chosen = currentIndex();
        const QStringList texts = labels();
        // The bound on both sizes keeps a callback returning more or fewer than count() texts from
        // indexing past either list.
        for (int i = 0; i < texts.size() && i < count(); ++i)
            setItemText(i, texts[i]);
        // The chosen position is put back after the texts change, so the selected phone slot stays
        // the same even if its number text was replaced.
        setCurrentIndex(chosen);
    }
    QComboBox::showPopup();
}

DoorPhoneWindow::DoorPhoneWindow(CommunicatorSession &session, QWidget *parent)
    : QWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("DoorPhoneWindow"));
    // The field under the mouse turns silver, the button under it bold.
    setStyleSheet(QStringLiteral(
        "QLineEdit:hover, QSpinBox:hover, QComboBox:hover { background: rgb(192, 192, 192); }"
        "QPushButton:hover { font-weight: bold; }"));
    auto *top = new QVBoxLayout(this);
    auto *headingRow = new QHBoxLayout;
    m_heading = new QLabel(this);
    QFont bold = m_heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    m_heading->setFont(bold);
    m_model = new QLabel(this);
    m_model->setObjectName(QStringLiteral("modelLabel"));
    m_model->setFont(bold);
    // The model name's pop-up menu offers the firmware update.
    m_model->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu lives on the stack and exec() blocks until it closes. Picking its single action
    // emits firmwareRequested, and this window does nothing else with it.
    connect(m_model, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu menu(this);
        menu.addAction(tr("Eszköz Programfrissítése"), this, &DoorPhoneWindow::firmwareRequested);
        menu.exec(m_model->mapToGlobal(pos));
    });
    headingRow->addWidget(m_heading);
    headingRow->addStretch(1);
    headingRow->addWidget(m_model);
    top->addLayout(headingRow);

    auto *middle = new QHBoxLayout;
    auto *phones = new QGridLayout;
    // Rows 0 to 7 of the grid hold the phone fields. Each gets the phoneNumber input filter and an
    // object name from phone1 to phone8.
    for (int i = 0; i < 8; ++i) {
        m_phoneLabels[i] = new QLabel(this);
        m_phones[i] = new QLineEdit(this);
        m_phones[i]->setObjectName(QStringLiteral("phone%1").arg(i + 1));
        InputGuard::attach(m_phones[i], &FieldInput::phoneNumber);
        phones->addWidget(m_phoneLabels[i], i, 0);
        phones->addWidget(m_phones[i], i, 1);
    }
    // Grid rows go on after the eight phone rows, and each row++ moves to the next label and field
    // pair.
    int row = 8;
    m_ringLabel = new QLabel(this);
    m_ring = spin(this, "ringSpin", DoorPhoneView::MinCallSeconds, DoorPhoneView::MaxCallSeconds);
    phones->addWidget(m_ringLabel, row, 0);
    phones->addWidget(m_ring, row++, 1, Qt::AlignLeft);
    m_talkLabel = new QLabel(this);
    m_talk = spin(this, "talkSpin", DoorPhoneView::MinCallSeconds, DoorPhoneView::MaxCallSeconds);
    phones->addWidget(m_talkLabel, row, 0);
    phones->addWidget(m_talk, row++, 1, Qt::AlignLeft);
    m_smsCodeLabel = new QLabel(this);
    m_smsCode = new QLineEdit(this);
    m_smsCode->setObjectName(QStringLiteral("smsCodeEdit"));
    // The length cap stops typing past four characters. problem() separately rejects a changed
    // code shorter than four.
    m_smsCode->setMaxLength(4);
    SecretField::attach(m_smsCode);
    phones->addWidget(m_smsCodeLabel, row, 0);
    phones->addWidget(m_smsCode, row++, 1);
    m_redirect = new QCheckBox(this);
    m_redirect->setObjectName(QStringLiteral("redirectCheck"));
    m_redirectPhone = new PhoneChoiceCombo(this);
    m_redirectPhone->setObjectName(QStringLiteral("redirectCombo"));
    // These placeholders are the initial texts only; showPopup replaces them with the labels
    // callback's output.
    for (int i = 0; i < 8; ++i)
        m_redirectPhone->addItem(FormBinder::placeholder(i));
    m_redirectPhone->labels = [this] {
        QStringList texts;
        for (int i = 0; i < 8; ++i) {
            const QString number = m_phones[i]->text();
            // An empty number, or one starting with a space, counts as unset and shows the slot's
            // placeholder. For example, an empty third field lists placeholder(2) in that
            // position.
            texts << (number.isEmpty() || number.at(0) == QLatin1Char(' ')
                          ? FormBinder::placeholder(i)
                          : number);
        }
        return texts;
    };
    // The combo is enabled only while the redirect box is ticked. refresh() also sets this
    // directly, because setChecked with an unchanged state emits no toggled signal.
    connect(m_redirect, &QCheckBox::toggled, m_redirectPhone, &QWidget::setEnabled);
    phones->addWidget(m_redirect, row, 0);
    phones->addWidget(m_redirectPhone, row++, 1);
    middle->addLayout(phones, 2);

    auto *right = new QVBoxLayout;
    // Each of the two output groups is a three-column grid: label, time edit and unit in row 0,
    // then two full-width checkboxes below.
    for (int i = 0; i < 2; ++i) {
        auto *group = new QGridLayout;
        m_outputLabels[i] = new QLabel(this);
        m_outputLabels[i]->setFont(bold);
        m_outputTimes[i] = new OutputTimeEdit(this);
        m_outputTimes[i]->setObjectName(QStringLiteral("output%1Time").arg(i + 1));
        m_secondsLabels[i] = new QLabel(this);
        m_outputCalls[i] = new QCheckBox(this);
        m_outputCalls[i]->setObjectName(QStringLiteral("output%1Call").arg(i + 1));
        m_outputCallerIds[i] = new QCheckBox(this);
        m_outputCallerIds[i]->setObjectName(QStringLiteral("output%1CallerId").arg(i + 1));
        group->addWidget(m_outputLabels[i], 0, 0);
        group->addWidget(m_outputTimes[i], 0, 1);
        group->addWidget(m_secondsLabels[i], 0, 2);
        group->addWidget(m_outputCalls[i], 1, 0, 1, 3);
        group->addWidget(m_outputCallerIds[i], 2, 0, 1, 3);
        right->addLayout(group);
    }
    auto *audio = new QGridLayout;
    m_microphoneLabel = new QLabel(this);
    m_microphone = spin(this, "microphoneSpin", 0, DoorPhoneView::MaxLevel);
    m_speakerLabel = new QLabel(this);
    m_speaker = spin(this, "speakerSpin", 0, DoorPhoneView::MaxLevel);
    audio->addWidget(m_microphoneLabel, 0, 0);
    audio->addWidget(m_microphone, 0, 1);
    audio->addWidget(m_speakerLabel, 1, 0);
    audio->addWidget(m_speaker, 1, 1);
    m_night = new QCheckBox(this);
    m_night->setObjectName(QStringLiteral("nightCheck"));
    m_nightFrom = spin(this, "nightFromSpin", 0, 23);
    m_nightUntil = spin(this, "nightUntilSpin", 0, 23);
    // The hours go round: below 0 is 23, after 23 comes 0.
    m_nightFrom->setWrapping(true);
    m_nightUntil->setWrapping(true);
    m_nightFromLabel = new QLabel(this);
    m_nightUntilLabel = new QLabel(this);
    audio->addWidget(m_night, 2, 0, 1, 2);
    audio->addWidget(m_nightFrom, 3, 0);
    audio->addWidget(m_nightFromLabel, 3, 1);
    audio->addWidget(m_nightUntil, 4, 0);
    audio->addWidget(m_nightUntilLabel, 4, 1);
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("languageCombo"));
    for (const char *name : Languages)
        m_language->addItem(QString::fromUtf8(name));
    // activated fires only on a user pick, not on the setCurrentIndex in showEvent, so syncing the
    // list never re-emits languageChosen. The index is the code, since Languages is in code order.
    connect(m_language, &QComboBox::activated, this,
            [this](int code) { emit languageChosen(code); });
    audio->addWidget(m_language, 5, 0, 1, 2);
    right->addLayout(audio);
    right->addStretch(1);
    middle->addLayout(right, 2);

    auto *buttons = new QVBoxLayout;
    // Captions are stored untranslated via QT_TR_NOOP and set by retranslate(), so the buttons
    // have no text until then.
    m_readButton = button("readButton", QT_TR_NOOP("Olvasás"));
    connect(m_readButton, &QPushButton::clicked, this, &DoorPhoneWindow::requestRead);
    m_sendButton = button("sendButton", QT_TR_NOOP("Elküldés"));
    connect(m_sendButton, &QPushButton::clicked, this, &DoorPhoneWindow::requestSend);
    QPushButton *restart = button("restartButton", QT_TR_NOOP("Újrainditás"));
    connect(restart, &QPushButton::clicked, this, [this] {
        ask(tr("Biztosan újra akarja indítani a modult?"),
            [this] { m_session.engine().restart(); });
    });
    QPushButton *status = button("statusButton", QT_TR_NOOP("Modul állapotok megjelenítése"));
    connect(status, &QPushButton::clicked, this, &DoorPhoneWindow::moduleStatusRequested);
    QPushButton *log = button("eventLogButton", QT_TR_NOOP("Napló kiolvasása"));
    connect(log, &QPushButton::clicked, this, &DoorPhoneWindow::eventLogRequested);
    QPushButton *signal = button("signalLogButton", QT_TR_NOOP("Térerő"));
    connect(signal, &QPushButton::clicked, this, &DoorPhoneWindow::signalLogRequested);
    m_normalView = button("normalViewButton", QT_TR_NOOP("Normál nézetre vált"));
    connect(m_normalView, &QPushButton::clicked, this, &DoorPhoneWindow::switchToNormalView);
    QPushButton *exit = button("exitButton", QT_TR_NOOP("Kilépés"));
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    // m_buttons keeps creation order. The stretch placed before the normal-view button pushes it
    // and the exit button to the bottom of the column.
    for (const auto &[b, caption] : m_buttons) {
        if (b == m_normalView)
            buttons->addStretch(1);
        buttons->addWidget(b);
    }
    middle->addLayout(buttons, 1);
    top->addLayout(middle, 1);

    auto *bottom = new QHBoxLayout;
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->hide();
    bottom->addWidget(m_status, 1);
    bottom->addWidget(m_progress, 1);
    top->addLayout(bottom);

    CommandEngine &engine = m_session.engine();
    // Only status texts for panel 3 reach this window's label; all other panels are ignored here.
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
            &DoorPhoneWindow::setTransferEnabled);
    // Once the version is checked, m_versionKnown stops showEvent from disabling read and send on
    // later shows.
    connect(&engine, &CommandEngine::versionChecked, this, [this] {
        m_versionKnown = true;
        setTransferEnabled(true);
    });
    // A completed read shows here (the communicator window, connected first, has decoded it).
    connect(&m_session, &CommunicatorSession::imageRead, this, &DoorPhoneWindow::refresh);
    // The settings that only this view shows go with every send, whichever window starts it.
    connect(&m_session, &CommunicatorSession::formCommitRequested, this, [this](QObject *editor) {
        // Nothing is written when this window is the editor, since copyIntoForm passes the whole
        // view that way. Nothing is written before the first non-spontaneous show either. Only the
        // five audio and night fields are touched.
        if (editor == this || !m_opened)
            return;
        CommunicatorForm &form = m_session.form();
        form.doorMicrophoneLevel = m_microphone->value();
        form.doorSpeakerLevel = m_speaker->value();
        form.doorNightBlock = m_night->isChecked();
        form.doorNightFrom = m_nightFrom->value();
        form.doorNightUntil = m_nightUntil->value();
    });
    // retranslate() comes first so labels and buttons have text. refresh() then fills the fields
    // from the form as it is at construction.
    retranslate();
    refresh();
    // One command at a time, in this view as in every other.
    auto *guard = new CommandGuard(m_session.engine(), this);
    // Buttons are named by object name, so the names given in button() must match this list.
    guard->addButtons(this, {"readButton", "sendButton", "restartButton", "statusButton",
                             "eventLogButton", "signalLogButton"});
}

// Only the caption pointer is kept, so it must outlive the window; each call here passes a string
// literal.
QPushButton *DoorPhoneWindow::button(const char *name, const char *caption)
{
    auto *b = new QPushButton(this);
    b->setObjectName(QLatin1String(name));
    m_buttons.append({b, caption});
    return b;
}

void DoorPhoneWindow::setModelName(const QString &name)
{
    m_model->setText(name);
}

void DoorPhoneWindow::setNormalViewAvailable(bool available)
{
    m_normalView->setVisible(available);
}

// --- the view and the form ----------------------------------------------------------------------

DoorPhoneView DoorPhoneWindow::view() const
{
    DoorPhoneView v;
    for (int i = 0; i < 8; ++i)
        v.phones[i] = m_phones[i]->text();
    v.ringSeconds = m_ring->value();
    v.talkSeconds = m_talk->value();
    v.smsSecurityCode = m_smsCode->text();
    v.smsRedirect = m_redirect->isChecked();
    // currentIndex() is -1 when nothing is selected; that case is sent as slot 0.
    v.smsRedirectPhone = std::max(0, m_redirectPhone->currentIndex());
    for (int i = 0; i < 2; ++i) {
        v.outputs[i].seconds = m_outputTimes[i]->input().seconds;
        v.outputs[i].switchByCall = m_outputCalls[i]->isChecked();
        v.outputs[i].callerIdControl = m_outputCallerIds[i]->isChecked();
    }
    v.microphoneLevel = m_microphone->value();
    v.speakerLevel = m_speaker->value();
    v.nightBlock = m_night->isChecked();
    v.nightFrom = m_nightFrom->value();
    v.nightUntil = m_nightUntil->value();
    return v;
}

QString DoorPhoneWindow::problem() const
{
    // A changed SMS code that is not four characters would not be written at all.
    const QString code = m_smsCode->text();
    // The code is compared with the form's stored code, so an unchanged code passes whatever its
    // length. The SMS code is checked before the outputs, and only the first problem found is
    // returned.
    if (code != m_session.form().smsSecurityCode && code.size() != 4)
        return m_smsCodeLabel->text() + QLatin1Char(' ') + tr("Biztonsági kód nem megfelelő");
    for (int i = 0; i < 2; ++i)
        if (const QString p = m_outputTimes[i]->problemText(); !p.isEmpty())
            return m_outputLabels[i]->text() + QLatin1Char(' ') + p;
    return {};
}

bool DoorPhoneWindow::copyIntoForm()
{
    // On a problem the user is warned and the form is left as it was.
    if (const QString p = problem(); !p.isEmpty()) {
        inform(p + QLatin1Char('\n') +
               QCoreApplication::translate("GateControlWindow",
                                           "Nem történt küldés vagy mentés; javítsa az értéket."));
        return false;
    }
    const DoorPhoneView v = view();
    // The editor passed is this window, which the formCommitRequested handler checks for.
    m_session.editForm(this, [&v](CommunicatorForm &form) { v.applyTo(form); });
    return true;
}

void DoorPhoneWindow::refresh()
{
    // Widget signals are not blocked here, so setChecked on m_redirect may emit toggled.
    const DoorPhoneView v = DoorPhoneView::fromForm(m_session.form());
    for (int i = 0; i < 8; ++i)
        m_phones[i]->setText(v.phones[i]);
    m_ring->setValue(v.ringSeconds);
    m_talk->setValue(v.talkSeconds);
    m_smsCode->setText(v.smsSecurityCode);
    m_redirect->setChecked(v.smsRedirect);
    m_redirectPhone->setEnabled(v.smsRedirect);
    m_redirectPhone->setCurrentIndex(v.smsRedirectPhone);
    for (int i = 0; i < 2; ++i) {
        m_outputTimes[i]->setSeconds(v.outputs[i].seconds);
        m_outputCalls[i]->setChecked(v.outputs[i].switchByCall);
        m_outputCallerIds[i]->setChecked(v.outputs[i].callerIdControl);
    }
    m_microphone->setValue(v.microphoneLevel);
    m_speaker->setValue(v.speakerLevel);
    m_night->setChecked(v.nightBlock);
    m_nightFrom->setValue(v.nightFrom);
    m_nightUntil->setValue(v.nightUntil);
}

// --- operations ---------------------------------------------------------------------------------

void DoorPhoneWindow::requestRead()
{
    // The consequence text is passed untranslated, marked under the "CommunicatorWindow" context.
    whenEditsMayGo(QT_TRANSLATE_NOOP("CommunicatorWindow",
                                     "Az olvasás felülírja őket az eszközben tárolt értékekkel."),
                   [this] { m_session.engine().readAll(); });
}

qsizetype DoorPhoneWindow::unsentEditCount() const
{
    // Both sides as this view shows them, so that what the view itself rounds or leaves out
    // does not count as an edit.
    const DeviceDocument &document = m_session.document();
    // Both the loaded form and the shown form are passed through the view's conversion. Fields the
    // view cannot show, or shows differently, then come out alike on both sides and are not
    // counted as edits.
    CommunicatorForm loaded = document.loadedForm();
    DoorPhoneView::fromForm(loaded).applyTo(loaded);
    CommunicatorForm shown = m_session.form();
    view().applyTo(shown);
    return document.editsBetween(loaded, shown).size();
}

void DoorPhoneWindow::whenEditsMayGo(const char *consequence, std::function<void()> then)
{
    // With confirmations off, edits are not even counted and the action runs at once.
    const qsizetype edits = confirmationsOff() ? 0 : unsentEditCount();
    if (edits == 0)
        return then();
    ask(UnsentEdits::question(edits, consequence), std::move(then));
}

// The communicator window shows the edits made here: they go along, nothing is dropped.
void DoorPhoneWindow::switchToNormalView()
{
    if (copyIntoForm())
        emit normalViewRequested();
}

void DoorPhoneWindow::requestSend()
{
    if (const QString p = problem(); !p.isEmpty()) {
        // Run only for its warning: copyIntoForm fails on the same problem and leaves the form
        // untouched.
        copyIntoForm(); // says what is wrong, changes nothing
        return;
    }
    const auto send = [this] {
        // The view is copied into the form only when the send actually goes ahead, so a No answer
        // leaves the form unchanged.
        if (copyIntoForm())
            m_session.engine().sendAll(); // the engine packs the form as it starts
    };
    if (confirmationsOff())
        send();
    else
        ask(QCoreApplication::translate("GateControlWindow",
                                        "Biztosan el akarja küldeni az adatokat?"),
            send);
}

void DoorPhoneWindow::setTransferEnabled(bool enabled)
{
    m_readButton->setEnabled(enabled);
    m_sendButton->setEnabled(enabled);
}

bool DoorPhoneWindow::confirmationsOff() const
{
    // An unset callback counts as confirmations being on.
    return m_services.confirmationsOff && m_services.confirmationsOff();
}

void DoorPhoneWindow::ask(const QString &text, std::function<void()> onYes)
{
    // open() returns at once and shows the box window-modal. WA_DeleteOnClose frees it after it
    // finishes.
    auto *box = new QMessageBox(QMessageBox::Question, windowTitle(), text,
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QStringLiteral("question"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [onYes = std::move(onYes)](int result) {
        // No, or closing with Escape, gives a result other than Yes, so onYes is dropped without
        // running.
        if (result == QMessageBox::Yes)
            onYes();
    });
    box->open();
}

void DoorPhoneWindow::inform(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("message"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// --- window -------------------------------------------------------------------------------------

void DoorPhoneWindow::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, such as a restore from minimized. Only
    // an explicit show marks the window opened, resyncs the language and reloads the fields from
    // the form.
    if (!event->spontaneous()) {
        m_opened = true;
        const int code = m_services.languageCode ? m_services.languageCode() : -1;
        // A code of -1, or one outside the list, leaves no language selected.
        m_language->setCurrentIndex(code >= 0 && code < m_language->count() ? code : -1);
        refresh();
        // Read and send stay disabled until versionChecked, except in demo mode.
        if (!m_versionKnown && !m_session.engine().demoMode())
            setTransferEnabled(false);
    }
    QWidget::showEvent(event);
}

void DoorPhoneWindow::closeEvent(QCloseEvent *event)
{
    // m_closeConfirmed lets the close() made from the Yes callback pass straight through without
    // asking again.
    if (!m_closeConfirmed) {
        const bool busy = m_session.engine().commandCode() != CommandEngine::Idle;
        // A running command always triggers the question, even when confirmations are off.
        if (busy || !confirmationsOff()) {
            event->ignore();
            // One question, which also says what would be lost.
            const qsizetype edits = unsentEditCount();
            ask((busy
                     ? QCoreApplication::translate(
                           "GateControlWindow", "Művelet van folyamatban, biztosan ki akar lépni?!")
                     : QCoreApplication::translate("GateControlWindow",
                                                   "Biztosan ki akar lépni?")) +
                    (edits > 0 ? QLatin1Char('\n') + UnsentEdits::lostOnExit(edits) : QString()),
                [this] {
                    m_closeConfirmed = true;
                    close();
                });
            return;
        }
    }
    // Reset so that the next close asks again.
    m_closeConfirmed = false;
    QWidget::closeEvent(event);
    // closed is emitted after the base handler has accepted the event.
    emit closed();
}

void DoorPhoneWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void DoorPhoneWindow::retranslate()
{
    m_heading->setText(tr("Kompakt nézet"));
    for (int i = 0; i < 8; ++i)
        m_phoneLabels[i]->setText(tr(PhoneCaptions[i]));
    m_ringLabel->setText(tr("Csöngetési idő [mp.]:"));
    m_talkLabel->setText(tr("Beszélgetési idő:"));
    m_smsCodeLabel->setText(tr("SMS biztonsági kód:"));
    m_redirect->setText(tr("SMS átírányítás"));
    for (int i = 0; i < 2; ++i) {
        m_outputLabels[i]->setText(tr("Kimenet %1.").arg(i + 1));
        m_secondsLabels[i]->setText(tr("mp."));
        m_outputCalls[i]->setText(tr("Bejövő híváskor vezérlés"));
        m_outputCallerIds[i]->setText(tr("Hivószámazonosítással vezérlés"));
    }
    m_microphoneLabel->setText(tr("Mikrofon "));
    m_speakerLabel->setText(tr("Hangszoró"));
    m_night->setText(tr("Éjszakai tiltás"));
    m_nightFromLabel->setText(tr("órától"));
    m_nightUntilLabel->setText(tr("óráig"));
    for (const auto &[b, caption] : m_buttons)
        b->setText(tr(caption));
}

/*
 * Copies a CommunicatorForm into the communicator pages' widgets and back, and keeps the rules
 * that enable, disable or relabel controls as the user edits. The constructor sizes the grids,
 * shows or hides the per-page controls and connects the rules once. toWidgets and fromWidgets are
 * the two transfer directions. Some state lives only here between the two, and fromWidgets writes
 * it back into the form: each output's time in seconds, each caller row's rights byte and each
 * Contact ID row's recipient mask. The recipient lists of the event pages are relabelled with the
 * current phone numbers whenever a page is refreshed: when it is shown, before a send, or after a
 * language change.
 */
#include "FormBinder.h"

#include "config/ContactIdDefaults.h"
#include "config/FormCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>

namespace {
// The controls of one GPRS server sub-page.
struct ServerControls {
    QComboBox *apn, *dns1, *dns2, *key, *protocol, *transport;
    QLineEdit *user, *password, *address, *port;
};

// Gathers the four numbered sets of Designer controls (suffixes 1-4) into one array, so the server
// loops can index a sub-page by its number.
template <typename MonitoringUi> std::array<ServerControls, 4> serverControls(const MonitoringUi &m)
{
    return {{{m.apn1, m.dns11, m.dns21, m.key1, m.protocol1, m.transport1, m.user1, m.password1,
              m.address1, m.port1},
             {m.apn2, m.dns12, m.dns22, m.key2, m.protocol2, m.transport2, m.user2, m.password2,
              m.address2, m.port2},
             {m.apn3, m.dns13, m.dns23, m.key3, m.protocol3, m.transport3, m.user3, m.password3,
              m.address3, m.port3},
             {m.apn4, m.dns14, m.dns24, m.key4, m.protocol4, m.transport4, m.user4, m.password4,
              m.address4, m.port4}}};
}

using EventPage = CommunicatorForm::EventPage;

// Row count of the caller grid, and the size of the callers and rights arrays this file indexes.
constexpr int CallerRows = 1000;
// The largest whole-minute count that still fits the seconds field: 1092 × 60 = 65520, and 1093
// minutes would exceed 65535.
constexpr int MinutesMaximum = 1092; // 65535 s
// Character budget of the SMS header: the counter label shows what remains of it.
constexpr int SmsHeaderMaximum = 120;
constexpr int TableRows = ContactIdDefaults::GridRows;

// Empty text for a cell that has never had an item.
QString cellText(const QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

// Creates an item only for non-empty text, so blank rows of a sparse grid stay without items.
void setCell(QTableWidget *grid, int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = grid->item(row, column))
        item->setText(text);
    else if (!text.isEmpty())
        grid->setItem(row, column, new QTableWidgetItem(text));
}

// Every row of the grid is written: rows beyond the template's length get an empty GridRow, which
// clears any item that exists and creates none.
void fillGrid(QTableWidget *grid, const QList<ContactIdDefaults::GridRow> &rows)
{
    for (int row = 0; row < grid->rowCount(); ++row) {
        const ContactIdDefaults::GridRow cells =
            row < rows.size() ? rows[row] : ContactIdDefaults::GridRow{};
        setCell(grid, row, 0, cells.code);
        setCell(grid, row, 1, cells.name);
    }
}

// The cell rule of both table grids: the code is cut to its width and turned to upper case
// when it fills it; the name is cut to the record's name width.
void applyCellRule(QTableWidgetItem *item, int codeWidth)
{
    // Worked example: in the code grid (width 4), "12ab" fills the width and becomes "12AB"; "12a"
    // stays as typed; "12abc" is cut to "12ab" and then becomes "12AB".
    QString text = item->text();
    if (item->column() == 0) {
        text.truncate(codeWidth);
        if (text.size() == codeWidth)
            text = text.toUpper();
    } else {
        text.truncate(ContactIdDefaults::NameWidth);
    }
    // Writing only on a real change stops the loop: setText fires itemChanged again, and on that
    // second pass the text already obeys the rule.
    if (text != item->text())
        item->setText(text);
}

// The combo's index, or -1 when the list shows no selection.
void setIndex(QComboBox *combo, int index)
{
    // Any index outside the combo's items, negative ones included, shows no selection rather than
    // a wrong item.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void setList(QListWidget *list, const RecipientList &recipients)
{
    // At most eight recipients, one per phone slot; a list with fewer items sets only those. The
    // enabled state is carried in the item flags.
    for (int i = 0; i < 8 && i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        item->setCheckState(recipients.ticked[i] ? Qt::Checked : Qt::Unchecked);
        item->setFlags(recipients.enabled[i] ? item->flags() | Qt::ItemIsEnabled
                                             : item->flags() & ~Qt::ItemIsEnabled);
    }
}

// Reads back what setList writes; slots past the list's item count keep RecipientList's default
// values.
RecipientList listOf(const QListWidget *list)
{
    RecipientList recipients;
    for (int i = 0; i < 8 && i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        recipients.ticked[i] = item->checkState() == Qt::Checked;
        recipients.enabled[i] = item->flags().testFlag(Qt::ItemIsEnabled);
    }
    return recipients;
}

// The flag boxes, the SMS text and both lists of an input-like page.
void sourceToWidgets(const Ui::EventSourcePage &ui, const EventSource &source)
{
    // The NC/NO radio pair and the inverted box are both set from the same flag, because pages
    // read back one or the other (see sourceFromWidgets).
    setIndex(ui.typeCombo, source.type);
    (source.inverted ? ui.contactNo : ui.contactNc)->setChecked(true);
    ui.invertedCheck->setChecked(source.inverted);
    ui.restoreCheck->setChecked(source.reportRestore);
    ui.sirenCheck->setChecked(source.siren);
    ui.voiceMessageCheck->setChecked(source.voiceMessage);
    ui.remoteCheck->setChecked(source.monitoringReport);
    ui.noAnswerCheck->setChecked(source.noAnswerNeeded);
    ui.dtmfCheck->setChecked(source.dtmfAcknowledge);
    ui.smsText->setText(source.smsText);
    setList(ui.smsList, source.sms);
    setList(ui.voiceList, source.voice);
}

void sourceFromWidgets(const Ui::EventSourcePage &ui, EventSource &source, bool invertedBox)
{
    source.type = ui.typeCombo->currentIndex();
    // The power monitor page hides its contact box (see the constructor), so its inverted flag is
    // read from the check box; every other page reads the NO radio button.
    source.inverted = invertedBox ? ui.invertedCheck->isChecked() : ui.contactNo->isChecked();
    source.reportRestore = ui.restoreCheck->isChecked();
    source.siren = ui.sirenCheck->isChecked();
    source.voiceMessage = ui.voiceMessageCheck->isChecked();
    source.monitoringReport = ui.remoteCheck->isChecked();
    source.noAnswerNeeded = ui.noAnswerCheck->isChecked();
    source.dtmfAcknowledge = ui.dtmfCheck->isChecked();
    source.smsText = ui.smsText->text();
    source.sms = listOf(ui.smsList);
    source.voice = listOf(ui.voiceList);
}

// Only the last character is checked, against the fixed set of Hungarian accented letters; empty
// text never counts.
bool hasAccent(const QString &text)
{
    static const QString accents = QStringLiteral("éáűőúöüóÉÁŰŐÚÖÜÓ");
    return !text.isEmpty() && accents.contains(text.back());
}

} // namespace

FormBinder::FormBinder(const CommunicatorPages &pages, QObject *parent)
    : QObject(parent), m_pages(pages)
{
    // 1000 caller rows and 10 SIM rows; both Contact ID grids get ContactIdDefaults::GridRows
    // rows, which is the row count every Contact ID loop here relies on.
    m_pages.callerList->ui.callerGrid->setRowCount(CallerRows);
    m_pages.callerList->ui.simGrid->setRowCount(10);
    m_pages.callerList->ui.callerGrid->horizontalHeader()->setStretchLastSection(true);
    m_pages.callerList->ui.simGrid->horizontalHeader()->setStretchLastSection(true);
    for (QTableWidget *grid :
         {m_pages.contactIdSms->ui.zoneGrid, m_pages.contactIdSms->ui.codeGrid}) {
        grid->setRowCount(TableRows);
        grid->horizontalHeader()->setStretchLastSection(true);
    }
    // The power monitor page reuses the event source page layout: its type and contact controls
    // are hidden and the voltage box is shown instead.
    m_pages.powerMonitor->ui.typeLabel->hide();
    m_pages.powerMonitor->ui.typeCombo->hide();
    m_pages.powerMonitor->ui.contactBox->hide();
    m_pages.powerMonitor->ui.voltageBox->show();
    // Controls present on every input or output page, but shown on only one: auto-alarm on input
    // 1, SMS-on-change on output 1, the expansion note on output 2.
    m_pages.inputs[0]->ui.autoAlarmCheck->show();
    m_pages.outputs[0]->ui.smsOnChangeCheck->show();
    m_pages.outputs[1]->ui.expansionNote->show();
    // The labels are set before the rules are connected; the rules then apply once to the widgets'
    // current state.
    setItemLabels();
    bindRules();
}

// --- display rules ---------------------------------------------------------------------------

void FormBinder::setItemLabels()
{
    // Input 1 names its types after the alarm panel; outputs 2-4 follow the armed state.
    QComboBox *types = m_pages.inputs[0]->ui.typeCombo;
    // Only the first six items are renamed; if the combo has fewer items, only those are renamed.
    const QStringList inputOne = {
        tr("00/ Nem használt"),   tr("01/ 24h normál bemenet"),   tr("02/ Tartalék"),
        tr("03/ Riasztó normál"), tr("04/ Riasztó késleltetett"), tr("05/ Élesít/hatástalanít")};
    for (int i = 0; i < inputOne.size() && i < types->count(); ++i)
        types->setItemText(i, inputOne[i]);
    // Outputs 2-4 (indices 1-3) rename only their ArmedState item; output 1 keeps its designed
    // text.
    for (int o = 1; o < 4; ++o)
        m_pages.outputs[o]->ui.modeCombo->setItemText(OutputSettings::ArmedState,
                                                      tr("Élesítés a kimeneten"));
}

void FormBinder::retranslate()
{
    // Runs after the Designer forms have retranslated themselves and so have put back the designed
    // item texts: labels, recipient names and redirect items are set again.
    setItemLabels();
    for (int p = int(EventPage::Input1); p <= int(EventPage::OpenClose); ++p)
        for (QListWidget *list : pageLists(EventPage(p)))
            relabel(list);
    refreshOtherPage();
    for (auto *input : m_pages.inputs)
        for (QListWidget *list : {input->ui.smsList, input->ui.voiceList})
            relabel(list);
}

void FormBinder::bindRules()
{
    // An event page's lists follow its type: "00/ Nem használt" disables them.
    auto typeRule = [](const Ui::EventSourcePage &ui) {
        // A type of 0 disables both recipient lists; any other type enables them.
        auto apply = [&ui](int type) {
            ui.smsList->setEnabled(type != 0);
            ui.voiceList->setEnabled(type != 0);
        };
        // The type combo is the connection's context object, so the connection ends when the
        // page's combo is destroyed. The immediate call matches the lists to the type shown now.
        QObject::connect(ui.typeCombo, &QComboBox::currentIndexChanged, ui.typeCombo, apply);
        apply(ui.typeCombo->currentIndex());
    };
    for (EventSourcePage *page : m_pages.inputs)
        typeRule(page->ui);
    typeRule(m_pages.tamper->ui);
    typeRule(m_pages.powerMonitor->ui);

    // The three temperature controls share one rule, so a change to any of them reapplies all the
    // dependencies.
    const auto &t = m_pages.temperature->ui;
    connect(t.typeCombo, &QComboBox::currentIndexChanged, this, &FormBinder::applyTemperatureRules);
    connect(t.maxCheck, &QCheckBox::toggled, this, &FormBinder::applyTemperatureRules);
    connect(t.minCheck, &QCheckBox::toggled, this, &FormBinder::applyTemperatureRules);
    applyTemperatureRules();

    connect(m_pages.heartbeat->ui.heartbeatCheck, &QCheckBox::toggled, this,
            &FormBinder::applyHeartbeatRules);
    applyHeartbeatRules();

    const auto &o = m_pages.other->ui;
    connect(o.redirectCheck, &QCheckBox::toggled, o.redirectCombo, &QWidget::setEnabled);
    o.redirectCombo->setEnabled(o.redirectCheck->isChecked());
    connect(o.expansionCombo, &QComboBox::currentIndexChanged, this,
            &FormBinder::applyExpansionRules);
    applyExpansionRules();
    connect(o.headerEdit, &QLineEdit::textChanged, o.headerCount,
            [label = o.headerCount](const QString &text) {
                // Example: a 3-character header leaves the label at 117; a header longer than 120
                // characters shows a negative number.
                label->setText(QString::number(SmsHeaderMaximum - text.size()));
            });

    const auto &oc = m_pages.openClose->ui;
    connect(oc.autoDisarmCheck, &QCheckBox::toggled, oc.autoDisarmSpin, &QWidget::setEnabled);
    connect(oc.autoArmCheck, &QCheckBox::toggled, oc.autoArmSpin, &QWidget::setEnabled);
    oc.autoDisarmSpin->setEnabled(oc.autoDisarmCheck->isChecked());
    oc.autoArmSpin->setEnabled(oc.autoArmCheck->isChecked());

    for (int i = 0; i < 4; ++i)
        bindOutput(i);

    // "Datanet APN" fills in the legacy server fields; the other items clear them.
    const auto &g = m_pages.monitoring->ui;
    // activated fires only on the user's choice, not when toWidgets sets the index, so a loaded
    // legacy host and IP are never overwritten by this rule.
    connect(g.legacyCombo, &QComboBox::activated, this, [g](int index) {
        g.legacyHost->setText(index == 1 ? FormCodec::datanetHost() : QString());
        g.legacyIp->setText(index == 1 ? FormCodec::datanetIp() : QString());
    });

    // Texts that go out as SMS: an accented last character earns one warning.
    for (EventSourcePage *page : {m_pages.inputs[0], m_pages.inputs[1], m_pages.inputs[2],
                                  m_pages.inputs[3], m_pages.tamper, m_pages.powerMonitor})
        watchAccents(page->ui.smsText);
    // Further one-line SMS texts on other pages are watched the same way; they all share the
    // single warning flag.
    for (QLineEdit *edit :
         {m_pages.speed->ui.smsText, m_pages.lift->ui.smsText, m_pages.heartbeat->ui.smsText,
          m_pages.antiJammer->ui.smsText, m_pages.openClose->ui.disarmText,
          m_pages.openClose->ui.armText, m_pages.other->ui.restoreText})
        watchAccents(edit);

    // The caller list's rights panel shows the selected row.
    const auto &c = m_pages.callerList->ui;
    // Only the row argument of currentCellChanged is used; the rights panel follows the current
    // row.
    connect(c.callerGrid, &QTableWidget::currentCellChanged, this,
            [this](int row) { showCallerRights(row); });
    // clicked fires only on user interaction, so the setChecked calls made by showCallerRights and
    // the rule do not re-enter callerRightClicked.
    for (QCheckBox *box : {c.rightOutput1, c.rightOutput2, c.rightOutput3, c.rightOutput4,
                           c.rightOpenClose, c.rightNoCode, c.rightDirectDtmf})
        connect(box, &QCheckBox::clicked, this, &FormBinder::callerRightClicked);
    // Caller numbers are cut to 13 characters. The shortened setText fires itemChanged once more
    // and then passes unchanged; the rights panel's title follows the text of the current row.
    connect(c.callerGrid, &QTableWidget::itemChanged, this, [c](QTableWidgetItem *item) {
        if (item->text().size() > 13)
            item->setText(item->text().left(13));
        if (item->row() == c.callerGrid->currentRow())
            c.rightsGroup->setTitle(item->text());
    });
    bindContactIdPage();
    // Jumps to the first row from the top whose number contains the search text; an empty search
    // text, or no match, leaves the selection where it is.
    connect(c.searchButton, &QPushButton::clicked, this, [c] {
        const QString wanted = c.searchEdit->text();
        for (int row = 0; row < c.callerGrid->rowCount(); ++row) {
            const QTableWidgetItem *item = c.callerGrid->item(row, 0);
            if (item && !wanted.isEmpty() && item->text().contains(wanted)) {
                c.callerGrid->setCurrentCell(row, 0);
                return;
            }
        }
    });
}

void FormBinder::bindContactIdPage()
{
    const auto &ui = m_pages.contactIdSms->ui;
    // Zone codes are 5 places wide and event codes 4; both grids cut names to
    // ContactIdDefaults::NameWidth.
    connect(ui.zoneGrid, &QTableWidget::itemChanged, this,
            [](QTableWidgetItem *item) { applyCellRule(item, 5); });
    // An edit to the name of the current row updates the label beside the recipient list.
    connect(ui.codeGrid, &QTableWidget::itemChanged, this, [this, ui](QTableWidgetItem *item) {
        applyCellRule(item, 4);
        if (item->column() == 1 && item->row() == ui.codeGrid->currentRow())
            ui.rowNameLabel->setText(item->text());
    });
    // Selecting a code row loads that row's own recipient mask into the shared recipient list.
    connect(ui.codeGrid, &QTableWidget::currentCellChanged, this,
            [this](int row) { showCodeRecipients(row); });
    connect(ui.recipientList, &QListWidget::itemChanged, this, &FormBinder::codeRecipientClicked);
}

void FormBinder::showCodeRecipients(int row)
{
    const auto &ui = m_pages.contactIdSms->ui;
    // A row outside the grid (for example -1 when nothing is selected) only clears the name label
    // and leaves the list as it is.
    if (row < 0 || row >= TableRows) {
        ui.rowNameLabel->clear();
        return;
    }
    // Raised while the list is rewritten: setList fires itemChanged for each item, and without the
    // flag codeRecipientClicked would store the half-written list into the row.
    m_settingCodeList = true;
    // The list is read as it stands, its mask replaced by the row's mask and written back, so only
    // what the mask carries changes.
    RecipientList list = listOf(ui.recipientList);
    list.setMask(m_codeRecipients[row]);
    setList(ui.recipientList, list);
    m_settingCodeList = false;
    ui.rowNameLabel->setText(cellText(ui.codeGrid, row, 1));
}

void FormBinder::codeRecipientClicked()
{
    const auto &ui = m_pages.contactIdSms->ui;
    const int row = ui.codeGrid->currentRow();
    // Ignored while a row's mask is being shown or when no valid row is current; otherwise a user
    // tick becomes the current row's mask.
    if (m_settingCodeList || row < 0 || row >= TableRows)
        return;
    m_codeRecipients[row] = listOf(ui.recipientList).mask();
    // Records that masks were set from this page; fromWidgets passes this into the form as
    // contactIdRecipientsFilled.
    m_codeRecipientsFilled = true;
}

void FormBinder::assignRecipientsToAll()
{
    const auto &ui = m_pages.contactIdSms->ui;
    const std::uint8_t mask = listOf(ui.recipientList).mask();
    // Only rows with a code get the list's mask; rows with an empty code keep whatever mask they
    // had.
    for (int row = 0; row < TableRows; ++row)
        if (!cellText(ui.codeGrid, row, 0).isEmpty())
            m_codeRecipients[row] = mask;
    m_codeRecipientsFilled = true;
}

void FormBinder::loadZoneTemplate(int languageCode)
{
    // The zone names in the language given by the code; rows past the template are cleared.
    fillGrid(m_pages.contactIdSms->ui.zoneGrid, ContactIdDefaults::zoneTemplateGrid(languageCode));
}

void FormBinder::loadDefaultCodes(int languageCode)
{
    const auto &ui = m_pages.contactIdSms->ui;
    fillGrid(ui.codeGrid, ContactIdDefaults::defaultCodeGrid(languageCode));
    // The label is set from the current row directly after the grid is refilled; when no row is
    // current, the empty cell text clears it.
    ui.rowNameLabel->setText(cellText(ui.codeGrid, ui.codeGrid->currentRow(), 1));
}

void FormBinder::watchAccents(QLineEdit *edit)
{
    // textEdited fires only for user typing, not for setText, so loading a form never warns. One
    // warning is emitted until refreshPage or refreshOtherPage clears the flag.
    connect(edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!m_accentWarningShown && hasAccent(text)) {
            m_accentWarningShown = true;
            emit accentWarning();
        }
    });
}

void FormBinder::applyTemperatureRules()
{
    const auto &t = m_pages.temperature->ui;
    // Type 0 disables every temperature control. The limit fields need both a used type and their
    // own check box.
    const bool used = t.typeCombo->currentIndex() != 0;
    t.maxCheck->setEnabled(used);
    t.minCheck->setEnabled(used);
    t.maxSpin->setEnabled(used && t.maxCheck->isChecked());
    t.minSpin->setEnabled(used && t.minCheck->isChecked());
    t.smsList->setEnabled(used);
    t.voiceList->setEnabled(used);
}

void FormBinder::applyHeartbeatRules()
{
    const auto &h = m_pages.heartbeat->ui;
    const bool on = h.heartbeatCheck->isChecked();
    // Days, hour and first-report fields are enabled only while the heartbeat box is checked.
    for (QWidget *w : {static_cast<QWidget *>(h.daysSpin), static_cast<QWidget *>(h.hourSpin),
                       static_cast<QWidget *>(h.firstSpin)})
        w->setEnabled(on);
}

void FormBinder::applyExpansionRules()
{
    // Pulse arming is offered only with expansion type 1, and the anti-jammer's second output only
    // with type 0; this touches two different pages.
    const int type = m_pages.other->ui.expansionCombo->currentIndex();
    m_pages.other->ui.pulseArmCheck->setEnabled(type == 1);
    m_pages.antiJammer->ui.output2Check->setEnabled(type == 0);
}

void FormBinder::bindOutput(int index)
{
    const auto &ui = m_pages.outputs[index]->ui;
    // Caller-ID control makes sense only with call switching, so it follows the call box.
    connect(ui.callCheck, &QCheckBox::toggled, ui.callerIdCheck, &QWidget::setEnabled);
    ui.callerIdCheck->setEnabled(ui.callCheck->isChecked());
    connect(ui.modeCombo, &QComboBox::currentIndexChanged, this,
            [this, index] { applyOutputMode(index); });
    // The output time is kept in seconds whichever unit is shown: 5 in minutes stores 300, and 5
    // in seconds stores 5.
    connect(ui.timeSpin, &QSpinBox::valueChanged, this, [this, index, ui](int value) {
        m_outputSeconds[index] = ui.unitMinutes->isChecked() ? value * 60 : value;
    });
    connect(ui.unitMinutes, &QRadioButton::toggled, this,
            [this, index](bool minutes) { setOutputUnit(index, minutes); });
}

void FormBinder::applyOutputMode(int index)
{
    const auto &ui = m_pages.outputs[index]->ui;
    const int mode = ui.modeCombo->currentIndex();
    // Modes other than Mono, Bistable and ArmedState leave the time controls as they are; of these
    // three, only Mono enables them.
    if (mode != OutputSettings::Mono && mode != OutputSettings::Bistable &&
        mode != OutputSettings::ArmedState)
        return;
    const bool timed = mode == OutputSettings::Mono;
    for (QWidget *w :
         {static_cast<QWidget *>(ui.timeSpin), static_cast<QWidget *>(ui.unitSeconds),
          static_cast<QWidget *>(ui.unitMinutes), static_cast<QWidget *>(ui.timeLabel)})
        w->setEnabled(timed);
}

// The field shows the output time in the chosen unit; the change the switch causes stores the
// field value again, so "perc" rounds the time down to whole minutes.
void FormBinder::setOutputUnit(int index, bool minutes)
{
    QSpinBox *spin = m_pages.outputs[index]->ui.timeSpin;
    // Blocked so that the range and value changes below do not run the valueChanged handler, which
    // would store a seconds count with the wrong unit.
    const QSignalBlocker block(spin);
    if (minutes) {
        spin->setRange(1, MinutesMaximum);
        // Example: 125 s becomes 2 minutes and is stored as 120 s; switching back to seconds then
        // shows 120. The range is set first, so the value is clamped into 1-1092 or 1-65535.
        spin->setValue(m_outputSeconds[index] / 60);
        m_outputSeconds[index] = spin->value() * 60;
    } else {
        spin->setRange(1, 65535);
        spin->setValue(m_outputSeconds[index]);
        m_outputSeconds[index] = spin->value();
    }
}

// --- page refresh ------------------------------------------------------------------------------

QList<QListWidget *> FormBinder::pageLists(EventPage page) const
{
    const CommunicatorPages &p = m_pages;
    switch (page) {
    case EventPage::Input1:
    case EventPage::Input2:
    case EventPage::Input3:
    case EventPage::Input4: {
        // The four input pages are consecutive EventPage values, so the offset from Input1 selects
        // the page.
        const auto &ui = p.inputs[int(page) - int(EventPage::Input1)]->ui;
        return {ui.smsList, ui.voiceList};
    }
    case EventPage::Speed:
        return {p.speed->ui.smsList, p.speed->ui.voiceList};
    case EventPage::Lift:
        return {p.lift->ui.smsList, p.lift->ui.voiceList};
    case EventPage::Tamper:
        return {p.tamper->ui.smsList, p.tamper->ui.voiceList};
    case EventPage::PowerMonitor:
        return {p.powerMonitor->ui.smsList, p.powerMonitor->ui.voiceList};
    case EventPage::Heartbeat:
        // The heartbeat page has only an SMS list, so a refresh relabels just that one.
        return {p.heartbeat->ui.smsList};
    case EventPage::Temperature:
        return {p.temperature->ui.smsList, p.temperature->ui.voiceList};
    case EventPage::AntiJammer:
        return {p.antiJammer->ui.smsList, p.antiJammer->ui.voiceList};
    case EventPage::OpenClose:
        // Open/close uses its disarm and arm lists in place of the SMS and voice lists.
        return {p.openClose->ui.disarmList, p.openClose->ui.armList};
    case EventPage::ContactIdSms:
        // An EventPage value not listed in the switch gives an empty list, so relabel and
        // refreshPage do nothing for it.
        return {p.contactIdSms->ui.recipientList};
    }
    return {};
}

void FormBinder::relabel(QListWidget *list) const
{
    const auto &ui = m_pages.phoneNumbers->ui;
    const std::array<QLineEdit *, 8> phones = {ui.phone1, ui.phone2, ui.phone3, ui.phone4,
                                               ui.phone5, ui.phone6, ui.phone7, ui.phone8};
    for (int i = 0; i < 8 && i < list->count(); ++i) {
        const QString number = phones[i]->text();
        QListWidgetItem *item = list->item(i);
        const bool blank = number.isEmpty();
        // Each item shows phone i's number, or the "Phone1"… placeholder when phone i is blank;
        // blank slots are disabled.
        item->setText(blank ? placeholder(i) : number);
        item->setFlags(blank ? item->flags() & ~Qt::ItemIsEnabled
                             : item->flags() | Qt::ItemIsEnabled);
        // A send drops a blank number's tick from an event page; the item shows it dropped
        // already. The Contact ID rows keep their own masks, written as they stand.
        if (blank && list != m_pages.contactIdSms->ui.recipientList)
            item->setCheckState(Qt::Unchecked);
    }
}

QString FormBinder::placeholder(int index)
{
    // Numbered from 1 for display, though the slot index starts at 0.
    return tr("Phone%1").arg(index + 1);
}

void FormBinder::refreshPage(EventPage page)
{
    for (QListWidget *list : pageLists(page))
        relabel(list);
    // Showing or refreshing a page allows the accent warning to appear once more.
    m_accentWarningShown = false;
}

void FormBinder::refreshOtherPage()
{
    const auto &ui = m_pages.phoneNumbers->ui;
    const std::array<QLineEdit *, 8> phones = {ui.phone1, ui.phone2, ui.phone3, ui.phone4,
                                               ui.phone5, ui.phone6, ui.phone7, ui.phone8};
    QComboBox *redirect = m_pages.other->ui.redirectCombo;
    for (int i = 0; i < 8 && i < redirect->count(); ++i) {
        const QString number = phones[i]->text();
        // The redirect combo's first eight items name the phones, with placeholders for blank
        // slots; the selected index is left untouched.
        redirect->setItemText(i, number.isEmpty() ? placeholder(i) : number);
    }
    // Reapplied here because the expansion type also governs a control on the anti-jammer page.
    applyExpansionRules();
    m_accentWarningShown = false;
}

void FormBinder::refreshBeforeSend()
{
    // Exactly the pages FormCodec lists are relabelled, so the ticks of blank phones are dropped
    // before the form is packed; the other page is refreshed as well.
    for (const EventPage page : FormCodec::PagesRefreshedBeforeSend)
        refreshPage(page);
    refreshOtherPage();
}

void FormBinder::refreshShownPage(QWidget *page)
{
    const CommunicatorPages &p = m_pages;
    // The shown widget is matched against the pages; only the first match is refreshed, and a page
    // with no event lists (and not the other page) changes nothing.
    for (int i = 0; i < 4; ++i)
        if (page == p.inputs[i])
            return refreshPage(EventPage(int(EventPage::Input1) + i));
    const std::pair<QWidget *, EventPage> pages[] = {{p.speed, EventPage::Speed},
                                                     {p.lift, EventPage::Lift},
                                                     {p.tamper, EventPage::Tamper},
                                                     {p.powerMonitor, EventPage::PowerMonitor},
                                                     {p.heartbeat, EventPage::Heartbeat},
                                                     {p.temperature, EventPage::Temperature},
                                                     {p.antiJammer, EventPage::AntiJammer},
                                                     {p.openClose, EventPage::OpenClose},
                                                     {p.contactIdSms, EventPage::ContactIdSms}};
    for (const auto &[widget, eventPage] : pages)
        if (page == widget)
            return refreshPage(eventPage);
    if (page == p.other)
        refreshOtherPage();
}

bool FormBinder::smsSecurityCodeValid() const
{
    // Valid only at exactly 4 characters; the characters themselves are not checked here.
    return m_pages.other->ui.smsCodeEdit->text().size() == 4;
}

// --- caller list rights ------------------------------------------------------------------------

void FormBinder::showCallerRights(int row)
{
    const auto &c = m_pages.callerList->ui;
    // Remembered even when out of range, so a later click finds no valid row and stores nothing.
    m_callerRow = row;
    if (row < 0 || row >= CallerRows)
        return;
    const QTableWidgetItem *item = c.callerGrid->item(row, 0);
    // The group's title is the row's number, or "Phone" for an empty row.
    c.rightsGroup->setTitle(item && !item->text().isEmpty() ? item->text() : tr("Phone"));
    const std::uint8_t rights = m_callerRights[row];
    m_settingRights = true;
    const std::array<QCheckBox *, 7> boxes = {c.rightOutput1,   c.rightOutput2,   c.rightOutput3,
                                              c.rightOutput4,   c.rightOpenClose, c.rightNoCode,
                                              c.rightDirectDtmf};
    // Bit layout of the rights byte: bits 0-3 are outputs 1-4, bit 4 open/close, bit 5 no-code,
    // bit 6 direct DTMF. For example 0x05 ticks outputs 1 and 3.
    for (int bit = 0; bit < 7; ++bit)
        boxes[bit]->setChecked((rights >> bit) & 1u);
    // Showing a row only shows it: the rule shapes the boxes, the row's byte stays as stored
    // until a box is clicked.
    applyCallerRightsRule();
    m_settingRights = false;
}

// The click rule: "Direct DTMF Control" needs one of the first five rights; "Hangmenünél nem
// kér biztonsági kódot" without it takes the first five away.
void FormBinder::applyCallerRightsRule()
{
    const auto &c = m_pages.callerList->ui;
    const std::array<QCheckBox *, 5> first = {c.rightOutput1, c.rightOutput2, c.rightOutput3,
                                              c.rightOutput4, c.rightOpenClose};
    // Example: with none of the first five ticked, direct DTMF is disabled and unticked.
    const bool any =
        std::any_of(first.begin(), first.end(), [](const QCheckBox *b) { return b->isChecked(); });
    c.rightDirectDtmf->setEnabled(any);
    if (!any)
        c.rightDirectDtmf->setChecked(false);
    // No-code without direct DTMF clears and disables the first five boxes and disables DTMF; once
    // any of the five is enabled and ticked again, the first branch re-enables DTMF.
    const bool noCodeOnly = c.rightNoCode->isChecked() && !c.rightDirectDtmf->isChecked();
    for (QCheckBox *box : first) {
        if (noCodeOnly)
            box->setChecked(false);
        box->setEnabled(!noCodeOnly);
    }
    if (noCodeOnly) {
        c.rightDirectDtmf->setEnabled(false);
        c.rightDirectDtmf->setChecked(false);
    }
}

// A click on a box: the rule, then the selected row keeps the byte the boxes show. Where the
// device keeps no rights (older firmware outside demo) the row keeps 0.
void FormBinder::callerRightClicked()
{
    const auto &c = m_pages.callerList->ui;
    applyCallerRightsRule();
    // The rule runs even while a row is only being shown; the byte is stored only for a user click
    // on a valid row.
    if (m_settingRights || m_callerRow < 0 || m_callerRow >= CallerRows)
        return;
    // An unset callback counts as rights being kept; a callback returning zero forces the row's
    // byte to 0.
    if (m_callerRightsCount && !m_callerRightsCount()) {
        m_callerRights[m_callerRow] = 0;
        return;
    }
    const std::array<QCheckBox *, 7> boxes = {c.rightOutput1,   c.rightOutput2,   c.rightOutput3,
                                              c.rightOutput4,   c.rightOpenClose, c.rightNoCode,
                                              c.rightDirectDtmf};
    // The byte is rebuilt from the boxes as the rule left them, in the same bit order that
    // showCallerRights reads.
    std::uint8_t rights = 0;
    for (int bit = 0; bit < 7; ++bit)
        if (boxes[bit]->isChecked())
            rights |= std::uint8_t(1u << bit);
    m_callerRights[m_callerRow] = rights;
}

// --- transfers ---------------------------------------------------------------------------------

void FormBinder::toWidgets(const CommunicatorForm &form)
{
    // Writes every page from the form. Each state this binder keeps apart from the widgets (output
    // seconds, caller rights, Contact ID masks) is overwritten from the form too, so the result
    // does not depend on earlier edits.
    const CommunicatorPages &p = m_pages;

    const auto &ph = p.phoneNumbers->ui;
    const std::array<QLineEdit *, 8> phones = {ph.phone1, ph.phone2, ph.phone3, ph.phone4,
                                               ph.phone5, ph.phone6, ph.phone7, ph.phone8};
    for (int i = 0; i < 8; ++i)
        phones[i]->setText(form.phones[i]);

    const auto &b = p.basicData->ui;
    const std::array<QLineEdit *, 6> customer = {b.customerName, b.installAddress,   b.gsmNumber,
                                                 b.panelType,    b.communicatorType, b.installDate};
    for (int i = 0; i < 6; ++i)
        customer[i]->setText(form.customer[i]);

    for (int i = 0; i < 4; ++i)
        sourceToWidgets(p.inputs[i]->ui, form.inputs[i]);
    p.inputs[0]->ui.autoAlarmCheck->setChecked(form.autoAlarmOnPowerUp);
    sourceToWidgets(p.tamper->ui, form.tamper);
    sourceToWidgets(p.powerMonitor->ui, form.powerMonitor);
    // An out-of-range stored voltage index shows no selection, as in every setIndex call.
    setIndex(p.powerMonitor->ui.voltageCombo, form.powerAlarmVoltage);

    // Speed and lift pages hold only part of an event source: no type, siren or answer flags are
    // shown or read there.
    const auto limitPage = [](auto &ui, const EventSource &source) {
        ui.invertedCheck->setChecked(source.inverted);
        ui.restoreCheck->setChecked(source.reportRestore);
        ui.smsText->setText(source.smsText);
        setList(ui.smsList, source.sms);
        setList(ui.voiceList, source.voice);
    };
    limitPage(p.speed->ui, form.speed);
    p.speed->ui.limitSpin->setValue(form.speedLimitKmh);
    limitPage(p.lift->ui, form.lift);
    p.lift->ui.sensitivitySpin->setValue(form.liftSensitivity);

    const auto &h = p.heartbeat->ui;
    h.heartbeatCheck->setChecked(form.heartbeatEnabled);
    h.daysSpin->setValue(form.heartbeatDays);
    h.hourSpin->setValue(form.heartbeatHour);
    h.firstSpin->setValue(form.heartbeatFirstAfterDays);
    h.smsText->setText(form.heartbeatText);
    setList(h.smsList, form.heartbeatSms);
    h.voiceFirstCheck->setChecked(form.heartbeatVoiceCallToPhone1);

    const auto &t = p.temperature->ui;
    setIndex(t.typeCombo, form.temperature.type);
    t.invertedCheck->setChecked(form.temperature.inverted);
    t.restoreCheck->setChecked(form.temperature.reportRestore);
    t.maxCheck->setChecked(form.maxTemperature.enabled);
    t.maxSpin->setValue(form.maxTemperature.celsius);
    t.minCheck->setChecked(form.minTemperature.enabled);
    t.minSpin->setValue(form.minTemperature.celsius);
    setList(t.smsList, form.temperature.sms);
    setList(t.voiceList, form.temperature.voice);
    // The stored values are written first; the rule then enables the controls to match them.
    applyTemperatureRules();

    const auto &j = p.antiJammer->ui;
    j.sirenCheck->setChecked(form.antiJammer.siren);
    j.remoteCheck->setChecked(form.antiJammer.monitoringReport);
    j.smsText->setText(form.antiJammer.smsText);
    setList(j.smsList, form.antiJammer.sms);
    setList(j.voiceList, form.antiJammer.voice);
    j.output1Check->setChecked(form.jammerOutput1);
    j.output2Check->setChecked(form.jammerOutput2);

    const auto &oc = p.openClose->ui;
    oc.disarmText->setText(form.disarmText);
    oc.armText->setText(form.armText);
    setList(oc.disarmList, form.disarmSms);
    setList(oc.armList, form.armSms);
    oc.autoDisarmCheck->setChecked(form.autoDisarmEnabled);
    oc.autoDisarmSpin->setValue(form.autoDisarmHour);
    oc.autoArmCheck->setChecked(form.autoArmEnabled);
    oc.autoArmSpin->setValue(form.autoArmHour);
    oc.controlSmsCheck->setChecked(form.smsToControllerOnArming);

    for (int i = 0; i < 4; ++i) {
        const OutputSettings &out = form.outputs[i];
        const auto &ui = p.outputs[i]->ui;
        setIndex(ui.modeCombo, out.mode);
        ui.alarmCheck->setChecked(out.switchOnAlarm);
        ui.callCheck->setChecked(out.switchByCall);
        ui.callerIdCheck->setChecked(out.callerIdControl);
        ui.smsOnChangeCheck->setChecked(out.smsOnChange);
        {
            // The radio signals are blocked so that setOutputUnit does not rescale the stored time
            // while the unit is set.
            const QSignalBlocker blockMinutes(ui.unitMinutes);
            const QSignalBlocker blockSeconds(ui.unitSeconds);
            (out.unitMinutes ? ui.unitMinutes : ui.unitSeconds)->setChecked(true);
        }
        // The spin box is also blocked, so the time is stored directly below rather than derived
        // from the shown value.
        const QSignalBlocker blockTime(ui.timeSpin);
        if (out.unitMinutes) {
            ui.timeSpin->setRange(1, MinutesMaximum);
            ui.timeSpin->setValue(out.timeSeconds / 60);
        } else {
            ui.timeSpin->setRange(1, 65535);
            ui.timeSpin->setValue(out.timeSeconds);
        }
        // The exact seconds are kept even when minutes are shown: 90 s in minutes shows 1 and is
        // still written back as 90 until the field or the unit changes.
        m_outputSeconds[i] = out.timeSeconds;
        applyOutputMode(i);
    }

    const auto &o = p.other->ui;
    o.smsCodeEdit->setText(form.smsSecurityCode);
    o.pcCodeEdit->setText(form.pcSecurityCode);
    o.restoreText->setText(form.restoreText);
    o.redirectCheck->setChecked(form.smsRedirect);
    setIndex(o.redirectCombo, form.smsRedirectPhone);
    o.ringSpin->setValue(form.ringSeconds);
    o.repeatSpin->setValue(form.callRepetitions);
    setIndex(o.filterCombo, form.inputFilter);
    o.dailyLimitSpin->setValue(form.dailySmsLimit);
    o.retrySpin->setValue(form.smsRetries);
    o.entrySpin->setValue(form.entryDelaySeconds);
    o.exitSpin->setValue(form.exitDelaySeconds);
    setIndex(o.expansionCombo, form.expansionType);
    o.pulseArmCheck->setChecked(form.armWithPulse);
    o.talkSpin->setValue(form.maxTalkSeconds);
    o.circularCallCheck->setChecked(form.circularCalling);
    o.ledOffCheck->setChecked(form.ledsOffWhenClosed);
    o.saveOutputCheck->setChecked(form.saveOutputState);
    o.callerArmCheck->setChecked(form.callerIdArming);
    o.microphoneCheck->setChecked(form.microphoneMode);
    o.voiceMenuOffCheck->setChecked(form.voiceMenuDisabled);
    o.cidLogCheck->setChecked(form.contactIdLogging);
    o.headerEdit->setText(form.smsHeader);
    p.callerList->ui.simAllBlockedCheck->setChecked(form.simAllNumbersBlocked);
    p.voice->ui.idMessageCheck->setChecked(form.idMessageBeforeEvent);

    const auto &m = p.monitoring->ui;
    m.stationPhone1->setText(form.monitoringPhone1);
    m.stationPhone2->setText(form.monitoringPhone2);
    m.accountEdit->setText(form.accountCode);
    m.heartbeatCidCheck->setChecked(form.heartbeatContactId);
    m.openCloseCidCheck->setChecked(form.openCloseContactId);
    m.cycleSpin->setValue(form.heartbeatCycleMinutes);
    // The last three own codes (test, heartbeat, open/close) have no zone field; their zones in
    // the form are left untouched both ways.
    const std::array<std::pair<QLineEdit *, QLineEdit *>, CommunicatorForm::OwnCodeCount> codes = {
        {{m.in1Code, m.in1Zone},
         {m.in2Code, m.in2Zone},
         {m.in3Code, m.in3Zone},
         {m.in4Code, m.in4Zone},
         {m.tamperCode, m.tamperZone},
         {m.powerCode, m.powerZone},
         {m.testCode, nullptr},
         {m.heartbeatCode, nullptr},
         {m.openCloseCode, nullptr}}};
    for (int k = 0; k < CommunicatorForm::OwnCodeCount; ++k) {
        codes[k].first->setText(form.ownCodes[k].code);
        if (codes[k].second)
            codes[k].second->setText(form.ownCodes[k].zone);
    }
    m.testPeriodSpin->setValue(form.testReportMinutes);
    (form.accountFromTipRing ? m.accountTipRing : m.accountSet)->setChecked(true);
    m.ownGprsCheck->setChecked(form.ownEventsOverGprs);
    m.kissoffCheck->setChecked(form.kissoffOnSuccess);
    const auto servers = serverControls(m);
    for (int s = 0; s < 4; ++s) {
        const ServerBlock &server = form.servers[s];
        const ServerControls &c = servers[s];
        // The APN, DNS and key fields are combos whose text can be edited, so any text stored in
        // the form is shown, whether or not it is one of the items.
        c.apn->setEditText(server.apn);
        c.user->setText(server.userName);
        c.password->setText(server.password);
        c.dns1->setEditText(server.dns1);
        c.dns2->setEditText(server.dns2);
        c.key->setEditText(server.key);
        c.address->setText(server.address);
        c.port->setText(server.port);
        setIndex(c.protocol, server.protocol);
        // The transport combo's item 1 means TCP and item 0 the other transport.
        c.transport->setCurrentIndex(server.tcp ? 1 : 0);
    }
    setIndex(m.legacyCombo, form.legacyApn);
    m.legacyHost->setText(form.legacyHost);
    m.legacyIp->setText(form.legacyIp);

    const auto &l = p.lineSimulator->ui;
    setIndex(l.lineModeCombo, form.lineSimulatorMode);
    l.lineVoltageSpin->setValue(form.lineVoltage);
    l.allToLineCheck->setChecked(form.allCallsToLine);
    l.dialToneOffCheck->setChecked(form.dialToneDisabled);
    l.dtmfTxSpin->setValue(form.dtmfTxGain);
    l.dtmfRxSpin->setValue(form.dtmfRxGain);
    l.pstnTxSpin->setValue(form.pstnTxGain);
    l.pstnRxSpin->setValue(form.pstnRxGain);
    setIndex(l.txLevelCombo, form.txLevel);
    setIndex(l.rxLevelCombo, form.rxLevel);

    const auto &g = p.gps->ui;
    g.gpsUseCheck->setChecked(form.gpsReceiverUsed);
    g.nmeaCheck->setChecked(form.nmeaCodes);
    g.special1Check->setChecked(form.gpsSpecialMode1);
    g.logPeriodSpin->setValue(form.gpsLogSeconds);
    g.sendPeriodSpin->setValue(form.gprsSendSeconds);

    p.contactIdSms->ui.smsThenCallCheck->setChecked(form.voiceCallAfterSms);
    {
        const auto &cid = p.contactIdSms->ui;
        for (int row = 0; row < TableRows; ++row) {
            setCell(cid.zoneGrid, row, 0, form.zoneNames[row].code);
            setCell(cid.zoneGrid, row, 1, form.zoneNames[row].name);
            setCell(cid.codeGrid, row, 0, form.contactIds[row].code);
            setCell(cid.codeGrid, row, 1, form.contactIds[row].name);
            // The per-row masks are loaded directly; the list widget shows them only when a row is
            // selected.
            m_codeRecipients[row] = form.contactIds[row].recipients;
        }
        m_codeRecipientsFilled = form.contactIdRecipientsFilled;
        // Guarded, so setting the shared list does not overwrite the current row's mask through
        // codeRecipientClicked.
        m_settingCodeList = true;
        setList(cid.recipientList, form.contactIdRecipientList);
        m_settingCodeList = false;
        if (cid.codeGrid->currentRow() >= 0)
            showCodeRecipients(cid.codeGrid->currentRow());
    }

    QTableWidget *grid = p.callerList->ui.callerGrid;
    for (int row = 0; row < CallerRows; ++row) {
        const QString &number = form.callers[row].number;
        QTableWidgetItem *item = grid->item(row, 0);
        // An empty number with no item keeps the grid sparse; an existing item always takes the
        // stored text, so old numbers are cleared.
        if (!item && number.isEmpty())
            ;
        else if (!item)
            grid->setItem(row, 0, new QTableWidgetItem(number));
        else
            item->setText(number);
        m_callerRights[row] = form.callers[row].rights;
    }
    // The rights panel is redrawn for the selected row from the bytes just loaded.
    showCallerRights(grid->currentRow());

    // The lists show the numbers as they stand now.
    for (int page = int(EventPage::Input1); page <= int(EventPage::OpenClose); ++page)
        for (QListWidget *list : pageLists(EventPage(page))) {
            // relabel enables items by whether their phone is blank and unticks the blank ones;
            // the enabled flags the form just set are saved and restored, while the dropped ticks
            // stay dropped.
            const auto enabled = listOf(list).enabled;
            relabel(list);
            for (int i = 0; i < 8; ++i) // keep the form's enabled state until the next refresh
                list->item(i)->setFlags(enabled[i] ? list->item(i)->flags() | Qt::ItemIsEnabled
                                                   : list->item(i)->flags() & ~Qt::ItemIsEnabled);
        }
    // The redirect combo's item names follow the phone numbers just loaded.
    refreshOtherPage();
}

void FormBinder::fromWidgets(CommunicatorForm &form) const
{
    // Reads every page back into the form, the reverse of toWidgets, including the binder's own
    // output seconds, rights bytes and recipient masks.
    const CommunicatorPages &p = m_pages;

    const auto &ph = p.phoneNumbers->ui;
    const std::array<QLineEdit *, 8> phones = {ph.phone1, ph.phone2, ph.phone3, ph.phone4,
                                               ph.phone5, ph.phone6, ph.phone7, ph.phone8};
    for (int i = 0; i < 8; ++i)
        form.phones[i] = phones[i]->text();

    const auto &b = p.basicData->ui;
    const std::array<QLineEdit *, 6> customer = {b.customerName, b.installAddress,   b.gsmNumber,
                                                 b.panelType,    b.communicatorType, b.installDate};
    for (int i = 0; i < 6; ++i)
        form.customer[i] = customer[i]->text();

    for (int i = 0; i < 4; ++i)
        sourceFromWidgets(p.inputs[i]->ui, form.inputs[i], false);
    form.autoAlarmOnPowerUp = p.inputs[0]->ui.autoAlarmCheck->isChecked();
    sourceFromWidgets(p.tamper->ui, form.tamper, false);
    // Only the power monitor reads its inverted flag from the check box, because its NC/NO radio
    // buttons are hidden.
    sourceFromWidgets(p.powerMonitor->ui, form.powerMonitor, true);
    form.powerAlarmVoltage = p.powerMonitor->ui.voltageCombo->currentIndex();

    const auto limitPage = [](const auto &ui, EventSource &source) {
        source.inverted = ui.invertedCheck->isChecked();
        source.reportRestore = ui.restoreCheck->isChecked();
        source.smsText = ui.smsText->text();
        source.sms = listOf(ui.smsList);
        source.voice = listOf(ui.voiceList);
    };
    limitPage(p.speed->ui, form.speed);
    form.speedLimitKmh = p.speed->ui.limitSpin->value();
    limitPage(p.lift->ui, form.lift);
    form.liftSensitivity = p.lift->ui.sensitivitySpin->value();

    const auto &h = p.heartbeat->ui;
    form.heartbeatEnabled = h.heartbeatCheck->isChecked();
    form.heartbeatDays = h.daysSpin->value();
    form.heartbeatHour = h.hourSpin->value();
    form.heartbeatFirstAfterDays = h.firstSpin->value();
    form.heartbeatText = h.smsText->text();
    form.heartbeatSms = listOf(h.smsList);
    form.heartbeatVoiceCallToPhone1 = h.voiceFirstCheck->isChecked();

    const auto &t = p.temperature->ui;
    form.temperature.type = t.typeCombo->currentIndex();
    form.temperature.inverted = t.invertedCheck->isChecked();
    form.temperature.reportRestore = t.restoreCheck->isChecked();
    form.maxTemperature = {t.maxCheck->isChecked(), t.maxSpin->value()};
    form.minTemperature = {t.minCheck->isChecked(), t.minSpin->value()};
    form.temperature.sms = listOf(t.smsList);
    form.temperature.voice = listOf(t.voiceList);

    const auto &j = p.antiJammer->ui;
    form.antiJammer.siren = j.sirenCheck->isChecked();
    form.antiJammer.monitoringReport = j.remoteCheck->isChecked();
    form.antiJammer.smsText = j.smsText->text();
    form.antiJammer.sms = listOf(j.smsList);
    form.antiJammer.voice = listOf(j.voiceList);
    form.jammerOutput1 = j.output1Check->isChecked();
    form.jammerOutput2 = j.output2Check->isChecked();

    const auto &oc = p.openClose->ui;
    form.disarmText = oc.disarmText->text();
    form.armText = oc.armText->text();
    form.disarmSms = listOf(oc.disarmList);
    form.armSms = listOf(oc.armList);
    form.autoDisarmEnabled = oc.autoDisarmCheck->isChecked();
    form.autoDisarmHour = oc.autoDisarmSpin->value();
    form.autoArmEnabled = oc.autoArmCheck->isChecked();
    form.autoArmHour = oc.autoArmSpin->value();
    form.smsToControllerOnArming = oc.controlSmsCheck->isChecked();

    for (int i = 0; i < 4; ++i) {
        OutputSettings &out = form.outputs[i];
        const auto &ui = p.outputs[i]->ui;
        out.mode = ui.modeCombo->currentIndex();
        out.switchOnAlarm = ui.alarmCheck->isChecked();
        out.switchByCall = ui.callCheck->isChecked();
        out.callerIdControl = ui.callerIdCheck->isChecked();
        out.smsOnChange = ui.smsOnChangeCheck->isChecked();
        // The time comes from the stored seconds, not the spin box, so a time kept to the second
        // survives a minutes display.
        out.timeSeconds = m_outputSeconds[i];
        out.unitMinutes = ui.unitMinutes->isChecked();
    }

    const auto &o = p.other->ui;
    form.smsSecurityCode = o.smsCodeEdit->text();
    form.pcSecurityCode = o.pcCodeEdit->text();
    form.restoreText = o.restoreText->text();
    form.smsRedirect = o.redirectCheck->isChecked();
    // -1 when the redirect combo shows no selection.
    form.smsRedirectPhone = o.redirectCombo->currentIndex();
    form.ringSeconds = o.ringSpin->value();
    form.callRepetitions = o.repeatSpin->value();
    form.inputFilter = o.filterCombo->currentIndex();
    form.dailySmsLimit = o.dailyLimitSpin->value();
    form.smsRetries = o.retrySpin->value();
    form.entryDelaySeconds = o.entrySpin->value();
    form.exitDelaySeconds = o.exitSpin->value();
    form.expansionType = o.expansionCombo->currentIndex();
    form.armWithPulse = o.pulseArmCheck->isChecked();
    form.maxTalkSeconds = o.talkSpin->value();
    form.circularCalling = o.circularCallCheck->isChecked();
    form.ledsOffWhenClosed = o.ledOffCheck->isChecked();
    form.saveOutputState = o.saveOutputCheck->isChecked();
    form.callerIdArming = o.callerArmCheck->isChecked();
    form.microphoneMode = o.microphoneCheck->isChecked();
    form.voiceMenuDisabled = o.voiceMenuOffCheck->isChecked();
    form.contactIdLogging = o.cidLogCheck->isChecked();
    form.smsHeader = o.headerEdit->text();
    form.simAllNumbersBlocked = p.callerList->ui.simAllBlockedCheck->isChecked();
    form.idMessageBeforeEvent = p.voice->ui.idMessageCheck->isChecked();

    const auto &m = p.monitoring->ui;
    form.monitoringPhone1 = m.stationPhone1->text();
    form.monitoringPhone2 = m.stationPhone2->text();
    form.accountCode = m.accountEdit->text();
    form.heartbeatContactId = m.heartbeatCidCheck->isChecked();
    form.openCloseContactId = m.openCloseCidCheck->isChecked();
    form.heartbeatCycleMinutes = m.cycleSpin->value();
    const std::array<std::pair<QLineEdit *, QLineEdit *>, CommunicatorForm::OwnCodeCount> codes = {
        {{m.in1Code, m.in1Zone},
         {m.in2Code, m.in2Zone},
         {m.in3Code, m.in3Zone},
         {m.in4Code, m.in4Zone},
         {m.tamperCode, m.tamperZone},
         {m.powerCode, m.powerZone},
         {m.testCode, nullptr},
         {m.heartbeatCode, nullptr},
         {m.openCloseCode, nullptr}}};
    for (int k = 0; k < CommunicatorForm::OwnCodeCount; ++k) {
        form.ownCodes[k].code = codes[k].first->text();
        if (codes[k].second)
            form.ownCodes[k].zone = codes[k].second->text();
    }
    form.testReportMinutes = m.testPeriodSpin->value();
    // The tip/ring radio alone decides the flag; the other radio is its unticked alternative.
    form.accountFromTipRing = m.accountTipRing->isChecked();
    form.ownEventsOverGprs = m.ownGprsCheck->isChecked();
    form.kissoffOnSuccess = m.kissoffCheck->isChecked();
    const auto servers = serverControls(m);
    for (int s = 0; s < 4; ++s) {
        ServerBlock &server = form.servers[s];
        const ServerControls &c = servers[s];
        server.apn = c.apn->currentText();
        server.userName = c.user->text();
        server.password = c.password->text();
        server.dns1 = c.dns1->currentText();
        server.dns2 = c.dns2->currentText();
        server.key = c.key->currentText();
        server.address = c.address->text();
        server.port = c.port->text();
        server.protocol = c.protocol->currentIndex();
        // Transport item 1 means TCP, matching toWidgets.
        server.tcp = c.transport->currentIndex() == 1;
    }
    form.legacyApn = m.legacyCombo->currentIndex();
    form.legacyHost = m.legacyHost->text();
    form.legacyIp = m.legacyIp->text();

    const auto &l = p.lineSimulator->ui;
    form.lineSimulatorMode = l.lineModeCombo->currentIndex();
    form.lineVoltage = l.lineVoltageSpin->value();
    form.allCallsToLine = l.allToLineCheck->isChecked();
    form.dialToneDisabled = l.dialToneOffCheck->isChecked();
    form.dtmfTxGain = l.dtmfTxSpin->value();
    form.dtmfRxGain = l.dtmfRxSpin->value();
    form.pstnTxGain = l.pstnTxSpin->value();
    form.pstnRxGain = l.pstnRxSpin->value();
    form.txLevel = l.txLevelCombo->currentIndex();
    form.rxLevel = l.rxLevelCombo->currentIndex();

    const auto &g = p.gps->ui;
    form.gpsReceiverUsed = g.gpsUseCheck->isChecked();
    form.nmeaCodes = g.nmeaCheck->isChecked();
    form.gpsSpecialMode1 = g.special1Check->isChecked();
    form.gpsLogSeconds = g.logPeriodSpin->value();
    form.gprsSendSeconds = g.sendPeriodSpin->value();

    form.voiceCallAfterSms = p.contactIdSms->ui.smsThenCallCheck->isChecked();
    {
        const auto &cid = p.contactIdSms->ui;
        for (int row = 0; row < TableRows; ++row) {
            // Cells without items read as empty text, so unused rows come back as empty codes and
            // names.
            form.zoneNames[row] = {cellText(cid.zoneGrid, row, 0), cellText(cid.zoneGrid, row, 1)};
            form.contactIds[row] = {cellText(cid.codeGrid, row, 0), cellText(cid.codeGrid, row, 1),
                                    m_codeRecipients[row]};
        }
        // Passes on whether masks were ever set from the page, along with the shared list's
        // current state.
        form.contactIdRecipientsFilled = m_codeRecipientsFilled;
        form.contactIdRecipientList = listOf(cid.recipientList);
    }

    const QTableWidget *grid = p.callerList->ui.callerGrid;
    for (int row = 0; row < CallerRows; ++row) {
        const QTableWidgetItem *item = grid->item(row, 0);
        // A row without an item reads as an empty number; its rights byte is still copied from the
        // binder's array.
        form.callers[row].number = item ? item->text() : QString();
        form.callers[row].rights = m_callerRights[row];
    }
}

/*
 * A modal dialog that edits one GateView::Options value: the notification phone, the power failure
 * SMS with its alarm voltage and text, the restore and forwarding switches, and the heartbeat
 * message with its schedule. setOptions copies a value into the widgets and options() reads them
 * back field by field, so a caller loads with setOptions before showing the dialog and reads
 * options() after the close button accepts it. The heartbeat checkbox enables the three schedule
 * spin boxes through heartbeatToggled. retranslate sets every visible text again when the language
 * changes.
 */
#include "GateOptionsWindow.h"

#include "ui/config/InputGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {
// The power failure thresholds of the "Tápmonitor" page, in its order.
const char *const Voltages[] = {"7V",  "8V",    "9V",  "9,5V",  "10V", "10,5V",
                                "11V", "11,5V", "12V", "12,5V", "13V"};
} // namespace

// Builds the grid from top to bottom with one running row counter. Single widgets span both
// columns; a label and its field share a row. Default options are loaded last, so the combo index
// and the spin boxes' enabled state match a fresh value before first use.
GateOptionsWindow::GateOptionsWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GateOptionsWindow"));
    setModal(true);
    // Wide enough for a whole SMS text in one line.
    setMinimumWidth(480);
    auto *grid = new QGridLayout(this);
    int row = 0;
    m_phoneLabel = new QLabel(this);
    m_phoneLabel->setWordWrap(true);
    m_phone = new QLineEdit(this);
    m_phone->setObjectName(QStringLiteral("notificationPhone"));
    InputGuard::attach(m_phone, &FieldInput::phoneNumber);
    grid->addWidget(m_phoneLabel, row++, 0, 1, 2);
    grid->addWidget(m_phone, row++, 0, 1, 2);

    m_powerFailure = new QCheckBox(this);
    m_powerFailure->setObjectName(QStringLiteral("powerFailureCheck"));
    grid->addWidget(m_powerFailure, row++, 0, 1, 2);
    m_voltageLabel = new QLabel(this);
    m_voltage = new QComboBox(this);
    m_voltage->setObjectName(QStringLiteral("voltageCombo"));
    // The combo index is the stored powerAlarmVoltage value: index 0 is "7V" and index 3 is
    // "9,5V", so reordering Voltages changes what stored values mean.
    for (const char *v : Voltages)
        m_voltage->addItem(QString::fromLatin1(v));
    grid->addWidget(m_voltageLabel, row, 0);
    grid->addWidget(m_voltage, row++, 1);
    m_powerTextLabel = new QLabel(this);
    m_powerText = new QLineEdit(this);
    m_powerText->setObjectName(QStringLiteral("powerText"));
    // The power failure text is capped at 31 characters, while the heartbeat text below is capped
    // at 32.
    m_powerText->setMaxLength(31);
    grid->addWidget(m_powerTextLabel, row, 0);
    grid->addWidget(m_powerText, row++, 1);
    m_powerRestore = new QCheckBox(this);
    m_powerRestore->setObjectName(QStringLiteral("powerRestoreCheck"));
    grid->addWidget(m_powerRestore, row++, 0, 1, 2);
    m_forwarding = new QCheckBox(this);
    m_forwarding->setObjectName(QStringLiteral("forwardingCheck"));
    grid->addWidget(m_forwarding, row++, 0, 1, 2);

    m_heartbeat = new QCheckBox(this);
    m_heartbeat->setObjectName(QStringLiteral("heartbeatCheck"));
    grid->addWidget(m_heartbeat, row++, 0, 1, 2);
    m_heartbeatTextLabel = new QLabel(this);
    m_heartbeatText = new QLineEdit(this);
    m_heartbeatText->setObjectName(QStringLiteral("heartbeatText"));
    m_heartbeatText->setMaxLength(32);
    grid->addWidget(m_heartbeatTextLabel, row, 0);
    grid->addWidget(m_heartbeatText, row++, 1);
    // Captures row by reference, so each call fills one row and advances the counter. The number
    // sits right-aligned in column 0 and its label follows in column 1, so a row reads like "7
    // naponként".
    const auto spin = [&](QSpinBox *&box, QLabel *&label, const char *name, int min, int max) {
        box = new QSpinBox(this);
        box->setObjectName(QLatin1String(name));
        box->setRange(min, max);
        label = new QLabel(this);
        grid->addWidget(box, row, 0, Qt::AlignRight);
        grid->addWidget(label, row++, 1);
    };
    // The spin boxes clamp whatever setOptions gives them: days to 1-255, hour to 0-23, first to
    // 0-255.
    spin(m_days, m_daysLabel, "heartbeatDays", 1, 255);
    spin(m_hour, m_hourLabel, "heartbeatHour", 0, 23);
    spin(m_first, m_firstLabel, "heartbeatFirst", 0, 255);
    // Connected only after the three spin boxes exist, because the slot touches all of them.
    connect(m_heartbeat, &QCheckBox::toggled, this, &GateOptionsWindow::heartbeatToggled);

    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(m_close, row++, 1, Qt::AlignRight);

    // Must follow the creation of every widget, since setOptions and retranslate dereference all
    // of them.
    setOptions(GateView::Options());
    retranslate();
}

void GateOptionsWindow::setOptions(const GateView::Options &o)
{
    m_phone->setText(o.notificationPhone);
    m_powerFailure->setChecked(o.powerFailureSms);
    // A stored index beyond the list sets index -1, which leaves the combo blank instead of
    // showing a wrong voltage. options() then returns -1 for it.
    m_voltage->setCurrentIndex(o.powerAlarmVoltage < m_voltage->count() ? o.powerAlarmVoltage : -1);
    m_powerText->setText(o.powerFailureText);
    m_powerRestore->setChecked(o.powerRestoreSms);
    m_forwarding->setChecked(o.smsForwarding);
    m_heartbeat->setChecked(o.heartbeat);
    m_heartbeatText->setText(o.heartbeatText);
    m_days->setValue(o.heartbeatDays);
    m_hour->setValue(o.heartbeatHour);
    m_first->setValue(o.heartbeatFirstAfterDays);
    // Called directly because setChecked emits toggled only when the state actually changes.
    // Without this call, an already matching checkbox would leave the spin boxes' enabled state
    // stale.
    heartbeatToggled(o.heartbeat);
}

GateView::Options GateOptionsWindow::options() const
{
    GateView::Options o;
    o.notificationPhone = m_phone->text();
    o.powerFailureSms = m_powerFailure->isChecked();
    // Gives -1 while the combo is blank, after an out-of-range value from setOptions.
    o.powerAlarmVoltage = m_voltage->currentIndex();
    o.powerFailureText = m_powerText->text();
    o.powerRestoreSms = m_powerRestore->isChecked();
    o.smsForwarding = m_forwarding->isChecked();
    o.heartbeat = m_heartbeat->isChecked();
    o.heartbeatText = m_heartbeatText->text();
    o.heartbeatDays = m_days->value();
    o.heartbeatHour = m_hour->value();
    o.heartbeatFirstAfterDays = m_first->value();
    return o;
}

void GateOptionsWindow::heartbeatToggled(bool on)
{
    // Only the schedule spin boxes follow the checkbox; the heartbeat text field stays enabled
    // either way.
    for (QWidget *w : {static_cast<QWidget *>(m_days), static_cast<QWidget *>(m_hour),
                       static_cast<QWidget *>(m_first)})
        w->setEnabled(on);
}

// Every caption goes through tr, so this runs from the constructor and again on each
// LanguageChange.
void GateOptionsWindow::retranslate()
{
    setWindowTitle(tr("Egyéb beállítások"));
    m_phoneLabel->setText(tr("Értesítendő telefonszám (táphiba, táphiba visszaállás, életjel, SMS "
                             "továbbítás)"));
    m_powerFailure->setText(tr("Táphiba értesítés"));
    m_voltageLabel->setText(tr("Értesítési érték"));
    m_powerTextLabel->setText(tr("SMS szöveg"));
    m_powerRestore->setText(tr("Táphiba visszaállás értesítés"));
    m_forwarding->setText(tr("SMS továbbítás"));
    m_heartbeat->setText(tr("Életjel küldés"));
    m_heartbeatTextLabel->setText(tr("SMS szöveg:"));
    m_daysLabel->setText(tr("naponként"));
    m_hourLabel->setText(tr("órakor küldés"));
    m_firstLabel->setText(tr("nap múlva az első"));
    m_close->setText(tr("OK"));
}

void GateOptionsWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The event is passed on to QDialog after the texts are updated.
    QDialog::changeEvent(event);
}

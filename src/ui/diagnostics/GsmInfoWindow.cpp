/*
 * Shows what the GSM modem reports about itself in eight read-only fields, filled through the
 * session's modem exchange. reread() empties the window and asks the modem for its information.
 * The exchange then signals each field as it arrives, status text along the way and a finished
 * flag, and the constructor's connections route these to the fields and the status line. Opening
 * the window only empties it; closing it hands the modem function back through the session.
 */
#include "GsmInfoWindow.h"

#include "session/CommunicatorSession.h"
#include "ui/app/BusyNotice.h"
#include "ui/app/CommandGuard.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Captions in the order of Row, so index i labels row i. The context must be the class name for
// tr() in retranslate() to find their translations.
const char *const RowLabels[GsmInfoWindow::RowCount] = {
    QT_TRANSLATE_NOOP("GsmInfoWindow", "Network:"),
    QT_TRANSLATE_NOOP("GsmInfoWindow", "SIM900 software:"),
    QT_TRANSLATE_NOOP("GsmInfoWindow", "Jammer detect:"),
    QT_TRANSLATE_NOOP("GsmInfoWindow", "IMEI number:"),
    QT_TRANSLATE_NOOP("GsmInfoWindow", "SIM card number:"),
    QT_TRANSLATE_NOOP("GsmInfoWindow", "SMS service number:"),
    QT_TRANSLATE_NOOP("GsmInfoWindow", "Network type:"),
    QT_TRANSLATE_NOOP("GsmInfoWindow", "Network name:"),
};
} // namespace

GsmInfoWindow::GsmInfoWindow(CommunicatorSession &session, QWidget *parent)
    : QWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("GsmInfoWindow"));
    setWindowModality(Qt::ApplicationModal);
    resize(460, 320);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    for (int row = 0; row < RowCount; ++row) {
        auto *label = new QLabel(this);
        auto *field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("field%1").arg(row));
        field->setReadOnly(true);
        form->addRow(label, field);
        m_labels << label;
        m_fields << field;
    }
    layout->addLayout(form);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLabel"));
    // Plain text, so status or refusal text from the modem is shown literally and never read as
    // markup.
    m_status->setTextFormat(Qt::PlainText);
    layout->addWidget(m_status);
    layout->addWidget(new BusyNotice(
        m_session.engine(),
        [this] {
            // The notice's predicate is true only while the modem runs this window's function on
            // the engine, not some other modem command.
            return m_session.modem().running(m_session.engine()) &&
                   m_session.modem().function() == CommandEngine::GsmInfoFirst;
        },
        this));
    auto *buttons = new QHBoxLayout;
    m_reread = new QPushButton(this);
    m_reread->setObjectName(QStringLiteral("rereadButton"));
    m_reread->setDefault(true);
    m_exit = new QPushButton(this);
    m_exit->setObjectName(QStringLiteral("exitButton"));
    buttons->addWidget(m_reread);
    buttons->addStretch(1);
    buttons->addWidget(m_exit);
    layout->addLayout(buttons);

    connect(m_reread, &QPushButton::clicked, this, &GsmInfoWindow::reread);
    (new CommandGuard(m_session.engine(), this))->add(m_reread);
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    ModemExchange &modem = m_session.modem();
    connect(&modem, &ModemExchange::fieldRead, this, [this](int modemField, const QString &text) {
        // Fields with no row, where rowOf() gives -1, are dropped.
        const int row = rowOf(modemField);
        if (row >= 0)
            m_fields[row]->setText(text);
    });
    connect(&modem, &ModemExchange::statusText, m_status, &QLabel::setText);
    connect(&modem, &ModemExchange::finished, this, [this](bool complete) {
        m_status->setText(complete ? tr("GSM információk kiolvasva.")
                                   : tr("A kiolvasás megszakadt."));
    });
    retranslate();
}

int GsmInfoWindow::rowOf(int modemField)
{
    // Network has no case, so nothing the modem sends reaches that row; any unlisted field gives
    // -1.
    switch (modemField) {
    case ModemExchange::Imei:
        return Imei;
    case ModemExchange::Software:
        return Software;
    case ModemExchange::JammerDetect:
        return JammerDetect;
    case ModemExchange::SimNumber:
        return SimNumber;
    case ModemExchange::ServiceCentre:
        return ServiceCentre;
    case ModemExchange::NetworkType:
        return NetworkType;
    case ModemExchange::NetworkName:
        return NetworkName;
    default:
        return -1;
    }
}

QString GsmInfoWindow::field(int row) const
{
    // Out-of-range rows give an empty string instead of indexing past the list.
    return row >= 0 && row < RowCount ? m_fields[row]->text() : QString();
}

void GsmInfoWindow::activate()
{
    for (QLineEdit *field : m_fields)
        field->clear();
    m_status->clear();
    setWindowTitle(QStringLiteral("service function"));
}

void GsmInfoWindow::reread()
{
    // Clears first, so values from an earlier readout never stand beside new ones.
    activate();
    // One command at a time: a transfer or another device function keeps the line.
    const QString refused = m_session.modem().readInformation(m_session.engine());
    // A non-empty return is shown on the status line. An empty one leaves the line to the modem's
    // statusText and finished signals.
    if (!refused.isEmpty())
        m_status->setText(refused);
}

// Leaving the window ends a readout in progress: the modem gives the line back (81).
void GsmInfoWindow::closeEvent(QCloseEvent *event)
{
    m_session.closeModemWindow(CommandEngine::GsmInfoFirst);
    QWidget::closeEvent(event);
}

void GsmInfoWindow::showEvent(QShowEvent *event)
{
    // Showing empties the window but starts no readout; that waits for Újraolvasás.
    activate();
    QWidget::showEvent(event);
}

void GsmInfoWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void GsmInfoWindow::retranslate()
{
    // Runs at construction and on each language change, so captions and buttons follow the current
    // translator.
    for (int row = 0; row < RowCount; ++row)
        m_labels[row]->setText(tr(RowLabels[row]));
    m_reread->setText(tr("Újraolvasás"));
    m_exit->setText(tr("Kilépés"));
}

/*
 * Puts a port doctor in a window: a headline, a read-only fixed-font report and Again and Close
 * buttons. examine() shows the window and starts the doctor. The doctor's examining, portExamined
 * and finished signals then update the headline and report as the run goes. portsReleased comes
 * from closeEvent when nothing runs, or from the finished handler when the window was closed
 * during a run. Either way the start window gets its port back only after the doctor is done.
 */
#include "PortDoctorWindow.h"

#include "app/PortNaming.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

PortDoctorWindow::PortDoctorWindow(Scheduler &scheduler, PortDoctor::LinkFactory makeLink,
                                   QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_doctor(std::make_unique<PortDoctor>(scheduler, std::move(makeLink)))
{
    setObjectName(QStringLiteral("PortDoctorWindow"));
    auto *layout = new QVBoxLayout(this);
    m_headline = new QLabel(this);
    m_headline->setObjectName(QStringLiteral("headline"));
    m_headline->setWordWrap(true);
    layout->addWidget(m_headline);
    m_report = new QPlainTextEdit(this);
    m_report->setObjectName(QStringLiteral("report"));
    m_report->setReadOnly(true);
    m_report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout->addWidget(m_report, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_again = new QPushButton(this);
    m_again->setObjectName(QStringLiteral("againButton"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(m_again);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    resize(640, 420);

    // Again repeats the last examination with the same extra ports that examine() received.
    connect(m_again, &QPushButton::clicked, this, [this] { examine(m_extra); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // Keeps the port and its place, for example 2 of 5, for the headline while the run goes on.
    connect(m_doctor.get(), &PortDoctor::examining, this,
            [this](const QString &port, int number, int count) {
                m_examined = port;
                m_number = number;
                m_count = count;
                retranslate();
            });
    connect(m_doctor.get(), &PortDoctor::portExamined, this, [this] { showFindings(); });
    connect(m_doctor.get(), &PortDoctor::finished, this, [this] {
        showFindings();
        // Again stays disabled from examine() until here, so one run never starts while another is
        // still going.
        m_again->setEnabled(true);
        retranslate();
        // Closed while the ports were examined: only now are they free again.
        if (!isVisible())
            emit portsReleased();
    });
    retranslate();
}

PortDoctorWindow::~PortDoctorWindow() = default;

void PortDoctorWindow::examine(const QStringList &extra)
{
    m_extra = extra;
    m_report->clear();
    m_again->setEnabled(false);
    show();
    raise();
    retranslate();
    m_doctor->examine(PortDoctor::portsToExamine(extra));
}

QString PortDoctorWindow::reportText() const
{
    return m_report->toPlainText();
}

void PortDoctorWindow::showFindings()
{
    m_report->setPlainText(PortDoctor::reportText(m_doctor->findings()));
}

void PortDoctorWindow::retranslate()
{
    setWindowTitle(tr("Soros portok ellenőrzése"));
    // While running, the headline shows progress. Afterwards it shows the doctor's summary of its
    // findings.
    if (m_doctor->running())
        m_headline->setText(tr("A soros portok vizsgálata folyik: %1 (%2 / %3)…")
                                .arg(PortNaming::displayName(m_examined))
                                .arg(m_number)
                                .arg(m_count));
    else
        m_headline->setText(PortDoctor::summaryText(m_doctor->findings()) + QLatin1Char('\n') +
                            tr("Minden soros port, és hogy mi a teendő, ha valami nincs "
                               "rendben:"));
    m_again->setText(tr("Újra"));
    m_close->setText(tr("Bezárás"));
    // The report is rebuilt here too, so that after a language change it follows the new language.
    if (!m_doctor->running() && !m_doctor->findings().isEmpty())
        showFindings();
}

void PortDoctorWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void PortDoctorWindow::closeEvent(QCloseEvent *event)
{
    // While the doctor still runs, the release waits for the finished handler, which checks that
    // the window is hidden.
    QWidget::closeEvent(event);
    if (!m_doctor->running())
        emit portsReleased();
}

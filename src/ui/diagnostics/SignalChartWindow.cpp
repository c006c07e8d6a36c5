#include "SignalChartWindow.h"

#include "session/CommunicatorSession.h"
#include "ui/app/BusyNotice.h"
#include "ui/app/CommandGuard.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QValueAxis>

SignalChartWindow::SignalChartWindow(CommunicatorSession &session, QWidget *parent)
    : QWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("SignalChartWindow"));
    setWindowModality(Qt::ApplicationModal);
    resize(800, 450);
    m_series = new QLineSeries;
    m_series->setPen(QPen(Qt::red, 2));
    m_series->setPointsVisible(false);
    m_chart = new QChart;
    m_chart->legend()->hide();
    m_chart->addSeries(m_series);
    m_values = new QValueAxis;
    m_values->setRange(0, 31);
    m_values->setLabelFormat(QStringLiteral("%d"));
    m_values->setTickType(QValueAxis::TicksDynamic);
    m_values->setTickAnchor(0);
    m_values->setTickInterval(5);
    m_labels = new QCategoryAxis;
    m_labels->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_labels->setRange(0, 1);
    m_chart->addAxis(m_values, Qt::AlignLeft);
    m_chart->addAxis(m_labels, Qt::AlignBottom);
    m_series->attachAxis(m_values);
    m_series->attachAxis(m_labels);

    auto *layout = new QVBoxLayout(this);
    auto *view = new QChartView(m_chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(view, 1);
    layout->addWidget(new BusyNotice(
        m_session.engine(),
        [this] { return m_session.signalHistory().running(m_session.engine()); }, this));
    auto *buttons = new QHBoxLayout;
    m_read = new QPushButton(this);
    m_read->setObjectName(QStringLiteral("readButton"));
    (new CommandGuard(m_session.engine(), this))->add(m_read);
    m_exit = new QPushButton(this);
    m_exit->setObjectName(QStringLiteral("exitButton"));
    buttons->addWidget(m_read);
    buttons->addStretch(1);
    buttons->addWidget(m_exit);
    layout->addLayout(buttons);
    connect(m_read, &QPushButton::clicked, this, &SignalChartWindow::startRead);
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    connect(&m_session.signalHistory(), &SignalHistoryRead::pointsRead, this,
            &SignalChartWindow::addPoints);
    connect(&m_session.signalHistory(), &SignalHistoryRead::finished, this,
            [this] { m_read->setEnabled(true); });
    retranslate();
}

void SignalChartWindow::setCaption(const QString &text)
{
    setWindowTitle(QString(text).remove(QLatin1Char('&')));
}

void SignalChartWindow::retranslate()
{
    m_read->setText(tr("Olvasás"));
    m_exit->setText(tr("Kilépés"));
}

void SignalChartWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SignalChartWindow::closeEvent(QCloseEvent *event)
{
    // A read does not outlive its window: the engine goes idle with it.
    m_session.signalHistory().stop(m_session.engine());
    m_read->setEnabled(true);
    QWidget::closeEvent(event);
}

void SignalChartWindow::clear()
{
    m_series->clear();
    const QStringList labels = m_labels->categoriesLabels();
    for (const QString &label : labels)
        m_labels->remove(label);
    m_labels->setRange(0, 1);
}

void SignalChartWindow::startRead()
{
    clear();
    if (m_session.engine().demoMode()) {
        demoDay();
        return;
    }
    m_read->setEnabled(false);
    if (!m_session.signalHistory().start(m_session.engine()))
        m_read->setEnabled(true); // refused: another command runs, the notice says which
}

void SignalChartWindow::addPoints(const QList<SignalHistoryRead::Point> &points)
{
    QList<QPointF> added;
    int x = int(m_series->count());
    for (const SignalHistoryRead::Point &p : points) {
        added << QPointF(x, p.value);
        // One axis label per group of labelled points, at its first point.
        if (!p.label.isEmpty() && !m_labels->categoriesLabels().contains(p.label))
            m_labels->append(p.label, x);
        ++x;
    }
    m_series->append(added);
    m_labels->setRange(0, std::max(1, x - 1));
}

// A try-out day without a device: a steady signal of 12-17 with one drop to 0.
void SignalChartWindow::demoDay()
{
    QRandomGenerator *random = QRandomGenerator::global();
    const int drop = int(random->bounded(190));
    QList<SignalHistoryRead::Point> points;
    int counter = 0;
    for (int i = 5; i <= 200; ++i) {
        if (i == drop + 5)
            points.append({0, QString()});
        ++counter;
        points.append({int(random->bounded(12, 18)), SignalHistoryRead::labelFor(counter)});
    }
    addPoints(points);
}

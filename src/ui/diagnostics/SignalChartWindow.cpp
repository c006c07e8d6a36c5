/*
 * Reads the device's signal strength history through the session's SignalHistoryRead and plots it
 * as a red line on a 0-31 value axis, with category labels along the bottom. startRead clears the
 * chart and starts the read, or in demo mode fills it with a made-up day; the pointsRead,
 * progressed, blockRepeated and finished signals feed addPoints, showProgress, the repeat notice
 * and showEnd. The status text is kept as a function in m_statusText, so retranslate can rebuild
 * it in a new language with the numbers it held. Closing the window stops any read in progress.
 */
#include "SignalChartWindow.h"

#include "session/CommunicatorSession.h"
#include "ui/app/BusyNotice.h"
#include "ui/app/CommandGuard.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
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
    // The value axis spans 0-31 with ticks every 5, counted from 0.
    m_values->setRange(0, 31);
    m_values->setLabelFormat(QStringLiteral("%d"));
    m_values->setTickType(QValueAxis::TicksDynamic);
    m_values->setTickAnchor(0);
    m_values->setTickInterval(5);
    m_labels = new QCategoryAxis;
    m_labels->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The bottom axis starts at 0-1 and is widened by addPoints as points come in; clear sets it
    // back.
    m_labels->setRange(0, 1);
    m_chart->addAxis(m_values, Qt::AlignLeft);
    m_chart->addAxis(m_labels, Qt::AlignBottom);
    m_series->attachAxis(m_values);
    m_series->attachAxis(m_labels);

    auto *layout = new QVBoxLayout(this);
    auto *view = new QChartView(m_chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(view, 1);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    // The bar starts sized for SignalHistoryRead::Blocks; showProgress resizes it to the block
    // count each report gives.
    m_progress->setRange(0, SignalHistoryRead::Blocks);
    m_progress->setValue(0);
    m_progress->setFormat(QStringLiteral("%v / %m"));
    layout->addWidget(m_progress);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    // The busy notice gets the engine and a check of whether this window's history read is
    // running.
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
    connect(&m_session.signalHistory(), &SignalHistoryRead::progressed, this,
            &SignalChartWindow::showProgress);
    connect(&m_session.signalHistory(), &SignalHistoryRead::blockRepeated, this,
            [this](int block, int times) {
                // Block numbers are shown counted from 1: block 0 asked for twice reads as block
                // 1, 2×.
                m_statusText = [block, times] {
                    return tr("A modul nem válaszolt: a(z) %1. blokk kérése ismétlődik (%2×).")
                        .arg(block + 1)
                        .arg(times);
                };
                m_status->setText(m_statusText());
            });
    connect(&m_session.signalHistory(), &SignalHistoryRead::finished, this,
            &SignalChartWindow::showEnd);
    retranslate();
}

void SignalChartWindow::setCaption(const QString &text)
{
    // Every & is removed from the caption, so "&Chart" gives "Chart".
    setWindowTitle(QString(text).remove(QLatin1Char('&')));
}

void SignalChartWindow::retranslate()
{
    m_read->setText(tr("Olvasás"));
    m_exit->setText(tr("Kilépés"));
    // With no stored status function the label is cleared.
    m_status->setText(m_statusText ? m_statusText() : QString());
}

void SignalChartWindow::showProgress(int blocksRead, int blocks)
{
    m_progress->setRange(0, blocks);
    m_progress->setValue(blocksRead);
    // The point count is taken now, so the text shows the points plotted when this progress report
    // arrived.
    const int points = int(m_series->count());
    m_statusText = [blocksRead, blocks, points] {
        return tr("Olvasás: %1 / %2 blokk, eddig %3 érték. (A napló vége előbb is jöhet.)")
            .arg(blocksRead)
            .arg(blocks)
            .arg(points);
    };
    m_status->setText(m_statusText());
}

void SignalChartWindow::showEnd(int points, bool complete)
{
    m_read->setEnabled(true);
    // Only a complete read fills the bar; a broken one keeps the last block count.
    if (complete)
        m_progress->setValue(m_progress->maximum());
    m_statusText = [points, complete] {
        // Three outcomes: a broken read with its point count, a complete read with no points, or a
        // complete read with points.
        if (!complete)
            return tr("A kiolvasás megszakadt: %1 érték látható.").arg(points);
        if (points == 0)
            return tr("Kiolvasás kész: a modul nem tárol térerő előzményt.");
        return tr("Kiolvasás kész: %1 érték.").arg(points);
    };
    m_status->setText(m_statusText());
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
    // The read button is enabled again so the next opening can start a read.
    m_read->setEnabled(true);
    QWidget::closeEvent(event);
}

void SignalChartWindow::clear()
{
    m_series->clear();
    m_progress->setValue(0);
    m_statusText = nullptr;
    m_status->clear();
    // The labels are copied into a list first and then removed one by one by name.
    const QStringList labels = m_labels->categoriesLabels();
    for (const QString &label : labels)
        m_labels->remove(label);
    m_labels->setRange(0, 1);
}

void SignalChartWindow::startRead()
{
    clear();
    // Demo mode plots without a device and leaves the read button enabled.
    if (m_session.engine().demoMode()) {
        demoDay();
        return;
    }
    // The button stays disabled until showEnd, unless start refuses.
    m_read->setEnabled(false);
    if (!m_session.signalHistory().start(m_session.engine())) {
        m_read->setEnabled(true); // refused: another command runs, the notice says which
        return;
    }
    // The progress shows 0 of Blocks at once, before the first block arrives.
    showProgress(0, SignalHistoryRead::Blocks);
}

void SignalChartWindow::addPoints(const QList<SignalHistoryRead::Point> &points)
{
    QList<QPointF> added;
    // New points continue the x positions after those already plotted.
    int x = int(m_series->count());
    for (const SignalHistoryRead::Point &p : points) {
        added << QPointF(x, p.value);
        // One axis label per group of labelled points, at its first point.
        if (!p.label.isEmpty() && !m_labels->categoriesLabels().contains(p.label))
            m_labels->append(p.label, x);
        ++x;
    }
    m_series->append(added);
    // The axis reaches the last x used but never less than 1: three points on an empty chart give
    // 0-2, and a single point gives 0-1.
    m_labels->setRange(0, std::max(1, x - 1));
}

// A try-out day without a device: a steady signal of 12-17 with one drop to 0.
void SignalChartWindow::demoDay()
{
    QRandomGenerator *random = QRandomGenerator::global();
    // drop is 0-189, so the zero point goes in before the point for some i from 5 to 194, always
    // inside the loop; with the 196 regular points that makes 197.
    const int drop = int(random->bounded(190));
    QList<SignalHistoryRead::Point> points;
    int counter = 0;
    for (int i = 5; i <= 200; ++i) {
        if (i == drop + 5)
            points.append({0, QString()});
        ++counter;
        // bounded(12, 18) excludes 18, giving 12-17; counter numbers the regular points from 1 for
        // labelFor, while the zero point has no label.
        points.append({int(random->bounded(12, 18)), SignalHistoryRead::labelFor(counter)});
    }
    addPoints(points);
}

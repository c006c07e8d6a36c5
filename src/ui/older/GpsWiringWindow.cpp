/*
 * Shows a fixed-size drawing of a module with five coloured wires and their labels, painted
 * directly in paintEvent. The only control is a quit button that closes the window, and
 * retranslate sets the translated title and button text again on a language change.
 */
#include "GpsWiringWindow.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

GpsWiringWindow::GpsWiringWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GpsWiringWindow"));
    // The size is fixed because the drawing uses absolute pixel coordinates.
    setFixedSize(460, 320);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    m_quit = new QPushButton(this);
    layout->addWidget(m_quit, 0, Qt::AlignRight);
    connect(m_quit, &QPushButton::clicked, this, &QWidget::close);
    retranslate();
}

void GpsWiringWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Wires start on this rectangle's edges: x 160 and 300, bottom y 190.
    const QRect module(160, 70, 140, 120);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(235, 235, 225));
    p.drawRect(module);
    p.drawText(module, Qt::AlignCenter, QStringLiteral("VLKM_SKELDA"));
    struct Wire {
        QPoint from;
        QPoint to;
        QColor colour;
        QString label;
    };
    const Wire wires[] = {
        {{160, 100}, {40, 100}, Qt::red, QStringLiteral("+12V")},
        {{160, 130}, {40, 130}, Qt::black, QStringLiteral("GND")},
        {{300, 100}, {420, 100}, Qt::darkBlue, QStringLiteral("GPS")},
        {{300, 150}, {420, 150}, Qt::darkGreen, QStringLiteral("GSM")},
        {{230, 190}, {230, 250}, Qt::darkGray, QStringLiteral("RS232")},
    };
    for (const Wire &w : wires) {
        p.setPen(QPen(w.colour, 3));
        p.drawLine(w.from, w.to);
        p.setPen(Qt::black);
        // Each label sits 6 px above its wire's far end. Ends right of the module's left edge are
        // shifted 30 px left so the label stays inside the window; for example, the GPS wire
        // ending at (420, 100) is labelled at (390, 94).
        p.drawText(w.to + QPoint(w.to.x() < 160 ? 0 : -30, -6), w.label);
    }
}

void GpsWiringWindow::retranslate()
{
    setWindowTitle(tr("Bekötési rajz"));
    m_quit->setText(tr("Kilépés"));
}

void GpsWiringWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

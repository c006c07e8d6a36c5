/*
 * Paints a round indicator lamp of the given size on a transparent pixmap. The colours come from
 * the lamp state, and Neutral and Hidden share the grey.
 */
#include "StatusLamp.h"

#include <QPainter>
#include <QRadialGradient>

namespace StatusLamp {

QPixmap picture(StatusReport::Lamp lamp, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QColor centre;
    QColor edge;
    switch (lamp) {
    case StatusReport::Lamp::On:
        centre = QColor(170, 255, 140);
        edge = QColor(20, 150, 20);
        break;
    case StatusReport::Lamp::Off:
        centre = QColor(120, 60, 60);
        edge = QColor(50, 20, 20);
        break;
    case StatusReport::Lamp::Neutral:
    case StatusReport::Lamp::Hidden:
        centre = QColor(225, 225, 225);
        edge = QColor(150, 150, 150);
        break;
    }
    // The gradient's centre sits up and to the left, which gives a highlight. For size 18 it is at
    // (7.2, 6.3) with radius 10.8.
    QRadialGradient gradient(size * 0.4, size * 0.35, size * 0.6);
    gradient.setColorAt(0, centre);
    gradient.setColorAt(1, edge);
    p.setBrush(gradient);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    // The circle is inset by one pixel so the 1-pixel outline stays inside the pixmap.
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    return pixmap;
}

} // namespace StatusLamp

/*
 * Paints the program's small pictures into transparent, antialiased pixmaps, scaling every shape
 * from the target size. languageFlag picks one flag per language code from a switch. Most flags
 * are built with the stripes helper, two get a shield and one is drawn by unionFlag, and each then
 * gets a faint border. modelPicture draws either a door phone panel or a communicator box with
 * lamps, an antenna line and a row of terminals, and prints the given name on it.
 */
#include "Artwork.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

void stripes(QPainter &p, const QRect &r, const std::array<QColor, 3> &colors, bool vertical)
{
    for (int i = 0; i < 3; ++i) {
        // Each band runs from i/3 to (i+1)/3 of the side in integer arithmetic, so bands meet with
        // no gap and the remainder falls to later bands. A width of 10 gives bands 0-3, 3-6 and
        // 6-10, widths 3, 3 and 4.
        const QRect part = vertical ? QRect(r.x() + r.width() * i / 3, r.y(),
                                            r.width() * (i + 1) / 3 - r.width() * i / 3, r.height())
                                    : QRect(r.x(), r.y() + r.height() * i / 3, r.width(),
                                            r.height() * (i + 1) / 3 - r.height() * i / 3);
        p.fillRect(part, colors[i]);
    }
}

// A small shield on the hoist side, as the Slovak and Slovenian flags carry one: the Slovak one
// red with a white double cross on blue hills, the Slovenian one blue with a white three-peaked
// mountain over wavy lines and three gold stars, so that the two tell apart at a glance.
enum class Charge { DoubleCross, Mountain };

// The shield is sized from the height alone, 0.42 by 0.5 of it, and placed 22% in from the left
// and top. Its sides run straight down to 60% of its height, and two quadratic curves close it in
// a rounded point at the bottom centre.
void shield(QPainter &p, const QRect &r, const QColor &field, const QColor &edge, Charge charge)
{
    const qreal w = r.height() * 0.42, h = r.height() * 0.5;
    const qreal x = r.x() + r.width() * 0.22, y = r.y() + r.height() * 0.22;
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w, y);
    path.lineTo(x + w, y + h * 0.6);
    path.quadTo(x + w, y + h, x + w / 2, y + h);
    path.quadTo(x, y + h, x, y + h * 0.6);
    path.closeSubpath();
    p.setPen(QPen(edge, qMax(1.0, r.height() / 30.0)));
    p.setBrush(field);
    p.drawPath(path);
    p.save();
    // Clipping to the shield outline keeps the charge inside it. The restore at the end undoes the
    // clip and the pens and brushes set after the save.
    p.setClipPath(path);
    const qreal line = qMax(1.0, r.height() / 25.0);
    if (charge == Charge::DoubleCross) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(11, 78, 162));
        // The hills are an ellipse centred below the shield's bottom, at 1.05 of its height, so
        // only its upper arc shows inside the clip.
        p.drawEllipse(QPointF(x + w / 2, y + h * 1.05), w * 0.45, h * 0.25);
        p.setPen(QPen(Qt::white, line));
        p.drawLine(QPointF(x + w / 2, y + h * 0.12), QPointF(x + w / 2, y + h * 0.78));
        p.drawLine(QPointF(x + w * 0.3, y + h * 0.32), QPointF(x + w * 0.7, y + h * 0.32));
        p.drawLine(QPointF(x + w * 0.22, y + h * 0.52), QPointF(x + w * 0.78, y + h * 0.52));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF{QPointF(x, y + h * 0.75), QPointF(x + w * 0.25, y + h * 0.5),
                                QPointF(x + w * 0.38, y + h * 0.6),
                                QPointF(x + w * 0.5, y + h * 0.35),
                                QPointF(x + w * 0.62, y + h * 0.6),
                                QPointF(x + w * 0.75, y + h * 0.5), QPointF(x + w, y + h * 0.75)});
        // The wavy lines cross the white mountain in the field colour at 82% and 92% of the
        // height. Their control points pull each curve 6% up, then 6% down.
        p.setPen(QPen(field, line * 0.8));
        for (const qreal at : {0.82, 0.92}) {
            QPainterPath wave;
            wave.moveTo(x, y + h * at);
            wave.quadTo(x + w * 0.25, y + h * (at - 0.06), x + w / 2, y + h * at);
            wave.quadTo(x + w * 0.75, y + h * (at + 0.06), x + w, y + h * at);
            p.setBrush(Qt::NoBrush);
            p.drawPath(wave);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 221, 0));
        const qreal star = qMax(0.8, h * 0.06);
        for (const QPointF &at :
             {QPointF(x + w * 0.3, y + h * 0.15), QPointF(x + w * 0.5, y + h * 0.24),
              QPointF(x + w * 0.7, y + h * 0.15)})
            p.drawEllipse(at, star, star);
    }
    p.restore();
}

void unionFlag(QPainter &p, const QRect &r)
{
    const QColor blue(1, 33, 105), red(200, 16, 46);
    p.fillRect(r, blue);
    // t is one fifth of the height. The white saltire is t wide with a red one a third as wide
    // over it. The cross is a 2t white band with a 1.2t red band on top.
    const qreal t = r.height() / 5.0;
    p.setPen(QPen(Qt::white, t, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(QPen(red, t / 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(r.x(), r.center().y() - t, r.width(), 2 * t), Qt::white);
    p.fillRect(QRectF(r.center().x() - t, r.y(), 2 * t, r.height()), Qt::white);
    p.fillRect(QRectF(r.x(), r.center().y() - t * 0.6, r.width(), t * 1.2), red);
    p.fillRect(QRectF(r.center().x() - t * 0.6, r.y(), t * 1.2, r.height()), red);
}

} // namespace

namespace Artwork {

QPixmap languageFlag(int languageCode, QSize size)
{
    // Codes outside 0-9, or an empty size, give a null pixmap.
    if (languageCode < 0 || languageCode > 9 || size.isEmpty())
        return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r(0, 0, size.width(), size.height());
    const QColor white(Qt::white);
    switch (languageCode) {
    case 0: // Hungarian
        stripes(p, r, {QColor(205, 42, 62), white, QColor(67, 111, 77)}, false);
        break;
    case 1: // English
        unionFlag(p, r);
        break;
    case 2: // German
        stripes(p, r, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false);
        break;
    case 3: // Slovak
        stripes(p, r, {white, QColor(11, 78, 162), QColor(238, 28, 37)}, false);
        shield(p, r, QColor(238, 28, 37), white, Charge::DoubleCross);
        break;
    case 4: // Italian
        stripes(p, r, {QColor(0, 146, 70), white, QColor(206, 43, 55)}, true);
        break;
    case 5: // Slovenian
        stripes(p, r, {white, QColor(0, 93, 164), QColor(237, 28, 36)}, false);
        shield(p, r, QColor(0, 93, 164), QColor(237, 28, 36), Charge::Mountain);
        break;
    case 6: // Dutch
        stripes(p, r, {QColor(174, 28, 40), white, QColor(33, 70, 139)}, false);
        break;
    case 7: { // Czech
        // The lower band takes the height minus height/2, so an odd height loses no row: for 11 px
        // the bands are 5 and 6 rows.
        p.fillRect(QRect(r.x(), r.y(), r.width(), r.height() / 2), white);
        p.fillRect(QRect(r.x(), r.y() + r.height() / 2, r.width(), r.height() - r.height() / 2),
                   QColor(215, 20, 26));
        // The wedge's tip is at half the width on the vertical centre. bottom() + 1 is used
        // because QRect::bottom is one row above y + height.
        QPolygonF wedge{QPointF(r.x(), r.y()), QPointF(r.x() + r.width() / 2.0, r.center().y()),
                        QPointF(r.x(), r.bottom() + 1)};
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(17, 69, 126));
        p.drawPolygon(wedge);
        break;
    }
    case 8: { // Finnish
        p.fillRect(r, white);
        const QColor blue(0, 47, 108);
        // The bar thickness is 3/11 of the height, at least 2 px. The vertical bar starts just
        // past 5/18 of the width: 36x22 gives t = 6 and a bar at x = 11.
        const int t = qMax(2, r.height() * 3 / 11);
        p.fillRect(QRect(r.x(), r.center().y() - t / 2, r.width(), t), blue);
        p.fillRect(QRect(r.x() + r.width() * 5 / 18 + 1, r.y(), t, r.height()), blue);
        break;
    }
    case 9: // French
        stripes(p, r, {QColor(0, 35, 149), white, QColor(237, 41, 57)}, true);
        break;
    }
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(Qt::NoBrush);
    // The border is shrunk by one pixel on the right and bottom, so the 1 px pen stays inside the
    // pixmap.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    return pixmap;
}

QPixmap modelPicture(int modelCode, const QString &name, QSize size)
{
    if (size.isEmpty())
        return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A 4 px margin is left on every side. The bold label font is one twelfth of the remaining
    // height, at least 9 px.
    const QRectF r = QRectF(0, 0, size.width(), size.height()).adjusted(4, 4, -4, -4);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(qMax(9, int(r.height() / 12)));
    p.setFont(font);
    if (modelCode == 75) {
        // A door phone: a tall panel with a speaker grille and four bell buttons.
        const QRectF panel(r.center().x() - r.height() * 0.3, r.y(), r.height() * 0.6, r.height());
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.setBrush(QColor(190, 195, 200));
        p.drawRoundedRect(panel, 8, 8);
        p.setPen(QPen(QColor(70, 70, 70), 2));
        for (int i = 0; i < 5; ++i) {
            const qreal y = panel.y() + panel.height() * (0.1 + i * 0.05);
            p.drawLine(QPointF(panel.x() + panel.width() * 0.25, y),
                       QPointF(panel.right() - panel.width() * 0.25, y));
        }
        p.setBrush(QColor(230, 230, 230));
        for (int i = 0; i < 4; ++i) {
            const QRectF button(panel.x() + panel.width() * 0.2,
                                panel.y() + panel.height() * (0.42 + i * 0.12), panel.width() * 0.6,
                                panel.height() * 0.08);
            p.drawRoundedRect(button, 3, 3);
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(r.x(), panel.bottom() - font.pixelSize() * 1.6, r.width(),
                          font.pixelSize() * 1.4),
                   Qt::AlignCenter, name);
        return pixmap;
    }
    // A communicator: the module's box with its status lamps, the antenna and the terminals.
    const QRectF box(r.x(), r.y() + r.height() * 0.18, r.width(), r.height() * 0.82);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    // The antenna runs from the box's top edge, 15% in from its right, up to the top margin. It is
    // drawn before the box, so the box covers its foot.
    p.drawLine(QPointF(box.right() - box.width() * 0.15, box.y()),
               QPointF(box.right() - box.width() * 0.15, r.y()));
    p.setBrush(QColor(32, 84, 140));
    p.drawRoundedRect(box, 8, 8);
    const std::array<QColor, 3> lamps = {QColor(40, 200, 60), QColor(250, 190, 30),
                                         QColor(220, 40, 40)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lamps[i]);
        p.setPen(Qt::NoPen);
        p.drawEllipse(
            QPointF(box.x() + box.width() * (0.15 + i * 0.1), box.y() + box.height() * 0.2),
            box.height() * 0.05, box.height() * 0.05);
    }
    // Terminals: one per input and output, as the models carry more or fewer.
    const int terminals = modelCode == 74 ? 12 : modelCode == 73 ? 8 : 10;
    p.setBrush(QColor(40, 160, 70));
    p.setPen(QPen(QColor(20, 60, 30), 1));
    // The terminals share 80% of the box width from a 10% inset, each 90% of its slot so gaps show
    // between them. With 10 terminals each slot is 8% of the width.
    const qreal tw = box.width() * 0.8 / terminals;
    for (int i = 0; i < terminals; ++i)
        p.drawRect(QRectF(box.x() + box.width() * 0.1 + i * tw, box.bottom() - box.height() * 0.22,
                          tw * 0.9, box.height() * 0.14));
    p.setPen(Qt::white);
    p.drawText(QRectF(box.x(), box.y() + box.height() * 0.3, box.width(), box.height() * 0.35),
               Qt::AlignCenter, name);
    return pixmap;
}

} // namespace Artwork

/*
 * Paints a communicator model's wiring picture from its WiringLayout, in one of two styles chosen
 * at construction. The drawing works in fixed logical units: pictureSize() gives the canvas, and
 * paintEvent scales and centres that canvas in the widget before paintPicture() picks the style.
 * The terminal-block style shows a board with a numbered screw strip and a two-column legend. The
 * connection style lists terminals down the device's right edge and draws what each one is wired
 * to. Terminal kinds decide the colour and symbol through the helpers here.
 */
#include "WiringDiagram.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

namespace {
using TKind = WiringTerminal::Kind;

// Logical units, not screen pixels. paintEvent scales the whole picture to fit the widget.
constexpr int BlockWidth = 820;
constexpr int BlockHeight = 460;
constexpr int RowHeight = 30;
// The y of the first terminal row in the connection drawing. Row r lies at ConnectionTop + r *
// RowHeight.
constexpr int ConnectionTop = 90;
constexpr int TerminalX = 250; // the device's right edge in the connection drawing

// Some kinds share a colour: both telephone lines, and microphone with speaker. Black is only
// returned for a value outside the listed kinds.
QColor colourOf(TKind kind)
{
    switch (kind) {
    case TKind::SupplyPlus:
        return QColor(0xc6, 0x28, 0x28);
    case TKind::Ground:
        return QColor(0x21, 0x21, 0x21);
    case TKind::Input:
        return QColor(0x15, 0x65, 0xc0);
    case TKind::Output:
        return QColor(0xef, 0x6c, 0x00);
    case TKind::Tamper:
        return QColor(0x6a, 0x1b, 0x9a);
    case TKind::PanelLine:
    case TKind::ExternalLine:
        return QColor(0x6d, 0x4c, 0x41);
    case TKind::Microphone:
    case TKind::Speaker:
        return QColor(0x00, 0x83, 0x8f);
    }
    return Qt::black;
}

QString describe(const WiringTerminal &t)
{
    // The description is looked up under the "WiringLayout" translation context. A positive
    // terminal number fills its %1, and a number of 0 returns the text as it is.
    const QString text =
        QCoreApplication::translate("WiringLayout", WiringLayout::description(t.kind));
    return t.number > 0 ? text.arg(t.number) : text;
}

void drawGround(QPainter &p, QPointF at)
{
    // A 6-unit stem down from the point, then three bars that narrow from 18 to 12 to 6 units.
    p.drawLine(at, at + QPointF(0, 6));
    p.drawLine(at + QPointF(-9, 6), at + QPointF(9, 6));
    p.drawLine(at + QPointF(-6, 10), at + QPointF(6, 10));
    p.drawLine(at + QPointF(-3, 14), at + QPointF(3, 14));
}

// An open contact from `from` to `from` + 40 pixels to the right.
void drawContact(QPainter &p, QPointF from)
{
    p.drawEllipse(from + QPointF(2, 0), 2, 2);
    p.drawEllipse(from + QPointF(38, 0), 2, 2);
    p.drawLine(from + QPointF(4, 0), from + QPointF(34, -10));
}

void drawAntenna(QPainter &p, QPointF foot, const QString &label)
{
    // A 34-unit mast with three 14-unit prongs at its top. The label sits to the right of the
    // prongs.
    p.drawLine(foot, foot + QPointF(0, -34));
    p.drawLine(foot + QPointF(0, -34), foot + QPointF(-10, -48));
    p.drawLine(foot + QPointF(0, -34), foot + QPointF(10, -48));
    p.drawLine(foot + QPointF(0, -34), foot + QPointF(0, -48));
    p.drawText(QRectF(foot.x() + 14, foot.y() - 50, 140, 20), Qt::AlignLeft | Qt::AlignVCenter,
               label);
}

// A box spanning terminal rows `first` to `last` of the connection drawing, wired to each row.
void drawRowBox(QPainter &p, int first, int last, const QString &text, const QColor &colour)
{
    // The box reaches 10 units above the first row and 10 below the last. Rows 0 to 1 give top 80
    // and bottom 130, with a box 200 wide at x 420.
    const qreal top = ConnectionTop + first * RowHeight - 10;
    const qreal bottom = ConnectionTop + last * RowHeight + 10;
    const QRectF box(420, top, 200, bottom - top);
    for (int row = first; row <= last; ++row) {
        const qreal y = ConnectionTop + row * RowHeight;
        p.setPen(QPen(colour, 2));
        p.drawLine(QPointF(TerminalX, y), QPointF(box.left(), y));
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(0xf5, 0xf5, 0xf5));
    p.drawRoundedRect(box, 4, 4);
    p.setBrush(Qt::NoBrush);
    p.drawText(box.adjusted(6, 0, -6, 0), Qt::AlignCenter | Qt::TextWordWrap, text);
}
} // namespace

WiringDiagram::WiringDiagram(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    // The white background comes from the Window palette role, filled automatically before each
    // paint.
    setMinimumSize(400, 240);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void WiringDiagram::setModel(const WiringLayout &layout, const QString &modelName)
{
    // The layout is copied, so later changes to the caller's layout do not show until setModel is
    // called again.
    m_layout = layout;
    m_modelName = modelName;
    update();
}

QSize WiringDiagram::pictureSize() const
{
    // The terminal block, and the no-picture note, use a fixed 820 by 460 canvas. The connection
    // drawing grows with the rows: 10 terminals give 90 + 300 + 30 = 420.
    if (m_kind == Kind::TerminalBlock || m_layout.isEmpty())
        return {BlockWidth, BlockHeight};
    return {BlockWidth, ConnectionTop + int(m_layout.terminals.size()) * RowHeight + 30};
}

void WiringDiagram::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QSize picture = pictureSize();
    // The smaller ratio keeps the proportions, and the translation centres the leftover margin. An
    // 820 by 230 widget with an 820 by 460 picture gives scale 0.5 and a 205-unit margin on each
    // side.
    const qreal scale =
        std::min(qreal(width()) / picture.width(), qreal(height()) / picture.height());
    p.translate((width() - picture.width() * scale) / 2, (height() - picture.height() * scale) / 2);
    p.scale(scale, scale);
    paintPicture(p);
}

void WiringDiagram::paintPicture(QPainter &p) const
{
    QFont font = p.font();
    // Set in logical units, so the text scales with the rest of the picture.
    font.setPixelSize(13);
    p.setFont(font);
    // An empty layout shows the note in both styles, whatever the kind.
    if (m_layout.isEmpty())
        paintNoPicture(p);
    else if (m_kind == Kind::TerminalBlock)
        paintTerminalBlock(p);
    else
        paintConnections(p);
}

void WiringDiagram::paintNoPicture(QPainter &p) const
{
    p.setPen(Qt::darkGray);
    p.drawText(QRect(QPoint(0, 0), pictureSize()), Qt::AlignCenter,
               tr("Ehhez az eszköztípushoz nincs bekötési rajz."));
}

void WiringDiagram::paintTerminalBlock(QPainter &p) const
{
    const QList<WiringTerminal> &terminals = m_layout.terminals;
    const int n = int(terminals.size());
    // The board spans the canvas width less 30 units on each side.
    const QRectF body(30, 80, BlockWidth - 60, 100);

    p.setPen(QPen(Qt::black, 1.5));
    // The antennas stand on the board's top edge near its right end. The GPS antenna is drawn only
    // when the layout says the model has one.
    drawAntenna(p, QPointF(body.right() - 60, body.top()), tr("GSM antenna"));
    if (m_layout.gpsAntenna)
        drawAntenna(p, QPointF(body.right() - 220, body.top()), tr("GPS antenna"));
    p.setBrush(QColor(0xec, 0xef, 0xf1));
    p.drawRoundedRect(body, 8, 8);
    QFont bold = p.font();
    bold.setBold(true);
    bold.setPixelSize(18);
    p.setFont(bold);
    // The model name goes in the top-left of the board and the strip caption in its bottom-left,
    // inside the same inset rectangle.
    p.drawText(body.adjusted(16, 10, -16, -10), Qt::AlignLeft | Qt::AlignTop, m_modelName);
    QFont normal = bold;
    normal.setBold(false);
    normal.setPixelSize(13);
    p.setFont(normal);
    p.drawText(body.adjusted(16, 10, -16, -10), Qt::AlignLeft | Qt::AlignBottom,
               tr("Sorkapocs, balról jobbra"));

    // The strip of screw terminals along the lower edge of the board.
    const QRectF strip(body.left() + 10, body.bottom() - 4, body.width() - 20, 44);
    p.setBrush(QColor(0x38, 0x8e, 0x3c));
    p.drawRect(strip);
    // The strip is 740 units wide, so each terminal gets an equal slot: 12 terminals give about
    // 61.7 units each.
    const qreal pitch = strip.width() / n;
    for (int i = 0; i < n; ++i) {
        const QPointF centre(strip.left() + pitch * (i + 0.5), strip.center().y());
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(QColor(0xbd, 0xbd, 0xbd));
        p.drawEllipse(centre, 11, 11);
        p.drawLine(centre + QPointF(-7, 7), centre + QPointF(7, -7));
        p.setBrush(Qt::NoBrush);
        const QRectF markBox(centre.x() - pitch / 2, strip.bottom() + 4, pitch, 20);
        p.setPen(colourOf(terminals[i].kind));
        QFont mark = normal;
        mark.setBold(true);
        // Marks shrink to 11 units once a slot drops below 50, which happens from 15 terminals up
        // (740 / 15 is about 49.3).
        mark.setPixelSize(pitch < 50 ? 11 : 13);
        p.setFont(mark);
        p.drawText(markBox, Qt::AlignHCenter | Qt::AlignTop, terminals[i].mark);
        p.setFont(normal);
        p.setPen(QPen(Qt::black, 1.2));
        // Terminals are numbered from 1, left to right, under their marks.
        p.drawText(QRectF(centre.x() - pitch / 2, strip.bottom() + 22, pitch, 16),
                   Qt::AlignHCenter | Qt::AlignTop, QString::number(i + 1));
    }

    // The legend, in two columns.
    const qreal legendTop = strip.bottom() + 52;
    // The left column takes the extra entry when n is odd. For n = 7, entries 0 to 3 go left at x
    // 40 and entries 4 to 6 go right at x 420.
    const int perColumn = (n + 1) / 2;
    for (int i = 0; i < n; ++i) {
        const qreal x = 40 + (i / perColumn) * 380;
        const qreal y = legendTop + (i % perColumn) * 24;
        p.setPen(Qt::NoPen);
        p.setBrush(colourOf(terminals[i].kind));
        p.drawEllipse(QPointF(x + 6, y + 9), 5, 5);
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::black);
        p.drawText(QRectF(x + 18, y, 80, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1. %2").arg(i + 1).arg(terminals[i].mark));
        p.drawText(QRectF(x + 100, y, 270, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   describe(terminals[i]));
    }
}

void WiringDiagram::paintConnections(QPainter &p) const
{
    const QList<WiringTerminal> &terminals = m_layout.terminals;
    const int n = int(terminals.size());
    // The body's right edge is TerminalX, so the terminal circles sit on it. Its bottom is 30
    // units below the last row.
    const QRectF body(30, ConnectionTop - 30, TerminalX - 30, n * RowHeight + 30);

    p.setPen(QPen(Qt::black, 1.5));
    drawAntenna(p, QPointF(body.left() + 40, body.top()), tr("GSM antenna"));
    if (m_layout.gpsAntenna)
        drawAntenna(p, QPointF(body.right() - 40, body.top()), tr("GPS antenna"));
    p.setBrush(QColor(0xec, 0xef, 0xf1));
    p.drawRoundedRect(body, 8, 8);
    p.setBrush(Qt::NoBrush);
    QFont bold = p.font();
    bold.setBold(true);
    p.setFont(bold);
    // The model name goes at the bottom of the body, below the antennas' feet, and wraps when it
    // is too long.
    p.drawText(body.adjusted(12, 8, -12, -8), Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
               m_modelName);
    QFont normal = bold;
    normal.setBold(false);

    const auto rowY = [](int row) { return qreal(ConnectionTop + row * RowHeight); };
    // Gives the index of the last terminal in the run of the same kind that starts at from. For
    // kinds PanelLine, PanelLine, Ground and from 0, it returns 1.
    const auto lastOf = [&](int from, TKind kind) {
        int last = from;
        while (last + 1 < n && terminals[last + 1].kind == kind)
            ++last;
        return last;
    };
    // The terminals on the device's edge with their marks.
    for (int i = 0; i < n; ++i) {
        const qreal y = rowY(i);
        p.setFont(bold);
        p.setPen(colourOf(terminals[i].kind));
        // Each mark is right-aligned so it ends 10 units left of its terminal circle.
        p.drawText(QRectF(TerminalX - 90, y - 10, 80, 20), Qt::AlignRight | Qt::AlignVCenter,
                   terminals[i].mark);
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(QColor(0xbd, 0xbd, 0xbd));
        p.drawEllipse(QPointF(TerminalX, y), 6, 6);
        p.setBrush(Qt::NoBrush);
    }
    p.setFont(normal);

    // What is connected to them; a box may serve several terminals.
    for (int i = 0; i < n; ++i) {
        const WiringTerminal &t = terminals[i];
        const qreal y = rowY(i);
        const QColor colour = colourOf(t.kind);
        const QRectF note(420, y - 10, 400, 20);
        // The wire starts at the circle's edge, whose radius is 6. The pen is set back to black
        // afterwards for the symbol.
        const auto wire = [&](qreal toX) {
            p.setPen(QPen(colour, 2));
            p.drawLine(QPointF(TerminalX + 6, y), QPointF(toX, y));
            p.setPen(QPen(Qt::black, 1.5));
        };
        switch (t.kind) {
        case TKind::SupplyPlus: {
            // The supply box takes +12V and the GND right after it.
            const int last = i + 1 < n && terminals[i + 1].kind == TKind::Ground ? i + 1 : i;
            drawRowBox(p, i, last, tr("Tápegység 12 V DC"), colour);
            p.drawText(QRectF(426, y - 10, 20, 20), Qt::AlignCenter, QStringLiteral("+"));
            if (last > i)
                p.drawText(QRectF(426, rowY(last) - 10, 20, 20), Qt::AlignCenter,
                           QStringLiteral("-"));
            i = last;
            break;
        }
        case TKind::Ground:
            // A ground terminal gets a short wire, a ground symbol at x 360, and its described
            // meaning.
            wire(360);
            drawGround(p, QPointF(360, y));
            p.drawText(note, Qt::AlignLeft | Qt::AlignVCenter, describe(t));
            break;
        case TKind::Input:
        case TKind::Tamper:
            // Inputs and the tamper terminal each get an open contact from 330 to 370, closed to
            // ground at 400. Only the caption differs.
            wire(330);
            drawContact(p, QPointF(330, y));
            p.drawLine(QPointF(370, y), QPointF(400, y));
            drawGround(p, QPointF(400, y));
            p.drawText(QRectF(420, y - 10, 400, 20), Qt::AlignLeft | Qt::AlignVCenter,
                       t.kind == TKind::Tamper
                           ? tr("Szabotázskapcsoló a GND kapocsra")
                           : tr("Érzékelő vagy központ kimenete a GND kapocsra"));
            break;
        case TKind::Output: {
            wire(330);
            // A relay coil: a box crossed by a diagonal, fed on its far side from +12V.
            const QRectF coil(330, y - 8, 40, 16);
            p.drawRect(coil);
            p.drawLine(coil.topLeft(), coil.bottomRight());
            p.drawLine(QPointF(370, y), QPointF(400, y));
            p.drawText(QRectF(402, y - 10, 40, 20), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("+12V"));
            p.drawText(QRectF(450, y - 10, 370, 20), Qt::AlignLeft | Qt::AlignVCenter,
                       tr("Relé, sziréna vagy jelzőfény"));
            break;
        }
        case TKind::PanelLine: {
            // Consecutive panel-line terminals share one dialler box.
            const int last = lastOf(i, t.kind);
            drawRowBox(p, i, last, tr("A riasztóközpont tárcsázója"), colour);
            i = last;
            break;
        }
        case TKind::ExternalLine: {
            const int last = lastOf(i, t.kind);
            drawRowBox(p, i, last, tr("Vezetékes telefonvonal"), colour);
            i = last;
            break;
        }
        case TKind::Microphone:
            wire(340);
            // A microphone: a circle with a bar along its right side.
            p.drawEllipse(QPointF(350, y), 10, 10);
            p.drawLine(QPointF(360, y - 10), QPointF(360, y + 10));
            p.drawText(QRectF(380, y - 10, 400, 20), Qt::AlignLeft | Qt::AlignVCenter,
                       tr("Kaputelefon mikrofon"));
            break;
        case TKind::Speaker: {
            wire(340);
            // A speaker: a magnet from 340 to 348, with a cone that flares out to 24 units tall at
            // 360.
            QPainterPath cone;
            cone.moveTo(340, y - 5);
            cone.lineTo(348, y - 5);
            cone.lineTo(360, y - 12);
            cone.lineTo(360, y + 12);
            cone.lineTo(348, y + 5);
            cone.lineTo(340, y + 5);
            cone.closeSubpath();
            p.drawPath(cone);
            p.drawText(QRectF(380, y - 10, 400, 20), Qt::AlignLeft | Qt::AlignVCenter,
                       tr("Kaputelefon hangszóró"));
            break;
        }
        }
    }
}

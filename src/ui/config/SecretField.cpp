/*
 * Makes a line edit echo dots and adds a checkable eye action at its trailing edge. Toggling the
 * action switches the echo mode between Normal and Password. The icon is painted at run time.
 */
#include "SecretField.h"

#include <QAction>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A plain drawn eye, so that no picture file is needed.
QIcon eyeIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 2.5));
    QPainterPath lid;
    // The lid runs as two quadratic curves between (3,16) and (29,16): one bulges up through
    // control point (16,3) and the other comes back through (16,29). The filled circle of radius 5
    // at (16,16) is the pupil.
    lid.moveTo(3, 16);
    lid.quadTo(16, 3, 29, 16);
    lid.quadTo(16, 29, 3, 16);
    painter.drawPath(lid);
    painter.setBrush(QColor(60, 60, 60));
    painter.drawEllipse(QPointF(16, 16), 5, 5);
    return QIcon(pixmap);
}

} // namespace

void SecretField::attach(QLineEdit *edit)
{
    edit->setEchoMode(QLineEdit::Password);
    QAction *show = edit->addAction(eyeIcon(), QLineEdit::TrailingPosition);
    show->setObjectName(QStringLiteral("showSecret"));
    show->setCheckable(true);
    show->setToolTip(QStringLiteral("Show / hide"));
    // The edit is the connection's context, so the toggle handler goes away with the edit.
    QObject::connect(show, &QAction::toggled, edit, [edit](bool visible) {
        edit->setEchoMode(visible ? QLineEdit::Normal : QLineEdit::Password);
    });
}

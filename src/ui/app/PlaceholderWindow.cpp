#include "PlaceholderWindow.h"

#include <QCloseEvent>

PlaceholderWindow::PlaceholderWindow(const QString &role, const QString &title, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(role);
    setWindowTitle(title);
    resize(640, 420);
}

void PlaceholderWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

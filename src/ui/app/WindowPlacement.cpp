/*
 * Centres each watched window over the window the user works in whenever it is shown, kept inside
 * that window's screen's free area. eventFilter reacts to Show events only: workingWindow finds
 * the window to centre over, placed computes the rectangle, and the shown window is resized where
 * it was clamped, then moved. No event is ever consumed. With no other visible window nothing
 * moves.
 */
#include "WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

WindowPlacement::WindowPlacement(QObject *parent) : QObject(parent) {}

void WindowPlacement::watch(QWidget *window)
{
    if (window)
        window->installEventFilter(this);
}

QRect WindowPlacement::placed(QSize windowSize, const QRect &over, const QRect &available)
{
    // Shrunk to the free area first: a 1400×900 window on a 1280×760 area becomes 1280×760, so the
    // moves below cannot both be needed on one axis.
    const QSize size = windowSize.boundedTo(available.size());
    QRect rect(QPoint(), size);
    rect.moveCenter(over.center());
    // Kept inside the free area: its right and bottom edges first, then its top-left corner.
    if (rect.right() > available.right())
        rect.moveRight(available.right());
    if (rect.bottom() > available.bottom())
        rect.moveBottom(available.bottom());
    if (rect.left() < available.left())
        rect.moveLeft(available.left());
    if (rect.top() < available.top())
        rect.moveTop(available.top());
    return rect;
}

QWidget *WindowPlacement::workingWindow(const QWidget *opening)
{
    // The active window; where the system names none (no window manager), the largest window
    // shown, which is the device window the user works in.
    if (QWidget *active = QApplication::activeWindow(); active && active != opening)
        return active;
    QWidget *largest = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == opening || !w->isVisible() || w->windowType() == Qt::Popup ||
            w->windowType() == Qt::ToolTip)
            continue;
        // 64-bit product, so large window sizes cannot overflow an int.
        const auto area = [](const QWidget *x) { return qint64(x->width()) * x->height(); };
        if (!largest || area(w) > area(largest))
            largest = w;
    }
    return largest;
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto *window = qobject_cast<QWidget *>(watched);
    if (!window || !window->isWindow())
        return false;
    QWidget *over = workingWindow(window);
    if (!over)
        return false;
    const QScreen *screen = over->screen();
    if (!screen)
        return false;
    const QRect frame = over->frameGeometry();
    const QRect rect = placed(window->size(), frame, screen->availableGeometry());
    // Resized only when placed() had to shrink the window.
    if (rect.size() != window->size())
        window->resize(rect.size());
    window->move(rect.topLeft());
    return false;
}

#pragma once

#include <QObject>

class QWidget;

// Where a window of the set opens: centred over the window the user was working in, and inside
// that screen's free area (made smaller where it would not fit), so that no dialog opens at the
// screen's edge or runs below a 1280×800 screen. The first window of the program, shown while
// no other is, is left where the system puts it.
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    explicit WindowPlacement(QObject *parent = nullptr);
    // Places `window` each time it is shown.
    void watch(QWidget *window);

    // The geometry `window` gets next to `over` on a screen whose free area is `available`.
    static QRect placed(QSize windowSize, const QRect &over, const QRect &available);

protected:
    // The window the user works in, over which `opening` opens; nullptr when none is shown.
    static QWidget *workingWindow(const QWidget *opening);
    bool eventFilter(QObject *watched, QEvent *event) override;
};

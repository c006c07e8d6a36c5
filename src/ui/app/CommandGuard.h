#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <initializer_list>

class CommandEngine;
class QAction;
class QActionGroup;
class QWidget;

// Disables, while the engine runs a command, the menu items and buttons that would start
// another one, in whatever window they sit. What the window itself enables or disables
// meanwhile is kept and applied once the engine is idle again, so a window's own rules and
// the one-command rule combine: an item is usable only when both allow it. (A widget the
// window disables while the guard holds it disabled sends no change to see; the engine's own
// refusal still stands behind it.)
class CommandGuard : public QObject {
    Q_OBJECT
public:
    CommandGuard(CommandEngine &engine, QObject *parent);

    // Actions and widgets, any number at a time.
    template <typename... Items> void add(Items *...items) { (addOne(items), ...); }
    // Actions that open a window which waits by itself for the device's way back to normal
    // mode and then starts: usable during that way back (no user's command), else as add().
    template <typename... Actions> void addOpeners(Actions *...actions)
    {
        (addOpener(actions), ...);
    }
    // Every button under root with one of these object names.
    void addButtons(QWidget *root, std::initializer_list<const char *> objectNames);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addOne(QAction *action);
    void addOpener(QAction *action);
    void addOne(QWidget *widget);
    void apply(bool busy);
    // Changes a widget's state without taking it for the window's own wish.
    void setEnabledByGuard(QWidget *widget, bool enabled);

    CommandEngine &m_engine;
    QActionGroup *m_actions;
    QActionGroup *m_openers;
    QHash<QWidget *, bool> m_wanted; // what the window wants for each widget
    bool m_busy = false;
    bool m_applying = false;
};

#include "CommandGuard.h"

#include "link/CommandEngine.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QWidget>

CommandGuard::CommandGuard(CommandEngine &engine, QObject *parent)
    : QObject(parent), m_engine(engine), m_actions(new QActionGroup(this)),
      m_openers(new QActionGroup(this))
{
    // Groups only for their enabled state: an action stays usable only while both the group
    // and its own setting allow it.
    m_actions->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    m_openers->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    connect(&engine, &CommandEngine::busyChanged, this, &CommandGuard::apply);
    // The way back decides which openers stay usable; whether the engine is busy is told by
    // busyChanged alone (a way back that ends at once, as in demo mode, never shows as busy).
    connect(&engine, &CommandEngine::wayBackStarted, this, [this] { apply(m_busy); });
    m_busy = engine.isBusy();
    m_actions->setEnabled(!m_busy);
    m_openers->setEnabled(!m_busy);
}

void CommandGuard::addOne(QAction *action)
{
    if (action)
        m_actions->addAction(action);
}

void CommandGuard::addOpener(QAction *action)
{
    if (action)
        m_openers->addAction(action);
}

void CommandGuard::addOne(QWidget *widget)
{
    if (!widget || m_wanted.contains(widget))
        return;
    m_wanted.insert(widget, !widget->testAttribute(Qt::WA_ForceDisabled));
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this, widget] { m_wanted.remove(widget); });
    if (m_busy)
        setEnabledByGuard(widget, false);
}

void CommandGuard::addButtons(QWidget *root, std::initializer_list<const char *> objectNames)
{
    for (const char *name : objectNames)
        for (QAbstractButton *button :
             root->findChildren<QAbstractButton *>(QString::fromLatin1(name)))
            addOne(button);
}

bool CommandGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && !m_applying) {
        auto *widget = static_cast<QWidget *>(watched);
        if (m_wanted.contains(widget)) {
            const bool wanted = !widget->testAttribute(Qt::WA_ForceDisabled);
            m_wanted[widget] = wanted;
            if (m_busy && wanted)
                setEnabledByGuard(widget, false);
        }
    }
    return QObject::eventFilter(watched, event);
}

void CommandGuard::apply(bool busy)
{
    m_busy = busy;
    m_actions->setEnabled(!busy);
    m_openers->setEnabled(!busy || m_engine.commandCode() == CommandEngine::MonitorOff);
    for (auto it = m_wanted.cbegin(); it != m_wanted.cend(); ++it)
        setEnabledByGuard(it.key(), !busy && it.value());
}

void CommandGuard::setEnabledByGuard(QWidget *widget, bool enabled)
{
    m_applying = true;
    widget->setEnabled(enabled);
    m_applying = false;
}

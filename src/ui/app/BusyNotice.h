#pragma once

#include <QLabel>

#include <functional>

class CommandEngine;

// The line a device window shows while another window's command holds the device: what runs,
// and that this window starts only once it ends (it never starts by itself). Hidden while the
// engine is idle or runs the window's own command.
class BusyNotice : public QLabel {
    Q_OBJECT
public:
    BusyNotice(CommandEngine &engine, std::function<bool()> ownCommandRuns, QWidget *parent);
    void refresh();

protected:
    void changeEvent(QEvent *event) override;

private:
    CommandEngine &m_engine;
    std::function<bool()> m_own;
};

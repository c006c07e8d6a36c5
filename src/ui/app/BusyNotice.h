#pragma once

#include <QLabel>

#include <functional>

class CommandEngine;

// The line a device window shows while another window's command holds the device: what runs,
// and when this window can start. While the device only goes back to normal mode after a modem
// function (a second or two, no user's command), the line says that instead. Hidden while the
// engine is idle or runs the window's own command.
class BusyNotice : public QLabel {
    Q_OBJECT
public:
    enum class Start {
        OnButton,  // its button can start it once the command ends
        OnOpening, // starts on opening: after the way back by itself, else by its button
        ByItself,  // waits for any command to end and then starts
    };

    BusyNotice(CommandEngine &engine, std::function<bool()> ownCommandRuns, QWidget *parent,
               Start start = Start::OnButton);
    void refresh();

protected:
    void changeEvent(QEvent *event) override;

private:
    CommandEngine &m_engine;
    std::function<bool()> m_own;
    Start m_start;
};

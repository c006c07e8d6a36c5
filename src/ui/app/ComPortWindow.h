#pragma once

#include "link/FrameAssembler.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class Scheduler;
class SchedulerTimer;
class SerialLink;
class SettingsStore;

// The compact editions' port choice: the serial ports that exist (and the one in use), picked
// by hand, typed ("COM12", a device path) or found by the automatic search, stored as
// "comport". Saving a port ends the program; the new port takes effect at the next start.
// Leaving without one ("Mégse", Escape, the frame's X) goes back to the search.
//
// The automatic search visits the listed ports in turn, three 80 ms steps each: open the port,
// send the identification request, and close it again, noting whether a valid reply with a data
// byte of 11-253 came back in between. It runs until a port answers.
class ComPortWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int StepMs = 80;

    ComPortWindow(SettingsStore &settings, SerialLink &link, Scheduler &scheduler,
                  QWidget *parent = nullptr);
    ~ComPortWindow() override;

    // The OK button's caption in the search window's language.
    void setOkCaption(const QString &caption);
    // Where the list of existing ports comes from (the platform's serial ports by default).
    void setPortSource(std::function<QStringList()> source);

    QStringList ports() const;
    // The selected entry's port, or empty.
    QString selectedPort() const;
    bool searching() const;

    void accept();
    void reject();
    void startSearch();

signals:
    // The window closed; `stored` when OK wrote a port to "comport": the program then ends.
    // Otherwise the search goes on with the port it had.
    void finished(bool stored);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void activate();
    void retranslate();
    void step();
    void received(const QByteArray &bytes);
    void stopSearch();
    void end(bool stored);
    // The name a listed port is opened and stored under.
    static QString storedName(const QString &entry);

    SettingsStore &m_settings;
    SerialLink &m_link;
    std::unique_ptr<SchedulerTimer> m_timer;
    std::function<QStringList()> m_source;
    QListWidget *m_list = nullptr;
    QLineEdit *m_path = nullptr;
    QLabel *m_caption = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_detect = nullptr;
    FrameAssembler m_assembler;
    int m_port = 0; // list position under test
    int m_step = 0;
    bool m_found = false;
    bool m_ended = false;
};

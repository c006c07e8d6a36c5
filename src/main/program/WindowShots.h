#pragma once

#include <QObject>
#include <QString>

#include <functional>

class WindowSet;
class QTimer;

// Developer aid: opens the communicator window's small service windows one after another
// through their menu items (the GSM information with a readout from the device, the modem
// functions with their results, the SIM card page after a read), saves each as
// <folder>/<name>.png and reports the end.
class WindowShots : public QObject {
    Q_OBJECT
public:
    WindowShots(WindowSet &windows, QString folder, QObject *parent = nullptr);

    void start();

signals:
    void finished(bool ok);

private:
    struct Shot {
        QString name;
        std::function<QWidget *()> open;
        std::function<bool()> ready;
    };
    void next();
    void poll();
    void take();
    bool idle() const;

    WindowSet &m_windows;
    QString m_folder;
    QList<Shot> m_shots;
    QWidget *m_current = nullptr;
    QTimer *m_timer = nullptr;
    int m_waitedMs = 0;
};

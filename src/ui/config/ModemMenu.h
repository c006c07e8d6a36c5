#pragma once

#include <QObject>

#include <functional>

class CommunicatorSession;
class QAction;
class QWidget;

// The communicator window's menu items of the GSM modem functions that have no window of their
// own: "SIM PIN kód kikapcsolása", "IMEI number", "Adathívás test", "Voice hívás test",
// "SMS test" and "Reset GSM". Each asks what it needs, starts through the session and says
// why when the session refuses; their progress shows in the window's status bar.
class ModemMenu : public QObject {
    Q_OBJECT
public:
    struct Items {
        QAction *simPin = nullptr;
        QAction *imei = nullptr;
        QAction *dataCall = nullptr;
        QAction *voiceCall = nullptr;
        QAction *smsTest = nullptr;
        QAction *resetGsm = nullptr;
    };

    ModemMenu(CommunicatorSession &session, QWidget *window, Items items);

signals:
    // For a message box: a refusal, a result (the IMEI), "PIN kód hiba".
    void message(const QString &text);

private:
    void askPin();
    void askNumber(const QString &title, const QString &prompt,
                   std::function<QString(const QString &)> start);
    void started(const QString &refused);

    CommunicatorSession &m_session;
    QWidget *m_window;
    Items m_items;
};

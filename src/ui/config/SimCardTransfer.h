#pragma once

#include <QObject>

class CommunicatorSession;
class QProgressBar;
class QPushButton;
class QTableWidget;

// The "SIM kártya memória" page's "Kiolvasás" and "Feltöltés": the SIM card's phone book moves
// through the session's modem functions. The grid fills as entries arrive, the page's
// progress bar follows the transfer, the page's buttons wait while it runs and its
// "Megszakítás" stops it (the modem gives the line back to the device).
class SimCardTransfer : public QObject {
    Q_OBJECT
public:
    struct Widgets {
        QTableWidget *grid = nullptr; // columns: SIM index, number, name
        QPushButton *read = nullptr;
        QPushButton *upload = nullptr;
        QPushButton *load = nullptr;
        QPushButton *addRow = nullptr;
        QPushButton *cancel = nullptr;
        QProgressBar *progress = nullptr;
    };

    SimCardTransfer(CommunicatorSession &session, Widgets widgets, QObject *parent = nullptr);

    void read();
    void upload();

signals:
    // Why a transfer did not start, or how a write ended with refused entries.
    void message(const QString &text);

private:
    void setRunning(bool running);
    void addRow(int index, const QString &number, const QString &name);

    CommunicatorSession &m_session;
    Widgets m_w;
};

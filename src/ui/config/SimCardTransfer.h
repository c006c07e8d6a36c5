#pragma once

#include <QObject>

class CommunicatorSession;
class QCheckBox;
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
        QCheckBox *entryLimit = nullptr; // "250db szám ir/olvas"
    };

    SimCardTransfer(CommunicatorSession &session, Widgets widgets, QObject *parent = nullptr);

    void read();
    void upload();
    // The compact edition's box: read and write 100 entries, or 250 while it is ticked.
    // Without the box the full edition's range applies.
    void setEntryLimitShown(bool shown);

signals:
    // Why a transfer did not start, or how a write ended with refused entries.
    void message(const QString &text);

private:
    void setRunning(bool running);
    void applyEntryLimit();
    void addRow(int index, const QString &number, const QString &name);

    CommunicatorSession &m_session;
    Widgets m_w;
    bool m_entryLimitShown = false;
};

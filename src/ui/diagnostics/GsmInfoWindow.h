#pragma once

#include <QList>
#include <QWidget>

class CommunicatorSession;
class QLabel;
class QLineEdit;
class QPushButton;

// What the device's GSM modem reports about itself and its network, read on request through
// modem mode. The fields are plain text; the "Network:" field is emptied with the others and
// left so, as no query fills it.
class GsmInfoWindow : public QWidget {
    Q_OBJECT
public:
    // The rows of the window, top to bottom.
    enum Row {
        Network,
        Software,
        JammerDetect,
        Imei,
        SimNumber,
        ServiceCentre,
        NetworkType,
        NetworkName
    };
    static constexpr int RowCount = 8;

    explicit GsmInfoWindow(CommunicatorSession &session, QWidget *parent = nullptr);

    // Empties the fields and starts the readout ("Újraolvasás").
    void reread();
    QString field(int row) const;
    // The window row that shows a field of the modem's information.
    static int rowOf(int modemField);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void activate();
    void retranslate();

    CommunicatorSession &m_session;
    QList<QLabel *> m_labels;
    QList<QLineEdit *> m_fields;
    QLabel *m_status = nullptr;
    QPushButton *m_reread = nullptr;
    QPushButton *m_exit = nullptr;
};

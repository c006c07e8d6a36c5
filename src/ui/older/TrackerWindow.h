#pragma once

#include "AuxPort.h"
#include "devices/TrackerExchange.h"

#include <QMainWindow>

#include <memory>

class AuxEngine;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;

// The vehicle tracker's settings page: server address and port, APN and the motion sensor
// switch, read and written over the window's own port at 4800 baud.
class TrackerWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TrackerWindow(AuxPort port, QWidget *parent = nullptr);
    ~TrackerWindow() override;

    TrackerExchange &exchange() { return *m_exchange; }
    TrackerExchange::Settings fields() const;
    // The two preset server addresses of the "IP cimek" menu.
    static QStringList presetAddresses();

signals:
    void closed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void retranslate();
    void startRead();
    void startWrite();
    void showSettings(const TrackerExchange::Settings &settings);
    void checkTypedAddress();
    void setIdle(bool idle);
    void setOperation(const QString &text);

    std::unique_ptr<AuxEngine> m_engine;
    std::unique_ptr<TrackerExchange> m_exchange;
    QLabel *m_ipLabel;
    QLabel *m_portLabel;
    QLabel *m_apnLabel;
    QLineEdit *m_ip;
    QLineEdit *m_port;
    QLineEdit *m_apn;
    QCheckBox *m_motionSensorOff;
    QPushButton *m_read;
    QPushButton *m_send;
    QPushButton *m_quit;
    QProgressBar *m_progress;
    QMenu *m_commands;
    QMenu *m_presets;
    QMenu *m_other;
    QAction *m_readAction;
    QAction *m_writeAction;
    QAction *m_wavecom;
    QAction *m_version;
    QAction *m_quitAction;
    QLabel *m_txPanel;
    QLabel *m_portPanel;
    QLabel *m_errorPanel;
    QLabel *m_operationPanel;
    QString m_operation;
};

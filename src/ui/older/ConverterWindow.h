#pragma once

#include "AuxPort.h"
#include "devices/ConverterExchange.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class AuxEngine;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QSpinBox;

// The converter's page: its trouble events, the system account code, the external
// communication, backup path and line simulator choices, the handshake sensitivity and the APN.
// A line above the buttons says what runs and how a read or a send ended; the bar and that
// line keep their room while empty, so the window never changes size under the user's mouse.
class ConverterWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ConverterWindow(AuxPort port, QWidget *parent = nullptr);
    ~ConverterWindow() override;

    ConverterExchange &exchange() { return *m_exchange; }
    ConverterExchange::Settings fields() const;
    void showSettings(const ConverterExchange::Settings &settings);
    // The version query, the first step when the window is opened.
    void start();

signals:
    void closed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    void startWrite();
    void askAndSend(const QString &question, ConverterExchange::Notice notice);
    void showHelp();
    void setIdle(bool idle);
    // The result line, made again on a language change.
    void setResult(std::function<QString()> text);

    std::unique_ptr<AuxEngine> m_engine;
    std::unique_ptr<ConverterExchange> m_exchange;
    std::array<QCheckBox *, 3> m_eventOn;
    std::array<QLineEdit *, 3> m_events;
    QLabel *m_accountLabel;
    QLineEdit *m_account;
    QLabel *m_externalLabel;
    QComboBox *m_external;
    QLabel *m_backupLabel;
    QComboBox *m_backup;
    QLabel *m_lineSimulatorLabel;
    QComboBox *m_lineSimulator;
    QLabel *m_sensitivityLabel;
    QSpinBox *m_sensitivity;
    QPushButton *m_reset;
    QLabel *m_apnLabel;
    QLineEdit *m_apn;
    QLabel *m_version;
    QProgressBar *m_progress;
    QLabel *m_result;
    std::function<QString()> m_resultText;
    QPushButton *m_read;
    QPushButton *m_send;
    QPushButton *m_restart;
    QPushButton *m_quit;
    QMenu *m_extra;
    QMenu *m_help;
    QAction *m_telnet;
    QAction *m_gsmRoute;
    QAction *m_versionAction;
    QAction *m_description;
};

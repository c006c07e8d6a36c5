#pragma once

#include "AuxPort.h"
#include "devices/ZoneModuleExchange.h"

#include <QWidget>

#include <functional>
#include <memory>

class AuxEngine;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

// The GPS zone module's page: the number to call and the 64 position zones.
class ZoneModuleWindow : public QWidget {
    Q_OBJECT
public:
    ZoneModuleWindow(AuxPort port, std::function<void()> openWiring, QWidget *parent = nullptr);
    ~ZoneModuleWindow() override;

    ZoneModuleExchange &exchange() { return *m_exchange; }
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
    void showZones();
    void setIdle(bool idle);

    std::unique_ptr<AuxEngine> m_engine;
    std::unique_ptr<ZoneModuleExchange> m_exchange;
    QLabel *m_phoneLabel;
    QLineEdit *m_phone;
    QLabel *m_minimumLabel;
    QLabel *m_maximumLabel;
    QTableWidget *m_table;
    QLabel *m_version;
    QProgressBar *m_progress;
    QPushButton *m_read;
    QPushButton *m_send;
    QPushButton *m_wiring;
    QPushButton *m_quit;
};

#pragma once

#include "devices/IoModuleConfig.h"

#include <QWidget>

#include <functional>

class IoModuleExchange;
class QComboBox;
class QLabel;
class QMessageBox;
class QPushButton;
class QSpinBox;
class QTabWidget;

// The I/O expansion module's window: the eight outputs, one page each, and "Elküldés", which
// sends them to the module as its configuration page over the window's own port and reports
// the module's acknowledgement. The port opens when the window is shown and closes with it.
class IoModuleWindow : public QWidget {
    Q_OBJECT
public:
    // portName: the port to open when the window is shown ("comport").
    IoModuleWindow(IoModuleExchange &exchange, std::function<QString()> portName,
                   QWidget *parent = nullptr);

    IoModuleConfig config() const;
    void setConfig(const IoModuleConfig &config);

    // "Elküldés": asks first when outputs would run as MONO although another mode was chosen.
    void send();

signals:
    // The window was closed: the program ends.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct OutputPage {
        QLabel *modeLabel;
        QComboBox *mode;
        QLabel *timeLabel;
        QSpinBox *time;
    };

    void retranslate();
    void sendNow();
    void showResult(const QString &text, bool good);
    static QString modeCaption(IoModuleConfig::Mode mode);

    IoModuleExchange &m_exchange;
    std::function<QString()> m_portName;
    QTabWidget *m_tabs;
    QList<OutputPage> m_pages;
    QPushButton *m_send;
    QLabel *m_status;
    QLabel *m_port;
};

#pragma once

#include "AuxPort.h"
#include "devices/GprsCidExchange.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class AuxEngine;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// The GPRS-CID module's page: test report period, line simulator format, account code and the
// twenty Contact ID events, read and written byte by byte over the start window's port. The
// status line says what the page knows last: the module found, a read or a send running, and
// how it ended.
class GprsCidPage : public QWidget {
    Q_OBJECT
public:
    explicit GprsCidPage(AuxPort port, QWidget *parent = nullptr);
    ~GprsCidPage() override;

    GprsCidExchange &exchange() { return *m_exchange; }
    GprsCidExchange::Settings fields() const;
    void showSettings(const GprsCidExchange::Settings &settings);
    // A text of the search's (not translated, as the search shows it).
    void setStatus(const QString &text);

signals:
    void quitRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void startWrite();
    void setIdle(bool idle);
    void accountModeChanged();
    void showStatus(std::function<QString()> text);

    std::unique_ptr<AuxEngine> m_engine;
    std::unique_ptr<GprsCidExchange> m_exchange;
    QLabel *m_status;
    QLabel *m_periodLabel;
    QComboBox *m_period;
    QLabel *m_formatLabel;
    QComboBox *m_format;
    QLabel *m_accountLabel;
    QRadioButton *m_automatic;
    QRadioButton *m_manual;
    QLineEdit *m_account;
    std::array<QCheckBox *, GprsCidExchange::EventCount> m_eventOn;
    std::array<QLineEdit *, GprsCidExchange::EventCount> m_events;
    QProgressBar *m_progress;
    QPushButton *m_send;
    QPushButton *m_read;
    QPushButton *m_quit;
    std::function<QString()> m_statusText; // made again on a language change
};

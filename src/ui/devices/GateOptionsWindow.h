#pragma once

#include "config/CompactViews.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// "Egyéb beállítások" of the gate view: the notification phone, the power failure and
// heartbeat messages. It edits the gate view's options; they reach the form with the view's
// send or save.
class GateOptionsWindow : public QDialog {
    Q_OBJECT
public:
    explicit GateOptionsWindow(QWidget *parent = nullptr);

    void setOptions(const GateView::Options &options);
    GateView::Options options() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void heartbeatToggled(bool on);

    QLabel *m_phoneLabel;
    QLineEdit *m_phone;
    QCheckBox *m_powerFailure;
    QLabel *m_voltageLabel;
    QComboBox *m_voltage;
    QLabel *m_powerTextLabel;
    QLineEdit *m_powerText;
    QCheckBox *m_powerRestore;
    QCheckBox *m_forwarding;
    QCheckBox *m_heartbeat;
    QLabel *m_heartbeatTextLabel;
    QLineEdit *m_heartbeatText;
    QSpinBox *m_days;
    QLabel *m_daysLabel;
    QSpinBox *m_hour;
    QLabel *m_hourLabel;
    QSpinBox *m_first;
    QLabel *m_firstLabel;
    QPushButton *m_close;
};

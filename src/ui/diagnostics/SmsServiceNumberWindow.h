#pragma once

#include <QWidget>

class CommunicatorSession;
class QLabel;
class QLineEdit;
class QPushButton;

// Sets the SIM card's SMS service centre through the GSM modem: the number typed or put in by
// one of the three operator buttons, "Beállítás / Újrainditás" to write it, the outcome in the
// window's own label. Closing the window gives the line back to the device (code 81).
class SmsServiceNumberWindow : public QWidget {
    Q_OBJECT
public:
    explicit SmsServiceNumberWindow(CommunicatorSession &session, QWidget *parent = nullptr);

    QString number() const;
    QString status() const;
    // "Beállítás / Újrainditás".
    void apply();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showMessage(const QString &text);

    CommunicatorSession &m_session;
    QLabel *m_fieldLabel = nullptr;
    QLineEdit *m_number = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_apply = nullptr;
    QPushButton *m_exit = nullptr;
};

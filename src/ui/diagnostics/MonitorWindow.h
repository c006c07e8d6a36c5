#pragma once

#include <QWidget>

#include <memory>

class CommunicatorSession;
class FaultReport;
class Scheduler;
class SettingsStore;
class SchedulerTimer;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The device's own monitor output: while the window is open the device sends what its GSM
// program does, and the text gathers here with a time stamp one second after each opening and
// every ten minutes. Closing the window switches the monitor off again.
//
// The "Monitor+AT" form talks to the GSM modem itself: it opens the session's AT console, shows
// what the modem sends, and "Send AT" and "SMS end" send the typed line (ended by CR or
// Ctrl-Z) once the modem has answered; an empty field sends the last line again.
class MonitorWindow : public QWidget {
    Q_OBJECT
public:
    enum class Form { Plain, WithAt };

    MonitorWindow(CommunicatorSession &session, Scheduler &scheduler, QWidget *parent = nullptr);
    ~MonitorWindow() override;

    // Set by the menu item that opens the window.
    void setForm(Form form);
    Form form() const { return m_form; }

    void setLogo(const QPixmap &logo);
    // 50 the full edition; the compact editions (40) offer the fault report ("Elküld").
    void setEditionVariant(int variant);
    // Where the support server's address ("supportServer") is kept.
    void setSettings(SettingsStore *settings);
    // "Elküld": asks for the IMEI and the description, shows what goes out and sends it.
    void askFaultReport();
    // Sends the report of the current monitor text to the support server, without asking,
    // hidden as the preview hides it. Returns whether the report went on its way.
    bool sendFaultReport(const QString &imei, const QString &description);
    // Sends a previewed text as it stands (FaultReport::preview).
    bool sendShown(const QString &shown);
    FaultReport &faultReport() { return *m_report; }
    QString text() const;
    bool saveText(const QString &fileName, QString *error = nullptr) const;
    // The time stamp timer's work.
    void stamp();

    static constexpr int FirstStampMs = 1000;
    static constexpr int StampMs = 600'000;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void startMonitor();
    void append(const QByteArray &bytes);
    void appendLine(const QString &line);
    void sendLine(bool smsEnd);
    void setConsoleReady(bool ready);
    QString supportServer() const;
    QStringList secretCodes() const;
    void showReportResult(bool sent);

    CommunicatorSession &m_session;
    std::unique_ptr<SchedulerTimer> m_stampTimer;
    QLabel *m_headline = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_logo = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_exit = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_send = nullptr;
    SettingsStore *m_settings = nullptr;
    std::unique_ptr<FaultReport> m_report;
    QLineEdit *m_input = nullptr;
    QPushButton *m_sendAt = nullptr;
    QPushButton *m_smsEnd = nullptr;
    Form m_form = Form::Plain;
};

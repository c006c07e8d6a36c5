#pragma once

#include <QWidget>

#include <memory>

class CommunicatorSession;
class Scheduler;
class SchedulerTimer;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The device's own monitor output: while the window is open the device sends what its GSM
// program does, and the text gathers here with a time stamp one second after each opening and
// every ten minutes. Closing the window switches the monitor off again.
class MonitorWindow : public QWidget {
    Q_OBJECT
public:
    MonitorWindow(CommunicatorSession &session, Scheduler &scheduler, QWidget *parent = nullptr);
    ~MonitorWindow() override;

    void setLogo(const QPixmap &logo);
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
    void append(const QByteArray &bytes);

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
};

#pragma once

#include "diagnostics/StatusReport.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class CommunicatorSession;
class Scheduler;
class SchedulerTimer;
class QLabel;
class QProgressBar;
class QPushButton;
class QGroupBox;

// The live module status: indicators, signal gauge, GSM state and registration, temperature,
// line voltage and the last Contact ID message, refreshed by the status poll while the window
// is open. "COM OK" lasts three seconds after the last complete round.
class ModuleStatusWindow : public QWidget {
    Q_OBJECT
public:
    ModuleStatusWindow(CommunicatorSession &session, Scheduler &scheduler,
                       QWidget *parent = nullptr);
    ~ModuleStatusWindow() override;

    // "Tesztelés END" belongs to service mode.
    void setServiceMode(bool on);
    // "Tesztelés END": writes the registered mark (false when refused). The poll pauses for it
    // and goes on once the mark is written.
    void setTestEnd(std::function<bool()> markRegistered)
    {
        m_markRegistered = std::move(markRegistered);
    }
    // The start window's try-out caption, shown instead of "COM ERROR" without a device.
    void setDemoCaption(const QString &caption) { m_demoCaption = caption; }
    void setLogo(const QPixmap &logo);
    // The interface's LanguageCode, which picks the names of Contact ID codes (Hungarian when
    // none is given).
    void setLanguageSource(std::function<int()> languageCode)
    {
        m_languageCode = std::move(languageCode);
    }

    int linkCounter() const { return m_linkCounter; }
    // The unit acknowledged the production test's registered mark.
    void showRegistered();
    void showRound(const QByteArray &status);
    // The one-second timer's work.
    void secondTick();

    static constexpr int LinkSeconds = 3;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void startPoll();
    void endTest();
    struct Indicator {
        QLabel *caption = nullptr;
        QLabel *lamp = nullptr;
        QLabel *state = nullptr;
    };
    void build();
    void retranslate();
    void setLamp(int index, StatusReport::Lamp lamp);
    void setComState(bool ok);

    CommunicatorSession &m_session;
    std::unique_ptr<SchedulerTimer> m_timer;
    std::array<Indicator, StatusReport::IndicatorCount> m_indicators;
    QLabel *m_logo = nullptr;
    QLabel *m_signalCaption = nullptr;
    QProgressBar *m_signal = nullptr;
    std::array<QLabel *, 5> m_bars{};
    QLabel *m_stateCaption = nullptr;
    QLabel *m_state = nullptr;
    QLabel *m_registrationCaption = nullptr;
    QLabel *m_registration = nullptr;
    QLabel *m_temperatureCaption = nullptr;
    QLabel *m_temperature = nullptr;
    QLabel *m_lineVoltage = nullptr;
    QGroupBox *m_contactId = nullptr;
    QLabel *m_account = nullptr;
    QLabel *m_partitionZone = nullptr;
    QLabel *m_eventCode = nullptr;
    QLabel *m_contactIdWords = nullptr;
    QLabel *m_panel0 = nullptr;
    QLabel *m_panel1 = nullptr;
    QLabel *m_rounds = nullptr;
    QPushButton *m_exit = nullptr;
    QPushButton *m_testEnd = nullptr;
    QPushButton *m_start = nullptr;
    QString m_demoCaption;
    std::function<int()> m_languageCode;
    std::function<bool()> m_markRegistered;
    int m_linkCounter = 0;
    int m_roundCount = 0;
    StatusReport m_report;
};

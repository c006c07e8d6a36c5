#pragma once

#include "production/ProductionChecks.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class ProductionTest;
class Scheduler;
class SchedulerTimer;
class SettingsStore;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The operator's panel of the production test ("testGSM"): the operator's inputs, one coloured
// label per check (yellow before the test, green passed, red failed), the signal gauge, and in
// service mode the IMEI, the counters, the status bar and the service buttons.
class GsmTestWindow : public QWidget {
    Q_OBJECT
public:
    // What the window needs from the program around it.
    struct Surroundings {
        std::function<bool()> serviceMode = [] { return false; };
        std::function<QString()> startDirectory;
        std::function<int()> deviceType = [] { return 72; };
        std::function<int()> commandCode = [] { return 0; };
        std::function<int()> replyTimeout = [] { return 0; };
        std::function<void(int)> setReplyTimeout = [](int) {};
        // The service buttons "Sirena" and "DTMF": upload that sound and report its end.
        std::function<void(std::function<void(bool)>)> uploadSiren;
        std::function<void(std::function<void(bool)>)> uploadDtmf;
        // An operator prompt: the answer, or nothing when the prompt was cancelled.
        std::function<std::optional<QString>(const QString &title, const QString &label)> ask;
        // The end of a test, shown to the operator.
        std::function<void(bool passed, const QString &text)> announce;
    };

    GsmTestWindow(ProductionTest &test, SettingsStore &settings, Scheduler &scheduler,
                  Surroundings surroundings, QWidget *parent = nullptr);
    ~GsmTestWindow() override;

    // "Indít/Alapértelmezett konfig" and "Fast start" arm the test; a read-all disarms it until
    // the program starts again.
    void disarm();
    bool armed() const { return m_armed; }

    // "START Test": the operator's answers, then the sequence.
    void startTest();
    QString labelText(ProductionChecks::Check check) const;
    QColor labelColour(ProductionChecks::Check check) const;
    QString message() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void activate();
    void retranslate();
    void showCheck(ProductionChecks::Check check, ProductionChecks::State state,
                   const QString &text);
    void resetLabels();
    void secondTick();
    std::optional<QString> askOperator(const QString &title, const QString &label);
    void uploadDone(ProductionChecks::Check check, bool ok);
    // Leaving or skipping while the unit holds the memory test's pattern: asked first, then the
    // operator is told that the configuration must be sent again. False: the operator stays.
    bool confirmLeavingPattern();

    ProductionTest &m_test;
    SettingsStore &m_settings;
    Surroundings m_env;
    std::unique_ptr<SchedulerTimer> m_secondTimer;
    QHash<int, QLabel *> m_checks;
    QLabel *m_imei = nullptr;
    QProgressBar *m_gauge = nullptr;
    QLabel *m_counter = nullptr;
    QLabel *m_testTime = nullptr;
    QLineEdit *m_phone = nullptr;
    QLabel *m_message = nullptr;
    QLineEdit *m_remark = nullptr;
    QLabel *m_typeLabel = nullptr;
    QComboBox *m_type = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_exit = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_siren = nullptr;
    QPushButton *m_dtmf = nullptr;
    QPushButton *m_restartTx = nullptr;
    QWidget *m_statusBar = nullptr;
    QList<QLabel *> m_panels;
    int m_seconds = 0;
    bool m_armed = true;
};

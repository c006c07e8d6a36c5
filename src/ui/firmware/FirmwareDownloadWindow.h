#pragma once

#include <QDialog>

#include <memory>

class FirmwareUpdate;
class QTimer;
struct FirmwareChoice;
struct ProcessorInfo;

namespace Ui {
class FirmwareDownloadWindow;
}

// The firmware update's small modal window: the device's numbers, the progress and the
// buttons. It owns no port; the update runs on the communicator's engine.
class FirmwareDownloadWindow : public QDialog {
    Q_OBJECT
public:
    explicit FirmwareDownloadWindow(FirmwareUpdate &update, QWidget *parent = nullptr);
    ~FirmwareDownloadWindow() override;

    Ui::FirmwareDownloadWindow &ui() { return *m_ui; }
    bool voiceMenuDisabled() const;

signals:
    // The update ended with this outcome (also shown in the window).
    void updateEnded(bool ok, const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override; // Esc and Exit
    void changeEvent(QEvent *event) override;

private:
    void activate();
    void showProcessor(const ProcessorInfo &info);
    void showChoice(const FirmwareChoice &choice);
    void startDownload();
    void download();
    void programmingStarted();
    void ended(bool ok, const QString &text);

    std::unique_ptr<Ui::FirmwareDownloadWindow> m_ui;
    FirmwareUpdate &m_update;
    QTimer *m_programmingTimer;
    QString m_step;      // the last headline: the step that runs
    QString m_downgrade; // the question a downgrade asks first; empty: none
};

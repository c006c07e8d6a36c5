#pragma once

#include <QDialog>

#include <memory>

#include "history/SettingsCompare.h"
#include "history/WriteChecks.h"

class ConfigurationKeeper;
class FirmwareImageStore;
class FirmwareUpdate;
class QTimer;
struct FirmwareChoice;
struct ProcessorInfo;

namespace Ui {
class FirmwareDownloadWindow;
}

// The firmware update's small modal window: the device's numbers, the progress and the
// buttons. It owns no port; the update runs on the communicator's engine. With a keeper, the
// device's configuration is kept before the first block, compared after the update, and the
// window offers to write it back when the new firmware changed it.
class FirmwareDownloadWindow : public QDialog {
    Q_OBJECT
public:
    explicit FirmwareDownloadWindow(FirmwareUpdate &update, QWidget *parent = nullptr);
    ~FirmwareDownloadWindow() override;

    Ui::FirmwareDownloadWindow &ui() { return *m_ui; }
    bool voiceMenuDisabled() const;
    // `images` tells, before anything is read, whether the chosen image can be loaded at all.
    void setConfigurationKeeper(ConfigurationKeeper *keeper, const FirmwareImageStore &images);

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
    // The outcome below the bar; a failure names the step in the headline.
    void conclude(bool ok, const QString &text);
    void setStep(const QString &text);
    bool imageLoads() const;
    void kept();
    void compared(const QList<SettingsCompare::Change> &changes, int settings);
    void restoreConfiguration();
    void restoreRefused(const QList<WriteChecks::Finding> &findings);
    void restored(const QList<SettingsCompare::Change> &differences, int settings);
    void keeperFailed(const QString &text);
    void showDifferences(const QList<SettingsCompare::Change> &changes);
    QString withPlace(const QString &text) const;

    std::unique_ptr<Ui::FirmwareDownloadWindow> m_ui;
    FirmwareUpdate &m_update;
    QTimer *m_programmingTimer;
    QString m_step;      // the last headline: the step that runs
    QString m_downgrade; // the question a downgrade asks first; empty: none
    ConfigurationKeeper *m_keeper = nullptr;
    const FirmwareImageStore *m_images = nullptr;
    // What runs of the update with its kept configuration.
    enum class Phase { None, Keeping, Updating, Comparing, Restoring };
    Phase m_phase = Phase::None;
    QString m_updateText; // what the update said when it ended well
};

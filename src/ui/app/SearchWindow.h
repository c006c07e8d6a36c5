#pragma once

#include "i18n/Edition.h"

#include <QColor>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolButton;
class SettingsStore;
struct BrandRecord;

// The compact editions' search window: the device panels with their "Start DEMO" popups, the
// four language flags, the progress bar, the exit and "COM port" buttons and the search
// counters. The full edition creates it hidden and never shows it; there it holds the search
// counters' status bar and the three model labels that the "KELPO" mode overwrites.
//
// The window decides nothing about devices: its buttons and popups are signals that the
// program's window set acts on. Its captions follow its own language flags.
class SearchWindow : public QWidget {
    Q_OBJECT
public:
    enum Panel { PortPanel, FamilyPanel, TxPanel, RxPanel, BadPanel, PanelCount };

    static constexpr int DevicePanels = 6;
    static constexpr int ModelPanel = 1; // the model-1 panel ("Q-ZEN" in a compact edition)
    static constexpr int ProgressTickMs = 50;
    static constexpr int ProgressSteps = 100;
    static constexpr int FlashMs = 200;
    static constexpr int BlinkMs = 200;
    static constexpr int BlinkTicks = 6;
    static constexpr int IndicatorMs = 500;
    static inline const QColor PanelColour{193, 193, 193};
    static inline const QColor CaptionColour{50, 50, 50};

    // What one device panel stands for.
    struct DevicePanel {
        QString caption;
        int demoCode = 0;
        int firmware = -1; // the device firmware number a demo assumes; -1: none given
        bool shown = false;
    };

    SearchWindow(const Edition &edition, const BrandRecord &brand, QWidget *parent = nullptr);

    // Where "Language" is kept. Without a store the window keeps its copy to itself.
    void setSettings(SettingsStore *settings);

    QString panelText(Panel panel) const;
    QString modelLabelText(int index) const;
    const DevicePanel &devicePanel(int index) const { return m_devices.at(index); }
    // The window's copy of the language code ("0" ... "3").
    QString languageCode() const { return m_language; }
    // A clicked flag is still blinking.
    bool flagBlinking() const { return m_blinking >= 0; }
    // The OK caption the COM port window gets in the current language.
    QString comPortOkCaption() const { return m_comPortOk; }
    // The panel that flashes, or -1.
    int flashingPanel() const { return m_flashing; }

    // "Start DEMO" on a device panel (0-5).
    void startDemo(int panel);
    // A click on language flag 0-3.
    void chooseLanguage(int code);

signals:
    void demoRequested(int family, int firmware); // firmware -1: none given
    void comPortRequested();
    void exitRequested();
    void languageChosen(const QString &code);

public slots:
    void showPortName(const QString &name);
    void showFamily(int code);
    void showCounters(int tx, int rx, int bad);
    // "mode" = "KELPO": the three model labels read "KELPO/4800".
    void showKelpo();
    // The search recognised a device: its panel flashes (the tracker, 60, has none).
    void markFamily(int code);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void activate();
    void retranslate();
    void startFlash(int panel);
    void stopFlash();
    void flashTick();
    void blinkTick();
    void setPanelColour(int panel, const QColor &colour);
    void setLamp(int flag, const QString &state);

    Edition m_edition;
    SettingsStore *m_settings = nullptr;
    QString m_language = QStringLiteral("0");
    QString m_comPortOk;

    std::array<DevicePanel, DevicePanels> m_devices{};
    std::array<QFrame *, DevicePanels> m_panelFrames{};
    std::array<QLabel *, DevicePanels> m_captions{};
    QFrame *m_information = nullptr;
    QLabel *m_informationText = nullptr;
    QFrame *m_redPanel = nullptr;
    QLabel *m_redText = nullptr;
    std::array<QToolButton *, 4> m_flags{};
    std::array<QLabel *, 4> m_lamps{};
    std::array<QString, 4> m_lampStates{};
    QProgressBar *m_progress = nullptr;
    QPushButton *m_exit = nullptr;
    QPushButton *m_comPort = nullptr;
    QPushButton *m_demo = nullptr;
    QStatusBar *m_statusBar = nullptr;
    std::array<QLabel *, PanelCount> m_panels{};
    std::array<QLabel *, 3> m_modelLabels{};

    QTimer *m_progressTimer = nullptr;
    QTimer *m_flashTimer = nullptr;
    QTimer *m_blinkTimer = nullptr;
    QTimer *m_indicatorTimer = nullptr;
    int m_flashing = -1;
    bool m_flashRed = false;
    int m_blinking = -1;
    int m_blinkCount = 0;
    bool m_indicatorLit = true;
};

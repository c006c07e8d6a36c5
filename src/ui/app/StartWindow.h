#pragma once

#include "AppContext.h"
#include "DeviceHandover.h"

#include "app/StartupSettings.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>

class DeviceSearch;
class PortDoctorWindow;
class QComboBox;
class QLabel;
class QPushButton;

namespace Ui {
class StartWindow;
}

// The main window: brand, language and port choice, the search for a device and the buttons
// that open the device's window. All search logic lives in DeviceSearch; the window shows what
// the search reports and forwards the user's actions. Its activation (reading the settings,
// opening the port, starting identification) runs each time the program shows it.
class StartWindow : public QWidget {
    Q_OBJECT
public:
    explicit StartWindow(const AppContext &context, QWidget *parent = nullptr);
    ~StartWindow() override;

    DeviceSearch &search() { return *m_search; }
    PortDoctorWindow *portDoctorWindow() const { return m_portDoctor; }
    DeviceHandover &handover() { return m_handover; }
    const DeviceHandover &handover() const { return m_handover; }
    QString startDirectory() const { return m_startDirectory; }
    const StartupSettings &startupSettings() const { return m_startup; }

    // The logo the brand rules chose; the gate-control view shows the same picture.
    QPixmap logo() const;
    // The port list as the user reads it: the selected entry, a typed path, or the prompt.
    QString portListText() const;
    // The language's search word, the base text of the search animation.
    static QString searchWord();

    // Called after a language was applied: the search word and the port prompt follow it.
    void languageApplied(int code);
    // The version labels of the try-out rows: the display version of each model's firmware
    // image (models 1-4), empty where the program carries none.
    void setFirmwareVersions(const std::array<QString, 4> &byModel);

signals:
    // The activation has run; the application starts the language timer and feeds the
    // search window.
    void activated(const StartupSettings &settings);
    // A language was picked in the list (already written to "Language").
    void languageChosen(int code);
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void activate();
    void applyBrand();
    void loadLogo();
    void retranslate();
    void fillPortList();
    void selectPort(int position, const QString &name);
    void updatePortPrompt();
    void updateScanButton();
    void bindSearch();
    void pickLanguage(int index);
    void pickPort(int index);
    void typedPort();
    void start(DeviceHandover::StartMode mode);
    void tryOut(int row);
    void setServiceControlsVisible(bool visible);
    // The port help: the search lets go of its port while the ports are examined.
    void showPortDoctor();
    void portsReleased();

    std::unique_ptr<Ui::StartWindow> m_ui;
    AppContext m_context;
    QString m_startDirectory;
    std::unique_ptr<DeviceSearch> m_search;
    StartupSettings m_startup;
    DeviceHandover m_handover;
    std::array<QLabel *, 4> m_modelLabels{};
    std::array<QLabel *, 4> m_firmwareLabels{};
    std::array<QString, 4> m_firmwareVersions{};
    std::array<QPushButton *, 4> m_tryOutButtons{};
    // Until a language is applied the port list shows the prompt as designed; afterwards the
    // language's own prompt.
    bool m_languagePrompt = false;
    QLabel *m_flag = nullptr;
    PortDoctorWindow *m_portDoctor = nullptr;
    bool m_searchPaused = false;
    int m_stateBeforeDoctor = 0;
};

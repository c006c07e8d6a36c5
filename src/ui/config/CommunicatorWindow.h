#pragma once

#include "CommunicatorPages.h"

#include "config/CommunicatorForm.h"
#include "config/FormCodec.h"
#include "config/PhoneListFiles.h"
#include "history/SendChanges.h"
#include "i18n/BrandRecord.h"

#include <QHash>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class CommunicatorSession;
class ConfigFile;
class FormBinder;
class MemoryImage;
class QAction;
class QLabel;
class QMessageBox;
class QTimer;
class SettingsStore;
class SimCardTransfer;

namespace Ui {
class CommunicatorWindow;
}

// The communicator's configuration window: about twenty pages of settings, the menus of the
// device functions, the read and send buttons and a five-panel status bar. It shows the
// CommunicatorForm through its FormBinder and forwards the user's commands to the session's
// engine; the questions that guard a command are asked here, never inside the engine.
//
// Pages, controls and menu items are reachable by their designed Hungarian names, whatever
// language the window shows: page("Bemenet 3."), controls("Élesítés impulzussal"),
// menuItem("Monitor"). The profile and firmware gating of a model work through these.
class CommunicatorWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int StatusPanels = 5;

    CommunicatorWindow(CommunicatorSession &session, SettingsStore &settings,
                       const BrandRecord &brand, QWidget *parent = nullptr);
    ~CommunicatorWindow() override;

    // --- pages, controls and menus by designed name
    // A page or sub-page by caption ("Kimenet 2.", "GPRS") or by its other designed name
    // ("OUT2", "Hőméséklet"); nullptr for an unknown name.
    QWidget *page(const QString &designedCaption) const;
    void setPageVisible(const QString &designedCaption, bool visible);
    // Brings a page (and the pages that hold it) to the front.
    void showPage(const QString &designedCaption);
    bool isPageVisible(const QString &designedCaption) const;
    QStringList pageNames() const;
    // A control with its label ("Élesítés impulzussal", "Bemenet 3./Típus"); empty when unknown.
    QList<QWidget *> controls(const QString &designedName) const;
    QStringList controlNames() const;
    // A menu item or menu by its designed caption ("Monitor", "Special command").
    QAction *menuItem(const QString &designedCaption) const;
    QStringList menuNames() const;
    const CommunicatorPages &pages() const { return m_pages; }

    // --- the settings
    CommunicatorForm &form() { return m_form; }
    // The settings as the pages show them now, edits included.
    CommunicatorForm shownForm();
    FormBinder &binder() { return *m_binder; }
    // Form -> widgets (ImageToWindow's second half), and the firmware panel.
    void showForm();
    // Widgets -> form; the edit that has the focus commits first.
    void commitEdits();
    // WindowToImage (the engine's prepareSend): the send's page refresh, widgets -> form,
    // form -> image.
    void packInto(MemoryImage &image);
    // ImageToWindow: image -> form -> widgets, and the firmware panel.
    void unpackFrom(MemoryImage &image, bool afterDeviceRead);
    // The caller grid into the image before its upload (the engine's prepareCallerList).
    void packCallerList(MemoryImage &image);

    // What decoding and packing know of the device lives in the session's document.
    int modelCode() const;
    void setModelCode(int code);
    // Bytes 384-399 ("company" without its "*"); a null text leaves them.
    void setCompanyText(const QString &text);

    // --- status bar
    QString statusPanel(int panel) const;
    // A text as it stands; the engine's own status texts still follow a language change.
    void setStatusPanel(int panel, const QString &text);
    // A text made anew on every language change.
    void showStatus(int panel, std::function<QString()> text);
    // Panel 4: program title, the "Verzió" caption and the program's date.
    void updateVersionPanel();

    // --- commands with their questions
    void requestRead();
    void requestSend();
    // The send without its question (the "ALL download" sequence asks none).
    void startSend();
    void requestRestart();
    bool confirmationsOff() const;
    // A result for the user, in a message box that does not hold anything up.
    void inform(const QString &text);
    // "Van új elérhető firmware!" blinks on the "Alapadatok" page and the "Firmware" button
    // shows while the firmware images hold a newer version than the device.
    void setNewFirmwareAvailable(bool available);
    bool newFirmwareAvailable() const { return m_newFirmware; }
    // Ticks the item of the language applied in the "Nyelv (Language)" menu.
    void setLanguageChecked(int code);
    // What every language application settles after the texts: the GSM-information and the
    // monitor-with-AT items exist in Hungarian and English only. The Greek catalogue (a code
    // outside 0-9) leaves them as they are.
    void languageApplied(int code);
    // ServiceMode: the "Memory load" button of the "Admin" page.
    void setServiceMode(bool on);
    // The LanguageCode whose names the Contact ID page's loaders use (the last one applied).
    int languageCode() const { return m_languageCode; }
    // 50: the full edition (the window-size wording of the size menu item), 40: compact.
    void setEditionVariant(int variant);
    // The compact edition (not the reduced one): the SIM page's "250db szám ir/olvas" box.
    void setSimEntryLimitShown(bool shown);
    // The fields this window reads and writes (the compact editions handle fewer).
    void setFormLayout(FormLayout layout);
    // The compact editions' own version text for "Verzió" and status panel 4, instead of the
    // title and the program date; `shown` false: the edition has none, the item is hidden.
    void setVersionText(const QString &text, bool shown);
    // Where "custom.dat" lives.
    void setStartDirectory(const QString &directory);
    // A fresh opening: first pages in front, the caller search cleared, the caller rows
    // labelled for the model.
    void prepareForOpening(int modelCode);
    // Fills the image, the pages and the caller list from a configuration file; a file that
    // cannot be read is reported and changes nothing.
    bool openConfigFile(const QString &path);
    // Fills the image, the pages and the caller list from a whole configuration (a history
    // entry, a file read); `status` is what panel 3 then says, in the language in force.
    void openConfiguration(const ConfigFile &file, std::function<QString()> status);
    // Packs the pages and the caller list into the image and saves it with the customer data.
    bool saveConfigFile(const QString &path);

signals:
    // The window was closed: the program ends.
    void closed();
    // "Olvasás" starts a read of the whole device.
    void readRequested();
    // A language was picked in the menu (already stored in "Language").
    void languageChosen(int code);
    // The developer command "Gorog karakter": the Greek catalogue, stored nowhere.
    void greekChosen();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildPages();
    void registerNames();
    void buildStatusBar();
    void bindEngine();
    void bindMenus();
    void bindPages();
    void guardCommands();
    void pageShown(QWidget *container);
    // A Yes/No question; `details` stand under it.
    QMessageBox *ask(const QString &text, std::function<void()> onYes, const QString &details = {});
    // What a send would write, worked out without sending: every setting it changes on the
    // device into `changes`; returned, the lists that show no selection, each with what the
    // send writes for it.
    QStringList previewSend(QList<SendChanges::Change> *changes);
    void askSecurityCode();
    void changeSecurityCode();
    void askNumber(const QString &title, const QString &prompt, std::function<void(int)> then);
    void saveFile();
    void openFile();
    void chooseFileToOpen();
    // The settings edited since the last read, open or send (the pages' edits taken first).
    QStringList unsentEdits();
    // Shows a form just decoded and takes it as what the device (or the file) holds.
    void showLoadedForm(bool withCallers = false);
    static QString unsentEditsText(qsizetype count);
    // Runs `then` at once, or after a question when edits are unsent: it names them and says
    // what becomes of them (`consequence`).
    void whenEditsMayGo(const QString &consequence, std::function<void()> then);
    // The list files of the caller grid and the SIM card grid ("Fájlból betöltés",
    // "Fájlba mentés"): CSV or SIM, chosen by the dialog's filter.
    void loadPhoneList(PhoneListFiles::Grid grid);
    void savePhoneList(PhoneListFiles::Grid grid);
    QString phoneListFilter(PhoneListFiles::Format format, bool saving) const;
    QList<PhoneListFiles::Row> phoneListRows(PhoneListFiles::Grid grid) const;
    void showPhoneList(PhoneListFiles::Grid grid, const QList<PhoneListFiles::Row> &rows);
    void phoneMenu(QLineEdit *edit, const QPoint &position);
    // A phone field left out what it cannot hold: said in the status bar and beside the field.
    void phoneInputDropped(QLineEdit *edit);
    // The same for a Contact ID code field of `width` places.
    void codeInputDropped(QLineEdit *edit, int width);
    void bindContactIdPage();
    void fitListsToItems();
    QList<QWidget *> notificationPages() const;
    void alignNotificationColumns();
    void alignNestedEventPage(QWidget *container);
    void memoryLoad();
    void showFirmwarePanel();
    void setTransferEnabled(bool enabled);
    void showClockAndCustomer();
    void retranslateStatusPanels();
    void applySizeWording();
    void applyLanguageMenuCaption();

    std::unique_ptr<Ui::CommunicatorWindow> m_ui;
    CommunicatorSession &m_session;
    SettingsStore &m_settings;
    BrandRecord m_brand;
    CommunicatorPages m_pages;
    FormBinder *m_binder = nullptr;
    CommunicatorForm &m_form; // the session's: every window and the tool share one form
    int m_editionVariant = 50;
    SimCardTransfer *m_simTransfer = nullptr;
    QString m_versionText; // empty: the title and the program date
    QString m_startDirectory;
    int m_languageCode = 1;
    std::array<QLabel *, StatusPanels> m_panels{};
    std::array<std::function<QString()>, StatusPanels> m_panelTexts{};
    // Panel 3 while the device goes back from a modem function: what it showed before, shown
    // again once the device is back (unless a result came meanwhile).
    struct PanelText {
        QString text;
        std::function<QString()> make;
    };
    std::optional<PanelText> m_beforeWayBack;
    bool m_versionKnown = false; // the device answered the version check
    QLabel *m_modelPicture = nullptr;
    QHash<QString, QWidget *> m_pageNames;
    QHash<QString, QList<QWidget *>> m_controlNames;
    QHash<QString, QAction *> m_menuNames;
    QWidget *m_shownPage = nullptr;
    bool m_progressForRead = true;
    bool m_closeConfirmed = false;
    bool m_unlockOpen = false;
    bool m_newFirmware = false;
    QTimer *m_firmwareBlink = nullptr;
};

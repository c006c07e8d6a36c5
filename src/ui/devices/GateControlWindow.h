#pragma once

#include "config/CompactViews.h"

#include <QList>
#include <QPair>
#include <QWidget>

#include <array>
#include <functional>

class CommunicatorSession;
class GateOptionsWindow;
class OutputTimeEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "KOMPAKT NÉZET": the communicator as a GSM gate opener. Outputs 1-4 are the gates, the
// caller list holds the controller numbers with their gate rights, and a few service buttons
// stand beside. It edits the session's form and runs every operation through the session, like
// the communicator window it stands in for; the questions that guard an operation are asked
// here.
class GateControlWindow : public QWidget {
    Q_OBJECT
public:
    // What the program hands over that is not the session's: the whole-configuration files,
    // the communicator window's "no confirmations" choice.
    struct Services {
        std::function<bool(const QString &)> openFile;
        std::function<bool(const QString &)> saveFile;
        std::function<bool()> confirmationsOff;
    };

    GateControlWindow(CommunicatorSession &session, QWidget *parent = nullptr);

    void setServices(Services services) { m_services = std::move(services); }
    void setOptionsWindow(GateOptionsWindow *options) { m_optionsWindow = options; }
    void setLogo(const QPixmap &logo);

    // The view's values as shown, and the check before they may go into the form: empty, or
    // what is wrong with a time field.
    GateView view() const;
    QString problem() const;
    // Puts the view into the form (the send copy); false, with a message, while a field cannot
    // be taken.
    bool copyIntoForm();
    // Shows the form again: every gate in seconds, the codes, the options and the numbers.
    void refresh();

    void requestRead();
    void requestSend();
    // "Normál nézetre vált": the view's edits go into the form first, so that the
    // communicator window shows them.
    void switchToNormalView();
    // The settings this view (with its edits) holds otherwise than the device last gave.
    qsizetype unsentEditCount() const;

signals:
    // The view was closed: the program ends.
    void closed();
    void normalViewRequested();
    void moduleStatusRequested();
    void eventLogRequested();
    void signalLogRequested();
    void firmwareRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct GatePage {
        QWidget *page = nullptr;
        QLabel *modeLabel = nullptr;
        QComboBox *mode = nullptr;
        QLabel *timeLabel = nullptr;
        OutputTimeEdit *time = nullptr;
        QComboBox *unit = nullptr;
        QCheckBox *call = nullptr;
        QCheckBox *callerId = nullptr;
        QCheckBox *sms = nullptr;
        QLabel *note = nullptr;
        QPushButton *test = nullptr;
    };

    QWidget *buildGates();
    QWidget *buildNumbers();
    QWidget *buildButtons();
    QPushButton *button(const char *name, const char *caption, QWidget *parent);
    void retranslate();
    void showNumbers();
    void showRights(int row);
    void rightClicked();
    void numberEdited(int row, int column);
    void search();
    void openOptions();
    void saveFile();
    void openFile();
    void chooseFileToOpen();
    void loadNumbers();
    void saveNumbers();
    void setTransferEnabled(bool enabled);
    void ask(const QString &text, std::function<void()> onYes);
    // Runs `then` at once, or after the user agreed to drop the unsent edits.
    void whenEditsMayGo(const char *consequence, std::function<void()> then);
    void inform(const QString &text);
    bool confirmationsOff() const;

    CommunicatorSession &m_session;
    Services m_services;
    GateOptionsWindow *m_optionsWindow = nullptr;
    GateView::Options m_options;
    QLabel *m_heading;
    QLabel *m_logo;
    QTabWidget *m_gateTabs;
    std::array<GatePage, 4> m_gates;
    QLabel *m_smsCodeLabel;
    QLineEdit *m_smsCode;
    QLabel *m_pcCodeLabel;
    QLineEdit *m_pcCode;
    QLabel *m_numbersHeading;
    QLineEdit *m_searchEdit;
    QPushButton *m_searchButton;
    QTableWidget *m_numbers;
    std::array<QCheckBox *, 4> m_gateRights{};
    QCheckBox *m_dtmfRight;
    QLabel *m_status;
    QProgressBar *m_progress;
    // Every button with its designed caption, for the language change.
    QList<QPair<QPushButton *, const char *>> m_buttons;
    bool m_showing = false;
    bool m_versionKnown = false;
    bool m_closeConfirmed = false;
};

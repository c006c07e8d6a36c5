#pragma once

#include "config/CompactViews.h"

#include <QComboBox>
#include <QList>
#include <QPair>
#include <QWidget>

#include <array>
#include <functional>

class CommunicatorSession;
class OutputTimeEdit;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

// The redirect target: its eight entries are built anew from the phone numbers every time
// the list opens, and the chosen position stays.
class PhoneChoiceCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    std::function<QStringList()> labels;
    void showPopup() override;
};

// "Kompakt nézet" of the door-phone model: four bell buttons calling a flat's number and its
// backup, two door-lock outputs, call times, and the audio and night settings that exist only
// here. It edits the session's form and runs every operation through the session; a send first
// turns the form into the fixed door-phone setup.
class DoorPhoneWindow : public QWidget {
    Q_OBJECT
public:
    struct Services {
        std::function<bool()> confirmationsOff;
        std::function<int()> languageCode; // the start window's current choice
    };

    explicit DoorPhoneWindow(CommunicatorSession &session, QWidget *parent = nullptr);

    void setServices(Services services) { m_services = std::move(services); }
    void setModelName(const QString &name);
    void setNormalViewAvailable(bool available);

    DoorPhoneView view() const;
    // Empty, or what keeps the view from going into the form.
    QString problem() const;
    bool copyIntoForm();
    void refresh();

    void requestRead();
    void requestSend();
    // "Normál nézetre vált": the view's edits go into the form first, so that the
    // communicator window shows them.
    void switchToNormalView();
    // The settings this view (with its edits) holds otherwise than the device last gave.
    qsizetype unsentEditCount() const;

signals:
    void closed();
    void normalViewRequested();
    void moduleStatusRequested();
    void eventLogRequested();
    void signalLogRequested();
    void firmwareRequested();
    // A language was picked in the list: its code (0-7).
    void languageChosen(int code);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPushButton *button(const char *name, const char *caption);
    void retranslate();
    void setTransferEnabled(bool enabled);
    void ask(const QString &text, std::function<void()> onYes);
    // Runs `then` at once, or after the user agreed to drop the unsent edits.
    void whenEditsMayGo(const char *consequence, std::function<void()> then);
    void inform(const QString &text);
    bool confirmationsOff() const;

    CommunicatorSession &m_session;
    Services m_services;
    QLabel *m_heading;
    QLabel *m_model;
    std::array<QLabel *, 8> m_phoneLabels{};
    std::array<QLineEdit *, 8> m_phones{};
    QLabel *m_ringLabel;
    QSpinBox *m_ring;
    QLabel *m_talkLabel;
    QSpinBox *m_talk;
    QLabel *m_smsCodeLabel;
    QLineEdit *m_smsCode;
    QCheckBox *m_redirect;
    PhoneChoiceCombo *m_redirectPhone;
    std::array<QLabel *, 2> m_outputLabels{};
    std::array<OutputTimeEdit *, 2> m_outputTimes{};
    std::array<QLabel *, 2> m_secondsLabels{};
    std::array<QCheckBox *, 2> m_outputCalls{};
    std::array<QCheckBox *, 2> m_outputCallerIds{};
    QLabel *m_microphoneLabel;
    QSpinBox *m_microphone;
    QLabel *m_speakerLabel;
    QSpinBox *m_speaker;
    QCheckBox *m_night;
    QSpinBox *m_nightFrom;
    QLabel *m_nightFromLabel;
    QSpinBox *m_nightUntil;
    QLabel *m_nightUntilLabel;
    QComboBox *m_language;
    QLabel *m_status;
    QProgressBar *m_progress;
    QList<QPair<QPushButton *, const char *>> m_buttons;
    QPushButton *m_readButton = nullptr;
    QPushButton *m_sendButton = nullptr;
    QPushButton *m_normalView = nullptr;
    bool m_opened = false; // shown as the device window
    bool m_versionKnown = false;
    bool m_closeConfirmed = false;
};

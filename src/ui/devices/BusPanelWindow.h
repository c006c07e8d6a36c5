#pragma once

#include "devices/BusPanelReading.h"

#include <QDialog>

class CommunicatorSession;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QPushButton;

// The BUS panel's sixteen channels, read through the communicator's session while the window
// is open (modal): a missing channel's panel turns red, a temperature shows in its label.
// Until a panel answers the labels stay empty (zeros would read as a reading), and a query
// without an answer is said. Opened while another command runs, the window waits for it and
// then starts by itself. Channel 1 carries the set value, in steps of 0.5; it starts from what
// the configuration holds (byte 140) and reaches the form, whole degrees, when it is changed.
class BusPanelWindow : public QDialog {
    Q_OBJECT
public:
    explicit BusPanelWindow(CommunicatorSession &session, QWidget *parent = nullptr);

    // The reading shown last (all channels without a value before the first).
    const BusPanelReading &reading() const { return m_reading; }
    void showReading(const BusPanelReading &reading);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void changeEvent(QEvent *event) override;

private:
    struct ChannelView {
        QFrame *panel;
        QLabel *caption;
        QLabel *value;
    };

    void retranslate();
    void setValueEdited(double value);
    void startQuery();
    // No reading (yet, or no longer): empty labels, no red panel.
    void clearChannels();

    CommunicatorSession &m_session;
    BusPanelReading m_reading;
    QList<ChannelView> m_channels;
    QLabel *m_setLabel;
    QDoubleSpinBox *m_setValue;
    QLabel *m_status;
    QPushButton *m_exit;
    bool m_showingSetValue = false;
    bool m_hasReading = false; // the labels show a reading
};

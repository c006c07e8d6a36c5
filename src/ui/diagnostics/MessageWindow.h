#pragma once

#include <QColor>
#include <QWidget>

class CommunicatorSession;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The answer of a modem query that takes a while (the prepaid balance): a coloured panel that
// says how the query stands and the text the network sent. Leaving it gives the line back to
// the device's own GSM program (monitor off), whatever the query's state; a command of
// another window keeps running.
class MessageWindow : public QWidget {
    Q_OBJECT
public:
    explicit MessageWindow(CommunicatorSession &session, QWidget *parent = nullptr);

    // Empties the window and starts the balance query; a refusal (another command runs) shows
    // on the panel instead.
    void startBalanceQuery();

    // Back to "Lekérés folyamatban, kérem várjon" on red with an empty text; the query calls
    // it when it starts.
    void reset();
    void setPanel(const QString &caption, const QColor &colour);
    void setText(const QString &text);

    QString panelText() const;
    QColor panelColour() const { return m_colour; }
    QString text() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    CommunicatorSession &m_session;
    QLabel *m_panel = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_exit = nullptr;
    QColor m_colour;
    bool m_waiting = true; // the panel shows the designed waiting text
};

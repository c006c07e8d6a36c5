#pragma once

#include "EngineExchange.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The GSM modem behind the device: the device is asked to hand the line to its modem (20),
// the modem must answer "OK" to "AT" (21), then the function runs: the IMEI (290), the GSM
// information queries (320-326), the AT console (82), or a function of another exchange
// (SimPhoneBook, ModemCommands) that entered through enter(). Every function ends with the
// monitor-off code 81, which gives the line back to the device's own GSM program.
//
// One command at a time: a function is refused while another command runs. A device or modem
// that does not answer the preamble is given up after a number of tries, so no function can
// hold the line for ever.
//
// Modem answers are text: each begins with the echo of the command. Every field is read only
// from bytes that have arrived and is kept as plain printable text.
class ModemExchange : public QObject, public EngineExchange {
    Q_OBJECT
public:
    // The GSM information fields, in query order.
    enum Field { Imei, Software, JammerDetect, SimNumber, ServiceCentre, NetworkType, NetworkName };
    static constexpr int FieldCount = 7;

    explicit ModemExchange(QObject *parent = nullptr);

    // Each returns why it did not start (another command runs), or an empty text.
    QString readImei(CommandEngine &engine);
    QString readInformation(CommandEngine &engine);
    // The free AT console: modem mode with follow-up 82, where everything received is shown
    // (CommandEngine::monitorText) and the user's lines go out by sendConsoleLine().
    QString openConsole(CommandEngine &engine);
    // A console line: the text, then CR (or Ctrl-Z, which ends an SMS body the modem waits
    // for). An empty text sends the previous line again. Only in code 82, never in demo mode;
    // returns whether bytes went out. Control characters of the text are left out, so one
    // line is always one command.
    enum class LineEnd { Cr, CtrlZ };
    bool sendConsoleLine(CommandEngine &engine, const QString &text, LineEnd end);
    bool consoleOpen(const CommandEngine &engine) const;

    // Leaves the modem at once (window closed, Cancel): code 81.
    void stop(CommandEngine &engine);
    bool running(const CommandEngine &engine) const;
    // The function the preamble leads to, or that runs now (its first code).
    int function() const { return m_followUp; }

    // For the other modem exchanges: the preamble that leads to `followUp`, refused (with the
    // text why) while another command runs; and the end of a function, code 81.
    QString enter(CommandEngine &engine, int followUp);
    void leave(CommandEngine &engine, bool complete);
    // Before a modem query goes out: true while the same query (code and key) has gone out
    // fewer than QueryTries times; then the function ends with a message, through 81.
    bool askAgain(CommandEngine &engine, int key = 0);
    static constexpr int QueryTries = 8;
    // A number typed for a modem command holds only digits, "+", "*" and "#", so that no
    // text can end the command early: empty when it may be sent, else the reason.
    static QString numberProblem(const QString &number);
    // A code of the preamble or of a modem function.
    static bool isModemCode(int code);

    const QStringList &information() const { return m_fields; }
    static QString fieldName(int field);

    bool handles(int code) const override;
    void step(CommandEngine &engine) override;
    void evaluate(CommandEngine &engine) override;
    QString activity(int code) const override;
    int activityCode(int code) const override;
    bool cancel(CommandEngine &engine) override;

    // The query of information code 320 + n, and the text it fills from a reply (empty while
    // the reply does not match or is incomplete).
    static QByteArray informationQuery(int n);
    static std::optional<QString> informationField(int n, QByteArrayView reply);
    static std::optional<QString> imeiFrom(QByteArrayView reply);

signals:
    void statusText(const QString &text);
    void imeiRead(const QString &imei);
    void fieldRead(int field, const QString &text);
    // The IMEI or information readout is done and the line is on its way back to the device.
    void finished(bool complete);
    // Any modem function ended (`function` is its first code): done, given up or stopped.
    void ended(int function, bool complete);
    // The preamble led to the console (code 82): lines may be sent.
    void consoleOpened();

private:
    static constexpr int PreambleTries = 12;

    int m_followUp = 0;
    int m_preambleTries = 0;
    int m_queryCode = 0;
    int m_queryKey = 0;
    int m_queryTries = 0;
    bool m_active = false; // a function entered and not yet left
    QStringList m_fields;
    QByteArray m_consoleLine; // the last line sent, with its end
};

#pragma once

#include "EngineExchange.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class ModemExchange;

// The GSM modem's single service commands, each after the modem preamble and each ending with
// code 81: switching the SIM PIN off (35-38), the SMS service centre (50), the prepaid balance
// (130), the test calls (260 data, 270 voice), the test SMS (280, 281) and the modem reset
// (300, 301). Numbers must pass ModemExchange::numberProblem() and a PIN is four digits, so no
// typed text can end a command; the PIN is forgotten when its function ends.
class ModemCommands : public QObject, public EngineExchange {
    Q_OBJECT
public:
    enum class Call { Data, Voice };

    static constexpr int PinSteps = 50;      // steps to wait for the PIN's answer
    static constexpr int LockSteps = 10;     // steps to wait for the lock's answer
    static constexpr int BalanceTextAt = 29; // the balance text behind the echo and the "OK"

    explicit ModemCommands(ModemExchange &modem, QObject *parent = nullptr);

    // Each returns why nothing started (another command runs, an input that cannot be sent),
    // or an empty text.
    QString switchPinOff(CommandEngine &engine, const QString &pin);
    QString setServiceCentre(CommandEngine &engine, const QString &number);
    QString queryBalance(CommandEngine &engine);
    QString testCall(CommandEngine &engine, Call call, const QString &number);
    // `text` is the SMS body (the catalogue's "Teszt SMS").
    QString testSms(CommandEngine &engine, const QString &number, const QString &text);
    QString resetModem(CommandEngine &engine);

    bool handles(int code) const override;
    void step(CommandEngine &engine) override;
    void evaluate(CommandEngine &engine) override;
    QString activity(int code) const override;

    // AT+CSCA with type 145 for a number starting with "+", else 129; CR LF.
    static QByteArray serviceCentreRequest(const QString &number);
    // The balance answer as shown: the bytes from BalanceTextAt on, the device's accent bytes
    // 224, 232, 236, 242 read as 225, 233, 237, 243.
    static QString balanceText(QByteArrayView answer);
    // Text arrived behind the echo, and the answer holds no ERROR, NO CARRIER or BUSY.
    static bool balanceSucceeded(QByteArrayView answer);
    // The modem's word on a test SMS (its answer behind the echo): refused when a line holds
    // ERROR ("+CMS ERROR: 500"), that line; else accepted, with its "+CMGS: n" line or "OK".
    struct SmsAnswer {
        bool accepted = false;
        QString line;
        bool operator==(const SmsAnswer &) const = default;
    };
    static SmsAnswer smsAnswer(QByteArrayView answer);

signals:
    void statusText(const QString &text);
    // For a message box ("PIN kód hiba", the test SMS's outcome).
    void message(const QString &text);
    // The test SMS ended: whether the modem took it for sending, and in which words (the
    // modem's refusal, its silence, a stop).
    void smsTestEnded(bool accepted, const QString &text);
    void serviceCentreSet(bool ok);
    void balanceAnswered(bool ok, const QString &text);
    // The function that started with `function` ended.
    void finished(int function, bool complete);

private:
    QString start(CommandEngine &engine, int function);
    void end(CommandEngine &engine, bool complete);
    void pinFailed(CommandEngine &engine);
    void smsEnded(CommandEngine &engine, bool accepted, const QString &text);
    void modemEnded(int function, bool complete);
    void forgetPin();

    ModemExchange &m_modem;
    int m_function = 0;
    QByteArray m_pin;
    QByteArray m_number;
    QByteArray m_smsText;
    QByteArray m_balance;
    int m_countdown = 0;
    bool m_sent = false; // the dial or the SMS text went out: only its answer is awaited
};

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMap>

// The GSM modem behind a virtual communicator, as the configurator meets it in modem mode:
// every byte it receives is echoed; each command (ended by CR; an LF right behind it belongs to
// its echo) is answered with CR LF framed lines and "OK", or "ERROR" for what it does not know.
// It keeps a SIM card: a phone book of 250 entries, a PIN, the SMS service centre and a
// prepaid balance; it takes an SMS body after AT+CMGS up to Ctrl-Z. On request its answers
// come short, garbled or not at all.
class VirtualModem {
public:
    enum class Answers { Normal, Short, Garbled, Missing };

    struct SimEntry {
        QByteArray number;
        QByteArray name;
        friend bool operator==(const SimEntry &, const SimEntry &) = default;
    };
    static constexpr int SimEntries = 250;

    QByteArray imei = "351234567890123";
    QByteArray imsi = "216301234567890";
    QByteArray software = "Revision:1137B02SIM900M64_ST_ENHANCE";
    QByteArray serviceCentre = "+36209300099";
    QByteArray serviceCentreType = "145";
    QByteArray operatorName = "Virtual HU";
    bool jammerDetect = true;
    // The production test's questions: the supply reading, the DTMF decoder, and the key the
    // called test phone presses once the call stands (empty: none).
    QByteArray supply = "+CBC: 0,95,4012";
    bool dtmfDecoder = true;
    QByteArray calledPhoneKey;
    bool simPresent = true;
    // The SIM card.
    QMap<int, SimEntry> phoneBook; // index 1-250
    // A write to this entry keeps its number with one byte changed (the fifth, its bits 0x84
    // flipped: "+36344444444" becomes "+363\xb04444444"), as if it changed on the way to the
    // card; 0 for none.
    int corruptWriteAt = 0;
    QByteArray pin = "1234";
    bool pinLock = true; // the SIM asks for its PIN at start
    // The network's answer to the balance code, in the device's bytes.
    QByteArray balance = "Egyenleg: 1250 Ft";
    bool balanceService = true; // false: the network refuses the balance code
    // What the SIM was asked to do.
    QList<QByteArray> dialled;
    QList<QByteArray> messages; // "number: body"

    // A SIM card in use: a few phone book entries (the tool's and the pty host's device).
    void fillSampleSimCard();

    void setAnswers(Answers answers) { m_answers = answers; }
    // The bytes the modem sends for one command (without its CR): echo, CR, answer.
    QByteArray answer(QByteArrayView command);

    // Where the next unit of input ends (its CR, or the Ctrl-Z / ESC of an SMS body), or -1
    // while it has not arrived.
    qsizetype unitEnd(QByteArrayView input) const;
    // One unit of input (up to and with its end, and an LF right behind a CR): the echo and
    // the answer.
    QByteArray take(QByteArrayView unit);

private:
    QByteArray response(QByteArrayView command);
    QByteArray shaped(const QByteArray &full) const;
    Answers m_answers = Answers::Normal;
    QByteArray m_smsNumber; // an SMS body is awaited for this number
    bool m_smsPending = false;
};

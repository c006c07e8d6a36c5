#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The GSM modem behind a virtual communicator, as the configurator meets it in modem mode:
// each command (ended by CR) is echoed, then answered with CR LF framed lines and "OK", or
// "ERROR" for what it does not know. On request its answers come short, garbled or not at all.
class VirtualModem {
public:
    enum class Answers { Normal, Short, Garbled, Missing };

    QByteArray imei = "351234567890123";
    QByteArray imsi = "216301234567890";
    QByteArray software = "Revision:1418B05SIM900M64_ST";
    QByteArray serviceCentre = "+36209300099";
    QByteArray operatorName = "Virtual HU";
    bool jammerDetect = true;
    // The production test's questions: the supply reading, the DTMF decoder, and the key the
    // called test phone presses once the call stands (empty: none).
    QByteArray supply = "+CBC: 0,95,4012";
    bool dtmfDecoder = true;
    QByteArray calledPhoneKey = "5";
    bool simPresent = true;

    void setAnswers(Answers answers) { m_answers = answers; }
    // The bytes the modem sends for one command (without its CR).
    QByteArray answer(QByteArrayView command) const;

private:
    QByteArray response(QByteArrayView command) const;
    Answers m_answers = Answers::Normal;
};

/*
 * Runs the GSM modem functions as command-engine exchanges: SIM PIN off, service centre number,
 * balance query, test calls, test SMS and modem reset. A public entry checks its input, claims the
 * line through ModemExchange::enter and keeps the PIN, number or text. The engine then calls step
 * to send the next AT command and evaluate to match the reply in its receive buffer. Moving to a
 * new command code carries a function to its next stage. Endings decided here go through end();
 * modemEnded reports functions the exchange ended instead.
 */
#include "ModemCommands.h"

#include "CommandEngine.h"
#include "ModemExchange.h"
#include "config/TextCodec.h"

namespace {
// The echo "ATD*102#;" is 9 characters plus CR LF, 11 bytes, and is skipped before judging the
// answer.
constexpr int BalanceEcho = 11; // "ATD*102#;" CR LF
const QByteArray BalanceRequest = "ATD*102#;\r\n";

bool lettersAt(QByteArrayView reply, qsizetype at, const char *letters)
{
    const QByteArrayView expected(letters);
    // Length is checked before slicing, so a reply too short for the letters gives false.
    return reply.size() >= at + expected.size() && reply.sliced(at, expected.size()) == expected;
}

bool holds(QByteArrayView reply, const char *text)
{
    return reply.indexOf(QByteArrayView(text)) >= 0;
}

// A final answer of the modem to a dial or an SMS, behind the echo of `request`.
bool finalAnswer(QByteArrayView reply, qsizetype echo)
{
    // The answer is judged only once something follows the echo and the reply ends in CR LF, so a
    // half-received line is not taken. Result words are matched anywhere in the answer.
    if (reply.size() <= echo || !reply.endsWith(QByteArrayView("\r\n")))
        return false;
    const QByteArrayView answer = reply.sliced(echo);
    for (const char *result :
         {"OK", "ERROR", "NO CARRIER", "BUSY", "NO ANSWER", "NO DIALTONE", "CONNECT"})
        if (holds(answer, result))
            return true;
    return false;
}

// The modem's own text as a text box shows it: line ends kept, other control bytes blank.
QString shown(QByteArrayView bytes)
{
    QString text = TextCodec::decode(bytes);
    // CR LF pairs are turned into newlines before lone CRs, so a pair does not become two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (QChar &c : text)
        if ((c.unicode() < 0x20 && c != QLatin1Char('\n')) || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return text;
}
} // namespace

ModemCommands::ModemCommands(ModemExchange &modem, QObject *parent)
    : QObject(parent), m_modem(modem)
{
    // Functions the exchange stops or gives up on still reach finished() through modemEnded.
    connect(&m_modem, &ModemExchange::ended, this, &ModemCommands::modemEnded);
}

bool ModemCommands::handles(int code) const
{
    using E = CommandEngine;
    switch (code) {
    case E::PinEntry:
    case E::PinEntryWait:
    case E::PinLockOff:
    case E::PinLockOffWait:
    case E::ServiceCentre:
    case E::Balance:
    case E::DataCallTest:
    case E::VoiceCallTest:
    case E::SmsTestHeader:
    case E::SmsTestText:
    case E::ModemReset:
    case E::ModemResetColp:
        return true;
    default:
        return false;
    }
}

QString ModemCommands::start(CommandEngine &engine, int function)
{
    // A non-empty string from enter is the refusal, and the fields are reset only after the line
    // is granted.
    const QString refused = m_modem.enter(engine, function);
    if (!refused.isEmpty())
        return refused;
    m_function = function;
    m_sent = false;
    m_balance.clear();
    return {};
}

QString ModemCommands::switchPinOff(CommandEngine &engine, const QString &pin)
{
    // Exactly four ASCII digits pass: "123" or "12a4" is rejected before the line is claimed.
    bool digits = pin.size() == 4;
    for (QChar c : pin)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!digits)
        return tr("Helytelen a PIN kód");
    const QString refused = start(engine, CommandEngine::PinEntry);
    if (refused.isEmpty())
        m_pin = pin.toLatin1();
    return refused;
}

QString ModemCommands::setServiceCentre(CommandEngine &engine, const QString &number)
{
    if (const QString problem = ModemExchange::numberProblem(number); !problem.isEmpty())
        return problem;
    const QString refused = start(engine, CommandEngine::ServiceCentre);
    if (refused.isEmpty())
        m_number = number.toLatin1();
    return refused;
}

QString ModemCommands::queryBalance(CommandEngine &engine)
{
    return start(engine, CommandEngine::Balance);
}

QString ModemCommands::testCall(CommandEngine &engine, Call call, const QString &number)
{
    if (const QString problem = ModemExchange::numberProblem(number); !problem.isEmpty())
        return problem;
    const QString refused = start(engine, call == Call::Data ? CommandEngine::DataCallTest
                                                             : CommandEngine::VoiceCallTest);
    if (refused.isEmpty())
        m_number = number.toLatin1();
    return refused;
}

QString ModemCommands::testSms(CommandEngine &engine, const QString &number, const QString &text)
{
    if (const QString problem = ModemExchange::numberProblem(number); !problem.isEmpty())
        return problem;
    const QString refused = start(engine, CommandEngine::SmsTestHeader);
    if (refused.isEmpty()) {
        m_number = number.toLatin1();
        // The body ends at Ctrl-Z: no control character of the text may go out before it.
        QString body;
        for (QChar c : text)
            if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
                body += c;
        m_smsText = TextCodec::encode(body);
    }
    return refused;
}

QString ModemCommands::resetModem(CommandEngine &engine)
{
    return start(engine, CommandEngine::ModemReset);
}

QByteArray ModemCommands::serviceCentreRequest(const QString &number)
{
    // These are the type-of-address values of the GSM SMS AT commands: 145 (international) when
    // the number starts with '+', 129 otherwise. "+123" gives AT+CSCA="+123",145 followed by CR
    // LF.
    const QByteArray type = number.startsWith(QLatin1Char('+')) ? "145" : "129";
    return "AT+CSCA=\"" + number.toLatin1() + "\"," + type + "\r\n";
}

QString ModemCommands::balanceText(QByteArrayView answer)
{
    // An answer no longer than BalanceTextAt yields empty text. Otherwise each later byte is
    // mapped through fromDeviceAccent before display.
    if (answer.size() <= BalanceTextAt)
        return {};
    QByteArray text = answer.sliced(BalanceTextAt).toByteArray();
    for (char &c : text)
        c = char(TextCodec::fromDeviceAccent(std::uint8_t(c)));
    return shown(text);
}

bool ModemCommands::balanceSucceeded(QByteArrayView answer)
{
    // Success needs non-blank text and, after the echo, none of ERROR, NO CARRIER or BUSY.
    if (answer.size() <= BalanceEcho || balanceText(answer).trimmed().isEmpty())
        return false;
    const QByteArrayView reply = answer.sliced(BalanceEcho);
    return !holds(reply, "ERROR") && !holds(reply, "NO CARRIER") && !holds(reply, "BUSY");
}

ModemCommands::SmsAnswer ModemCommands::smsAnswer(QByteArrayView answer)
{
    // The SMS counts as accepted with "OK" by default. The first line holding ERROR rejects it
    // with that line; otherwise the last +CMGS line is reported.
    SmsAnswer result{true, QStringLiteral("OK")};
    const QStringList lines = shown(answer).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.contains(QLatin1String("ERROR")))
            return {false, line};
        if (line.startsWith(QLatin1String("+CMGS")))
            result.line = line;
    }
    return result;
}

void ModemCommands::smsEnded(CommandEngine &engine, bool accepted, const QString &text)
{
    emit statusText(text);
    emit smsTestEnded(accepted, text);
    emit message(text);
    end(engine, accepted);
}

void ModemCommands::step(CommandEngine &engine)
{
    ReceiveBuffer &rx = engine.receiveBuffer();
    switch (engine.commandCode()) {
    case CommandEngine::PinEntry:
        rx.clear();
        engine.sendExchangeNotice("AT+CPIN=\"" + m_pin + "\"\r");
        emit statusText(tr("SIM PIN kód kikapcsolása folyamatban..."));
        engine.setCommandCode(CommandEngine::PinEntryWait);
        // Each step in the wait states decrements the countdown, and pinFailed ends the function
        // at zero, so the step count bounds the wait.
        m_countdown = PinSteps;
        break;
    case CommandEngine::PinLockOff:
        rx.clear();
        engine.sendExchangeNotice("AT+CLCK=\"SC\",0,\"" + m_pin + "\"\r");
        emit statusText(tr("SIM PIN kód kikapcsolása folyamatban..."));
        engine.setCommandCode(CommandEngine::PinLockOffWait);
        m_countdown = LockSteps;
        break;
    case CommandEngine::PinEntryWait:
    case CommandEngine::PinLockOffWait:
        if (--m_countdown <= 0)
            pinFailed(engine);
        break;
    case CommandEngine::ServiceCentre:
        rx.clear();
        // Each step resends the request; only evaluate's OK or ERROR ends the function.
        engine.sendExchangeNotice(serviceCentreRequest(QString::fromLatin1(m_number)));
        engine.setReplyTimeout(20);
        break;
    case CommandEngine::Balance:
        // Fewer than 2 collected bytes means nothing usable has arrived, so the request goes out
        // again. Once more has come, the next step judges it.
        if (m_balance.size() < 2) {
            engine.sendExchangeNotice(BalanceRequest);
            engine.setReplyTimeout(300);
            break;
        }
        {
            const bool ok = balanceSucceeded(m_balance);
            const QString text = ok ? balanceText(m_balance)
                                    : shown(QByteArrayView(m_balance).sliced(
                                          std::min<qsizetype>(m_balance.size(), BalanceEcho)));
            m_balance.clear();
            emit balanceAnswered(ok, text);
            end(engine, ok);
        }
        break;
    case CommandEngine::DataCallTest:
    case CommandEngine::VoiceCallTest:
        if (m_sent) {
            // No answer to the dial in time: the call was asked for, the line goes back.
            end(engine, true);
            break;
        }
        rx.clear();
        engine.sendExchangeNotice(
            "ATD" + m_number +
            (engine.commandCode() == CommandEngine::VoiceCallTest ? ";\r" : "\r"));
        emit statusText(QStringLiteral("Test send..."));
        m_sent = true;
        engine.setReplyTimeout(300);
        break;
    case CommandEngine::SmsTestHeader:
        rx.clear();
        engine.sendExchangeNotice("AT+CMGS=\"" + m_number + "\"\r");
        emit statusText(tr("Teszt SMS: a címzett átadása a modemnek (%1)...")
                            .arg(QString::fromLatin1(m_number)));
        // The text follows on the modem's prompt, or when the reply timeout runs out.
        engine.setCommandCode(CommandEngine::SmsTestText);
        // Cleared so the first SmsTestText step sends the body instead of taking it as a timeout.
        m_sent = false;
        break;
    case CommandEngine::SmsTestText:
        if (m_sent) {
            // The modem said nothing within its time: whether the SMS left is unknown.
            smsEnded(engine, false,
                     tr("A modem nem válaszolt a teszt SMS-re: nem tudni, elküldte-e."));
            break;
        }
        rx.clear();
        // Ctrl-Z (0x1A) ends the SMS body for the modem.
        engine.sendExchangeNotice(m_smsText + '\x1a');
        emit statusText(tr("Teszt SMS küldése"));
        m_sent = true;
        engine.setReplyTimeout(300);
        break;
    case CommandEngine::ModemReset:
        rx.clear();
        engine.sendExchangeNotice("ATZ\r");
        break;
    case CommandEngine::ModemResetColp:
        rx.clear();
        engine.sendExchangeNotice("AT+COLP=0\r");
        break;
    default:
        break;
    }
}

void ModemCommands::evaluate(CommandEngine &engine)
{
    ReceiveBuffer &rx = engine.receiveBuffer();
    const QByteArrayView reply = rx.bytes();
    switch (engine.commandCode()) {
    case CommandEngine::PinEntryWait:
        // With a four-digit PIN the echo AT+CPIN="1234" CR is 15 bytes, followed by CR LF, so OK
        // starts at 17.
        if (lettersAt(reply, 17, "OK")) {
            rx.clear();
            engine.setCommandCode(CommandEngine::PinLockOff);
            emit statusText(tr("PIN kód rendben!"));
            engine.setReplyTimeout(10);
        } else if (reply.endsWith(QByteArrayView("\r\n")) && holds(reply, "ERROR")) {
            pinFailed(engine); // the SIM refused the PIN: no need to wait
        }
        return;
    case CommandEngine::PinLockOffWait:
        // The echo AT+CLCK="SC",0,"1234" CR is 22 bytes. CR LF puts OK at 24, and its own CR LF
        // ends the reply at 28 bytes.
        if (reply.size() == 28 && lettersAt(reply, 24, "OK")) {
            rx.clear();
            emit statusText(tr("PIN kód kikapcsolva!"));
            end(engine, true);
        } else if (reply.endsWith(QByteArrayView("\r\n")) && holds(reply, "ERROR")) {
            pinFailed(engine);
        }
        return;
    case CommandEngine::ServiceCentre:
        if (reply.endsWith(QByteArrayView("OK\r\n"))) {
            rx.clear();
            emit serviceCentreSet(true);
            end(engine, true);
        } else if (reply.endsWith(QByteArrayView("\r\n")) && holds(reply, "ERROR")) {
            rx.clear();
            emit serviceCentreSet(false);
            end(engine, false);
        }
        return;
    case CommandEngine::Balance:
        // Only collected; the answer is judged when the reply timeout runs out.
        m_balance += reply;
        rx.clear();
        if (m_balance.size() > 50)
            engine.setReplyTimeout(10);
        return;
    case CommandEngine::DataCallTest:
    case CommandEngine::VoiceCallTest: {
        // The echo is "ATD", the number, then ";" CR or CR alone. A 9-digit voice call gives 3 + 9
        // + 2 = 14.
        const qsizetype echo =
            3 + m_number.size() + (engine.commandCode() == CommandEngine::VoiceCallTest ? 2 : 1);
        if (m_sent && finalAnswer(reply, echo)) {
            rx.clear();
            end(engine, true);
        }
        return;
    }
    case CommandEngine::SmsTestText:
        if (!m_sent) {
            // The '>' prompt asks for the text; stepNow sends it at once instead of after the
            // timeout.
            if (holds(reply, ">")) {
                rx.clear();
                engine.stepNow();
            } else if (reply.endsWith(QByteArrayView("\r\n")) && holds(reply, "ERROR")) {
                const SmsAnswer answer = smsAnswer(reply);
                rx.clear();
                smsEnded(engine, false,
                         tr("A modem elutasította a teszt SMS-t: %1").arg(answer.line));
            }
        } else if (finalAnswer(reply, m_smsText.size() + 1)) {
            const SmsAnswer answer = smsAnswer(reply.sliced(m_smsText.size() + 1));
            rx.clear();
            smsEnded(engine, answer.accepted,
                     answer.accepted
                         ? tr("A modem elfogadta a teszt SMS-t küldésre (%1).").arg(answer.line)
                         : tr("A modem elutasította a teszt SMS-t: %1").arg(answer.line));
        }
        return;
    case CommandEngine::ModemReset:
        // The echo "ATZ" CR is 4 bytes and CR LF follows, so OK sits at 6.
        if (lettersAt(reply, 6, "OK")) {
            rx.clear();
            engine.setCommandCode(CommandEngine::ModemResetColp);
            engine.stepNow();
        }
        return;
    case CommandEngine::ModemResetColp:
        // The echo "AT+COLP=0" CR is 10 bytes and CR LF follows, so OK sits at 12.
        if (lettersAt(reply, 12, "OK")) {
            rx.clear();
            end(engine, true);
        }
        return;
    default:
        return;
    }
}

void ModemCommands::pinFailed(CommandEngine &engine)
{
    emit statusText(tr("SIM PIN kód kikapcsolás sikertelen, próbálja újra..."));
    end(engine, false);
    emit message(tr("PIN kód hiba"));
}

void ModemCommands::end(CommandEngine &engine, bool complete)
{
    // m_function is cleared before leave. If modemEnded runs for this function, it finds 0 and
    // returns, so the end is not reported twice.
    const int function = m_function;
    m_function = 0;
    forgetPin();
    m_modem.leave(engine, complete);
    emit finished(function, complete);
}

// Stopped or given up before the function ended by itself.
void ModemCommands::modemEnded(int function, bool complete)
{
    // The event is ignored when no function runs or it names another one.
    if (m_function == 0 || function != m_function)
        return;
    m_function = 0;
    forgetPin();
    if (function == CommandEngine::Balance)
        emit balanceAnswered(false, QString());
    // m_function keeps the code given to start, so the SMS test is SmsTestHeader here even while
    // the engine is at SmsTestText.
    if (function == CommandEngine::SmsTestHeader) {
        // The modem never took the SMS (it did not answer, or the function was stopped).
        const QString text = tr("A teszt SMS küldése megszakadt, a modem nem fogadta el.");
        emit smsTestEnded(false, text);
        emit message(text);
    }
    emit finished(function, complete);
}

void ModemCommands::forgetPin()
{
    // The PIN bytes are overwritten with zeros before the array is emptied.
    m_pin.fill('\0');
    m_pin.clear();
}

QString ModemCommands::activity(int code) const
{
    // Only two codes have their own text; every other code gets the general modem label.
    switch (code) {
    case CommandEngine::ServiceCentre:
        return tr("SMS központ számának beállítása");
    case CommandEngine::Balance:
        return tr("Egyenleg lekérdezése");
    default:
        return tr("GSM modem funkció");
    }
}

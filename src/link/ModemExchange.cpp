/*
 * Runs the modem preamble and the IMEI, information and console functions as a chain of command
 * codes on the shared CommandEngine. enter() records the follow-up code, resets the try counters
 * and starts at ModemMode. step() then sends the request for the engine's current code, and
 * evaluate() reads the bytes that have arrived, moving the code through ModemCheck to the
 * follow-up and, for information, from one query to the next. Every way out in this file goes
 * through leave(), which clears m_active, sends MonitorOff and reports the end. enter() must run
 * first, since step() and evaluate() rely on the counters it resets and on the fields
 * readInformation() fills.
 */
#include "ModemExchange.h"

#include "CommandEngine.h"
#include "Frame.h"
#include "app/SerialLink.h"
#include "config/TextCodec.h"

namespace {
// Text from the modem as the user may see it: printable characters only.
QString printable(QByteArrayView bytes)
{
    QString text;
    for (char c : bytes) {
        const auto b = std::uint8_t(c);
        // Bytes outside 0x20..0x7E become spaces, and the trim then removes those at the ends. For
        // example "\r\n123\r" yields "123", while a control byte inside the text stays as a space.
        text += b >= 0x20 && b < 0x7F ? QLatin1Char(c) : QLatin1Char(' ');
    }
    return text.trimmed();
}

bool lettersAt(QByteArrayView reply, int at, const char *letters)
{
    const QByteArrayView expected(letters);
    // A reply still too short never matches, so "CGSN" at offset 3 needs at least 7 bytes.
    return reply.size() >= at + expected.size() && reply.sliced(at, expected.size()) == expected;
}

// Bytes from `from` up to the first CR, never past `last` nor past what has arrived.
QByteArrayView upToCr(QByteArrayView reply, int from, int last)
{
    if (reply.size() <= from)
        return {};
    // The scan stops at byte `last` inclusive, so upToCr(reply, 10, 50) on 100 bytes without a CR
    // returns bytes 10..50, which is 41 bytes.
    const qsizetype end = std::min<qsizetype>(reply.size(), last + 1);
    qsizetype i = from;
    while (i < end && reply[i] != '\r')
        ++i;
    return reply.sliced(from, i - from);
}

// The modem refused the query ("ERROR", "+CME ERROR: n"): an answer, but no field.
bool isErrorAnswer(QByteArrayView reply)
{
    // The trailing CR LF must have arrived, so a refusal still coming in is not taken early;
    // "ERROR" anywhere in the reply counts.
    return reply.endsWith(QByteArrayView("\r\n")) && reply.indexOf(QByteArrayView("ERROR")) >= 0;
}

// The command sent, the letters expected at offset 3 in its echo, and the reply size needed before
// the field is read.
struct Query {
    const char *command;
    const char *letters;
    int minimum;
};
// Indexed by Field, so entry n is sent on code GsmInfoFirst + n.
constexpr Query Queries[ModemExchange::FieldCount] = {
    {"AT+CGSN\r", "CGSN", 28},  {"AT+CGMR\r", "CGMR", 41},  {"AT+SJDR?\r", "SJDR", 16},
    {"AT+CIMI\r", "CIMI", 28},  {"AT+CSCA?\r", "CSCA", 41}, {"AT+CBAND?\r", "CBAN", 26},
    {"AT+COPS?\r", "COPS", 26},
};
} // namespace

ModemExchange::ModemExchange(QObject *parent) : QObject(parent) {}

bool ModemExchange::handles(int code) const
{
    // Only the preamble, IMEI and information codes are stepped here; the wider set in
    // isModemCode() is used only to tell whether a function entered through enter() still runs.
    return code == CommandEngine::ModemMode || code == CommandEngine::ModemCheck ||
           code == CommandEngine::ModemImei ||
           (code >= CommandEngine::GsmInfoFirst && code <= CommandEngine::GsmInfoLast);
}

bool ModemExchange::isModemCode(int code)
{
    using E = CommandEngine;
    switch (code) {
    case E::ModemMode:
    case E::ModemCheck:
    case E::SimReadSelect:
    case E::SimReadEntry:
    case E::PinEntry:
    case E::PinEntryWait:
    case E::PinLockOff:
    case E::PinLockOffWait:
    case E::SimWriteSelect:
    case E::SimWriteEntry:
    case E::ServiceCentre:
    case E::Balance:
    case E::DataCallTest:
    case E::VoiceCallTest:
    case E::SmsTestHeader:
    case E::SmsTestText:
    case E::ModemImei:
    case E::ModemReset:
    case E::ModemResetColp:
        return true;
    default:
        return code >= E::GsmInfoFirst && code <= E::GsmInfoLast;
    }
}

bool ModemExchange::running(const CommandEngine &engine) const
{
    // m_active alone is not enough: the engine must also still be on a modem code or in the
    // console.
    return m_active && (isModemCode(engine.commandCode()) || consoleOpen(engine));
}

bool ModemExchange::consoleOpen(const CommandEngine &engine) const
{
    return m_active && m_followUp == CommandEngine::MonitorCollect &&
           engine.commandCode() == CommandEngine::MonitorCollect;
}

QString ModemExchange::numberProblem(const QString &number)
{
    if (number.isEmpty())
        return tr("Hiba, nincs megadva a telefonszám");
    // Any other character is refused, so "+3630 123" fails on its space.
    for (QChar c : number)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('+') &&
            c != QLatin1Char('*') && c != QLatin1Char('#'))
            return tr("A telefonszámban csak számjegy, \"+\", \"*\" és \"#\" lehet: %1")
                .arg(number);
    return {};
}

QString ModemExchange::fieldName(int field)
{
    static const char *const names[FieldCount] = {
        "IMEI number:",        "SIM900 software:", "Jammer detect:", "SIM card number:",
        "SMS service number:", "Network type:",    "Network name:"};
    return field >= 0 && field < FieldCount ? QString::fromLatin1(names[field]) : QString();
}

QByteArray ModemExchange::informationQuery(int n)
{
    return n >= 0 && n < FieldCount ? QByteArray(Queries[n].command) : QByteArray();
}

std::optional<QString> ModemExchange::imeiFrom(QByteArrayView reply)
{
    // Needs 28 bytes and the echo letters; the 15 bytes from offset 10 are taken as the IMEI.
    if (reply.size() < 28 || !lettersAt(reply, 3, "CGSN"))
        return std::nullopt;
    return printable(reply.sliced(10, 15));
}

std::optional<QString> ModemExchange::informationField(int n, QByteArrayView reply)
{
    if (n < 0 || n >= FieldCount || reply.size() < Queries[n].minimum ||
        !lettersAt(reply, 3, Queries[n].letters))
        return std::nullopt;
    switch (n) {
    case Imei:
        return printable(reply.sliced(10, 15));
    case Software:
        return printable(upToCr(reply, 10, 50));
    case JammerDetect:
        // Only a '1' at byte 18 reads as enabled; a shorter reply or any other byte reads as
        // disabled.
        return reply.size() > 18 && reply[18] == '1' ? QStringLiteral("Enabled")
                                                     : QStringLiteral("Disabled");
    case SimNumber:
        return printable(upToCr(reply, 10, 50));
    case ServiceCentre:
        return printable(upToCr(reply, 19, 50));
    case NetworkType:
        return printable(upToCr(reply, 20, 60));
    case NetworkName:
        return printable(upToCr(reply, 20, 60));
    default:
        return std::nullopt;
    }
}

QString ModemExchange::enter(CommandEngine &engine, int followUp)
{
    // The same function may start again while it runs (the information window's "reread").
    const bool again = running(engine) && m_followUp == followUp;
    if (engine.isBusy() && !again)
        return engine.refusalText();
    // Without a device nothing goes out, so no function could ever end.
    if (engine.demoMode())
        return tr("Próba üzemmódban a GSM modem nem érhető el.");
    // The running function is reported ended under its own code before m_followUp is replaced.
    if (again)
        emit ended(m_followUp, false);
    m_followUp = followUp;
    m_active = true;
    // Counters and buffer are reset so tries and bytes of an earlier run cannot count against this
    // one.
    m_preambleTries = 0;
    m_queryCode = 0;
    m_queryTries = 0;
    engine.receiveBuffer().clear();
    engine.continueExchange(CommandEngine::ModemMode, true);
    return {};
}

QString ModemExchange::readImei(CommandEngine &engine)
{
    return enter(engine, CommandEngine::ModemImei);
}

QString ModemExchange::readInformation(CommandEngine &engine)
{
    const QString refused = enter(engine, CommandEngine::GsmInfoFirst);
    // Fields are reset only when the readout starts, so a refused reread keeps the last values;
    // the seven empty entries keep evaluate's m_fields[n] in range.
    if (refused.isEmpty())
        m_fields = QStringList(FieldCount, QString());
    return refused;
}

QString ModemExchange::openConsole(CommandEngine &engine)
{
    return enter(engine, CommandEngine::MonitorCollect);
}

bool ModemExchange::sendConsoleLine(CommandEngine &engine, const QString &text, LineEnd end)
{
    if (!consoleOpen(engine) || engine.demoMode() || !engine.serialLink().isOpen())
        return false;
    if (!text.isEmpty()) {
        QString line;
        // Characters below 0x20 and 0x7F are dropped, so "AT\r+CSQ" goes out as "AT+CSQ".
        for (QChar c : text)
            if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
                line += c;
        m_consoleLine = TextCodec::encode(line);
        m_consoleLine += end == LineEnd::Cr ? '\r' : '\x1a';
    } else if (!m_consoleLine.isEmpty()) {
        // The previous line again, with this button's end.
        m_consoleLine.back() = end == LineEnd::Cr ? '\r' : '\x1a';
    }
    // An empty text before any line was sent writes nothing.
    if (m_consoleLine.isEmpty())
        return false;
    engine.serialLink().write(m_consoleLine);
    return true;
}

void ModemExchange::stop(CommandEngine &engine)
{
    if (running(engine))
        leave(engine, false);
}

void ModemExchange::leave(CommandEngine &engine, bool complete)
{
    // Read before any signal goes out, so a handler that enters another function cannot change the
    // code reported here.
    const int function = m_followUp;
    // Cleared first, so running() is already false inside the handlers and a stop or cancel from
    // them does nothing.
    m_active = false;
    engine.receiveBuffer().clear();
    engine.continueExchange(CommandEngine::MonitorOff, true);
    if (function == CommandEngine::ModemImei || function == CommandEngine::GsmInfoFirst)
        emit finished(complete);
    emit ended(function, complete);
}

void ModemExchange::step(CommandEngine &engine)
{
    const int code = engine.commandCode();
    if (code == CommandEngine::ModemMode || code == CommandEngine::ModemCheck) {
        // A device or modem that never answers: the function is given up.
        if (++m_preambleTries > PreambleTries) {
            emit statusText(tr("A GSM modem nem válaszol!"));
            leave(engine, false);
            return;
        }
    }
    if (code == CommandEngine::ModemMode) {
        engine.sendExchangeRequest(Frame::modemMode(), Frame::FrameSize);
        emit statusText(tr("GSM program leállítása..."));
    } else if (code == CommandEngine::ModemCheck) {
        // The reply starts at offset 0, so "AT\r\r\nOK" puts the "OK" at offset 5, where
        // evaluate() looks for it.
        engine.receiveBuffer().clear();
        engine.sendExchangeNotice("AT\r");
        emit statusText(tr("GSM útvonal beállítása..."));
        engine.setReplyTimeout(50);
    } else if (code == CommandEngine::ModemImei) {
        // When askAgain() refuses, it has already left the function, so nothing more may be sent.
        if (!askAgain(engine))
            return;
        engine.receiveBuffer().clear();
        engine.sendExchangeNotice("AT+CGSN\r");
    } else {
        if (!askAgain(engine))
            return;
        engine.receiveBuffer().clear();
        // Code GsmInfoFirst + 4, for example, sends "AT+CSCA?\r".
        engine.sendExchangeNotice(informationQuery(code - CommandEngine::GsmInfoFirst));
        engine.setReplyTimeout(20);
    }
}

void ModemExchange::evaluate(CommandEngine &engine)
{
    ReceiveBuffer &rx = engine.receiveBuffer();
    const QByteArrayView reply = rx.bytes();
    const int code = engine.commandCode();
    if (code == CommandEngine::ModemMode) {
        if (rx.count() < Frame::FrameSize)
            return;
        const QByteArrayView frame = reply.first(Frame::FrameSize);
        // The frame must pass its check and carry either the reply marker or the acknowledgement
        // kind.
        if (Frame::checkFrame(frame) == Frame::FrameCheck::Ok &&
            (std::uint8_t(frame[0]) == Frame::ReplyMarker ||
             std::uint8_t(frame[1]) == Frame::AckKind)) {
            engine.exchangeReplyTaken();
            engine.setCommandCode(CommandEngine::ModemCheck);
            emit statusText(tr("GSM modem üzemmód"));
            rx.clear();
            // The "AT" goes out at once rather than after a timeout.
            engine.stepNow();
            return;
        }
        // A frame that fails is dropped, so the next one is read from offset 0.
        rx.clear();
        return;
    }
    if (code == CommandEngine::ModemCheck) {
        if (lettersAt(reply, 5, "OK")) {
            rx.clear();
            engine.setCommandCode(m_followUp);
            emit statusText(tr("GSM modem rendben!"));
            // The function's first command goes out when this short pause has run out.
            engine.setReplyTimeout(2);
            if (m_followUp == CommandEngine::MonitorCollect)
                emit consoleOpened();
        }
        return;
    }
    if (code == CommandEngine::ModemImei) {
        if (isErrorAnswer(reply)) {
            rx.clear();
            emit statusText(tr("A GSM modem hibát jelzett: az IMEI szám nem olvasható."));
            leave(engine, false);
            return;
        }
        // Until a whole IMEI reply has arrived, the bytes stay buffered and later ones are
        // appended.
        if (const auto imei = imeiFrom(reply)) {
            rx.clear();
            emit imeiRead(*imei);
            leave(engine, true);
        }
        return;
    }
    // Only information codes reach this point, so n runs from 0 to FieldCount - 1.
    const int n = code - CommandEngine::GsmInfoFirst;
    std::optional<QString> field = informationField(n, reply);
    // A refusal is an answer too (no SIM card: "AT+CIMI" gets "ERROR"): the field says so and
    // the readout goes on, so that it always ends.
    if (!field && isErrorAnswer(reply))
        field = QStringLiteral("ERROR");
    // An incomplete reply stays buffered until more bytes arrive.
    if (!field)
        return;
    rx.clear();
    m_fields[n] = *field;
    m_queryTries = 0;
    emit fieldRead(n, *field);
    if (code != CommandEngine::GsmInfoLast) {
        engine.setCommandCode(code + 1);
        // The next query goes out when this short pause runs out, as after the preamble.
        engine.setReplyTimeout(1);
        return;
    }
    leave(engine, true);
    // Said last, so that it is what the window shows.
    if (m_fields.value(SimNumber) == QLatin1String("ERROR"))
        emit statusText(tr("Nincs SIM kártya a modulban, vagy a modem nem olvassa."));
}

// A query goes out a bounded number of times, then the function ends with a message.
bool ModemExchange::askAgain(CommandEngine &engine, int key)
{
    const int code = engine.commandCode();
    // Tries count per code and key pair, and a change of either starts the count again: with
    // QueryTries 8, the ninth call for the same pair leaves the function.
    if (code != m_queryCode || key != m_queryKey) {
        m_queryCode = code;
        m_queryKey = key;
        m_queryTries = 0;
    }
    if (++m_queryTries <= QueryTries)
        return true;
    emit statusText(tr("A GSM modem nem válaszol!"));
    leave(engine, false);
    return false;
}

QString ModemExchange::activity(int code) const
{
    // Every code other than the IMEI and the preamble is shown as the information readout.
    switch (code) {
    case CommandEngine::ModemImei:
        return tr("IMEI szám olvasása");
    case CommandEngine::ModemMode:
    case CommandEngine::ModemCheck:
        return tr("GSM modem üzemmód");
    default:
        return tr("GSM információk olvasása");
    }
}

// Entering modem mode is part of the function that asked for it.
int ModemExchange::activityCode(int code) const
{
    const bool preamble = code == CommandEngine::ModemMode || code == CommandEngine::ModemCheck;
    // While entering the IMEI readout, ModemCheck reports ModemImei; before any enter() the
    // follow-up is 0 and the code stays as it is.
    return preamble && m_followUp != 0 ? m_followUp : code;
}

// A modem function is left as every other way out leaves it: monitor off, acknowledged.
bool ModemExchange::cancel(CommandEngine &engine)
{
    if (!running(engine))
        return false;
    leave(engine, false);
    return true;
}

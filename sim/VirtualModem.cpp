/*
 * Plays a modem's side of AT traffic. A caller finds where a unit ends with unitEnd() and passes
 * it to take(), which echoes the unit and adds the reply. response() matches the upper-cased
 * command to a fixed or state-dependent reply, and shaped() then applies the chosen answer mode.
 * AT+CMGS sets m_smsPending, which makes unitEnd() and take() treat the next unit as an SMS body
 * ended by Ctrl-Z or ESC.
 */
#include "VirtualModem.h"

namespace {
// Frames each body line in CR LF on both sides and then adds OK, so lines({"X"}) gives
// "\r\nX\r\n\r\nOK\r\n".
QByteArray lines(std::initializer_list<QByteArray> body)
{
    QByteArray out;
    for (const QByteArray &line : body)
        out += "\r\n" + line + "\r\n";
    return out + "\r\nOK\r\n";
}

const QByteArray Ok = "\r\nOK\r\n";
const QByteArray Error = "\r\nERROR\r\n";
const QByteArray WrongPin = "\r\n+CME ERROR: 16\r\n";
const QByteArray BadIndex = "\r\n+CME ERROR: 21\r\n";

// The quoted texts of a command, in order.
QList<QByteArray> quotedParts(const QByteArray &command)
{
    QList<QByteArray> parts;
    // A quote with no closing partner is ignored, and "" yields an empty part; for
    // AT+CPBW=3,"+3630","Ann" the result is ["+3630", "Ann"].
    qsizetype open = command.indexOf('"');
    while (open >= 0) {
        const qsizetype close = command.indexOf('"', open + 1);
        if (close < 0)
            break;
        parts << command.sliced(open + 1, close - open - 1);
        open = command.indexOf('"', close + 1);
    }
    return parts;
}

// Reads the number between the prefix and the first comma, so "AT+CPBR=12,20" gives 12; a missing
// or non-numeric index gives -1, which every caller rejects as out of range.
int indexAfter(const QByteArray &command, const char *prefix)
{
    QByteArray digits = command.mid(qsizetype(qstrlen(prefix)));
    const qsizetype comma = digits.indexOf(',');
    if (comma >= 0)
        digits.truncate(comma);
    bool ok = false;
    const int index = digits.toInt(&ok);
    return ok ? index : -1;
}
} // namespace

QByteArray VirtualModem::response(QByteArrayView commandView)
{
    const QByteArray command = commandView.toByteArray();
    // Commands are matched in upper case, but quoted texts are taken from the original command, so
    // names and PINs keep their case.
    const QByteArray c = command.toUpper();
    if (c == "AT" || c == "ATZ" || c.startsWith("AT+COLP=") || c == "AT+CPBS=\"SM\"")
        return Ok;
    if (c == "AT+CGSN")
        return lines({imei});
    if (c == "AT+CGMR")
        return lines({software});
    if (c == "AT+SJDR?")
        return lines({QByteArray("+SJDR: ") + (jammerDetect ? "1" : "0") + ",0,0"});
    if (c == "AT+CIMI")
        return simPresent ? lines({imsi}) : QByteArray("\r\nERROR\r\n");
    if (c == "AT+CBC")
        return lines({supply});
    if (c == "AT+DDET=1")
        return dtmfDecoder ? QByteArray("\r\nOK\r\n") : QByteArray("\r\nERROR\r\n");
    if (c == "AT+CSCA?")
        return lines({"+CSCA: \"" + serviceCentre + "\"," + serviceCentreType});
    if (c == "AT+CBAND?")
        return lines({"+CBAND: EGSM_DCS_MODE"});
    if (c == "AT+COPS?")
        return lines({"+COPS: 0,0,\"" + operatorName + "\""});
    if (c.startsWith("AT+CPBR=")) {
        const int index = indexAfter(c, "AT+CPBR=");
        // Only indexes from 1 to SimEntries are valid; a valid but empty slot answers a bare OK
        // with no +CPBR line.
        if (index < 1 || index > SimEntries)
            return BadIndex;
        if (!phoneBook.contains(index))
            return Ok;
        const SimEntry &e = phoneBook[index];
        return lines({"+CPBR: " + QByteArray::number(index) + ",\"" + e.number + "\"," +
                      (e.number.startsWith('+') ? "145" : "129") + ",\"" + e.name + "\""});
    }
    if (c.startsWith("AT+CPBW=")) {
        const int index = indexAfter(c, "AT+CPBW=");
        const QList<QByteArray> parts = quotedParts(command);
        // The index is checked before the quoted parts, so a bad index reports BadIndex even when
        // the quoted parts are also wrong.
        if (index < 1 || index > SimEntries)
            return BadIndex;
        // The first quoted part is the number and may be at most 40 bytes; the name's length is
        // not checked.
        if (parts.size() != 2 || parts[0].size() > 40)
            return Error;
        phoneBook[index] = {parts[0], parts[1]};
        if (index == corruptWriteAt && phoneBook[index].number.size() > 4)
            phoneBook[index].number[4] = char(phoneBook[index].number[4] ^ 0x84);
        return Ok;
    }
    if (c.startsWith("AT+CPIN=")) {
        const QList<QByteArray> parts = quotedParts(command);
        return parts.size() == 1 && parts[0] == pin ? Ok : WrongPin;
    }
    if (c.startsWith("AT+CLCK=\"SC\",0,")) {
        const QList<QByteArray> parts = quotedParts(command);
        // The first quoted part is "SC", so the PIN is the second part.
        if (parts.size() != 2 || parts[1] != pin)
            return WrongPin;
        pinLock = false;
        return Ok;
    }
    if (c.startsWith("AT+CSCA=")) {
        const QList<QByteArray> parts = quotedParts(command);
        if (parts.size() != 1)
            return Error;
        serviceCentre = parts[0];
        serviceCentreType = command.mid(command.lastIndexOf(',') + 1);
        return Ok;
    }
    if (c.startsWith("AT+CMGS=")) {
        const QList<QByteArray> parts = quotedParts(command);
        if (parts.size() != 1)
            return Error;
        m_smsNumber = parts[0];
        m_smsPending = true;
        return "\r\n> ";
    }
    // This must come before the general ATD case; otherwise the balance code would be recorded as
    // a dialled number.
    if (c == "ATD*102#;" && !balanceService)
        return Error;
    if (c == "ATD*102#;")
        return Ok + "\r\n+CUSD: 0,\"" + balance + "\",15\r\n";
    if (c.startsWith("ATD") && c.size() > 3) {
        // The dialled text is recorded in its original case, with the trailing ';' when there is
        // one.
        dialled << command.mid(3);
        if (!c.endsWith(';'))
            return "\r\nNO CARRIER\r\n";
        // The called phone answers and, when told to, presses a key.
        return calledPhoneKey.isEmpty() ? Ok : Ok + "\r\n+DTMF: " + calledPhoneKey + "\r\n";
    }
    return Error;
}

void VirtualModem::fillSampleSimCard()
{
    phoneBook[1] = {"+36301234567", "Iroda"};
    phoneBook[2] = {"+36209876543", "Szerviz"};
    phoneBook[3] = {"06705551234", "Kov\xe1\x63s"};
}

QByteArray VirtualModem::shaped(const QByteArray &full) const
{
    switch (m_answers) {
    case Answers::Normal:
        return full;
    case Answers::Short:
        // Keeps the first half, rounded down: 11 bytes become 5.
        return full.left(full.size() / 2);
    case Answers::Garbled: {
        QByteArray g = full;
        // Changes the bytes at indexes 1, 4, 7 and so on, leaving the length unchanged.
        for (qsizetype i = 1; i < g.size(); i += 3)
            g[i] = char(g[i] ^ 0x55);
        return g;
    }
    case Answers::Missing:
        return {};
    }
    return full;
}

QByteArray VirtualModem::answer(QByteArrayView command)
{
    return shaped(command.toByteArray() + '\r' + response(command));
}

// While an SMS body is awaited, a CR is part of the body; only Ctrl-Z or ESC ends the unit.
qsizetype VirtualModem::unitEnd(QByteArrayView input) const
{
    if (m_smsPending) {
        for (qsizetype i = 0; i < input.size(); ++i)
            if (input[i] == '\x1a' || input[i] == '\x1b')
                return i;
        return -1;
    }
    return input.indexOf('\r');
}

QByteArray VirtualModem::take(QByteArrayView unit)
{
    if (m_smsPending) {
        m_smsPending = false;
        // ESC cancels the message: only the echo is sent, nothing is stored, and there is no +CMGS
        // line.
        if (unit.endsWith('\x1b'))
            return shaped(unit.toByteArray()); // the body is thrown away
        // The stored body excludes the Ctrl-Z. The reference sent back is the count of stored
        // messages, so the first message gets "+CMGS: 1".
        messages << m_smsNumber + ": " + unit.chopped(1).toByteArray();
        return shaped(unit.toByteArray() + "\r\n+CMGS: " + QByteArray::number(messages.size()) +
                      "\r\n" + Ok);
    }
    QByteArray command = unit.toByteArray();
    // The echo keeps the whole unit, including its CR and any LF, while response() sees the
    // command without them. A leading LF left from the previous line is also dropped.
    while (command.endsWith('\n') || command.endsWith('\r'))
        command.chop(1);
    while (command.startsWith('\n'))
        command.remove(0, 1);
    return shaped(unit.toByteArray() + response(command));
}

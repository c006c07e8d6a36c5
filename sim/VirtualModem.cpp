#include "VirtualModem.h"

namespace {
QByteArray lines(std::initializer_list<QByteArray> body)
{
    QByteArray out;
    for (const QByteArray &line : body)
        out += "\r\n" + line + "\r\n";
    return out + "\r\nOK\r\n";
}
} // namespace

QByteArray VirtualModem::response(QByteArrayView command) const
{
    const QByteArray c = command.toByteArray().toUpper();
    if (c == "AT" || c == "ATZ" || c.startsWith("AT+COLP="))
        return "\r\nOK\r\n";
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
    if (c.startsWith("ATD") && c.endsWith(';') && !c.startsWith("ATD*"))
        return "\r\nOK\r\n" +
               (calledPhoneKey.isEmpty() ? QByteArray() : "\r\n+DTMF: " + calledPhoneKey + "\r\n");
    if (c == "AT+CSCA?")
        return lines({"+CSCA: \"" + serviceCentre + "\",145"});
    if (c == "AT+CBAND?")
        return lines({"+CBAND: EGSM_DCS_MODE"});
    if (c == "AT+COPS?")
        return lines({"+COPS: 0,0,\"" + operatorName + "\""});
    return "\r\nERROR\r\n";
}

QByteArray VirtualModem::answer(QByteArrayView command) const
{
    const QByteArray full = command.toByteArray() + '\r' + response(command);
    switch (m_answers) {
    case Answers::Normal:
        return full;
    case Answers::Short:
        return full.left(full.size() / 2);
    case Answers::Garbled: {
        QByteArray g = full;
        for (qsizetype i = 1; i < g.size(); i += 3)
            g[i] = char(g[i] ^ 0x55);
        return g;
    }
    case Answers::Missing:
        return {};
    }
    return full;
}

#include "SimPhoneBook.h"

#include "CommandEngine.h"
#include "ModemExchange.h"
#include "config/TextCodec.h"

#include <QStringList>

#include <algorithm>

namespace {
const QByteArray SelectSim = "AT+CPBS=\"SM\"\r\n";
constexpr int ReadProgressMax = 100;

// The last three digits of the index written with four ("007", "123").
QByteArray indexDigits(int index)
{
    return QByteArray::number(index % 1000).rightJustified(3, '0');
}

bool endsWithOk(QByteArrayView reply)
{
    return reply.endsWith(QByteArrayView("OK\r\n"));
}

// Where a read-back's queries take their keys from: past every row number.
constexpr int CheckKeys = 1 << 20;

bool isErrorAnswer(QByteArrayView reply)
{
    return reply.endsWith(QByteArrayView("\r\n")) && reply.indexOf(QByteArrayView("ERROR")) >= 0;
}

// Device text as the grid shows it: control bytes become blanks.
QString shown(QByteArrayView bytes)
{
    QString text = TextCodec::decode(bytes);
    for (QChar &c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return text;
}

// Up to `limit` bytes from `from` to the next double quote; nullopt when no quote has arrived
// within them.
std::optional<QByteArrayView> quoted(QByteArrayView reply, qsizetype from, qsizetype limit)
{
    for (qsizetype i = from; i < reply.size() && i <= from + limit; ++i)
        if (reply[i] == '"')
            return reply.sliced(from, i - from);
    return std::nullopt;
}
} // namespace

SimPhoneBook::SimPhoneBook(ModemExchange &modem, QObject *parent) : QObject(parent), m_modem(modem)
{
    connect(&m_modem, &ModemExchange::ended, this, &SimPhoneBook::modemEnded);
}

bool SimPhoneBook::handles(int code) const
{
    return code == CommandEngine::SimReadSelect || code == CommandEngine::SimReadEntry ||
           code == CommandEngine::SimWriteSelect || code == CommandEngine::SimWriteEntry;
}

bool SimPhoneBook::running(const CommandEngine &engine) const
{
    return m_mode != Mode::None && m_modem.running(engine);
}

QByteArray SimPhoneBook::readRequest(int index)
{
    return "AT+CPBR=" + indexDigits(index) + '\r';
}

QByteArray SimPhoneBook::writeRequest(int index, const QString &number, const QString &name)
{
    QString label = safeName(name).left(NameLength);
    if (label.isEmpty())
        label = QStringLiteral("SIM") + QString::number(index);
    return "AT+CPBW=" + indexDigits(index) + ",\"" + TextCodec::encode(number) + "\",129,\"" +
           TextCodec::encode(label) + "\"\r";
}

QString SimPhoneBook::safeName(const QString &name)
{
    QString safe = name;
    for (QChar &c : safe) {
        if (c == QLatin1Char('"'))
            c = QLatin1Char('\'');
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return safe;
}

int SimPhoneBook::targetIndex(const Entry &row, int rowNumber)
{
    return row.index >= 1 && row.index <= 250 ? row.index : rowNumber;
}

std::optional<SimPhoneBook::Entry> SimPhoneBook::entryFrom(QByteArrayView reply)
{
    if (reply.count(QByteArrayView("\r\n")) < 3)
        return std::nullopt;
    const qsizetype prefix = reply.indexOf(QByteArrayView("BR:"));
    if (prefix < 0)
        return std::nullopt;
    // One blank after the colon, then up to three digits of the index up to the comma.
    const qsizetype first = prefix + 4;
    qsizetype comma = first;
    while (comma < reply.size() && comma < first + 4 && reply[comma] != ',')
        ++comma;
    if (comma >= reply.size() || reply[comma] != ',' || comma == first || comma - first > 3)
        return std::nullopt;
    bool digits = false;
    const int index = reply.sliced(first, comma - first).toByteArray().toInt(&digits);
    if (!digits)
        return std::nullopt;
    // The number starts behind the comma and its opening quote.
    const auto number = quoted(reply, comma + 2, FieldLength);
    if (!number)
        return std::nullopt;
    const qsizetype numberEnd = comma + 2 + number->size();
    const auto gap = quoted(reply, numberEnd + 1, 9);
    if (!gap)
        return std::nullopt;
    const auto name = quoted(reply, numberEnd + 1 + gap->size() + 1, FieldLength);
    if (!name)
        return std::nullopt;
    return Entry{index, shown(*number), shown(*name)};
}

std::optional<SimPhoneBook::Entry> SimPhoneBook::readReply(QByteArrayView reply, int index)
{
    // Only the answer to this very request: it starts with the echo of the command.
    const QByteArray request = readRequest(index);
    if (!reply.startsWith(
            QByteArrayView(request).first(std::min<qsizetype>(reply.size(), request.size()))))
        return std::nullopt;
    const bool empty = (reply.size() >= 18 && reply.sliced(14, 4) == QByteArrayView("OK\r\n")) ||
                       (reply.size() >= 16 && reply.sliced(14, 2) == QByteArrayView("ER"));
    if (empty)
        return Entry{};
    return entryFrom(reply);
}

QString SimPhoneBook::read(CommandEngine &engine)
{
    if (running(engine))
        return engine.refusalText();
    const QString refused = m_modem.enter(engine, CommandEngine::SimReadSelect);
    if (!refused.isEmpty())
        return refused;
    m_mode = Mode::Read;
    m_entries.clear();
    m_index = 1;
    emit progressChanged(0, ReadProgressMax);
    return {};
}

QString SimPhoneBook::write(CommandEngine &engine, const QList<Entry> &rows)
{
    if (running(engine))
        return engine.refusalText();
    // A filled row the card has no entry for is not dropped unseen: every such row is named.
    QList<int> beyond;
    for (int r = 1; r <= rows.size(); ++r) {
        const Entry &row = rows[r - 1];
        if (row.number.isEmpty())
            continue;
        if (r > lastEntry() || targetIndex(row, r) > lastEntry()) {
            beyond << r;
            continue;
        }
        if (const QString problem = ModemExchange::numberProblem(row.number); !problem.isEmpty())
            return tr("%1. sor: %2").arg(r).arg(problem);
    }
    if (!beyond.isEmpty())
        return tr("%1. sor: legfeljebb %2 bejegyzés írható a SIM kártyára")
            .arg(rowRanges(beyond))
            .arg(lastEntry());
    const QString refused = m_modem.enter(engine, CommandEngine::SimWriteSelect);
    if (!refused.isEmpty())
        return refused;
    m_mode = Mode::Write;
    m_rows = rows;
    m_row = 1;
    m_accepted.clear();
    m_check = -1;
    m_unwritten.clear();
    emit progressChanged(0, std::max(1, std::min<int>(lastEntry(), rows.size())));
    return {};
}

void SimPhoneBook::step(CommandEngine &engine)
{
    switch (engine.commandCode()) {
    case CommandEngine::SimReadSelect:
        engine.receiveBuffer().clear();
        engine.sendExchangeNotice(SelectSim);
        // The first entry is asked for when this pause has run out; no answer is awaited.
        engine.setCommandCode(CommandEngine::SimReadEntry);
        engine.setReplyTimeout(20);
        m_index = 1;
        break;
    case CommandEngine::SimReadEntry:
        if (!m_modem.askAgain(engine, m_index))
            return;
        engine.receiveBuffer().clear();
        engine.sendExchangeNotice(readRequest(m_index));
        emit statusText(tr("GSM telefonkönyv olvasás..."));
        engine.setReplyTimeout(50);
        break;
    case CommandEngine::SimWriteSelect:
        if (!m_modem.askAgain(engine))
            return;
        engine.receiveBuffer().clear();
        engine.sendExchangeNotice(SelectSim);
        engine.setReplyTimeout(30);
        break;
    case CommandEngine::SimWriteEntry:
        if (m_check >= 0) {
            // A read-back query has its own key: the row's, past every row number.
            if (!m_modem.askAgain(engine, CheckKeys + int(m_check)))
                return;
            advanceCheck(engine);
            break;
        }
        if (!m_modem.askAgain(engine, m_row))
            return;
        advanceWrite(engine);
        break;
    default:
        break;
    }
}

// The next filled row from the current one on goes out; without one the write ends.
void SimPhoneBook::advanceWrite(CommandEngine &engine)
{
    const int last = std::min<int>(lastEntry(), m_rows.size());
    while (m_row <= last && m_rows[m_row - 1].number.isEmpty())
        ++m_row;
    emit progressChanged(m_row - 1, std::max(1, last));
    if (m_row > last) {
        m_check = 0;
        advanceCheck(engine);
        return;
    }
    const Entry &row = m_rows[m_row - 1];
    engine.receiveBuffer().clear();
    engine.sendExchangeNotice(writeRequest(targetIndex(row, m_row), row.number, row.name));
    emit statusText(tr("GSM telefonkönyv beírás..."));
    engine.setReplyTimeout(40);
}

// The next entry the card took is read back; after the last one the write ends, naming every
// row that did not reach the card as it was sent.
void SimPhoneBook::advanceCheck(CommandEngine &engine)
{
    if (m_check >= m_accepted.size()) {
        std::sort(m_unwritten.begin(), m_unwritten.end(),
                  [](const Unwritten &a, const Unwritten &b) { return a.row < b.row; });
        QList<int> indices;
        for (const Unwritten &u : std::as_const(m_unwritten))
            indices << u.sent.index;
        end(engine, true,
            m_unwritten.isEmpty() ? tr("GSM Telefonkönyv beírás sikeres!")
                                  : tr("GSM telefonkönyv beírás kész, sikertelen bejegyzések: %1")
                                        .arg(rowRanges(indices)));
        return;
    }
    engine.receiveBuffer().clear();
    engine.sendExchangeNotice(readRequest(m_accepted.at(m_check).second.index));
    emit statusText(tr("GSM telefonkönyv olvasás..."));
    engine.setReplyTimeout(50);
}

// The row being written got its answer: taken (it is read back later) or refused.
void SimPhoneBook::written(bool accepted)
{
    const Entry &row = m_rows[m_row - 1];
    const int index = targetIndex(row, m_row);
    // What the card holds when it took the command as it went out: the number, and the name
    // as the command carried it (cut, made safe, in the device's code page).
    const QByteArray request = writeRequest(index, row.number, row.name);
    const qsizetype nameStart = request.indexOf(",129,\"") + 6;
    const Entry sent{index, row.number,
                     TextCodec::decode(QByteArrayView(request).sliced(
                         nameStart, request.size() - nameStart - 2))};
    if (accepted)
        m_accepted.append({m_row, sent});
    else
        m_unwritten.append({m_row, sent, true, std::nullopt});
}

void SimPhoneBook::evaluate(CommandEngine &engine)
{
    ReceiveBuffer &rx = engine.receiveBuffer();
    const QByteArrayView reply = rx.bytes();
    switch (engine.commandCode()) {
    case CommandEngine::SimReadEntry: {
        const std::optional<Entry> answer = readReply(reply, m_index);
        if (!answer)
            return;
        if (answer->index == 0) {
            rx.clear();
            ++m_index;
            emit progressChanged(std::min(m_index - 1, ReadProgressMax), ReadProgressMax);
            if (m_index < ReadEndsFrom && m_index <= lastEntry())
                engine.stepNow();
            else
                end(engine, true, tr("GSM telefonkönyv olvasás kész!"));
            return;
        }
        const Entry &entry = *answer;
        rx.clear();
        m_entries << entry;
        emit entryRead(entry);
        emit progressChanged(std::min(m_index, ReadProgressMax), ReadProgressMax);
        if (m_index >= lastEntry()) {
            end(engine, true, tr("GSM telefonkönyv olvasás kész!"));
            return;
        }
        ++m_index;
        engine.stepNow();
        return;
    }
    case CommandEngine::SimWriteSelect:
        if (endsWithOk(reply)) {
            rx.clear();
            // The first entry goes out when the reply timeout runs out.
            engine.setCommandCode(CommandEngine::SimWriteEntry);
        }
        return;
    case CommandEngine::SimWriteEntry: {
        if (m_check >= 0) {
            const auto [row, sent] = m_accepted.at(m_check);
            const std::optional<Entry> held = readReply(reply, sent.index);
            if (!held)
                return;
            rx.clear();
            if (held->index == 0)
                m_unwritten.append({row, sent, false, std::nullopt});
            else if (held->number != sent.number || held->name != sent.name)
                m_unwritten.append({row, sent, false, *held});
            ++m_check;
            engine.stepNow();
            return;
        }
        if (endsWithOk(reply) || isErrorAnswer(reply)) {
            // A refused entry is skipped and named at the end; the rest still goes.
            written(endsWithOk(reply));
            rx.clear();
            ++m_row;
            engine.stepNow();
        }
        return;
    }
    default:
        return;
    }
}

void SimPhoneBook::end(CommandEngine &engine, bool complete, const QString &summary)
{
    const bool written = m_mode == Mode::Write;
    m_mode = Mode::None;
    emit statusText(summary);
    m_modem.leave(engine, complete);
    emit finished(written, complete, summary);
}

void SimPhoneBook::modemEnded(int function, bool complete)
{
    if (m_mode == Mode::None ||
        (function != CommandEngine::SimReadSelect && function != CommandEngine::SimWriteSelect))
        return;
    const bool written = m_mode == Mode::Write;
    m_mode = Mode::None;
    emit finished(written, complete, tr("A SIM telefonkönyv átvitele megszakadt."));
}

QString SimPhoneBook::activity(int code) const
{
    return code == CommandEngine::SimWriteSelect || code == CommandEngine::SimWriteEntry
               ? tr("SIM kártya írása")
               : tr("SIM kártya olvasása");
}

QString SimPhoneBook::rowRanges(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    QStringList parts;
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
            ++j;
        parts << (j == i ? QString::number(rows[i])
                         : QStringLiteral("%1-%2").arg(rows[i]).arg(rows[j]));
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

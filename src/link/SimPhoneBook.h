#pragma once

#include "EngineExchange.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class ModemExchange;

// The SIM card's phone book through the GSM modem. Reading (29, 30) asks for entry 1, 2, ...
// with AT+CPBR and stops at the first empty entry from index 21 on, or after a filled entry
// 249. Writing (39, 40) sends every filled row with AT+CPBW to its own index (the row's SIM
// column when that is 1-250, else its row number); a filled row beyond the last entry (249, or
// the compact edition's limit) refuses the whole write before anything goes. An entry the modem
// refuses is skipped and counted; once every row is sent, each written entry is read back with
// AT+CPBR and compared with what was sent, and one that reads back otherwise counts as not
// written. Both run after the modem preamble and end with code 81.
//
// What goes into a command is checked first: every number must pass
// ModemExchange::numberProblem(), and a name has its quotes and control characters replaced, so no
// text can end a command.
class SimPhoneBook : public QObject, public EngineExchange {
    Q_OBJECT
public:
    struct Entry {
        int index = 0; // the SIM index (the grid's first column); 0 when it holds none
        QString number;
        QString name;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    static constexpr int ReadEndsFrom = 21; // an empty entry from here on ends a read
    static constexpr int LastEntry = 249;   // entry 250 is neither read nor written
    static constexpr int NameLength = 16;
    static constexpr int FieldLength = 33;

    explicit SimPhoneBook(ModemExchange &modem, QObject *parent = nullptr);

    // The compact edition's entry limit (100, or 250 with its box ticked): a read ends after
    // the entry of that index, and a write covers the same indices and refuses a filled row
    // beyond them. Without a limit the range is 1-249.
    void setEntryLimit(int limit) { m_limit = limit; }
    void clearEntryLimit() { m_limit = 0; }
    int lastEntry() const { return m_limit > 0 ? m_limit : LastEntry; }

    // Each returns why nothing started (another command runs, a number that cannot be sent),
    // or an empty text.
    QString read(CommandEngine &engine);
    QString write(CommandEngine &engine, const QList<Entry> &rows);
    bool running(const CommandEngine &engine) const;

    // The entries read so far, in the order the read found them.
    const QList<Entry> &entries() const { return m_entries; }
    // After a write: the rows that did not reach the SIM card as they were sent, in row order.
    struct Unwritten {
        int row = 0;          // the row (1-based)
        Entry sent;           // its index and what went out (the name as the command carried it)
        bool refused = false; // the SIM card answered ERROR
        std::optional<Entry> readBack; // else what the entry read back as (none: empty)
    };
    const QList<Unwritten> &unwritten() const { return m_unwritten; }
    int failedEntries() const { return int(m_unwritten.size()); }

    bool handles(int code) const override;
    void step(CommandEngine &engine) override;
    void evaluate(CommandEngine &engine) override;
    QString activity(int code) const override;

    // "AT+CPBR=007" CR: the last three digits of the index written with four.
    static QByteArray readRequest(int index);
    static QByteArray writeRequest(int index, const QString &number, const QString &name);
    // "5, 7-9, 12": row numbers in order, runs joined.
    static QString rowRanges(QList<int> rows);
    // A filled entry's reply; nothing while it is incomplete or not one.
    static std::optional<Entry> entryFrom(QByteArrayView reply);
    // The answer to readRequest(index): nothing while it is incomplete (or another's), else
    // the entry, which is empty (index 0) when the SIM card holds none there.
    static std::optional<Entry> readReply(QByteArrayView reply, int index);
    static QString safeName(const QString &name);
    // The index a grid row is written to.
    static int targetIndex(const Entry &row, int rowNumber);

signals:
    void statusText(const QString &text);
    void progressChanged(int value, int maximum);
    void entryRead(const SimPhoneBook::Entry &entry);
    // The read or write ended; `summary` says how.
    void finished(bool written, bool complete, const QString &summary);

private:
    enum class Mode { None, Read, Write };

    void advanceWrite(CommandEngine &engine);
    void advanceCheck(CommandEngine &engine);
    void written(bool accepted);
    void end(CommandEngine &engine, bool complete, const QString &summary);
    void modemEnded(int function, bool complete);

    ModemExchange &m_modem;
    Mode m_mode = Mode::None;
    int m_index = 1;
    int m_row = 1; // the grid row being written (1-based)
    // The rows the SIM card took, read back once every row is sent; m_check is the next one.
    QList<std::pair<int, Entry>> m_accepted;
    qsizetype m_check = -1; // -1: still writing
    QList<Unwritten> m_unwritten;
    int m_limit = 0; // 0: none
    QList<Entry> m_entries;
    QList<Entry> m_rows;
};

#pragma once

#include "CliOptions.h"
#include "link/EventLogRead.h"
#include "link/ModemExchange.h"
#include "link/SimPhoneBook.h"
#include "link/StatusPoll.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class CommandEngine;
class CommunicatorSession;

// brandok-cli's status, log, modem and sim commands: the session's module status poll, event
// log read, GSM modem readouts and SIM card phone book, as the windows run them, printed in
// English.
class DiagnosticCommands : public QObject {
    Q_OBJECT
public:
    using Finish = std::function<void(int exitCode, const QString &text)>;
    // A modem function's result is complete (a sim read's file is written), but the device did
    // not acknowledge the switch back from modem mode.
    static constexpr int ReturnUnconfirmed = 11;

    DiagnosticCommands(CommunicatorSession &session, const CliOptions &options,
                       std::function<void()> progress, Finish finish, QObject *parent = nullptr);

    void startStatus(int family, int firmware);
    void startLog(const QString &deviceText);
    void startModem();
    // sim write: the list file is read before anything is sent; an error text, or empty.
    QString loadSimList(const QString &path);
    void startSim();
    // For a report: one status round when `status`, then the whole event log when `log`; the
    // bytes go to `done` instead of the output.
    using Collected = std::function<void(const QByteArray &status, const QList<QByteArray> &log)>;
    void startCollecting(bool status, bool log, Collected done);

    // The decoded status as text lines or one JSON object.
    static QString statusText(const QByteArray &status, int family, int firmware);
    static QString statusJson(const QByteArray &status, int family, int firmware);

private:
    void round(const QByteArray &status);
    void logFinished(int records, bool complete);

    CommandEngine &m_engine;
    CliOptions m_options;
    std::function<void()> m_progress;
    Finish m_finish;
    StatusPoll &m_poll;
    EventLogRead &m_log;
    ModemExchange &m_modem;
    SimPhoneBook &m_sim;
    QList<SimPhoneBook::Entry> m_simRows;
    int m_simWritten = 0; // sim write: the filled rows sent
    QString m_modemResult;
    int m_modemExit = 0; // the exit code m_modemResult ends with
    QList<QStringList> m_rows;
    Collected m_collected; // set while collecting for a report
    bool m_collectLog = false;
    QByteArray m_status;
    QList<QByteArray> m_records;
    int m_family = 0;
    int m_firmware = 0;
    QString m_deviceText;
};

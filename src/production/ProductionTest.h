#pragma once

#include "InputTest.h"
#include "ProductionChecks.h"
#include "ProductionRecord.h"
#include "TestSimCards.h"
#include "link/EngineExchange.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Clock;
class CommandEngine;
class ProductionLogWriter;
class Scheduler;

// What the operator gives before a unit is tested.
struct ProductionStart {
    QString phone;    // the test phone number; shorter than 2 characters: no voice call
    int testType = 0; // 0 NEW, 1 NEW/REPAIR, 2 REPAIR
    QString remark;
    QString v3; // "Get 3V" and "Get 4V", three digits each
    QString v4;
    bool ledOk = false; // "LED ok?"
    bool serviceMode = false;
    QString startDirectory; // where the logs go
    TestSimCards simCards;
    // The writer of the logs when several units are tested at once: one for all of them, so
    // that every line goes in whole. None: the test writes into startDirectory itself.
    std::shared_ptr<ProductionLogWriter> logs;
};

// The automatic factory test of one communicator, run on its engine (codes 8989 ... 9015 and
// 90052): the unit is restarted, its memory tested with a pattern in block 16, its GSM modem
// asked for IMEI, revision, supply and SIM, a voice call made to the test number, the whole
// configuration and the sounds downloaded ("ALL download", run by the owner), registration,
// signal, inputs and output 1 checked, and a passed unit recorded in the logs and marked
// registered (250).
//
// Steps that wait for a reply are repeated on every timeout; the operator moves past a step
// that cannot pass with skipStep() or ends the test with stop(). A step that waits on the unit
// says what it waits for (statusText) and, still not passed after StepLimitMs, ends the test as
// failed, naming it. The modem part ends with monitor off, so the unit's own GSM program always
// runs again.
class ProductionTest : public QObject, public EngineExchange {
    Q_OBJECT
public:
    enum Code : int {
        WriteMarker = 8989,
        RestartUnit = 8990,
        WritePattern = 8991,
        ReadFirstBlock = 9000,
        ModemOn = 9001,
        ModemImei = 9002,
        ModemRevision = 9003,
        ModemSupply = 9004,
        ModemDtmf = 9005,
        ModemImsi = 90052,
        VoiceCall = 9006,
        LeaveModem = 9007,
        CheckPattern = 9008,
        AllDownload = 9009,
        Registration = 9010,
        Signal = 9011,
        Inputs = 9012,
        Output = 9013,
        Records = 9014,
        Finish = 9015,
        MarkRegistered = 250,
    };
    static constexpr int PatternBlock = 16;
    // As long as the tool waits for the test to move on.
    static constexpr int StepLimitMs = 120'000;
    static constexpr int MarkerAddress = 75;
    static constexpr std::uint8_t RegisteredMark = 0xBB;

    ProductionTest(CommandEngine &engine, Scheduler &scheduler, const Clock &clock,
                   QObject *parent = nullptr);
    ~ProductionTest() override;

    // The numbers a test phone number may hold: digits, "+", "*" and "#". Anything else would
    // go into the modem's dial command.
    static bool dialable(const QString &phone);
    // The modem revisions the test accepts.
    static bool acceptedRevision(const QString &revision, int deviceType);
    // Byte i of the memory pattern.
    static QByteArray pattern();

    // Starts the test: the START line goes to TESTlog.csv first; a log that cannot be written
    // or a phone number that cannot be dialled starts nothing (false, errorText()).
    bool start(const ProductionStart &parameters);
    // "NEXT (error)": the next code, past a step that does not pass.
    void skipStep();
    // The window is left: the test ends wherever it is (with monitor off inside the modem part).
    void stop();
    bool running() const { return m_running; }
    CommandEngine &engine() const { return m_engine; }
    // From the pattern write to the end of "ALL download" the unit's bytes 256-511 hold the
    // memory test's pattern instead of its configuration.
    bool configurationOverwritten() const;
    QString errorText() const { return m_error; }

    // The owner's "ALL download" ended (configuration write, then the DTMF and siren sounds).
    void allDownloadFinished(bool dtmfSent, bool sirenSent);
    // The operator's answer to "OUT1 is OK?".
    void answerOutput(const QString &answer);
    // Marks the unit registered (250) outside a test, as the status window does.
    bool markRegistered();

    const ProductionChecks::Board &board() const { return m_board; }
    const ProductionRecord &record() const { return m_record; }
    int passedCount() const { return m_passedCount; }
    void resetPassedCount() { m_passedCount = 0; }
    int seconds() const;

    bool handles(int code) const override;
    void step(CommandEngine &engine) override;
    void evaluate(CommandEngine &engine) override;
    QString activity(int code) const override;
    bool cancel(CommandEngine &engine) override;

signals:
    void checkChanged(ProductionChecks::Check check, ProductionChecks::State state,
                      const QString &text);
    void message(const QString &text);    // the window's message field
    void statusText(const QString &text); // the status panel
    void imeiChanged(const QString &imei);
    void simCaption(const QString &caption); // "SIM_card", "SIM_card/telenor" ...
    void signalStrength(int value);
    void askInput(int input); // "Please short circuit INPUT n."
    void outputQuestion(const QString &question);
    // Nothing is sent: the owner runs "ALL download" without the voice menu and answers with
    // allDownloadFinished().
    void allDownloadRequested();
    void registered();
    // The test has ended: passed, or failed with the reason (also written as the failed line).
    void finished(bool passed, const QString &text);

private:
    void set(ProductionChecks::Check check, ProductionChecks::State state,
             const QString &text = {});
    void pass(ProductionChecks::Check check, const QString &text = {});
    void fail(ProductionChecks::Check check, const QString &text = {});
    void next(int code, int timeoutTicks);
    void nextNow(int code);
    void sendText(const QByteArray &text, int timeoutTicks);
    void evaluateFirstBlock(QByteArrayView reply);
    void evaluateModem(int code, QByteArrayView reply);
    void evaluateStatus(int code, std::uint8_t value);
    void finalChecks(const QString &outputAnswer);
    void writeRecords();
    void endFailed(const QString &reason);
    // False when the step has waited too long and the test ended.
    bool withinStepLimit(int code);
    void endPassed();

    CommandEngine &m_engine;
    Scheduler &m_scheduler;
    const Clock &m_clock;
    ProductionStart m_start;
    ProductionChecks::Board m_board;
    ProductionRecord m_record;
    std::unique_ptr<InputTest> m_inputs;
    std::shared_ptr<ProductionLogWriter> m_logs;
    QString m_error;
    qint64 m_startedMs = 0;
    int m_waitCode = 0;       // the step that waits on the unit
    qint64 m_waitStartMs = 0; // since when it waits
    int m_secondsAtEnd = -1;
    int m_passedCount = 0;
    bool m_running = false;
    bool m_modemOpen = false;
    bool m_downloading = false;
    bool m_waitingForOutput = false;
    bool m_markOnly = false;
};

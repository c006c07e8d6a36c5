#pragma once

#include "MemoryImage.h"
#include "ReceiveBuffer.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Clock;
class EngineExchange;
class Scheduler;
class SchedulerTimer;
class SerialLink;

// Every exchange with a communicator is one CommandCode: Step sends the request of the current
// code, Receive evaluates the reply and usually steps again at once, and the tick repeats the
// step when no good reply came within the reply timeout. 0 is idle.
//
// The engine never waits and never asks: questions that guard a command are asked before the
// command is given, and a prompt the engine needs (the PC security code after a lock notice)
// is a signal answered through submitSecurityCode().
class CommandEngine : public QObject {
    Q_OBJECT
public:
    enum Code : int {
        Idle = 0,
        StatusPoll = 5,
        HeartbeatTest = 10,
        ModemMode = 20,
        ModemCheck = 21,
        SimReadSelect = 29,
        SimReadEntry = 30,
        PinEntry = 35,
        PinEntryWait = 36,
        PinLockOff = 37,
        PinLockOffWait = 38,
        SimWriteSelect = 39,
        SimWriteEntry = 40,
        ServiceCentre = 50,
        OutputTest = 70,
        MonitorOn = 80,
        MonitorOff = 81,
        MonitorCollect = 82,
        StartAction = 98,
        VersionCheck = 99,
        ReadBytes = 100,
        WriteBytes = 101,
        WriteContactIdTable = 102,
        ReadRecords = 103,
        WriteServerTable = 104,
        ReadBlocks = 110,
        WriteBlocks = 111,
        ReadContactIdTable = 112,
        ReadServerTable = 114,
        ReadCallerList = 115,
        WriteCallerList = 116,
        CheckSecurityCode = 120,
        BusPanel = 140,
        WriteSecurityCode = 121,
        TestCall = 190,
        Restart = 200,
        Balance = 130,
        DataCallTest = 260,
        VoiceCallTest = 270,
        SmsTestHeader = 280,
        SmsTestText = 281,
        ModemImei = 290,
        ModemReset = 300,
        ModemResetColp = 301,
        GsmInfoFirst = 320,
        GsmInfoLast = 326,
        SetClock = 210,
        EventLogStart = 499,
        EventLogFirstBlock = 500,
        EventLogBlock = 501,
        SignalHistory = 510,
        EraseEventLog = 1110,
        EraseSignalLog = 1111,
        Rs232Call = 10001,
        Send256 = 100000,
        // Requests the developer menu sends beside whatever runs; codes of their own only so
        // that a lock notice can send them again after the unlock.
        DeveloperRead256 = 100001,
        PhoneLineReset = 100002,
        // Firmware update and voice upload (their exchanges live in firmware/).
        VoiceStart = 1000,
        VoiceBlocks = 1001,
        ProcessorQuery = 1099,
        FirmwareStart = 1100,
        FirmwareBlocks = 1101,
        FirmwareProgramming = 1102,
    };

    // What the engine needs from its surroundings, asked each time it needs it.
    struct Environment {
        std::function<bool()> portReleased = [] { return true; };
        std::function<QString()> portName = [] { return QStringLiteral("COM1"); };
        std::function<bool()> gpsChecked = [] { return false; }; // 4800 instead of 9600 baud
        std::function<bool()> serviceMode = [] { return false; };
        // The PC is connected through USB ("USB_BLUE" = "0"), not Bluetooth: fast reads allowed.
        std::function<bool()> usbConnection = [] { return false; };
        std::function<QString()> deviceFilter = [] { return QString(); };
        // Packs the window's content into the image before a send.
        std::function<void(MemoryImage &)> prepareSend = [](MemoryImage &) {};
        // Packs the caller grid into the image before the caller list is uploaded.
        std::function<void(MemoryImage &)> prepareCallerList = [](MemoryImage &) {};
    };

    CommandEngine(SerialLink &link, Scheduler &scheduler, const Clock &clock, MemoryImage &image,
                  Environment environment, QObject *parent = nullptr);
    ~CommandEngine() override;

    // --- commands (questions are asked by the caller before these)
    // One command at a time: each starts only while the engine is idle. Given while another
    // runs, it is refused (commandRefused, naming what runs) and false is returned; the running
    // command is never touched.
    bool checkVersion(bool showMessage = false);
    bool readAll();
    bool sendAll();
    bool pstnSend();
    bool readCallerList();
    bool writeCallerList();
    bool restart();
    bool synchroniseClock();
    bool monitorOn();
    bool monitorOff();
    bool outputTest(int output);
    bool heartbeatTest();
    bool testCall(int number);
    // PC security code change; returns an error text (nothing is sent) or an empty string.
    QString changeSecurityCode(const QString &oldCode, const QString &newCode,
                               const QString &repeat);
    bool eraseLogs();
    bool developerSend256();
    bool developerRead256();
    bool developerRs232Call(int number);
    bool phoneLineReset();
    // Sends Unlock with the code, whether or not a command waits for it; a command the device
    // refused with a lock notice is then sent again. An empty code is a cancel.
    void submitSecurityCode(const QString &code);
    // The code prompt was cancelled: the refused command is abandoned (a transfer ends as
    // incomplete) and deviceLocked() says so. The next refusal prompts again.
    void cancelSecurityCode();
    // The explicit cancel, the only way to end a running command early: a transfer ends as
    // failed (readFailed / writeFailed); a modem or monitor function leaves through monitor off
    // (81), so the device goes back to its normal mode.
    void cancel();

    // --- state
    int commandCode() const { return m_code; }
    // A command runs (or waits for the security code): one command at a time.
    bool isBusy() const { return m_code != Idle || m_awaitingCode; }
    // What runs, in the user's words (empty while idle), and the refusal that names it.
    QString runningText() const;
    QString refusalText() const;
    // A configuration write runs: given up now, the device holds part of it.
    bool writeRunning() const { return m_transfer == Transfer::Write; }
    // Refuses (commandRefused) and returns false while a command runs; true when one may start.
    bool admit();
    int followUpCode() const { return m_followUp; }
    int replyTimeout() const { return m_replyTimeout; }
    int suspendedCode() const { return m_suspendedCode; }
    bool awaitingSecurityCode() const { return m_awaitingCode; }
    // Reply bytes still owed by the device to requests given up on.
    qint64 owedBytes() const { return m_owedBytes; }
    bool portOpenFlag() const { return m_portOpenFlag; }
    int resendCount() const { return m_resendCount; }
    int versionMessageState() const { return m_versionMessageState; }
    int firmwareVersion() const { return m_firmware; }
    // Firmware older than 7.3 is read and written byte by byte, its first kilobyte only: a
    // send-all leaves the rest of such a device's memory as it is.
    static constexpr int ByteTransferBelowFirmware = 73;
    static constexpr int ByteTransferBytes = 1024;
    int sendAllReach() const
    {
        return m_firmware < ByteTransferBelowFirmware ? ByteTransferBytes : MemoryImage::Size;
    }
    void setFirmwareVersion(int version) { m_firmware = version; }
    int deviceType() const { return m_deviceType; }
    void setDeviceType(int type) { m_deviceType = type; }
    int startMode() const { return m_startMode; }
    void setStartMode(int mode) { m_startMode = mode; }
    bool demoMode() const { return m_demoMode; }
    void setDemoMode(bool demo) { m_demoMode = demo; }
    bool contactIdOption() const { return m_contactIdOption; }
    void setContactIdOption(bool on);
    void setCompanyFieldFlag(bool on) { m_companyField = on; }
    void setStatusBankFlag(bool on) { m_statusBank = on; }
    int tickIntervalMs() const;
    int sendCounter() const { return m_sendCounter; }

    // --- exchanges kept in classes of their own (status poll, event log, signal history ...)
    // The engine steps and evaluates through them for the codes they handle; they use the
    // engine's send path, answers owed, timeout and receive buffer like the built-in ones.
    void addExchange(EngineExchange *exchange);
    // Starts an exchange's command: refused like every command while another runs.
    bool beginExchange(int code, bool stepNow);
    // Moves the exchange that runs on to its next code (monitor off after a modem function).
    void continueExchange(int code, bool stepNow);
    // A request answered with replySize bytes; a resend leaves the earlier answers owed.
    void sendExchangeRequest(const QByteArray &bytes, int replySize)
    {
        sendRequest(bytes, replySize);
    }
    // A request the device does not answer.
    void sendExchangeNotice(const QByteArray &bytes) { send(bytes); }
    void exchangeReplyTaken() { replyTaken(); }
    // Moves between the codes of one exchange, or to idle once its last reply was taken.
    void setCommandCode(int code);
    // Ends the exchange wherever it is: answers still on their way are owed.
    void stopExchange();
    // The exchange's own reply timeout for the request just sent; answers owed to it are also
    // waited for at least this long before the next request goes out.
    void setReplyTimeout(int ticks)
    {
        m_replyTimeout = ticks;
        m_requestTimeout = ticks;
    }
    void stepNow() { step(); }
    ReceiveBuffer &receiveBuffer() { return m_rx; }
    SerialLink &serialLink() { return m_link; }
    const Environment &environment() const { return m_env; }

    // Starts the engine timer (the program's tick, every 50 ms, 5 ms at 256000 baud).
    void start();
    // One tick of the engine timer; public so that other timers of the window can call it.
    void tick();

signals:
    void statusText(int panel, const QString &text);
    void progressChanged(int value, int maximum);
    void progressVisible(bool visible);
    void transferButtonsEnabled(bool enabled);
    void callerListButtonsEnabled(bool enabled);
    void message(const QString &text);
    void resendCountChanged(int count);
    void contactIdOptionChanged(bool on);
    // The version check has the firmware number: pages follow it.
    void versionChecked(int firmware);
    // A read-all finished: the image it read, complete. The session commits it.
    void readCompleted(const MemoryImage &image);
    // A read-all was given up; the image it was reading is thrown away.
    void readFailed(const QString &reason);
    void writeCompleted();
    void writeFailed(const QString &reason);
    void clockSet();
    // The start action wants a send-all: the window asks its question and calls sendAll().
    void sendAllRequested();
    void callerListRows(int firstRow, const QStringList &numbers);
    void callerListFinished(bool written);
    void callerListFailed(const QString &reason);
    void monitorText(const QByteArray &bytes);
    void securityCodeRequested();
    // A refused command was abandoned because no code was given.
    void deviceLocked();
    // A command starts or the engine has become idle again.
    void busyChanged(bool busy);
    // Monitor off begins: the device goes back to its normal mode (still busy until it is).
    void wayBackStarted();
    // A command was given while another ran; `text` names the running one.
    void commandRefused(const QString &text);
    // Monitor off was not acknowledged: the device may still be in modem or monitor mode.
    void normalModeUnconfirmed();

private:
    enum class Transfer { None, Read, Write, CallerRead, CallerWrite };

    // Emits busyChanged once the outermost engine call returns, so that a window never sees the
    // idle moment between two codes of one command.
    class BusyScope {
    public:
        explicit BusyScope(CommandEngine &engine) : m_engine(engine) { ++m_engine.m_busyDepth; }
        ~BusyScope();
        BusyScope(const BusyScope &) = delete;
        BusyScope &operator=(const BusyScope &) = delete;

    private:
        CommandEngine &m_engine;
    };

    void step();
    // A request the device answers with replySize bytes. Sending the same request again (a
    // resend) leaves the answers to the earlier transmissions owed.
    void sendRequest(const QByteArray &bytes, int replySize);
    // A request whose answer nobody evaluates: the answer is owed from the start.
    void sendUnevaluated(const QByteArray &bytes, int replySize);
    void replyTaken();
    void giveUpRequest();
    bool drainBeforeSending();
    int drainWindowTicks() const;
    void endDrain();
    bool waitForRestOfAnswer();
    int defaultTimeoutTicks() const;
    int blockTransferSteps() const;
    void startSettle();
    void beginTransfer(Transfer transfer);
    void failTransfer(const QString &reason);
    QString partialWriteText() const;
    void resend(int code);
    void sendRead256();
    void sendPhoneLineReset();
    void openPortIfClosed();
    void received(const QByteArray &bytes);
    void evaluate();
    void send(const QByteArray &bytes);
    void startCommand(int code, bool stepNow);
    void startTransfer(int code, int blockIndex, int progressMax, bool stepNow);
    void finishRead();
    void completeRead();
    void abandonBlockTransfer();
    void startClock(bool clockOnly);
    void switchToContactIdWrite();
    void endOfConfigurationWrite();
    void unlockTimeout();
    bool replyFrameOk(std::uint8_t echo) const;
    MemoryImage &transferImage();
    EngineExchange *exchangeFor(int code) const;

    SerialLink &m_link;
    const Clock &m_clock;
    MemoryImage &m_image;
    Environment m_env;
    std::unique_ptr<SchedulerTimer> m_timer;
    std::unique_ptr<SchedulerTimer> m_unlockTimer;
    ReceiveBuffer m_rx;
    std::unique_ptr<MemoryImage> m_readImage; // the read-all's own image until it completes
    QList<EngineExchange *> m_exchanges;

    int m_code = 0;
    int m_followUp = 0;
    int m_replyTimeout = 0;
    int m_requestTimeout = 0; // an exchange's timeout for its last request; 0: the default
    int m_suspendedCode = 0;  // the refused command, sent again after the unlock (0: none)
    bool m_awaitingCode = false;
    int m_lastSentCode = 0; // the last command whose request went out, for a late lock notice
    int m_busyDepth = 0;
    bool m_busyShown = false;
    int m_monitorOffSends = 0; // monitor off goes out twice at most, then it is given up
    Transfer m_transfer = Transfer::None;

    // Answers owed. The device answers every request in order and most answers carry no
    // address, so an answer to an earlier transmission must never be taken for the reply to
    // a later request: before the next request goes out, the owed bytes are waited for
    // (drained) or the line has been quiet for a while.
    int m_unanswered = 0;       // transmissions of the current request without a taken reply
    int m_replySize = 0;        // bytes one answer to the current request has
    qint64 m_receivedSince = 0; // bytes received since the current request first went out
    qint64 m_owedBytes = 0;
    bool m_draining = false;
    int m_quietTicks = 0; // busy ticks since bytes last arrived
    // After the last reply of a read the line must stay quiet for a moment: bytes then mean
    // that some answer was duplicated or shifted, and the read is not trusted.
    bool m_settling = false;
    bool m_portOpenFlag = false;
    int m_resendCount = 0;
    int m_versionMessageState = 0;
    int m_firmware = 0;
    int m_deviceType = 0;
    int m_startMode = 255;
    bool m_demoMode = false;

    // transfer state
    int m_address = 0;
    int m_remaining = 0;
    int m_blockIndex = 0;
    int m_sendCounter = 0;
    bool m_lineOnly = false;
    bool m_companyField = false;
    bool m_statusBank = false;
    bool m_contactIdOption = true;
    bool m_clockOnly = false;
    bool m_writeAll = false;
    int m_progress = 0;
    int m_progressMax = 0;
    std::uint8_t m_lastSum = 0;
    int m_outputNumber = 0;
    int m_testCallNumber = 0;
    QByteArray m_newSecurityCode;
    QByteArray m_oldSecurityCode;
};

#pragma once

#include "ReceiveBuffer.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Clock;
class EngineExchange;
class MemoryImage;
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
        WriteSecurityCode = 121,
        TestCall = 190,
        Restart = 200,
        SetClock = 210,
        EventLogStart = 499,
        EventLogFirstBlock = 500,
        EventLogBlock = 501,
        SignalHistory = 510,
        EraseEventLog = 1110,
        EraseSignalLog = 1111,
        Rs232Call = 10001,
        Send256 = 100000,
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
    void checkVersion(bool showMessage = false);
    void readAll();
    void sendAll();
    void pstnSend();
    void readCallerList();
    void writeCallerList();
    void restart();
    void synchroniseClock();
    void monitorOn();
    void monitorOff();
    void outputTest(int output);
    void heartbeatTest();
    void testCall(int number);
    // PC security code change; returns an error text (nothing is sent) or an empty string.
    QString changeSecurityCode(const QString &oldCode, const QString &newCode,
                               const QString &repeat);
    void eraseLogs();
    void developerSend256();
    void developerRead256();
    void developerRs232Call(int number);
    void phoneLineReset();
    // The answer to securityCodeRequested(); an empty code leaves the engine suspended.
    void submitSecurityCode(const QString &code);

    // --- state
    int commandCode() const { return m_code; }
    int followUpCode() const { return m_followUp; }
    int replyTimeout() const { return m_replyTimeout; }
    int suspendedCode() const { return m_suspendedCode; }
    bool portOpenFlag() const { return m_portOpenFlag; }
    int resendCount() const { return m_resendCount; }
    int versionMessageState() const { return m_versionMessageState; }
    int firmwareVersion() const { return m_firmware; }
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
    // engine's send path, timeout and receive buffer like the built-in exchanges.
    void addExchange(EngineExchange *exchange);
    void startExchange(int code, bool stepNow) { startCommand(code, stepNow); }
    void setCommandCode(int code) { m_code = code; }
    void setReplyTimeout(int ticks) { m_replyTimeout = ticks; }
    void sendRequest(const QByteArray &bytes) { send(bytes); }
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
    void monitorText(const QByteArray &bytes);
    void securityCodeRequested();

private:
    void step();
    void received(const QByteArray &bytes);
    void evaluate();
    void send(const QByteArray &bytes);
    void startCommand(int code, bool stepNow);
    void startTransfer(int code, int blockIndex, int progressMax, bool stepNow);
    void finishRead();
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
    int m_suspendedCode = 0;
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

/*
 * Drives the serial conversation with the module from a timer. A public command is admitted only
 * when nothing else runs; it sets a command code, and step() sends the request for that code.
 * received() gathers the bytes, and evaluate() checks the reply and then moves to the next code or
 * request, or ends. Each tick counts down the reply timeout and resends when it lapses. Counts of
 * unanswered transmissions and owed bytes let late answers to abandoned requests be thrown away.
 * Reads fill their own image, handed over only on completion; writes end with a clock set.
 */
#include "CommandEngine.h"

#include "CallerList.h"
#include "EngineExchange.h"
#include "Frame.h"
#include "MemoryImage.h"
#include "MemoryMap.h"
#include "app/Clock.h"
#include "app/PortNaming.h"
#include "app/Scheduler.h"
#include "app/SerialLink.h"

#include <QStringEncoder>

namespace {
// At this rate a tick is 5 ms and a default reply timeout is 3 ticks (15 ms); at any other rate a
// tick is 50 ms and the timeout 50 ticks (2.5 s).
constexpr int FastBaud = 256000;
// A transfer given while idle sends its first request on the engine's next tick.
constexpr bool StepOnTick = false;
// ReadBlocks and WriteBlocks raise m_sendCounter on every send, resends included; reaching 30
// abandons the transfer as a communication error. A read resets the counter on each accepted
// block.
constexpr int BlockTransmissionLimit = 30;
constexpr int ContactIdFirstBlock = MemoryMap::page(MemoryMap::ZoneNameTable);
constexpr int ContactIdEndBlock = MemoryMap::page(MemoryMap::TablesEnd);
constexpr int ServerFirstBlock = MemoryMap::page(MemoryMap::ServerBlocks);
constexpr int ServerEndBlock = ServerFirstBlock + MemoryMap::ServerPages;
constexpr int ServerBlocks = ServerEndBlock - ServerFirstBlock;
// A Contact ID write always sends this many table blocks; a read instead runs from the zone name
// table's block to the end of the tables.
constexpr int ContactIdWriteBlocks = 128;
constexpr int ConfigurationBlocks = 7;
constexpr int SecurityBlockAddress = MemoryMap::SecurityCodeBlock;
constexpr int SecurityCodeOffset = MemoryMap::SecurityCodeOffset;
// The new code is written over a cleared area of this many bytes, so a longer code is refused
// before anything is sent.
constexpr int SecurityCodeMaxLength = 30;
constexpr int AckSize = 1;

bool isCommunicatorWithServerTable(int type)
{
    // Types 72, 73, 75 and 76 get the server table after the configuration blocks; type 74 gets it
    // only in some paths (see evaluate's WriteBlocks and ReadBlocks).
    return type == 72 || type == 73 || type == 75 || type == 76;
}

// The Contact ID tables start at progress 3 and are followed by the server blocks.
constexpr int ContactIdProgressMax = 3 + ContactIdWriteBlocks + ServerBlocks;
} // namespace

// Progress steps of a block transfer: the configuration blocks and the server blocks.
int CommandEngine::blockTransferSteps() const
{
    // Type 74 is counted here too, so the progress bar has room for the server blocks it may read
    // or write; for example, an unlisted type shows only 7 steps.
    const bool servers = isCommunicatorWithServerTable(m_deviceType) || m_deviceType == 74;
    return ConfigurationBlocks + (servers ? ServerBlocks : 0);
}

CommandEngine::CommandEngine(SerialLink &link, Scheduler &scheduler, const Clock &clock,
                             MemoryImage &image, Environment environment, QObject *parent)
    : QObject(parent), m_link(link), m_clock(clock), m_image(image), m_env(std::move(environment)),
      m_timer(scheduler.createTimer()), m_unlockTimer(scheduler.createTimer())
{
    m_timer->onTimeout = [this] { tick(); };
    // The unlock timer fires once, 500 ms after a lock notice, to ask for the code.
    m_unlockTimer->setSingleShot(true);
    m_unlockTimer->onTimeout = [this] { unlockTimeout(); };
    connect(&m_link, &SerialLink::received, this, &CommandEngine::received);
}

CommandEngine::~CommandEngine() = default;

void CommandEngine::start()
{
    // The interval is checked again on each tick that has work, so a later baud change moves the
    // tick between 5 and 50 ms.
    m_timer->start(tickIntervalMs());
}

int CommandEngine::tickIntervalMs() const
{
    return m_link.baudRate() == FastBaud ? 5 : 50;
}

void CommandEngine::setContactIdOption(bool on)
{
    // The signal goes out only on a real change, so repeated reads in non-service mode do not emit
    // it again.
    if (m_contactIdOption == on)
        return;
    m_contactIdOption = on;
    emit contactIdOptionChanged(on);
}

MemoryImage &CommandEngine::transferImage()
{
    // A full read writes into its own fresh image; every other transfer writes straight into the
    // session image.
    return m_readImage ? *m_readImage : m_image;
}

void CommandEngine::addExchange(EngineExchange *exchange)
{
    m_exchanges.append(exchange);
}

EngineExchange *CommandEngine::exchangeFor(int code) const
{
    // The first registered exchange that claims a code wins, so the order of addExchange calls
    // decides overlaps.
    for (EngineExchange *exchange : m_exchanges)
        if (exchange->handles(code))
            return exchange;
    return nullptr;
}

void CommandEngine::send(const QByteArray &bytes)
{
    m_link.write(bytes);
}

void CommandEngine::sendRequest(const QByteArray &bytes, int replySize)
{
    // A new transmission of the request restarts its own timeout and, for the first of a series,
    // the count of bytes received since.
    m_requestTimeout = 0;
    if (m_unanswered == 0)
        m_receivedSince = 0;
    m_replySize = replySize;
    // Counts transmissions of the same request: each resend after a timeout adds one, and each may
    // still be answered later.
    ++m_unanswered;
    send(bytes);
}

void CommandEngine::sendUnevaluated(const QByteArray &bytes, int replySize)
{
    giveUpRequest();
    send(bytes);
    // The answer is owed immediately, so received() discards it instead of evaluating it as a
    // reply.
    m_owedBytes += replySize;
}

int CommandEngine::defaultTimeoutTicks() const
{
    // Counted in ticks: 3 ticks of 5 ms at the fast rate and 50 ticks of 50 ms otherwise.
    return m_link.baudRate() == FastBaud ? 3 : 50;
}

// The reply to the current request was taken: answers to its other transmissions are owed.
void CommandEngine::replyTaken()
{
    // Example: a block request sent three times, with one full reply received, owes 3 × reply size
    // − reply size = two replies' bytes. The max(0, ...) covers surplus bytes, which owe nothing.
    m_owedBytes += std::max<qint64>(0, qint64(m_unanswered) * m_replySize - m_receivedSince);
    m_unanswered = 0;
    m_receivedSince = 0;
}

// The current request is given up on (abandoned, cancelled, overridden): all its answers that
// have not arrived are owed.
void CommandEngine::giveUpRequest()
{
    replyTaken();
}

// Called before a request goes out: while answers are owed, nothing is sent; the bytes that
// arrive are thrown away, and the request goes out once they are in or the line has been
// quiet for two reply timeouts.
bool CommandEngine::drainBeforeSending()
{
    // A drain starts only when bytes are owed and no request is waiting for its own reply;
    // otherwise step() sends at once.
    if (m_owedBytes <= 0 || m_unanswered > 0)
        return false;
    m_draining = true;
    // The drain ends either when the owed bytes are in (received) or when this many quiet ticks
    // pass (tick).
    m_replyTimeout = drainWindowTicks();
    return true;
}

// How long a quiet line means the owed answers will not come: two reply timeouts, of the line's
// default or of the given-up request's own, whichever is longer. The answers to a request sent
// again come one reply timeout apart (a device slower than the timeout, a block at 9600 baud
// while the port is set faster), so one timeout of quiet is not yet the end of them.
int CommandEngine::drainWindowTicks() const
{
    // At 9600 baud this is 2 × 50 ticks = 100 ticks of 50 ms, five seconds of quiet.
    return 2 * std::max(defaultTimeoutTicks(), m_requestTimeout);
}

void CommandEngine::endDrain()
{
    m_draining = false;
    m_owedBytes = 0;
    // Anything still buffered belongs to the abandoned answers, so it is dropped before the
    // postponed request goes out.
    m_rx.clear();
    step();
}

// The reply timeout ran out with part of an answer in. Had the request gone out again at once,
// the rest of that answer would begin the buffer for the repeat's answer and pass for part of
// it (an answer without a sum cannot tell). So the rest is waited for as long as a drain waits
// for a quiet line; an answer that stalled that long is taken as lost, and the request is
// repeated as usual.
bool CommandEngine::waitForRestOfAnswer()
{
    const int partial = m_rx.count();
    // Applies only while a request is waiting and its buffer holds some, but not all, of the
    // expected reply.
    if (m_unanswered == 0 || partial == 0 || partial >= m_replySize)
        return false;
    // Example at 9600 baud: the window is 100 ticks. If 30 ticks have passed since the last byte,
    // the timeout is set to 70 more. Once 100 quiet ticks are reached, the request is repeated.
    const int window = 2 * defaultTimeoutTicks();
    if (m_quietTicks >= window)
        return false;
    m_replyTimeout = window - m_quietTicks;
    return true;
}

void CommandEngine::openPortIfClosed()
{
    if (!m_link.isOpen()) {
        // The flag is set before opening so the rest of the engine sees the port as opened on
        // purpose.
        m_portOpenFlag = true;
        m_link.open(m_env.portName());
    }
}

// --- timer -------------------------------------------------------------------------------

void CommandEngine::tick()
{
    BusyScope scope(*this);
    // While the security code is being asked for, nothing is sent, counted down or resent.
    if (m_awaitingCode)
        return;
    if (!m_env.portReleased())
        return;
    // A version check asked to show a message sets state 2; its reply turns it into 1, and the
    // message appears on the next tick, after the status updates.
    if (m_versionMessageState == 1) {
        m_versionMessageState = 0;
        emit message(tr("Modul firmware verzió: ") + QString::number(m_firmware / 10) +
                     QLatin1Char('.') + QString::number(m_firmware % 10));
    }
    // The port is opened lazily, on the first tick that has a command, and the status bar shows
    // its display name.
    if (m_code != Idle) {
        if (!m_link.isOpen()) {
            m_portOpenFlag = true;
            const QString name = m_env.portName();
            m_link.open(name);
            emit statusText(0, PortNaming::displayName(name));
        }
        if (m_timer->interval() != tickIntervalMs())
            m_timer->setInterval(tickIntervalMs());
        // The count of ticks since the last received byte is capped, so a long idle session cannot
        // overflow it.
        m_quietTicks = std::min(m_quietTicks + 1, 1'000'000);
        if (m_replyTimeout > 0) {
            --m_replyTimeout;
        } else if (m_draining) {
            // The line stayed quiet through the drain window, so the owed answers are given up and
            // the postponed request goes out.
            endDrain();
        } else if (m_settling) {
            // The settle period after a read's last reply passed without stray bytes, so the read
            // is complete.
            m_settling = false;
            completeRead();
        } else if (waitForRestOfAnswer()) {
            // The partial answer is still awaited; nothing is resent this tick.
            return;
        } else {
            // Timeout with no usable reply: step() resends the request of the current code, and
            // the resend is counted and reported.
            m_rx.clear();
            step();
            ++m_resendCount;
            emit resendCountChanged(m_resendCount);
        }
    } else if (m_link.isOpen()) {
        // With no command, the port stays open for one more reply timeout and is then closed; a
        // new command opens it again.
        if (m_replyTimeout > 0) {
            --m_replyTimeout;
        } else {
            // A closed port hears no more answers.
            m_owedBytes = 0;
            m_unanswered = 0;
            m_draining = false;
            m_portOpenFlag = false;
            // The baud rate is set back before closing, 4800 with GPS checked and 9600 otherwise,
            // the same rate a version check uses.
            m_link.setBaudRate(m_env.gpsChecked() ? 4800 : 9600);
            m_link.close();
        }
    }
}

// --- commands ------------------------------------------------------------------------------

void CommandEngine::startCommand(int code, bool stepNow)
{
    // Answers to whatever was pending become owed, so they cannot be taken for the new command's
    // reply.
    giveUpRequest();
    m_settling = false;
    m_code = code;
    // The monitor-off send count restarts here; step() gives up after two unacknowledged sends.
    if (code == MonitorOff) {
        m_monitorOffSends = 0;
        // The modem's window may be closed already: the status bar says what still finishes.
        emit statusText(3, tr("A GSM modem visszakapcsolása..."));
        emit wayBackStarted();
    }
    if (stepNow)
        step();
}

CommandEngine::BusyScope::~BusyScope()
{
    // Scopes nest (a command calling readAll, say); only the outermost scope reports, and only
    // when the busy state changed.
    if (--m_engine.m_busyDepth > 0)
        return;
    const bool busy = m_engine.isBusy();
    if (busy == m_engine.m_busyShown)
        return;
    m_engine.m_busyShown = busy;
    emit m_engine.busyChanged(busy);
}

bool CommandEngine::admit()
{
    // Refusing while busy keeps the running exchange's code, counters and image intact; the
    // refusal text names what runs.
    if (!isBusy())
        return true;
    emit commandRefused(refusalText());
    return false;
}

QString CommandEngine::refusalText() const
{
    return tr("Egy másik művelet fut (%1), várja meg a végét vagy szakítsa meg.")
        .arg(runningText());
}

QString CommandEngine::runningText() const
{
    // A pending security code prompt takes priority, then a running transfer; only after both does
    // the command code name the activity.
    if (m_awaitingCode)
        return tr("a modul biztonsági kódra vár");
    switch (m_transfer) {
    case Transfer::Read:
        return tr("Összes adat kiolvasása");
    case Transfer::Write:
        return tr("Összes adat elküldése");
    case Transfer::CallerRead:
    case Transfer::CallerWrite:
        return tr("Hívólista átvitele");
    case Transfer::None:
        break;
    }
    // A preamble (entering modem mode, say) is named after what it works for.
    const EngineExchange *exchange = exchangeFor(m_code);
    // An exchange may report a different code for what it is working toward, and its activity text
    // is then looked up through that code's exchange.
    const int code = exchange ? exchange->activityCode(m_code) : m_code;
    if (code != m_code)
        exchange = exchangeFor(code);
    switch (code) {
    case Idle:
        return {};
    case VersionCheck:
        return tr("Firmware verzió ellenőrzése");
    case MonitorOn:
    case MonitorCollect:
        return tr("Monitor");
    case MonitorOff:
        return tr("Visszatérés a modul normál üzemmódjába");
    case SetClock:
        return tr("Óra szinkronizálása");
    default:
        break;
    }
    if (exchange)
        if (QString text = exchange->activity(code); !text.isEmpty())
            return text;
    // Falls back to the raw current code when nothing names it.
    return tr("parancs %1").arg(m_code);
}

bool CommandEngine::beginExchange(int code, bool stepNow)
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    // Unlike continueExchange, this checks admission, so an exchange's first code cannot interrupt
    // another command.
    startCommand(code, stepNow);
    return true;
}

void CommandEngine::continueExchange(int code, bool stepNow)
{
    BusyScope scope(*this);
    startCommand(code, stepNow);
}

void CommandEngine::setCommandCode(int code)
{
    BusyScope scope(*this);
    m_code = code;
}

void CommandEngine::stopExchange()
{
    BusyScope scope(*this);
    giveUpRequest();
    m_code = Idle;
}

bool CommandEngine::checkVersion(bool showMessage)
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    // State 2 means "show the version once its reply is in"; see the start of tick().
    if (showMessage)
        m_versionMessageState = 2;
    startCommand(VersionCheck, true);
    return true;
}

void CommandEngine::startTransfer(int code, int blockIndex, int progressMax, bool stepNow)
{
    giveUpRequest();
    m_settling = false;
    m_code = code;
    m_blockIndex = blockIndex;
    m_progress = 0;
    m_progressMax = progressMax;
    m_rx.clear();
    emit transferButtonsEnabled(false);
    emit progressChanged(0, m_progressMax);
    emit progressVisible(true);
    // Given while another exchange ran, the first step goes at once; otherwise on a tick.
    if (stepNow)
        step();
}

// A transfer given while another runs ends that one as failed, never silently.
void CommandEngine::beginTransfer(Transfer transfer)
{
    // The failed transfer emits its own failure signals before the new transfer kind is set.
    if (m_transfer != Transfer::None)
        failTransfer(tr("Megszakítva"));
    m_transfer = transfer;
}

bool CommandEngine::readAll()
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    beginTransfer(Transfer::Read);
    // Outside service mode a read always includes the Contact ID tables of a type 74 device.
    if (!m_env.serviceMode())
        setContactIdOption(true);
    // The read fills an image of its own; the session's image changes only when it completes.
    m_readImage = std::make_unique<MemoryImage>();
    emit statusText(3, tr("Összes adat kiolvasása folyamatban..."));
    m_statusBank = false;
    m_followUp = 0;
    m_sendCounter = 0;
    // Type 100 is read as 256 records. Firmware below ByteTransferBelowFirmware is read byte by
    // byte; the rest is read in blocks.
    if (m_deviceType == 100) {
        startTransfer(ReadRecords, 0, 256, StepOnTick);
    } else if (m_firmware < ByteTransferBelowFirmware) {
        m_address = 0;
        m_remaining = ByteTransferBytes;
        startTransfer(ReadBytes, 0, ByteTransferBytes, StepOnTick);
    } else {
        // Blocks wait two timeout ticks before the first request; with 50 ms ticks the first
        // request leaves on the third tick, about 150 ms later.
        m_replyTimeout = 2;
        startTransfer(ReadBlocks, 0, blockTransferSteps(), StepOnTick);
    }
    return true;
}

bool CommandEngine::sendAll()
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    beginTransfer(Transfer::Write);
    if (!m_env.serviceMode())
        setContactIdOption(true);
    emit statusText(3, tr("Összes adat elküldése folyamatban..."));
    // The environment gets the session image to prepare before anything is sent; every block and
    // byte is then taken from it.
    m_env.prepareSend(m_image);
    m_statusBank = false;
    // A leftover read image would make transferImage() point away from the session image, so it is
    // dropped.
    m_readImage.reset();
    m_followUp = 0;
    m_sendCounter = 0;
    // Cleared once the clock acknowledges, which emits writeCompleted, or when the transfer fails.
    m_writeAll = true;
    if (m_firmware < ByteTransferBelowFirmware) {
        m_address = 0;
        m_remaining = ByteTransferBytes;
        startTransfer(WriteBytes, 0, ByteTransferBytes, StepOnTick);
    } else {
        m_replyTimeout = 2;
        startTransfer(WriteBlocks, 0, blockTransferSteps(), StepOnTick);
    }
    return true;
}

bool CommandEngine::pstnSend()
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    beginTransfer(Transfer::Write);
    m_env.prepareSend(m_image);
    // Line-only: after the bytes, the write skips the Contact ID tables and goes straight to the
    // clock.
    m_lineOnly = true;
    m_writeAll = true;
    m_followUp = 0;
    // Writes only image bytes 94 and 95, at device addresses 94 and 95.
    m_address = 94;
    m_remaining = 2;
    startTransfer(WriteBytes, 94, 2, StepOnTick);
    return true;
}

bool CommandEngine::readCallerList()
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    beginTransfer(Transfer::CallerRead);
    emit callerListButtonsEnabled(false);
    m_replyTimeout = 2;
    // 64 blocks stepping the block address by 16 each time, sixteen 16-byte slots per block: 64 ×
    // 16 = 1024 caller slots.
    startTransfer(ReadCallerList, CallerList::FirstBlockAddress, 64, StepOnTick);
    return true;
}

bool CommandEngine::writeCallerList()
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    beginTransfer(Transfer::CallerWrite);
    // The caller list is written from the session image after the environment has put the grid's
    // numbers into it.
    m_env.prepareCallerList(m_image);
    emit callerListButtonsEnabled(false);
    m_replyTimeout = 2;
    startTransfer(WriteCallerList, CallerList::FirstBlockAddress, 64, StepOnTick);
    return true;
}

bool CommandEngine::restart()
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    startCommand(Restart, true);
    return true;
}

void CommandEngine::startClock(bool clockOnly)
{
    emit statusText(3, tr("Óra szinkronizálása a PC órájával folyamatban..."));
    m_clockOnly = clockOnly;
    m_followUp = 0;
    startCommand(SetClock, true);
}

bool CommandEngine::synchroniseClock()
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    startClock(true);
    return true;
}

bool CommandEngine::monitorOn()
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    startCommand(MonitorOn, true);
    return true;
}
bool CommandEngine::monitorOff()
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    startCommand(MonitorOff, true);
    return true;
}

bool CommandEngine::outputTest(int output)
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    m_outputNumber = output;
    // No step here: the request goes out when this one tick of timeout has run out.
    m_replyTimeout = 1;
    m_code = OutputTest;
    return true;
}

bool CommandEngine::heartbeatTest()
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    startCommand(HeartbeatTest, true);
    return true;
}

bool CommandEngine::testCall(int number)
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    m_testCallNumber = number;
    startCommand(TestCall, true);
    return true;
}

QString CommandEngine::changeSecurityCode(const QString &oldCode, const QString &newCode,
                                          const QString &repeat)
{
    if (repeat.size() > SecurityCodeMaxLength)
        return QStringLiteral("Code is to Long");
    if (newCode != repeat)
        return QStringLiteral("BAD repeat Code");
    BusyScope scope(*this);
    if (!admit())
        return refusalText();
    // Both codes are held as windows-1250 bytes: the old one to compare with the device's block,
    // the new one to write.
    QStringEncoder encoder("windows-1250");
    m_oldSecurityCode = encoder.encode(oldCode);
    m_newSecurityCode = encoder.encode(newCode);
    startCommand(CheckSecurityCode, true);
    return {};
}

bool CommandEngine::eraseLogs()
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    startCommand(EraseEventLog, true);
    return true;
}
bool CommandEngine::developerSend256()
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    startCommand(Send256, true);
    return true;
}

bool CommandEngine::developerRead256()
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    openPortIfClosed();
    sendRead256();
    return true;
}

// The answer is not evaluated: it is owed, so that it cannot pass for a later reply.
void CommandEngine::sendRead256()
{
    m_lastSentCode = DeveloperRead256;
    // Reads block address 224 with a reply size of one block; the reply is owed and never shown.
    sendUnevaluated(Frame::readBlock(224), Frame::BlockReplySize);
    // Keeps the port open for 50 ticks after the unevaluated read.
    m_replyTimeout = 50;
}

bool CommandEngine::developerRs232Call(int number)
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    m_testCallNumber = number;
    m_replyTimeout = 10;
    m_code = Rs232Call;
    return true;
}

bool CommandEngine::phoneLineReset()
{
    BusyScope scope(*this);
    if (!admit())
        return false;
    openPortIfClosed();
    sendPhoneLineReset();
    return true;
}

void CommandEngine::sendPhoneLineReset()
{
    m_lastSentCode = PhoneLineReset;
    // A block of 0xFF bytes goes to block 0xE0; only the one-byte acknowledgement is owed.
    sendUnevaluated(
        Frame::blockPacket(Frame::Command::WriteBlock, 0, 0xE0, QByteArray(256, char(0xFF))),
        AckSize);
    m_rx.clear();
    m_replyTimeout = 50;
}

void CommandEngine::unlockTimeout()
{
    // The unlock timer is single-shot; stopping it also covers calls made before it fired.
    m_unlockTimer->stop();
    emit securityCodeRequested();
}

void CommandEngine::submitSecurityCode(const QString &code)
{
    BusyScope scope(*this);
    if (code.isEmpty()) {
        cancelSecurityCode();
        return;
    }
    m_unlockTimer->stop();
    m_awaitingCode = false;
    openPortIfClosed();
    QStringEncoder encoder("windows-1250");
    // The code travels as windows-1250 bytes in the unlock frame, and its answer is not evaluated.
    const QByteArray codeBytes = encoder.encode(code);
    send(Frame::unlock(codeBytes));
    m_rx.clear();
    m_replyTimeout = 50;
    // The refused command is taken and cleared first, so a second lock notice can suspend it
    // again.
    const int refused = m_suspendedCode;
    m_suspendedCode = 0;
    if (refused != 0)
        resend(refused);
}

// Sends the refused command again, as it was given.
void CommandEngine::resend(int code)
{
    // Developer sends went out unevaluated and have no code of their own, so they are rebuilt;
    // every other command goes through step() again.
    switch (code) {
    case DeveloperRead256:
        sendRead256();
        break;
    case PhoneLineReset:
        sendPhoneLineReset();
        break;
    default:
        m_code = code;
        step();
        break;
    }
}

void CommandEngine::cancelSecurityCode()
{
    BusyScope scope(*this);
    m_unlockTimer->stop();
    // Only a prompt or a suspended command makes this a refusal; otherwise there is nothing to
    // cancel or report.
    const bool refused = m_awaitingCode || m_suspendedCode != 0;
    m_awaitingCode = false;
    m_suspendedCode = 0;
    if (!refused)
        return;
    const QString text = tr("A modul biztonsági kóddal zárolt: a parancs nem futott le.");
    // A refused transfer fails with the lock text; a single command simply stops and re-enables
    // the buttons.
    if (m_transfer != Transfer::None) {
        failTransfer(text);
    } else {
        m_code = Idle;
        // The idle countdown restarts, so the port closes one default timeout later.
        m_replyTimeout = defaultTimeoutTicks();
        emit statusText(3, text);
        emit transferButtonsEnabled(true);
    }
    emit deviceLocked();
}

void CommandEngine::cancel()
{
    BusyScope scope(*this);
    m_unlockTimer->stop();
    m_awaitingCode = false;
    m_suspendedCode = 0;
    if (m_transfer != Transfer::None) {
        failTransfer(tr("Megszakítva"));
        return;
    }
    // An exchange that must leave in its own way (a modem function: through monitor off).
    for (EngineExchange *exchange : std::as_const(m_exchanges))
        if (exchange->cancel(*this))
            return;
    if (m_code == MonitorOn || m_code == MonitorCollect) {
        startCommand(MonitorOff, true);
        return;
    }
    if (m_code == MonitorOff)
        return; // already on its way back; it ends by itself, bounded
    giveUpRequest();
    m_settling = false;
    m_code = Idle;
}

// --- step --------------------------------------------------------------------------------

void CommandEngine::step()
{
    // Sets the default reply timeout before anything is sent; cases with slower replies override
    // it below.
    m_replyTimeout = m_link.baudRate() == FastBaud ? 3 : 50;
    // Demo mode never touches the port: every command stops as soon as it would send.
    if (m_demoMode) {
        m_code = Idle;
        return;
    }
    // Nothing is sent while the port is closed; the next tick opens it and calls step() again.
    if (!m_link.isOpen())
        return;
    // Owed answers from abandoned requests must drain first, or they would be taken as this
    // request's reply.
    if (drainBeforeSending())
        return;

    switch (m_code) {
    case HeartbeatTest:
        // Fire-and-forget: the engine goes idle at once, and m_lastSentCode keeps the code so a
        // lock notice can resend it.
        send(Frame::heartbeatTest());
        m_lastSentCode = m_code;
        m_code = Idle;
        break;
    case OutputTest:
        sendRequest(Frame::outputTest(std::uint8_t(m_outputNumber)), Frame::FrameSize);
        break;
    case MonitorOn:
        sendRequest(Frame::monitor(true), Frame::FrameSize);
        break;
    case MonitorOff:
        // Unacknowledged twice: given up, and said so, rather than asked for ever.
        if (m_monitorOffSends >= 2) {
            giveUpRequest();
            m_code = Idle;
            emit statusText(3, tr("A modul nem nyugtázta a normál üzemmódba lépést!"));
            emit normalModeUnconfirmed();
            break;
        }
        ++m_monitorOffSends;
        sendRequest(Frame::monitor(false), Frame::FrameSize);
        break;
    case StartAction: {
        // The start action runs once: m_startMode becomes 255, so a later version check does not
        // repeat it.
        const int mode = m_startMode;
        m_code = Idle;
        if (mode == 0) {
            m_startMode = 255;
            // readAll() only prepares; the explicit step() sends the first request now rather than
            // on a later tick.
            readAll();
            step();
        } else if (mode == 1) {
            m_startMode = 255;
            emit sendAllRequested();
        }
        break;
    }
    case VersionCheck:
        // A version check always runs at the base rate, 4800 with GPS checked and 9600 otherwise.
        m_link.setBaudRate(m_env.gpsChecked() ? 4800 : 9600);
        sendRequest(Frame::readByte(254), Frame::FrameSize);
        emit statusText(3, tr("GSM ellenőrzése"));
        break;
    case ReadBytes:
        // The status bank and the configuration bytes share one byte-read path; m_statusBank picks
        // the frame.
        sendRequest(m_statusBank ? Frame::readStatus(std::uint8_t(m_address))
                                 : Frame::readByte(std::uint16_t(m_address)),
                    Frame::FrameSize);
        break;
    case WriteBytes: {
        // Each byte write waits 15 ticks; a skipped byte also waits this long, because the next
        // tick's timeout branch moves on and counts it as a resend.
        m_replyTimeout = 15;
        const int index = m_blockIndex;
        // Indices 75, 254 and 255 are never written, and 384 to 399 only when m_companyField is
        // set.
        const bool skipped = index == 75 || index == 254 || index == 255 ||
                             (index >= 384 && index <= 399 && !m_companyField);
        if (skipped) {
            // Nothing goes out for a skipped byte; the next timeout moves on.
            ++m_blockIndex;
            ++m_address;
            --m_remaining;
            m_rx.clear();
            if (m_remaining <= 0)
                endOfConfigurationWrite();
            break;
        }
        // Sends the image byte at the current index to the same-numbered device address.
        sendRequest(Frame::writeByte(std::uint16_t(m_address), m_image.at(index)),
                    Frame::FrameSize);
        break;
    }
    case ReadBlocks:
        // Block b's reply is stored at image offset 16 × b, and b steps by 16, so blocks 0, 16, …,
        // 96 fill offsets 0, 256, …, 1536.
        sendRequest(Frame::readBlock(std::uint16_t(m_blockIndex)), Frame::BlockReplySize);
        m_replyTimeout = 50;
        // Counted after the send, so the 30th transmission still goes out before the transfer is
        // abandoned.
        if (++m_sendCounter >= BlockTransmissionLimit)
            abandonBlockTransfer();
        break;
    case ReadContactIdTable:
    case ReadServerTable:
    case ReadCallerList:
        sendRequest(Frame::readBlock(std::uint16_t(m_blockIndex)), Frame::BlockReplySize);
        break;
    case ReadRecords:
        // Each of the 256 records waits at most 10 ticks for its reply.
        sendRequest(Frame::readRecord(std::uint8_t(m_blockIndex)), Frame::RecordReplySize);
        m_replyTimeout = 10;
        break;
    case WriteBlocks: {
        // Configuration block n is sent with address byte 16 × n and the image bytes from offset
        // 256 × n, matching where a block read stores them.
        const QByteArray packet =
            Frame::blockPacket(Frame::Command::WriteBlock, 0, std::uint8_t(16 * m_blockIndex),
                               m_image.view(256 * m_blockIndex, Frame::BlockSize));
        // The packet's first byte is kept; the block acknowledgement is checked against it in
        // evaluate().
        m_lastSum = std::uint8_t(packet[0]);
        sendRequest(packet, AckSize);
        m_replyTimeout = 50;
        if (++m_sendCounter >= BlockTransmissionLimit)
            abandonBlockTransfer();
        break;
    }
    case WriteContactIdTable:
    case WriteServerTable: {
        const bool contactId = m_code == WriteContactIdTable;
        // The table's base offset gives both the block's high address byte and where in the image
        // its data is taken from.
        const int base = contactId ? MemoryMap::ZoneNameTable : MemoryMap::ServerBlocks;
        const QByteArray packet = Frame::blockPacket(
            Frame::Command::WriteBlock, std::uint8_t(MemoryMap::page(base) >> 8),
            std::uint8_t(m_blockIndex),
            m_image.view(base + MemoryMap::FlashPage * m_blockIndex, Frame::BlockSize));
        m_lastSum = std::uint8_t(packet[0]);
        sendRequest(packet, AckSize);
        m_replyTimeout = 50;
        break;
    }
    case WriteCallerList: {
        // The caller-list block address counts in 16s, and image offset 256 × address is the block
        // stored by the caller-list read.
        const QByteArray packet = Frame::writeBlock(
            std::uint16_t(m_blockIndex), m_image.view(256 * m_blockIndex, Frame::BlockSize));
        m_lastSum = std::uint8_t(packet[0]);
        sendRequest(packet, AckSize);
        break;
    }
    case CheckSecurityCode:
        // Reads the whole security block so it can be written back with only the code changed.
        sendRequest(Frame::readBlock(SecurityBlockAddress), Frame::BlockReplySize);
        m_replyTimeout = 50;
        break;
    case WriteSecurityCode: {
        // By now m_newSecurityCode holds the whole block built in evaluate(), not just the code
        // typed in.
        const QByteArray packet = Frame::writeBlock(SecurityBlockAddress, m_newSecurityCode);
        m_lastSum = std::uint8_t(packet[0]);
        sendRequest(packet, AckSize);
        m_replyTimeout = 50;
        break;
    }
    case TestCall:
        // The number is split into a low and a high byte: 300 goes as 44 and 1.
        send(Frame::encode(0, Frame::Command::TestCall, std::uint8_t(m_testCallNumber % 256),
                           std::uint8_t(m_testCallNumber / 256)));
        m_lastSentCode = m_code;
        m_code = Idle;
        break;
    case Restart:
        // Restart is also the last link of the log erase chain and expects no reply.
        send(Frame::restart());
        m_lastSentCode = m_code;
        m_code = Idle;
        break;
    case SetClock:
        sendRequest(Frame::setClock(m_clock.now()), Frame::FrameSize);
        m_replyTimeout = 20;
        break;
    case EraseEventLog:
    case EraseSignalLog: {
        // The event log erase targets high byte 0x10 and the signal log 0x30, each with a block of
        // 0xFF.
        const QByteArray packet =
            Frame::blockPacket(Frame::Command::WriteBlock, m_code == EraseEventLog ? 0x10 : 0x30, 0,
                               QByteArray(256, char(0xFF)));
        m_lastSum = std::uint8_t(packet[0]);
        sendRequest(packet, AckSize);
        m_replyTimeout = 50;
        break;
    }
    case Rs232Call:
        m_replyTimeout = 10;
        // The high byte of this developer call has always been n div 255; the device expects it.
        send(Frame::encode(0, Frame::Command::TestCall, std::uint8_t(m_testCallNumber % 256),
                           std::uint8_t(m_testCallNumber / 255)) +
             QByteArray(256, '\x01'));
        m_lastSentCode = m_code;
        m_code = Idle;
        break;
    case Send256:
        m_lastSentCode = m_code;
        // This developer write is not evaluated; its acknowledgement byte is owed.
        sendUnevaluated(
            Frame::blockPacket(Frame::Command::WriteBlock, 0x30, 0, QByteArray(256, '\x01')),
            AckSize);
        m_code = Idle;
        break;
    default:
        // Codes the engine does not know belong to registered exchanges; a code nobody handles
        // sends nothing.
        if (EngineExchange *exchange = exchangeFor(m_code))
            exchange->step(*this);
        break;
    }
}

void CommandEngine::abandonBlockTransfer()
{
    // A write's failure carries its own text (writeFailed): the device holds part of it.
    if (m_transfer != Transfer::Write)
        emit message(QStringLiteral("ERROR Communication"));
    // Both transfer kinds end through failTransfer, so the transfer's buttons, progress and
    // signals are reset the same way.
    failTransfer(QStringLiteral("ERROR Communication"));
}

QString CommandEngine::partialWriteText() const
{
    return tr("A modul most az új beállításoknak csak egy részét tartalmazza: az adatokat újra "
              "el kell küldeni!");
}

// A transfer that ends without completing: never reported as done. A read throws its image
// away; a write says that the device may hold part of the new configuration.
void CommandEngine::failTransfer(const QString &reason)
{
    // The kind is captured and cleared first, so signals emitted below see no transfer running.
    const Transfer transfer = m_transfer;
    m_transfer = Transfer::None;
    // Any replies still due are owed, so they cannot pass for the next command's answers.
    giveUpRequest();
    m_settling = false;
    m_code = Idle;
    m_sendCounter = 0;
    m_lineOnly = false;
    // The idle countdown restarts, and the port closes one default timeout later.
    m_replyTimeout = defaultTimeoutTicks();
    emit transferButtonsEnabled(true);
    emit progressVisible(false);
    emit statusText(3, QStringLiteral("ERROR"));
    switch (transfer) {
    case Transfer::Read:
        // The partial read image is dropped, and the session image stays as it was before the
        // read.
        m_readImage.reset();
        emit readFailed(reason);
        break;
    case Transfer::Write:
        // writeCompleted cannot follow a failed write, because a later clock acknowledgement finds
        // m_writeAll false.
        m_writeAll = false;
        emit writeFailed(reason + QLatin1Char('\n') + partialWriteText());
        break;
    case Transfer::CallerRead:
    case Transfer::CallerWrite:
        emit callerListButtonsEnabled(true);
        emit callerListFailed(reason);
        break;
    case Transfer::None:
        break;
    }
}

// The last reply of a read is in; the read completes when the line stays quiet.
void CommandEngine::finishRead()
{
    startSettle();
}

// Silence after the last reply of a read before it is trusted: long enough for one more
// answer to be on its way, so that an answer that came twice shows up.
void CommandEngine::startSettle()
{
    // Guards against a reported rate of zero in the division below.
    const int baud = std::max(1, m_link.baudRate());
    // Time for one reply, at 10 bits per byte. Example: a 300-byte reply at 9600 baud takes
    // 3,000,000 / 9600 = 312 ms.
    const int answerMs = std::max(m_replySize, Frame::FrameSize) * 10 * 1000 / baud;
    m_settling = true;
    // Continuing the example: (312 + 100) / 50 + 1 = 9 quiet ticks at 50 ms before the read is
    // accepted.
    m_replyTimeout = (answerMs + 100) / tickIntervalMs() + 1;
}

void CommandEngine::completeRead()
{
    const Transfer transfer = m_transfer;
    m_transfer = Transfer::None;
    // A caller-list read keeps the session image, which it wrote directly, and ends without a
    // follow-up code.
    if (transfer == Transfer::CallerRead) {
        m_code = Idle;
        emit statusText(3, tr("Vezérlő telefonszámok kiolvasása sikeres!"));
        emit progressVisible(false);
        emit transferButtonsEnabled(true);
        emit callerListButtonsEnabled(true);
        emit callerListFinished(false);
        return;
    }
    // readAll sets m_followUp to 0 before each read.
    m_code = m_followUp;
    emit statusText(3, tr("Összes adat kiolvasása sikeres!"));
    emit transferButtonsEnabled(true);
    emit progressVisible(false);
    if (m_readImage) {
        // The image is moved out first, so m_readImage is empty while readCompleted's receivers
        // run and transferImage() points at the session image.
        const std::unique_ptr<MemoryImage> image = std::move(m_readImage);
        emit readCompleted(*image);
    }
}

void CommandEngine::switchToContactIdWrite()
{
    m_code = WriteContactIdTable;
    m_blockIndex = 0;
    m_progressMax = ContactIdProgressMax;
    // Progress starts at 3 of ContactIdProgressMax, the same scale a type 74 read uses.
    m_progress = 3;
    emit progressChanged(m_progress, m_progressMax);
    emit statusText(3, QStringLiteral("Send all ContactID code"));
}

// The configuration part of a write is done: tables, then the clock.
void CommandEngine::endOfConfigurationWrite()
{
    // Type 74 writes its Contact ID tables after the bytes unless only the line bytes were sent;
    // m_contactIdOption is not checked here.
    if (m_deviceType == 74 && !m_lineOnly) {
        m_remaining = 32;
        switchToContactIdWrite();
        return;
    }
    m_lineOnly = false;
    // startClock(false) makes the clock reply end the write with its success message and
    // writeCompleted.
    startClock(false);
}

// --- receive -------------------------------------------------------------------------------

void CommandEngine::received(const QByteArray &bytes)
{
    BusyScope scope(*this);
    // Any byte resets the quiet count that waitForRestOfAnswer and the idle close depend on.
    m_quietTicks = 0;
    // A request sent without evaluating its answer (the developer menu's) can still be
    // refused by a locked device.
    const bool refusal = m_code == Idle && m_unanswered == 0 && Frame::isLockNotice(bytes);
    // A refusal means the unevaluated request's owed reply will not come, so the debt is cleared
    // and the notice is evaluated; a drain keeps its count.
    if (refusal && m_owedBytes > 0 && !m_draining)
        m_owedBytes = 0;
    // Bytes are owed only while no request waits for its own reply, so owed and current answers
    // never mix.
    if (m_unanswered == 0 && m_owedBytes > 0) {
        // Answers to requests given up on: thrown away, whatever they hold.
        m_owedBytes -= bytes.size();
        // During a drain, the owed bytes being fully in ends the drain at once; otherwise the
        // quiet window starts again from this byte.
        if (m_draining) {
            if (m_owedBytes <= 0)
                endDrain();
            else
                m_replyTimeout = drainWindowTicks();
        }
        // A surplus beyond the owed count is dropped with it rather than carried as a negative
        // debt.
        m_owedBytes = std::max<qint64>(0, m_owedBytes);
        return;
    }
    // Counts bytes of the current request, so replyTaken can work out what its other transmissions
    // still owe.
    m_receivedSince += bytes.size();
    if (m_awaitingCode)
        return; // nothing is evaluated while the security code is being asked for
    // A read waiting to settle asked for nothing more, so any byte now fails it.
    if (m_settling) {
        // Nothing was asked for: some answer came twice or out of place, so the replies the
        // read took cannot be trusted.
        m_settling = false;
        m_rx.clear();
        failTransfer(tr("Váratlan adat érkezett a vonalon: az olvasás nem teljes, ismételje "
                        "meg!"));
        return;
    }
    // Evaluation waits until the buffer accepts the bytes.
    if (!m_rx.append(bytes))
        return;
    // Monitor output is passed on as it arrives, with no framing.
    if (m_code == MonitorCollect) {
        emit monitorText(QByteArray(m_rx.bytes().data(), m_rx.count()));
        m_rx.clear();
        return;
    }
    if (Frame::isLockNotice(m_rx.bytes())) {
        // The notice answers one transmission; the others will be answered the same way.
        m_owedBytes += qint64(std::max(0, m_unanswered - 1)) * Frame::FrameSize;
        m_unanswered = 0;
        m_receivedSince = 0;
        // A command that went idle as it was sent is the one refused.
        m_suspendedCode = m_code != Idle ? m_code : m_lastSentCode;
        m_awaitingCode = true;
        m_rx.clear();
        // The prompt waits 500 ms, so notices answering other transmissions can still arrive.
        m_unlockTimer->start(500);
        return;
    }
    evaluate();
}

bool CommandEngine::replyFrameOk(std::uint8_t echo) const
{
    // A frame reply must start with the reply marker and echo the requested address (or code) in
    // byte 2.
    return m_rx.at(0) == Frame::ReplyMarker && m_rx.at(2) == echo;
}

void CommandEngine::evaluate()
{
    // Exchanges evaluate their own codes entirely; the engine's checks below never see them.
    if (EngineExchange *exchange = exchangeFor(m_code)) {
        exchange->evaluate(*this);
        return;
    }
    const int count = m_rx.count();
    switch (m_code) {
    case VersionCheck:
    case ReadBytes:
    case WriteBytes:
    case OutputTest:
    case MonitorOn:
    case MonitorOff:
    case SetClock: {
        // Every code in this group expects a single frame: excess bytes are dropped and the
        // request waits for a clean one.
        if (count > Frame::FrameSize) {
            m_rx.clear();
            return;
        }
        if (count < Frame::FrameSize)
            return;
        if (Frame::checkFrame(m_rx.bytes()) != Frame::FrameCheck::Ok) {
            m_rx.clear();
            return;
        }
        // A well-formed frame is in, but the reply is taken in the second switch after its echo
        // matches.
        m_replyTimeout = 5;
        break;
    }
    case ReadBlocks:
    case ReadContactIdTable:
    case ReadServerTable:
    case ReadCallerList:
    case CheckSecurityCode:
        // Block replies are taken here, so their second-switch cases always consume the reply.
        if (count < Frame::BlockReplySize)
            return;
        if (!Frame::isBlockReply(m_rx.bytes())) {
            m_rx.clear();
            return;
        }
        replyTaken();
        break;
    case ReadRecords:
        if (count < Frame::RecordReplySize)
            return;
        // A record reply must belong to the record index asked for, or it is dropped.
        if (!Frame::isRecordReply(m_rx.bytes(), std::uint8_t(m_blockIndex))) {
            m_rx.clear();
            return;
        }
        replyTaken();
        break;
    case WriteBlocks:
    case WriteContactIdTable:
    case WriteServerTable:
    case WriteCallerList:
    case WriteSecurityCode:
    case EraseEventLog:
    case EraseSignalLog:
        // The acknowledgement must match the first byte of the packet sent; anything else is
        // dropped.
        if (!Frame::isBlockAck(m_rx.bytes(), m_lastSum)) {
            m_rx.clear();
            return;
        }
        replyTaken();
        break;
    default:
        m_rx.clear();
        return;
    }

    const QByteArrayView reply = m_rx.bytes();
    switch (m_code) {
    case VersionCheck: {
        // A frame for another address stays in the buffer; the request is resent once the timeout
        // runs out.
        if (!replyFrameOk(254))
            return;
        replyTaken();
        // Byte 3 is the version in tenths: 41 shows as "4.1". A value of 10 or less keeps the
        // previous version.
        const int version = m_rx.at(3);
        if (version > 10)
            m_firmware = version;
        m_code = Idle;
        emit statusText(3, QString());
        // With the device filter "ALL", a version below 70 is treated as 90.
        if (m_firmware < 70 && m_env.deviceFilter() == QLatin1String("ALL"))
            m_firmware = 90;
        emit statusText(2, tr("Firmware: ") + QString::number(m_firmware / 10) + QLatin1Char('.') +
                               QString::number(m_firmware % 10));
        emit transferButtonsEnabled(true);
        emit versionChecked(m_firmware);
        // State 2 becomes 1, and the next tick shows the version message.
        if (m_versionMessageState == 2)
            m_versionMessageState = 1;
        // A pending start action runs on the next tick's step.
        if (m_startMode == 0 || m_startMode == 1)
            m_code = StartAction;
        m_rx.clear();
        break;
    }
    case ReadBytes:
        // The echoed address must be the low byte of the address read; otherwise the frame waits
        // for the timeout.
        if (!replyFrameOk(std::uint8_t(m_address)))
            return;
        replyTaken();
        // The byte goes to the read image when one exists, else to the session image (the status
        // bank path).
        transferImage().set(m_blockIndex, m_rx.at(3));
        ++m_blockIndex;
        ++m_address;
        --m_remaining;
        emit progressChanged(++m_progress, m_progressMax);
        m_rx.clear();
        if (m_remaining <= 0)
            finishRead();
        else
            step();
        break;
    case WriteBytes:
        // The device must echo both the address and the value written; a mismatch is resent on
        // timeout.
        if (m_rx.at(3) != m_image.at(m_blockIndex) || !replyFrameOk(std::uint8_t(m_address)))
            return;
        replyTaken();
        ++m_blockIndex;
        ++m_address;
        --m_remaining;
        m_rx.clear();
        emit progressChanged(++m_progress, m_progressMax);
        if (m_remaining <= 0)
            endOfConfigurationWrite();
        else
            step();
        break;
    case OutputTest:
        // Any frame that is not an acknowledgement is dropped, and the request stays unanswered.
        if (m_rx.at(0) == Frame::ReplyMarker && m_rx.at(1) == Frame::AckKind) {
            replyTaken();
            m_code = Idle;
        }
        m_rx.clear();
        break;
    case MonitorOn:
        if (m_rx.at(0) == Frame::ReplyMarker && m_rx.at(1) == Frame::AckKind) {
            replyTaken();
            // After the acknowledgement, monitor text is collected as it arrives, until monitor
            // off or cancel.
            m_code = MonitorCollect;
        }
        m_rx.clear();
        break;
    case MonitorOff:
        if (m_rx.at(0) == Frame::ReplyMarker && m_rx.at(1) == Frame::AckKind) {
            replyTaken();
            // A status read follows, unevaluated, and its reply is owed.
            sendUnevaluated(Frame::readStatus(0), Frame::FrameSize);
            m_code = Idle;
            emit statusText(3, tr("A modul ismét normál üzemmódban."));
        }
        m_rx.clear();
        break;
    case SetClock:
        // A clock acknowledgement carries a dedicated kind with zero bytes 2 and 3; anything else
        // waits for a resend.
        if (m_rx.at(0) != Frame::ReplyMarker || m_rx.at(1) != Frame::ClockAckKind ||
            m_rx.at(2) != 0 || m_rx.at(3) != 0) {
            m_rx.clear();
            return;
        }
        replyTaken();
        m_rx.clear();
        // Returning to the follow-up code is what ends the write's chain.
        m_code = m_followUp;
        // Clearing the write transfer here, not at the last block, is what makes the clock part of
        // the write.
        if (m_transfer == Transfer::Write)
            m_transfer = Transfer::None;
        // The clock-only path reports only the clock; a full write's message and button reset come
        // here.
        if (m_clockOnly) {
            emit statusText(3, tr("Óra szinkronizálása a PC órájával sikeres!"));
        } else {
            emit statusText(3, tr("Adatküldés sikeres!"));
            emit progressVisible(false);
            emit transferButtonsEnabled(true);
        }
        emit clockSet();
        // Set only by sendAll and pstnSend, so a plain clock sync never reports a completed write.
        if (m_writeAll) {
            m_writeAll = false;
            emit writeCompleted();
        }
        break;
    case ReadBlocks:
        m_sendCounter = 0;
        // Block address b goes to image offset 16 × b; b advances by 16 per 256-byte block.
        transferImage().store(16 * m_blockIndex, reply.first(Frame::BlockSize));
        emit progressChanged(++m_progress, m_progressMax);
        m_blockIndex += 16;
        m_rx.clear();
        // After 7 blocks (b reaches 112): server types read the server table, and type 74 reads it
        // too when Contact ID is off. Type 74 with Contact ID goes through the Contact ID tables
        // first, and every other type finishes.
        if (m_blockIndex < 16 * ConfigurationBlocks) {
            step();
        } else if (isCommunicatorWithServerTable(m_deviceType) ||
                   (m_deviceType == 74 && !m_contactIdOption)) {
            m_code = ReadServerTable;
            m_blockIndex = ServerFirstBlock;
            step();
        } else if (m_deviceType == 74) {
            // The first Contact ID request waits for the reply timeout.
            m_code = ReadContactIdTable;
            // Progress is rescaled to the Contact ID range starting at 3, the same scale the write
            // uses.
            m_blockIndex = ContactIdFirstBlock;
            m_progressMax = ContactIdProgressMax;
            m_progress = 3;
            emit progressChanged(m_progress, m_progressMax);
            emit statusText(3, QStringLiteral("Send all ContactID code"));
        } else {
            finishRead();
        }
        break;
    case ReadContactIdTable:
    case ReadServerTable:
        // Table block address b is stored at image offset 256 × b.
        transferImage().store(256 * m_blockIndex, reply.first(Frame::BlockSize));
        emit progressChanged(++m_progress, m_progressMax);
        ++m_blockIndex;
        m_rx.clear();
        // The Contact ID tables run straight into the server table, and the server table's end
        // finishes the read.
        if (m_code == ReadContactIdTable && m_blockIndex >= ContactIdEndBlock) {
            m_code = ReadServerTable;
            m_blockIndex = ServerFirstBlock;
        }
        if (m_code == ReadServerTable && m_blockIndex >= ServerEndBlock)
            finishRead();
        else
            step();
        break;
    case ReadRecords:
        // A record's data starts 6 bytes into its reply and lands at RecordSize × index.
        transferImage().store(Frame::RecordSize * m_blockIndex, reply.sliced(6, Frame::RecordSize));
        emit progressChanged(++m_progress, m_progressMax);
        ++m_blockIndex;
        m_rx.clear();
        // Indices 0 to 255: the read settles after the 256th record.
        if (m_blockIndex > 255)
            finishRead();
        else
            step();
        break;
    case ReadCallerList: {
        // The caller list goes straight into the session image even during a read, since readAll
        // is not what reads it.
        m_image.store(256 * m_blockIndex, reply.first(Frame::BlockSize));
        QStringList numbers;
        for (int slot = 0; slot < 16; ++slot)
            numbers << CallerList::decodeNumber(reply.sliced(16 * slot, 16));
        // Each block carries 16 slots, and the grid gets them as rows starting at rowFor's row for
        // the block.
        emit callerListRows(CallerList::rowFor(m_blockIndex, 0), numbers);
        emit progressChanged(++m_progress, m_progressMax);
        m_blockIndex += 16;
        m_rx.clear();
        if (m_blockIndex < CallerList::EndBlockAddress)
            step();
        else
            finishRead();
        break;
    }
    case CheckSecurityCode: {
        const std::uint8_t first = m_rx.at(SecurityCodeOffset);
        // An area starting with 0xFF or 0x00 holds no code, so the old code is not compared.
        if (first != 0xFF && first != 0x00) {
            for (int i = 0; i < m_oldSecurityCode.size(); ++i) {
                if (m_rx.at(SecurityCodeOffset + i) != std::uint8_t(m_oldSecurityCode.at(i))) {
                    emit statusText(3, QStringLiteral("Bad old PC Code"));
                    m_code = Idle;
                    m_rx.clear();
                    return;
                }
            }
        }
        // The block goes back as it was read, with the new code in place of the old one; the
        // rest of the code area is cleared so no tail of a longer old code survives.
        QByteArray block(reply.first(Frame::BlockSize).data(), Frame::BlockSize);
        // The 30-byte code area is cleared before the new code is copied in, so the copy fits
        // because changeSecurityCode refused longer codes.
        std::fill_n(block.begin() + SecurityCodeOffset, SecurityCodeMaxLength, char(0xFF));
        std::copy(m_newSecurityCode.begin(), m_newSecurityCode.end(),
                  block.begin() + SecurityCodeOffset);
        // The whole modified block replaces the code bytes, and the WriteSecurityCode step sends
        // it.
        m_newSecurityCode = block;
        m_rx.clear();
        m_code = WriteSecurityCode;
        step();
        break;
    }
    case WriteSecurityCode:
        m_rx.clear();
        // The acknowledged security write ends the change with no status message.
        m_code = Idle;
        break;
    case WriteBlocks:
        m_rx.clear();
        emit progressChanged(++m_progress, m_progressMax);
        // Configuration blocks 0 to 6; the 7th acknowledgement moves on to the tables.
        if (++m_blockIndex < ConfigurationBlocks) {
            step();
            break;
        }
        // The send counter restarts, so table blocks are not limited by the configuration blocks'
        // count.
        m_sendCounter = 0;
        m_blockIndex = 0;
        // Type 74 without line-only mode writes Contact ID first when the option is on, otherwise
        // the server table directly.
        if (isCommunicatorWithServerTable(m_deviceType)) {
            m_code = WriteServerTable;
            step();
        } else if (m_deviceType == 74) {
            if (m_lineOnly) {
                m_lineOnly = false;
                startClock(false);
            } else if (m_contactIdOption) {
                switchToContactIdWrite(); // the first packet waits for the reply timeout
            } else {
                m_code = WriteServerTable;
                step();
            }
        } else {
            // Other types end with the clock only: progress hides now, and the write transfer
            // stays open until the clock acknowledges and emits writeCompleted.
            emit transferButtonsEnabled(true);
            emit progressVisible(false);
            m_code = Idle;
            m_replyTimeout = 2;
            // Clock-only: the success shown is the clock's own message, not the write's.
            startClock(true);
        }
        break;
    case WriteContactIdTable:
        m_rx.clear();
        emit progressChanged(++m_progress, m_progressMax);
        // After all 128 Contact ID blocks, the server table starts at index 0 and goes out at
        // once.
        if (++m_blockIndex >= ContactIdWriteBlocks) {
            m_code = WriteServerTable;
            m_blockIndex = 0;
        }
        step();
        break;
    case WriteServerTable:
        m_rx.clear();
        emit progressChanged(++m_progress, m_progressMax);
        // The server table is followed by the clock, whose acknowledgement completes the write.
        if (++m_blockIndex < ServerBlocks)
            step();
        else
            startClock(false);
        break;
    case WriteCallerList:
        m_rx.clear();
        emit progressChanged(++m_progress, m_progressMax);
        m_blockIndex += 16;
        // At the end block, the caller write completes at once, without any clock set.
        if (m_blockIndex < CallerList::EndBlockAddress) {
            step();
        } else {
            m_code = Idle;
            m_transfer = Transfer::None;
            emit progressVisible(false);
            emit transferButtonsEnabled(true);
            emit callerListButtonsEnabled(true);
            emit callerListFinished(true);
        }
        break;
    case EraseEventLog:
        m_rx.clear();
        // Erasing the event log is followed by the signal log, then a restart.
        m_code = EraseSignalLog;
        step();
        break;
    case EraseSignalLog:
        m_rx.clear();
        emit statusText(3, tr("Sikeres napló és térerő törlés"));
        // Restart is sent without a reply, so the engine is idle after it.
        m_code = Restart;
        step();
        break;
    default:
        break;
    }
}

/*
 * Runs one unit's production test as a state machine on the CommandEngine's current command code.
 * step() sends the request for that code, evaluate() reads the bytes that arrived, and
 * next()/nextNow() set the following code. The path is: optional marker write, restart, memory
 * pattern write, first block read, modem mode with AT queries and an optional voice call, leaving
 * the modem, pattern check, the owner's all-download, then registration, signal, inputs, the
 * operator's output answer, records, the registered mark and finish. Results go into m_board and
 * out through checkChanged. m_record gathers the logged record, which m_logs writes. The owner
 * reports back through allDownloadFinished() and answerOutput().
 */
#include "ProductionTest.h"

#include "ProductionLog.h"
#include "app/Clock.h"
#include "app/Scheduler.h"
#include "link/CommandEngine.h"
#include "link/Frame.h"

#include <QCoreApplication>

using ProductionChecks::Check;
using ProductionChecks::State;

namespace {

// evaluate() waits for at least this many bytes before it reads a block reply, for both the first
// block and the pattern block.
constexpr int FirstBlockReply = Frame::BlockReplySize;

// The accepted modem revisions, compared on their whole length (36 or 28 characters).
constexpr const char *AcceptedRevisions[] = {
    "Revision:1137B01SIM900M64_ST_ENHANCE", "Revision:1137B02SIM900M64_ST_ENHANCE",
    "Revision:1137B08SIM900M64_ST_DTMF_JD", "Revision:1137B03SIM900M64_ST_ENHANCE",
    "Revision:1137B04SIM900R32_ST",         "Revision:1137B02SIM900R64_ST",
};

bool lettersAt(QByteArrayView reply, qsizetype at, QByteArrayView letters)
{
    // The length is checked first, so sliced() never reaches past the bytes that have arrived. A
    // reply that is too short gives false.
    return reply.size() >= at + letters.size() && reply.sliced(at, letters.size()) == letters;
}

bool digitsAt(QByteArrayView reply, qsizetype at, qsizetype count)
{
    // For example, 15 digits at offset 10 need at least 25 bytes.
    if (reply.size() < at + count)
        return false;
    for (qsizetype i = at; i < at + count; ++i)
        if (reply[i] < '0' || reply[i] > '9')
            return false;
    return true;
}

QString latin(QByteArrayView bytes)
{
    // Each byte becomes one character, so modem text keeps its length.
    return QString::fromLatin1(bytes.data(), bytes.size());
}

} // namespace

ProductionTest::ProductionTest(CommandEngine &engine, Scheduler &scheduler, const Clock &clock,
                               QObject *parent)
    : QObject(parent), m_engine(engine), m_scheduler(scheduler), m_clock(clock)
{
    // Registers this object with the engine, whose exchange calls reach step(), evaluate(),
    // handles() and cancel().
    engine.addExchange(this);
    // The clock setting that ends the configuration write of the download fills the memory.
    connect(&engine, &CommandEngine::clockSet, this, [this] {
        // A clockSet outside the download is ignored, so MemoryFill turns green only during this
        // test's all-download.
        if (m_downloading)
            pass(Check::MemoryFill);
    });
}

ProductionTest::~ProductionTest() = default;

bool ProductionTest::dialable(const QString &phone)
{
    // Accepts 1 to 20 characters, each a digit, '+', '*' or '#'. An empty number is not dialable.
    if (phone.isEmpty() || phone.size() > 20)
        return false;
    for (QChar c : phone)
        if (!c.isDigit() && c != QLatin1Char('+') && c != QLatin1Char('*') && c != QLatin1Char('#'))
            return false;
    return true;
}

bool ProductionTest::acceptedRevision(const QString &revision, int deviceType)
{
    // Device type 71 accepts any revision. Other types need the revision to begin with one of the
    // listed strings, so text after a listed string still matches.
    if (deviceType == 71)
        return true;
    for (const char *accepted : AcceptedRevisions)
        if (revision.startsWith(QLatin1String(accepted)))
            return true;
    return false;
}

QByteArray ProductionTest::pattern()
{
    // Byte i holds (i + 7) % 256, so the block starts 7, 8, 9 and wraps to 0 at i = 249. Since the
    // result is fixed, the write and the later comparison both call this.
    QByteArray bytes(Frame::BlockSize, '\0');
    for (int i = 0; i < Frame::BlockSize; ++i)
        bytes[i] = char((i + 7) % 256);
    return bytes;
}

int ProductionTest::seconds() const
{
    // After the end the value is frozen. Before that it is whole seconds since start, truncated:
    // 61,999 ms gives 61. It is 0 when no test runs.
    if (m_secondsAtEnd >= 0)
        return m_secondsAtEnd;
    return m_running ? int((m_scheduler.elapsedMs() - m_startedMs) / 1000) : 0;
}

bool ProductionTest::handles(int code) const
{
    // MarkRegistered is also handled when only the mark is being written through markRegistered(),
    // with no test running.
    if (code == MarkRegistered)
        return m_running || m_markOnly;
    // These ranges depend on the declared order of the command codes. ModemImsi is listed on its
    // own.
    return m_running && ((code >= WriteMarker && code <= WritePattern) ||
                         (code >= ReadFirstBlock && code <= Finish) || code == ModemImsi);
}

bool ProductionTest::start(const ProductionStart &parameters)
{
    m_error.clear();
    // Each refusal returns before any state changes, so a refused start leaves the previous
    // results as they were.
    if (m_engine.isBusy()) {
        m_error = m_engine.refusalText();
        return false;
    }
    // A number of 0 or 1 characters is not checked and means no call: called is then false.
    if (parameters.phone.size() >= 2 && !dialable(parameters.phone)) {
        m_error = tr("A teszt telefonszám csak számjegyet, \"+\", \"*\" és \"#\" jelet "
                     "tartalmazhat.");
        return false;
    }
    // The caller may supply a shared writer. Otherwise one is made for the start directory.
    m_logs = parameters.logs ? parameters.logs
                             : std::make_shared<ProductionLogWriter>(parameters.startDirectory);
    // The START line must reach TESTlog.csv before the test begins. If it cannot be written, the
    // test does not start.
    if (!m_logs->logStart(m_clock.now())) {
        m_error = m_logs->errorText();
        return false;
    }
    m_start = parameters;
    m_board.reset();
    m_record = ProductionRecord{};
    m_record.v3 = parameters.v3;
    m_record.v4 = parameters.v4;
    m_record.testType = parameters.testType;
    m_record.remark = parameters.remark;
    m_record.called = parameters.phone.size() >= 2;
    m_inputs = std::make_unique<InputTest>(m_engine.deviceType());
    m_startedMs = m_scheduler.elapsedMs();
    m_waitCode = 0;
    m_secondsAtEnd = -1;
    m_modemOpen = false;
    m_downloading = false;
    m_waitingForOutput = false;
    m_markOnly = false;
    m_running = true;
    // These reset the operator's labels: the IMEI shows "N.C." until the modem reports one.
    emit imeiChanged(QStringLiteral("N.C."));
    emit simCaption(QStringLiteral("SIM_card"));
    emit signalStrength(0);
    emit message(QString());
    m_engine.receiveBuffer().clear();
    // The first step goes out when this short countdown has run out.
    m_engine.continueExchange(parameters.serviceMode ? WriteMarker : RestartUnit, false);
    m_engine.setReplyTimeout(10);
    return true;
}

bool ProductionTest::configurationOverwritten() const
{
    if (!m_running)
        return false;
    // True from the pattern write through the download, during ModemImsi, and whenever
    // m_downloading is set.
    const int code = m_engine.commandCode();
    return m_downloading || (code >= WritePattern && code <= AllDownload) || code == ModemImsi;
}

void ProductionTest::skipStep()
{
    if (!m_running)
        return;
    const int code = m_engine.commandCode();
    // The operator skips the current step: ModemDtmf goes to ModemImsi, and ModemImsi goes to
    // VoiceCall. If no call is set up, the VoiceCall step then moves straight on to LeaveModem.
    if (code == ModemDtmf) {
        next(ModemImsi, 1);
    } else if (code == ModemImsi) {
        next(VoiceCall, 1);
    } else if (code == Output || m_waitingForOutput) {
        m_waitingForOutput = false;
        endFailed(QStringLiteral("ERROR!!!!!!!!!!!"));
    } else if (code == AllDownload) {
        m_downloading = false;
        next(Registration, 1);
    } else if (handles(code) && code != Finish && code != MarkRegistered) {
        next(code + 1, 1);
    }
}

void ProductionTest::stop()
{
    // This is read before m_running is cleared, because handles() depends on it.
    const bool ours = handles(m_engine.commandCode());
    m_waitingForOutput = false;
    m_downloading = false;
    m_running = false;
    m_markOnly = false;
    if (m_modemOpen) {
        // The unit's own GSM program takes the line back.
        m_modemOpen = false;
        m_engine.receiveBuffer().clear();
        // Monitor off is sent as a new exchange even though this test no longer handles any code.
        m_engine.continueExchange(CommandEngine::MonitorOff, true);
    } else if (ours) {
        // The exchange is stopped only when its code belongs to this test, so another exchange in
        // progress is left alone.
        m_engine.stopExchange();
    }
}

bool ProductionTest::markRegistered()
{
    if (!m_engine.admit())
        return false;
    // m_markOnly makes handles() accept MarkRegistered and makes evaluate() stop after the mark
    // instead of going to Finish.
    m_markOnly = true;
    m_engine.receiveBuffer().clear();
    return m_engine.beginExchange(MarkRegistered, true);
}

// The explicit cancel ends the test as failed, leaving the modem through monitor off.
bool ProductionTest::cancel(CommandEngine &engine)
{
    // Returning false leaves the cancel to whoever owns the current code.
    if (!handles(engine.commandCode()))
        return false;
    // A mark-only write is stopped without a failed line in TESTlog.csv.
    if (!m_running) {
        m_markOnly = false;
        engine.stopExchange();
        return true;
    }
    endFailed(QCoreApplication::translate("CommandEngine", "Megszakítva"));
    return true;
}

QString ProductionTest::activity(int code) const
{
    return code == MarkRegistered && !m_running ? tr("Regisztrált jelölés írása")
                                                : tr("Gyári teszt");
}

void ProductionTest::set(Check check, State state, const QString &text)
{
    // The board and the label signal are always updated together, so passes() judges what the
    // operator sees.
    m_board.set(check, state);
    emit checkChanged(check, state, text);
}

void ProductionTest::pass(Check check, const QString &text)
{
    set(check, State::Passed, text);
}

void ProductionTest::fail(Check check, const QString &text)
{
    set(check, State::Failed, text);
}

void ProductionTest::next(int code, int timeoutTicks)
{
    // The new step is sent when the timeout of timeoutTicks runs out. nextNow() below sends it at
    // once instead.
    m_engine.receiveBuffer().clear();
    m_engine.setCommandCode(code);
    m_engine.setReplyTimeout(timeoutTicks);
}

void ProductionTest::nextNow(int code)
{
    m_engine.receiveBuffer().clear();
    m_engine.setCommandCode(code);
    m_engine.stepNow();
}

void ProductionTest::sendText(const QByteArray &text, int timeoutTicks)
{
    m_engine.receiveBuffer().clear();
    // A notice awaits no reply length. evaluate() parses the modem text as it arrives.
    m_engine.sendExchangeNotice(text);
    m_engine.setReplyTimeout(timeoutTicks);
}

namespace {
// What a step that waits on the unit waits for; empty for the steps that wait on a person (the
// inputs, the output question, the owner's download) or wait for nothing.
QString waitingFor(int code)
{
    switch (code) {
    case ProductionTest::WritePattern:
        return QStringLiteral("the unit after its restart");
    case ProductionTest::ReadFirstBlock:
        return QStringLiteral("the memory test block");
    case ProductionTest::ModemOn:
        return QStringLiteral("the GSM modem mode");
    case ProductionTest::ModemImei:
        return QStringLiteral("the modem's IMEI (AT+CGSN)");
    case ProductionTest::ModemRevision:
        return QStringLiteral("an accepted modem revision (AT+CGMR)");
    case ProductionTest::ModemSupply:
        return QStringLiteral("the modem's supply voltage (AT+CBC)");
    case ProductionTest::ModemDtmf:
        return QStringLiteral("the DTMF detection (AT+DDET)");
    case ProductionTest::ModemImsi:
        return QStringLiteral("the SIM card (AT+CIMI)");
    case ProductionTest::VoiceCall:
        return QStringLiteral("the voice call");
    case ProductionTest::LeaveModem:
        return QStringLiteral("the GSM program back");
    case ProductionTest::CheckPattern:
        return QStringLiteral("the memory pattern");
    case ProductionTest::Registration:
        return QStringLiteral("the GSM registration");
    case ProductionTest::Signal:
        return QStringLiteral("a GSM signal");
    case ProductionTest::Records:
    case ProductionTest::Finish:
        return QStringLiteral("the unit's records");
    default:
        return {};
    }
}
} // namespace

bool ProductionTest::withinStepLimit(int code)
{
    // Steps with no waiting text have no time limit.
    const QString waiting = waitingFor(code);
    if (!m_running || waiting.isEmpty())
        return true;
    const qint64 now = m_scheduler.elapsedMs();
    // The first call for a code starts its clock. Repeats of the same code, such as retries after
    // a timeout, add up against StepLimitMs.
    if (code != m_waitCode) {
        m_waitCode = code;
        m_waitStartMs = now;
        emit statusText(QStringLiteral("Waiting for %1...").arg(waiting));
        return true;
    }
    if (now - m_waitStartMs <= StepLimitMs)
        return true;
    // Returning false keeps step() from sending anything once the test has failed.
    endFailed(QStringLiteral("Gave up after %1 s waiting for %2: the test failed.")
                  .arg(StepLimitMs / 1000)
                  .arg(waiting));
    return false;
}

void ProductionTest::step(CommandEngine &engine)
{
    if (!withinStepLimit(engine.commandCode()))
        return;
    ReceiveBuffer &rx = engine.receiveBuffer();
    switch (engine.commandCode()) {
    case WriteMarker:
        // Its answer is not awaited: it is owed, and drained before the restart goes out.
        engine.sendExchangeRequest(Frame::writeByte(MarkerAddress, 0), Frame::FrameSize);
        engine.continueExchange(RestartUnit, true);
        return;
    case RestartUnit:
        engine.sendExchangeNotice(Frame::restart());
        emit message(QStringLiteral("Restart... wait..."));
        // The restart gets no reply. The code moves to WritePattern with a long timeout, so the
        // pattern write waits for the unit to restart.
        engine.setCommandCode(WritePattern);
        engine.setReplyTimeout(250);
        return;
    case WritePattern:
        rx.clear();
        // The one awaited byte is the block acknowledgement that evaluate() checks against the
        // pattern's sum.
        engine.sendExchangeRequest(Frame::writeBlock(PatternBlock, pattern()), 1);
        emit message(QStringLiteral("In progress..."));
        engine.setReplyTimeout(50);
        return;
    case ReadFirstBlock:
        rx.clear();
        engine.sendExchangeRequest(Frame::readBlock(0), FirstBlockReply);
        engine.setReplyTimeout(50);
        return;
    case ModemOn:
        rx.clear();
        // No timeout is set here. The 50 ticks from next(ModemOn, 50) remain in force.
        engine.sendExchangeRequest(Frame::modemMode(), Frame::FrameSize);
        emit statusText(tr("GSM program leállítása..."));
        return;
    case ModemImei:
        sendText("AT+CGSN\r", 20);
        return;
    case ModemRevision:
        sendText("AT+CGMR\r", 20);
        return;
    case ModemSupply:
        sendText("AT+CBC\r", 20);
        return;
    case ModemDtmf:
        sendText("AT+DDET=1\r", 20);
        return;
    case ModemImsi:
        sendText("AT+CIMI\r", 20);
        return;
    case VoiceCall:
        // Device type 74 never dials. With no call, the test goes straight to LeaveModem.
        if (m_record.called && engine.deviceType() != 74)
            sendText("ATD" + m_start.phone.toLatin1() + ";\r", 1000);
        else
            nextNow(LeaveModem);
        return;
    case LeaveModem:
        rx.clear();
        // On the first visit monitor off is sent. Its acknowledgement clears m_modemOpen and calls
        // stepNow(), so this case runs again and takes the branch below.
        if (m_modemOpen) {
            engine.sendExchangeRequest(Frame::monitor(false), Frame::FrameSize);
            return;
        }
        // Not awaited: the pattern check follows at once.
        engine.sendExchangeRequest(Frame::readStatus(0), Frame::FrameSize);
        engine.continueExchange(CheckPattern, true);
        return;
    case CheckPattern:
        rx.clear();
        engine.sendExchangeRequest(Frame::readBlock(PatternBlock), FirstBlockReply);
        engine.setReplyTimeout(50);
        return;
    case AllDownload:
        // The step repeats while the owner downloads. The flag keeps allDownloadRequested from
        // being emitted twice.
        if (m_downloading)
            return;
        m_downloading = true;
        // The exchange stops so the owner can use the line. The test resumes through
        // allDownloadFinished().
        engine.stopExchange();
        emit allDownloadRequested();
        return;
    case Registration:
        rx.clear();
        // Status index 1 is registration, 3 is signal and 0 is inputs. evaluate() checks the index
        // in the reply.
        engine.sendExchangeRequest(Frame::readStatus(1), Frame::FrameSize);
        return;
    case Signal:
        rx.clear();
        engine.sendExchangeRequest(Frame::readStatus(3), Frame::FrameSize);
        return;
    case Inputs:
        rx.clear();
        engine.sendExchangeRequest(Frame::readStatus(0), Frame::FrameSize);
        return;
    case Output:
        engine.sendExchangeRequest(Frame::outputTest(1), Frame::FrameSize);
        // The test now waits for the operator's answer through answerOutput().
        engine.stopExchange();
        m_waitingForOutput = true;
        emit outputQuestion(engine.deviceType() == 74 ? QStringLiteral("OUT1/SLIC is OK?")
                                                      : QStringLiteral("OUT1 is OK?"));
        return;
    case Records:
        // Reached through step(), for example after a skip. finalChecks() calls writeRecords()
        // directly.
        writeRecords();
        return;
    case MarkRegistered:
        rx.clear();
        engine.sendExchangeRequest(Frame::writeByte(MarkerAddress, RegisteredMark),
                                   Frame::FrameSize);
        return;
    case Finish:
        endPassed();
        return;
    default:
        engine.stopExchange();
        return;
    }
}

void ProductionTest::evaluate(CommandEngine &engine)
{
    ReceiveBuffer &rx = engine.receiveBuffer();
    const QByteArrayView reply = rx.bytes();
    const int code = engine.commandCode();
    switch (code) {
    case WritePattern:
        // Only a single byte that acknowledges the pattern's sum is accepted. Anything else is
        // dropped, and the write is repeated when the timeout runs out.
        if (rx.count() == 1 && Frame::isBlockAck(reply, Frame::dataSum(pattern()))) {
            engine.exchangeReplyTaken();
            nextNow(ReadFirstBlock);
        } else {
            rx.clear();
        }
        return;
    case ReadFirstBlock:
    case CheckPattern: {
        // Too few bytes: the buffer is kept for more to arrive. A malformed full reply is dropped.
        if (rx.count() < FirstBlockReply)
            return;
        if (!Frame::isBlockReply(reply)) {
            rx.clear();
            return;
        }
        engine.exchangeReplyTaken();
        const QByteArray block = reply.first(Frame::BlockSize).toByteArray();
        if (code == ReadFirstBlock) {
            evaluateFirstBlock(block);
            next(ModemOn, 50);
        } else {
            if (block == pattern())
                pass(Check::MemoryTest);
            else
                fail(Check::MemoryTest);
            // The memory test label is set either way, and the test moves on to the download.
            nextNow(AllDownload);
        }
        return;
    }
    case ModemOn:
    case LeaveModem:
    case Registration:
    case Signal:
    case Inputs:
    case MarkRegistered: {
        if (rx.count() < Frame::FrameSize)
            return;
        // The reply is the last six bytes: text of the modem or a late answer before it is no
        // reply.
        const QByteArrayView frame = reply.last(Frame::FrameSize);
        // A frame that does not check out stays in the buffer so more bytes can complete it.
        if (Frame::checkFrame(frame) != Frame::FrameCheck::Ok)
            return;
        const auto b = [&](int i) { return std::uint8_t(frame[i]); };
        if (code == ModemOn || code == LeaveModem) {
            if (b(0) != Frame::ReplyMarker && b(1) != Frame::AckKind) {
                rx.clear();
                return;
            }
            engine.exchangeReplyTaken();
            // The modem is open after the ModemOn acknowledgement and closed after the LeaveModem
            // one. LeaveModem then runs its step again at once.
            m_modemOpen = code == ModemOn;
            if (code == ModemOn) {
                next(ModemImei, 30);
            } else {
                rx.clear();
                engine.stepNow();
            }
            return;
        }
        if (b(0) != Frame::ReplyMarker) {
            rx.clear();
            return;
        }
        // Any checked frame that starts with ReplyMarker counts as the mark's acknowledgement.
        if (code == MarkRegistered) {
            engine.exchangeReplyTaken();
            rx.clear();
            emit registered();
            if (m_markOnly) {
                m_markOnly = false;
                engine.stopExchange();
            } else {
                nextNow(Finish);
            }
            return;
        }
        // A status reply for a different index than the one asked for is dropped.
        const int asked = code == Registration ? 1 : code == Signal ? 3 : 0;
        if (b(2) != asked) {
            rx.clear();
            return;
        }
        const std::uint8_t value = b(3); // read before the buffer is cleared
        engine.exchangeReplyTaken();
        rx.clear();
        evaluateStatus(code, value);
        return;
    }
    default:
        // These codes answer in modem text, not in frames.
        if ((code >= ModemImei && code <= VoiceCall) || code == ModemImsi) {
            evaluateModem(code, reply);
            return;
        }
        rx.clear();
        return;
    }
}

void ProductionTest::evaluateFirstBlock(QByteArrayView block)
{
    // The last four bytes of the block, 252 to 255, hold the minor firmware, boot, major firmware
    // and GSM type.
    const int firmwareMinor = std::uint8_t(block[252]);
    const int boot = std::uint8_t(block[253]);
    const int firmwareMajor = std::uint8_t(block[254]);
    const int type = std::uint8_t(block[255]);
    const int deviceType = m_engine.deviceType();
    pass(Check::PcConnect);
    const QString firmwareText =
        QStringLiteral("GSM firmware: %1.%2").arg(firmwareMajor).arg(firmwareMinor);
    // Firmware major 41 or above passes for device type 71, and 88 or above for the others. This
    // label does not count toward the pass.
    const int lowest = deviceType == 71 ? 41 : 88;
    set(Check::GsmFirmware, firmwareMajor >= lowest ? State::Passed : State::Failed, firmwareText);
    set(Check::GsmType, type == deviceType ? State::Passed : State::Failed,
        QStringLiteral("GSM type: %1").arg(type));
    // Boot has no limit. Its label always turns green once the block arrives.
    pass(Check::GsmBoot, QStringLiteral("GSM BOOT: %1").arg(boot));
    m_record.gsmType = type;
    m_record.gsmBoot = boot;
    // Values above 99 are recorded as 0.
    m_record.firmwareMajor = firmwareMajor > 99 ? 0 : firmwareMajor;
    m_record.firmwareMinor = firmwareMinor > 99 ? 0 : firmwareMinor;
}

// Modem text: each answer begins with the echo of its command. Every read is bounded by what has
// arrived; an answer that does not match yet waits for more bytes or for the repeat.
void ProductionTest::evaluateModem(int code, QByteArrayView reply)
{
    ReceiveBuffer &rx = m_engine.receiveBuffer();
    switch (code) {
    case ModemImei: {
        // The layout is the echo "AT+CGSN" with '\r' at 7, "\r\n" at 8, the IMEI at 10 to 24 and
        // "\r\n\r" at 25. The size test guarantees at least 28 bytes before any index is read.
        if (reply.size() <= 27 || !lettersAt(reply, 3, "CGSN") || reply[7] != '\r' ||
            reply[8] != '\r' || reply[9] != '\n' || !lettersAt(reply, 25, "\r\n\r"))
            return;
        const QString imei = latin(reply.sliced(10, 15));
        rx.clear();
        if (!ProductionLog::validImei(imei)) {
            // The IMEI names the unit's own log file: nothing but 15 digits is taken.
            endFailed(tr("Hibás IMEI a modemtől: nem 15 számjegy."));
            return;
        }
        m_record.imei = imei;
        emit imeiChanged(imei);
        next(ModemRevision, 1);
        return;
    }
    case ModemRevision: {
        // At least 41 bytes are needed, with the revision starting at 10 after the echo and its
        // line end.
        if (reply.size() < 41 || !lettersAt(reply, 3, "CGMR") || !lettersAt(reply, 10, "Revi"))
            return;
        qsizetype end = 10;
        // The revision runs up to '\r', or to the end of what has arrived.
        while (end < reply.size() && reply[end] != '\r') {
            const auto b = std::uint8_t(reply[end]);
            if (b < 9 || b > 250)
                return; // not text: the evaluation stops here
            ++end;
        }
        const QString revision = latin(reply.sliced(10, end - 10));
        const int deviceType = m_engine.deviceType();
        // For device type 71 the label is green only with the prefix "Revision:1137", but
        // acceptedRevision() always accepts that type.
        const bool green = deviceType == 71 ? revision.startsWith(QLatin1String("Revision:1137"))
                                            : acceptedRevision(revision, deviceType);
        set(Check::GsmSoftware, green ? State::Passed : State::Failed,
            QStringLiteral("GSM SW:") + revision);
        rx.clear();
        // An unaccepted revision leaves the code unchanged, so AT+CGMR is repeated until the step
        // limit ends the test or the operator skips it.
        if (acceptedRevision(revision, deviceType)) {
            m_record.modemRevision = revision;
            next(ModemSupply, 1);
        }
        return;
    }
    case ModemSupply: {
        // "+CBC" starts at 9, after the 9-byte echo "AT+CBC\r\r\n".
        if (reply.size() < 24 || !lettersAt(reply, 9, "+CBC"))
            return;
        const qsizetype first = reply.indexOf(',');
        const qsizetype second = first < 0 ? -1 : reply.sliced(first + 1).indexOf(',');
        if (second < 0)
            return;
        // ref is the 4 characters after the second comma. "+CBC: 0,85,4012" gives "4012".
        const qsizetype at = first + 1 + second + 1;
        if (reply.size() < at + 4)
            return;
        m_record.ref = latin(reply.sliced(at, 4));
        rx.clear();
        next(ModemDtmf, 1);
        return;
    }
    case ModemDtmf: {
        // The first 10 bytes are the echo "AT+DDET=1\r".
        const QByteArrayView answer = reply.size() > 10 ? reply.sliced(10) : QByteArrayView();
        if (answer.contains("OK")) {
            pass(Check::DtmfModule);
            next(ModemImsi, 1);
        } else if (answer.contains("ERROR")) {
            // ERROR moves on without setting the label. DtmfModule stays untested, and since it
            // counts, the unit cannot pass.
            next(ModemImsi, 1);
        } else if (reply.size() > 25) {
            rx.clear();
        }
        return;
    }
    case ModemImsi: {
        // The first 8 bytes are the echo "AT+CIMI\r". After an ERROR the code stays, so the query
        // repeats until the step limit or a skip.
        if (reply.size() > 8 && reply.sliced(8).contains("ERROR")) {
            rx.clear();
            emit message(QStringLiteral("SIM card ERROR!"));
            fail(Check::SimCard);
            return;
        }
        if (reply.size() < 25 || !digitsAt(reply, 10, 15))
            return;
        m_record.imsi = latin(reply.sliced(10, 15));
        const QString caption = m_start.simCards.caption(m_record.imsi);
        pass(Check::SimCard, caption);
        emit simCaption(caption);
        // Without a test number the call is left out.
        next(m_record.called ? VoiceCall : LeaveModem, 1);
        return;
    }
    case VoiceCall: {
        if (reply.contains("Call ")) {
            rx.clear(); // the modem's own notice ("Call Ready"), not the call's answer
            return;
        }
        const bool answered = reply.contains("OK");
        // Only the first OK turns the label green, so repeated OKs do not emit checkChanged again.
        if (answered && m_board.state(Check::VoiceCallTest) != State::Passed)
            pass(Check::VoiceCallTest);
        if (reply.contains("+DTMF")) {
            pass(Check::DtmfTest);
            next(LeaveModem, 1);
        } else if (answered) {
            rx.clear(); // the call stands: the key press of the called phone follows
        } else if (reply.contains("ERROR")) {
            rx.clear();
            // After ERROR the dial is sent again when this longer timeout runs out.
            m_engine.setReplyTimeout(100);
        }
        return;
    }
    default:
        return;
    }
}

void ProductionTest::evaluateStatus(int code, std::uint8_t value)
{
    switch (code) {
    case Registration:
        // Only status 1 passes. Every other value shows a message and leaves the code unchanged,
        // so the status is read again.
        if (value == 1) {
            pass(Check::GsmRegistration);
            nextNow(Signal);
            return;
        }
        switch (value) {
        case 0:
            emit message(QStringLiteral("Looking for network connections"));
            break;
        case 2:
            emit message(QStringLiteral("GSM network connection ERROR!"));
            break;
        case 3:
            emit message(QStringLiteral("Registration denied"));
            break;
        case 4:
            emit message(QStringLiteral("Registration Unknown"));
            break;
        case 5:
            emit message(QStringLiteral("Registration roaming"));
            break;
        default:
            break;
        }
        return; // asked again when the timeout runs out
    case Signal:
        // The last value read is recorded. A value of 0 keeps the test asking.
        m_record.networkPower = value;
        emit signalStrength(value);
        if (value >= 1)
            nextNow(Inputs);
        return;
    case Inputs: {
        // InputTest says from each reading whether the input test has ended.
        const bool ended = m_inputs->reading(value);
        for (int input = 1; input <= m_inputs->testedInputs(); ++input) {
            // This relies on Input1 to Input4 being consecutive in the enum.
            const auto check = Check(int(Check::Input1) + input - 1);
            const InputTest::Result result = m_inputs->result(input);
            // A label is emitted only when its state changes, so repeated readings do not repeat
            // signals.
            if (result == InputTest::Result::Passed && m_board.state(check) != State::Passed)
                pass(check);
            else if (result == InputTest::Result::Failed && m_board.state(check) != State::Failed)
                fail(check);
        }
        if (ended) {
            emit message(QString());
            nextNow(Output);
        } else if (m_inputs->askedInput() > 0) {
            emit askInput(m_inputs->askedInput());
            emit message(
                QStringLiteral("Please short circuit INPUT %1.").arg(m_inputs->askedInput()));
        }
        return;
    }
    default:
        return;
    }
}

void ProductionTest::allDownloadFinished(bool dtmfSent, bool sirenSent)
{
    // A late or repeated report outside the download is ignored.
    if (!m_running || !m_downloading)
        return;
    m_downloading = false;
    set(Check::DtmfVoice, dtmfSent ? State::Passed : State::Failed);
    set(Check::SirenVoice, sirenSent ? State::Passed : State::Failed);
    // MemoryFill fails when no clockSet arrived during the download.
    if (m_board.state(Check::MemoryFill) != State::Passed)
        fail(Check::MemoryFill);
    m_engine.receiveBuffer().clear();
    m_engine.continueExchange(Registration, false);
    m_engine.setReplyTimeout(50);
}

void ProductionTest::answerOutput(const QString &answer)
{
    // Empty answers are ignored, and so is an answer when no question is open.
    if (!m_running || !m_waitingForOutput || answer.isEmpty())
        return;
    m_waitingForOutput = false;
    finalChecks(answer);
}

void ProductionTest::finalChecks(const QString &outputAnswer)
{
    // Only "Y", in either case, passes OUT1.
    if (outputAnswer.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0)
        pass(Check::Output1);
    else
        fail(Check::Output1);
    const int deviceType = m_engine.deviceType();
    // With no call there was no way to detect DTMF, so that label is set to green. It does not
    // count toward the pass.
    if (!m_record.called)
        pass(Check::DtmfTest);
    // Device types other than 71 and 72 get Input3 and Input4 set to green, since they are not
    // tested here.
    if (deviceType != 72 && deviceType != 71) {
        pass(Check::Input3);
        pass(Check::Input4);
        if (deviceType == 74)
            pass(Check::DtmfTest);
    }
    if (!m_board.passes(m_start.ledOk)) {
        endFailed(QStringLiteral("ERROR!!!!!!!!!!!"));
        return;
    }
    m_engine.receiveBuffer().clear();
    // The code is set to Records so that configurationOverwritten() and cancel() see the test's
    // final step.
    m_engine.setCommandCode(Records);
    writeRecords();
}

void ProductionTest::writeRecords()
{
    // The time is frozen first, so the record and any later failure report the same seconds.
    m_secondsAtEnd = seconds();
    m_record.testSeconds = m_secondsAtEnd;
    m_record.finished = m_clock.now();
    ProductionLogWriter &logs = *m_logs;
    if (!logs.writeRecord(m_record, m_engine.deviceType())) {
        // A pass that is not on record is no pass.
        endFailed(logs.errorText());
        return;
    }
    // The registered mark is written only after the record is on disk.
    m_engine.continueExchange(MarkRegistered, true);
}

void ProductionTest::endFailed(const QString &reason)
{
    // A failure after writeRecords() keeps the time it had already frozen.
    if (m_secondsAtEnd < 0)
        m_secondsAtEnd = seconds();
    stop();
    ProductionLogWriter &logs = *m_logs;
    QString text = reason;
    // If the failed line cannot be logged, the reason is added to the message instead of being
    // lost.
    if (!logs.logFailed(m_clock.now(), m_record.imei))
        text += QLatin1Char('\n') + logs.errorText();
    emit message(text);
    emit finished(false, text);
}

void ProductionTest::endPassed()
{
    m_running = false;
    m_engine.stopExchange();
    // Service mode also has the engine erase its logs once the test has passed.
    if (m_start.serviceMode)
        m_engine.eraseLogs();
    ProductionLogWriter &logs = *m_logs;
    // If the passed line cannot be logged, the test reports a failure even though the record is
    // already written, and the passed count does not grow.
    if (!logs.logPassed(m_clock.now(), m_record.imei, m_record.imsi)) {
        const QString text = logs.errorText();
        emit message(text);
        emit finished(false, text);
        return;
    }
    ++m_passedCount;
    emit finished(true, QStringLiteral("Successful test!"));
}

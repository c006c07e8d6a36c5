/*
 * Runs a communicator firmware update as an exchange driven by the CommandEngine. Its step and
 * evaluate calls are dispatched on the engine's current command code. queryProcessor stores the
 * device's FirmwareChoice. start() then loads the image and walks through FirmwareStart,
 * FirmwareBlocks (256-byte blocks, either raw with a one-byte echo or as framed pages) and
 * FirmwareProgramming. The engine's version read then hands the new firmware number to
 * versionRead, and a match can go on to a voice menu upload. fail() and exit() reset the shared
 * state and emit finished().
 */
#include "FirmwareUpdate.h"

#include "FirmwareImageStore.h"
#include "VoiceUpload.h"
#include "app/SerialLink.h"
#include "link/CommandEngine.h"
#include "link/Frame.h"
#include "link/ReceiveBuffer.h"

#include <QCoreApplication>

namespace {
// These are reply timeouts in engine ticks for each stage. AckSize is the single byte that each
// start or block request waits for.
constexpr int QueryTimeoutTicks = 5;
constexpr int RawStartTimeoutTicks = 50;
constexpr int RawBlockTimeoutTicks = 120;
constexpr int PacketTimeoutTicks = 10;
constexpr int AckSize = 1;

const QString MemoryDownload = QStringLiteral("Memory Download");
const QString ProgrammingHeadline = QStringLiteral("FPGA Download please wait...");
const QString RawError = QStringLiteral("ERROR please check communication");
const QString PacketError = QStringLiteral("ERROR communication!");
const QString FaultFirmware = QStringLiteral("FAULT FIRMWARE");

QByteArray identifyFrame()
{
    return Frame::encode(0, Frame::Command::Identify, 0, 0);
}
} // namespace

FirmwareUpdate::FirmwareUpdate(CommandEngine &engine, const FirmwareImageStore &store,
                               std::array<QString, 4> modelNames, QObject *parent)
    : QObject(parent), m_channel(engine), m_store(store), m_modelNames(std::move(modelNames))
{
    engine.addExchange(this);
    // The versionChecked connection is how the version read after programming reaches versionRead;
    // VersionCheck itself is not among the codes handled here.
    connect(&engine, &CommandEngine::versionChecked, this, &FirmwareUpdate::versionRead);
}

FirmwareUpdate::~FirmwareUpdate() = default;

bool FirmwareUpdate::handles(int code) const
{
    return code == CommandEngine::ProcessorQuery || code == CommandEngine::FirmwareStart ||
           code == CommandEngine::FirmwareBlocks || code == CommandEngine::FirmwareProgramming;
}

bool FirmwareUpdate::rawFormat() const
{
    // Devices below firmware 82 take the raw format: bare 256-byte blocks, each answered with the
    // low byte of the block number.
    return m_channel.engine().firmwareVersion() < 82;
}

bool FirmwareUpdate::highSpeed() const
{
    // High speed needs a USB link, device firmware 86 or later, and no fallback yet in this
    // transfer.
    return m_usb && !m_noHighSpeed && m_channel.engine().firmwareVersion() >= 86;
}

QString FirmwareUpdate::mustUpdateAgain() const
{
    return tr("A firmware frissítés nem fejeződött be: a modult újra frissíteni kell, mielőtt "
              "használatba kerül!");
}

// --- processor query ---------------------------------------------------------------------

void FirmwareUpdate::queryProcessor()
{
    // Clearing the earlier result means start() refuses until a new reply has been accepted.
    m_info.reset();
    m_firstUncheckedReply.reset();
    m_choice = FirmwareChoice();
    m_channel.start(CommandEngine::ProcessorQuery, true);
}

void FirmwareUpdate::evaluateProcessor()
{
    const ReceiveBuffer &rx = m_channel.received();
    // A short reply waits for more bytes. A reply longer than one frame is thrown away and nothing
    // is taken from it.
    if (rx.count() < Frame::FrameSize)
        return;
    if (rx.count() > Frame::FrameSize) {
        m_channel.clearReceived();
        return;
    }
    const int firmware = m_channel.engine().firmwareVersion();
    std::optional<ProcessorInfo> info;
    FirmwareChoice choice;
    // These devices answer without a usable checksum: a reply is trusted only when the next
    // one says the same.
    const bool unchecked = firmware == 29 || firmware == 68;
    const std::optional<ProcessorInfo> raw = ProcessorInfo::fromUncheckedReply(rx.bytes());
    // The unchecked path applies only when the bytes match a row of the unchecked table other than
    // hardware 75. Anything else falls through to the checksum test below.
    if (unchecked && raw && FirmwareChoice::chooseUnchecked(*raw).known &&
        !(raw->processor == 10 && raw->hardware == 75)) {
        m_channel.replyTaken();
        m_channel.clearReceived();
        // A reply that differs from the stored one replaces it, and the query is asked again at
        // once. For replies A, B, B, the third is the one accepted.
        if (!m_firstUncheckedReply || !(*m_firstUncheckedReply == *raw)) {
            m_firstUncheckedReply = raw;
            m_channel.stepNow();
            return;
        }
        info = raw;
        choice = m_compact ? FirmwareChoice::chooseCompact(*raw, m_store, m_reduced)
                           : FirmwareChoice::chooseUnchecked(*raw);
    } else {
        info = ProcessorInfo::fromReply(rx.bytes());
        m_channel.clearReceived();
        // A reply that fails its checksum is discarded without replyTaken, so the query is left to
        // its timeout.
        if (!info)
            return;
        m_channel.replyTaken();
        choice = m_compact ? FirmwareChoice::chooseCompact(*info, m_store, m_reduced)
                           : FirmwareChoice::choose(*info, m_store, m_modelNames);
    }
    m_info = info;
    m_choice = choice;
    m_channel.stop();
    if (choice.known)
        m_channel.setReplyTimeout(2);
    // Only a checksum-verified reply is reported as processor data.
    if (!unchecked)
        emit processorReported(*info);
    emit choiceMade(choice);
    // Compact processor-11 devices start at once; with no slot set, start() ends with the FAULT
    // FIRMWARE outcome.
    if (choice.startAtOnce)
        start();
}

// --- download ------------------------------------------------------------------------------

void FirmwareUpdate::start()
{
    // Nothing has started: the outcome alone says it, once.
    const auto refuse = [this](const QString &detail) {
        m_running = false;
        emit finished(false, detail.isEmpty() ? FaultFirmware
                                              : FaultFirmware + QLatin1Char('\n') + detail);
    };
    // A busy engine is refused with its own text, and m_running is left as it was.
    if (m_channel.engine().isBusy()) {
        emit finished(false, m_channel.engine().refusalText());
        return;
    }
    if (!m_choice.slot) {
        refuse(tr("Ehhez a processzorhoz nincs firmware kép."));
        return;
    }
    const FirmwareImageStore::Loaded loaded = m_store.load(*m_choice.slot);
    if (!loaded.ok()) {
        refuse(loaded.error);
        return;
    }
    // Every per-transfer counter and flag is reset here, so a new start never carries over an
    // earlier transfer's page, fallback or programming state.
    m_image = loaded.bytes;
    m_imageVersion = m_store.numericVersion(*m_choice.slot);
    m_blockIndex = 0;
    m_page = FirstPage;
    m_sendCounter = 0;
    m_awaitingAck = false;
    m_noHighSpeed = false;
    m_sentToDevice = false;
    m_downloadComplete = false;
    m_versionPending = false;
    m_kind = ProgrammingKind::Standard;
    m_repeats = 0;
    m_running = true;
    emit headline(MemoryDownload);
    // The progress maximum is RawBlocks for the raw format and 256 pages otherwise.
    emit progressChanged(0, rawFormat() ? RawBlocks : FirmwareImageStore::PageCount);
    m_channel.start(CommandEngine::FirmwareStart, true);
}

void FirmwareUpdate::stepStart()
{
    SerialLink &link = m_channel.link();
    if (rawFormat()) {
        // Repeated on every timeout until the device answers anything.
        m_channel.sendRequest(
            Frame::encode(0, Frame::Command::RawUploadStart, FirstPage >> 8, FirstPage & 0xFF),
            AckSize);
        m_channel.setReplyTimeout(RawStartTimeoutTicks);
        return;
    }
    // Every framed transfer begins at normal baud. The HighSpeed notice asks the device to switch,
    // and stepBlocks raises the local baud just before each page.
    link.setBaudRate(m_channel.normalBaud());
    if (highSpeed())
        m_channel.sendNotice(Frame::encode(0x55, Frame::Command::HighSpeed, 0, 0));
    // No answer is awaited in the framed format: switching the code makes the following step send
    // the first page.
    m_channel.setCode(CommandEngine::FirmwareBlocks);
    m_channel.setReplyTimeout(PacketTimeoutTicks);
}

void FirmwareUpdate::evaluateStart()
{
    // Any byte counts as the answer to the raw start; its value is not checked.
    if (m_channel.received().count() == 0)
        return;
    m_channel.replyTaken();
    m_channel.clearReceived();
    m_channel.setCode(CommandEngine::FirmwareBlocks);
    m_channel.stepNow();
}

void FirmwareUpdate::stepBlocks()
{
    if (rawFormat()) {
        // If an acknowledgement is still awaited when the step comes round again, the block's
        // timeout has passed without one.
        if (m_awaitingAck) {
            // No acknowledgement in time: the device is not programmed with a partial image.
            fail(RawError);
            return;
        }
        if (m_blockIndex >= RawBlocks) {
            m_downloadComplete = true;
            m_channel.setCode(CommandEngine::FirmwareProgramming);
            m_channel.stepNow();
            return;
        }
        m_sentToDevice = true;
        m_awaitingAck = true;
        // Block n covers image bytes 256·n to 256·n+255. The index is advanced before the reply
        // arrives, so evaluateBlocks checks the answer against m_blockIndex - 1.
        m_channel.sendRequest(m_image.sliced(256 * m_blockIndex, 256), AckSize);
        ++m_blockIndex;
        m_channel.setReplyTimeout(RawBlockTimeoutTicks);
        return;
    }

    SerialLink &link = m_channel.link();
    // m_sendCounter counts the sends of the current page and is reset by each acknowledgement, so
    // both limits apply per page. At FallbackSend the page goes at normal baud; at GiveUpSend the
    // transfer fails.
    ++m_sendCounter;
    if (m_sendCounter >= GiveUpSend) {
        fail(PacketError);
        return;
    }
    if (m_sendCounter == FallbackSend) {
        // The device did not take the high speed: the rest of this transfer stays at normal.
        m_noHighSpeed = true;
        link.setBaudRate(m_channel.normalBaud());
    } else if (highSpeed()) {
        link.setBaudRate(EngineChannel::HighBaud);
    }
    const QByteArray packet = Frame::writeBlock(
        std::uint16_t(m_page), QByteArrayView(m_image).sliced(256 * m_blockIndex, 256));
    // The packet's first byte is kept, because isBlockAck compares the device's reply with it.
    m_lastSum = std::uint8_t(packet[0]);
    m_sentToDevice = true;
    m_channel.sendRequest(packet, AckSize);
    m_channel.setReplyTimeout(PacketTimeoutTicks);
}

void FirmwareUpdate::evaluateBlocks()
{
    const ReceiveBuffer &rx = m_channel.received();
    if (rawFormat()) {
        if (!m_awaitingAck || rx.count() == 0)
            return;
        // After block 0 is sent, m_blockIndex is 1, so the device must answer with the single byte
        // 0x00. Only the low 8 bits of the index are compared.
        const bool right = rx.count() == 1 && rx.at(0) == std::uint8_t(m_blockIndex - 1);
        m_channel.replyTaken();
        m_channel.clearReceived();
        if (!right) {
            fail(RawError);
            return;
        }
        m_awaitingAck = false;
        emit progressChanged(m_blockIndex, RawBlocks);
        m_channel.stepNow();
        return;
    }
    if (!Frame::isBlockAck(rx.bytes(), m_lastSum)) {
        // Anything but the one right byte is discarded; the page goes again on the timeout.
        m_channel.clearReceived();
        return;
    }
    m_channel.replyTaken();
    m_channel.clearReceived();
    // An acknowledged page clears the send count and moves both the image block and the device
    // page on by one.
    m_sendCounter = 0;
    ++m_blockIndex;
    ++m_page;
    emit progressChanged(m_blockIndex, FirmwareImageStore::PageCount);
    // After all 256 pages, the next step runs under FirmwareProgramming, which sends the FPGA
    // start.
    if (m_blockIndex >= FirmwareImageStore::PageCount) {
        m_downloadComplete = true;
        m_channel.setCode(CommandEngine::FirmwareProgramming);
        m_channel.setReplyTimeout(2);
        return;
    }
    m_channel.stepNow();
}

// --- programming and the version read ------------------------------------------------------

void FirmwareUpdate::startProgramming(ProgrammingKind kind, int repeats)
{
    if (!m_downloadComplete) {
        emit finished(false, tr("A programozás csak egy teljes firmware letöltés után "
                                "indítható."));
        return;
    }
    m_kind = kind;
    // A negative repeat count is treated as none.
    m_repeats = std::max(0, repeats);
    // m_running follows whether the engine accepted the command.
    m_running = m_channel.start(CommandEngine::FirmwareProgramming, true);
}

void FirmwareUpdate::sendProgramming()
{
    // The headline and programmingStarted go out on the first send, and again on any send with no
    // repeats left.
    if (m_repeats == 0 || !m_versionPending) {
        emit headline(ProgrammingHeadline);
        emit programmingStarted();
    }
    m_versionPending = true;
    // Qzen programming sends 0xBB as the first data byte; every other kind sends 0xAA.
    const std::uint8_t kind = m_kind == ProgrammingKind::Qzen ? 0xBB : 0xAA;
    m_channel.sendNotice(Frame::encode(0, Frame::Command::FpgaStart, kind, 0));
    // With repeats = 2, the notice goes out three times, one reply timeout apart, before the
    // version read starts.
    if (m_repeats > 0) {
        --m_repeats;
        m_channel.setReplyTimeout(m_channel.defaultReplyTimeout());
        return;
    }
    // The version read repeats until the device, busy programming, answers again.
    m_channel.setCode(CommandEngine::VersionCheck);
    m_channel.setReplyTimeout(m_channel.defaultReplyTimeout());
}

void FirmwareUpdate::versionRead(int firmware)
{
    // Version results from other engine commands are ignored; only the one read after programming
    // is taken.
    if (!m_versionPending)
        return;
    m_versionPending = false;
    m_running = false;
    if (firmware == m_imageVersion) {
        // A firmware number of 89 is shown as 8.9.
        m_updateText = tr("Firmware frissítés sikeres! Új firmware verzió: %1.%2")
                           .arg(firmware / 10)
                           .arg(firmware % 10);
        // The voice menu follows only when an uploader and a file source were set and the menu was
        // not switched off. m_updateText is kept for the menu's outcome.
        if (m_voice && m_menuFile && !m_voiceMenuDisabled) {
            emit headline(QStringLiteral("Download VOICE MENU"));
            m_running = true;
            m_voiceMenuRunning = true;
            // A refused file ends through voiceMenuEnded.
            m_voice->start(VoiceTarget::VoiceMenu, m_menuFile());
            return;
        }
        emit finished(true, m_updateText);
        return;
    }
    // Any other number fails, and the text gives both numbers and the warning that the module must
    // be updated again.
    emit finished(false, tr("A modul a frissítés után a(z) %1 firmware számot jelenti, nem a "
                            "várt %2-t.")
                                 .arg(firmware)
                                 .arg(m_imageVersion) +
                             QLatin1Char('\n') + mustUpdateAgain());
}

void FirmwareUpdate::setVoiceMenu(VoiceUpload *upload, std::function<QString()> menuFile)
{
    m_voice = upload;
    m_menuFile = std::move(menuFile);
    if (m_voice)
        connect(m_voice, &VoiceUpload::progressChanged, this, [this](int value, int maximum) {
            if (m_voiceMenuRunning)
                emit progressChanged(value, maximum);
        });
    if (m_voice)
        connect(m_voice, &VoiceUpload::finished, this, &FirmwareUpdate::voiceMenuEnded);
}

// The firmware is in; the voice menu's outcome is said beside it.
void FirmwareUpdate::voiceMenuEnded(bool ok, const QString &text)
{
    // Upload endings outside this update's voice menu are ignored.
    if (!m_voiceMenuRunning)
        return;
    m_voiceMenuRunning = false;
    m_running = false;
    // The overall result is the voice menu's, with the firmware success text kept in front of it.
    emit finished(ok, m_updateText + QLatin1Char('\n') + QStringLiteral("VOICE MENU: ") + text);
}

// --- endings -------------------------------------------------------------------------------

void FirmwareUpdate::fail(const QString &text)
{
    m_channel.stop();
    // The baud goes back to normal in case a page was sent at high speed.
    m_channel.link().setBaudRate(m_channel.normalBaud());
    m_running = false;
    m_versionPending = false;
    m_awaitingAck = false;
    m_sendCounter = 0;
    emit headline(text);
    emit progressChanged(0, FirmwareImageStore::PageCount);
    // The update-again warning is added only once a block has been sent to the device.
    emit finished(false, m_sentToDevice ? text + QLatin1Char('\n') + mustUpdateAgain() : text);
}

void FirmwareUpdate::exit()
{
    // While the voice menu runs the firmware is already in, so only the upload is stopped.
    if (m_voiceMenuRunning) {
        m_voice->exit(); // ends through voiceMenuEnded
        return;
    }
    const int code = m_channel.engine().commandCode();
    // The version read counts as this update's only while it is pending; other commands on the
    // engine are not stopped.
    const bool ours = handles(code) || (m_versionPending && code == CommandEngine::VersionCheck);
    if (ours)
        m_channel.stop();
    // With nothing running and no version read pending, there is no outcome to report.
    if (!m_running && !m_versionPending)
        return;
    m_channel.link().setBaudRate(m_channel.normalBaud());
    m_running = false;
    m_versionPending = false;
    m_awaitingAck = false;
    const QString text = QCoreApplication::translate("CommandEngine", "Megszakítva");
    emit finished(false, m_sentToDevice ? text + QLatin1Char('\n') + mustUpdateAgain() : text);
}

// --- engine dispatch -----------------------------------------------------------------------

void FirmwareUpdate::step(CommandEngine &engine)
{
    // Both step and evaluate go by the engine's current code, so a setCode in one stage routes the
    // next call to the next stage.
    stepCode(engine.commandCode());
}

void FirmwareUpdate::stepCode(int code)
{
    switch (code) {
    case CommandEngine::ProcessorQuery:
        m_channel.sendRequest(identifyFrame(), Frame::FrameSize);
        m_channel.setReplyTimeout(QueryTimeoutTicks);
        break;
    case CommandEngine::FirmwareStart:
        stepStart();
        break;
    case CommandEngine::FirmwareBlocks:
        stepBlocks();
        break;
    case CommandEngine::FirmwareProgramming:
        sendProgramming();
        break;
    default:
        break;
    }
}

void FirmwareUpdate::evaluate(CommandEngine &engine)
{
    evaluateCode(engine.commandCode());
}

void FirmwareUpdate::evaluateCode(int code)
{
    switch (code) {
    case CommandEngine::ProcessorQuery:
        evaluateProcessor();
        break;
    case CommandEngine::FirmwareStart:
        evaluateStart();
        break;
    case CommandEngine::FirmwareBlocks:
        evaluateBlocks();
        break;
    default:
        // Replies under other codes, such as FirmwareProgramming, are dropped.
        m_channel.clearReceived();
        break;
    }
}

QString FirmwareUpdate::activity(int) const
{
    return tr("Firmware frissítés");
}

bool FirmwareUpdate::cancel(CommandEngine &engine)
{
    // VersionCheck is not in handles(), so cancel returns false during the version read; exit()
    // covers that case when it is called directly.
    if (!handles(engine.commandCode()))
        return false;
    exit();
    return true;
}

/*
 * Uploads a sound into a fixed page range of the device, run as an exchange on the command engine.
 * start reads the WAV, cuts it into 256-byte blocks with blocksFor and begins with the VoiceStart
 * code. The engine then alternates step, which sends, with evaluate, which judges the reply. Below
 * firmware number 82 a raw start command is followed by bare blocks, each acknowledged by one
 * counting byte. From 82 on, addressed block packets are each acknowledged against their sum,
 * resent until acknowledged, and over USB from 86 on they go at high speed. Every ending runs
 * through finish, which restores the normal baud rate and emits finished.
 */
#include "VoiceUpload.h"

#include "WavFile.h"
#include "app/SerialLink.h"
#include "link/CommandEngine.h"
#include "link/Frame.h"
#include "link/ReceiveBuffer.h"

#include <QCoreApplication>

namespace {
constexpr int RawStartTimeoutTicks = 50;
constexpr int RawBlockTimeoutTicks = 120;
constexpr int PacketStartTimeoutTicks = 15;
constexpr int AckSize = 1;
constexpr int DtmfFirstPage = 0xFE0;
constexpr int SamplesPerSecond = 8000;
} // namespace

const QList<VoiceTargetInfo> &VoiceUpload::targets()
{
    // The siren ends where the DTMF set begins, so that neither overwrites the other.
    static const QList<VoiceTargetInfo> table = {
        {VoiceTarget::Message1, QStringLiteral("message1"), 0x100, 511},
        {VoiceTarget::Message2, QStringLiteral("message2"), 0x300, 255},
        {VoiceTarget::Message3, QStringLiteral("message3"), 0x400, 255},
        {VoiceTarget::Message4, QStringLiteral("message4"), 0x500, 255},
        {VoiceTarget::Message5, QStringLiteral("message5"), 0x600, 255},
        {VoiceTarget::Message6, QStringLiteral("message6"), 0x700, 255},
        {VoiceTarget::Message7, QStringLiteral("message7"), 0x800, 255},
        {VoiceTarget::Siren, QStringLiteral("siren"), 0xF00, DtmfFirstPage - 0xF00},
        {VoiceTarget::Dtmf, QStringLiteral("dtmf"), DtmfFirstPage, 255},
        {VoiceTarget::VoiceMenu, QStringLiteral("menu"), 0x2000, 4351},
    };
    return table;
}

const VoiceTargetInfo &VoiceUpload::info(VoiceTarget target)
{
    for (const VoiceTargetInfo &i : targets())
        if (i.target == target)
            return i;
    // A target without an entry falls back to the first entry, message 1.
    return targets().first();
}

std::optional<VoiceTarget> VoiceUpload::targetNamed(const QString &name)
{
    for (const VoiceTargetInfo &i : targets())
        if (i.name.compare(name, Qt::CaseInsensitive) == 0)
            return i.target;
    return std::nullopt;
}

QString VoiceUpload::voiceMenuFileName(int languageCode)
{
    // Code 0 gives the "hu" file, code 4 the "it" file, and any other code the "en" file.
    switch (languageCode) {
    case 0:
        return QStringLiteral("menu_hu.wav");
    case 4:
        return QStringLiteral("menu_it.wav");
    default:
        return QStringLiteral("menu_en.wav");
    }
}

QList<QByteArray> VoiceUpload::blocksFor(const QByteArray &samples, int mostBlocks)
{
    QList<QByteArray> blocks;
    for (qsizetype at = 0; at < samples.size() && blocks.size() < mostBlocks; at += 256) {
        QByteArray block = samples.mid(at, 256);
        // Sample bytes of 0xFF become 0xFE, so 0xFF in the upload appears only as padding or as
        // the end mark.
        block.replace(char(0xFF), char(0xFE));
        if (block.size() < 256) {
            block.append(QByteArray(256 - block.size(), char(0xFF)));
            // A short last block is padded with 0xFF. For example, 600 samples give blocks at 0,
            // 256 and 512, and the third has 88 samples followed by 168 bytes of 0xFF.
            std::fill(block.end() - 3, block.end(), char(0xFF));
        }
        blocks << block;
    }
    // Every sound ends with 0xFF: a sound of whole blocks gets a block of its own for it, or,
    // where the target is full, its last three bytes.
    if (blocks.isEmpty() || std::uint8_t(blocks.last().back()) != 0xFF) {
        if (blocks.size() < mostBlocks)
            blocks << QByteArray(256, char(0xFF));
        else
            std::fill(blocks.last().end() - 3, blocks.last().end(), char(0xFF));
    }
    return blocks;
}

double VoiceUpload::mostSeconds(VoiceTarget target)
{
    // For example, message 1 holds 511 × 256 / 8000 ≈ 16.35 s and the other messages 255 × 256 /
    // 8000 ≈ 8.16 s.
    return info(target).mostBlocks * 256.0 / SamplesPerSecond;
}

WavFile::Sound VoiceUpload::soundFor(VoiceTarget target, const QString &path)
{
    // The byte limit is the target's whole capacity; a longer file comes back marked as cut.
    return WavFile::readForUpload(path, qint64(info(target).mostBlocks) * 256);
}

VoiceUpload::VoiceUpload(CommandEngine &engine, QObject *parent)
    : QObject(parent), m_channel(engine)
{
    // Registration lets the engine route the VoiceStart and VoiceBlocks codes to this object.
    engine.addExchange(this);
}

VoiceUpload::~VoiceUpload() = default;

bool VoiceUpload::handles(int code) const
{
    return code == CommandEngine::VoiceStart || code == CommandEngine::VoiceBlocks;
}

bool VoiceUpload::rawFormat() const
{
    return m_channel.engine().firmwareVersion() < 82;
}

bool VoiceUpload::highSpeed() const
{
    return m_usb && m_channel.engine().firmwareVersion() >= 86;
}

bool VoiceUpload::start(VoiceTarget target, const QString &path)
{
    const VoiceTargetInfo &t = info(target);
    // A busy engine refuses before any file is read, and finished reports the refusal.
    if (m_channel.engine().isBusy()) {
        emit finished(false, m_channel.engine().refusalText());
        return false;
    }
    const WavFile::Sound sound = soundFor(target, path);
    if (!sound.ok()) {
        emit finished(false, sound.error);
        return false;
    }
    // Cut, the message would end mid-word on the device: only the siren may be.
    if (sound.cut && target != VoiceTarget::Siren) {
        emit finished(
            false, tr("A hang túl hosszú (%1 mp); ide legfeljebb %2 mp fér. Semmi sem "
                      "lett elküldve.")
                       .arg(QString::number(double(sound.fileSamples) / SamplesPerSecond, 'f', 1),
                            QString::number(mostSeconds(target), 'f', 1)));
        return false;
    }
    if (sound.cut && target == VoiceTarget::Siren)
        emit notice(tr("A szirénahang hosszabb %1 blokknál: a vége elmarad, hogy a DTMF hangokat "
                       "ne írja felül.")
                        .arg(t.mostBlocks));
    m_blocks = blocksFor(sound.samples, t.mostBlocks);
    m_firstPage = t.firstPage;
    m_index = 0;
    m_sendCounter = 0;
    m_awaitingAck = false;
    m_error = false;
    // In the raw format the device acknowledges each block with one byte that starts at the low
    // byte of the first page and counts up, wrapping at 0xFF. For example, message 2 at 0x300
    // expects 0x00, then 0x01, and so on.
    m_expected = std::uint8_t(m_firstPage & 0xFF);
    m_running = true;
    emit progressChanged(0, int(m_blocks.size()));
    m_channel.start(CommandEngine::VoiceStart, true);
    return true;
}

void VoiceUpload::step(CommandEngine &engine)
{
    stepCode(engine.commandCode());
}

void VoiceUpload::stepCode(int code)
{
    if (code == CommandEngine::VoiceBlocks) {
        stepBlocks();
        return;
    }
    if (rawFormat()) {
        // The raw start carries the first page, high byte first, and waits for one reply byte.
        // evaluateCode accepts any byte and moves on to the blocks.
        m_channel.sendRequest(Frame::encode(0, Frame::Command::RawUploadStart,
                                            std::uint8_t(m_firstPage >> 8),
                                            std::uint8_t(m_firstPage & 0xFF)),
                              AckSize);
        m_channel.setReplyTimeout(RawStartTimeoutTicks);
        return;
    }
    // The packet format does not wait for a start reply. The rate is set to normal so that the
    // high-speed notice goes out at the speed the device is listening at. The switch to HighBaud
    // happens only at the first stepBlocks, after the notice.
    m_channel.link().setBaudRate(m_channel.normalBaud());
    if (highSpeed())
        m_channel.sendNotice(Frame::encode(0x55, Frame::Command::HighSpeed, 0, 0));
    m_channel.setCode(CommandEngine::VoiceBlocks);
    m_channel.setReplyTimeout(PacketStartTimeoutTicks);
}

void VoiceUpload::stepBlocks()
{
    if (rawFormat()) {
        if (m_awaitingAck) {
            // No answer in time: the block counts as badly sent, the upload goes on.
            m_error = true;
            blockDone();
            return;
        }
        m_awaitingAck = true;
        // The same block is not resent. After a timeout the next step marks an error and moves on
        // to the next block.
        m_channel.sendRequest(m_blocks.at(m_index), AckSize);
        m_channel.setReplyTimeout(RawBlockTimeoutTicks);
        return;
    }
    if (highSpeed())
        m_channel.link().setBaudRate(EngineChannel::HighBaud);
    // The counter goes up on each send and back to zero on each acknowledged block. Because it is
    // raised before the check, one block gets at most GiveUpSend − 1 sends before the upload
    // fails.
    if (++m_sendCounter >= GiveUpSend) {
        finish(false, QStringLiteral("ERROR_WAV_UPload"));
        return;
    }
    const QByteArray packet =
        Frame::writeBlock(std::uint16_t(m_firstPage + m_index), m_blocks.at(m_index));
    // The first byte of the packet is kept so that evaluateCode can match the acknowledgement
    // against it.
    m_lastSum = std::uint8_t(packet[0]);
    m_channel.sendRequest(packet, AckSize);
    // A shorter wait is used at the high rate. A timeout runs this step again and resends the same
    // block, because m_index has not moved.
    m_channel.setReplyTimeout(m_channel.link().baudRate() == EngineChannel::HighBaud ? 20 : 50);
}

void VoiceUpload::evaluate(CommandEngine &engine)
{
    evaluateCode(engine.commandCode());
}

void VoiceUpload::evaluateCode(int code)
{
    const ReceiveBuffer &rx = m_channel.received();
    if (code == CommandEngine::VoiceStart) {
        // Any reply byte ends the start phase; its value is not checked.
        if (rx.count() == 0)
            return;
        m_channel.replyTaken();
        m_channel.clearReceived();
        m_channel.setCode(CommandEngine::VoiceBlocks);
        m_channel.stepNow();
        return;
    }
    if (rawFormat()) {
        if (!m_awaitingAck || rx.count() == 0)
            return;
        // A missing, extra or wrong acknowledgement byte only marks the transfer as bad. The
        // upload still goes on, and the error is reported at the end.
        if (rx.count() != 1 || rx.at(0) != m_expected)
            m_error = true;
        m_channel.replyTaken();
        m_channel.clearReceived();
        blockDone();
        return;
    }
    // A reply that does not acknowledge the last sum is discarded without advancing. The block is
    // then sent again when the timeout runs stepBlocks.
    if (!Frame::isBlockAck(rx.bytes(), m_lastSum)) {
        m_channel.clearReceived();
        return;
    }
    m_channel.replyTaken();
    m_channel.clearReceived();
    m_sendCounter = 0;
    blockDone();
}

void VoiceUpload::blockDone()
{
    m_awaitingAck = false;
    // m_expected is a uint8_t, so it wraps from 0xFF to 0x00, as the device's counter does.
    ++m_expected;
    ++m_index;
    emit progressChanged(m_index, int(m_blocks.size()));
    if (m_index >= m_blocks.size()) {
        if (m_error)
            finish(false, tr("Hibás átvitel"));
        else
            finish(true, tr("Hangfeltöltés sikeres!"));
        return;
    }
    // The next block is sent at once instead of waiting for the next tick.
    m_channel.stepNow();
}

void VoiceUpload::finish(bool ok, const QString &text)
{
    m_channel.stop();
    // Every ending, successful or not, returns the link to the normal rate, so a high-speed upload
    // never leaves the link at HighBaud.
    m_channel.link().setBaudRate(m_channel.normalBaud());
    m_running = false;
    m_awaitingAck = false;
    m_sendCounter = 0;
    emit finished(ok, text);
}

void VoiceUpload::exit()
{
    // An upload that is not running emits nothing, so finished is never reported twice.
    if (!m_running)
        return;
    finish(false, QCoreApplication::translate("CommandEngine", "Megszakítva"));
}

QString VoiceUpload::activity(int) const
{
    return tr("Hangfeltöltés");
}

bool VoiceUpload::cancel(CommandEngine &engine)
{
    // Returning false for codes it does not handle leaves those commands to their own exchange.
    if (!handles(engine.commandCode()))
        return false;
    exit();
    return true;
}

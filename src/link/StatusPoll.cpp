#include "StatusPoll.h"

#include "CommandEngine.h"
#include "Frame.h"
#include "diagnostics/StatusReport.h"

namespace {
// The engine's reply timeout after a good reply: also the pause between two rounds.
constexpr int TicksAfterReply = 5;
} // namespace

StatusPoll::StatusPoll(QObject *parent) : QObject(parent) {}

bool StatusPoll::handles(int code) const
{
    return code == CommandEngine::StatusPoll;
}

bool StatusPoll::start(CommandEngine &engine)
{
    if (!engine.admit())
        return false;
    m_index = 0;
    m_size = StatusReport::blockSize(engine.deviceType(), engine.firmwareVersion());
    m_bytes = QByteArray(m_size, '\0');
    m_rounds = 0;
    engine.receiveBuffer().clear();
    return engine.beginExchange(CommandEngine::StatusPoll, true);
}

bool StatusPoll::running(const CommandEngine &engine) const
{
    return engine.commandCode() == CommandEngine::StatusPoll;
}

QString StatusPoll::activity(int) const
{
    return tr("Modulállapot lekérdezése");
}

bool StatusPoll::cancel(CommandEngine &engine)
{
    if (engine.commandCode() != CommandEngine::StatusPoll)
        return false;
    stop(engine);
    return true;
}

void StatusPoll::stop(CommandEngine &engine)
{
    if (engine.commandCode() == CommandEngine::StatusPoll)
        engine.stopExchange();
}

void StatusPoll::step(CommandEngine &engine)
{
    engine.sendExchangeRequest(Frame::readStatus(std::uint8_t(m_index)), Frame::FrameSize);
}

void StatusPoll::evaluate(CommandEngine &engine)
{
    ReceiveBuffer &rx = engine.receiveBuffer();
    if (rx.count() < Frame::FrameSize)
        return;
    // The reply is the last six bytes; whatever came before it (line noise, a late answer to
    // an earlier request) is no reply. Until a good frame ends the buffer the bytes wait; the
    // timeout clears them and asks again.
    const QByteArrayView frame = rx.bytes().last(Frame::FrameSize);
    if (Frame::checkFrame(frame) != Frame::FrameCheck::Ok)
        return;
    engine.setReplyTimeout(TicksAfterReply);
    if (std::uint8_t(frame[0]) != Frame::ReplyMarker || std::uint8_t(frame[2]) != m_index) {
        rx.clear();
        return;
    }
    const auto value = std::uint8_t(frame[3]);
    m_bytes[m_index] = char(value);
    rx.clear();
    engine.exchangeReplyTaken();
    emit byteRead(m_index);
    if (++m_index < m_size) {
        engine.stepNow();
        return;
    }
    // The next round starts when the timeout after this reply has run out.
    m_index = 0;
    m_lastRound = m_bytes;
    ++m_rounds;
    m_size = StatusReport::blockSize(engine.deviceType(), engine.firmwareVersion());
    m_bytes = QByteArray(m_size, '\0');
    emit roundCompleted(m_lastRound);
}

/*
 * Reads the stored history points from the device block by block under the single SignalHistory
 * code. start() resets the counters and begins the exchange; step() asks for block FirstBlock +
 * m_block and counts it as a repeat when that block was already asked for. evaluate() waits for a
 * whole block reply, turns its bytes into points up to the first 0xFF, reports them and the
 * progress, then asks for the next block or finishes. finish() returns the engine to Idle and
 * reports how many points were read.
 */
#include "SignalHistoryRead.h"

#include "CommandEngine.h"
#include "Frame.h"

SignalHistoryRead::SignalHistoryRead(QObject *parent) : QObject(parent) {}

bool SignalHistoryRead::handles(int code) const
{
    return code == CommandEngine::SignalHistory;
}

bool SignalHistoryRead::running(const CommandEngine &engine) const
{
    // Depends only on the engine's code, not on this object's counters.
    return handles(engine.commandCode());
}

QString SignalHistoryRead::labelFor(int pointNumber)
{
    return (pointNumber & 0x18) == 0x18 ? QString::number(pointNumber / 24) : QString();
}

bool SignalHistoryRead::start(CommandEngine &engine)
{
    // When the engine refuses, the counters of a read in progress are left untouched.
    if (!engine.admit())
        return false;
    m_block = 0;
    m_points = 0;
    // -1 matches no block, so the first step counts as a new request, not a repeat.
    m_askedBlock = -1;
    m_repeats = 0;
    engine.receiveBuffer().clear();
    return engine.beginExchange(CommandEngine::SignalHistory, true);
}

QString SignalHistoryRead::activity(int) const
{
    return tr("Térerő előzmények olvasása");
}

bool SignalHistoryRead::cancel(CommandEngine &engine)
{
    if (!running(engine))
        return false;
    stop(engine);
    return true;
}

void SignalHistoryRead::stop(CommandEngine &engine)
{
    if (!running(engine))
        return;
    engine.stopExchange();
    engine.receiveBuffer().clear();
    finish(engine, false);
}

void SignalHistoryRead::finish(CommandEngine &engine, bool complete)
{
    // The count is saved before the reset so finished() reports it.
    engine.setCommandCode(CommandEngine::Idle);
    const int points = m_points;
    m_block = 0;
    m_points = 0;
    emit finished(points, complete);
}

void SignalHistoryRead::step(CommandEngine &engine)
{
    // Asking for the same block again is a repeat: the third request for block 0 emits
    // blockRepeated(0, 2).
    if (m_askedBlock == m_block) {
        emit blockRepeated(m_block, ++m_repeats);
    } else {
        m_askedBlock = m_block;
        m_repeats = 0;
    }
    engine.sendExchangeRequest(Frame::readBlock(std::uint16_t(FirstBlock + m_block)),
                               Frame::BlockReplySize);
    engine.setReplyTimeout(50);
}

void SignalHistoryRead::evaluate(CommandEngine &engine)
{
    ReceiveBuffer &rx = engine.receiveBuffer();
    if (rx.count() < Frame::BlockReplySize)
        return;
    if (!Frame::isBlockReply(rx.bytes())) {
        rx.clear(); // a damaged block is asked for again on the timeout
        return;
    }
    // Only the block's first BlockSize bytes are taken as points.
    const QByteArray block(rx.bytes().data(), Frame::BlockSize);
    rx.clear();
    engine.exchangeReplyTaken();
    QList<Point> points;
    bool ended = false;
    for (char c : block) {
        const auto value = std::uint8_t(c);
        // 0xFF ends the history: the rest of this block is ignored and no further block is read.
        if (value == 0xFF) {
            ended = true;
            break;
        }
        ++m_points;
        points.append({value, labelFor(m_points)});
    }
    if (!points.isEmpty())
        emit pointsRead(points);
    emit progressed(m_block + 1, Blocks);
    // m_block is advanced here, and the read ends once the next block would lie past LastBlock.
    if (ended || FirstBlock + ++m_block > LastBlock)
        finish(engine, true);
    else
        engine.stepNow();
}

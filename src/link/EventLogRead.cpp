#include "EventLogRead.h"

#include <algorithm>

#include "CommandEngine.h"
#include "Frame.h"
#include "app/SerialLink.h"
#include "diagnostics/EventRecord.h"

namespace {
constexpr int FastBaud = 256000;
constexpr int FastFirmware = 88;
// A device left without requests for a second returns to its normal speed; at the fast
// speed's timeout this many unanswered requests in a row take that long.
constexpr int FastRepeatsBeforeSwitch = 20;
constexpr int SlowLineMarginMs = 100; // latency and the device's own delay on top of the bytes
} // namespace

EventLogRead::EventLogRead(QObject *parent) : QObject(parent) {}

bool EventLogRead::handles(int code) const
{
    return code == CommandEngine::EventLogStart || code == CommandEngine::EventLogFirstBlock ||
           code == CommandEngine::EventLogBlock;
}

bool EventLogRead::running(const CommandEngine &engine) const
{
    return handles(engine.commandCode());
}

bool EventLogRead::start(CommandEngine &engine)
{
    if (!engine.admit())
        return false;
    m_counter = FirstRequest;
    m_repeats = 0;
    m_candidate.clear();
    m_rereads = 0;
    m_problem.clear();
    engine.receiveBuffer().clear();
    return engine.beginExchange(CommandEngine::EventLogStart, true);
}

QString EventLogRead::activity(int) const
{
    return tr("Eseménynapló olvasása");
}

bool EventLogRead::cancel(CommandEngine &engine)
{
    if (!running(engine))
        return false;
    stop(engine);
    return true;
}

void EventLogRead::stop(CommandEngine &engine)
{
    if (!running(engine))
        return;
    engine.stopExchange();
    engine.receiveBuffer().clear();
    emit finished(recordsRead(), false);
}

void EventLogRead::finish(CommandEngine &engine)
{
    engine.setCommandCode(CommandEngine::Idle);
    emit finished(recordsRead(), true);
}

void EventLogRead::step(CommandEngine &engine)
{
    SerialLink &link = engine.serialLink();
    switch (engine.commandCode()) {
    case CommandEngine::EventLogStart:
        m_fast = engine.environment().usbConnection() && engine.firmwareVersion() >= FastFirmware;
        switchSpeed(engine);
        engine.setCommandCode(CommandEngine::EventLogFirstBlock);
        return;
    case CommandEngine::EventLogFirstBlock:
        m_counter = FirstRequest;
        m_repeats = 0;
        engine.setCommandCode(CommandEngine::EventLogBlock);
        [[fallthrough]];
    case CommandEngine::EventLogBlock:
        if (m_fast && ++m_repeats > FastRepeatsBeforeSwitch) {
            // Long unanswered (unplugged for a moment, say): the device may be back at its
            // normal speed, so it is asked to switch again before the block is asked for.
            m_repeats = 0;
            switchSpeed(engine);
            return;
        }
        if (m_fast)
            link.setBaudRate(FastBaud);
        engine.sendExchangeRequest(Frame::readEventBlock(std::uint16_t(m_counter)),
                                   Frame::EventBlockSize);
        engine.setReplyTimeout(blockTimeoutTicks(engine));
        return;
    default:
        return;
    }
}

// Never shorter than a block needs at the normal speed: a device or an adapter that stays at
// 9600 baud after the speed request still answers at that pace, and a request sent again before
// its answer is through would take that late block for the next one.
int EventLogRead::blockTimeoutTicks(const CommandEngine &engine) const
{
    if (!m_fast)
        return 50;
    const int normalBaud = engine.environment().gpsChecked() ? 4800 : 9600;
    const qint64 blockMs = qint64(Frame::EventBlockSize) * 10 * 1000 / normalBaud;
    const int ticks = int((blockMs + SlowLineMarginMs) / engine.tickIntervalMs()) + 1;
    return std::max(10, ticks);
}

void EventLogRead::switchSpeed(CommandEngine &engine)
{
    engine.serialLink().setBaudRate(engine.environment().gpsChecked() ? 4800 : 9600);
    if (m_fast)
        engine.sendExchangeNotice(Frame::highSpeed());
    // The device gets this long to change its speed before the next block request.
    engine.setReplyTimeout(5);
}

void EventLogRead::evaluate(CommandEngine &engine)
{
    ReceiveBuffer &rx = engine.receiveBuffer();
    if (engine.commandCode() != CommandEngine::EventLogBlock) {
        rx.clear(); // nothing is awaited before the first block request
        return;
    }
    // A block is taken only whole; anything longer is no block, and the request goes again.
    if (rx.count() < Frame::EventBlockSize)
        return;
    if (rx.count() > Frame::EventBlockSize) {
        rx.clear();
        return;
    }
    const QByteArray block(rx.bytes().data(), Frame::EventBlockSize);
    rx.clear();
    engine.exchangeReplyTaken();
    m_repeats = 0;
    if (!confirmed(engine, block))
        return;
    // The block's last record is the oldest of the four.
    for (int slot = EventRecord::PerBlock - 1; slot >= 0; --slot) {
        const QByteArray record = block.sliced(slot * EventRecord::Size, EventRecord::Size);
        if (!EventRecord::isValid(record)) {
            finish(engine);
            return;
        }
        emit recordRead(m_counter - FirstRequest + 1, record);
        ++m_counter;
    }
    // The last request of a full log ends with its record 16383.
    if (m_counter <= EventRecord::Capacity)
        engine.stepNow();
    else
        finish(engine);
}

bool EventLogRead::confirmed(CommandEngine &engine, const QByteArray &block)
{
    // Two readings in a row must agree: a byte changed on the line (in a note, say) looks like
    // any other, and only a second reading shows it. A record no device writes, read alike
    // twice, is the device's own (an event code of a newer firmware, say).
    if (!m_candidate.isEmpty() && m_candidate == block) {
        m_candidate.clear();
        m_rereads = 0;
        return true;
    }
    const bool first = m_candidate.isEmpty() && m_rereads == 0;
    m_candidate = block;
    if (!first && ++m_rereads > MaxRereads) {
        const int row = m_counter - FirstRequest + 1;
        m_problem = tr("A(z) %1. bejegyzéstől kezdődő blokk %2 olvasás után sem megbízható "
                       "(sérült vagy eltérő válaszok); az olvasás sikertelen.")
                        .arg(row)
                        .arg(m_rereads + 1);
        engine.setCommandCode(CommandEngine::Idle);
        emit unconfirmed(row, m_problem);
        emit finished(recordsRead(), false);
        return false;
    }
    engine.stepNow(); // the same block again
    return false;
}

#include "EventLogRead.h"

#include "CommandEngine.h"
#include "Frame.h"
#include "app/SerialLink.h"
#include "diagnostics/EventRecord.h"

namespace {
constexpr int FastBaud = 256000;
constexpr int FastFirmware = 88;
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

void EventLogRead::start(CommandEngine &engine)
{
    m_counter = FirstRequest;
    engine.receiveBuffer().clear();
    engine.startExchange(CommandEngine::EventLogStart, true);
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
        link.setBaudRate(engine.environment().gpsChecked() ? 4800 : 9600);
        m_fast = engine.environment().usbConnection() && engine.firmwareVersion() >= FastFirmware;
        if (m_fast)
            engine.sendExchangeNotice(Frame::highSpeed());
        // The device gets this long to change its speed before the first block request.
        engine.setReplyTimeout(5);
        engine.setCommandCode(CommandEngine::EventLogFirstBlock);
        return;
    case CommandEngine::EventLogFirstBlock:
        m_counter = FirstRequest;
        engine.setCommandCode(CommandEngine::EventLogBlock);
        [[fallthrough]];
    case CommandEngine::EventLogBlock:
        if (m_fast)
            link.setBaudRate(FastBaud);
        engine.sendExchangeRequest(Frame::readEventBlock(std::uint16_t(m_counter)),
                                   Frame::EventBlockSize);
        engine.setReplyTimeout(m_fast ? 10 : 50);
        return;
    default:
        return;
    }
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

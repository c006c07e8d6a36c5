/*
 * Runs the BUS panel query as one exchange on the shared CommandEngine. start claims an idle
 * engine. Each step sends the query and arms a reply timeout of RepeatTicks. evaluate turns a
 * complete reply into a reading. m_asked and m_answered let a step report that the previous query
 * went unanswered.
 */
#include "BusPanelQuery.h"

#include "link/CommandEngine.h"
#include "link/Frame.h"

BusPanelQuery::BusPanelQuery(QObject *parent) : QObject(parent) {}

bool BusPanelQuery::handles(int code) const
{
    return code == CommandEngine::BusPanel;
}

bool BusPanelQuery::running(const CommandEngine &engine) const
{
    return handles(engine.commandCode());
}

bool BusPanelQuery::start(CommandEngine &engine)
{
    // A second start while running counts as success and does not reset the counters.
    if (running(engine))
        return true;
    if (!engine.admit())
        return false;
    engine.receiveBuffer().clear();
    // Resetting m_asked keeps the first step from reporting the previous run's last query as
    // unanswered.
    m_asked = false;
    return engine.beginExchange(CommandEngine::BusPanel, true);
}

QString BusPanelQuery::activity(int) const
{
    return tr("BUS panel lekérdezése");
}

bool BusPanelQuery::cancel(CommandEngine &engine)
{
    if (!running(engine))
        return false;
    stop(engine);
    return true;
}

void BusPanelQuery::stop(CommandEngine &engine)
{
    if (!running(engine))
        return;
    engine.stopExchange();
    engine.receiveBuffer().clear();
}

void BusPanelQuery::step(CommandEngine &engine)
{
    // The previous query's time is over once a new step comes, so a missing good reply is reported
    // now.
    if (m_asked && !m_answered)
        emit unanswered();
    m_asked = true;
    m_answered = false;
    engine.sendExchangeRequest(Frame::encode(0, Frame::Command::BusPanelQuery, 0x0A, 0),
                               Frame::BlockReplySize);
    engine.setReplyTimeout(RepeatTicks);
}

void BusPanelQuery::evaluate(CommandEngine &engine)
{
    ReceiveBuffer &rx = engine.receiveBuffer();
    if (rx.count() < Frame::BlockReplySize)
        return; // a short reply waits; the next query clears it
    // The last BlockReplySize bytes are used, so stray bytes received earlier in the buffer are
    // skipped.
    const auto reading = BusPanelReading::fromReply(rx.bytes().last(Frame::BlockReplySize));
    rx.clear();
    if (!reading) {
        // A damaged reply does not call exchangeReplyTaken; the query repeats when its timeout
        // runs out.
        ++m_rejected;
        return;
    }
    // The next query goes out when this one's countdown has run out.
    engine.exchangeReplyTaken();
    m_answered = true;
    ++m_readings;
    emit readingArrived(*reading);
}

/*
 * Runs a plan of requests against an auxiliary device over a serial link, paced by a scheduler
 * timer. run installs the plan and sends the first request. tick resends the current request once
 * the pause has counted down. onReceived collects bytes until a reply of the awaited size passes
 * the request's check. advance then moves to the next request, or ends the plan. m_index against
 * the plan size is the busy state; m_copiesSent, m_owed and m_pause carry the pacing between these
 * paths.
 */
#include "AuxEngine.h"

#include "app/Scheduler.h"
#include "app/SerialLink.h"

#include <utility>

AuxEngine::AuxEngine(SerialLink &link, Scheduler &scheduler, Environment environment,
                     QObject *parent)
    : QObject(parent), m_link(link), m_env(std::move(environment)), m_timer(scheduler.createTimer())
{
    connect(&m_link, &SerialLink::received, this, &AuxEngine::onReceived);
    m_timer->onTimeout = [this] { tick(); };
    m_timer->start(m_env.tickMs);
}

AuxEngine::~AuxEngine()
{
    // Stopping the timer here keeps a last tick from reaching a destroyed engine.
    m_timer->stop();
}

bool AuxEngine::run(QList<AuxRequest> plan, std::function<void()> done, int tries)
{
    if (busy() || plan.isEmpty() || m_env.demo())
        return false;
    m_plan = std::move(plan);
    m_done = std::move(done);
    m_index = 0;
    m_current.clear();
    m_copiesSent = 0;
    m_tries = tries;
    m_triesUsed = 0;
    m_owed = 0;
    m_pause = 0;
    m_buffer.clear();
    // When the environment is not ready, the first sending waits for the first tick that finds it
    // ready.
    if (m_env.ready())
        send();
    return true;
}

void AuxEngine::cancel()
{
    if (!busy())
        return;
    // Emptying the plan makes busy() false; the pending done callback is dropped without running,
    // and the next ready tick closes the port.
    m_plan.clear();
    m_index = 0;
    m_done = {};
    emit cancelled();
}

bool AuxEngine::ensureOpen()
{
    if (m_link.isOpen())
        return true;
    m_link.setBaudRate(m_env.baud);
    const QString name = m_env.portName ? m_env.portName() : QString();
    // An empty port name fails without touching the link, and still costs a try in send.
    return !name.isEmpty() && m_link.open(name);
}

void AuxEngine::tick()
{
    if (!m_env.ready())
        return;
    if (!busy()) {
        if (m_link.isOpen())
            m_link.close();
        return;
    }
    // With PauseTicks 3, a request is resent on the fourth tick after it went out: about 1.4 s at
    // 350 ms.
    if (m_pause > 0) {
        --m_pause;
        return;
    }
    send();
}

void AuxEngine::send()
{
    if (!busy())
        return;
    // With tries 8, the eighth sending still goes out; the next attempt gives up and reports
    // m_index requests done.
    if (m_tries > 0 && m_triesUsed >= m_tries) {
        const int done = int(m_index);
        const int total = int(m_plan.size());
        m_plan.clear();
        m_index = 0;
        m_done = {};
        emit gaveUp(done, total);
        return;
    }
    ++m_triesUsed;
    if (!ensureOpen())
        return;
    // The bytes are built only for the first copy, so resends repeat exactly the same frame.
    if (m_copiesSent == 0) {
        const AuxRequest &request = m_plan[m_index];
        m_current = request.bytes ? request.bytes() : QByteArray();
    } else {
        m_owed = 0; // answers to the previous request would have come by now
    }
    // Bytes left over from an earlier sending are dropped so they cannot be read as this copy's
    // answer.
    m_buffer.clear();
    m_link.write(m_current);
    ++m_copiesSent;
    ++m_sent;
    emit framesSent(m_sent);
    m_pause = PauseTicks;
    // A request that awaits no answer counts as done as soon as it is written.
    if (m_plan[m_index].replySize == 0)
        advance();
}

void AuxEngine::advance()
{
    // If a request went out 3 times before one answer was accepted, the next 2 replies of the same
    // size are discarded.
    m_owed = m_copiesSent - 1;
    m_copiesSent = 0;
    m_triesUsed = 0;
    ++m_index;
    emit progressed(int(m_index), int(m_plan.size()));
    if (!busy()) {
        m_plan.clear();
        m_index = 0;
        // m_done is emptied before it is called, so a callback that starts a new plan keeps that
        // plan's own callback.
        if (const auto done = std::exchange(m_done, {}))
            done();
        emit finished();
        return;
    }
    m_pause = PauseTicks;
    send();
}

void AuxEngine::onReceived(const QByteArray &bytes)
{
    if (!busy())
        return;
    m_buffer.append(bytes);
    // One received chunk may complete several replies, so the loop keeps matching until the buffer
    // runs short.
    while (busy() && m_copiesSent > 0) {
        const AuxRequest &request = m_plan[m_index];
        if (request.replySize <= 0 || m_buffer.size() < request.replySize)
            return;
        const QByteArray reply = m_buffer.first(request.replySize);
        if (m_owed > 0) {
            --m_owed;
            m_buffer.remove(0, request.replySize);
            continue;
        }
        if (request.accept && !request.accept(reply)) {
            // Not the answer: look for one that starts a byte later.
            m_buffer.remove(0, 1);
            continue;
        }
        m_buffer.remove(0, request.replySize);
        // Anything after the accepted reply is discarded as well, before the next request goes
        // out.
        m_buffer.clear();
        advance();
    }
}

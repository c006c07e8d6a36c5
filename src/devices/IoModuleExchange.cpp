/*
 * Runs one request at a time with the I/O module over a SerialLink. send writes page 0 as a block
 * and waits for a one-byte acknowledgement; read requests page 0 and waits for a full block reply.
 * Incoming bytes collect in m_collected and are evaluated after every arrival according to
 * m_state. An answer or the single-shot timer returns the state to Idle through finish before any
 * result signal is emitted.
 */
#include "IoModuleExchange.h"

#include "app/Scheduler.h"
#include "app/SerialLink.h"
#include "link/Frame.h"

namespace {
QString hexByte(std::uint8_t value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}
} // namespace

IoModuleExchange::IoModuleExchange(SerialLink &link, Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_link(link), m_timer(scheduler.createTimer())
{
    m_timer->setSingleShot(true);
    m_timer->onTimeout = [this] { timedOut(); };
    connect(&m_link, &SerialLink::received, this, &IoModuleExchange::received);
}

IoModuleExchange::~IoModuleExchange() = default;

bool IoModuleExchange::open(const QString &portName)
{
    return m_link.open(portName);
}

void IoModuleExchange::close()
{
    m_timer->stop();
    m_state = State::Idle;
    m_link.close();
}

bool IoModuleExchange::isOpen() const
{
    return m_link.isOpen();
}

bool IoModuleExchange::send(const IoModuleConfig &config)
{
    if (busy() || !m_link.isOpen())
        return false;
    const QByteArray packet = Frame::writeBlock(0, config.page());
    // The acknowledgement is later compared with the first byte of the built packet.
    m_expectedAck = std::uint8_t(packet[0]);
    start(State::Sending, packet);
    return true;
}

bool IoModuleExchange::read()
{
    if (busy() || !m_link.isOpen())
        return false;
    start(State::Reading, Frame::readBlock(0));
    return true;
}

void IoModuleExchange::start(State state, const QByteArray &request)
{
    m_state = state;
    // Clearing first drops bytes left over from an earlier exchange, so they cannot be taken as
    // this answer.
    m_collected.clear();
    m_link.write(request);
    m_timer->start(AnswerTimeoutMs);
}

void IoModuleExchange::received(const QByteArray &bytes)
{
    // An oversized arrival, or a collection already past the limit, resets the collection instead
    // of growing it further. The answer then has to arrive again, or the timer ends the request.
    if (bytes.size() > CollectLimit || m_collected.size() > CollectLimit)
        m_collected.clear();
    else
        m_collected.append(bytes);
    evaluate();
}

void IoModuleExchange::evaluate()
{
    switch (m_state) {
    case State::Idle:
        return;
    case State::Sending: {
        if (m_collected.isEmpty())
            return;
        const auto ack = std::uint8_t(m_collected[0]);
        // finish runs before the signal, so a handler can start the next request at once.
        finish();
        if (ack == m_expectedAck)
            emit sent();
        else
            emit sendFailed(tr("A modul hibás nyugtát küldött (%1 helyett %2).")
                                .arg(hexByte(m_expectedAck), hexByte(ack)));
        return;
    }
    case State::Reading: {
        if (m_collected.size() < Frame::BlockReplySize)
            return;
        const QByteArray reply = m_collected.first(Frame::BlockReplySize);
        // Any byte beyond the block reply makes the read fail, as does a missing mark in byte 255
        // of the page.
        const bool whole = m_collected.size() == Frame::BlockReplySize;
        finish();
        const QByteArray page = reply.first(Frame::BlockSize);
        if (!whole || !Frame::isBlockReply(reply) ||
            std::uint8_t(page[IoModuleConfig::MarkOffset]) != IoModuleConfig::Mark) {
            emit readFailed(tr("A modul válasza hibás."));
            return;
        }
        emit readCompleted(*IoModuleConfig::fromPage(page), page);
        return;
    }
    }
}

void IoModuleExchange::timedOut()
{
    // The state is saved before finish resets it. A read that received some bytes but not a full
    // reply is reported as a faulty answer rather than as silence.
    const State state = m_state;
    finish();
    const QString reason = tr("A modul nem válaszolt.");
    if (state == State::Sending)
        emit sendFailed(reason);
    else if (state == State::Reading)
        emit readFailed(m_collected.isEmpty() ? reason : tr("A modul válasza hibás."));
}

void IoModuleExchange::finish()
{
    m_timer->stop();
    m_state = State::Idle;
}

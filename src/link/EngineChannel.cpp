/*
 * Lets the upload exchanges drive the command engine: every call forwards to the engine, so their
 * requests use its send path, owed answers, timeout and receive buffer. start is the entry point;
 * stop returns the engine to idle.
 */
#include "EngineChannel.h"

#include "CommandEngine.h"
#include "ReceiveBuffer.h"
#include "app/SerialLink.h"

SerialLink &EngineChannel::link() const
{
    return m_engine.serialLink();
}

int EngineChannel::normalBaud() const
{
    return m_engine.environment().gpsChecked() ? 4800 : 9600;
}

bool EngineChannel::start(int code, bool stepNow)
{
    // Admission comes first, so a refused start leaves the running command's received bytes and
    // port as they are.
    if (!m_engine.admit())
        return false;
    m_engine.receiveBuffer().clear();
    SerialLink &port = link();
    if (!port.isOpen())
        port.open(m_engine.environment().portName());
    return m_engine.beginExchange(code, stepNow);
}

void EngineChannel::setCode(int code)
{
    m_engine.setCommandCode(code);
}

void EngineChannel::stepNow()
{
    m_engine.stepNow();
}

void EngineChannel::stop()
{
    m_engine.stopExchange();
    // The upload's own timeout is replaced by the default, so the next request does not inherit
    // it.
    m_engine.setReplyTimeout(defaultReplyTimeout());
}

void EngineChannel::setReplyTimeout(int ticks)
{
    m_engine.setReplyTimeout(ticks);
}

int EngineChannel::defaultReplyTimeout() const
{
    // 3 ticks at 256000 baud, 50 at any other speed.
    return link().baudRate() == HighBaud ? 3 : 50;
}

void EngineChannel::sendRequest(const QByteArray &bytes, int replySize)
{
    m_engine.sendExchangeRequest(bytes, replySize);
}

void EngineChannel::sendNotice(const QByteArray &bytes)
{
    m_engine.sendExchangeNotice(bytes);
}

void EngineChannel::replyTaken()
{
    m_engine.exchangeReplyTaken();
}

const ReceiveBuffer &EngineChannel::received() const
{
    return m_engine.receiveBuffer();
}

void EngineChannel::clearReceived()
{
    m_engine.receiveBuffer().clear();
}

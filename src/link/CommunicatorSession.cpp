#include "CommunicatorSession.h"

CommunicatorSession::CommunicatorSession(SerialLink &link, Scheduler &scheduler, const Clock &clock,
                                         CommandEngine::Environment environment, QObject *parent)
    : QObject(parent), m_engine(link, scheduler, clock, m_image, withForm(std::move(environment)))
{
    connect(&m_engine, &CommandEngine::readCompleted, this, [this](const MemoryImage &read) {
        m_image = read;
        FormContext context = formContext();
        context.afterDeviceRead = true;
        // Decoding rewrites the device's accent bytes of the texts it reads; the committed
        // image stays exactly as read.
        MemoryImage shown = m_image;
        FormCodec::decode(shown, m_form, context);
        emit imageRead();
    });
    // Connected before any window: the form holds the numbers when the windows hear of it.
    connect(&m_engine, &CommandEngine::callerListFinished, this, [this](bool written) {
        if (!written)
            FormCodec::decodeCallerList(m_image, m_form, formContext());
    });
}

CommandEngine::Environment CommunicatorSession::withForm(CommandEngine::Environment environment)
{
    auto windowSend = std::move(environment.prepareSend);
    environment.prepareSend = [this, windowSend](MemoryImage &image) {
        windowSend(image);
        if (!m_formBound)
            return;
        // A send refreshes the event pages first: recipients of blank numbers are dropped.
        FormCodec::refreshBeforeSend(m_form);
        FormCodec::encode(m_form, image, formContext());
    };
    auto windowCallers = std::move(environment.prepareCallerList);
    environment.prepareCallerList = [this, windowCallers](MemoryImage &image) {
        windowCallers(image);
        if (m_formBound)
            FormCodec::encodeCallerList(m_form, image, formContext());
    };
    return environment;
}

FormContext CommunicatorSession::formContext() const
{
    FormContext context;
    if (m_engine.deviceType() > 0)
        context.modelCode = m_engine.deviceType();
    context.demoMode = m_engine.demoMode();
    context.companyText = m_companyText;
    return context;
}

void CommunicatorSession::decodeForm()
{
    FormCodec::decode(m_image, m_form, formContext());
}

void CommunicatorSession::encodeForm()
{
    FormCodec::encode(m_form, m_image, formContext());
}

#include "ProvisionDispatch.h"

#include "CliTime.h"
#include "ProvisionUnitRun.h"
#include "app/StopRequests.h"

#include <QList>

#include <algorithm>

struct ProvisionDispatch::Port {
    QString name;
    QList<qsizetype> waiting;              // its units still to run, in order
    std::unique_ptr<ProvisionUnitRun> run; // empty while the port has no unit
};

ProvisionDispatch::ProvisionDispatch(const QStringList &unitPorts, StartUnit start, UnitEnded ended,
                                     QObject *parent)
    : QObject(parent), m_start(std::move(start)), m_ended(std::move(ended))
{
    for (qsizetype i = 0; i < unitPorts.size(); ++i) {
        auto port = std::find_if(m_ports.begin(), m_ports.end(),
                                 [&](const auto &p) { return p->name == unitPorts.at(i); });
        if (port == m_ports.end()) {
            m_ports.push_back(std::make_unique<Port>());
            m_ports.back()->name = unitPorts.at(i);
            port = m_ports.end() - 1;
        }
        (*port)->waiting.append(i);
    }
    // The units that run hear the request themselves and give their devices back.
    connect(&StopRequests::instance(), &StopRequests::requested, this, [this](int signal) {
        if (!m_outcome.stopSignal)
            m_outcome.stopSignal = signal;
    });
}

ProvisionDispatch::~ProvisionDispatch() = default;

void ProvisionDispatch::startNext(Port &port)
{
    port.run.reset();
    if (port.waiting.isEmpty() || m_outcome.stopSignal || m_outcome.halted)
        return;
    port.run = m_start(port.waiting.takeFirst());
    connect(port.run.get(), &ProvisionUnitRun::ended, this, [this, &port] { unitEnded(port); });
    port.run->start();
}

void ProvisionDispatch::unitEnded(Port &port)
{
    // The line goes to the report at once, whatever the other ports do meanwhile.
    if (!m_ended(*port.run))
        m_outcome.halted = true;
    // The run is still inside its own handlers: it goes, and the port takes its next unit, from
    // the event loop.
    QMetaObject::invokeMethod(
        this, [this, &port] { startNext(port); }, Qt::QueuedConnection);
}

ProvisionDispatch::Outcome ProvisionDispatch::run(CliTime &time)
{
    for (const auto &port : m_ports)
        startNext(*port);
    time.runUntil([this] {
        return std::none_of(m_ports.cbegin(), m_ports.cend(),
                            [](const auto &port) { return port->run != nullptr; });
    });
    return m_outcome;
}

/*
 * Stacks a unit's pieces, each owned by the unit: the serial port, a tracing link over it, and a
 * CliRun talking through that link. When the run emits released, the unit closes its link, copies
 * the run's exit code, device, end text and read-back differences into its report line, stamps the
 * time and emits ended.
 */
#include "ProvisionUnitRun.h"

#include "CliTime.h"
#include "Console.h"
#include "TracingLink.h"
#include "app/Clock.h"
#include "app/SerialLink.h"

ProvisionUnitRun::ProvisionUnitRun(const CliOptions &options, const CliRun::Setup &setup,
                                   const QString &unit, std::unique_ptr<SerialLink> port,
                                   CliTime &time, QObject *parent)
    : QObject(parent), m_port(std::move(port)),
      m_link(std::make_unique<TracingLink>(*m_port, options.trace, time.scheduler(),
                                           Console::streams().err)),
      m_run(std::make_unique<CliRun>(options, *m_link, time, setup))
{
    m_line.unit = unit;
    connect(m_run.get(), &CliRun::released, this, &ProvisionUnitRun::released);
}

ProvisionUnitRun::~ProvisionUnitRun()
{
    m_run.reset(); // before the links it talks through
    m_link.reset();
}

void ProvisionUnitRun::start()
{
    m_run->start();
}

void ProvisionUnitRun::released()
{
    m_link->close();
    m_exit = m_run->exitCode();
    // Only CliRun::Success counts as ok; every other exit code, a stop request's included, is a
    // failed line.
    m_line.ok = m_exit == CliRun::Success;
    m_line.device = m_run->identifiedDevice();
    m_line.message = m_run->endText();
    m_line.differences = m_run->readBackDifferences();
    // The time is taken when the device is given back, from the system clock.
    m_line.time = Clock::system().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    m_ended = true;
    emit ended();
}

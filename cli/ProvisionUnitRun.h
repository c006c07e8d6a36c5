#pragma once

#include "CliOptions.h"
#include "CliRun.h"
#include "ProvisionReport.h"

#include <QObject>
#include <QString>

#include <memory>

class CliTime;
class SerialLink;
class TracingLink;

// One unit of a provisioning batch on one port: a link and a command run of its own (and so a
// session and an engine of its own), from the wait for a device to the unit's report line.
// Several of them run side by side on one event loop, one for each port.
class ProvisionUnitRun : public QObject {
    Q_OBJECT
public:
    ProvisionUnitRun(const CliOptions &options, const CliRun::Setup &setup, const QString &unit,
                     std::unique_ptr<SerialLink> port, CliTime &time, QObject *parent = nullptr);
    ~ProvisionUnitRun() override;

    void start();
    // The device is given back and the port closed; line() and exitCode() are final.
    bool hasEnded() const { return m_ended; }
    const ProvisionReport::Line &line() const { return m_line; }
    // CliRun's exit code; above 128 when a stop request ended the unit.
    int exitCode() const { return m_exit; }

signals:
    // Comes from inside the run's own handlers: the receiver destroys the run only later.
    void ended();

private:
    void released();

    std::unique_ptr<SerialLink> m_port;
    std::unique_ptr<TracingLink> m_link;
    std::unique_ptr<CliRun> m_run;
    ProvisionReport::Line m_line;
    int m_exit = CliRun::Success;
    bool m_ended = false;
};

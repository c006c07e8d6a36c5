#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class CliTime;
class ProvisionUnitRun;

// The units of a batch on every port at once, one unit per port, all on the one event loop (no
// threads). Each unit keeps the port the batch gives it, as one after another does (the jig's
// places: unit k of the units file on port k modulo the ports), so a resumed run puts a unit
// where it was before and never on the device of a unit already done. A port takes its own
// units in order; whichever way one ends, the port takes its next. A stop request (Ctrl-C, SIGTERM)
// is heard by every running unit, which ends as failed with its device given back; no other unit
// starts after it.
class ProvisionDispatch : public QObject {
    Q_OBJECT
public:
    // Makes the run of unit `index` (of `unitPorts`) on its port.
    using StartUnit = std::function<std::unique_ptr<ProvisionUnitRun>(qsizetype index)>;
    // Takes an ended unit's line (into the report); false when no further unit may start.
    using UnitEnded = std::function<bool(const ProvisionUnitRun &run)>;

    // `unitPorts`: the port of every unit to run, in the units' order.
    ProvisionDispatch(const QStringList &unitPorts, StartUnit start, UnitEnded ended,
                      QObject *parent = nullptr);
    ~ProvisionDispatch() override;

    struct Outcome {
        int stopSignal = 0;  // the stop request that ended the batch; 0: none came
        bool halted = false; // UnitEnded refused: the units after went unstarted
    };
    // Returns once every unit has ended, or once every running unit has ended after a stop.
    Outcome run(CliTime &time);

private:
    struct Port;
    void unitEnded(Port &port);
    void startNext(Port &port);

    std::vector<std::unique_ptr<Port>> m_ports;
    StartUnit m_start;
    UnitEnded m_ended;
    Outcome m_outcome;
};

#pragma once

#include "CliOptions.h"
#include "CliRun.h"

#include <functional>
#include <memory>

class CliTime;
class SerialLink;
class VirtualDevice;

// `brandok-cli production-test --port A,B,...`: the factory test of one unit on every port at
// the same time, in one process on the one event loop. Each unit runs on a link, a session and
// an engine of its own (ProvisionUnitRun, started and waited for by ProvisionDispatch, as the
// ports of a provisioning batch are), with the answers file of its port. Every line a unit
// prints begins with its port. The logs of the start directory have one writer for every unit,
// so each line goes in whole whichever unit ends first.
namespace ProductionStations {

using LinkFactory = std::function<std::unique_ptr<SerialLink>(const QString &portName)>;
// The virtual unit on a port, which then behaves as a good unit on the line would; nullptr for
// a real one.
using LineUnit = std::function<VirtualDevice *(const QString &portName)>;

// The ports and their answers files come from `options` (as many files as ports, which the
// options' parse ensures); `base` holds what every unit's run shares. Returns 0 when every unit
// passed, ProductionCommand::Failed when any did not, and 128 plus the signal's number when a
// stop request ended them (each running unit failed, its device given back in normal mode).
int run(const CliOptions &options, const CliRun::Setup &base, const LinkFactory &makeLink,
        CliTime &time, const LineUnit &lineUnit = {});

} // namespace ProductionStations

#pragma once

#include "CliOptions.h"
#include "CliRun.h"

#include <functional>
#include <memory>

class CliTime;
class SerialLink;

// `brandok-cli provision`: the template with each unit's settings, checked, written to the
// device that comes next on the unit's port, read back and compared, one report line per unit.
// Every row of the units file is checked before the first device is touched; a failing unit
// does not stop the batch; a run started again skips the units its report already holds (failed
// ones too, unless --retry-failed). Several ports work at the same time (ProvisionDispatch),
// each unit on its own session; --sequential takes one unit after another.
namespace ProvisionBatch {

// Exit codes besides CliRun's: 1 when a unit failed.
inline constexpr int SomeUnitsFailed = 1;

using LinkFactory = std::function<std::unique_ptr<SerialLink>(const QString &portName)>;

// `ports` are the ports to take in turn, unit k on port k modulo their number (one port: every
// unit on it); `base` holds the settings every unit's run shares.
int run(const CliOptions &options, const CliRun::Setup &base, const QStringList &ports,
        const LinkFactory &makeLink, CliTime &time);

} // namespace ProvisionBatch

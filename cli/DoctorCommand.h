#pragma once

#include "CliOptions.h"

// `brandok-cli doctor`: the port doctor's findings on stdout, as text or JSON. Exit code 0 when
// a device answered on a port, 3 when none did.
namespace DoctorCommand {

// `storedPort` is the stored "comport", examined with the ports the system lists.
int run(const CliOptions &options, const QString &storedPort);

} // namespace DoctorCommand

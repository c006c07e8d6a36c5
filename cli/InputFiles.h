#pragma once

#include "CliOptions.h"

#include <QString>

// The files a device command reads that the run itself reads only once the device has
// answered (the sound of `voice`, the image of `firmware --image`, the answers and the
// configuration of `production-test`), checked before the port is opened: a command whose file
// cannot be read, is no file of its kind, or holds what the device cannot take touches no
// device.
namespace InputFiles {

// Why a file of the command cannot be used, naming it; empty when every one may.
QString check(const CliOptions &options);

} // namespace InputFiles

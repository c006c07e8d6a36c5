#pragma once

#include <QString>

struct CliOptions;
class CliTime;
class SerialLink;

// brandok-cli tracker|converter read --out FILE.json / write FILE.json: the older modules'
// settings through the same exchanges as their windows. A write reads the device first and lays
// the file's settings over what it holds; settings the file leaves out keep the device's values.
namespace OlderModuleCommands {
int run(const CliOptions &options, SerialLink &link, CliTime &time, const QString &portName);
}

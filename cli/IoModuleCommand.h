#pragma once

#include "CliOptions.h"
#include "devices/IoModuleConfig.h"
#include "devices/IoModuleExchange.h"

#include <QObject>

#include <functional>
#include <optional>

class Scheduler;
class SerialLink;

// brandok-cli's iomodule command on the identified I/O module: "read" prints the outputs the
// module keeps, "write" sends the outputs of a JSON file as the window's "Elküldés" does and
// reports the module's acknowledgement.
class IoModuleCommand : public QObject {
    Q_OBJECT
public:
    using Finish = std::function<void(int exitCode, const QString &text)>;

    IoModuleCommand(SerialLink &link, Scheduler &scheduler, const CliOptions &options,
                    Finish finish, QObject *parent = nullptr);

    // The outputs of a JSON file; nothing, with the reason in *error, for a file it cannot use.
    static std::optional<IoModuleConfig> loadFile(const QString &path, QString *error);
    // One line per output: "OUT1  mono  3".
    static QString text(const IoModuleConfig &config);

    // The link is open and the module identified. `config` is what write sends.
    void start(const IoModuleConfig &config);

private:
    CliOptions m_options;
    Finish m_finish;
    IoModuleExchange m_exchange;
    IoModuleConfig m_config;
};

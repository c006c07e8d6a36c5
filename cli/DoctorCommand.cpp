/*
 * Examines the serial ports the system lists together with the given and stored ports, using real
 * serial links and the program's clock, then prints the findings as text or a JSON array. A
 * message for each examined port goes to stderr while the run goes on. The exit code depends on
 * whether any port found a device.
 */
#include "DoctorCommand.h"

#include "CliRun.h"
#include "CliTime.h"
#include "Console.h"
#include "app/PortDoctor.h"
#include "app/QtSerialLink.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace DoctorCommand {

int run(const CliOptions &options, const QString &storedPort)
{
    // Real ports only, on the program's clock.
    const std::unique_ptr<CliTime> time = CliTime::real();
    PortDoctor doctor(time->scheduler(), [] { return std::make_unique<QtSerialLink>(); });
    QObject::connect(&doctor, &PortDoctor::portExamined, &doctor, [](const PortDoctor::Finding &f) {
        Console::printError(QStringLiteral("%1 examined").arg(f.port));
    });
    // portsToExamine gets the --port option and the stored port, so both are examined with the
    // listed ports.
    doctor.examine(PortDoctor::portsToExamine({options.port, storedPort}));
    // Runs the program's clock until the doctor has finished with every port.
    time->runUntil([&doctor] { return !doctor.running(); });

    QString out;
    if (options.json) {
        QJsonArray ports;
        for (const PortDoctor::Finding &f : doctor.findings())
            ports.append(
                QJsonObject{{"port", f.port},
                            {"usb", f.usb.isEmpty() ? QJsonValue() : QJsonValue(f.usb)},
                            {"exists", f.exists},
                            {"serialPort", f.serialPort},
                            {"mayOpen", f.mayOpen},
                            {"held", f.held},
                            {"holder", f.holder.isEmpty() ? QJsonValue() : QJsonValue(f.holder)},
                            {"family", f.family < 0 ? QJsonValue() : QJsonValue(f.family)},
                            {"locked", f.locked},
                            {"device", f.device.isEmpty() ? QJsonValue() : QJsonValue(f.device)},
                            {"problems", QJsonArray::fromStringList(f.problems)}});
        out = QString::fromUtf8(QJsonDocument(ports).toJson(QJsonDocument::Compact)) +
              QLatin1Char('\n');
    } else {
        out = PortDoctor::reportText(doctor.findings());
    }
    // A result that cannot be written ends as FileError, whatever was found.
    if (!Console::printResult(out))
        return CliRun::FileError;
    // One port with a device is enough for Success; otherwise NoAnswer.
    for (const PortDoctor::Finding &f : doctor.findings())
        if (!f.device.isEmpty())
            return CliRun::Success;
    return CliRun::NoAnswer;
}

} // namespace DoctorCommand

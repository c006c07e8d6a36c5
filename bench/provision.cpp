// The check of a provisioning units file before anything is sent: every row's settings applied
// to the template, checked, packed and read back. A file of 10,000 rows whose last row is bad,
// through `brandok-cli provision` in this process (the tool's own path, from reading the files
// to naming the row), and the rows alone through FormCommands::Applier. Prints seconds for the
// whole file and microseconds a row.

#include "CliProgram.h"
#include "Console.h"
#include "FormCommands.h"
#include "VirtualDevice.h"
#include "config/ConfigFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(2, atoi(argv[1])) : 10'000;

    QTemporaryDir dir;
    VirtualDevice device(VirtualDevice::Model::Orvan);
    ConfigFile file;
    file.image.store(0, QByteArrayView(device.memory()).first(MemoryImage::Size));
    for (int i = 0; i < ConfigFile::CustomerFieldCount; ++i)
        file.customer[i] = ConfigFile::imageCustomerText(file.image, i);
    const QString templatePath = dir.filePath("template.dat");
    file.save(templatePath);

    QByteArray units = "unit;phones.1;customer.customerName;inputs.1.smsText\n";
    QList<QList<FormCommands::Assignment>> settings;
    for (int i = 1; i < rows; ++i) {
        const QString phone = QStringLiteral("+3630%1").arg(i, 7, 10, QLatin1Char('0'));
        const QString name = QStringLiteral("Ügyfél %1").arg(i);
        const QString text = QStringLiteral("Riasztás %1").arg(i);
        units += QStringLiteral("U%1;%2;%3;%4\n").arg(i).arg(phone, name, text).toUtf8();
        settings.append(
            {{"phones.1", phone}, {"customer.customerName", name}, {"inputs.1.smsText", text}});
    }
    units += "LAST;+3630123x567;Ügyfél;Riasztás\n"; // a number with a letter: refused
    const QString unitsPath = dir.filePath("units.csv");
    QFile out(unitsPath);
    out.open(QIODevice::WriteOnly);
    out.write(units);
    out.close();

    // The tool's messages go nowhere.
    Console::Streams streams;
    streams.out = std::tmpfile();
    streams.err = std::tmpfile();
    Console::setStreams(streams);
    QElapsedTimer whole;
    whole.start();
    const int exit = CliProgram::run({"brandok-cli", "--virtual", "orvan", "provision",
                                      "--template", templatePath, "--units", unitsPath},
                                     CliProgram::Host{false, nullptr});
    const double seconds = double(whole.nsecsElapsed()) / 1e9;

    const FormCommands::Applier applier(file);
    QElapsedTimer perRow;
    perRow.start();
    for (const QList<FormCommands::Assignment> &row : std::as_const(settings))
        applier.apply(row, false);
    const double microseconds = double(perRow.nsecsElapsed()) / 1000.0 / settings.size();

    std::printf("provision check, %d rows, the last one bad\n", rows);
    std::printf("  whole file through the tool:  %8.2f s (exit code %d, 7 expected)\n", seconds,
                exit);
    std::printf("  one row (Applier):            %8.1f us\n", microseconds);
    return 0;
}

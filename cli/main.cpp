// brandok-cli: identify, read, write, set the clock of and restart a communicator from the
// command line. Results on stdout, errors on stderr; see CliOptions::usage() for the exit codes.

#include "CliProgram.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The report's PDF lays text out with fonts: the GUI part of Qt, offscreen.
    const bool gui = CliProgram::needsGui(arguments);
    if (gui && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application(gui ? new QGuiApplication(argc, argv)
                                                      : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("brandok-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRANDOK_VERSION));
    // The tool speaks English: the catalogue's English texts for the messages it shares with
    // the window.
    CliProgram::installEnglish();
    return CliProgram::run(QCoreApplication::arguments());
}

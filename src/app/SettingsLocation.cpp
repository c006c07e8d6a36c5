/*
 * Scans the arguments after the program name for the first settings option, then falls back to the
 * environment variable. Any path found is made absolute against the current directory.
 */
#include "SettingsLocation.h"

#include <QFileInfo>

QString settingsFileFromArguments(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == QLatin1String("--settings") && i + 1 < arguments.size())
            return QFileInfo(arguments.at(i + 1)).absoluteFilePath();
        if (arg.startsWith(QLatin1String("--settings=")))
            return QFileInfo(arg.mid(11)).absoluteFilePath();
    }
    const QString fromEnvironment = qEnvironmentVariable("BRANDOK_SETTINGS");
    return fromEnvironment.isEmpty() ? QString() : QFileInfo(fromEnvironment).absoluteFilePath();
}

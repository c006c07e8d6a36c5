#pragma once

#include <QString>
#include <QStringList>

// Which INI file, if any, replaces the user's settings store: "--settings FILE" on the command
// line wins over the environment variable BRANDOK_SETTINGS. Empty means the native store.
QString settingsFileFromArguments(const QStringList &arguments);

#pragma once

#include "CliOptions.h"

// brandok-cli's history commands on the history file the program keeps: list, show, export.
namespace HistoryCommands {

// Exit codes: 0 success, 5 the history, an entry or the output file cannot be used.
int run(const CliOptions &options, const QString &historyPath);

} // namespace HistoryCommands

#pragma once

#include "history/HandoverReport.h"

#include <QString>

class QWidget;

// "Átadási jegyzőkönyv…" of the communicator window's file menu: asks where to save the
// report (PDF or HTML), writes it and says how it went.
namespace HandoverReportExport {

// Writes the report without asking; on failure *error says why.
bool save(const HandoverReport::Input &input, const QString &path, QString *error);
// Asks for the file, writes it, and shows the outcome in a message box over `parent`.
void run(QWidget *parent, const HandoverReport::Input &input);

} // namespace HandoverReportExport

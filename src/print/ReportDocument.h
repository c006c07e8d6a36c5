#pragma once

#include "history/HandoverReport.h"

#include <QByteArray>
#include <QString>

// Writes a handover report as an HTML file (the logo inside it) or, for a name ending in
// ".pdf", as an A4 PDF laid out by Qt's rich text. Needs a QGuiApplication for the PDF fonts.
namespace ReportDocument {

// `logoPng` is the brand's logo as PNG bytes; empty: no logo. On failure *error names the file
// and the reason, and no file is left behind.
bool write(HandoverReport::Input input, const QByteArray &logoPng, const QString &path,
           QString *error);

// Whether the path asks for a PDF.
bool isPdf(const QString &path);

} // namespace ReportDocument

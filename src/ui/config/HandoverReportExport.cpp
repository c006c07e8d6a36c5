/*
 * Writes the handover report through ReportDocument, with the logo taken from the application's
 * resources. save does only the writing, while run wraps it in a save dialog and a message box
 * that reports the outcome. run asks for a path and adds ".pdf" when the name has no dot. It then
 * calls save and shows either the error text or the saved path with native separators.
 */
#include "HandoverReportExport.h"

#include "print/ReportDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

namespace HandoverReportExport {

bool save(const HandoverReport::Input &input, const QString &path, QString *error)
{
    QFile logo(QStringLiteral(":/images/logo.png"));
    // A logo that cannot be opened becomes an empty byte array, and the report is still written
    // without it.
    const QByteArray png = logo.open(QIODevice::ReadOnly) ? logo.readAll() : QByteArray();
    return ReportDocument::write(input, png, path, error);
}

void run(QWidget *parent, const HandoverReport::Input &input)
{
    const QString title =
        QCoreApplication::translate("HandoverReportExport", "Átadási jegyzőkönyv mentése");
    QString path = QFileDialog::getSaveFileName(
        parent, title, QString(),
        QCoreApplication::translate("HandoverReportExport", "PDF fájl (*.pdf *.PDF);;"
                                                            "HTML fájl (*.html *.htm)"));
    // Cancelling the dialog gives an empty path, so nothing is written and no message box appears.
    if (path.isEmpty())
        return;
    // Any dot counts, even one in a folder name, so "report" becomes "report.pdf" but a path
    // containing a dot elsewhere keeps its name as typed.
    if (!path.contains(QLatin1Char('.')))
        path += QStringLiteral(".pdf");
    QString error;
    if (!save(input, path, &error)) {
        QMessageBox::warning(
            parent, title,
            QCoreApplication::translate("HandoverReportExport", "A jegyzőkönyv nem készült el: %1")
                .arg(error));
        return;
    }
    QMessageBox::information(
        parent, title,
        QCoreApplication::translate("HandoverReportExport", "A jegyzőkönyv elkészült: %1")
            .arg(QDir::toNativeSeparators(path)));
}

} // namespace HandoverReportExport

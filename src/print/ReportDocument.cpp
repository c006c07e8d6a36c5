/*
 * Writes the report through a QSaveFile, so nothing appears at `path` until commit() succeeds. The
 * `failed` helper records the error and discards the temporary file. HTML output carries the logo
 * inline as a data URL. PDF output registers the logo as a document resource under the name the
 * HTML refers to.
 */
#include "ReportDocument.h"

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

namespace ReportDocument {

bool isPdf(const QString &path)
{
    // The check ignores case, so "REPORT.PDF" also produces a PDF.
    return path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

bool write(HandoverReport::Input input, const QByteArray &logoPng, const QString &path,
           QString *error)
{
    QSaveFile file(path);
    // Because this returns false, `commit() || failed()` yields false and fills *error whenever
    // the commit fails.
    const auto failed = [&] {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    if (!isPdf(path)) {
        if (!logoPng.isEmpty())
            input.logo =
                QStringLiteral("data:image/png;base64,") + QString::fromLatin1(logoPng.toBase64());
        const QByteArray bytes = HandoverReport::html(input).toUtf8();
        if (file.write(bytes) != bytes.size())
            return failed();
        return file.commit() || failed();
    }

    QTextDocument document;
    if (!logoPng.isEmpty()) {
        // In the PDF branch the HTML names the logo "logo.png", which is resolved from the image
        // resource added right below.
        input.logo = QStringLiteral("logo.png");
        document.addResource(QTextDocument::ImageResource, QUrl(input.logo),
                             QImage::fromData(logoPng, "PNG"));
    }
    document.setHtml(HandoverReport::html(input));
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(input.title);
        pdf.setCreator(input.title);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setResolution(300);
        document.print(&pdf);
    }
    return file.commit() || failed();
}

} // namespace ReportDocument

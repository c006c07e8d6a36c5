/*
 * Picks the text of the contact window. A contact.txt in the start directory that UserFile can
 * read wins and is decoded by TextCodec. Otherwise the brand's own text is used, and for brand
 * code 1 it is replaced by the built-in English text at language code 1 or the Italian one at code
 * 4. Either way CRLF line ends become single newlines.
 */
#include "ContactText.h"

#include "config/TextCodec.h"
#include "config/UserFile.h"

#include <QDir>

namespace {
// The program's own brand; its addresses are placeholders of the documentation range.
const char *const BuiltInEnglish = "Brandok technical support\n"
                                   "support@brandok.example\n"
                                   "https://brandok.example/support";
const char *const BuiltInItalian = "Brandok assistenza tecnica\n"
                                   "supporto@brandok.example\n"
                                   "https://brandok.example/it/assistenza";
} // namespace

// The brand text is only a fallback: any readable contact.txt is returned as it is, even if it is
// empty.
QString ContactText::choose(int brandCode, const QString &brandText, const QString &startDirectory,
                            int languageCode)
{
    if (const UserFile::Contents file = UserFile::readAll(
            QDir(startDirectory).filePath(QStringLiteral("contact.txt")), FileKind);
        file.ok()) {
        QString text = TextCodec::decode(file.bytes);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return text;
    }
    // Other brands, and brand 1 in any other language, keep the brand text, so brand 1 in Magyar
    // (code 0) shows whatever brandText holds.
    QString text = brandText;
    if (brandCode == 1 && languageCode == 1)
        text = QString::fromUtf8(BuiltInEnglish);
    else if (brandCode == 1 && languageCode == 4)
        text = QString::fromUtf8(BuiltInItalian);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The fixed fallback applies only on the brand path, after line ends are normalised.
    return text.isEmpty() ? QStringLiteral("Not contact") : text;
}

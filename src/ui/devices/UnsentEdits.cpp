/*
 * Builds the unsent-edits messages under the "CommunicatorWindow" translation context, so they
 * share that window's translations.
 */
#include "UnsentEdits.h"

#include <QCoreApplication>

namespace UnsentEdits {

namespace {
QString said(qsizetype count)
{
    return QCoreApplication::translate("CommunicatorWindow",
                                       "%1 beállítás módosítása még nincs elküldve az eszközbe.")
        .arg(count);
}
} // namespace

// consequence is looked up in the same context. When no translation exists for it, Qt returns the
// source text unchanged.
QString question(qsizetype count, const char *consequence)
{
    return said(count) + QLatin1Char(' ') +
           QCoreApplication::translate("CommunicatorWindow", consequence) + QLatin1Char(' ') +
           QCoreApplication::translate("CommunicatorWindow", "Folytatja?");
}

QString lostOnExit(qsizetype count)
{
    return said(count) + QLatin1Char(' ') +
           QCoreApplication::translate("CommunicatorWindow", "Kilépéskor elvesznek.");
}

} // namespace UnsentEdits

#pragma once

#include <QString>

// The handover report is a document for the customer, in the interface language. The event log
// names many events with the device's own fixed words ("SMS Send OK.", "JAMMER DETECT"), as the
// event log window and its CSV keep them; the report says them in words of the interface
// language instead. Names it does not know (page captions, texts already translated) stay.
namespace ReportEventNames {

QString inWords(const QString &eventName);

} // namespace ReportEventNames

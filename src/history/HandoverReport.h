#pragma once

#include "config/CommunicatorForm.h"
#include "config/CompactLayout.h"
#include "diagnostics/EventRecord.h"
#include "diagnostics/StatusReport.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The handover report of a communicator: the device, the date, the settings in use by page with
// the captions and values of the interface language (codes and passwords masked), and when the
// device was at hand its module status and its last events. Written as HTML for Qt's rich text, so
// that the same document is saved as an HTML file or laid out into a PDF.
namespace HandoverReport {

struct Input {
    QString title;  // the program's title, heading the report
    QString device; // what the device is ("Orvan GSM, firmware 8.9", or the file's name)
    QDateTime date; // when the report was made
    CommunicatorForm form;
    FormLayout layout = FormLayout::Full; // the settings the window shows
    std::optional<StatusReport> status;   // the last status round, when one was read
    QList<EventRecord::Row> events;       // the last events, newest first
    int languageCode = 0;                 // names Contact ID events in the status
    QString logo;                         // the <img> source of the brand's logo; empty: none
};

// How many of the newest events the report lists.
inline constexpr int EventCount = 20;

QString html(const Input &input);

} // namespace HandoverReport

/*
 * Builds the handover report as one HTML string. It writes a heading with an optional logo and a
 * table of the device and the date. The module status and the newest events follow when they are
 * given, and the settings come last, grouped under their page captions. Status lines and settings
 * go out through pairedRows, two caption/value pairs to a table row, and every inserted text is
 * HTML-escaped first. worthListing filters the settings against the set of filled table rows,
 * which filledRows works out once from the whole settings list.
 */
#include "HandoverReport.h"

#include "ReportEventNames.h"
#include "SettingCaptions.h"
#include "SettingsCompare.h"
#include "config/CompactLayout.h"
#include "config/FormSettings.h"
#include "diagnostics/ContactIdText.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace HandoverReport {

namespace {
QString translated(const char *source)
{
    return QCoreApplication::translate("HandoverReport", source);
}

// Every caption, value and the logo source passes through here, so a < or & in device or form text
// shows as text instead of becoming markup.
QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

// Both cells are escaped here, so callers pass plain text.
QString row(const QString &a, const QString &b)
{
    return QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n").arg(esc(a), esc(b));
}

using Pairs = QList<std::pair<QString, QString>>;

// Two captions with their values to a line, so that a device's report stays a few pages long.
QString pairedRows(const Pairs &pairs)
{
    // Pairs are taken two at a time, and with an odd count the last row has only two cells; for
    // example, 5 pairs give rows of pairs 0 and 1, 2 and 3, and 4 alone.
    QString out;
    for (qsizetype i = 0; i < pairs.size(); i += 2) {
        out += QStringLiteral("<tr><td>%1</td><td>%2</td>")
                   .arg(esc(pairs[i].first), esc(pairs[i].second));
        if (i + 1 < pairs.size())
            out += QStringLiteral("<td>%1</td><td>%2</td>")
                       .arg(esc(pairs[i + 1].first), esc(pairs[i + 1].second));
        out += QStringLiteral("</tr>\n");
    }
    return out;
}

// Any lamp state other than On and Off shows as a dash; html() never passes Hidden lamps here,
// because it skips them.
QString lampText(StatusReport::Lamp lamp)
{
    switch (lamp) {
    case StatusReport::Lamp::On:
        return QCoreApplication::translate("HandoverReport", "BE");
    case StatusReport::Lamp::Off:
        return QCoreApplication::translate("HandoverReport", "KI");
    default:
        return QStringLiteral("-");
    }
}
// A document for the customer: what is set, not every empty slot. Left out are empty values,
// unticked boxes, lists without a selection, table rows without their number or name, and
// what the window's layout does not show.
bool worthListing(const FormSettings::Setting &s, FormLayout layout,
                  const QSet<QString> &filledRows)
{
    // The checks in order: blank text, an unticked box, -1 for a list with nothing chosen, any
    // setting whose name ends in .disabled, what the layout hides, and a firmware build of 0.
    if (s.value.trimmed().isEmpty() || s.value == QLatin1String("false") ||
        s.value == QLatin1String("-1") || s.name.endsWith(QLatin1String(".disabled")) ||
        !CompactLayout::showsSetting(layout, s.name) ||
        (s.name == QLatin1String("firmwareBuild") && s.value == QLatin1String("0")))
        return false;
    // The first part of the name picks out the three tables whose rows are judged by being filled;
    // for example, "callers.12.number" has the head "callers" and the row key "callers.12".
    const QString head = s.name.section(QLatin1Char('.'), 0, 0);
    const bool tableRow = head == QLatin1String("callers") || head == QLatin1String("zoneNames") ||
                          head == QLatin1String("contactIds");
    // A setting of one of these table rows is listed only when its row holds a number, a name or a
    // code, so a row with only its options set stays out of the report.
    return !tableRow || filledRows.contains(s.name.section(QLatin1Char('.'), 0, 1));
}

// The table rows ("callers.12") that hold a number, a name or a code.
QSet<QString> filledRows(const QList<FormSettings::Setting> &settings)
{
    // Row keys are the first two dot-separated parts of the name, the same key that worthListing
    // looks up; a value of only spaces does not fill a row.
    QSet<QString> rows;
    for (const FormSettings::Setting &s : settings)
        if (!s.value.trimmed().isEmpty() &&
            (s.name.endsWith(QLatin1String(".number")) || s.name.endsWith(QLatin1String(".name")) ||
             s.name.endsWith(QLatin1String(".code"))))
            rows.insert(s.name.section(QLatin1Char('.'), 0, 1));
    return rows;
}
} // namespace

QString html(const Input &in)
{
    // The translated report title is used twice, in the head's title and in the visible heading.
    QString out;
    out += QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title>"
                          "<style>body{font-size:9pt;} table{border-collapse:collapse;} "
                          "td,th{border:1px solid #999;padding:1px 5px;} h2{margin-top:12px;} "
                          "h3{margin-top:8px;margin-bottom:2px;}</style></head><body>\n")
               .arg(esc(QCoreApplication::translate("HandoverReport", "Átadási jegyzőkönyv")));
    out += QStringLiteral("<table style=\"border:none\"><tr>");
    // An empty logo leaves out the image cell, and the heading then sits in the only cell of the
    // borderless table.
    if (!in.logo.isEmpty())
        out += QStringLiteral("<td style=\"border:none\"><img src=\"%1\" height=\"64\"></td>")
                   .arg(esc(in.logo));
    out += QStringLiteral("<td style=\"border:none\"><h1>%1</h1><p>%2</p></td></tr></table>\n")
               .arg(esc(QCoreApplication::translate("HandoverReport", "Átadási jegyzőkönyv")),
                    esc(in.title));
    out += QStringLiteral("<table>\n");
    out += row(QCoreApplication::translate("HandoverReport", "Eszköz"), in.device);
    out += row(QCoreApplication::translate("HandoverReport", "Dátum"),
               in.date.toString(QStringLiteral("yyyy.MM.dd. HH:mm")));
    out += QStringLiteral("</table>\n");

    // The status section appears only when a status round was read.
    if (in.status) {
        const StatusReport &s = *in.status;
        out += QStringLiteral("<h2>%1</h2>\n<table>\n")
                   .arg(esc(QCoreApplication::translate("HandoverReport", "Modul állapot")));
        Pairs status;
        const auto add = [&status](const QString &caption, const QString &value) {
            status.append({caption, value});
        };
        add(QCoreApplication::translate("HandoverReport", "GSM Státusz:"), s.registration);
        add(QCoreApplication::translate("HandoverReport", "Hibakód/CID:"), s.moduleState);
        add(QCoreApplication::translate("HandoverReport", "Térerő"),
            QStringLiteral("%1 / 31").arg(s.signal));
        // These captions are only marked for translation here and are translated at use through
        // translated(), in the same context. Lamp i gets caption i, so s.lamps must hold at least
        // as many entries as there are captions, in this order.
        static const char *const Captions[] = {
            QT_TRANSLATE_NOOP("HandoverReport", "Bemenet 1:"),
            QT_TRANSLATE_NOOP("HandoverReport", "Bemenet 2:"),
            QT_TRANSLATE_NOOP("HandoverReport", "Bemenet 3:"),
            QT_TRANSLATE_NOOP("HandoverReport", "Bemenet 4:"),
            QT_TRANSLATE_NOOP("HandoverReport", "Tamper:"),
            QT_TRANSLATE_NOOP("HandoverReport", "Tápfeszültség:"),
            QT_TRANSLATE_NOOP("HandoverReport", "Ki 1:"),
            QT_TRANSLATE_NOOP("HandoverReport", "Ki 2:"),
            QT_TRANSLATE_NOOP("HandoverReport", "Ki 3:"),
            QT_TRANSLATE_NOOP("HandoverReport", "Ki 4:"),
            QT_TRANSLATE_NOOP("HandoverReport", "Élesítés"),
        };
        for (int i = 0; i < int(std::size(Captions)); ++i)
            if (s.lamps[i] != StatusReport::Lamp::Hidden)
                add(translated(Captions[i]), lampText(s.lamps[i]));
        if (s.temperature)
            add(QCoreApplication::translate("HandoverReport", "Hőmérséklet:"),
                QStringLiteral("%1 °C").arg(*s.temperature));
        // A Contact ID line needs an event code. When fromStatus finds no event, or describe gives
        // no words, the raw event code and partition/zone are shown instead.
        if (s.contactId && !s.contactId->eventCode.isEmpty()) {
            const auto event =
                ContactIdText::fromStatus(s.contactId->eventCode, s.contactId->partitionZone);
            QString words = event ? ContactIdText::describe(*event, in.languageCode) : QString();
            if (words.isEmpty())
                words = s.contactId->eventCode + QLatin1Char(' ') + s.contactId->partitionZone;
            add(QCoreApplication::translate("HandoverReport", "Utolsó CID kód:"),
                s.contactId->account + QStringLiteral(", ") + words);
        }
        // All status pairs go out two to a row, and the table opened above is closed here.
        out += pairedRows(status) + QStringLiteral("</table>\n");
    }

    if (!in.events.isEmpty()) {
        out += QStringLiteral("<h2>%1</h2>\n<table>\n")
                   .arg(esc(QCoreApplication::translate("HandoverReport", "Utolsó események")));
        out += QStringLiteral("<tr><th>%1</th><th>%2</th><th>%3</th></tr>\n")
                   .arg(esc(QCoreApplication::translate("HandoverReport", "Esemény")),
                        esc(QCoreApplication::translate("HandoverReport", "Dátum")),
                        esc(QCoreApplication::translate("HandoverReport", "Megjegyzés")));
        // Only the first EventCount rows of the list (20) are written, in the order they are
        // given.
        for (const EventRecord::Row &e :
             in.events.first(std::min<qsizetype>(EventCount, in.events.size())))
            out += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n")
                       .arg(esc(ReportEventNames::inWords(e.event)), esc(e.date), esc(e.note));
        out += QStringLiteral("</table>\n");
    }

    out += QStringLiteral("<h2>%1</h2>\n")
               .arg(esc(QCoreApplication::translate("HandoverReport", "Beállítások")));
    // Pages in the order their first setting comes, each setting under its page.
    QList<std::pair<QString, Pairs>> pages; // caption, its settings
    QHash<QString, qsizetype> index;
    const QList<FormSettings::Setting> settings = FormSettings::list(in.form);
    // The filled rows come from every setting before filtering, so any setting of a row is judged
    // by that row's number, name or code, wherever those come in the list.
    const QSet<QString> rows = filledRows(settings);
    for (const FormSettings::Setting &s : settings) {
        if (!worthListing(s, in.layout, rows))
            continue;
        const QString caption = SettingsCompare::pageCaption(s.name);
        // A caption seen for the first time opens a new page at the end of the list, and the hash
        // remembers its index.
        auto it = index.constFind(caption);
        if (it == index.constEnd()) {
            it = index.insert(caption, pages.size());
            pages.append({caption, Pairs()});
        }
        // A secret setting shows as four stars whatever its length; the others get their value as
        // SettingCaptions words it.
        const QString value =
            s.secret ? QStringLiteral("****") : SettingCaptions::value(s.name, s.value);
        pages[*it].second.append({SettingCaptions::caption(s.name), value});
    }
    // Each page becomes a subheading with its own table of paired rows.
    for (const auto &[caption, settings] : std::as_const(pages))
        out += QStringLiteral("<h3>%1</h3>\n<table>\n%2</table>\n")
                   .arg(esc(caption), pairedRows(settings));
    out += QStringLiteral("</body></html>\n");
    return out;
}

} // namespace HandoverReport

#include "HandoverReport.h"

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

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

QString row(const QString &a, const QString &b)
{
    return QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n").arg(esc(a), esc(b));
}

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
    if (s.value.isEmpty() || s.value == QLatin1String("false") || s.value == QLatin1String("-1") ||
        s.name.endsWith(QLatin1String(".disabled")) || !CompactLayout::showsSetting(layout, s.name))
        return false;
    const QString head = s.name.section(QLatin1Char('.'), 0, 0);
    const bool tableRow = head == QLatin1String("callers") || head == QLatin1String("zoneNames") ||
                          head == QLatin1String("contactIds");
    return !tableRow || filledRows.contains(s.name.section(QLatin1Char('.'), 0, 1));
}

// The table rows ("callers.12") that hold a number, a name or a code.
QSet<QString> filledRows(const QList<FormSettings::Setting> &settings)
{
    QSet<QString> rows;
    for (const FormSettings::Setting &s : settings)
        if (!s.value.isEmpty() &&
            (s.name.endsWith(QLatin1String(".number")) || s.name.endsWith(QLatin1String(".name")) ||
             s.name.endsWith(QLatin1String(".code"))))
            rows.insert(s.name.section(QLatin1Char('.'), 0, 1));
    return rows;
}
} // namespace

QString html(const Input &in)
{
    QString out;
    out += QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title>"
                          "<style>table{border-collapse:collapse;} td,th{border:1px solid #999;"
                          "padding:2px 6px;} h2{margin-top:14px;}</style></head><body>\n")
               .arg(esc(QCoreApplication::translate("HandoverReport", "Átadási jegyzőkönyv")));
    out += QStringLiteral("<table style=\"border:none\"><tr>");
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

    if (in.status) {
        const StatusReport &s = *in.status;
        out += QStringLiteral("<h2>%1</h2>\n<table>\n")
                   .arg(esc(QCoreApplication::translate("HandoverReport", "Modul állapot")));
        out += row(QCoreApplication::translate("HandoverReport", "GSM Státusz:"), s.registration);
        out += row(QCoreApplication::translate("HandoverReport", "Hibakód/CID:"), s.moduleState);
        out += row(QCoreApplication::translate("HandoverReport", "Térerő"),
                   QStringLiteral("%1 / 31").arg(s.signal));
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
                out += row(translated(Captions[i]), lampText(s.lamps[i]));
        if (s.temperature)
            out += row(QCoreApplication::translate("HandoverReport", "Hőmérséklet:"),
                       QStringLiteral("%1 °C").arg(*s.temperature));
        if (s.contactId && !s.contactId->eventCode.isEmpty()) {
            const auto event =
                ContactIdText::fromStatus(s.contactId->eventCode, s.contactId->partitionZone);
            QString words = event ? ContactIdText::describe(*event, in.languageCode) : QString();
            if (words.isEmpty())
                words = s.contactId->eventCode + QLatin1Char(' ') + s.contactId->partitionZone;
            out += row(QCoreApplication::translate("HandoverReport", "Utolsó CID kód:"),
                       s.contactId->account + QStringLiteral(", ") + words);
        }
        out += QStringLiteral("</table>\n");
    }

    if (!in.events.isEmpty()) {
        out += QStringLiteral("<h2>%1</h2>\n<table>\n")
                   .arg(esc(QCoreApplication::translate("HandoverReport", "Utolsó események")));
        out += QStringLiteral("<tr><th>%1</th><th>%2</th><th>%3</th></tr>\n")
                   .arg(esc(QCoreApplication::translate("HandoverReport", "Esemény")),
                        esc(QCoreApplication::translate("HandoverReport", "Dátum")),
                        esc(QCoreApplication::translate("HandoverReport", "Megjegyzés")));
        for (const EventRecord::Row &e :
             in.events.first(std::min<qsizetype>(EventCount, in.events.size())))
            out += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n")
                       .arg(esc(e.event), esc(e.date), esc(e.note));
        out += QStringLiteral("</table>\n");
    }

    out += QStringLiteral("<h2>%1</h2>\n")
               .arg(esc(QCoreApplication::translate("HandoverReport", "Beállítások")));
    // Pages in the order their first setting comes, each setting under its page.
    QList<std::pair<QString, QString>> pages; // caption, table rows
    QHash<QString, qsizetype> index;
    const QList<FormSettings::Setting> settings = FormSettings::list(in.form);
    const QSet<QString> rows = filledRows(settings);
    for (const FormSettings::Setting &s : settings) {
        if (!worthListing(s, in.layout, rows))
            continue;
        const QString caption = SettingsCompare::pageCaption(s.name);
        auto it = index.constFind(caption);
        if (it == index.constEnd()) {
            it = index.insert(caption, pages.size());
            pages.append({caption, QString()});
        }
        const QString value =
            s.secret ? QStringLiteral("****") : SettingCaptions::value(s.name, s.value);
        pages[*it].second += row(SettingCaptions::caption(s.name), value);
    }
    for (const auto &[caption, rows] : std::as_const(pages))
        out += QStringLiteral("<h3>%1</h3>\n<table>\n%2</table>\n").arg(esc(caption), rows);
    out += QStringLiteral("</body></html>\n");
    return out;
}

} // namespace HandoverReport

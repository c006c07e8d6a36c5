/*
 * Turns an event name from the device's log into report wording. A fixed table maps each of the
 * device's exact phrases to a translatable source text, and that text is looked up in the
 * "ReportEventNames" context at call time, so the current language applies. "OUT1" to "OUT4" get a
 * numbered output caption, and any other name comes back unchanged.
 */
#include "ReportEventNames.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace ReportEventNames {

// Matching is exact and case-sensitive on the whole string, so a phrase with different case,
// spacing or trailing punctuation is not found and is returned as it came.
QString inWords(const QString &eventName)
{
    // The device's words, and what the report says for them (translated like every text).
    static const QHash<QString, const char *> words = {
        {"SLIC RESTART", QT_TRANSLATE_NOOP("ReportEventNames", "Vonalszimulátor újraindult")},
        {"CID OK", QT_TRANSLATE_NOOP("ReportEventNames", "Contact ID nyugtázva")},
        {"CID CHK ERROR", QT_TRANSLATE_NOOP("ReportEventNames", "Contact ID ellenőrzési hiba")},
        {"GPRS ERROR", QT_TRANSLATE_NOOP("ReportEventNames", "GPRS hiba")},
        {"JAMMER DETECT", QT_TRANSLATE_NOOP("ReportEventNames", "Zavaró jel észlelve")},
        {"JAMMER END", QT_TRANSLATE_NOOP("ReportEventNames", "Zavaró jel megszűnt")},
        {"SMS Send OK.", QT_TRANSLATE_NOOP("ReportEventNames", "SMS elküldve")},
        {"Incoming SMS", QT_TRANSLATE_NOOP("ReportEventNames", "Bejövő SMS")},
        {"SMS send FAIL", QT_TRANSLATE_NOOP("ReportEventNames", "SMS küldése sikertelen")},
        {"OUT call (successful)", QT_TRANSLATE_NOOP("ReportEventNames", "Kimenő hívás (sikeres)")},
        {"First Alarm (IN1)", QT_TRANSLATE_NOOP("ReportEventNames", "Első riasztás (BE1)")},
        {"Microcontroller START/RESTAR",
         QT_TRANSLATE_NOOP("ReportEventNames", "Vezérlő indulása/újraindulása")},
        {"OUT control (GPRS)", QT_TRANSLATE_NOOP("ReportEventNames", "Kimenet vezérlése (GPRS)")},
        {"Voice MENU enter", QT_TRANSLATE_NOOP("ReportEventNames", "Belépés a hangmenübe")},
        {"GPS Time Stamp", QT_TRANSLATE_NOOP("ReportEventNames", "GPS időbélyeg")},
        {"SMS Stop", QT_TRANSLATE_NOOP("ReportEventNames", "SMS küldés leállítva")},
        {"SMS Stop DAY limit", QT_TRANSLATE_NOOP("ReportEventNames", "Napi SMS korlát elérve")},
        {"Phone RING", QT_TRANSLATE_NOOP("ReportEventNames", "Telefoncsörgés")},
        {"CALL", QT_TRANSLATE_NOOP("ReportEventNames", "Hívás")},
        {"Hőméséklet max", QT_TRANSLATE_NOOP("ReportEventNames", "Hőmérséklet max")},
        {"Hőméséklet min", QT_TRANSLATE_NOOP("ReportEventNames", "Hőmérséklet min")},
    };
    // QT_TRANSLATE_NOOP only marks the sources for extraction. The translation happens here, per
    // call, so a language switched after the static table was built still takes effect.
    if (const auto it = words.constFind(eventName); it != words.constEnd())
        return QCoreApplication::translate("ReportEventNames", *it);
    // "OUT1" ... "OUT4": an output switched.
    static const QRegularExpression output(QStringLiteral("^OUT([1-4])$"));
    // The pattern is anchored and allows only digits 1 to 4, so "OUT5", "OUT12" and "out1" fall
    // through to the unchanged return. The captured digit fills %1.
    if (const QRegularExpressionMatch m = output.match(eventName); m.hasMatch())
        return QCoreApplication::translate("ReportEventNames", "Kimenet %1").arg(m.captured(1));
    // Unknown names, including an empty one, stay as given.
    return eventName;
}

} // namespace ReportEventNames

/*
 * Splits a tracker's position text into fields by fixed character offsets, then builds a readable
 * summary and a map-service address from those fields. mapUrl labels its marker with
 * description(), so a change to the summary's wording also changes the address.
 */
#include "GpsFix.h"

GpsFix GpsFix::parse(const QString &text)
{
    // QString::mid gives an empty string past the end of the text, so a short text leaves the
    // later fields empty instead of failing. For example, a 25-character text fills latitude,
    // longitude, day and month, and leaves year onward empty.
    const auto at = [&](int from, int length) { return text.mid(from, length); };
    GpsFix f;
    f.latitudeDegrees = at(0, 2);
    // Characters 9 and 20 are skipped between fields, and their content is never checked.
    f.latitudeMinutes = at(2, 7);
    f.longitudeDegrees = at(10, 3);
    f.longitudeMinutes = at(13, 7);
    f.day = at(21, 2);
    f.month = at(23, 2);
    f.year = at(25, 2);
    f.hour = at(27, 2);
    f.minute = at(29, 2);
    f.second = at(31, 2);
    f.speed = at(33, 3);
    f.satellites = at(36, 2);
    f.altitude = at(38, 4);
    return f;
}

QString GpsFix::description() const
{
    return QStringLiteral("Speed: ") + speed + QStringLiteral(" csomo  ") +
           QStringLiteral("GMT: ") + day + QLatin1Char('/') + month + QStringLiteral("/20") + year +
           QLatin1Char(' ') + hour + QLatin1Char(':') + minute + QLatin1Char(':') + second +
           QStringLiteral("  ") + QStringLiteral("Altitude: ") + altitude + QStringLiteral("m  ") +
           QStringLiteral("Satelite: ") + satellites;
}

QUrl GpsFix::mapUrl(const QString &schemeAndHost) const
{
    const auto enc = [](const QString &s) {
        return QString::fromLatin1(QUrl::toPercentEncoding(s));
    };
    // The degree sign between degrees and minutes is part of the address as %C2%B0.
    const QString degree = QStringLiteral("%C2%B0");
    // Each field is encoded on its own before the literal degree sign, comma and brackets are
    // added, so a '%' in the log text becomes %25.
    const QString q = enc(latitudeDegrees) + degree + enc(latitudeMinutes) + QLatin1Char(',') +
                      enc(longitudeDegrees) + degree + enc(longitudeMinutes) +
                      QStringLiteral("+(") + enc(description()) + QLatin1Char(')');
    // In StrictMode a malformed address makes the QUrl invalid instead of being repaired.
    return QUrl(schemeAndHost + QStringLiteral("/maps?q=") + q + QStringLiteral("&iwloc=A&hl=en"),
                QUrl::StrictMode);
}

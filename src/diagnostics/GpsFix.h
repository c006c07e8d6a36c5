#pragma once

#include <QString>
#include <QUrl>

// The position a tracker writes into the free text of a log entry, read by character position:
// latitude and longitude as degrees and minutes, UTC date and time, speed in knots, satellites
// and altitude. A shorter text gives what its characters hold.
struct GpsFix {
    QString latitudeDegrees, latitudeMinutes;
    QString longitudeDegrees, longitudeMinutes;
    QString day, month, year, hour, minute, second;
    QString speed, satellites, altitude;

    static GpsFix parse(const QString &text);
    // "Speed: ... csomo  GMT: dd/mm/20yy hh:mm:ss  Altitude: ...m  Satelite: ..."
    QString description() const;
    // The map service's address for the fix; every part is percent-encoded, so no character
    // of the log text can change the address beyond its own value.
    QUrl mapUrl(const QString &schemeAndHost = QStringLiteral("https://maps.google.com")) const;
};

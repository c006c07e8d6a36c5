#pragma once

#include "EngineExchange.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The GSM modem behind the device: the device is asked to hand the line to its modem (20),
// the modem must answer "OK" to "AT" (21), then the function runs: the IMEI (290) or the GSM
// information queries (320-326). Every function ends with the monitor-off code 81, which
// gives the line back to the device's own GSM program.
//
// Modem answers are text: each begins with the echo of the command. Every field is read only
// from bytes that have arrived and is kept as plain printable text.
class ModemExchange : public QObject, public EngineExchange {
    Q_OBJECT
public:
    // The GSM information fields, in query order.
    enum Field { Imei, Software, JammerDetect, SimNumber, ServiceCentre, NetworkType, NetworkName };
    static constexpr int FieldCount = 7;

    explicit ModemExchange(QObject *parent = nullptr);

    void readImei(CommandEngine &engine);
    void readInformation(CommandEngine &engine);
    // Leaves the modem at once (window closed): code 81.
    void stop(CommandEngine &engine);
    bool running(const CommandEngine &engine) const;

    const QStringList &information() const { return m_fields; }
    static QString fieldName(int field);

    bool handles(int code) const override;
    void step(CommandEngine &engine) override;
    void evaluate(CommandEngine &engine) override;

    // The query of information code 320 + n, and the text it fills from a reply (empty while
    // the reply does not match or is incomplete).
    static QByteArray informationQuery(int n);
    static std::optional<QString> informationField(int n, QByteArrayView reply);
    static std::optional<QString> imeiFrom(QByteArrayView reply);

signals:
    void statusText(const QString &text);
    void imeiRead(const QString &imei);
    void fieldRead(int field, const QString &text);
    // The function is done and the line is on its way back to the device.
    void finished(bool complete);

private:
    void begin(CommandEngine &engine, int followUp);
    void leave(CommandEngine &engine, bool complete);

    int m_followUp = 0;
    QStringList m_fields;
};

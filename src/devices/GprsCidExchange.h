#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>

class AuxEngine;

// The GPRS-CID module's settings (bytes 0-19, of which 0-3 are shown) and its account code and
// twenty Contact ID events (256-501), read and written byte by byte. Every answer must carry
// 0xAB, the address's low byte and, for writes, the written value. A read or a write ends as
// failed when one byte goes without such an answer through Tries sendings.
class GprsCidExchange : public QObject {
    Q_OBJECT
public:
    static constexpr int SettingsBytes = 20;
    static constexpr int CodesAddress = 256;
    static constexpr int CodesReadBytes = 255;
    static constexpr int CodesWriteBytes = 246;
    static constexpr int EventCount = 20;
    static constexpr int TickMs = 150;
    // Sendings of one byte's request before a read or write is given up (about 9 s).
    static constexpr int Tries = 15;

    enum Period { OneMinute, TenMinutes, OneHour };
    struct Settings {
        int period = OneMinute;
        int lineFormat = 0; // 0 off, 1 DTMF Contact ID, 2/3 4/2 pulse
        bool automaticAccount = true;
        QString account;
        // input 1-8 alarm, input 1-8 restore, tamper alarm, tamper restore, line alarm, line
        // restore
        std::array<QString, EventCount> events;
        std::array<bool, EventCount> eventOn{};
        bool operator==(const Settings &) const = default;
    };

    explicit GprsCidExchange(AuxEngine &engine, QObject *parent = nullptr);

    // Offset of event i within the codes (256 onwards).
    static int eventOffset(int event);
    static int periodFromSeconds(int seconds);
    static int secondsOf(int period);
    static void putSettings(QByteArray &settingsBytes, QByteArray &codes, const Settings &s);
    static Settings takeSettings(const QByteArray &settingsBytes, const QByteArray &codes);

    bool read();
    // Only after a complete read; returns the refusal text, empty when the write started.
    QString write(const Settings &settings);

    Settings settings() const { return takeSettings(m_settings, m_codes); }
    bool readComplete() const { return m_readComplete; }
    const QByteArray &codes() const { return m_codes; }

signals:
    void readFinished(const GprsCidExchange::Settings &settings);
    void written();
    // Given up: `done` of `total` bytes were read or written.
    void readFailed(int done, int total);
    void writeFailed(int done, int total);

private:
    AuxEngine &m_engine;
    QByteArray m_settings;
    QByteArray m_codes;
    bool m_readComplete = false;
    enum class Running { Other, Read, Write } m_running = Running::Other;
};

Q_DECLARE_METATYPE(GprsCidExchange::Settings)

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class AuxEngine;

// The vehicle tracker's settings over its own port at 4800 baud. The current generation keeps
// them in a 255-byte configuration memory read and written byte by byte; the older one keeps
// the IP address in a 64-byte block written in one piece after reading it.
class TrackerExchange : public QObject {
    Q_OBJECT
public:
    static constexpr int Baud = 4800;
    static constexpr int MemoryBytes = 255;
    static constexpr int MotionSensorAddress = 15;
    static constexpr int ApnAddress = 128;
    static constexpr int ApnWidth = 32;
    static constexpr int IpAddress = 160;
    static constexpr int IpWidth = 15;
    static constexpr int SlashAddress = 175;
    static constexpr int PortAddress = 176;
    static constexpr int PortWidth = 5;
    static constexpr int OlderIpOffset = 18; // every second byte from here

    struct Settings {
        QString ip;
        QString port;
        QString apn;
        bool motionSensorOff = false;
        bool operator==(const Settings &) const = default;
    };

    explicit TrackerExchange(AuxEngine &engine, QObject *parent = nullptr);

    // The "wavecom" menu item: the older generation.
    void setOlderGeneration(bool older) { m_older = older; }
    bool olderGeneration() const { return m_older; }

    bool read();
    // Checks the fields (the refusal text is returned and nothing is sent); the current
    // generation is written only after a complete read.
    QString write(const Settings &settings);
    static QString check(const Settings &settings, bool older);

    // The window's 256-byte copy and what it shows.
    const QByteArray &memory() const { return m_memory; }
    void setMemory(const QByteArray &memory);
    static void putSettings(QByteArray &memory, const Settings &settings);
    static Settings takeSettings(const QByteArray &memory);
    Settings settings() const { return takeSettings(m_memory); }
    // The older block as last read (64 data bytes and the closing byte).
    const QByteArray &olderBlock() const { return m_olderBlock; }
    static QString olderIp(const QByteArray &block);
    static void putOlderIp(QByteArray &block, const QString &ip);

    bool readComplete() const { return m_readComplete; }
    int badBlocks() const { return m_badBlocks; }

signals:
    void statusText(const QString &text);
    void readFinished(const TrackerExchange::Settings &settings);
    void written();
    void badBlocksChanged(int count);

private:
    bool acceptOlderBlock(const QByteArray &reply);

    AuxEngine &m_engine;
    bool m_older = false;
    QByteArray m_memory;
    QByteArray m_olderBlock;
    bool m_readComplete = false;
    int m_badBlocks = 0;
};

Q_DECLARE_METATYPE(TrackerExchange::Settings)

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>

class AuxEngine;

// The converter's settings in its 256-byte configuration memory, read byte by byte (0-252) and
// written byte by byte (0-199) over its own port, and its three one-way commands. A read or a
// write ends as failed when one byte stays unanswered (or wrongly echoed) through Tries
// sendings: a window never waits for ever on a converter that went away. The version query,
// the window's first step, waits for the converter as long as the window is open.
class ConverterExchange : public QObject {
    Q_OBJECT
public:
    static constexpr int ReadBytes = 253;
    static constexpr int WriteBytes = 200;
    static constexpr std::array<int, 3> EventAddresses{0, 22, 33};
    static constexpr int AccountAddress = 106;
    static constexpr int ExternalAddress = 110;
    static constexpr int BackupAddress = 111;
    static constexpr int LineSimulatorAddress = 112;
    static constexpr int SensitivityAddress = 113;
    static constexpr int ApnAddress = 128;
    static constexpr int ApnWidth = 32;
    static constexpr int SensitivityMin = 1;
    static constexpr int SensitivityMax = 5000;
    static constexpr int SensitivityReset = 510;
    // Sendings of one byte's request before a read or write is given up (about 11 s).
    static constexpr int Tries = 8;

    struct Settings {
        // module lost, server lost, server restored
        std::array<QString, 3> events;
        std::array<bool, 3> eventOn{true, true, true};
        QString account;
        int external = 0;
        int backup = 0;
        int lineSimulator = 0;
        int sensitivity = SensitivityReset;
        QString apn;
        bool operator==(const Settings &) const = default;
    };
    enum class Notice { Restart, Telnet, GsmRoute };

    explicit ConverterExchange(AuxEngine &engine, QObject *parent = nullptr);

    static void putSettings(QByteArray &memory, const Settings &settings);
    static Settings takeSettings(const QByteArray &memory);
    // The refusal text, empty when the settings can be sent.
    static QString check(const Settings &settings);

    bool queryVersion();
    bool read();
    // Only after a complete read; returns the refusal text, empty when the write started.
    QString write(const Settings &settings);
    bool sendNotice(Notice notice);

    int minorVersion() const { return m_minor; }
    const QByteArray &memory() const { return m_memory; }
    void setMemory(const QByteArray &memory, bool complete);
    Settings settings() const { return takeSettings(m_memory); }
    bool readComplete() const { return m_readComplete; }

signals:
    void versionKnown(int minor);
    void readFinished(const ConverterExchange::Settings &settings);
    void written();
    // Given up: `done` of `total` bytes were read or written.
    void readFailed(int done, int total);
    void writeFailed(int done, int total);

private:
    AuxEngine &m_engine;
    QByteArray m_memory;
    int m_minor = -1;
    bool m_readComplete = false;
    enum class Running { Other, Read, Write } m_running = Running::Other;
};

Q_DECLARE_METATYPE(ConverterExchange::Settings)

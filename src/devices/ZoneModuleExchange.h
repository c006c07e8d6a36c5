#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

class AuxEngine;

// The GPS zone module: a phone number in its configuration memory and 64 rectangular zones in
// 32 blocks of memory pages 114-121, two zones per block. A coordinate is held in
// ten-thousandths of a degree; each value takes eight bytes on the wire, least significant
// byte first, each byte followed by 0x0C.
class ZoneModuleExchange : public QObject {
    Q_OBJECT
public:
    static constexpr int ZoneCount = 64;
    static constexpr int ConfigBytes = 50;
    static constexpr int PhoneAddress = 30;
    static constexpr int PhoneWidth = 15; // the "*" after it is always written too
    static constexpr int FirstPage = 114;
    static constexpr int LastPage = 121;
    static constexpr std::uint8_t Separator = 0x0C;
    static constexpr int MaxCoordinateText = 15;

    // latitude min, longitude min, latitude max, longitude max
    using Zone = std::array<qint32, 4>;

    explicit ZoneModuleExchange(AuxEngine &engine, QObject *parent = nullptr);

    // The degrees with four decimals as typed ("46.2530", "-19.0500"); empty and "0." are 0.
    // nullopt for anything else.
    static std::optional<qint32> parseCoordinate(QStringView text);
    // [-]d.dddd; 0 shows as empty.
    static QString formatCoordinate(qint32 value);
    static QByteArray encodeBlock(const Zone &first, const Zone &second);
    static std::pair<Zone, Zone> decodeBlock(const QByteArray &block);

    bool queryVersion();
    bool read();
    // Only after a complete read. Returns the refusal text, empty when the write started.
    QString write(const QString &phone, const QList<Zone> &zones);

    int minorVersion() const { return m_minor; }
    QString phone() const;
    const QList<Zone> &zones() const { return m_zones; }
    const QByteArray &configMemory() const { return m_config; }
    bool readComplete() const { return m_readComplete; }

signals:
    void versionKnown(int minor);
    void readFinished();
    void written();

private:
    AuxEngine &m_engine;
    QByteArray m_config;
    QList<Zone> m_zones;
    int m_minor = -1;
    bool m_readComplete = false;
};

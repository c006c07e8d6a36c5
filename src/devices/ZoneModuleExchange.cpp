/*
 * Reads and writes the zone module through AuxEngine request plans. A read asks for each of the 50
 * configuration bytes one by one, then for each zone block. Every reply fills shared copies of the
 * configuration and zones, and those copies replace the members only in the closure handed to the
 * engine with the plan. A write is refused until a read has finished. It rebuilds the phone field
 * in a copy of the configuration and sends its 16 bytes one by one, then every zone block.
 * Coordinates convert between typed text and ten-thousandths of a degree.
 */
#include "ZoneModuleExchange.h"

#include "AuxEngine.h"
#include "AuxFrames.h"
#include "config/TextCodec.h"
#include "link/Frame.h"

#include <QRegularExpression>

#include <memory>

namespace {
constexpr int BlocksPerPage = 4;
// (121 - 114 + 1) pages × 4 blocks gives 32 blocks, and two zones each gives the 64 zones.
constexpr int BlockCount =
    (ZoneModuleExchange::LastPage - ZoneModuleExchange::FirstPage + 1) * BlocksPerPage;

// Block 9 lies on page 114 + 9 / 4 = 116.
std::uint8_t pageOf(int block)
{
    return std::uint8_t(ZoneModuleExchange::FirstPage + block / BlocksPerPage);
}
// Block 9 starts at (9 % 4) × BlockDataSize, so it is the second block of its page.
std::uint8_t offsetOf(int block)
{
    return std::uint8_t((block % BlocksPerPage) * AuxFrames::BlockDataSize);
}
} // namespace

// The configuration starts zero-filled and the 64 zones start zeroed, so phone() and zones() have
// data before any read.
ZoneModuleExchange::ZoneModuleExchange(AuxEngine &engine, QObject *parent)
    : QObject(parent), m_engine(engine), m_config(ConfigBytes, '\0'),
      m_zones(ZoneCount, Zone{0, 0, 0, 0})
{
}

// Exactly four decimals and one to three integer digits are accepted. "-19.0500" gives 19 × 10000
// + 500 = 190500, negated to -190500, while "46.25" is refused.
std::optional<qint32> ZoneModuleExchange::parseCoordinate(QStringView text)
{
    const QString t = text.trimmed().toString();
    if (t.isEmpty() || t == QLatin1String("0."))
        return 0;
    if (t.size() > MaxCoordinateText)
        return std::nullopt;
    static const QRegularExpression shape(QStringLiteral("^(-?)(\\d{1,3})\\.(\\d{4})$"));
    const auto m = shape.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const qint32 magnitude = m.captured(2).toInt() * 10000 + m.captured(3).toInt();
    return m.captured(1).isEmpty() ? magnitude : -magnitude;
}

// The magnitude is widened to 64 bits so that negating the smallest qint32 cannot overflow.
// -190500 gives "-19.0500" and 5 gives "0.0005". Zero gives empty, which parseCoordinate turns
// back into 0.
QString ZoneModuleExchange::formatCoordinate(qint32 value)
{
    if (value == 0)
        return {};
    const qint64 magnitude = value < 0 ? -qint64(value) : qint64(value);
    return QStringLiteral("%1%2.%3")
        .arg(value < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 10000)
        .arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
}

// Every data byte is followed by Separator, so two zones × 4 values × 4 bytes × 2 make 64 bytes. A
// value of -1 becomes FF 0C FF 0C FF 0C FF 0C.
QByteArray ZoneModuleExchange::encodeBlock(const Zone &first, const Zone &second)
{
    QByteArray out;
    for (const Zone *zone : {&first, &second}) {
        for (qint32 value : *zone) {
            const auto u = quint32(value);
            for (int shift = 0; shift < 32; shift += 8)
                out += char((u >> shift) & 0xFF) + QByteArray(1, char(Separator));
        }
    }
    return out;
}

// Only the even offsets 8v + 2i are read, skipping the separators, so the block must hold at least
// 64 bytes. Value 5 goes to zones[1][1], the longitude minimum of the second zone.
std::pair<ZoneModuleExchange::Zone, ZoneModuleExchange::Zone>
ZoneModuleExchange::decodeBlock(const QByteArray &block)
{
    Zone zones[2];
    for (int v = 0; v < 8; ++v) {
        quint32 u = 0;
        for (int i = 0; i < 4; ++i)
            u |= quint32(std::uint8_t(block.at(8 * v + 2 * i))) << (8 * i);
        zones[v / 4][v % 4] = qint32(u);
    }
    return {zones[0], zones[1]};
}

QString ZoneModuleExchange::phone() const
{
    // PhoneWidth + 2 = 17 bytes from address 30 are cut at the first "*". Without a star, all 17
    // bytes are decoded.
    QByteArray bytes = m_config.mid(PhoneAddress, PhoneWidth + 2);
    const qsizetype star = bytes.indexOf('*');
    if (star >= 0)
        bytes.truncate(star);
    return TextCodec::decode(bytes);
}

bool ZoneModuleExchange::queryVersion()
{
    // A single request: byte 3 of a valid reply is taken as the minor version, and versionKnown is
    // emitted in the completion closure.
    return m_engine.run({AuxRequest{AuxFrames::versionQuery, Frame::FrameSize,
                                    [this](const QByteArray &r) {
                                        if (!AuxFrames::isValidFrame(r))
                                            return false;
                                        m_minor = std::uint8_t(r[3]);
                                        return true;
                                    }}},
                        [this] { emit versionKnown(m_minor); });
}

bool ZoneModuleExchange::read()
{
    // The plan writes into copies held by shared pointers, so every copied request lambda fills
    // the same buffers and the members stay untouched until the completion closure runs.
    auto config = std::make_shared<QByteArray>(m_config);
    auto zones = std::make_shared<QList<Zone>>(m_zones);
    QList<AuxRequest> plan;
    for (int a = 0; a < ConfigBytes; ++a) {
        plan << AuxRequest{[a] { return Frame::readByte(std::uint16_t(a)); }, Frame::FrameSize,
                           [a, config](const QByteArray &r) {
                               if (!AuxFrames::isValidFrame(r))
                                   return false;
                               (*config)[a] = r[3];
                               return true;
                           }};
    }
    // After the 50 byte reads come the 32 block reads, which makes 82 requests in all.
    for (int b = 0; b < BlockCount; ++b) {
        plan << AuxRequest{
            [b] { return AuxFrames::blockRequest(AuxFrames::BlockRead, pageOf(b), offsetOf(b)); },
            AuxFrames::BlockReplySize,
            [b, zones](const QByteArray &r) {
                // Block b fills zones 2b and 2b + 1, so block 31 fills zones 62 and 63.
                const auto [first, second] = decodeBlock(r);
                (*zones)[2 * b] = first;
                (*zones)[2 * b + 1] = second;
                return true;
            }};
    }
    return m_engine.run(plan, [this, config, zones] {
        m_config = *config;
        m_zones = *zones;
        // Setting this flag here is what allows write() to proceed.
        m_readComplete = true;
        emit readFinished();
    });
}

QString ZoneModuleExchange::write(const QString &phone, const QList<Zone> &zones)
{
    if (!m_readComplete)
        return tr("Előbb olvassa ki a készüléket!");
    if (m_engine.busy())
        return tr("Egy művelet még folyamatban van.");
    // The phone number is placed in a copy of the read configuration, so the members change only
    // once the write plan completes.
    QByteArray config = m_config;
    // At most 15 characters plus the "*" are placed. For "123", bytes 30-33 become "123*", and
    // bytes 34-45 keep the values that were read.
    const QByteArray number =
        TextCodec::encode(phone.left(PhoneWidth), nullptr, '*') + QByteArray("*");
    for (int i = 0; i < number.size(); ++i)
        config[PhoneAddress + i] = number[i];
    QList<AuxRequest> plan;
    // All 16 bytes from address 30 are always sent, whatever the number's length.
    for (int a = PhoneAddress; a < PhoneAddress + 16; ++a) {
        const auto value = std::uint8_t(config[a]);
        plan << AuxRequest{[a, value] { return Frame::writeByte(std::uint16_t(a), value); },
                           Frame::FrameSize,
                           [value](const QByteArray &r) {
                               // A write counts only when the reply's byte 3 echoes the value that
                               // was sent.
                               return AuxFrames::isValidFrame(r) && std::uint8_t(r[3]) == value;
                           }};
    }
    // The zone list is cut to 64 or padded with zero zones, so every one of the 32 blocks has two
    // zones to send.
    QList<Zone> all = zones.mid(0, ZoneCount);
    while (all.size() < ZoneCount)
        all << Zone{0, 0, 0, 0};
    for (int b = 0; b < BlockCount; ++b) {
        const QByteArray data = encodeBlock(all[2 * b], all[2 * b + 1]);
        plan << AuxRequest{
            [b, data] { return AuxFrames::blockWrite(pageOf(b), offsetOf(b), data); },
            Frame::FrameSize, AuxFrames::isValidFrame};
    }
    m_engine.run(plan, [this, config, all] {
        m_config = config;
        m_zones = all;
        emit written();
    });
    return {};
}

/*
 * Reads and writes the tracker's settings through AuxEngine in one of two forms, chosen by
 * m_older. The newer form is a memory image read and written byte by byte; the older form is a
 * single block whose IP characters sit at every second byte. Text fields are encoded with
 * TextCodec and end at a 0xFF gap byte when shorter than their width. In the newer form, write
 * needs a completed read and sends every byte of m_memory up to MemoryBytes. In the older form,
 * write reads the block again and sends it back with only the IP changed.
 */
#include "TrackerExchange.h"

#include "AuxEngine.h"
#include "AuxFrames.h"
#include "config/TextCodec.h"
#include "link/Frame.h"

namespace {
constexpr std::uint8_t Gap = 0xFF;

// Reading stops at the first 0xFF, so the gap and whatever follows it are left out. A field with
// no gap is read at its full width.
QString textUpToGap(const QByteArray &memory, int from, int width)
{
    QByteArray bytes = memory.mid(from, width);
    const qsizetype gap = bytes.indexOf(char(Gap));
    if (gap >= 0)
        bytes.truncate(gap);
    return TextCodec::decode(bytes);
}

// Writes at most width bytes. A shorter text gets one gap byte after it, and the rest of the field
// keeps its old bytes.
void putText(QByteArray &memory, int from, const QString &text, int width)
{
    const QByteArray bytes = TextCodec::encode(text, nullptr, Gap).left(width);
    for (int i = 0; i < bytes.size(); ++i)
        memory[from + i] = bytes[i];
    if (bytes.size() < width)
        memory[from + bytes.size()] = char(Gap);
}
} // namespace

TrackerExchange::TrackerExchange(AuxEngine &engine, QObject *parent)
    : QObject(parent), m_engine(engine), m_memory(256, '\0')
{
}

void TrackerExchange::setMemory(const QByteArray &memory)
{
    // Shorter input is padded with zeros and longer input is cut, so m_memory stays exactly 256
    // bytes for the address constants that index it.
    m_memory = memory.left(256).leftJustified(256, '\0');
}

QString TrackerExchange::check(const Settings &s, bool older)
{
    if (s.ip.size() != IpWidth)
        return tr("Nem megfelelő hosszúságú a megadott IP cim");
    for (int i = 0; i < s.ip.size(); ++i) {
        const bool dotPlace = i == 3 || i == 7 || i == 11;
        if (dotPlace != (s.ip[i] == u'.') || (!dotPlace && !s.ip[i].isDigit()))
            return tr("Tizedespont nem megfelelő helyen...");
    }
    // The older form stores only the IP, so the port and APN are not checked.
    if (older)
        return {};
    if (s.port.size() != PortWidth)
        return tr("Nem megfelelő hosszúságú a megadott PORT cim");
    if (s.apn.size() > ApnWidth)
        return tr("Túl hosszú APN név Kérem vegye fel a kapcsolatot a fejlesztőkkel...");
    return {};
}

void TrackerExchange::putSettings(QByteArray &memory, const Settings &s)
{
    memory[MotionSensorAddress] = s.motionSensorOff ? 1 : 0;
    putText(memory, ApnAddress, s.apn, ApnWidth);
    putText(memory, IpAddress, s.ip, IpWidth);
    // The slash byte is rewritten on every write, whatever the input.
    memory[SlashAddress] = '/';
    putText(memory, PortAddress, s.port, PortWidth);
}

TrackerExchange::Settings TrackerExchange::takeSettings(const QByteArray &memory)
{
    Settings s;
    s.motionSensorOff = memory[MotionSensorAddress] != 0;
    s.apn = textUpToGap(memory, ApnAddress, ApnWidth);
    s.ip = textUpToGap(memory, IpAddress, IpWidth);
    s.port = textUpToGap(memory, PortAddress, PortWidth);
    return s;
}

QString TrackerExchange::olderIp(const QByteArray &block)
{
    QByteArray ip;
    for (int i = 0; i < IpWidth; ++i)
        ip += block.at(OlderIpOffset + 2 * i);
    return QString::fromLatin1(ip);
}

void TrackerExchange::putOlderIp(QByteArray &block, const QString &ip)
{
    // Shorter text is padded with '0' and longer text is cut, so exactly IpWidth bytes are placed.
    const QByteArray bytes = ip.toLatin1().leftJustified(IpWidth, '0', true);
    for (int i = 0; i < IpWidth; ++i)
        block[OlderIpOffset + 2 * i] = bytes[i];
}

bool TrackerExchange::acceptOlderBlock(const QByteArray &reply)
{
    // The byte after the data must equal the data sum. On a mismatch the reply is refused, and the
    // bad-block count is raised and announced.
    if (std::uint8_t(reply[AuxFrames::BlockDataSize]) ==
        Frame::dataSum(QByteArrayView(reply).first(AuxFrames::BlockDataSize))) {
        m_olderBlock = reply;
        return true;
    }
    emit badBlocksChanged(++m_badBlocks);
    return false;
}

bool TrackerExchange::read()
{
    QList<AuxRequest> plan;
    if (m_older) {
        plan << AuxRequest{[] { return AuxFrames::blockRequest(AuxFrames::BlockRead, 0x62, 0); },
                           AuxFrames::BlockReplySize,
                           [this](const QByteArray &r) { return acceptOlderBlock(r); }};
        // The result takes the APN, port and motion flag from m_memory as last stored, and only
        // the IP from the block.
        if (!m_engine.run(plan, [this] {
                Settings s = settings();
                s.ip = olderIp(m_olderBlock);
                emit statusText(tr("Összes adat kiolvasása sikeres!"));
                emit readFinished(s);
            }))
            return false;
        emit statusText(tr("Olvasás /régi/"));
        return true;
    }
    auto memory = std::make_shared<QByteArray>(m_memory);
    for (int a = 0; a < MemoryBytes; ++a) {
        // A reply is accepted when it is a valid reply frame that echoes the address's low byte.
        // m_memory changes only in the finish callback.
        plan << AuxRequest{[a] { return Frame::readByte(std::uint16_t(a)); }, Frame::FrameSize,
                           [a, memory](const QByteArray &r) {
                               if (!AuxFrames::isValidFrame(r) ||
                                   std::uint8_t(r[0]) != Frame::ReplyMarker ||
                                   std::uint8_t(r[2]) != (a & 0xFF))
                                   return false;
                               (*memory)[a] = r[3];
                               return true;
                           }};
    }
    if (!m_engine.run(plan, [this, memory] {
            // The copy changes only when every byte has come.
            m_memory = *memory;
            m_readComplete = true;
            emit statusText(tr("Összes adat kiolvasása sikeres!"));
            emit readFinished(settings());
        }))
        return false;
    emit statusText(tr("Olvasás /új/"));
    return true;
}

QString TrackerExchange::write(const Settings &settings)
{
    if (const QString refusal = check(settings, m_older); !refusal.isEmpty())
        return refusal;
    if (m_engine.busy())
        return tr("Egy művelet még folyamatban van.");
    QList<AuxRequest> plan;
    if (m_older) {
        plan << AuxRequest{[] { return AuxFrames::blockRequest(AuxFrames::BlockRead, 0x62, 0); },
                           AuxFrames::BlockReplySize,
                           [this](const QByteArray &r) { return acceptOlderBlock(r); }};
        // The write request is built only when the engine calls its builder, after the block read
        // has stored m_olderBlock. The IP is therefore captured by value.
        const QString ip = settings.ip;
        plan << AuxRequest{[this, ip] {
                               QByteArray block = m_olderBlock.left(AuxFrames::BlockDataSize);
                               putOlderIp(block, ip);
                               return AuxFrames::blockWrite(0x62, 0, block);
                           },
                           Frame::FrameSize, AuxFrames::isValidFrame};
        m_engine.run(plan, [this] {
            emit statusText(tr("Irás OK."));
            emit written();
        });
        emit statusText(tr("írás /régi/"));
        return {};
    }
    if (!m_readComplete)
        return tr("Előbb olvassa ki a készüléket!");
    QByteArray memory = m_memory;
    putSettings(memory, settings);
    // m_memory takes the new values before the write runs, and later calls to settings() read them
    // from there.
    m_memory = memory;
    for (int a = 0; a < MemoryBytes; ++a) {
        const auto value = std::uint8_t(memory[a]);
        plan << AuxRequest{[a, value] { return Frame::writeByte(std::uint16_t(a), value); },
                           Frame::FrameSize,
                           [value](const QByteArray &r) {
                               // A written byte is accepted when a valid reply frame echoes the
                               // written value.
                               return AuxFrames::isValidFrame(r) &&
                                      std::uint8_t(r[0]) == Frame::ReplyMarker &&
                                      std::uint8_t(r[3]) == value;
                           }};
    }
    m_engine.run(plan, [this] {
        emit statusText(tr("Irás OK."));
        emit written();
    });
    emit statusText(tr("Írás /új/"));
    return {};
}

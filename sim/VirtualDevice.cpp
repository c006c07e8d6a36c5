/*
 * Simulates a serial-line device for the host programs to talk to: a memory image seeded with
 * per-model defaults from the model table, a status byte array, and the protocol that reads and
 * writes them. Bytes enter through receive, which either hands them to the modem text path or
 * buffers them, resyncs on bad headers and cuts whole requests by command length. Each request
 * runs between armReplyFaults and disarmReplyFaults, so the planned one-shot faults matching it
 * shape every reply. handle dispatches to handleAux, handleWriteBlock, handleUnlock or
 * handleFrame. Every reply passes through send, which applies the drop, corrupt, truncate, noise,
 * merge, split and duplicate settings before handing pieces to m_transmit. Every memory write ends
 * in keepIdentity, so the firmware and identity bytes always reflect m_firmware and the model.
 */
#include "VirtualDevice.h"

#include "devices/IoModuleConfig.h"
#include "link/Frame.h"
#include "link/MemoryMap.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace {

// One row per model: the name parseModel matches and modelName prints, the family code, and the
// firmware number used when the constructor is given a negative one.
struct ModelInfo {
    VirtualDevice::Model model;
    const char *name;
    // Written to IdentityAddress by keepIdentity; the older communicators also report it as their
    // hardware code in the Identify reply.
    std::uint8_t code;
    int firmware;
};

// parseModel and allModels walk this table in order. Qzen and QzenCompact share the code 'G', so
// the family code alone does not tell them apart.
constexpr std::array<ModelInfo, 16> Models{{
    {VirtualDevice::Model::Orvan, "orvan", 'H', 89},
    {VirtualDevice::Model::Lisket, "lisket", 'I', 89},
    {VirtualDevice::Model::Tarmel, "tarmel", 'J', 89},
    {VirtualDevice::Model::Dovrin, "dovrin", 'K', 89},
    {VirtualDevice::Model::Norbeak, "norbeak", 'L', 89},
    {VirtualDevice::Model::KavT08, "kav-t08", '>', 89},
    {VirtualDevice::Model::Qzen, "qzen", 'G', 89},
    {VirtualDevice::Model::Kelpo, "kelpo", 60, 3},
    {VirtualDevice::Model::ZoneModule, "zone-module", 61, 4},
    {VirtualDevice::Model::Converter, "converter", 50, 6},
    {VirtualDevice::Model::GprsCid, "gprs-cid", 30, 2},
    {VirtualDevice::Model::OneInput, "one-input", 'P', 40},
    {VirtualDevice::Model::FourInput, "four-input", 'F', 40},
    {VirtualDevice::Model::GpsModule, "gps-module", 'Z', 40},
    {VirtualDevice::Model::CidModule, "cid-module", 'd', 40},
    {VirtualDevice::Model::QzenCompact, "qzen-compact", 'G', 40},
}};

// Linear search; a model absent from the table falls back to the first row, giving Orvan's name,
// code and firmware.
const ModelInfo &info(VirtualDevice::Model model)
{
    for (const ModelInfo &m : Models) {
        if (m.model == model)
            return m;
    }
    return Models[0];
}

// A text field: the characters, then one 0xFF when shorter than the field.
void putText(QByteArray &mem, qsizetype at, QByteArrayView text, qsizetype width)
{
    // Text longer than the field is cut, and a text that fills the field exactly gets no 0xFF
    // after it. Example: "7390" in a 4-byte field is stored without a terminator. There is no
    // bounds check, so at + width must lie inside mem.
    const qsizetype n = std::min(text.size(), width);
    std::copy_n(text.data(), n, mem.data() + at);
    if (n < width)
        mem[at + n] = char(0xFF);
}

// The communicators: a few phone numbers, customer data, event texts and options, so that a
// first read shows real values.
void communicatorDefaults(QByteArray &mem, VirtualDevice::Model model)
{
    putText(mem, 0, "7390", 4); // SMS security code
    // Input 1 alarm (normal), SMS to phones 1-2, call phone 1; input 2 24h, SMS to phone 1.
    const std::uint8_t records[] = {3, 0x03, 0x01, 0x01, 1, 0x01, 0x00, 0x01};
    // The eight record bytes go to offsets 8 to 15, two records of four bytes each.
    std::copy_n(reinterpret_cast<const char *>(records), sizeof records, mem.data() + 8);
    mem[70] = 7; // heartbeat every 7 days
    putText(mem, 71, "12", 2);
    mem[77] = char(0xFF); // SMS forwarding off
    mem[78] = 30;         // ring time
    mem[79] = 50;         // call repetitions
    mem[80] = 3;          // input filter normal
    mem[85] = 120;        // speed limit
    mem[86] = 6;          // lift sensitivity
    mem[94] = 14;
    mem[95] = 20;
    mem[96] = 12;
    mem[97] = 35;
    mem[98] = 30; // entry delay
    mem[99] = 60; // exit delay

    // Four 16-byte slots: 256, 272, 288 and 304.
    const char *phones[] = {"+36301234567", "+36201234568", "+36709876543", "06301112233"};
    for (int i = 0; i < 4; ++i)
        putText(mem, 256 + 16 * i, phones[i], 16);
    // The model name plus " GSM": "orvan GSM" is 9 bytes followed by 0xFF, while "qzen-compact
    // GSM" is exactly 16 bytes and ends without a terminator.
    putText(mem, 384, VirtualDevice::modelName(model).toLatin1() + " GSM", 16);

    const struct {
        int at;
        const char *text;
    } texts[] = {
        {512, "1 bemenet riasztas"},
        {544, "2 bemenet riasztas"},
        {576, "3 bemenet riasztas"},
        {608, "4 bemenet riasztas"},
        {768, "Belso szabotazs riasztas"},
        {800, "Belso taphiba riasztas"},
        {864, "Eletjel kuldes, minden rendben.."},
        {992, "Visszaallas:"},
        {1280, "Minta Kft. riasztas"},
        {1536, "Minta Kft."},
        {1568, "Budapest, Fo utca 1."},
        {1600, "+36301234567"},
        {1632, "Teszt kozpont"},
    };
    // Each text gets a 32-byte field, except 1280, which gets 127. "Eletjel kuldes, minden
    // rendben.." is exactly 32 characters, so no 0xFF follows it.
    for (const auto &t : texts)
        putText(mem, t.at, t.text, t.at == 1280 ? 127 : 32);
    putText(mem, 0x4E0, "+3612345678", 16); // monitoring station
    const std::uint8_t account[] = {1, 2, 3, 4};
    // The account is stored as the raw values 1 to 4, not as ASCII digits.
    std::copy_n(reinterpret_cast<const char *>(account), 4, mem.data() + 1024);
    // Only the Dovrin gets these bytes. Byte 114 is skipped and keeps the 0xFF that resetMemory
    // filled in.
    if (model == VirtualDevice::Model::Dovrin) {
        // The door phone as installed: levels 5, a 30 s talk, no night block from 23 to 6.
        mem[111] = 5;
        mem[112] = 5;
        mem[113] = 30;
        mem[115] = 0;
        mem[116] = 23;
        mem[117] = 6;
    }
}

// The tracker: its owner's phone number.
void trackerDefaults(QByteArray &mem)
{
    // Everything except this 16-byte field keeps the 0xFF left by resetMemory.
    putText(mem, 256, "+36301234567", 16);
}

// The Kelpo tracker: APN, server address and port in its configuration memory, the older
// generation's address in every second byte of its block.
void kelpoDefaults(QByteArray &mem)
{
    // Zeroes bytes 0 to 254; byte 255 keeps its 0xFF. The 15-character address fills its field
    // exactly, so no terminator follows. The '/' separator at 175 and the five port digits at 176
    // to 180 come right after it.
    std::fill_n(mem.data(), 255, '\0');
    putText(mem, 128, "internet", 32);
    putText(mem, 160, "192.000.002.010", 15);
    mem[175] = '/';
    putText(mem, 176, "05000", 5);
    // Background pattern i*3+1, wrapping through char. The 15 address characters then land at 18,
    // 20 … 46, and the bytes between them keep the pattern.
    QByteArray block(VirtualDevice::AuxBlockSize, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 3 + 1);
    const QByteArray ip = "010.000.000.001";
    for (int i = 0; i < ip.size(); ++i)
        block[18 + 2 * i] = ip[i];
    std::copy_n(block.constData(), block.size(), mem.data() + VirtualDevice::KelpoOlderBlockOffset);
}

// A value of the zone module: least significant byte first, each byte followed by 0x0C.
void putZoneValue(QByteArray &mem, qsizetype at, qint32 value)
{
    // The quint32 cast stores negatives as two's complement. Example: 462530 = 0x00070EC2 gives C2
    // 0C 0E 0C 07 0C 00 0C, and -190500 = 0xFFFD17DC gives DC 0C 17 0C FD 0C FF 0C.
    for (int i = 0; i < 4; ++i) {
        mem[at + 2 * i] = char((quint32(value) >> (8 * i)) & 0xFF);
        mem[at + 2 * i + 1] = 0x0C;
    }
}

// The zone module: a number to call and two zones, the rest of the table empty.
void zoneModuleDefaults(QByteArray &mem)
{
    // Zeroes bytes 0 to 49. The 13-byte number, ending in '*', is written at 30 to 42 with no
    // terminator.
    std::fill_n(mem.data(), 50, '\0');
    const QByteArray phone = "+36301234567*";
    std::copy_n(phone.constData(), phone.size(), mem.data() + 30);
    // Blocks 114 to 121 hold 256 eight-byte values, all set to the encoding of zero, before the
    // two zones are placed.
    for (qsizetype at = 114 * 256; at < 122 * 256; at += 8)
        putZoneValue(mem, at, 0);
    const qint32 zones[2][4] = {{462530, 190500, 462600, 190700},
                                {-190500, 170000, -190000, 171000}};
    // Zone z, value v sits at 114*256 + 32z + 8v, so zone 0 takes the first 32 bytes of the table
    // and zone 1 the next 32.
    for (int z = 0; z < 2; ++z)
        for (int v = 0; v < 4; ++v)
            putZoneValue(mem, 114 * 256 + 32 * z + 8 * v, zones[z][v]);
}

// The converter: its three trouble events, the system account code and the line options.
void converterDefaults(QByteArray &mem)
{
    // Zeroes the first page. Each event literal is char[12] only because of the string's
    // terminating NUL; just 11 bytes are copied, so bytes 11 to 21 stay zero.
    std::fill_n(mem.data(), 256, '\0');
    const char events[3][12] = {"\x01\x03\x05\x0A\x0A\x01\x58\x58\x58\x58\x58",
                                "\x01\x03\x05\x0A\x0A\x02\x58\x58\x58\x58\x58",
                                "\x83\x03\x05\x0A\x0A\x02\x58\x58\x58\x58\x58"};
    const int at[3] = {0, 22, 33};
    for (int e = 0; e < 3; ++e)
        std::copy_n(events[e], 11, mem.data() + at[e]);
    const char account[4] = {9, 9, 9, 9};
    std::copy_n(account, 4, mem.data() + 106);
    mem[110] = 1;
    mem[111] = 0;
    mem[112] = 1;
    // 510 is stored low byte first: 0xFE, then 0x01.
    mem[113] = char(510 & 0xFF);
    mem[114] = char(510 >> 8);
    // The APN is stored with its carriage return and no terminator; the bytes after it stay zero
    // from the fill.
    const QByteArray apn = "online\r";
    std::copy_n(apn.constData(), apn.size(), mem.data() + 128);
}

// The GPRS-CID module: a test report every ten minutes, DTMF line simulator, manual account.
void gprsCidDefaults(QByteArray &mem)
{
    std::fill_n(mem.data(), 20, '\0');
    // Unlike the converter's 510, the 600 here is stored high byte first: 0x02, then 0x58.
    mem[0] = char(600 >> 8);
    mem[1] = char(600 & 0xFF);
    mem[2] = 1;
    mem[3] = 0;
    // Bytes 256 to 511 are filled with 88, then the account goes over 256 to 259. Eight alarm
    // records at 260+11k (260 to 347) and eight restore records at 348+11k (348 to 435) get only
    // their first three bytes; the rest keep 88. A restore record is an alarm record with 0x80 set
    // in its first byte.
    std::fill_n(mem.data() + 256, 256, char(88));
    const char account[4] = {1, 2, 3, 4};
    std::copy_n(account, 4, mem.data() + 256);
    for (int k = 0; k < 8; ++k) {
        const char alarm[3] = {1, 3, char(k + 1)};
        std::copy_n(alarm, 3, mem.data() + 260 + 11 * k);
        const char restore[3] = {char(3 | 0x80), 3, char(k + 1)};
        std::copy_n(restore, 3, mem.data() + 348 + 11 * k);
    }
}

} // namespace

// Case-insensitive whole-name match, first row wins: "KAV-T08" gives KavT08, and an unknown name
// gives nullopt.
std::optional<VirtualDevice::Model> VirtualDevice::parseModel(QStringView name)
{
    for (const ModelInfo &m : Models) {
        if (name.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0)
            return m.model;
    }
    return std::nullopt;
}

QString VirtualDevice::modelName(Model model)
{
    return QString::fromLatin1(info(model).name);
}
std::uint8_t VirtualDevice::familyCode(Model model)
{
    return info(model).code;
}
int VirtualDevice::defaultFirmware(Model model)
{
    return info(model).firmware;
}

// Models in table order.
QList<VirtualDevice::Model> VirtualDevice::allModels()
{
    QList<Model> all;
    for (const ModelInfo &m : Models)
        all.append(m.model);
    return all;
}

qsizetype VirtualDevice::blockOffset(int blockAddress)
{
    // The configuration memory is addressed in 16-byte units (block address 0x60 is byte
    // 0x600); the large flash areas from 0x100 on in 256-byte pages (0x3500 is 0x350000).
    return blockAddress < 0x100 ? qsizetype(blockAddress) * 16
                                : qsizetype(blockAddress) * Frame::BlockSize;
}

// A negative firmware selects the table default. m_firmware is set in the initializer list because
// resetMemory, through keepIdentity, writes it into memory. Models not handled by the switch keep
// m_processor as it is declared.
VirtualDevice::VirtualDevice(Model model, int firmware)
    : m_model(model), m_firmware(firmware < 0 ? defaultFirmware(model) : firmware),
      m_status(StatusSize, '\0')
{
    switch (model) {
    case Model::Lisket:
        m_processor = {12, 73, 3};
        break;
    case Model::Tarmel:
        m_processor = {10, 74, 3};
        break;
    case Model::Dovrin:
        m_processor = {10, 75, 3};
        break;
    default:
        // The older communicators report their own code as the hardware code.
        if (isOlderCommunicator(model))
            m_processor = {10, familyCode(model), 3};
        break;
    }
    if (model == Model::Kelpo)
        m_answerBaud = 4800;
    // Builds the memory image first; the status setup below touches only m_status.
    resetMemory();
    // Registered at home with a good signal, supply present, memory check passed, 22 °C,
    // no SLIC report and no Contact ID message yet.
    setRegistration(1);
    setSignal(21);
    setIndicators(0x82);
    m_status.replace(5, 4, "1200");
    setTemperature(22);
    if (m_model == Model::Tarmel)
        setLineVoltage(48);
    setStatusByte(14, 0xFF);
}

void VirtualDevice::setStatusByte(int n, std::uint8_t value)
{
    // Indexes outside the status array are ignored silently.
    if (n >= 0 && n < StatusSize)
        m_status[n] = char(value);
}

void VirtualDevice::setTemperature(int celsius)
{
    // Sign and magnitude in status byte 9, with the magnitude capped at 127. Examples: -5 gives
    // 0x85, 200 gives 127, and -200 gives 0xFF.
    const int magnitude = std::min(std::abs(celsius), 127);
    setStatusByte(9, std::uint8_t(celsius < 0 ? 0x80 | magnitude : magnitude));
}

void VirtualDevice::setEventLog(const QList<QByteArray> &records)
{
    // Stores at most EventLogCapacity records, each padded with 0xFF or cut to 64 bytes. When
    // fewer records fit the log, one all-0xFF record marks the end and later slots are left as
    // they were. Example: two records fill slots 0 and 1 and blank slot 2, so eventCount gives 2.
    const int n = std::min<int>(int(records.size()), EventLogCapacity);
    for (int i = 0; i < n; ++i) {
        QByteArray r = records[i].leftJustified(64, char(0xFF), true);
        std::copy_n(r.constData(), 64, m_memory.data() + EventLogOffset + 64 * i);
    }
    if (n < EventLogCapacity)
        std::fill_n(m_memory.data() + EventLogOffset + 64 * n, 64, char(0xFF));
}

int VirtualDevice::eventCount() const
{
    // A slot counts as empty when each of its first three bytes is 0xFF or 0. The count is the
    // index of the first empty slot, so records after a gap are not counted.
    for (int i = 0; i < EventLogCapacity; ++i) {
        const char *r = m_memory.constData() + EventLogOffset + 64 * i;
        bool empty = true;
        for (int k = 0; k < 3; ++k)
            empty = empty && (r[k] == char(0xFF) || r[k] == 0);
        if (empty)
            return i;
    }
    return EventLogCapacity;
}

void VirtualDevice::setSignalHistory(QByteArrayView values)
{
    // Same end-marker scheme as the event log: one 0xFF after the values when they are shorter
    // than the capacity.
    const qsizetype n = std::min(values.size(), SignalHistoryCapacity);
    std::copy_n(values.data(), n, m_memory.data() + SignalHistoryOffset);
    if (n < SignalHistoryCapacity)
        m_memory[SignalHistoryOffset + n] = char(0xFF);
}

void VirtualDevice::sendMonitorText(QByteArrayView text)
{
    // Goes through send, so any reply faults in force also hit monitor text.
    if (m_monitorOn && !isSilent())
        send(text.toByteArray());
}

bool VirtualDevice::fastActive() const
{
    // High speed lapses once no request has arrived within FastIdleUs. handle evaluates this
    // before it updates m_lastRequestUs, so the gap measured is the one before the current
    // request.
    return m_fast && m_now() - m_lastRequestUs < FastIdleUs;
}

void VirtualDevice::setFirmware(int firmware)
{
    // Restamps the firmware byte in memory at once.
    m_firmware = firmware;
    keepIdentity();
}

std::uint8_t VirtualDevice::byteAt(qsizetype offset) const
{
    // Reads outside memory answer 0xFF, like erased memory.
    return offset >= 0 && offset < MemorySize ? std::uint8_t(m_memory[offset]) : 0xFF;
}

void VirtualDevice::setByte(qsizetype offset, std::uint8_t value)
{
    // keepIdentity runs afterwards, so a write to FirmwareAddress or IdentityAddress does not
    // stick.
    if (offset >= 0 && offset < MemorySize)
        m_memory[offset] = char(value);
    keepIdentity();
}

void VirtualDevice::setBytes(qsizetype offset, QByteArrayView bytes)
{
    // A start outside memory is ignored. The copy is clipped at the end of memory, and the
    // identity bytes are restamped, so loadImage cannot change them either.
    if (offset < 0 || offset >= MemorySize)
        return;
    const qsizetype n = std::min(bytes.size(), MemorySize - offset);
    std::copy_n(bytes.data(), n, m_memory.data() + offset);
    keepIdentity();
}

void VirtualDevice::loadImage(QByteArrayView image)
{
    // An image longer than the memory is cut at MemorySize.
    setBytes(0, image);
}

void VirtualDevice::resetMemory()
{
    // Every model starts from all 0xFF; Qzen keeps exactly that. KavT08's first PageSize bytes
    // come from a default-constructed IoModuleConfig. keepIdentity runs last so that no default
    // overwrites the identity bytes.
    m_memory = QByteArray(MemorySize, char(0xFF));
    switch (m_model) {
    case Model::Orvan:
    case Model::Lisket:
    case Model::Tarmel:
    case Model::Dovrin:
    case Model::OneInput:
    case Model::FourInput:
    case Model::GpsModule:
    case Model::CidModule:
    case Model::QzenCompact:
        communicatorDefaults(m_memory, m_model);
        break;
    case Model::Norbeak:
        trackerDefaults(m_memory);
        break;
    case Model::KavT08:
        // The I/O module's memory is its configuration page: every output MONO, 3 s.
        m_memory.replace(0, IoModuleConfig::PageSize, IoModuleConfig().page());
        break;
    case Model::Qzen:
        break;
    case Model::Kelpo:
        kelpoDefaults(m_memory);
        break;
    case Model::ZoneModule:
        zoneModuleDefaults(m_memory);
        break;
    case Model::Converter:
        converterDefaults(m_memory);
        break;
    case Model::GprsCid:
        gprsCidDefaults(m_memory);
        break;
    }
    keepIdentity();
}

void VirtualDevice::keepIdentity()
{
    // The firmware number keeps only its low byte through the char cast.
    m_memory[FirmwareAddress] = char(m_firmware);
    m_memory[IdentityAddress] = char(familyCode(m_model));
}

void VirtualDevice::setBusPanel(QByteArrayView data)
{
    // The panel is always exactly BlockSize bytes: shorter data is zero-padded, longer data is
    // cut.
    m_busPanel = QByteArray(Frame::BlockSize, '\0');
    std::copy_n(data.data(), std::min<qsizetype>(data.size(), Frame::BlockSize), m_busPanel.data());
}

void VirtualDevice::setBusChannel(int k, std::uint8_t state, std::uint8_t whole,
                                  std::uint8_t quarters)
{
    // Channels run 1 to 16 and take 16 bytes each; channel 3, for example, starts at byte 32.
    // Without a panel, the block starts with each channel's first byte at 0xFF and the rest zero,
    // and only channel k's three bytes are then set.
    if (k < 1 || k > 16)
        return;
    if (!hasBusPanel()) {
        QByteArray missing(Frame::BlockSize, '\0');
        for (int c = 0; c < 16; ++c)
            missing[16 * c] = char(0xFF);
        m_busPanel = missing;
    }
    const int at = 16 * (k - 1);
    m_busPanel[at] = char(state);
    m_busPanel[at + 1] = char(whole);
    m_busPanel[at + 2] = char(quarters);
}

void VirtualDevice::setBusTemperature(int k, int quarterDegrees)
{
    // State 254, whole degrees in the low seven bits with 0x80 as sign, and the leftover quarters.
    // Example: -10 quarter degrees (-2.5 °C) gives whole 0x82 and quarters 2.
    const int magnitude = std::abs(quarterDegrees);
    setBusChannel(k, 254, std::uint8_t((magnitude / 4 & 0x7F) | (quarterDegrees < 0 ? 0x80 : 0)),
                  std::uint8_t(magnitude % 4));
}

void VirtualDevice::lock(QByteArrayView code)
{
    // Stores the code as a text field and locks the device. From then on handle refuses every
    // request except Unlock and identity reads.
    const QByteArrayView c = code.first(std::min<qsizetype>(code.size(), SecurityCodeMax));
    putText(m_memory, SecurityCodeAddress, c, SecurityCodeMax);
    m_locked = true;
}

QByteArray VirtualDevice::securityCode() const
{
    QByteArray code;
    // Reads up to the first 0xFF or NUL, or SecurityCodeMax bytes, whichever comes first.
    for (int i = 0; i < SecurityCodeMax; ++i) {
        const char c = m_memory[SecurityCodeAddress + i];
        if (c == char(0xFF) || c == '\0')
            break;
        code.append(c);
    }
    return code;
}

// Persistent chunking for every reply until changed; a matching splitReplyTo plan overrides it for
// one request.
void VirtualDevice::setSplit(int chunkBytes, qint64 gapUs)
{
    m_chunkBytes = chunkBytes;
    m_chunkGapUs = gapUs;
}

void VirtualDevice::silenceForMs(qint64 ms)
{
    // Stores an absolute deadline taken from m_now.
    m_silentUntilUs = m_now() + ms * 1000;
}

bool VirtualDevice::isSilent() const
{
    // False when no silence has ever been set.
    return m_silentUntilUs && m_now() < *m_silentUntilUs;
}

// Each plan is appended and later consumed by the first request its matcher accepts. Two identical
// plans therefore fire on two successive matching requests.
void VirtualDevice::loseRequest(RequestMatch matches)
{
    m_planned.append({OneShot::Lose, std::move(matches)});
}

void VirtualDevice::delayReplyTo(RequestMatch matches, qint64 delayUs)
{
    m_planned.append({OneShot::Delay, std::move(matches), delayUs});
}

void VirtualDevice::duplicateReplyTo(RequestMatch matches)
{
    m_planned.append({OneShot::Duplicate, std::move(matches)});
}

void VirtualDevice::dropReplyTo(RequestMatch matches)
{
    m_planned.append({OneShot::Drop, std::move(matches)});
}

void VirtualDevice::corruptReplyTo(RequestMatch matches, int at)
{
    // The byte position travels in the plan's bytes field; send falls back to the last byte when
    // the position lies outside the reply.
    m_planned.append({OneShot::Corrupt, std::move(matches), 0, at});
}

void VirtualDevice::truncateReplyTo(RequestMatch matches, int bytes)
{
    m_planned.append({OneShot::Truncate, std::move(matches), 0, bytes});
}

void VirtualDevice::splitReplyTo(RequestMatch matches, int chunkBytes, qint64 gapUs)
{
    // The chunk size is at least 1, and the gap rides in the delayUs field.
    m_planned.append({OneShot::Split, std::move(matches), gapUs, std::max(1, chunkBytes)});
}

void VirtualDevice::mergeReplyTo(RequestMatch matches)
{
    m_planned.append({OneShot::Merge, std::move(matches)});
}

void VirtualDevice::silenceFrom(RequestMatch matches, qint64 ms)
{
    // Milliseconds are stored in the delayUs field; the receive paths pass it to silenceForMs as
    // milliseconds.
    m_planned.append({OneShot::Silence, std::move(matches), ms});
}

std::optional<VirtualDevice::PlannedFault> VirtualDevice::takePlanned(OneShot kind,
                                                                      QByteArrayView request)
{
    // Removes and returns the first plan of this kind that matches; plans of other kinds are
    // untouched.
    for (qsizetype i = 0; i < m_planned.size(); ++i) {
        if (m_planned[i].kind == kind && m_planned[i].matches(request))
            return m_planned.takeAt(i);
    }
    return std::nullopt;
}

void VirtualDevice::armReplyFaults(QByteArrayView request)
{
    // Takes at most one plan of each kind for this request and turns it into the per-request flags
    // that send consumes.
    const auto delay = takePlanned(OneShot::Delay, request);
    m_replyDelayUs = delay ? delay->delayUs : 0;
    m_duplicateReply = takePlanned(OneShot::Duplicate, request).has_value();
    m_dropReply = takePlanned(OneShot::Drop, request).has_value();
    const auto corrupt = takePlanned(OneShot::Corrupt, request);
    m_corruptReply = corrupt.has_value();
    m_corruptAt = corrupt ? corrupt->bytes : -1;
    const auto truncate = takePlanned(OneShot::Truncate, request);
    m_truncateReply = truncate ? truncate->bytes : -1;
    m_splitReply = takePlanned(OneShot::Split, request);
    m_mergeReply = takePlanned(OneShot::Merge, request).has_value();
}

void VirtualDevice::disarmReplyFaults()
{
    // Clears per-request flags that no reply used up, so they cannot leak into the next request.
    m_replyDelayUs = 0;
    m_duplicateReply = m_dropReply = m_corruptReply = m_mergeReply = false;
    m_corruptAt = -1;
    m_truncateReply = -1;
    m_splitReply.reset();
}

void VirtualDevice::clearFaults()
{
    // Drops every plan and persistent setting, the silence deadline and any reply held back for
    // merging. The per-request flags are not touched here; disarmReplyFaults resets them after
    // each request.
    m_planned.clear();
    m_dropNext = m_corruptNext = m_chunkBytes = m_mergeNext = m_noise = 0;
    m_chunkGapUs = m_extraDelayUs = 0;
    m_silentUntilUs.reset();
    m_held.clear();
}

QDateTime VirtualDevice::clock() const
{
    // m_clockDigits hold the twelve digits SetClock stored. A two-digit year that parses before
    // 2000 is moved forward 100 years. Missing or malformed digits give an invalid QDateTime.
    QDateTime t =
        QDateTime::fromString(QString::fromLatin1(m_clockDigits), QStringLiteral("yyMMddHHmmss"));
    // Two-digit years are this century's.
    return t.isValid() && t.date().year() < 2000 ? t.addYears(100) : t;
}

bool VirtualDevice::isOlderCommunicator(Model model)
{
    return model == Model::OneInput || model == Model::FourInput || model == Model::GpsModule ||
           model == Model::CidModule || model == Model::QzenCompact;
}

bool VirtualDevice::isAuxModule() const
{
    return m_model == Model::Kelpo || m_model == Model::ZoneModule || m_model == Model::Converter ||
           m_model == Model::GprsCid;
}

qsizetype VirtualDevice::requestLength(std::uint8_t command) const
{
    // Among the auxiliary modules, only the 0x80 write carries a block plus its checksum byte. On
    // the communicators, WriteBlock and Unlock carry a block and SetClock its own length;
    // everything else is a bare header.
    if (isAuxModule())
        return command == 0x80 ? Frame::FrameSize + AuxBlockSize + 1 : Frame::FrameSize;
    switch (Frame::Command(command)) {
    case Frame::Command::WriteBlock:
    case Frame::Command::Unlock:
        return Frame::BlockPacketSize;
    case Frame::Command::SetClock:
        return Frame::SetClockSize;
    default:
        return Frame::FrameSize;
    }
}

void VirtualDevice::receive(QByteArrayView bytes)
{
    // While silent, incoming bytes are counted and any partial request is thrown away.
    if (isSilent()) {
        m_counters.ignoredWhileSilent += int(bytes.size());
        m_input.clear();
        return;
    }
    if (m_modemActive) {
        receiveModemText(bytes);
        return;
    }
    m_input.append(bytes);
    // Raw blocks carry no header, so they are taken before any frame parsing.
    takeRawBlocks();
    while (m_input.size() >= Frame::FrameSize) {
        if (Frame::checkFrame(QByteArrayView(m_input).first(Frame::FrameSize)) !=
            Frame::FrameCheck::Ok) {
            // A header that fails its check is slid forward one byte at a time until a valid one
            // lines up.
            m_input.remove(0, 1);
            ++m_counters.resyncBytes;
            continue;
        }
        const qsizetype length = requestLength(std::uint8_t(m_input[1]));
        // Waits for the rest of a longer request instead of discarding the header.
        if (m_input.size() < length)
            break;
        const QByteArray request = m_input.first(length);
        m_input.remove(0, length);
        // A lost request is neither logged nor answered.
        if (takePlanned(OneShot::Lose, request)) {
            ++m_counters.lost;
            continue;
        }
        if (const auto silence = takePlanned(OneShot::Silence, request)) {
            ++m_counters.lost;
            silenceForMs(silence->delayUs);
            // Silence also throws away the rest of this input, including requests already received
            // behind this one.
            m_input.clear();
            return;
        }
        armReplyFaults(request);
        handle(request);
        disarmReplyFaults();
        // A RawUploadStart just handled may be followed by raw blocks in the same input.
        takeRawBlocks();
    }
}

// After a raw upload start the device takes plain 256-byte blocks, no header, and answers each
// with its index.
void VirtualDevice::takeRawBlocks()
{
    // Each block goes to page m_rawPage + m_rawIndex and is answered with that page's low byte. A
    // lost block does not advance the index, so the next block lands on its page. Only the delay,
    // drop, corrupt and merge plans apply here.
    while (m_rawBlocksLeft > 0 && m_input.size() >= Frame::BlockSize) {
        const QByteArray block = m_input.first(Frame::BlockSize);
        m_input.remove(0, Frame::BlockSize);
        if (takePlanned(OneShot::Lose, block)) {
            ++m_counters.lost; // the bytes never arrived: the next block takes this page
            continue;
        }
        m_log.append(block);
        ++m_counters.requests;
        if (const auto silence = takePlanned(OneShot::Silence, block)) {
            ++m_counters.lost;
            silenceForMs(silence->delayUs);
            m_input.clear();
            return;
        }
        const auto delay = takePlanned(OneShot::Delay, block);
        m_replyDelayUs = delay ? delay->delayUs : 0;
        m_dropReply = takePlanned(OneShot::Drop, block).has_value();
        m_corruptReply = takePlanned(OneShot::Corrupt, block).has_value();
        m_mergeReply = takePlanned(OneShot::Merge, block).has_value();
        const int page = m_rawPage + m_rawIndex;
        setBytes(qsizetype(page) * Frame::BlockSize, block);
        m_pagesWritten.append(page);
        send(QByteArray(1, char(page & 0xFF)));
        m_replyDelayUs = 0;
        m_dropReply = m_corruptReply = m_mergeReply = false;
        ++m_rawIndex;
        --m_rawBlocksLeft;
    }
}

// In modem mode the line belongs to the modem; only the monitor-off frame reaches the device.
void VirtualDevice::receiveModemText(QByteArrayView bytes)
{
    // A Monitor frame is recognised only at the start of the buffer. Anything else is cut into
    // units by m_modem.unitEnd, and a CR followed by LF is taken as one unit.
    m_modemInput.append(bytes);
    while (m_modemActive && !m_modemInput.isEmpty()) {
        if (m_modemInput.size() >= Frame::FrameSize &&
            Frame::checkFrame(QByteArrayView(m_modemInput).first(Frame::FrameSize)) ==
                Frame::FrameCheck::Ok &&
            std::uint8_t(m_modemInput[1]) == std::uint8_t(Frame::Command::Monitor)) {
            const QByteArray frame = m_modemInput.first(Frame::FrameSize);
            m_modemInput.remove(0, Frame::FrameSize);
            if (const auto silence = takePlanned(OneShot::Silence, frame)) {
                ++m_counters.lost;
                silenceForMs(silence->delayUs);
                m_modemInput.clear();
                return;
            }
            handle(frame);
            continue;
        }
        // A line feed on its own (behind a command answered already) is only echoed.
        if (m_modemInput.startsWith('\n')) {
            m_modemInput.remove(0, 1);
            send(QByteArray("\n"));
            continue;
        }
        const qsizetype end = m_modem.unitEnd(m_modemInput);
        if (end < 0) {
            // With no unit end in sight, the buffer is kept until it passes 512 bytes, then
            // dropped.
            if (m_modemInput.size() > 512)
                m_modemInput.clear();
            return;
        }
        qsizetype length = end + 1;
        if (m_modemInput[end] == '\r' && m_modemInput.size() > length &&
            m_modemInput[length] == '\n')
            ++length;
        const QByteArray unit = m_modemInput.first(length);
        m_modemInput.remove(0, length);
        // The one-shot faults reach modem commands too: a command lost on the way, the
        // device unplugged, or its echo and answer late, cut, changed, in pieces or merged.
        if (takePlanned(OneShot::Lose, unit)) {
            ++m_counters.lost;
            continue;
        }
        if (const auto silence = takePlanned(OneShot::Silence, unit)) {
            ++m_counters.lost;
            silenceForMs(silence->delayUs);
            m_modemInput.clear();
            return;
        }
        m_log.append(unit);
        const QByteArray answer = m_modem.take(unit);
        // Armed after m_modem.take but before send, so the faults shape the modem's answer.
        armReplyFaults(unit);
        if (!answer.isEmpty())
            send(answer);
        disarmReplyFaults();
    }
    // Once a monitor-off frame has ended modem mode, the bytes behind it are fed back as ordinary
    // frames.
    if (!m_modemActive && !m_modemInput.isEmpty()) {
        const QByteArray rest = m_modemInput;
        m_modemInput.clear();
        receive(rest);
    }
}

void VirtualDevice::lineIdle()
{
    // Also discards any partial request, counting it once.
    m_rawBlocksLeft = 0; // a pause ends a raw upload
    if (!m_input.isEmpty()) {
        ++m_counters.partialsDiscarded;
        m_input.clear();
    }
}

void VirtualDevice::handle(QByteArrayView request)
{
    // Every dispatched request is logged and counted, including those refused while locked.
    m_log.append(request.toByteArray());
    ++m_counters.requests;
    m_fast = fastActive();
    m_lastRequestUs = m_now();
    const auto command = Frame::Command(std::uint8_t(request[1]));
    if (m_locked) {
        // Only byte reads with a zero first byte whose address byte is at least FirmwareAddress
        // get through the lock.
        const bool identityRead = command == Frame::Command::ReadByte && request[0] == 0 &&
                                  std::uint8_t(request[2]) >= FirmwareAddress;
        if (command == Frame::Command::Unlock) {
            handleUnlock(request);
            return;
        }
        if (!identityRead) {
            ++m_counters.lockNotices;
            send(Frame::encode(Frame::ReplyMarker, 0xFF, 0xFF, 0xFF));
            return;
        }
    }
    // The auxiliary modules try their own commands first; handleAux returns false for the byte
    // reads and writes they share with the communicators.
    if (isAuxModule() && handleAux(request))
        return;
    switch (command) {
    case Frame::Command::WriteBlock:
        handleWriteBlock(request);
        return;
    case Frame::Command::Unlock:
        handleUnlock(request);
        return;
    case Frame::Command::SetClock:
        // The clock digits are whatever follows the header.
        m_clockDigits = request.sliced(Frame::FrameSize).toByteArray();
        send(Frame::reply(Frame::ClockAckKind, 0, 0));
        return;
    default:
        handleFrame(request);
    }
}

void VirtualDevice::handleFrame(QByteArrayView f)
{
    const auto b = [&](int i) { return std::uint8_t(f[i]); };
    // Byte commands take the high address byte from byte 0 and the low one from byte 2.
    const int address = b(0) << 8 | b(2);
    switch (Frame::Command(b(1))) {
    case Frame::Command::ReadByte:
        send(Frame::reply(0x00, b(2), byteAt(address)));
        return;
    case Frame::Command::WriteByte:
        // The identity bytes refuse writes, but the reply echoes the value as if it had been
        // written.
        if (address != FirmwareAddress && address != IdentityAddress)
            m_memory[address] = char(b(3));
        send(Frame::reply(0x01, b(2), b(3)));
        return;
    case Frame::Command::ReadStatus:
        send(Frame::reply(0x02, b(2), std::uint8_t(m_status[b(2)])));
        return;
    case Frame::Command::ReadBlock: {
        // Block address low byte in b(2), high byte in b(3). A block past the memory answers all
        // 0xFF, and one that overruns the end is padded with 0xFF. A checksum byte follows the
        // data.
        const qsizetype at = blockOffset(b(3) << 8 | b(2));
        QByteArray block(Frame::BlockSize, char(0xFF));
        if (at < MemorySize)
            std::copy_n(m_memory.constData() + at,
                        std::min<qsizetype>(Frame::BlockSize, MemorySize - at), block.data());
        block.append(char(Frame::dataSum(block)));
        send(block);
        return;
    }
    case Frame::Command::ReadEventBlock: {
        // Request n is answered with records n-4 .. n-1, the oldest in the last slot.
        const int n = b(3) << 8 | b(2);
        QByteArray block(Frame::EventBlockSize, char(0xFF));
        // Example: n = 6 gives records 5, 4, 3 and 2; n = 2 gives records 1 and 0, then two 0xFF
        // slots.
        for (int slot = 0; slot < 4; ++slot) {
            const int index = n - 1 - slot;
            if (index >= 0 && index < EventLogCapacity)
                std::copy_n(m_memory.constData() + EventLogOffset + 64 * index, 64,
                            block.data() + 64 * slot);
        }
        send(block);
        return;
    }
    case Frame::Command::ReadRecord: {
        // Header, then RecordSize bytes of record b(2), then their checksum.
        QByteArray reply = Frame::encode(Frame::ReplyMarker, 0x40, b(2), 0);
        const QByteArray data =
            m_memory.sliced(qsizetype(b(2)) * Frame::RecordSize, Frame::RecordSize);
        reply.append(data);
        reply.append(char(Frame::dataSum(data)));
        send(reply);
        return;
    }
    case Frame::Command::ModemMode:
        // The acknowledgement goes out before the switch, so it is still a frame reply; later
        // input goes to the modem.
        send(Frame::reply(Frame::AckKind, 0, 0));
        m_modemActive = true;
        m_modemInput.clear();
        return;
    case Frame::Command::Monitor:
        m_monitorOn = b(2) != 0;
        // Turning the monitor off also leaves modem mode; receiveModemText relies on this to hand
        // the remaining bytes back.
        if (!m_monitorOn)
            m_modemActive = false;
        send(Frame::reply(Frame::AckKind, 0, 0));
        return;
    case Frame::Command::OutputTest:
        m_lastOutput = b(0);
        send(Frame::reply(Frame::AckKind, 0, 0));
        return;
    // Heartbeat and test-call requests are only recorded and get no reply.
    case Frame::Command::HeartbeatTest:
        ++m_heartbeatTests;
        return;
    case Frame::Command::TestCall:
        m_testCalls.append(b(3) << 8 | b(2));
        return;
    case Frame::Command::BusPanelQuery: {
        ++m_busPanelQueries;
        // Without a panel the query is counted as unknown and gets no reply.
        if (!hasBusPanel()) {
            ++m_counters.unknown;
            return;
        }
        QByteArray reply = m_busPanel;
        reply.append(char(Frame::dataSum(reply)));
        send(reply);
        return;
    }
    case Frame::Command::Identify:
        send(Frame::encode(std::uint8_t(m_processor.processor), std::uint8_t(m_processor.hardware),
                           std::uint8_t(m_firmware), std::uint8_t(m_processor.boot)));
        return;
    case Frame::Command::RawUploadStart:
        // Unlike the block commands, the page comes high byte first: b(2), then b(3).
        m_rawPage = b(2) << 8 | b(3);
        m_rawIndex = 0;
        // The firmware area takes 255 blocks; a sound takes blocks until the line pauses.
        m_rawBlocksLeft = m_rawPage == 0x3E00 ? RawUploadBlocks : 4352;
        send(QByteArray(1, char(0xFA)));
        return;
    case Frame::Command::HighSpeed:
        // No reply either way; speed rises only on a capable device.
        ++m_highSpeedRequests;
        if (m_highSpeedCapable)
            m_fast = true;
        return;
    // No reply. The command byte is recorded, the firmware may change, and the configuration
    // blocks 0 to 0x6F and the server pages may be erased, keeping only the build byte. The
    // identity bytes are then restamped.
    case Frame::Command::FpgaStart:
        m_programmingCommands.append(b(2));
        m_fast = false; // programming ends the high speed
        if (m_firmwareAfterProgramming >= 0)
            setFirmware(m_firmwareAfterProgramming);
        if (m_firmwareClearsConfiguration) {
            const char build = m_memory[BuildAddress]; // the firmware's own number stays
            m_memory.replace(0, 16 * 0x70, QByteArray(16 * 0x70, char(0xFF)));
            m_memory[BuildAddress] = build;
            m_memory.replace(MemoryMap::ServerBlocks, MemoryMap::ServerPages * 256,
                             QByteArray(MemoryMap::ServerPages * 256, char(0xFF)));
            keepIdentity();
        }
        return;
    // No reply. Monitor, speed, modem mode and any held merged reply are cleared.
    case Frame::Command::Restart:
        ++m_restarts;
        m_monitorOn = false;
        m_fast = false;
        m_modemActive = false;
        m_held.clear();
        // A device with a stored code starts locked.
        m_locked = !securityCode().isEmpty();
        return;
    default:
        ++m_counters.unknown;
        return;
    }
}

// The older modules' own requests; false for the byte reads and writes they share with the
// communicators.
bool VirtualDevice::handleAux(QByteArrayView request)
{
    // The address is high byte b(2), low byte b(3). 0x40 reads a block, 0x80 writes a checked one,
    // and 0xFE, 0xFD and 0xFF are notices only the converter keeps.
    const auto b = [&](int i) { return std::uint8_t(request[i]); };
    const qsizetype at = qsizetype(b(2)) * 256 + b(3);
    switch (b(1)) {
    case 0x40: {
        const QByteArray block = m_memory.sliced(at, AuxBlockSize);
        send(block + char(Frame::dataSum(block)));
        return true;
    }
    case 0x80: {
        const QByteArrayView block = request.sliced(Frame::FrameSize, AuxBlockSize);
        if (b(Frame::FrameSize + AuxBlockSize) != Frame::dataSum(block))
            return true; // a damaged block is not acknowledged
        setBytes(at, block);
        send(Frame::reply(0x80, b(2), b(3)));
        return true;
    }
    case 0xFE:
    case 0xFD:
    case 0xFF:
        if (m_model != Model::Converter) {
            ++m_counters.unknown;
            return true;
        }
        m_converterNotices.append(b(1));
        return true;
    default:
        return false;
    }
}

void VirtualDevice::handleWriteBlock(QByteArrayView packet)
{
    // The checksum of the data travels in byte 0, and the acknowledgement is that same sum.
    const QByteArrayView data = packet.sliced(Frame::FrameSize);
    const std::uint8_t sum = Frame::dataSum(data);
    if (std::uint8_t(packet[0]) != sum)
        return; // a damaged packet is not acknowledged; the host sends it again
    // High byte first here, unlike ReadBlock; addresses of 0x100 and above are flash pages and are
    // recorded.
    const qsizetype block = qsizetype(std::uint8_t(packet[2])) << 8 | std::uint8_t(packet[3]);
    setBytes(blockOffset(int(block)), data);
    if (block >= 0x100)
        m_pagesWritten.append(int(block));
    send(QByteArray(1, char(sum)));
}

void VirtualDevice::handleUnlock(QByteArrayView packet)
{
    // A bad checksum or a wrong code gets no reply, and the device stays locked.
    const QByteArrayView data = packet.sliced(Frame::FrameSize);
    if (std::uint8_t(packet[0]) != Frame::dataSum(data))
        return;
    QByteArray expected = securityCode();
    // The stored code is NUL-padded to a full block. With no code stored, an all-zero block
    // unlocks.
    expected.append(QByteArray(Frame::BlockSize - expected.size(), '\0'));
    if (data == expected)
        m_locked = false;
}

// The order matters: drop, then corrupt, truncate, noise prefix, held-reply prefix and merge hold,
// and only then counting and transmission.
void VirtualDevice::send(QByteArray reply)
{
    if (m_dropReply || m_dropNext > 0) {
        // A one-shot flag is used up first; otherwise the persistent count goes down.
        if (!std::exchange(m_dropReply, false))
            --m_dropNext;
        ++m_counters.dropped;
        return;
    }
    if (m_corruptReply || m_corruptNext > 0) {
        if (!std::exchange(m_corruptReply, false))
            --m_corruptNext;
        ++m_counters.corrupted;
        const qsizetype at = m_corruptAt >= 0 && m_corruptAt < reply.size()
                                 ? qsizetype(std::exchange(m_corruptAt, -1))
                                 : reply.size() - 1;
        // XOR with 0x5A always changes the byte.
        reply[at] = char(std::uint8_t(reply[at]) ^ 0x5A);
    }
    if (m_truncateReply >= 0)
        reply.truncate(std::exchange(m_truncateReply, -1));
    if (m_noise > 0) {
        QByteArray junk(m_noise, Qt::Uninitialized);
        for (char &c : junk)
            c = char(m_rng() & 0xFF);
        reply.prepend(junk);
    }
    if (!m_held.isEmpty()) {
        reply.prepend(m_held);
        m_held.clear();
    }
    // A merged reply is held back and goes out in front of the next reply, together with any noise
    // that reply gets.
    if (std::exchange(m_mergeReply, false) || m_mergeNext > 0) {
        if (m_mergeNext > 0)
            --m_mergeNext;
        m_held = reply;
        return;
    }
    ++m_counters.replies;
    // With no transmit callback the reply is counted but goes nowhere.
    if (!m_transmit)
        return;
    const int chunkBytes = m_splitReply ? m_splitReply->bytes : m_chunkBytes;
    const qint64 gapUs = m_splitReply ? m_splitReply->delayUs : m_chunkGapUs;
    const qsizetype step = chunkBytes > 0 ? chunkBytes : reply.size();
    qint64 delay = m_extraDelayUs + m_replyDelayUs;
    // Delays accumulate across chunks and across the duplicate copy. Example: a 10-byte reply with
    // 4-byte chunks and a 100 µs gap goes out as 4, 4 and 2 bytes at 0, 100 and 200 µs; a
    // duplicate then follows at 300, 400 and 500 µs.
    for (int copy = 0; copy < (m_duplicateReply ? 2 : 1); ++copy) {
        for (qsizetype at = 0; at < reply.size(); at += step) {
            m_transmit(reply.sliced(at, std::min(step, reply.size() - at)), delay);
            delay += gapUs;
        }
    }
}

/*
 * Builds byte-by-byte read and write plans for the GPRS-CID module and runs them on the shared
 * AuxEngine. The last read settings bytes and code bytes are kept as the base for the next write.
 * putSettings and takeSettings convert between those two byte arrays and Settings. read fills
 * shared copies that the reply handlers write into, and only its finish callback stores them.
 * m_running records which operation is active, so that an engine gaveUp is reported as the
 * matching read or write failure.
 */
#include "GprsCidExchange.h"

#include "AuxEngine.h"
#include "AuxFrames.h"
#include "DigitCodes.h"
#include "link/Frame.h"

#include <memory>
#include <utility>

namespace {
// These offsets are within m_codes, whose byte 0 is device address 256. The account is at 0-3,
// events 0-7 at 4-91, events 8-15 at 92-179 and events 16-19 at 202-245; bytes 180-201 hold no
// event.
constexpr int AccountOffset = 0;
constexpr int AlarmOffset = 4;
constexpr int RestoreOffset = 92;
constexpr int TamperOffset = 202;

// An answer matches when it is a valid reply frame that echoes the low byte of the requested
// address; for address 300 that byte is 44.
bool isAnswerTo(const QByteArray &r, int address)
{
    return AuxFrames::isValidFrame(r) && std::uint8_t(r[0]) == Frame::ReplyMarker &&
           std::uint8_t(r[2]) == (address & 0xFF);
}

// Creates one request per byte, and each handler stores the reply's data byte at index i of the
// shared buffer. The buffer must therefore already hold at least count bytes; the callers pass
// copies of m_settings (20 bytes) and m_codes (256 bytes).
QList<AuxRequest> readPlan(int from, int count, std::shared_ptr<QByteArray> into)
{
    QList<AuxRequest> plan;
    for (int i = 0; i < count; ++i) {
        const int a = from + i;
        plan << AuxRequest{[a] { return Frame::readByte(std::uint16_t(a)); }, Frame::FrameSize,
                           [a, i, into](const QByteArray &r) {
                               // A false return marks this answer as not accepted, and the buffer
                               // byte keeps its previous value.
                               if (!isAnswerTo(r, a))
                                   return false;
                               (*into)[i] = r[3];
                               return true;
                           }};
    }
    return plan;
}

// A written byte counts as confirmed only when the reply echoes both the address's low byte and
// the written value.
QList<AuxRequest> writePlan(int from, const QByteArray &bytes)
{
    QList<AuxRequest> plan;
    for (int i = 0; i < bytes.size(); ++i) {
        const int a = from + i;
        const auto value = std::uint8_t(bytes[i]);
        plan << AuxRequest{[a, value] { return Frame::writeByte(std::uint16_t(a), value); },
                           Frame::FrameSize,
                           [a, value](const QByteArray &r) {
                               return isAnswerTo(r, a) && std::uint8_t(r[3]) == value;
                           }};
    }
    return plan;
}
} // namespace

GprsCidExchange::GprsCidExchange(AuxEngine &engine, QObject *parent)
    : QObject(parent), m_engine(engine), m_settings(SettingsBytes, '\0'), m_codes(256, '\0')
{
    // std::exchange resets m_running before emitting. A failure is therefore reported once, and a
    // gaveUp for a plan this object did not start emits nothing.
    connect(&m_engine, &AuxEngine::gaveUp, this, [this](int done, int total) {
        const Running running = std::exchange(m_running, Running::Other);
        if (running == Running::Read)
            emit readFailed(done, total);
        else if (running == Running::Write)
            emit writeFailed(done, total);
    });
    connect(&m_engine, &AuxEngine::cancelled, this, [this] { m_running = Running::Other; });
}

// Worked example: event 9 (restore, input 2) sits at 92 + 11 = 103, and event 17 at 202 + 11 =
// 213.
int GprsCidExchange::eventOffset(int event)
{
    if (event < 8)
        return AlarmOffset + DigitCodes::EventWidth * event;
    if (event < 16)
        return RestoreOffset + DigitCodes::EventWidth * (event - 8);
    return TamperOffset + DigitCodes::EventWidth * (event - 16);
}

// Stored values above 3000 give OneHour and 181-3000 give TenMinutes; anything else, including 0,
// gives OneMinute. A written 600 therefore reads back as TenMinutes.
int GprsCidExchange::periodFromSeconds(int seconds)
{
    if (seconds > 3000)
        return OneHour;
    if (seconds > 180)
        return TenMinutes;
    return OneMinute;
}

// Any period value other than TenMinutes or OneHour is written as 60 seconds.
int GprsCidExchange::secondsOf(int period)
{
    switch (period) {
    case TenMinutes:
        return 600;
    case OneHour:
        return 3600;
    default:
        return 60;
    }
}

void GprsCidExchange::putSettings(QByteArray &settingsBytes, QByteArray &codes, const Settings &s)
{
    const int seconds = secondsOf(s.period);
    // Seconds are stored high byte first, so 3600 becomes 0x0E, 0x10.
    settingsBytes[0] = char(seconds >> 8);
    settingsBytes[1] = char(seconds & 0xFF);
    settingsBytes[2] = char(s.lineFormat);
    settingsBytes[3] = s.automaticAccount ? 1 : 0;
    codes.replace(AccountOffset, DigitCodes::AccountWidth,
                  DigitCodes::encode(s.account, DigitCodes::AccountWidth));
    for (int e = 0; e < EventCount; ++e) {
        QByteArray bytes = DigitCodes::encode(s.events[e], DigitCodes::EventWidth);
        // A switched-off event keeps its digits; only bit 7 of its first byte is set, which decode
        // ignores.
        if (!s.eventOn[e])
            bytes[0] = char(std::uint8_t(bytes[0]) | DigitCodes::OffBit);
        codes.replace(eventOffset(e), bytes.size(), bytes);
    }
}

GprsCidExchange::Settings GprsCidExchange::takeSettings(const QByteArray &settingsBytes,
                                                        const QByteArray &codes)
{
    Settings s;
    s.period =
        periodFromSeconds(std::uint8_t(settingsBytes[0]) << 8 | std::uint8_t(settingsBytes[1]));
    // Line format bytes above 3 read back as 3.
    s.lineFormat = std::clamp(int(std::uint8_t(settingsBytes[2])), 0, 3);
    // Only the exact value 1 reads as an automatic account.
    s.automaticAccount = settingsBytes[3] == 1;
    s.account = DigitCodes::decode(codes.mid(AccountOffset, DigitCodes::AccountWidth));
    for (int e = 0; e < EventCount; ++e) {
        const QByteArray bytes = codes.mid(eventOffset(e), DigitCodes::EventWidth);
        s.events[e] = DigitCodes::decode(bytes);
        s.eventOn[e] = !(std::uint8_t(bytes[0]) & DigitCodes::OffBit);
    }
    return s;
}

bool GprsCidExchange::read()
{
    // The shared copies start from the stored arrays, so any byte that is never answered keeps its
    // old value. m_settings and m_codes change only in the finish callback, which means a failed
    // read leaves the previous data in place.
    auto settingsBytes = std::make_shared<QByteArray>(m_settings);
    auto codes = std::make_shared<QByteArray>(m_codes);
    const QList<AuxRequest> plan =
        readPlan(0, SettingsBytes, settingsBytes) + readPlan(CodesAddress, CodesReadBytes, codes);
    const bool started = m_engine.run(
        plan,
        [this, settingsBytes, codes] {
            m_running = Running::Other;
            m_settings = *settingsBytes;
            m_codes = *codes;
            m_readComplete = true;
            emit readFinished(settings());
        },
        Tries);
    // m_running is set only when the engine accepted the plan.
    if (started)
        m_running = Running::Read;
    return started;
}

QString GprsCidExchange::write(const Settings &settings)
{
    if (!m_readComplete)
        return tr("Előbb olvassa ki a készüléket!");
    if (m_engine.busy())
        return tr("Egy művelet még folyamatban van.");
    // The write starts from the last read, so code bytes 180-201, which putSettings does not
    // touch, go back to the device exactly as they were read.
    QByteArray settingsBytes = m_settings;
    QByteArray codes = m_codes;
    putSettings(settingsBytes, codes, settings);
    const QList<AuxRequest> plan =
        writePlan(0, settingsBytes.left(4)) + writePlan(CodesAddress, codes.left(CodesWriteBytes));
    const bool started = m_engine.run(
        plan,
        [this, settingsBytes, codes] {
            m_running = Running::Other;
            m_settings = settingsBytes;
            m_codes = codes;
            emit written();
        },
        Tries);
    if (started)
        m_running = Running::Write;
    return {};
}

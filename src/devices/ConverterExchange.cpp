/*
 * Keeps a 256-byte copy of the converter's configuration memory and moves it through AuxEngine one
 * byte per request. putSettings and takeSettings map Settings fields to fixed addresses. read
 * collects bytes into a shared buffer and adopts it only when every byte has arrived. write needs
 * a complete read; it builds the image from that copy and sends bytes 0-199, each accepted only on
 * a matching echo. m_running tells which failure signal an engine gaveUp turns into.
 */
#include "ConverterExchange.h"

#include "AuxEngine.h"
#include "AuxFrames.h"
#include "DigitCodes.h"
#include "config/TextCodec.h"
#include "link/Frame.h"

#include <memory>
#include <utility>

namespace {
// Terminator written after the APN text in memory.
constexpr char CarriageReturn = 13;
}

ConverterExchange::ConverterExchange(AuxEngine &engine, QObject *parent)
    : QObject(parent), m_engine(engine), m_memory(256, '\0')
{
    // std::exchange resets the state before the signal goes out; a version query or notice runs as
    // Other, so its give-up emits nothing.
    connect(&m_engine, &AuxEngine::gaveUp, this, [this](int done, int total) {
        const Running running = std::exchange(m_running, Running::Other);
        if (running == Running::Read)
            emit readFailed(done, total);
        else if (running == Running::Write)
            emit writeFailed(done, total);
    });
    connect(&m_engine, &AuxEngine::cancelled, this, [this] { m_running = Running::Other; });
}

void ConverterExchange::setMemory(const QByteArray &memory, bool complete)
{
    // A shorter memory is padded with zero bytes and a longer one is cut, so every address up to
    // 255 exists.
    m_memory = memory.left(256).leftJustified(256, '\0');
    m_readComplete = complete;
}

void ConverterExchange::putSettings(QByteArray &memory, const Settings &s)
{
    memory[ExternalAddress] = char(s.external);
    memory[BackupAddress] = char(s.backup);
    memory[LineSimulatorAddress] = char(s.lineSimulator);
    // Out-of-range values are pulled in (0 gives 1, 6000 gives 5000); 510 is stored low byte first
    // as 0xFE, 0x01.
    const int sensitivity = std::clamp(s.sensitivity, SensitivityMin, SensitivityMax);
    memory[SensitivityAddress] = char(sensitivity & 0xFF);
    memory[SensitivityAddress + 1] = char(sensitivity >> 8);
    // At most 32 bytes are kept, so the CR lands at address 128 + length, at most 160.
    const QByteArray apn = TextCodec::encode(s.apn, nullptr, CarriageReturn).left(ApnWidth);
    memory.replace(ApnAddress, apn.size(), apn);
    memory[ApnAddress + apn.size()] = CarriageReturn;
    for (int e = 0; e < 3; ++e) {
        QByteArray codes = DigitCodes::encode(s.events[e], DigitCodes::EventWidth);
        // The off state is the OffBit set in the first code byte of that event.
        if (!s.eventOn[e])
            codes[0] = char(std::uint8_t(codes[0]) | DigitCodes::OffBit);
        memory.replace(EventAddresses[e], codes.size(), codes);
    }
    const QByteArray account = DigitCodes::encode(s.account, DigitCodes::AccountWidth);
    memory.replace(AccountAddress, account.size(), account);
}

ConverterExchange::Settings ConverterExchange::takeSettings(const QByteArray &memory)
{
    Settings s;
    s.external = std::uint8_t(memory[ExternalAddress]);
    s.backup = std::uint8_t(memory[BackupAddress]);
    s.lineSimulator = std::uint8_t(memory[LineSimulatorAddress]);
    // The two bytes are joined low byte first and not clamped, so a read can give any value from 0
    // to 65535.
    s.sensitivity = std::uint8_t(memory[SensitivityAddress]) |
                    std::uint8_t(memory[SensitivityAddress + 1]) << 8;
    // 33 bytes are taken so that a full 32-byte APN's CR is included; text stops at the first CR,
    // and with none all 33 bytes are decoded.
    QByteArray apn = memory.mid(ApnAddress, ApnWidth + 1);
    if (const qsizetype cr = apn.indexOf(CarriageReturn); cr >= 0)
        apn.truncate(cr);
    s.apn = TextCodec::decode(apn);
    for (int e = 0; e < 3; ++e) {
        const QByteArray codes = memory.mid(EventAddresses[e], DigitCodes::EventWidth);
        s.events[e] = DigitCodes::decode(codes);
        s.eventOn[e] = !(std::uint8_t(codes[0]) & DigitCodes::OffBit);
    }
    s.account = DigitCodes::decode(memory.mid(AccountAddress, DigitCodes::AccountWidth));
    return s;
}

QString ConverterExchange::check(const Settings &s)
{
    // The account must have exactly AccountWidth characters; an empty or short account is refused.
    if (s.account.size() != DigitCodes::AccountWidth)
        return tr("Rendszerüzenetek ügyfélazonositó kitoltése kötelező");
    return {};
}

bool ConverterExchange::queryVersion()
{
    // No tries limit is passed, so the version request repeats until the converter answers or the
    // plan is cancelled.
    return m_engine.run({AuxRequest{AuxFrames::versionQuery, Frame::FrameSize,
                                    [this](const QByteArray &r) {
                                        if (!AuxFrames::isValidFrame(r))
                                            return false;
                                        m_minor = std::uint8_t(r[3]);
                                        return true;
                                    }}},
                        [this] { emit versionKnown(m_minor); });
}

bool ConverterExchange::read()
{
    // The lambdas fill a shared copy, so m_memory stays untouched until the last byte arrives and
    // a failed read leaves the previous image.
    auto memory = std::make_shared<QByteArray>(m_memory);
    QList<AuxRequest> plan;
    // Only bytes 0-252 are requested; bytes 253-255 keep their previous contents.
    for (int a = 0; a < ReadBytes; ++a) {
        plan << AuxRequest{[a] { return Frame::readByte(std::uint16_t(a)); }, Frame::FrameSize,
                           [a, memory](const QByteArray &r) {
                               if (!AuxFrames::isValidFrame(r))
                                   return false;
                               (*memory)[a] = r[3];
                               return true;
                           }};
    }
    const bool started = m_engine.run(
        plan,
        [this, memory] {
            m_running = Running::Other;
            m_memory = *memory;
            m_readComplete = true;
            emit readFinished(settings());
        },
        Tries);
    if (started)
        m_running = Running::Read;
    return started;
}

QString ConverterExchange::write(const Settings &settings)
{
    if (const QString refusal = check(settings); !refusal.isEmpty())
        return refusal;
    // A prior complete read makes the bytes outside the Settings fields come from the device
    // itself.
    if (!m_readComplete)
        return tr("Előbb olvassa ki a készüléket!");
    if (m_engine.busy())
        return tr("Egy művelet még folyamatban van.");
    QByteArray memory = m_memory;
    putSettings(memory, settings);
    QList<AuxRequest> plan;
    // Only bytes 0-199 are sent; this covers every Settings field, the APN's 128-160 included.
    for (int a = 0; a < WriteBytes; ++a) {
        const auto value = std::uint8_t(memory[a]);
        plan << AuxRequest{[a, value] { return Frame::writeByte(std::uint16_t(a), value); },
                           Frame::FrameSize,
                           [value](const QByteArray &r) {
                               // A reply counts only when its byte 3 echoes the value written; any
                               // other valid frame is resent after the pause.
                               return AuxFrames::isValidFrame(r) && std::uint8_t(r[3]) == value;
                           }};
    }
    const bool started = m_engine.run(
        plan,
        [this, memory] {
            m_running = Running::Other;
            // The written image becomes m_memory only after every byte has been echoed.
            m_memory = memory;
            emit written();
        },
        Tries);
    if (started)
        m_running = Running::Write;
    return {};
}

bool ConverterExchange::sendNotice(Notice notice)
{
    QByteArray bytes;
    switch (notice) {
    case Notice::Restart:
        bytes = Frame::encode(0, 0xFF, 0xAA, 0);
        break;
    case Notice::Telnet:
        bytes = Frame::encode(0, 0xFE, 0xBB, 0);
        break;
    case Notice::GsmRoute:
        bytes = Frame::encode(0, 0xFD, 0xBB, 0);
        break;
    }
    // A reply size of 0 makes the engine advance right after writing, so no answer is awaited.
    return m_engine.run({AuxRequest{[bytes] { return bytes; }, 0, {}}});
}

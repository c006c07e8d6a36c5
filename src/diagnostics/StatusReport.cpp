/*
 * Turns one raw block of status bytes into indicator lamps, signal gauge, state texts, clock,
 * temperature and an optional Contact ID. decode reads every byte through a bounds-checked
 * accessor. It does the general decoding first and the per-model overrides after, so later
 * assignments win: the memory fault replaces the activity text, and the SLIC text replaces both.
 * The helpers keep no state and can also be called on their own.
 */
#include "StatusReport.h"

#include "config/FieldCodec.h"

namespace {
constexpr int LineSimulator = 74;
constexpr int TwoInputModel = 73;
constexpr int TrackerModel = 80;
constexpr int MemoryCheckModel = 72;
constexpr int RecordDevice = 100;
} // namespace

int StatusReport::blockSize(int deviceType, int firmware)
{
    // For example, device 100 with firmware 24 gives 16 bytes, and with firmware 25 it gives 32.
    return deviceType == RecordDevice && firmware >= 25 ? 32 : 16;
}

StatusReport::GaugeColour StatusReport::colourFor(int signal)
{
    // The bounds are strict: signal 21 is BrightGreen, 20 is Green and 5 is Red.
    if (signal > 20)
        return GaugeColour::BrightGreen;
    if (signal > 15)
        return GaugeColour::Green;
    if (signal > 10)
        return GaugeColour::Blue;
    if (signal > 5)
        return GaugeColour::Yellow;
    return GaugeColour::Red;
}

int StatusReport::barsFor(int signal)
{
    int bars = 0;
    // Counts how many thresholds the signal exceeds: 12 exceeds 1, 5 and 10, giving 3 bars; 0 or 1
    // gives none, and 27 or more gives 5.
    for (int threshold : {1, 5, 10, 18, 26})
        bars += signal > threshold ? 1 : 0;
    return bars;
}

int StatusReport::temperatureFrom(std::uint8_t byte)
{
    const int magnitude = byte & 0x7F;
    // Sign and magnitude: 0x85 gives -5, and 0x80 gives 0.
    return (byte & 0x80) ? -magnitude : magnitude;
}

StatusReport::ContactId StatusReport::contactIdFrom(QByteArrayView digits16)
{
    ContactId cid;
    // Each byte goes through FieldCodec::digitToChar. Padding to 16 with 'x' means a short input
    // still yields 16 characters; an empty one yields all 'x'.
    for (char b : digits16)
        cid.digits += QLatin1Char(FieldCodec::digitToChar(std::uint8_t(b)));
    cid.digits = cid.digits.leftJustified(16, QLatin1Char('x'));
    // A leading 'x' marks an empty message: only the account is set, and the other fields stay
    // empty.
    if (cid.digits.startsWith(QLatin1Char('x'))) {
        cid.account = QStringLiteral("Not");
        return cid;
    }
    // Positions counted from 1, as the receiver's message is written.
    const auto chars = [&](int from, int to) { return cid.digits.mid(from - 1, to - from + 1); };
    cid.account = chars(1, 4);
    cid.partitionZone = chars(11, 15);
    // Index 6 is the seventh character. '1' gives E and '3' gives R, each followed by characters
    // 8-10. Any other qualifier leaves eventCode empty.
    const QChar qualifier = cid.digits.at(6);
    if (qualifier == QLatin1Char('1'))
        cid.eventCode = QLatin1Char('E') + chars(8, 10);
    else if (qualifier == QLatin1Char('3'))
        cid.eventCode = QLatin1Char('R') + chars(8, 10);
    return cid;
}

StatusReport StatusReport::decode(QByteArrayView bytes, int deviceType, int firmware,
                                  StatusText::Language language)
{
    // Reads past the end give 0, so a short block decodes as if zero-padded.
    const auto b = [&](int i) { return i < bytes.size() ? std::uint8_t(bytes[i]) : 0; };
    const auto lamp = [](bool on) { return on ? Lamp::On : Lamp::Off; };
    StatusReport r;

    for (int i = 0; i < 4; ++i)
        r.lamps[Input1 + i] = lamp(b(0) & (1 << i));
    const std::uint8_t outputs = b(4);
    r.lamps[Tamper] = lamp(outputs & 0x01);
    r.lamps[Supply] = lamp(outputs & 0x02);
    r.lamps[Output1] = lamp(outputs & 0x04);
    r.lamps[Output2] = lamp(outputs & 0x08);
    r.lamps[Armed] = lamp(outputs & 0x10);
    r.lamps[Output3] = lamp(outputs & 0x20);
    r.lamps[Output4] = lamp(outputs & 0x40);
    // The line-sense lamps stay hidden unless the line-simulator branch below sets them.
    r.lamps[LineSense1] = Lamp::Hidden;
    r.lamps[LineSense2] = Lamp::Hidden;

    if (deviceType == TrackerModel) {
        // The tracker shows inputs 3 and 4 as neutral whatever their bits say.
        r.lamps[Input3] = r.lamps[Input4] = Lamp::Neutral;
    } else if (deviceType == TwoInputModel) {
        for (Indicator i : {Input3, Input4, Tamper, Output2})
            r.lamps[i] = Lamp::Hidden;
    }

    r.signal = b(3);
    r.gaugeColour = colourFor(r.signal);
    r.signalBars = barsFor(r.signal);
    r.registration = StatusText::registration(b(1), language);

    const int state = b(2);
    r.moduleState = StatusText::moduleState(state, language);
    // The activity text replaces the state only when the state is 0 and byte 11 has a known
    // activity.
    if (state == 0 && !StatusText::activity(b(11)).isEmpty())
        r.moduleState = StatusText::activity(b(11));
    if (deviceType == MemoryCheckModel && !(outputs & 0x80))
        r.moduleState = QStringLiteral("MEMORY FAULT");

    if (deviceType == LineSimulator) {
        // Integer arithmetic truncates: byte 12 of 25 gives 37.
        r.lineVoltage = b(12) * 15 / 10;
        r.lamps[LineSense1] = lamp(b(13) & 0x01);
        r.lamps[LineSense2] = lamp(b(13) & 0x04);
        if (!StatusText::slic(b(14)).isEmpty())
            r.moduleState = StatusText::slic(b(14));
    }

    if (deviceType != RecordDevice) {
        // The clock digits are shown as they come; a byte that is no printable character would
        // only garble the status bar.
        const auto digit = [&](int i) {
            // A byte outside printable ASCII becomes '?'.
            return QLatin1Char(b(i) >= 0x20 && b(i) < 0x7F ? char(b(i)) : '?');
        };
        r.gsmClock = StatusText::gsmClockPrefix(language) + digit(5) + digit(6) + QLatin1Char(':') +
                     digit(7) + digit(8);
    }
    if (firmware >= 18)
        r.temperature = temperatureFrom(b(9));
    // Decided by the actual input size, not by blockSize: any input of 32 or more bytes takes
    // bytes 16-31.
    if (bytes.size() >= 32)
        r.contactId = contactIdFrom(bytes.sliced(16, 16));
    return r;
}

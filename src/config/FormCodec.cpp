/*
 * Converts between a CommunicatorForm and the configuration MemoryImage, in both directions.
 * decode fills the form from the image field by field. Many of its steps first ask the compact
 * layout whether it handles an address, and leave the form's value where it does not. encode first
 * applies the send rules to the form, then saves the byte ranges the layout skips, runs writeForm
 * over the image and puts those saved ranges back, so skipped fields return to the device exactly
 * as they were read. The caller list has its own read and write pair, and neither runs unless the
 * layout handles the list's first slot.
 */
#include "FormCodec.h"

#include "FieldCodec.h"
#include "TextCodec.h"
#include "link/CallerList.h"
#include "link/MemoryImage.h"
#include "link/MemoryMap.h"

using namespace FieldCodec;
namespace M = MemoryMap;

namespace FormCodec {

// Models 72, 73, 75 and 76 get kissoffOnSuccess and accountFromTipRing forced off by
// applySendRules before anything is written.
bool sendsSetAccountCode(int modelCode)
{
    return modelCode == 72 || modelCode == 73 || modelCode == 75 || modelCode == 76;
}

// decode sets legacyApn to 1 only when the legacy host and IP it read both equal what these two
// functions return.
QString datanetHost()
{
    return QStringLiteral("apn.example.net");
}

QString datanetIp()
{
    return QStringLiteral("192.0.2.10");
}

namespace {

// Stored types 0..5 map to items. Anything else reads as -1, and writing -1 keeps the stored type
// bits.
constexpr int InputTypeCount = 6;
// The ASCII quotation mark that delimits the legacy strings, both in readLegacy and in the strings
// writeForm builds.
constexpr int Quote = 0x22;

// --- reading -------------------------------------------------------------------------------

// A 32-byte text of an event page: an empty text shows as a single blank.
QString readEventText(MemoryImage &image, int address)
{
    const QString text = TextCodec::readDeviceText(image, address, M::TextWidth);
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

// Record k: type and inversion from +0, masks from +1/+2; the flag bits named by `flags`.
void readRecord(const MemoryImage &image, int k, EventSource &s, bool allFlags)
{
    const int at = M::eventRecord(k);
    const std::uint8_t head = image.at(at);
    // The low 7 bits hold the type. A value of 6 or more becomes -1, which typeBits turns back
    // into the stored bits on the next write.
    s.type = listIndex(head & 0x7F, InputTypeCount);
    s.inverted = bit(head, 7);
    s.sms.setMask(image.at(at + 1));
    s.voice.setMask(image.at(at + 2));
    const std::uint8_t f = image.at(at + 3);
    s.reportRestore = bit(f, 0);
    // Speed, lift and temperature records are read with allFlags false, so only reportRestore
    // changes for them. This matches restoreOnly, which writes only bit 0 of their flag byte.
    if (allFlags) {
        s.siren = bit(f, 2);
        s.voiceMessage = bit(f, 3);
        s.monitoringReport = bit(f, 4);
        s.noAnswerNeeded = bit(f, 5);
        s.dtmfAcknowledge = bit(f, 6);
    }
}

int readByteClipped(const MemoryImage &image, int address, int low, int high)
{
    // The byte is clipped, not wrapped: a ring-time byte of 200 reads as 180.
    return clip(image.at(address), low, high);
}

// Characters of a legacy string from `address` up to the first quotation mark, at most
// `max`. A 0xFF also ends it: it never belongs to a written string, and reading it as a
// character would turn an unwritten field into one the next send stores as text.
QString readLegacy(const MemoryImage &image, int address, int max)
{
    QByteArray bytes;
    for (int i = 0; i < max; ++i) {
        const std::uint8_t b = image.at(address + i);
        if (b == Quote || b == 0xFF)
            break;
        bytes.append(char(b));
    }
    return TextCodec::decode(bytes);
}

// A table record is empty when its first byte is 0xFF. A 0 there is no Contact ID digit
// either: it is what a read leaves in a table it did not transfer, and it shows as an empty
// row rather than as a row of unknown digits.
bool unusedRecord(std::uint8_t first)
{
    return first == 0xFF || first == 0;
}

QString readTableName(const MemoryImage &image, int address)
{
    // The name ends at its first 0xFF or 0 byte; if it has neither, all TableNameWidth bytes are
    // decoded.
    QByteArrayView field = image.view(address, M::TableNameWidth);
    for (qsizetype i = 0; i < field.size(); ++i)
        if (std::uint8_t(field[i]) == 0xFF || field[i] == 0) {
            field = field.first(i);
            break;
        }
    return TextCodec::decode(field);
}

// --- writing -------------------------------------------------------------------------------

std::uint8_t typeBits(int type, std::uint8_t previous)
{
    // No selection keeps the stored type.
    return type >= 0 && type < InputTypeCount ? std::uint8_t(type) : (previous & 0x7F);
}

void writeMasks(MemoryImage &image, int at, const EventSource &s)
{
    // The SMS mask goes to +1 and the voice mask to +2, the same offsets readRecord reads them
    // from.
    image.set(at + 1, s.sms.mask());
    image.set(at + 2, s.voice.mask());
}

std::uint8_t allFlags(const EventSource &s)
{
    // The byte starts at zero, so bits 1 and 7 of a full flag byte are always written clear.
    std::uint8_t f = 0;
    f = withBit(f, 0, s.reportRestore);
    f = withBit(f, 2, s.siren);
    f = withBit(f, 3, s.voiceMessage);
    f = withBit(f, 4, s.monitoringReport);
    f = withBit(f, 5, s.noAnswerNeeded);
    f = withBit(f, 6, s.dtmfAcknowledge);
    return f;
}

void writeRawBytes(MemoryImage &image, int address, const QByteArray &bytes)
{
    // The bytes are stored exactly as given, one image byte each, with nothing added.
    image.store(address, bytes);
}

// Raw characters of at most `max` bytes without a terminator (legacy strings).
QByteArray rawChars(QStringView text, int max)
{
    QByteArray bytes = TextCodec::encode(text, nullptr, 0xFF);
    // Cutting to `max` bytes keeps the host or IP from running past its part of the fixed string
    // writeForm builds around it.
    bytes.truncate(max);
    return bytes;
}

// This changes the form itself. The by-reference encode therefore leaves these changes visible to
// its caller, while the const overload only changes a copy.
void applySendRules(CommunicatorForm &form, const FormContext &context)
{
    if (FormCodec::sendsSetAccountCode(context.modelCode)) {
        form.kissoffOnSuccess = false;
        form.accountFromTipRing = false;
    }
    // Covers each event page from Input1 through ContactIdSms and calls untickDisabled on each
    // recipient list the page has.
    for (int p = int(CommunicatorForm::EventPage::Input1);
         p <= int(CommunicatorForm::EventPage::ContactIdSms); ++p)
        for (RecipientList *list : form.recipientLists(CommunicatorForm::EventPage(p)))
            if (list)
                list->untickDisabled();
}

void writeForm(const CommunicatorForm &f, MemoryImage &image, const FormContext &context)
{
    // Values that a "no selection" keeps: the bytes as they were before this write.
    const QByteArray before = image.bytes().first(256);
    auto old = [&](int address) { return std::uint8_t(before[address]); };

    // Step 2: customer texts, PC code, SMS security code.
    for (int i = 0; i < 6; ++i)
        TextCodec::writeDeviceText(image, M::Customer + M::TextWidth * i, f.customer[i],
                                   M::TextWidth);
    TextCodec::writeDeviceText(image, M::PcSecurityCode, f.pcSecurityCode, M::TextWidth);
    if (f.smsSecurityCode.size() == 4) {
        // No terminator in this field: every byte of the code page is a valid character.
        bool lossless = true;
        const QByteArray code = TextCodec::encode(f.smsSecurityCode, &lossless);
        // The code is stored only when it encodes to exactly four bytes. Otherwise the four bytes
        // of the field stay as they were.
        if (code.size() == 4)
            image.store(M::SmsSecurityCode, code);
    }

    // Step 3: records 4..13 and 56..63 start from zero.
    for (int a = M::ZeroedFrom; a < M::ZeroedEnd; ++a)
        image.set(a, 0);

    // Step 5: event records.
    for (int i = 0; i < 4; ++i) {
        const EventSource &s = f.inputs[i];
        const int at = M::eventRecord(i);
        // Type in the low 7 bits, inversion in bit 7: type 2 with inversion gives 0x82. With no
        // type selected and 0x85 stored before, an input that is not inverted gives 0x05.
        image.set(at, std::uint8_t(typeBits(s.type, old(at)) | (s.inverted ? 0x80 : 0)));
        writeMasks(image, at, s);
        image.set(at + 3, allFlags(s));
    }
    // Used for speed, lift and temperature. Their flag byte becomes 1 or 0 from reportRestore
    // alone, so any other flag held in the form is not written.
    auto restoreOnly = [&](const EventSource &s, int k, bool invertBit) {
        const int at = M::eventRecord(k);
        image.set(at, std::uint8_t(typeBits(s.type, old(at)) | (invertBit ? 0x80 : 0)));
        writeMasks(image, at, s);
        image.set(at + 3, s.reportRestore ? 1 : 0);
    };
    restoreOnly(f.speed, M::RecordSpeed, f.speed.inverted);
    restoreOnly(f.lift, M::RecordLift, f.lift.inverted);
    {
        // Tamper gets the same full encoding as the inputs: type, inversion, both masks and all
        // six flags.
        const int at = M::eventRecord(M::RecordTamper);
        image.set(at,
                  std::uint8_t(typeBits(f.tamper.type, old(at)) | (f.tamper.inverted ? 0x80 : 0)));
        writeMasks(image, at, f.tamper);
        image.set(at + 3, allFlags(f.tamper));
    }
    {
        // The power monitor's bit 7 is set when its "Invertált működés" box is clear.
        const int at = M::eventRecord(M::RecordPowerMonitor);
        // The sense here is reversed, so a ticked box writes bit 7 clear. decode flips it back
        // after readRecord.
        image.set(at, std::uint8_t(typeBits(f.powerMonitor.type, old(at)) |
                                   (f.powerMonitor.inverted ? 0 : 0x80)));
        writeMasks(image, at, f.powerMonitor);
        image.set(at + 3, allFlags(f.powerMonitor));
    }
    restoreOnly(f.temperature, M::RecordTemperature, f.temperature.inverted);
    {
        const int at = M::eventRecord(M::RecordAntiJammer);
        // The head byte is 1 whatever the form holds; decode never reads this byte back.
        image.set(at, 1);
        writeMasks(image, at, f.antiJammer);
        // Only siren (bit 2) and monitoring report (bit 4) are written, the same two bits decode
        // reads.
        std::uint8_t flags = 0;
        flags = withBit(flags, 2, f.antiJammer.siren);
        flags = withBit(flags, 4, f.antiJammer.monitoringReport);
        image.set(at + 3, flags);
    }

    // Outputs.
    for (int o = 0; o < 4; ++o) {
        const OutputSettings &out = f.outputs[o];
        // Mono, Bistable and ArmedState live in the flag byte, and the extended byte is set to
        // 255. decode treats 255 there as "the flags decide".
        if (out.mode >= OutputSettings::Mono && out.mode <= OutputSettings::ArmedState) {
            std::uint8_t flags = 0;
            flags = withBit(flags, 0, out.mode == OutputSettings::Bistable);
            flags = withBit(flags, 1, out.switchOnAlarm);
            flags = withBit(flags, 2, out.switchByCall);
            // Bit 3 is set when caller ID control is off, and decode inverts it back.
            flags = withBit(flags, 3, !out.callerIdControl);
            flags = withBit(flags, 4, out.mode == OutputSettings::ArmedState);
            // Only output 1 carries smsOnChange, in bit 5.
            flags = withBit(flags, 5, o == 0 && out.smsOnChange);
            image.set(M::OutputFlags[o], flags);
            image.set(M::OutputExtended[o], 255);
        } else if (out.mode >= OutputSettings::GsmFault && out.mode < OutputSettings::ModeCount) {
            image.set(M::OutputFlags[o], 0);
            // The remaining modes go into the extended byte as mode minus 2 with the flags
            // cleared, and decode adds the 2 back.
            image.set(M::OutputExtended[o], std::uint8_t(out.mode - 2));
        } // no selection: flag and extended bytes stay
        // The time is written even when no mode is selected, big-endian and clipped to 1..65535.
        writeBE16(image, M::OutputTime[o], clip(out.timeSeconds, 1, 65535));
    }

    // Heartbeat.
    image.set(M::HeartbeatDays, f.heartbeatEnabled ? clip(f.heartbeatDays, 1, 255) : 0);
    // Written as two ASCII digits, tens first: hour 7 becomes bytes 48 and 55.
    writeHourPair(image, M::HeartbeatHour, clip(f.heartbeatHour, 0, 23));
    // Stored as N + 1; the device counts 255 days as 0 (the byte wraps by design).
    image.set(M::HeartbeatFirst, std::uint8_t(clip(f.heartbeatFirstAfterDays, 0, 255) + 1));
    // One byte holds the whole heartbeat SMS recipient mask.
    image.set(M::HeartbeatSms, f.heartbeatSms.mask());

    // Texts.
    for (int i = 0; i < 4; ++i)
        TextCodec::writeDeviceText(image, M::InputTexts + M::TextWidth * i, f.inputs[i].smsText,
                                   M::TextWidth);
    // These 32-byte texts are written before the legacy strings. The legacy host, written later
    // over the speed text (and, when long, over the start of the lift text), therefore wins.
    const std::pair<int, const QString *> texts[] = {
        {M::SpeedText, &f.speed.smsText},
        {M::LiftText, &f.lift.smsText},
        {M::TamperText, &f.tamper.smsText},
        {M::PowerMonitorText, &f.powerMonitor.smsText},
        {M::HeartbeatText, &f.heartbeatText},
        {M::DisarmText, &f.disarmText},
        {M::ArmText, &f.armText},
        {M::JammerText, &f.antiJammer.smsText},
        {M::RestoreText, &f.restoreText},
    };
    for (const auto &[address, text] : texts)
        TextCodec::writeDeviceText(image, address, *text, M::TextWidth);

    // Automatic hours.
    image.set(M::AutoDisarm,
              f.autoDisarmEnabled ? std::uint8_t(clip(f.autoDisarmHour, 0, 23) + 128) : 0);
    // An enabled hour is stored with bit 7 set, so 6 becomes 134, and a disabled one as 0. decode
    // masks with 127 and treats any nonzero byte as enabled.
    image.set(M::AutoArm, f.autoArmEnabled ? std::uint8_t(clip(f.autoArmHour, 0, 23) + 128) : 0);

    // Option bytes 76 and 122.
    {
        // Every bit of byte 76 comes from the form; nothing stored before survives.
        std::uint8_t b = 0;
        b = withBit(b, 0, f.circularCalling);
        b = withBit(b, 1, f.ledsOffWhenClosed);
        b = withBit(b, 2, f.saveOutputState);
        b = withBit(b, 3, f.callerIdArming);
        b = withBit(b, 4, f.microphoneMode);
        b = withBit(b, 5, f.idMessageBeforeEvent);
        b = withBit(b, 6, f.heartbeatContactId);
        b = withBit(b, 7, f.openCloseContactId);
        image.set(M::Options76, b);
    }
    {
        // Besides the kept bit 7, bit 2 is written clear.
        std::uint8_t b = old(M::Options122) & 0x80; // bit 7 is not ours
        b = withBit(b, 0, f.autoAlarmOnPowerUp);
        b = withBit(b, 1, f.allCallsToLine);
        b = withBit(b, 3, f.simAllNumbersBlocked);
        b = withBit(b, 4, f.voiceMenuDisabled);
        b = withBit(b, 5, f.heartbeatVoiceCallToPhone1);
        b = withBit(b, 6, f.dialToneDisabled);
        image.set(M::Options122, b);
    }

    // SMS redirect, call settings, door-phone fields.
    if (!f.smsRedirect)
        image.set(M::SmsRedirect, 255);
    else if (f.smsRedirectPhone >= 0 && f.smsRedirectPhone < 8)
        image.set(M::SmsRedirect, std::uint8_t(f.smsRedirectPhone));
    // The stored byte is clipped to the same 3..180 range decode clips it to.
    image.set(M::RingTime, clip(f.ringSeconds, 3, 180));
    image.set(M::CallRepetitions, clip(f.callRepetitions, 1, 180));
    image.set(M::MaxTalkTime, clip(f.maxTalkSeconds, 1, 255));
    image.set(M::DoorMicrophone, clip(f.doorMicrophoneLevel, 0, 9));
    image.set(M::DoorSpeaker, clip(f.doorSpeakerLevel, 0, 9));
    // The night block becomes 255 or 0; decode treats any nonzero byte as on.
    image.set(M::DoorNightBlock, f.doorNightBlock ? 255 : 0);
    image.set(M::DoorNightFrom, clip(f.doorNightFrom, 0, 23));
    image.set(M::DoorNightUntil, clip(f.doorNightUntil, 0, 23));

    // Daily SMS limit (0 means off, as 255 does), retries, input filter.
    const int limit = clip(f.dailySmsLimit, 0, 255);
    // Both 0 and anything clipped to 255 store 255. decode reads this byte raw, so an off limit
    // comes back as 255.
    image.set(M::DailySmsLimit, limit == 0 ? 255 : limit);
    image.set(M::SmsRetries, clip(f.smsRetries, 2, 250));
    // With no filter item selected (-1), the stored byte stays.
    if (f.inputFilter >= 0 && f.inputFilter <= 4)
        image.set(M::InputFilter, inputFilterByte(f.inputFilter));

    // Byte 81.
    {
        std::uint8_t b = 0;
        // The sense is reversed: bit 0 is set when the GPS receiver is not used, and decode
        // inverts it back.
        b = withBit(b, 0, !f.gpsReceiverUsed);
        b = withBit(b, 1, f.nmeaCodes);
        b = withBit(b, 2, f.accountFromTipRing);
        b = withBit(b, 3, f.ownEventsOverGprs);
        b = withBit(b, 4, f.kissoffOnSuccess);
        b = withBit(b, 5, f.contactIdLogging);
        b = withBit(b, 6, f.voiceCallAfterSms);
        b = withBit(b, 7, f.smsToControllerOnArming);
        image.set(M::Options81, b);
    }

    // The temperature thresholds are always written as off, whatever the page shows.
    image.set(M::MaxTemperature, 255);
    // Both thresholds are written as 255, which decode reads as disabled.
    image.set(M::MinTemperature, 255);

    image.set(M::SpeedLimit, clip(f.speedLimitKmh, 10, 250));
    image.set(M::LiftSensitivity, clip(f.liftSensitivity, 1, 32));
    // The period goes to both copies. decode reads the first, then lets the second override it
    // when the layout handles it.
    writeBE16(image, M::TestReport, clip(f.testReportMinutes, 0, 65000));
    writeBE16(image, M::TestReportCopy, clip(f.testReportMinutes, 0, 65000));
    image.set(M::DtmfTxGain, clip(f.dtmfTxGain, 1, 80));
    image.set(M::DtmfRxGain, clip(f.dtmfRxGain, 1, 80));
    image.set(M::PstnTxGain, clip(f.pstnTxGain, 1, 80));
    image.set(M::PstnRxGain, clip(f.pstnRxGain, 1, 80));
    image.set(M::EntryDelay, clip(f.entryDelaySeconds, 2, 255));
    image.set(M::ExitDelay, clip(f.exitDelaySeconds, 2, 255));
    // An expansion type outside 0..2 leaves the stored byte.
    if (f.expansionType >= 0 && f.expansionType <= 2)
        image.set(M::ExpansionType, std::uint8_t(f.expansionType));
    // Only bit 0 changes; the other bits come from the pre-write snapshot.
    image.set(M::ExpansionFlags, withBit(old(M::ExpansionFlags), 0, f.armWithPulse));
    {
        // Bits 0 and 1 are replaced and the remaining bits are kept from before the write.
        std::uint8_t b = old(M::JammerOutputs);
        b = withBit(b, 0, f.jammerOutput1);
        b = withBit(b, 1, f.jammerOutput2);
        image.set(M::JammerOutputs, b);
    }
    image.set(M::GpsFlags, withBit(old(M::GpsFlags), 0, f.gpsSpecialMode1));
    // Stored as seconds minus 1, little-endian: 60 s becomes 59, and decode adds the 1 back.
    writeLE16(image, M::GpsLogTime, clip(f.gpsLogSeconds, 1, 65000) - 1);
    // Unlike the GPS log time, this one is stored as given, with no offset.
    writeLE16(image, M::GprsSendTime, clip(f.gprsSendSeconds, 1, 65000));
    if (f.lineSimulatorMode >= 0 && f.lineSimulatorMode <= 2)
        image.set(M::LineSimulatorMode, std::uint8_t(f.lineSimulatorMode));
    // Stored as V*10/15: 45 V becomes 30, and decode reads 30*15/10 = 45.
    image.set(M::LineVoltage, lineVoltageByte(f.lineVoltage));
    // With no item selected, the code written is 76.
    image.set(M::PowerAlarmVoltage, voltageCode(f.powerAlarmVoltage));
    // Stored as item plus 1, so items 0..8 become 1..9 and decode subtracts 1. Any other item
    // leaves the byte.
    if (f.txLevel >= 0 && f.txLevel <= 8)
        image.set(M::TxLevel, std::uint8_t(f.txLevel + 1));
    // The threshold row depends on the model and on the firmware version held in the form. No
    // selection writes 150.
    image.set(M::RxLevel, rxLevelByte(f.rxLevel, context.modelCode, f.firmwareVersion));
    writeBE16(image, M::HeartbeatCycle, clip(f.heartbeatCycleMinutes, 1, 65000));
    image.set(M::DisarmSms, f.disarmSms.mask());
    image.set(M::ArmSms, f.armSms.mask());
    // Written only after an edit. decode resets this value, so after a read or an open the byte
    // goes back as the image holds it.
    if (f.busPanelSetTemperature)
        image.set(M::BusPanelTemperature, clip(*f.busPanelSetTemperature, 0, 255));

    // Step 6: phone numbers, company text, SMS header.
    for (int i = 0; i < 8; ++i)
        writePhone(image, M::Phones + M::PhoneWidth * i, f.phones[i]);
    // A null company text leaves the field untouched. Otherwise at most CompanyTextMax characters
    // go into a field one byte wider.
    if (!context.companyText.isNull())
        TextCodec::writeRawText(image, M::CompanyText,
                                QStringView(context.companyText).left(M::CompanyTextMax),
                                M::CompanyTextMax + 1);
    TextCodec::writeDeviceText(image, M::SmsHeader, f.smsHeader, M::SmsHeaderWidth);

    // Zone table.
    for (int r = 0; r < M::TableRows; ++r) {
        const ZoneNameRow &row = f.zoneNames[r];
        const int at = M::ZoneNameTable + M::TableRecordSize * r;
        // An empty code marks the record unused by putting 0xFF in its first byte; the rest of the
        // record keeps its old bytes.
        if (row.code.isEmpty()) {
            image.set(at, 0xFF);
            continue;
        }
        // Five digits, then a 0 at +5, then the name; an empty name defaults to "Partition+zone: "
        // followed by the code.
        writeDigits(image, at, row.code, 5);
        image.set(at + 5, 0);
        const QString name =
            row.name.isEmpty() ? QStringLiteral("Partition+zone: ") + row.code : row.name;
        TextCodec::writeRawText(image, at + M::TableNameOffset, name, M::TableNameWidth);
    }

    // Contact ID table.
    for (int r = 0; r < M::TableRows; ++r) {
        const ContactIdRow &row = f.contactIds[r];
        const int at = M::ContactIdTable + M::TableRecordSize * r;
        if (row.code.isEmpty()) {
            image.set(at, 0xFF);
            continue;
        }
        const QChar q = row.code.at(0);
        // The qualifier "E" is stored as 1 and "R" as 3, and any other first character as a digit
        // code: "E130" stores 1, then "130" at +1 to +3.
        image.set(at, q == QLatin1Char('E') ? 1 : q == QLatin1Char('R') ? 3 : charToDigit(q));
        writeDigits(image, at + 1, QStringView(row.code).mid(1), 3);
        // The recipient byte sits at +4 and is read back at the same offset.
        image.set(at + 4, row.recipients);
        image.set(at + 5, 0);
        const QString name =
            row.name.isEmpty() ? QStringLiteral("Event code: ") + row.code : row.name;
        TextCodec::writeRawText(image, at + M::TableNameOffset, name, M::TableNameWidth);
    }

    // Server records.
    for (int s = 0; s < 4; ++s) {
        const ServerBlock &b = f.servers[s];
        const int at = M::ServerBlocks + M::ServerBlockSize * s;
        // The word a page shows for "none" ("AUTO" or "OFF") is written as an empty field, and
        // decode turns an empty field back into that word.
        auto orNone = [](const QString &text, const char *none) {
            return text == QLatin1String(none) ? QString() : text;
        };
        TextCodec::writeRawText(image, at + 0, b.apn, 64);
        TextCodec::writeRawText(image, at + 64, b.userName, 32);
        TextCodec::writeRawText(image, at + M::ServerPassword, b.password, M::ServerPasswordWidth);
        TextCodec::writeRawText(image, at + 128, orNone(b.dns1, "AUTO"), 16);
        TextCodec::writeRawText(image, at + 144, orNone(b.dns2, "AUTO"), 16);
        TextCodec::writeRawText(image, at + M::ServerKey, orNone(b.key, "OFF"), M::ServerKeyWidth);
        TextCodec::writeRawText(image, at + 176, b.address, 64);
        TextCodec::writeRawText(image, at + 240, b.port, 5);
        // Server 1 accepts every protocol; servers 2 to 4 accept only those below SiaIp.
        const int protocols = s == 0 ? ServerBlock::ProtocolCount : ServerBlock::SiaIp;
        if (b.protocol == ServerBlock::Off)
            image.set(at + 245, 0xFF);
        else if (b.protocol > 0 && b.protocol < protocols)
            image.set(at + 245, std::uint8_t(b.protocol));
        // TCP is stored as 1 and anything else as 0; decode treats only 1 as TCP.
        image.set(at + 246, b.tcp ? 1 : 0);
    }

    // Legacy strings: the host replaces the speed text (and, when long, the start of the
    // lift text).
    {
        // Layout: a quotation mark, the host, a closing quote, two empty quoted fields and a 0xFF
        // (the 8 bytes of the tail). readLegacy starts one byte in and stops at the closing quote.
        QByteArray host("\"");
        host += rawChars(f.legacyHost, M::LegacyHostMax);
        host += QByteArray("\",\"\",\"\"\xFF", 8);
        writeRawBytes(image, M::LegacyHost, host);
        // The prefix "UDP"," is 7 bytes long, which is why decode starts reading the IP at
        // LegacyIp + 7.
        QByteArray ip("\"UDP\",\"");
        ip += rawChars(f.legacyIp, M::LegacyIpMax);
        // A fixed port field follows the IP, and a 0xFF ends the string.
        ip += QByteArray("\",\"53500\"\xFF", 10);
        writeRawBytes(image, M::LegacyIp, ip);
    }

    // Monitoring phones, account code, own Contact ID codes.
    TextCodec::writeRawText(image, M::MonitoringPhone1, f.monitoringPhone1, 16);
    TextCodec::writeRawText(image, M::MonitoringPhone2, f.monitoringPhone2, 16);
    // The account code takes four digit bytes; positions the text does not reach are filled with
    // 255.
    writeDigits(image, M::AccountCode, f.accountCode, 4);
    for (int j = 0; j < CommunicatorForm::OwnCodeCount; ++j) {
        // Each own code takes an 8-byte slot chosen through OwnCodeSlots, with the code in 3
        // digits and then the zone in 3 digits.
        const int at = M::OwnCodes + 8 * M::OwnCodeSlots[j];
        writeDigits(image, at, f.ownCodes[j].code, 3);
        // From OwnTestReport on, the zone written is "001" whatever the form holds.
        const bool fixedZone = j >= CommunicatorForm::OwnTestReport;
        writeDigits(image, at + 3, fixedZone ? QStringLiteral("001") : f.ownCodes[j].zone, 3);
    }
}

} // namespace

// Refreshes each page listed in PagesRefreshedBeforeSend so the form reflects those pages before
// encoding.
void refreshBeforeSend(CommunicatorForm &form)
{
    for (const CommunicatorForm::EventPage page : PagesRefreshedBeforeSend)
        form.refreshPage(page);
}

// The customer texts are set first. decode then overwrites only the customer fields the layout
// handles and whose first byte is neither 0 nor 255.
void decodeFile(MemoryImage &image, const std::array<QString, 6> &customerBlocks,
                CommunicatorForm &form, const FormContext &context)
{
    form.customer = customerBlocks;
    decode(image, form, context);
    decodeCallerList(image, form, context);
}

// The pages are refreshed first so that encode writes what they currently show.
void encodeForSend(CommunicatorForm &form, MemoryImage &image, const FormContext &context)
{
    refreshBeforeSend(form);
    encode(form, image, context);
}

void decode(MemoryImage &image, CommunicatorForm &f, const FormContext &context)
{
    using Page = CommunicatorForm::EventPage;

    // The legacy host overlays the speed and lift texts, whose reading rewrites accent bytes
    // in place; it is taken before that, so a host reads the same on every round.
    const QString legacyHost = readLegacy(image, M::LegacyHost + 1, M::LegacyHostMax);
    // The IP read skips the 7-byte prefix that writeForm puts before it.
    const QString legacyIp = readLegacy(image, M::LegacyIp + 7, M::LegacyIpReadMax);

    // The BUS panel's set temperature is an edit on top of the image: what was read (or opened)
    // replaces an earlier edit, so byte 140 goes back as the image holds it.
    f.busPanelSetTemperature.reset();

    // A field the layout leaves alone keeps the form's value.
    const auto handled = [&](int address) {
        // Many of the steps below are gated on this check, and skipped fields keep the form's
        // value.
        return CompactLayout::handles(context.layout, address);
    };

    // 1. Phone numbers.
    for (int i = 0; i < 8; ++i)
        f.phones[i] = readPhone(image, M::Phones + M::PhoneWidth * i);

    // 2. Customer fields and the PC code (a field whose first byte is 0 or 255 keeps its
    // text; the PC code is cleared instead).
    auto filled = [&](int address) {
        // A first byte of 0 or 0xFF counts as an unwritten field.
        const std::uint8_t b = image.at(address);
        return b != 0 && b != 0xFF;
    };
    for (int i = 0; i < 6; ++i) {
        const int at = M::Customer + M::TextWidth * i;
        if (handled(at) && filled(at))
            f.customer[i] = TextCodec::readDeviceText(image, at, M::TextWidth);
    }
    if (handled(M::PcSecurityCode))
        f.pcSecurityCode = filled(M::PcSecurityCode)
                               ? TextCodec::readDeviceText(image, M::PcSecurityCode, M::TextWidth)
                               : QString();

    // 3. Inputs 1-4.
    for (int i = 0; i < 4; ++i) {
        readRecord(image, i, f.inputs[i], true);
        f.inputs[i].smsText = readEventText(image, M::InputTexts + M::TextWidth * i);
        // Each input page is refreshed right after its record and text are read, so it shows the
        // new values.
        f.refreshPage(Page(int(Page::Input1) + i));
    }

    // 4. Speed, lift, tamper, power monitor.
    readRecord(image, M::RecordSpeed, f.speed, false);
    f.speed.smsText = readEventText(image, M::SpeedText);
    f.speedLimitKmh = readByteClipped(image, M::SpeedLimit, 10, 250);
    f.refreshPage(Page::Speed);
    readRecord(image, M::RecordLift, f.lift, false);
    f.lift.smsText = readEventText(image, M::LiftText);
    f.liftSensitivity = readByteClipped(image, M::LiftSensitivity, 1, 32);
    f.refreshPage(Page::Lift);
    readRecord(image, M::RecordTamper, f.tamper, true);
    f.tamper.smsText = readEventText(image, M::TamperText);
    f.refreshPage(Page::Tamper);
    readRecord(image, M::RecordPowerMonitor, f.powerMonitor, true);
    f.powerMonitor.inverted = !f.powerMonitor.inverted; // box ticked when bit 7 is clear
    f.powerMonitor.smsText = readEventText(image, M::PowerMonitorText);
    f.refreshPage(Page::PowerMonitor);

    // 5. Heartbeat.
    const std::uint8_t days = image.at(M::HeartbeatDays);
    // A days byte of 0 means off; the days value is then clipped up to 1.
    f.heartbeatEnabled = days != 0;
    f.heartbeatDays = clip(days, 1, 255);
    // Non-digit bytes can give any value, so it is clipped: bytes "2","9" give 29, which becomes
    // 23.
    f.heartbeatHour = clip(readHourPair(image, M::HeartbeatHour), 0, 23);
    f.heartbeatText = readEventText(image, M::HeartbeatText);
    f.heartbeatSms.setMask(image.at(M::HeartbeatSms));
    f.refreshPage(Page::Heartbeat);

    // 6. Temperature, open/close texts and automatic hours.
    readRecord(image, M::RecordTemperature, f.temperature, false);
    f.disarmText = readEventText(image, M::DisarmText);
    f.armText = readEventText(image, M::ArmText);
    if (handled(M::AutoDisarm)) {
        const std::uint8_t disarm = image.at(M::AutoDisarm);
        f.autoDisarmEnabled = disarm != 0;
        // The low 7 bits hold the hour, so 134 reads as enabled at hour 6.
        f.autoDisarmHour = clip(disarm & 127, 0, 23);
    }
    if (handled(M::AutoArm)) {
        const std::uint8_t arm = image.at(M::AutoArm);
        f.autoArmEnabled = arm != 0;
        f.autoArmHour = clip(arm & 127, 0, 23);
    }
    auto threshold = [&](TemperatureThreshold &t, int address) {
        // Thresholds are read only when a temperature type is set. Otherwise only celsius is reset
        // to 0 and enabled keeps its value.
        if (f.temperature.type != 0) {
            const std::uint8_t b = image.at(address);
            t.enabled = b != 255;
            t.celsius = b == 255 ? 0 : b;
        } else {
            t.celsius = 0;
        }
    };
    threshold(f.maxTemperature, M::MaxTemperature);
    threshold(f.minTemperature, M::MinTemperature);
    f.refreshPage(Page::Temperature);

    // 7. Anti-jammer, open/close lists, "Egyéb".
    {
        const int at = M::eventRecord(M::RecordAntiJammer);
        // Only the masks and flag bits 2 and 4 are read here; the head byte, written as a fixed 1,
        // is ignored.
        f.antiJammer.sms.setMask(image.at(at + 1));
        f.antiJammer.voice.setMask(image.at(at + 2));
        f.antiJammer.siren = bit(image.at(at + 3), 2);
        f.antiJammer.monitoringReport = bit(image.at(at + 3), 4);
        f.antiJammer.smsText = readEventText(image, M::JammerText);
        f.refreshPage(Page::AntiJammer);
    }
    if (handled(M::DisarmSms))
        f.disarmSms.setMask(image.at(M::DisarmSms));
    if (handled(M::ArmSms))
        f.armSms.setMask(image.at(M::ArmSms));
    f.refreshPage(Page::OpenClose);
    if (handled(M::JammerOutputs)) {
        f.jammerOutput1 = bit(image.at(M::JammerOutputs), 0);
        f.jammerOutput2 = bit(image.at(M::JammerOutputs), 1);
    }
    if (handled(M::LineSimulatorMode))
        f.lineSimulatorMode = listIndex(image.at(M::LineSimulatorMode), 3);
    if (handled(M::LineVoltage))
        f.lineVoltage = lineVoltageFromByte(image.at(M::LineVoltage));
    if (handled(M::PowerAlarmVoltage))
        f.powerAlarmVoltage = voltageIndex(image.at(M::PowerAlarmVoltage));
    f.restoreText = readEventText(image, M::RestoreText);
    const std::uint8_t redirect = image.at(M::SmsRedirect);
    f.smsRedirect = redirect != 255;
    if (f.smsRedirect)
        f.smsRedirectPhone = listIndex(redirect, 8);
    f.ringSeconds = readByteClipped(image, M::RingTime, 3, 180);
    f.callRepetitions = readByteClipped(image, M::CallRepetitions, 1, 180);
    if (handled(M::MaxTalkTime))
        f.maxTalkSeconds = readByteClipped(image, M::MaxTalkTime, 1, 255);
    if (handled(M::DoorMicrophone)) {
        f.doorMicrophoneLevel = readByteClipped(image, M::DoorMicrophone, 0, 9);
        f.doorSpeakerLevel = readByteClipped(image, M::DoorSpeaker, 0, 9);
    }
    if (handled(M::DoorNightBlock)) {
        f.doorNightBlock = image.at(M::DoorNightBlock) != 0;
        f.doorNightFrom = readByteClipped(image, M::DoorNightFrom, 0, 23);
        f.doorNightUntil = readByteClipped(image, M::DoorNightUntil, 0, 23);
    }
    if (handled(M::DailySmsLimit)) {
        // The byte is taken raw, so an off limit written as 255 reads back as 255, not 0.
        f.dailySmsLimit = image.at(M::DailySmsLimit);
        f.smsRetries = readByteClipped(image, M::SmsRetries, 2, 250);
    }
    // A byte of 2 keeps the filter item the form already had.
    f.inputFilter = inputFilterIndex(image.at(M::InputFilter), f.inputFilter);
    if (handled(M::EntryDelay)) {
        f.entryDelaySeconds = readByteClipped(image, M::EntryDelay, 2, 255);
        f.exitDelaySeconds = readByteClipped(image, M::ExitDelay, 2, 255);
    }
    // All four bytes are decoded as they stand, with no terminator and no layout check.
    f.smsSecurityCode = TextCodec::decode(image.view(M::SmsSecurityCode, 4));
    if (handled(M::ExpansionType)) {
        f.expansionType = listIndex(image.at(M::ExpansionType), 3);
        f.armWithPulse = bit(image.at(M::ExpansionFlags), 0);
    }

    // 8. Server records.
    for (int s = 0; s < 4 && handled(M::ServerBlocks); ++s) {
        ServerBlock &b = f.servers[s];
        const int at = M::ServerBlocks + M::ServerBlockSize * s;
        const std::uint8_t protocol = image.at(at + 245);
        const int protocols = s == 0 ? ServerBlock::ProtocolCount : ServerBlock::SiaIp;
        // Both 0 and 0xFF mean Off; a protocol beyond this server's range reads as -1.
        b.protocol =
            protocol == 0xFF || protocol == 0 ? ServerBlock::Off : listIndex(protocol, protocols);
        // Only exactly 1 counts as TCP.
        b.tcp = image.at(at + 246) == 1;
        auto orNone = [](QString text, const char *none) {
            return text.isEmpty() ? QString::fromLatin1(none) : text;
        };
        b.apn = TextCodec::readRawText(image, at, 64);
        b.userName = TextCodec::readRawText(image, at + 64, 32);
        b.password = TextCodec::readRawText(image, at + M::ServerPassword, M::ServerPasswordWidth);
        b.dns1 = orNone(TextCodec::readRawText(image, at + 128, 16), "AUTO");
        b.dns2 = orNone(TextCodec::readRawText(image, at + 144, 16), "AUTO");
        b.key = orNone(TextCodec::readRawText(image, at + M::ServerKey, M::ServerKeyWidth), "OFF");
        b.address = TextCodec::readRawText(image, at + 176, 64);
        b.port = TextCodec::readRawText(image, at + 240, 5);
    }

    // 9. Legacy host and IP.
    f.legacyHost = legacyHost;
    f.legacyIp = legacyIp;
    f.legacyApn = f.legacyHost == datanetHost() && f.legacyIp == datanetIp() ? 1 : 0;

    // 10. Outputs.
    for (int o = 0; o < 4; ++o) {
        // An output whose flag byte the layout does not handle keeps all its settings.
        if (!handled(M::OutputFlags[o]))
            continue;
        OutputSettings &out = f.outputs[o];
        // Without the extended byte the flags decide.
        const std::uint8_t ext = handled(M::OutputExtended[o]) ? image.at(M::OutputExtended[o]) : 0;
        // Both 0 and 255 fall through to the flags, and writeForm writes 255 for the flag-based
        // modes.
        if (ext != 0 && ext != 255) {
            // The extended mode decides; the boxes keep what they showed.
            out.mode = listIndex(ext + 2, OutputSettings::ModeCount);
        } else {
            const std::uint8_t flags = image.at(M::OutputFlags[o]);
            // Bit 4 takes precedence over bit 0: flags 0x11 read as ArmedState.
            out.mode = bit(flags, 4)   ? OutputSettings::ArmedState
                       : bit(flags, 0) ? OutputSettings::Bistable
                                       : OutputSettings::Mono;
            out.switchOnAlarm = bit(flags, 1);
            out.switchByCall = bit(flags, 2);
            out.callerIdControl = !bit(flags, 3);
            if (o == 0)
                out.smsOnChange = bit(flags, 5);
        }
        // The minutes unit is cleared for output 1 on every decode, and for output 2 only after a
        // device read.
        if (o == 0 || (o == 1 && context.afterDeviceRead))
            out.unitMinutes = false;
        out.timeSeconds = clip(readBE16(image, M::OutputTime[o]), 1, 65535);
    }

    // 11. Option bytes, test report, GPS, firmware, SMS header, gains.
    const std::uint8_t o76 = image.at(M::Options76);
    f.circularCalling = bit(o76, 0);
    f.ledsOffWhenClosed = bit(o76, 1);
    f.saveOutputState = bit(o76, 2);
    f.callerIdArming = bit(o76, 3);
    f.microphoneMode = bit(o76, 4);
    f.idMessageBeforeEvent = bit(o76, 5);
    f.heartbeatContactId = bit(o76, 6);
    f.openCloseContactId = bit(o76, 7);
    if (handled(M::Options122)) {
        const std::uint8_t o122 = image.at(M::Options122);
        f.autoAlarmOnPowerUp = bit(o122, 0);
        f.allCallsToLine = bit(o122, 1);
        f.simAllNumbersBlocked = bit(o122, 3);
        f.voiceMenuDisabled = bit(o122, 4);
        f.heartbeatVoiceCallToPhone1 = bit(o122, 5);
        f.dialToneDisabled = bit(o122, 6);
    }
    const std::uint8_t o81 = image.at(M::Options81);
    // The sense is inverted: bit 0 set means no GPS receiver.
    f.gpsReceiverUsed = !bit(o81, 0);
    f.nmeaCodes = bit(o81, 1);
    f.accountFromTipRing = bit(o81, 2);
    f.ownEventsOverGprs = bit(o81, 3);
    f.kissoffOnSuccess = bit(o81, 4);
    f.contactIdLogging = bit(o81, 5);
    f.voiceCallAfterSms = bit(o81, 6);
    f.smsToControllerOnArming = bit(o81, 7);
    // The second copy of the test report period, read in step 14, replaces this value when the
    // layout handles it.
    f.testReportMinutes = clip(readBE16(image, M::TestReport), 0, 65000);
    if (handled(M::GpsFlags)) {
        f.gpsSpecialMode1 = bit(image.at(M::GpsFlags), 0);
        // Adds back the 1 that writeForm subtracts: a stored 59 reads as 60 seconds.
        f.gpsLogSeconds = clip(readLE16(image, M::GpsLogTime) + 1, 1, 65000);
    }
    if (handled(M::GprsSendTime))
        f.gprsSendSeconds = clip(readLE16(image, M::GprsSendTime), 1, 65000);
    if (handled(M::FirmwareVersion))
        f.firmwareVersion = image.at(M::FirmwareVersion);
    if (handled(M::FirmwareBuild)) {
        const std::uint8_t build = image.at(M::FirmwareBuild);
        // A build byte of 255 reads as 0.
        f.firmwareBuild = build > 254 ? 0 : build;
    }
    f.smsHeader = TextCodec::readDeviceText(image, M::SmsHeader, M::SmsHeaderWidth);
    f.dtmfTxGain = readByteClipped(image, M::DtmfTxGain, 1, 80);
    f.dtmfRxGain = readByteClipped(image, M::DtmfRxGain, 1, 80);
    f.pstnTxGain = readByteClipped(image, M::PstnTxGain, 1, 80);
    f.pstnRxGain = readByteClipped(image, M::PstnRxGain, 1, 80);

    // 12. Zone and Contact ID grids.
    for (int r = 0; r < M::TableRows && handled(M::ZoneNameTable); ++r) {
        const int at = M::ZoneNameTable + M::TableRecordSize * r;
        ZoneNameRow &row = f.zoneNames[r];
        // A first byte of 0xFF or 0 clears the whole row.
        if (unusedRecord(image.at(at))) {
            row = {};
        } else {
            row.code = readDigits(image, at, 5);
            row.name = readTableName(image, at + M::TableNameOffset);
        }
    }
    for (int r = 0; r < M::TableRows && handled(M::ContactIdTable); ++r) {
        const int at = M::ContactIdTable + M::TableRecordSize * r;
        ContactIdRow &row = f.contactIds[r];
        const std::uint8_t q = image.at(at);
        if (unusedRecord(q)) {
            row = {};
        } else {
            const QChar qualifier = q == 1   ? QLatin1Char('E')
                                    : q == 3 ? QLatin1Char('R')
                                             : QLatin1Char(digitToChar(q));
            // A qualifier character plus 3 digits, the same split writeForm uses with mid(1).
            row.code = qualifier + readDigits(image, at + 1, 3);
            row.name = readTableName(image, at + M::TableNameOffset);
            row.recipients = image.at(at + 4);
        }
    }
    if (handled(M::ContactIdTable))
        f.contactIdRecipientsFilled = true;

    // 13. Monitoring phones, account code, own codes.
    f.monitoringPhone1 = TextCodec::readRawText(image, M::MonitoringPhone1, 16);
    f.monitoringPhone2 = TextCodec::readRawText(image, M::MonitoringPhone2, 16);
    if (handled(M::AccountCode))
        f.accountCode = readDigits(image, M::AccountCode, 4);
    for (int j = 0; j < CommunicatorForm::OwnCodeCount; ++j) {
        const int at = M::OwnCodes + 8 * M::OwnCodeSlots[j];
        if (!handled(at))
            continue;
        f.ownCodes[j].code = readDigits(image, at, 3);
        f.ownCodes[j].zone = readDigits(image, at + 3, 3);
    }

    // 14. TX and RX levels, heartbeat cycle, the test report period's second copy (without
    // it, the first copy stands).
    if (handled(M::TxLevel)) {
        // The byte minus 1, so a byte of 1 gives item 0 and a byte of 0 gives -1.
        f.txLevel = listIndex(image.at(M::TxLevel) - 1, 9);
        // The row depends on the firmware version read in step 11, so a write and a later read of
        // the same device use the same thresholds.
        f.rxLevel = rxLevelIndex(image.at(M::RxLevel), context.modelCode, f.firmwareVersion);
    }
    if (handled(M::HeartbeatCycle))
        f.heartbeatCycleMinutes = clip(readBE16(image, M::HeartbeatCycle), 1, 65000);
    if (handled(M::TestReportCopy))
        f.testReportMinutes = clip(readBE16(image, M::TestReportCopy), 0, 65000);
}

// Order matters: the send rules change the form first. The skipped ranges are copied before
// writeForm and stored back after it, which undoes anything writeForm wrote inside them, including
// the zeroing.
void encode(CommunicatorForm &form, MemoryImage &image, const FormContext &context)
{
    applySendRules(form, context);
    // The fields the layout leaves alone go back to the device as they were read.
    QList<QByteArray> kept;
    const QList<CompactLayout::Range> skipped = CompactLayout::skippedRanges(context.layout);
    for (const CompactLayout::Range &r : skipped)
        kept << image.view(r.first, r.last - r.first + 1).toByteArray();
    writeForm(form, image, context);
    for (qsizetype i = 0; i < skipped.size(); ++i)
        image.store(skipped[i].first, kept[i]);
}

void encode(const CommunicatorForm &form, MemoryImage &image, const FormContext &context)
{
    // The copy takes the changes applySendRules makes, so the caller's form is left unchanged.
    CommunicatorForm copy = form;
    encode(copy, image, context);
}

bool callerRightsCount(const CommunicatorForm &form, const FormContext &context)
{
    // Despite its name, this returns a yes/no answer: rights are handled from firmware version 87
    // on, or in demo mode.
    return form.firmwareVersion >= 87 || context.demoMode;
}

void decodeCallerList(const MemoryImage &image, CommunicatorForm &form, const FormContext &context)
{
    // When the layout does not handle slot 0, the whole caller list is left alone.
    if (!CompactLayout::handles(context.layout, CallerList::slotOffset(0)))
        return;
    const bool rights = callerRightsCount(form, context);
    for (int n = 0; n < int(form.callers.size()); ++n) {
        const int at = CallerList::slotOffset(n);
        form.callers[n].number = CallerList::decodeNumber(image.view(at, 16));
        // An empty row has no rights, whatever an erased slot holds in its rights byte.
        const bool empty = form.callers[n].number.isEmpty();
        // Rights are the low 7 bits of byte +14 of the slot, and they are 0 when rights are not
        // handled.
        form.callers[n].rights = rights && !empty ? image.at(at + 14) & 0x7F : 0;
    }
}

void encodeCallerList(const CommunicatorForm &form, MemoryImage &image, const FormContext &context)
{
    if (!CompactLayout::handles(context.layout, CallerList::slotOffset(0)))
        return;
    const bool rights = callerRightsCount(form, context);
    // Every slot up to Slots is visited. Slots beyond the form's callers are marked empty with
    // 0xFF in their first byte.
    for (int n = 0; n < CallerList::Slots; ++n) {
        if (n >= int(form.callers.size())) {
            image.set(CallerList::slotOffset(n), 0xFF);
            continue;
        }
        CallerList::encodeNumber(image, n, form.callers[n].number);
        // Without rights handling, the rights byte keeps what the image held.
        if (rights)
            image.set(CallerList::slotOffset(n) + 14, form.callers[n].rights & 0x7F);
    }
}

} // namespace FormCodec

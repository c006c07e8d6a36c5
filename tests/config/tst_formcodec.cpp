/*
 * Checks FormCodec, which decodes a device MemoryImage into a CommunicatorForm and encodes the
 * form back into the image, guided by a FormContext that holds the model code, demo mode and
 * company text. Tests start from the virtual device's memory or a blank image, then poke bytes or
 * edit the form, run decode and encode, and compare bytes at fixed addresses. The caller list has
 * its own decode and encode pair, gated by the firmware version. The round-trip and fuzz tests
 * check that only known byte ranges change, that unnamed and read-only bytes stay, and that a
 * second decode and encode changes nothing.
 */
#include "VirtualDevice.h"
#include "config/FormCodec.h"
#include "config/FormSettings.h"
#include "link/CallerList.h"
#include "link/MemoryImage.h"
#include "link/MemoryMap.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>

using FormEdit = std::function<void(CommunicatorForm &)>;
using FormProbe = std::function<QString(const CommunicatorForm &)>;
using Bytes = QList<QPair<int, int>>; // address, value
// Registers the std::function aliases so edits and probes can be QTest data columns.
Q_DECLARE_METATYPE(FormEdit)
Q_DECLARE_METATYPE(FormProbe)

namespace {

// Copies the virtual device's memory into an image from address 0, cut to MemoryImage::Size if the
// device holds more.
MemoryImage deviceImage(VirtualDevice::Model model)
{
    VirtualDevice device(model);
    MemoryImage image;
    const QByteArray &memory = device.memory();
    image.store(
        0, QByteArrayView(memory).first(std::min<qsizetype>(memory.size(), MemoryImage::Size)));
    return image;
}

// Basic-block bytes that no setting names. The legacy host string may reach 704..711 when
// the host is long, so the unnamed range behind the lift text starts at 712 here.
const QList<QPair<int, int>> UnnamedRanges = {
    {4, 7},       {75, 75},     {84, 84},     {87, 91},     {123, 123},   {135, 135},
    {141, 155},   {158, 251},   {253, 253},   {464, 511},   {712, 767},   {832, 863},
    {1028, 1039}, {1072, 1103}, {1120, 1159}, {1184, 1247}, {1407, 1535}, {1760, 1791},
};

// Bytes the window reads but never writes.
const int ReadOnly[] = {252, 254, 255};

// Lists every address in from..to (both inclusive) where the two images differ, as
// "address:old->new", separated by spaces. It returns an empty string when they agree.
QString differences(const MemoryImage &a, const MemoryImage &b, int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        if (a.at(i) != b.at(i))
            out << QStringLiteral("%1:%2->%3").arg(i).arg(a.at(i)).arg(b.at(i));
    return out.join(QLatin1Char(' '));
}

} // namespace

class TestFormCodec : public QObject {
    Q_OBJECT
private slots:
    void encodeEdits_data();
    void encodeEdits();
    void decodeBytes_data();
    void decodeBytes();
    void accentsAreRewrittenOnReading();
    void emptyZoneCodeLeavesTheRecord();
    void sendDropsRecipientsOfBlankNumbers();
    void noSelectionKeepsTheStoredValue();
    void companyText();
    void callerList();
    void callerSlots_data();
    void callerSlots();
    void formRoundTrip();
    void deviceRoundTrip_data();
    void deviceRoundTrip();
    void fuzz();
};

// Each row gives a model code, an edit to a freshly decoded form, and (address, value) pairs the
// encoded image must hold.
void TestFormCodec::encodeEdits_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<FormEdit>("edit");
    QTest::addColumn<Bytes>("bytes");

    auto row = [](const char *name, int model, FormEdit edit, Bytes bytes) {
        QTest::newRow(name) << model << edit << bytes;
    };
    // Mode 5 is kept in the extended byte (136 holds 3), and flag byte 64 is cleared.
    row("PSTN fault output", 72, [](CommunicatorForm &f) { f.outputs[0].mode = 5; },
        {{136, 3}, {64, 0}});
    // Output 2 is reset to its defaults and its two switch boxes are ticked. This gives flags 0x0E
    // in 67, 255 in extended byte 137, and time bytes 68..69 = 3.
    row("MONO output with its boxes", 72,
        [](CommunicatorForm &f) {
            f.outputs[1] = {};
            f.outputs[1].switchOnAlarm = f.outputs[1].switchByCall = true;
        },
        {{67, 0x0E}, {137, 255}, {68, 0}, {69, 3}});
    // Mode 1 with caller check and SMS on change gives flags 0x21. The extended byte 136 is 255,
    // so the flags decide the mode.
    row("BI output 1 with SMS on change, caller check on", 72,
        [](CommunicatorForm &f) {
            f.outputs[0].mode = 1;
            f.outputs[0].callerIdControl = true;
            f.outputs[0].smsOnChange = true;
            f.outputs[0].switchOnAlarm = f.outputs[0].switchByCall = false;
        },
        {{64, 0x21}, {136, 255}});
    // Output 3 stores mode 2 as 0x18 in byte 124, and its SMS-on-change box leaves no trace there.
    row("SMS on change exists on output 1 only", 72,
        [](CommunicatorForm &f) {
            f.outputs[2] = {};
            f.outputs[2].smsOnChange = true;
            f.outputs[2].mode = 2;
        },
        {{124, 0x18}});
    // 70000 seconds is stored as 65535 in bytes 128..129.
    row("output time clipped, never wrapped", 72,
        [](CommunicatorForm &f) { f.outputs[3].timeSeconds = 70000; }, {{128, 255}, {129, 255}});
    row("heartbeat hour 7", 72, [](CommunicatorForm &f) { f.heartbeatHour = 7; },
        {{71, 48}, {72, 55}});
    row("heartbeat off", 72, [](CommunicatorForm &f) { f.heartbeatEnabled = false; }, {{70, 0}});
    // The day count is stored plus one, so 4 is written as 5; 255 + 1 wraps to 0 in the byte.
    row("first heartbeat stored as N+1", 72,
        [](CommunicatorForm &f) { f.heartbeatFirstAfterDays = 4; }, {{73, 5}});
    row("first heartbeat 255 wraps to 0", 72,
        [](CommunicatorForm &f) { f.heartbeatFirstAfterDays = 255; }, {{73, 0}});
    // A limit of 0 is written as 255.
    row("daily SMS limit 0 is written as 255", 72, [](CommunicatorForm &f) { f.dailySmsLimit = 0; },
        {{133, 255}});
    // Even with the temperature type on and both thresholds enabled, bytes 82 and 83 are written
    // as 255.
    row("thresholds always written as 255", 72,
        [](CommunicatorForm &f) {
            f.temperature.type = 1;
            f.maxTemperature = {true, 40};
            f.minTemperature = {true, 5};
        },
        {{82, 255}, {83, 255}});
    // 500 minutes = 1 * 256 + 244 is written big-endian at 92..93 and again at 107..108.
    row("test report period in both copies", 72,
        [](CommunicatorForm &f) { f.testReportMinutes = 500; },
        {{92, 1}, {93, 244}, {107, 1}, {108, 244}});
    row("line voltage 50 V", 72, [](CommunicatorForm &f) { f.lineVoltage = 50; }, {{109, 33}});
    row("power alarm voltage without selection", 72,
        [](CommunicatorForm &f) { f.powerAlarmVoltage = -1; }, {{114, 76}});
    // Hour 22 with the enable bit gives 128 + 22 = 150 in byte 121. Automatic disarming is off, so
    // byte 120 is 0 even though its hour is 5.
    row("automatic arming at 22", 72,
        [](CommunicatorForm &f) {
            f.autoArmEnabled = true;
            f.autoArmHour = 22;
            f.autoDisarmEnabled = false;
            f.autoDisarmHour = 5;
        },
        {{121, 150}, {120, 0}});
    // A code shorter than four characters is not written; bytes 0..3 keep the device image's
    // values.
    row("SMS code of three characters leaves bytes 0-3", 72,
        [](CommunicatorForm &f) { f.smsSecurityCode = QStringLiteral("123"); },
        {{0, '7'}, {1, '3'}, {2, '9'}, {3, '0'}});
    row("SMS code of four characters", 72,
        [](CommunicatorForm &f) { f.smsSecurityCode = QStringLiteral("1234"); },
        {{0, '1'}, {3, '4'}});
    // Input 1's text starts at 512. Each 'á' is stored as 224, and 0xFF ends the text.
    row("two a-acute stored as a-grave", 72,
        [](CommunicatorForm &f) { f.inputs[0].smsText = QStringLiteral("áá"); },
        {{512, 224}, {513, 224}, {514, 0xFF}});
    // The restore text at 992 stores 'ő' as 245 and 'ű' as 251, then 0xFF.
    row("o and u double acute pass unchanged", 72,
        [](CommunicatorForm &f) { f.restoreText = QStringLiteral("őű"); },
        {{992, 245}, {993, 251}, {994, 0xFF}});
    // Type 4 is stored as 1 in byte 52. Flag byte 55 keeps only the siren and monitoring bits
    // (0x14), although inverted, restore and DTMF are also ticked.
    row("anti-jammer: type 24h, siren and monitoring only", 72,
        [](CommunicatorForm &f) {
            f.antiJammer.type = 4;
            f.antiJammer.inverted = true;
            f.antiJammer.siren = f.antiJammer.monitoringReport = f.antiJammer.reportRestore =
                f.antiJammer.dtmfAcknowledge = true;
        },
        {{52, 1}, {55, 0x14}});
    // The box is stored inverted in bit 7: ticked gives 0x01 and clear gives 0x81.
    row("power monitor box ticked clears bit 7", 72,
        [](CommunicatorForm &f) {
            f.powerMonitor.type = 1;
            f.powerMonitor.inverted = true;
        },
        {{44, 1}});
    row("power monitor box clear sets bit 7", 72,
        [](CommunicatorForm &f) {
            f.powerMonitor.type = 1;
            f.powerMonitor.inverted = false;
        },
        {{44, 0x81}});
    // Inverted sets bit 7 of type byte 24, giving 0x81. Flag byte 27 keeps only the restore bit,
    // dropping siren and voice.
    row("speed record keeps only the restore bit", 72,
        [](CommunicatorForm &f) {
            f.speed.type = 1;
            f.speed.inverted = true;
            f.speed.reportRestore = f.speed.siren = f.speed.voiceMessage = true;
        },
        {{24, 0x81}, {27, 1}});
    // Input 3's record starts at 16: type 3 with inverted gives 0x83. All six boxes give 0x7D in
    // byte 19, with bits 1 and 7 clear.
    row("input flags: bits 1 and 7 stay clear", 72,
        [](CommunicatorForm &f) {
            EventSource &s = f.inputs[2];
            s.type = 3;
            s.inverted = true;
            s.reportRestore = s.siren = s.voiceMessage = s.monitoringReport = s.noAnswerNeeded =
                s.dtmfAcknowledge = true;
        },
        {{16, 0x83}, {19, 0x7D}});
    // 600 seconds is stored as 599 = 0x0257, low byte first, in 131..132.
    row("GPS log time stored minus one, low byte first", 72,
        [](CommunicatorForm &f) { f.gpsLogSeconds = 600; }, {{131, 0x57}, {132, 2}});
    // Byte 81 holds eight settings; these rows set all of them.
    auto only81 = [](bool kissoffAndTipRing, bool gpsUsed) {
        return [=](CommunicatorForm &f) {
            f.gpsReceiverUsed = gpsUsed;
            f.nmeaCodes = f.ownEventsOverGprs = f.contactIdLogging = f.voiceCallAfterSms =
                f.smsToControllerOnArming = false;
            f.kissoffOnSuccess = f.accountFromTipRing = kissoffAndTipRing;
        };
    };
    // Model 72 clears the two bits (0x14) even when both boxes are ticked; model 74 keeps them.
    row("Kisoff and Tip/Ring cleared for the Orvan", 72, only81(true, true), {{81, 0}});
    row("Kisoff and Tip/Ring kept for the Tarmel", 74, only81(true, true), {{81, 0x14}});
    // The GPS box is stored inverted, so a clear box sets bit 0.
    row("GPS receiver box clear sets bit 0", 74, only81(false, false), {{81, 1}});
    // Each value is clipped to its field: ring time 300 gives 180, entry delay 1 gives 2,
    // heartbeat cycle 0 gives 1 in 104..105, SMS retries 251 give 250, and DTMF gain 0 gives 1.
    row("values clipped to their fields", 72,
        [](CommunicatorForm &f) {
            f.ringSeconds = 300;
            f.entryDelaySeconds = 1;
            f.heartbeatCycleMinutes = 0;
            f.smsRetries = 251;
            f.dtmfTxGain = 0;
        },
        {{78, 180}, {98, 2}, {104, 0}, {105, 1}, {134, 250}, {94, 1}});
    // Codes and zones are stored one digit per byte, with 0 as 10 and unused places as 0xFF. The
    // heartbeat code "602" becomes 6, 10, 2. Its zone is written as 001 (10, 10, 1) whatever the
    // form says. Input 1 gets "13" and "9" padded with 0xFF.
    row("own codes: the three fixed zones are 001", 72,
        [](CommunicatorForm &f) {
            f.ownCodes[CommunicatorForm::OwnHeartbeat] = {QStringLiteral("602"),
                                                          QStringLiteral("777")};
            f.ownCodes[CommunicatorForm::OwnInput1] = {QStringLiteral("13"), QStringLiteral("9")};
        },
        {{1168, 6},
         {1169, 10},
         {1170, 2},
         {1171, 10},
         {1172, 10},
         {1173, 1},
         {1040, 1},
         {1041, 3},
         {1042, 255},
         {1043, 9},
         {1044, 255},
         {1045, 255}});
    // Contact ID records start at 0x344000. The qualifier E is 1 and the code digits follow (130
    // becomes 1, 3, 10), then the recipients. An empty name is filled with text from offset 6 that
    // ends in the code and then 0xFF.
    row("Contact ID row without a name", 74,
        [](CommunicatorForm &f) {
            f.contactIds[0] = {QStringLiteral("E130"), QString(), 0x05};
        },
        {{0x344000, 1},
         {0x344001, 1},
         {0x344002, 3},
         {0x344003, 10},
         {0x344004, 5},
         {0x344005, 0},
         {0x344006, 'E'},
         {0x344012, 'E'},
         {0x344013, '1'},
         {0x344015, '0'},
         {0x344016, 0xFF}});
    // The second record is 0x40 further on; R is stored as 3, and 401 becomes 4, 10, 1.
    row("restore qualifier R is 3", 74,
        [](CommunicatorForm &f) {
            f.contactIds[1] = {QStringLiteral("R401"), "x", 0};
        },
        {{0x344040, 3}, {0x344041, 4}, {0x344042, 10}, {0x344043, 1}});
    // The block at 0x350200 is the third server. "AUTO" and "OFF" are stored as 0xFF at offsets
    // 128 and 160, TCP as 1 at 246, and protocol Off as 0xFF at 245.
    row("server DNS AUTO and key OFF are 0xFF, TCP is 1", 72,
        [](CommunicatorForm &f) {
            f.servers[2].dns1 = QStringLiteral("AUTO");
            f.servers[2].key = QStringLiteral("OFF");
            f.servers[2].tcp = true;
            f.servers[2].protocol = ServerBlock::Off;
        },
        {{0x350200 + 128, 0xFF},
         {0x350200 + 160, 0xFF},
         {0x350200 + 246, 1},
         {0x350200 + 245, 0xFF}});
    // Both legacy strings are written as quoted text: the host from 640 and the IP string from
    // 400, each ended by 0xFF.
    row("legacy strings", 72,
        [](CommunicatorForm &f) {
            f.legacyHost = QStringLiteral("h");
            f.legacyIp = QStringLiteral("1");
        },
        {{640, '"'},
         {641, 'h'},
         {642, '"'},
         {643, ','},
         {648, '"'},
         {649, 0xFF},
         {400, '"'},
         {401, 'U'},
         {407, '1'},
         {408, '"'},
         {410, '"'},
         {411, '5'},
         {416, '"'},
         {417, 0xFF}});
}

// Always starts from the model 72 device image. The row's model code only enters through the
// context.
void TestFormCodec::encodeEdits()
{
    QFETCH(int, model);
    QFETCH(FormEdit, edit);
    QFETCH(Bytes, bytes);
    MemoryImage image = deviceImage(VirtualDevice::Model::Orvan);
    FormContext context;
    context.modelCode = model;
    CommunicatorForm form;
    // Decoding first fills the form with the image's values, so the encoded bytes differ only
    // where the edit, or encode's own rules, change them.
    FormCodec::decode(image, form, context);
    edit(form);
    FormCodec::encode(form, image, context);
    for (const auto &[address, value] : bytes)
        QVERIFY2(image.at(address) == value, qPrintable(QStringLiteral("byte %1 is %2, expected %3")
                                                            .arg(address)
                                                            .arg(image.at(address))
                                                            .arg(value)));
}

// Each row pokes bytes into the device image, decodes into a form that has some fields preset, and
// a probe turns the fields of interest into one string.
void TestFormCodec::decodeBytes_data()
{
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<FormProbe>("probe");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *name, Bytes bytes, FormProbe probe, const char *expected) {
        QTest::newRow(name) << bytes << probe << QString::fromUtf8(expected);
    };
    // The probes join these pieces without separators: "400" is mode 4 with both boxes false, and
    // "-11" is type -1 with inverted true.
    auto b = [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
    auto n = [](int v) { return QString::number(v); };

    // Extended byte 2 selects mode 4, while the flag bits still feed the two boxes.
    row(
        "extended byte decides the mode, boxes kept", {{136, 2}, {64, 0x06}},
        [=](const CommunicatorForm &f) {
            return n(f.outputs[0].mode) + b(f.outputs[0].switchOnAlarm) +
                   b(f.outputs[0].switchByCall);
        },
        "400");
    // Extended 3 selects mode 5 even when the flag byte is 0xFF; 9 is past the list and gives -1.
    row(
        "extended 3 selects PSTN whatever the flags", {{137, 3}, {67, 0xFF}},
        [=](const CommunicatorForm &f) { return n(f.outputs[1].mode); }, "5");
    row(
        "extended byte past the list selects nothing", {{138, 9}},
        [=](const CommunicatorForm &f) { return n(f.outputs[2].mode); }, "-1");
    // With extended 0 the flags decide, so 0x11 gives mode 2.
    row(
        "extended 0 leaves the flags in charge", {{136, 0}, {64, 0x11}},
        [=](const CommunicatorForm &f) { return n(f.outputs[0].mode); }, "2");
    row(
        "output time 0 shows 1", {{65, 0}, {66, 0}},
        [=](const CommunicatorForm &f) { return n(f.outputs[0].timeSeconds); }, "1");
    // Byte 73 is ignored, and the 9 preset by decodeBytes survives.
    row(
        "first heartbeat is never read", {{73, 50}},
        [=](const CommunicatorForm &f) { return n(f.heartbeatFirstAfterDays); }, "9");
    // Bytes 92..93 hold 10 and 107..108 hold 20; the second copy wins.
    row(
        "second copy of the test report period wins", {{92, 0}, {93, 10}, {107, 0}, {108, 20}},
        [=](const CommunicatorForm &f) { return n(f.testReportMinutes); }, "20");
    // A customer field whose first byte is 0 leaves the preset "kept". A PC code whose first byte
    // is 0xFF clears the preset "old".
    row(
        "customer field starting with 0 keeps its text", {{1536, 0}},
        [=](const CommunicatorForm &f) { return f.customer[0]; }, "kept");
    row(
        "PC code starting with 0xFF is cleared", {{1728, 0xFF}},
        [=](const CommunicatorForm &f) { return f.pcSecurityCode; }, "");
    row(
        "voltage code outside the table shows 11V", {{114, 77}},
        [=](const CommunicatorForm &f) { return n(f.powerAlarmVoltage); }, "6");
    // Type 9 gives -1, but the inverted bit in 0x89 is still read.
    row(
        "input type 9 selects nothing", {{8, 0x89}},
        [=](const CommunicatorForm &f) { return n(f.inputs[0].type) + b(f.inputs[0].inverted); },
        "-11");
    // An empty text is shown as one blank.
    row(
        "empty event text shows a blank", {{512, 0xFF}},
        [=](const CommunicatorForm &f) { return f.inputs[0].smsText; }, " ");
    // With the temperature type off, the threshold reads as 0 with its box clear, whatever byte 82
    // holds.
    row(
        "threshold with the temperature type off shows 0", {{48, 0}, {82, 40}},
        [=](const CommunicatorForm &f) {
            return n(f.maxTemperature.celsius) + b(f.maxTemperature.enabled);
        },
        "00");
    // 255 in 82 gives 0 with the box clear; 7 in 83 gives 7 with its box ticked.
    row(
        "threshold 255 shows 0 with the box clear", {{48, 1}, {82, 255}, {83, 7}},
        [=](const CommunicatorForm &f) {
            return n(f.maxTemperature.celsius) + b(f.maxTemperature.enabled) +
                   n(f.minTemperature.celsius) + b(f.minTemperature.enabled);
        },
        "0071");
    row(
        "daily SMS limit 255", {{133, 255}},
        [=](const CommunicatorForm &f) { return n(f.dailySmsLimit); }, "255");
    // Byte 77 holds a 0-based phone index: 5 is the sixth phone, and 8 is outside the list, giving
    // -1.
    row(
        "SMS redirect to phone 6", {{77, 5}},
        [=](const CommunicatorForm &f) { return b(f.smsRedirect) + n(f.smsRedirectPhone); }, "15");
    row(
        "SMS redirect outside the list", {{77, 8}},
        [=](const CommunicatorForm &f) { return b(f.smsRedirect) + n(f.smsRedirectPhone); }, "1-1");
    // Ring time 0 is raised to the minimum of 3; an hour pair of 0xFF bytes reads as 2277 and is
    // clipped to 23.
    row(
        "ring time 0 clipped to 3", {{78, 0}},
        [=](const CommunicatorForm &f) { return n(f.ringSeconds); }, "3");
    row(
        "hour pair of 0xFF bytes clipped to 23", {{71, 0xFF}, {72, 0xFF}},
        [=](const CommunicatorForm &f) { return n(f.heartbeatHour); }, "23");
    // 0x97 = 128 + 23, which is enabled with hour 23.
    row(
        "auto disarm byte 0x97", {{120, 0x97}},
        [=](const CommunicatorForm &f) { return b(f.autoDisarmEnabled) + n(f.autoDisarmHour); },
        "123");
    // Byte 2 keeps the preset selection 4, as in FieldCodec's inputFilterIndex.
    row(
        "input filter 2 keeps the list", {{80, 2}},
        [=](const CommunicatorForm &f) { return n(f.inputFilter); }, "4");
    // Protocol byte 0 reads as Off (0), although encode writes Off as 0xFF.
    row(
        "server protocol 0 reads as OFF", {{0x350000 + 245, 0}},
        [=](const CommunicatorForm &f) { return n(f.servers[0].protocol); }, "0");
    // Protocol 2 is accepted for the block at 0x350000 but gives -1 for the block at 0x350200.
    row(
        "SIA-IP exists on server 1 only", {{0x350000 + 245, 2}, {0x350200 + 245, 2}},
        [=](const CommunicatorForm &f) {
            return n(f.servers[0].protocol) + n(f.servers[2].protocol);
        },
        "2-1");
    // Transport 1 is TCP, and 2 counts as not TCP.
    row(
        "transport: only 1 is TCP", {{0x350000 + 246, 1}, {0x350100 + 246, 2}},
        [=](const CommunicatorForm &f) { return b(f.servers[0].tcp) + b(f.servers[1].tcp); }, "10");
    // A build byte of 255 shows 0, and byte 254 gives the firmware version 84.
    row(
        "firmware build above 254 shows 0", {{252, 255}, {254, 84}},
        [=](const CommunicatorForm &f) { return n(f.firmwareBuild) + n(f.firmwareVersion); },
        "084");
    // Records whose first byte is 0 decode as empty rows, so all three probed values are empty or
    // 0.
    row(
        "table records starting with 0 read as empty rows",
        {{0x340000, 0}, {0x340001, 1}, {0x344040, 0}, {0x344044, 9}},
        [=](const CommunicatorForm &f) {
            return f.zoneNames[0].code + f.contactIds[1].code + n(f.contactIds[1].recipients);
        },
        "0");
    row(
        "TX level byte 0 selects nothing", {{102, 0}},
        [=](const CommunicatorForm &f) { return n(f.txLevel); }, "-1");
    // 0xFFFF + 1 = 65536 is clipped to 65000.
    row(
        "GPS log time stored + 1, clipped", {{131, 0xFF}, {132, 0xFF}},
        [=](const CommunicatorForm &f) { return n(f.gpsLogSeconds); }, "65000");
}

void TestFormCodec::decodeBytes()
{
    QFETCH(Bytes, bytes);
    QFETCH(FormProbe, probe);
    QFETCH(QString, expected);
    MemoryImage image = deviceImage(VirtualDevice::Model::Orvan);
    for (const auto &[address, value] : bytes)
        image.set(address, std::uint8_t(value));
    CommunicatorForm form;
    // These presets let rows show which fields decode leaves unchanged, for example byte 73 and
    // filter byte 2.
    form.heartbeatFirstAfterDays = 9;
    form.customer[0] = QStringLiteral("kept");
    form.pcSecurityCode = QStringLiteral("old");
    form.inputFilter = 4;
    FormCodec::decode(image, form, {});
    QCOMPARE(probe(form), expected);
}

// Decode also writes to the image. Input 2's text at 544 has 0xE0 read as 'á' and 0xE8 as 'é', and
// those bytes are rewritten to 225 and 233. The byte behind the 0xFF at 548 stays 0xE0.
void TestFormCodec::accentsAreRewrittenOnReading()
{
    MemoryImage image;
    image.store(544, QByteArray("k\xE0\xE0\xE8\xFF\xE0", 6));
    CommunicatorForm form;
    FormCodec::decode(image, form, {});
    QCOMPARE(form.inputs[1].smsText, QStringLiteral("káá\u00e9"));
    QCOMPARE(image.at(545), 225);
    QCOMPARE(image.at(547), 233);
    QCOMPARE(image.at(549), 0xE0); // behind the terminator: not part of the text
}

void TestFormCodec::emptyZoneCodeLeavesTheRecord()
{
    MemoryImage image;
    // Zone records are 64 bytes long, so index 3 starts 192 bytes into the table.
    const int at = MemoryMap::ZoneNameTable + 64 * 3;
    image.store(at, QByteArray(64, '\x11'));
    CommunicatorForm form;
    form.zoneNames[3] = {QString(), QStringLiteral("ignored")};
    form.zoneNames[4] = {QStringLiteral("01002"), QString()};
    FormCodec::encode(form, image, {});
    // A row with an empty code gets only 0xFF in its first byte; its other 63 bytes stay, even
    // though a name was given.
    QCOMPARE(image.at(at), 0xFF);
    QCOMPARE(image.view(at + 1, 63).toByteArray(), QByteArray(63, '\x11'));
    // A named code and the default name behind it.
    const int next = at + 64;
    // "01002" is stored as 10, 1, 10, 10, 2, followed by 0.
    QCOMPARE(image.view(next, 6).toByteArray(), QByteArray("\x0A\x01\x0A\x0A\x02\x00", 6));
    // An empty name is filled with "Partition+zone: " and the code: 21 characters, then 0xFF.
    QCOMPARE(image.view(next + 6, 22).toByteArray(), QByteArray("Partition+zone: 01002\xFF"));
    CommunicatorForm back;
    FormCodec::decode(image, back, {});
    QCOMPARE(back.zoneNames[3], ZoneNameRow{});
    QCOMPARE(back.zoneNames[4].name, QStringLiteral("Partition+zone: 01002"));
}

void TestFormCodec::sendDropsRecipientsOfBlankNumbers()
{
    MemoryImage image = deviceImage(VirtualDevice::Model::Orvan);
    CommunicatorForm form;
    FormCodec::decode(image, form, {});
    // The device image sends input 1's SMS to phones 1 and 2 (mask 0x03).
    QCOMPARE(form.inputs[0].sms.mask(), 0x03);
    form.phones[1].clear();
    // Saving runs no page refresh: phone 2 stays a recipient of input 1.
    MemoryImage saved = image;
    FormCodec::encode(form, saved, {});
    QCOMPARE(saved.at(9), 0x03);
    // A send refreshes the pages first and drops it.
    FormCodec::refreshBeforeSend(form);
    FormCodec::encode(form, image, {});
    QCOMPARE(image.at(9), 0x01);
    QCOMPARE(form.inputs[0].sms.ticked[1], false);
    QCOMPARE(form.inputs[0].sms.enabled[1], false);
}

// Decode gives -1 for stored values that are not in a list, and encode then writes nothing to
// those bytes, so each keeps its odd value.
void TestFormCodec::noSelectionKeepsTheStoredValue()
{
    MemoryImage image = deviceImage(VirtualDevice::Model::Orvan);
    image.set(8, 0x89);  // input 1: type 9, inverted
    image.set(40, 0x0C); // tamper: type 12
    image.set(136, 40);  // output 1: extended mode 40
    image.set(64, 0x77);
    image.set(100, 7); // expansion type 7
    image.set(106, 5); // line simulator mode 5
    CommunicatorForm form;
    FormCodec::decode(image, form, {});
    QCOMPARE(form.inputs[0].type, -1);
    QCOMPARE(form.tamper.type, -1);
    QCOMPARE(form.outputs[0].mode, -1);
    FormCodec::encode(form, image, {});
    QCOMPARE(image.at(8), 0x89);
    QCOMPARE(image.at(40), 0x0C); // kept although 24..63 are cleared first
    QCOMPARE(image.at(136), 40);
    QCOMPARE(image.at(64), 0x77);
    QCOMPARE(image.at(100), 7);
    QCOMPARE(image.at(106), 5);
}

void TestFormCodec::companyText()
{
    MemoryImage image;
    image.store(384, QByteArray(16, '\x55'));
    CommunicatorForm form;
    // An empty company text leaves 384..399 as they were.
    FormCodec::encode(form, image, {}); // no company text: the bytes stay
    QCOMPARE(image.view(384, 16).toByteArray(), QByteArray(16, '\x55'));
    FormContext context;
    context.companyText = QStringLiteral("A very long company name");
    FormCodec::encode(form, image, context);
    // A long text is cut to 15 characters and ended with 0xFF, filling the 16 bytes up to 399.
    QCOMPARE(image.view(384, 16).toByteArray(), QByteArray("A very long com\xFF"));
    QCOMPARE(image.at(400), '"'); // the legacy IP string follows untouched by it
}

void TestFormCodec::callerList()
{
    MemoryImage image;
    image.fill(0xFF);
    CommunicatorForm form;
    form.firmwareVersion = 86;
    // Caller 17's number has 14 digits and is stored cut to 13.
    form.callers[0] = {QStringLiteral("+36301234567"), 0x1F};
    form.callers[17] = {QStringLiteral("12345678901234"), 0x41};
    FormCodec::encodeCallerList(form, image, {});
    // Below firmware 87 the rights byte at offset 14 is not written.
    QCOMPARE(image.at(0x360000 + 14), 0xFF); // old firmware: rights are left alone
    // The addresses used fit 16 slots of 16 bytes per 0x1000 block from 0x360000: slot 17 is at
    // 0x361010 and slot 1023 at 0x39F000 + 15 * 16.
    QCOMPARE(image.view(0x361010, 14).toByteArray(), QByteArray("1234567890123\xFF"));
    form.firmwareVersion = 87;
    FormCodec::encodeCallerList(form, image, {});
    QCOMPARE(image.at(0x360000 + 14), 0x1F);
    QCOMPARE(image.at(0x361010 + 14), 0x41);
    QCOMPARE(image.at(0x39F000 + 16 * 15), 0xFF); // slot 1023: empty
    CommunicatorForm back;
    back.firmwareVersion = 87;
    FormCodec::decodeCallerList(image, back, {});
    QCOMPARE(back.callers[0], form.callers[0]);
    QCOMPARE(back.callers[17].number, QStringLiteral("1234567890123"));
    QCOMPARE(back.callers[1].number, QString());
    // Decoding with firmware 86 gives rights 0; in demo mode the rights are read whatever the
    // version.
    back.firmwareVersion = 86;
    FormCodec::decodeCallerList(image, back, {});
    QCOMPARE(back.callers[0].rights, 0);
    FormContext demo;
    demo.demoMode = true;
    FormCodec::decodeCallerList(image, back, demo);
    QCOMPARE(back.callers[0].rights, 0x1F);
}

// A slot's number ends at 0xFF or 0x00; a slot that starts with either is an empty row, and an
// empty row goes back as the single 0xFF in front of what the slot held.
void TestFormCodec::callerSlots_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("number");
    QTest::newRow("zero-filled (a read-all's image)") << QByteArray(16, '\0') << QString();
    QTest::newRow("erased") << QByteArray(16, '\xFF') << QString();
    QTest::newRow("ended by 0xFF")
        << QByteArray("+3612\xFF\0\0\0\0\0\0\0\0\x03\0", 16) << QStringLiteral("+3612");
    QTest::newRow("ended by 0x00")
        << QByteArray("+3612\0\0\0\0\0\0\0\0\0\x03\0", 16) << QStringLiteral("+3612");
    QTest::newRow("13 digits, rights byte behind")
        << QByteArray("1234567890123\xFF\x41\0", 16) << QStringLiteral("1234567890123");
}

void TestFormCodec::callerSlots()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, number);
    MemoryImage image;
    // Every slot gets the same bytes, so each decoded entry must match the row.
    for (int n = 0; n < CallerList::Slots; ++n)
        image.store(CallerList::slotOffset(n), slot);
    CommunicatorForm form;
    // Firmware 89 is above the gate, so rights are read and written.
    form.firmwareVersion = 89;
    FormCodec::decodeCallerList(image, form, {});
    for (const CallerEntry &entry : form.callers) {
        QCOMPARE(entry.number, number);
        if (number.isEmpty())
            QCOMPARE(entry.rights, 0); // not the erased byte's 127
    }
    FormCodec::encodeCallerList(form, image, {});
    const QByteArray back = image.view(CallerList::slotOffset(999), 16).toByteArray();
    if (number.isEmpty()) {
        // An empty row writes 0xFF at offset 0 and leaves offsets 1..13 as the slot held them.
        QCOMPARE(back.at(0), '\xFF');
        QCOMPARE(back.mid(1, 13), slot.mid(1, 13));
    } else {
        // A number is written followed by one 0xFF.
        QCOMPARE(back.left(number.size() + 1), number.toLatin1() + '\xFF');
    }
    // A row's rights go back masked; an empty row has none.
    QCOMPARE(back.at(14), number.isEmpty() ? '\0' : char(slot.at(14) & 0x7F));
}

// A form full of values other than the defaults survives encode and decode, apart from the
// settings the window writes but does not read back.
void TestFormCodec::formRoundTrip()
{
    // Every field gets a value other than its default, so a field that encode or decode drops
    // shows up as a difference.
    CommunicatorForm form;
    for (int i = 0; i < 8; ++i)
        form.phones[i] = QStringLiteral("+3630%1").arg(1000000 + i);
    for (int i = 0; i < 6; ++i)
        form.customer[i] = QStringLiteral("Ügyfél %1 ő").arg(i);
    form.pcSecurityCode = QStringLiteral("titok");
    for (int i = 0; i < 4; ++i) {
        EventSource &s = form.inputs[i];
        s.type = i + 2;
        s.inverted = i % 2;
        s.reportRestore = s.voiceMessage = s.dtmfAcknowledge = true;
        s.smsText = QStringLiteral("Bemenet %1 riasztás").arg(i);
        s.sms.setMask(std::uint8_t(0x81 + i));
        s.voice.setMask(std::uint8_t(0x10 << (i % 4)));
    }
    form.tamper.type = 5;
    form.tamper.siren = true;
    form.powerMonitor.inverted = true;
    form.temperature.type = 1;
    form.temperature.reportRestore = true;
    form.speed.inverted = true;
    form.speedLimitKmh = 90;
    form.liftSensitivity = 31;
    form.heartbeatEnabled = true;
    form.heartbeatDays = 3;
    form.heartbeatHour = 21;
    form.heartbeatSms.setMask(0x42);
    form.antiJammer.siren = true;
    form.antiJammer.smsText = QStringLiteral("jam");
    form.disarmSms.setMask(0x11);
    form.armSms.setMask(0x22);
    form.autoArmEnabled = true;
    form.autoArmHour = 6;
    form.outputs[0] = {OutputSettings::Bistable, true, true, true, true, 120, false};
    form.outputs[1] = {OutputSettings::SmsFailed, false, false, true, false, 65535, false};
    form.outputs[2] = {OutputSettings::ArmedState, true, false, false, false, 1, true};
    form.smsSecurityCode = QStringLiteral("1111");
    form.smsRedirect = true;
    form.smsRedirectPhone = 7;
    form.ringSeconds = 180;
    form.inputFilter = 4;
    form.dailySmsLimit = 255;
    form.expansionType = 1;
    form.armWithPulse = true;
    form.circularCalling = form.openCloseContactId = form.voiceMenuDisabled = true;
    // A 127-character SMS header.
    form.smsHeader = QString(127, QLatin1Char('h'));
    form.monitoringPhone1 = QStringLiteral("0612345678901234");
    form.accountCode = QStringLiteral("12BF");
    form.ownCodes[CommunicatorForm::OwnTamper] = {QStringLiteral("137"), QStringLiteral("0?1")};
    form.testReportMinutes = 65000;
    form.accountFromTipRing = form.kissoffOnSuccess = true; // kept for the Tarmel
    form.servers[0] = {
        "internet",          "user", "pass", "8.8.8.8", "AUTO", "OFF", "alarm.example.net", "5000",
        ServerBlock::MpkGps, true};
    form.servers[3].protocol = ServerBlock::Enigma;
    form.legacyHost = FormCodec::datanetHost();
    form.legacyIp = FormCodec::datanetIp();
    form.legacyApn = 1;
    form.lineSimulatorMode = 2;
    form.lineVoltage = 50;
    form.txLevel = 8;
    form.rxLevel = 0;
    form.gpsLogSeconds = 1;
    form.gprsSendSeconds = 65000;
    form.voiceCallAfterSms = true;
    form.zoneNames[0] = {QStringLiteral("01001"), QStringLiteral("Zona 1")};
    form.zoneNames[255] = {QStringLiteral("?????"), QStringLiteral("Egyeb Zona")};
    form.contactIds[7] = {QStringLiteral("R302"), QStringLiteral("Akkumulator rendben"), 0x99};
    form.doorNightBlock = true;
    form.doorNightFrom = 22;
    form.firmwareVersion = 89;

    // Model 74 with firmware 89 at byte 254, so the settings kept only for that model and the
    // version-gated ones are written and read back.
    MemoryImage image = deviceImage(VirtualDevice::Model::Tarmel);
    image.set(254, 89);
    FormContext context;
    context.modelCode = 74;
    FormCodec::encode(form, image, context);
    CommunicatorForm back;
    FormCodec::decode(image, back, context);

    // Not read back by design.
    back.heartbeatFirstAfterDays = form.heartbeatFirstAfterDays;
    back.busPanelSetTemperature = form.busPanelSetTemperature;
    back.callers = form.callers;
    back.firmwareBuild = form.firmwareBuild;
    back.contactIdRecipientsFilled = form.contactIdRecipientsFilled;
    back.contactIdRecipientList = form.contactIdRecipientList;
    // Boxes the extended mode does not feed keep the values of the fresh form.
    back.outputs[1].switchOnAlarm = form.outputs[1].switchOnAlarm;
    back.outputs[1].callerIdControl = form.outputs[1].callerIdControl;
    back.outputs[2].unitMinutes = true; // display choice, kept
    form.lineVoltage = 49;              // 50 V is stored as 33 and shown as 49
    form.ownCodes[CommunicatorForm::OwnTamper].zone = QStringLiteral("0?1");
    // Decode reports the power monitor with type 1, so the expected form is set to match.
    form.powerMonitor.type = 1;
    // The legacy host string is written over the speed text.
    form.speed.smsText = QStringLiteral("\"%1\",\"\",\"\"").arg(FormCodec::datanetHost());

    QCOMPARE(back.phones, form.phones);
    QCOMPARE(back.customer, form.customer);
    QCOMPARE(back.inputs, form.inputs);
    QCOMPARE(back.tamper, form.tamper);
    QCOMPARE(back.powerMonitor, form.powerMonitor);
    QCOMPARE(back.outputs, form.outputs);
    QCOMPARE(back.servers, form.servers);
    QCOMPARE(back.zoneNames, form.zoneNames);
    QCOMPARE(back.contactIds, form.contactIds);
    QCOMPARE(back.ownCodes, form.ownCodes);
    QCOMPARE(back.heartbeatSms, form.heartbeatSms);
    QCOMPARE(back.speed, form.speed);
    QCOMPARE(back.lift, form.lift);
    QCOMPARE(back.temperature, form.temperature);
    QCOMPARE(back.antiJammer, form.antiJammer);
    QCOMPARE(back.maxTemperature, form.maxTemperature);
    QCOMPARE(back.legacyHost, form.legacyHost);
    // FormSettings::differences names each setting that differs, so a failure lists them before
    // the whole-form comparison.
    QStringList changed;
    for (const auto &d : FormSettings::differences(form, back))
        changed << d.name + QLatin1Char('=') + d.a + QLatin1Char('/') + d.b;
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char(' '))));
    QCOMPARE(back, form);
}

void TestFormCodec::deviceRoundTrip_data()
{
    // The five virtual device models and their model codes, 72 to 76.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("modelCode");
    QTest::newRow("Orvan") << int(VirtualDevice::Model::Orvan) << 72;
    QTest::newRow("Lisket") << int(VirtualDevice::Model::Lisket) << 73;
    QTest::newRow("Tarmel") << int(VirtualDevice::Model::Tarmel) << 74;
    QTest::newRow("Dovrin") << int(VirtualDevice::Model::Dovrin) << 75;
    QTest::newRow("Norbeak") << int(VirtualDevice::Model::Norbeak) << 76;
}

// The virtual device's configuration, decoded and encoded back: only the bytes the transfers
// normalise change, and a second round changes nothing.
void TestFormCodec::deviceRoundTrip()
{
    QFETCH(int, model);
    QFETCH(int, modelCode);
    // The untouched image is kept to compare every byte after one decode and encode.
    const MemoryImage original = deviceImage(VirtualDevice::Model(model));
    MemoryImage image = original;
    FormContext context;
    context.modelCode = modelCode;
    CommunicatorForm form;
    FormCodec::decode(image, form, context);
    FormCodec::encode(form, image, context);

    // Every change is one the design makes on an image that holds 0xFF in unset fields.
    // Masks lose recipients whose phone number is blank; flag bits that are always 0 are
    // cleared; 24..63 are rewritten; values outside a field are clipped; lists fall back.
    struct Normalised {
        int first, last;
        const char *why;
    };
    const Normalised normalised[] = {
        {9, 23, "input records: recipients of blank numbers, flag bits 1 and 7"},
        {24, 63, "records 4..13 rewritten from zero (anti-jammer type 1, unused records 0)"},
        {64, 64, "output 1: flag byte 0xFF reads as armed state, unnamed bits cleared"},
        {67, 67, "output 2: the same"},
        {71, 72, "heartbeat hour: non-digits clipped to 23"},
        {73, 73, "first heartbeat: written from the form, never read"},
        {74, 74, "heartbeat recipients of blank numbers"},
        {78, 80, "ring time, repetitions, input filter clipped / 0xFF reads as strong"},
        {81, 81, "Kisoff and Tip/Ring cleared for models 72, 73, 75, 76"},
        {85, 86, "speed limit and lift sensitivity clipped"},
        {92, 93, "test report period clipped to 65000"},
        {94, 97, "gains clipped to 80"},
        {103, 103, "RX level 0xFF: no selection, written as 150"},
        {104, 105, "heartbeat cycle clipped to 65000"},
        {107, 108, "second copy of the test report period clipped"},
        {109, 109, "line voltage clipped to 72 V"},
        {111, 112, "door-phone levels clipped to 9"},
        {114, 114, "power alarm voltage: unknown code written as 11V"},
        {116, 117, "night-block hours clipped to 23"},
        {118, 119, "open/close recipients of blank numbers"},
        {120, 121, "automatic hours: hour 127 clipped to 23"},
        {122, 122, "bit 2 always 0"},
        {124, 124, "output 3 flags"},
        {127, 127, "output 4 flags"},
        {131, 132, "GPS log time clipped to 65000"},
        {134, 134, "SMS retries clipped to 250"},
        {156, 157, "GPRS send time clipped to 65000"},
        {400, 417, "legacy IP string written on every transfer"},
        {512, 1023,
         "event texts: an empty text is shown and written as a blank; the legacy "
         "host string replaces the speed text"},
        {1160, 1181, "own codes: the three fixed zones are 001"},
        {0x350000 + 246, 0x350000 + 246, "server 1 transport 0xFF written as UDP (0)"},
        {0x350100 + 246, 0x350100 + 246, "server 1 backup transport"},
        {0x350200 + 246, 0x350200 + 246, "server 2 transport"},
        {0x350300 + 246, 0x350300 + 246, "server 2 backup transport"},
    };
    // Every changed byte must fall in one of the normalised ranges; the message gives its address
    // and both values.
    for (int i = 0; i < MemoryImage::Size; ++i) {
        if (image.at(i) == original.at(i))
            continue;
        bool named = false;
        for (const Normalised &n : normalised)
            named = named || (i >= n.first && i <= n.last);
        QVERIFY2(named, qPrintable(QStringLiteral("byte %1 changed from %2 to %3")
                                       .arg(i)
                                       .arg(original.at(i))
                                       .arg(image.at(i))));
    }
    // The configured values themselves are untouched.
    QCOMPARE(image.view(256, 128).toByteArray(), original.view(256, 128).toByteArray());
    QCOMPARE(image.view(0, 4).toByteArray(), original.view(0, 4).toByteArray());
    QCOMPARE(image.view(1248, 16).toByteArray(), original.view(1248, 16).toByteArray());
    QCOMPARE(image.view(1280, 127).toByteArray(), original.view(1280, 127).toByteArray());
    QCOMPARE(image.view(1536, 256).toByteArray(), original.view(1536, 256).toByteArray());

    // A second decode and encode of the normalised image must leave it unchanged; differences
    // reports bytes 0..2047.
    MemoryImage again = image;
    CommunicatorForm second;
    FormCodec::decode(again, second, context);
    FormCodec::encode(second, again, context);
    QVERIFY2(again == image, qPrintable(differences(image, again, 0, 2047)));
}

void TestFormCodec::fuzz()
{
    // A fixed seed, so a failing round is the same on every run.
    QRandomGenerator random(20240611);
    // Start and length of each filled region: the first 1792 bytes, 0x8000 bytes of the zone
    // table, and 0x500 bytes of the server blocks.
    const int regions[][2] = {
        {0, 1792},
        {MemoryMap::ZoneNameTable, 0x8000},
        {MemoryMap::ServerBlocks, 0x500},
    };
    for (int round = 0; round < 40; ++round) {
        MemoryImage original;
        for (const auto &r : regions)
            for (int i = 0; i < r[1]; ++i) {
                // Mostly random bytes, with plenty of the values fields treat specially.
                const std::uint32_t v = random.generate();
                const std::uint8_t special[] = {0, 0xFF, 0x22, 1, 3, 224};
                // When bits 8 and 9 of v are both 0 (about one byte in four), the byte is one of
                // the six special values; otherwise it is v's low byte.
                original.set(r[0] + i, (v >> 8) % 4 == 0 ? special[v % 6] : std::uint8_t(v));
            }
        FormContext context;
        // Cycles model codes 71 to 76, so model 71, which has no device in deviceRoundTrip, is
        // covered too. Demo mode alternates each round.
        context.modelCode = 71 + round % 6;
        context.demoMode = round % 2;
        MemoryImage image = original;
        CommunicatorForm form;
        FormCodec::decode(image, form, context);
        FormCodec::encode(form, image, context);
        // The caller list is decoded and encoded after the form, so its round trip must also leave
        // the checked ranges alone.
        FormCodec::decodeCallerList(image, form, context);
        FormCodec::encodeCallerList(form, image, context);

        // Bytes no setting names must survive every round unchanged.
        for (const auto &[first, last] : UnnamedRanges)
            QVERIFY2(image.view(first, last - first + 1) == original.view(first, last - first + 1),
                     qPrintable(QStringLiteral("round %1: unnamed bytes %2..%3 changed: %4")
                                    .arg(round)
                                    .arg(first)
                                    .arg(last)
                                    .arg(differences(original, image, first, last))));
        // Bytes that decode reads but encode never writes must also stay as they were.
        for (int address : ReadOnly)
            QCOMPARE(image.at(address), original.at(address));

        // One more decode and encode of the result must change nothing.
        MemoryImage again = image;
        CommunicatorForm second;
        FormCodec::decode(again, second, context);
        FormCodec::encode(second, again, context);
        QVERIFY2(again == image, qPrintable(QStringLiteral("round %1 not idempotent: %2")
                                                .arg(round)
                                                .arg(differences(image, again, 0, 2047))));
        // Decode can rewrite the image, so a copy is decoded; the form must equal the one from the
        // second round.
        CommunicatorForm third;
        MemoryImage once = again;
        FormCodec::decode(once, third, context);
        QCOMPARE(third, second);
    }
}

QTEST_GUILESS_MAIN(TestFormCodec)
#include "tst_formcodec.moc"

/*
 * Checks that the compact and reduced compact form layouts read and write only the memory
 * addresses and settings they claim. A marked image is built from a virtual device's memory, with
 * a distinct byte at every address the reduced layout skips. A marked form is built from it, with
 * every setting outside the compact layouts changed from what that image decodes to. Both go
 * through FormCodec once with a default FormContext and once with the layout set. Each layout
 * result must equal the full-edition result with the skipped bytes or fields put back as they were
 * read or held. A last test ties the names CompactLayout::showsSetting accepts to the fields a
 * layout-limited decode actually fills.
 */
#include "VirtualDevice.h"
#include "config/CompactLayout.h"
#include "config/FieldCodec.h"
#include "config/FormCodec.h"
#include "config/FormSettings.h"
#include "link/CallerList.h"
#include "link/MemoryImage.h"
#include "link/MemoryMap.h"

#include <QTest>

namespace M = MemoryMap;

namespace {

// An Orvan's memory with a byte of its own at every address the reduced layout leaves alone,
// so that a byte written there by mistake shows.
MemoryImage markedImage()
{
    // The virtual device supplies a realistic starting memory, and only its first
    // MemoryImage::Size bytes are stored.
    VirtualDevice device(VirtualDevice::Model::Orvan);
    MemoryImage image;
    image.store(0, QByteArrayView(device.memory()).first(MemoryImage::Size));
    // In the address table below, every address the compact layout skips is also skipped by the
    // reduced one, so marking the reduced ranges marks both. The formula gives values 1 to 251,
    // never 0. For example, address 98 gives 98*31+7 = 3045, 3045 % 251 = 33, plus 1 = 34.
    for (const CompactLayout::Range &r : CompactLayout::skippedRanges(FormLayout::ReducedCompact))
        for (int a = r.first; a <= r.last; ++a)
            image.set(a, std::uint8_t((a * 31 + 7) % 251 + 1));
    return image;
}

// A form whose every setting outside the compact layouts differs from what the marked image
// holds.
CommunicatorForm markedForm(const MemoryImage &image)
{
    CommunicatorForm f;
    // decode takes a non-const MemoryImage, hence the cast. Starting from the decoded form means
    // the only differences from the image are the assignments that follow.
    FormCodec::decode(const_cast<MemoryImage &>(image), f, FormContext{});
    f.entryDelaySeconds = 201;
    f.exitDelaySeconds = 202;
    f.expansionType = 2;
    // Boolean settings are negated so that they differ whatever the image held.
    f.armWithPulse = !f.armWithPulse;
    f.lineSimulatorMode = 2;
    f.lineVoltage = 66;
    f.jammerOutput1 = !f.jammerOutput1;
    f.doorMicrophoneLevel = 8;
    f.doorSpeakerLevel = 7;
    f.maxTalkSeconds = 203;
    f.doorNightBlock = !f.doorNightBlock;
    f.doorNightFrom = 21;
    f.doorNightUntil = 4;
    f.outputs[0].mode = OutputSettings::GsmFault;
    // Resetting the output to its defaults first means every member not set here takes its default
    // value.
    f.outputs[2] = OutputSettings{};
    f.outputs[2].switchOnAlarm = true;
    f.outputs[2].timeSeconds = 4321;
    f.outputs[3].mode = OutputSettings::Bistable;
    f.outputs[3].timeSeconds = 99;
    f.gpsSpecialMode1 = !f.gpsSpecialMode1;
    f.gpsLogSeconds = 777;
    f.gprsSendSeconds = 888;
    f.dailySmsLimit = 99;
    f.smsRetries = 77;
    f.firmwareVersion = 41;
    f.firmwareBuild = 12;
    f.customer[0] = QStringLiteral("Marker Kft.");
    f.pcSecurityCode = QStringLiteral("4242");
    f.zoneNames[0] = {QStringLiteral("11111"), QStringLiteral("Garage")};
    f.contactIds[0] = {QStringLiteral("E130"), QStringLiteral("Burglary"), 0x03};
    f.servers[0].apn = QStringLiteral("marker.apn");
    f.callers[0].number = QStringLiteral("+3611");
    f.testReportMinutes = 1234;
    // Handled by the compact edition, not by the reduced one.
    f.txLevel = 7;
    f.rxLevel = 5;
    f.heartbeatCycleMinutes = 4321;
    f.powerAlarmVoltage = 2;
    f.disarmSms.setMask(0x55);
    f.armSms.setMask(0xAA);
    f.autoArmEnabled = true;
    f.autoArmHour = 5;
    f.voiceMenuDisabled = !f.voiceMenuDisabled;
    f.accountCode = QStringLiteral("9876");
    f.ownCodes[0].code = QStringLiteral("555");
    return f;
}

// The settings a layout leaves alone, taken from `kept` into `expected`.
void keepSkipped(CommunicatorForm &expected, const CommunicatorForm &kept, FormLayout layout)
{
    // The first group is skipped by both compact layouts. The early return leaves the second group
    // with its full-edition values under Compact. Outputs 0 and 1 are never copied because both
    // layouts decode them.
    auto &e = expected;
    const auto &k = kept;
    e.entryDelaySeconds = k.entryDelaySeconds;
    e.exitDelaySeconds = k.exitDelaySeconds;
    e.expansionType = k.expansionType;
    e.armWithPulse = k.armWithPulse;
    e.lineSimulatorMode = k.lineSimulatorMode;
    e.lineVoltage = k.lineVoltage;
    e.jammerOutput1 = k.jammerOutput1;
    e.jammerOutput2 = k.jammerOutput2;
    e.doorMicrophoneLevel = k.doorMicrophoneLevel;
    e.doorSpeakerLevel = k.doorSpeakerLevel;
    e.maxTalkSeconds = k.maxTalkSeconds;
    e.doorNightBlock = k.doorNightBlock;
    e.doorNightFrom = k.doorNightFrom;
    e.doorNightUntil = k.doorNightUntil;
    e.outputs[2] = k.outputs[2];
    e.outputs[3] = k.outputs[3];
    e.gpsSpecialMode1 = k.gpsSpecialMode1;
    e.gpsLogSeconds = k.gpsLogSeconds;
    e.gprsSendSeconds = k.gprsSendSeconds;
    e.dailySmsLimit = k.dailySmsLimit;
    e.smsRetries = k.smsRetries;
    e.firmwareVersion = k.firmwareVersion;
    e.firmwareBuild = k.firmwareBuild;
    e.customer = k.customer;
    e.pcSecurityCode = k.pcSecurityCode;
    e.zoneNames = k.zoneNames;
    e.contactIds = k.contactIds;
    // The recipients-filled flag travels with the contact ID table it describes.
    e.contactIdRecipientsFilled = k.contactIdRecipientsFilled;
    e.servers = k.servers;
    e.callers = k.callers;
    // Under Compact the settings below are decoded as the full edition decodes them, so only
    // ReducedCompact takes them back from the earlier form.
    if (layout != FormLayout::ReducedCompact)
        return;
    e.txLevel = k.txLevel;
    e.rxLevel = k.rxLevel;
    e.heartbeatCycleMinutes = k.heartbeatCycleMinutes;
    e.powerAlarmVoltage = k.powerAlarmVoltage;
    e.disarmSms = k.disarmSms;
    e.armSms = k.armSms;
    e.autoDisarmEnabled = k.autoDisarmEnabled;
    e.autoDisarmHour = k.autoDisarmHour;
    e.autoArmEnabled = k.autoArmEnabled;
    e.autoArmHour = k.autoArmHour;
    e.autoAlarmOnPowerUp = k.autoAlarmOnPowerUp;
    e.allCallsToLine = k.allCallsToLine;
    e.simAllNumbersBlocked = k.simAllNumbersBlocked;
    e.voiceMenuDisabled = k.voiceMenuDisabled;
    e.heartbeatVoiceCallToPhone1 = k.heartbeatVoiceCallToPhone1;
    e.dialToneDisabled = k.dialToneDisabled;
    e.accountCode = k.accountCode;
    // Every own code but the open/close one (slot 17, at 1176) lies in 1024-1170.
    for (int j = 0; j < CommunicatorForm::OwnOpenClose; ++j)
        e.ownCodes[j] = k.ownCodes[j];
}

// Reports the lowest address where the images differ as "address: a / b", or an empty string when
// they match. It is used only as a failure message.
QString firstDifference(const MemoryImage &a, const MemoryImage &b)
{
    for (int i = 0; i < MemoryImage::Size; ++i)
        if (a.at(i) != b.at(i))
            return QStringLiteral("%1: %2 / %3").arg(i).arg(a.at(i)).arg(b.at(i));
    return {};
}

} // namespace

class TestCompactLayout : public QObject {
    Q_OBJECT
private slots:
    // The Full layout has no skipped ranges and must handle every sampled address. Each row gives
    // whether Compact and ReducedCompact handle that address.
    void rangesFollowTheMemoryMap()
    {
        using CompactLayout::handles;
        QVERIFY(CompactLayout::skippedRanges(FormLayout::Full).isEmpty());
        // The rows sit on range edges. For example, 1024 and 1170 are handled only by Compact,
        // while 1023 and 1171 are handled by both.
        const struct {
            int address;
            bool compact;
            bool reduced;
        } cases[] = {
            {97, true, true},
            {98, false, false},
            {101, false, false},
            {102, true, false},
            {105, true, false},
            {106, false, false},
            {108, false, false},
            {114, true, false},
            {117, false, false},
            {118, true, false},
            {122, true, false},
            {123, true, true},
            {124, false, false},
            {129, false, false},
            {134, false, false},
            {135, true, true},
            {136, false, false},
            {139, false, false},
            {140, true, true},
            {156, false, false},
            {158, true, true},
            {252, false, false},
            {253, true, true},
            {254, false, false},
            {255, true, true},
            {1023, true, true},
            {1024, true, false},
            {1170, true, false},
            {1171, true, true},
            {1535, true, true},
            {1536, false, false},
            {1791, false, false},
            {1792, true, true},
            {M::ZoneNameTable, false, false},
            {M::ContactIdTable + 16383, false, false},
            {M::ServerBlocks + 1023, false, false},
            {M::ServerBlocks + 1024, true, true},
            {CallerList::slotOffset(0), false, false},
            {CallerList::slotOffset(CallerList::Slots - 1) + 15, false, false},
        };
        for (const auto &c : cases) {
            QVERIFY2(handles(FormLayout::Full, c.address), qPrintable(QString::number(c.address)));
            QVERIFY2(handles(FormLayout::Compact, c.address) == c.compact,
                     qPrintable(QString::number(c.address)));
            QVERIFY2(handles(FormLayout::ReducedCompact, c.address) == c.reduced,
                     qPrintable(QString::number(c.address)));
        }
        // A known name sets ok and returns its layout. An unknown one such as "lite" clears ok,
        // and its returned value is not checked.
        bool ok = false;
        QCOMPARE(CompactLayout::fromName(QStringLiteral("compact-lite"), &ok),
                 FormLayout::ReducedCompact);
        QVERIFY(ok);
        CompactLayout::fromName(QStringLiteral("lite"), &ok);
        QVERIFY(!ok);
    }

    void encodeLeavesSkippedBytesAsRead_data()
    {
        QTest::addColumn<FormLayout>("layout");
        QTest::newRow("compact") << FormLayout::Compact;
        QTest::newRow("compact-lite") << FormLayout::ReducedCompact;
    }
    // A send packs every handled setting as the full edition does and leaves every byte of a
    // field outside the layout exactly as the device held it.
    void encodeLeavesSkippedBytesAsRead()
    {
        QFETCH(FormLayout, layout);
        const MemoryImage read = markedImage();
        const CommunicatorForm form = markedForm(read);

        // The full-edition reference is encoded into a copy of the marked image with a default
        // context.
        MemoryImage full = read;
        FormCodec::encode(form, full, FormContext{});
        FormCodec::encodeCallerList(form, full, FormContext{});
        // The fixture is strong enough: the full edition writes every sample field.
        const int written[] = {98,
                               99,
                               100,
                               106,
                               107,
                               109,
                               110,
                               111,
                               113,
                               115,
                               124,
                               128,
                               131,
                               133,
                               134,
                               136,
                               139,
                               156,
                               1536,
                               1728,
                               102,
                               104,
                               114,
                               118,
                               119,
                               121,
                               122,
                               1024,
                               1040,
                               M::ZoneNameTable,
                               M::ContactIdTable,
                               M::ServerBlocks,
                               CallerList::slotOffset(0)};
        // Each sample field must change under the full encode. Otherwise restoring skipped ranges
        // in the expected image would prove nothing about them.
        for (int a : written)
            QVERIFY2(full.at(a) != read.at(a), qPrintable(QString::number(a)));

        MemoryImage compact = read;
        FormContext context;
        context.layout = layout;
        FormCodec::encode(form, compact, context);
        FormCodec::encodeCallerList(form, compact, context);

        // The layout's output must match the full edition in every handled byte and the read image
        // in every skipped one.
        MemoryImage expected = full;
        for (const CompactLayout::Range &r : CompactLayout::skippedRanges(layout))
            expected.store(r.first, read.view(r.first, r.last - r.first + 1));
        QVERIFY2(compact == expected, qPrintable(firstDifference(compact, expected)));
    }

    void decodeKeepsTheFormsValuesOfSkippedFields_data() { encodeLeavesSkippedBytesAsRead_data(); }
    // A read shows every handled setting as the full edition does; a setting outside the
    // layout keeps what the window showed.
    void decodeKeepsTheFormsValuesOfSkippedFields()
    {
        QFETCH(FormLayout, layout);
        MemoryImage image = markedImage();
        const CommunicatorForm before = markedForm(image);

        // Full-edition decode of the same image, starting from the same marked form, as the
        // reference.
        CommunicatorForm full = before;
        MemoryImage fullImage = image;
        FormCodec::decode(fullImage, full, FormContext{});
        FormCodec::decodeCallerList(fullImage, full, FormContext{});

        CommunicatorForm form = before;
        FormContext context;
        context.layout = layout;
        FormCodec::decode(image, form, context);
        FormCodec::decodeCallerList(image, form, context);

        // Start from the full decode and put back from the earlier form every field the layout
        // skips. The lines after this correct the fields whose decode differs under a layout.
        CommunicatorForm expected = full;
        keepSkipped(expected, before, layout);
        // Without the second copy at 107 the test report period comes from 92; without the
        // extended bytes the output modes come from their flags; the RX level is read with
        // the firmware number the form holds.
        expected.testReportMinutes =
            FieldCodec::clip(FieldCodec::readBE16(image, M::TestReport), 0, 65000);
        // Zeroing the extended output bytes and decoding with a default context gives the modes as
        // the flags alone produce them. Only outputs 0 and 1 are taken, because outputs 2 and 3
        // are kept from the earlier form by keepSkipped.
        MemoryImage noExtended = image;
        for (int o = 0; o < 4; ++o)
            noExtended.set(M::OutputExtended[o], 0);
        CommunicatorForm flagsOnly = before;
        FormCodec::decode(noExtended, flagsOnly, FormContext{});
        expected.outputs[0] = flagsOnly.outputs[0];
        expected.outputs[1] = flagsOnly.outputs[1];
        // Under ReducedCompact the RX level is already restored from the earlier form by
        // keepSkipped, so only Compact needs this override.
        if (layout == FormLayout::Compact)
            expected.rxLevel = FieldCodec::rxLevelIndex(image.at(M::RxLevel), 72, 41);

        // These guard the fixture itself: the full decode must change skipped settings, or keeping
        // them would not be observable.
        QVERIFY(full.entryDelaySeconds != before.entryDelaySeconds);
        QVERIFY(full.servers != before.servers);
        // Field-by-field comparisons before the whole-form equality give a readable failure for
        // the fields with special rules.
        QCOMPARE(form.testReportMinutes, expected.testReportMinutes);
        QCOMPARE(form.outputs, expected.outputs);
        QCOMPARE(form.accountCode, expected.accountCode);
        QCOMPARE(form.ownCodes, expected.ownCodes);
        QCOMPARE(form.callers[0].number, expected.callers[0].number);
        QVERIFY(form == expected);
    }

    void settingNamesFollowTheFields_data() { encodeLeavesSkippedBytesAsRead_data(); }
    // The names the tool shows for a layout are exactly the settings a read under that layout
    // fills: a setting that keeps whatever the form held before is one it does not show.
    void settingNamesFollowTheFields()
    {
        QFETCH(FormLayout, layout);
        const MemoryImage image = markedImage();
        const CommunicatorForm a = markedForm(image);
        // A default-built form differs from the marked one in most settings. Only the firmware
        // version is copied, so the RX level decodes alike from both.
        CommunicatorForm b;
        b.firmwareVersion = a.firmwareVersion; // the RX level is read through it
        const auto settings = [](const CommunicatorForm &f) {
            QHash<QString, QString> values;
            for (const FormSettings::Setting &s : FormSettings::list(f))
                values.insert(s.name, s.value);
            return values;
        };
        // Each decode works on its own copy of the image and takes the form by value, so neither
        // starting form nor the image is changed.
        const auto decoded = [&](CommunicatorForm f) {
            MemoryImage copy = image;
            FormContext context;
            context.layout = layout;
            FormCodec::decode(copy, f, context);
            FormCodec::decodeCallerList(copy, f, context);
            return settings(f);
        };
        const QHash<QString, QString> before = settings(a);
        const QHash<QString, QString> beforeB = settings(b);
        const QHash<QString, QString> fromA = decoded(a);
        const QHash<QString, QString> fromB = decoded(b);
        int compared = 0;
        // A setting counts as read by the layout when decoding from two different starting forms
        // yields the same value. Names whose starting values already agree cannot tell either way
        // and are skipped.
        for (auto it = fromA.begin(); it != fromA.end(); ++it) {
            const QString &name = it.key();
            // Which recipient items are disabled follows the phone numbers, not the field.
            if (!fromB.contains(name) || before.value(name) == beforeB.value(name) ||
                name.endsWith(QLatin1String(".disabled")))
                continue;
            ++compared;
            const bool read = it.value() == fromB.value(name);
            QVERIFY2(read == CompactLayout::showsSetting(layout, name), qPrintable(name));
        }
        // Guards against the loop passing because too few names were compared.
        QVERIFY(compared > 40);
        // The ".disabled" names are left out of the loop, so one is checked directly here.
        QVERIFY(
            CompactLayout::showsSetting(FormLayout::Compact, QStringLiteral("armSms.disabled")));
        QVERIFY(!CompactLayout::showsSetting(layout, QStringLiteral("outputs.3.mode")));
        QVERIFY(CompactLayout::showsSetting(layout, QStringLiteral("outputs.1.mode")));
        QVERIFY(CompactLayout::showsSetting(layout, QStringLiteral("ownCodes.openClose.code")));
    }
};

// The test runs without creating a GUI application.
QTEST_GUILESS_MAIN(TestCompactLayout)
#include "tst_compactlayout.moc"

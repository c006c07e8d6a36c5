// The gate-control and door-phone views' rules over the communicator form, and the bytes they
// lead to through the form codec.
#include "config/CompactViews.h"
#include "config/FormCodec.h"
#include "link/MemoryImage.h"
#include "link/MemoryMap.h"

#include <QTest>

#include <memory>

namespace {
// Encodes the form for sending into a fresh image, with the given model code in the context, and
// hands the image to the caller.
std::unique_ptr<MemoryImage> packed(CommunicatorForm &form, int modelCode)
{
    auto image = std::make_unique<MemoryImage>();
    FormContext context;
    context.modelCode = modelCode;
    FormCodec::encodeForSend(form, *image, context);
    return image;
}
} // namespace

class CompactViewsTest : public QObject {
    Q_OBJECT
private slots:
    void outputTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("minutes");
        QTest::addColumn<int>("problem");
        QTest::addColumn<int>("seconds");
        // Any problem leaves seconds at 0. In minutes mode the number is multiplied by 60: 2 gives
        // 120 and 1092 gives 65520, but 1093 would give 65580, past 65535, so it is out of range.
        // Surrounding blanks are trimmed. A sign counts as not a number, while an overlong run of
        // digits counts as out of range.
        QTest::newRow("zero") << "0" << false << int(OutputTimeInput::OutOfRange) << 0;
        QTest::newRow("past 16 bits") << "65536" << false << int(OutputTimeInput::OutOfRange) << 0;
        QTest::newRow("letters") << "12a" << false << int(OutputTimeInput::NotANumber) << 0;
        QTest::newRow("empty") << "" << false << int(OutputTimeInput::NotANumber) << 0;
        QTest::newRow("sign") << "-5" << false << int(OutputTimeInput::NotANumber) << 0;
        QTest::newRow("long run") << "99999999999999" << false << int(OutputTimeInput::OutOfRange)
                                  << 0;
        QTest::newRow("lowest") << "1" << false << int(OutputTimeInput::None) << 1;
        QTest::newRow("highest") << "65535" << false << int(OutputTimeInput::None) << 65535;
        QTest::newRow("blanks around") << " 12 " << false << int(OutputTimeInput::None) << 12;
        QTest::newRow("minutes") << "2" << true << int(OutputTimeInput::None) << 120;
        QTest::newRow("most minutes") << "1092" << true << int(OutputTimeInput::None) << 65520;
        QTest::newRow("too many minutes")
            << "1093" << true << int(OutputTimeInput::OutOfRange) << 0;
        QTest::newRow("zero minutes") << "0" << true << int(OutputTimeInput::OutOfRange) << 0;
    }
    void outputTime()
    {
        QFETCH(QString, text);
        QFETCH(bool, minutes);
        const OutputTimeInput input = OutputTimeInput::parse(text, minutes);
        QTEST(int(input.problem), "problem");
        QTEST(input.seconds, "seconds");
    }

    void gateRights_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("gates"); // bit i: gate i+1 ticked
        QTest::addColumn<bool>("dtmf");
        QTest::addColumn<int>("rights");
        // Bits 0 to 3 are the four gates and bit 6 (0x40) is DTMF. For example, gate 3 with DTMF
        // gives 0x04 | 0x40 = 0x44, and DTMF with no gate ticked is dropped entirely.
        QTest::newRow("one gate") << 0 << 0x1 << false << 0x01;
        QTest::newRow("dtmf with a gate") << 0 << 0x4 << true << 0x44;
        QTest::newRow("dtmf alone is dropped") << 0 << 0x0 << true << 0x00;
        QTest::newRow("last gate cleared takes dtmf") << 0x41 << 0x0 << true << 0x00;
        // Open/close (bit 4) and the voice-menu code (bit 5) are not the gate view's.
        QTest::newRow("other rights stay") << 0x30 << 0x3 << false << 0x33;
        // With 0x7F stored and nothing ticked, the gate and DTMF bits clear and only bits 4 and 5
        // (0x30) remain.
        QTest::newRow("other rights stay when cleared") << 0x7F << 0x0 << false << 0x30;
    }
    void gateRights()
    {
        QFETCH(int, stored);
        QFETCH(int, gates);
        QFETCH(bool, dtmf);
        const std::array<bool, 4> ticked = {bool(gates & 1), bool(gates & 2), bool(gates & 4),
                                            bool(gates & 8)};
        QTEST(int(GateRights::apply(std::uint8_t(stored), ticked, dtmf)), "rights");
        const GateRights::Boxes shown = GateRights::show(std::uint8_t(stored));
        // The DTMF box is enabled only when some gate bit is set, and ticked only when bit 0x40 is
        // also set.
        QCOMPARE(shown.dtmfEnabled, (stored & 0x0F) != 0);
        QCOMPARE(shown.dtmf, (stored & 0x0F) != 0 && (stored & 0x40) != 0);
    }

    void searchFindsTheFirstRow()
    {
        CommunicatorForm form;
        form.callers[4].number = QStringLiteral("+36301112222");
        form.callers[9].number = QStringLiteral("06301112222");
        // Both slots 4 and 9 contain "111", and the lower index is returned. "0630" occurs only in
        // slot 9. An empty search text finds nothing rather than matching every row.
        QCOMPARE(GateRights::search(form, QStringLiteral("111")), 4);
        QCOMPARE(GateRights::search(form, QStringLiteral("0630")), 9);
        QCOMPARE(GateRights::search(form, QStringLiteral("999")), -1);
        QCOMPARE(GateRights::search(form, QString()), -1);
    }

    // A read shows every gate in seconds; a mode the gate view does not offer is kept as it is.
    void gateRefreshAndSendCopy()
    {
        CommunicatorForm form;
        form.outputs[1].unitMinutes = true;
        form.outputs[1].timeSeconds = 600;
        form.outputs[2].mode = OutputSettings::GsmFault;
        // A time stored in minutes is shown as its seconds value with the minutes flag off. A mode
        // the view does not offer is shown as -1.
        GateView view = GateView::fromForm(form);
        for (const GateView::Gate &gate : view.gates)
            QVERIFY(!gate.minutes);
        QCOMPARE(view.gates[1].seconds, 600);
        QCOMPARE(view.gates[2].mode, -1);

        view.gates[0].mode = OutputSettings::Bistable;
        view.gates[3].seconds = 65535;
        view.gates[3].minutes = true;
        view.options.smsForwarding = true;
        view.options.notificationPhone = QStringLiteral("+36209876543");
        form.smsRedirectPhone = 5;
        // applyTo leaves a mode shown as -1 untouched in the form. Turning on SMS forwarding sets
        // the redirect flag, points the redirect at phone index 0 and stores the notification
        // number there.
        view.applyTo(form);
        QCOMPARE(form.outputs[0].mode, int(OutputSettings::Bistable));
        QCOMPARE(form.outputs[2].mode, int(OutputSettings::GsmFault));
        QCOMPARE(form.outputs[3].timeSeconds, 65535);
        QVERIFY(form.outputs[3].unitMinutes);
        QVERIFY(form.smsRedirect);
        QCOMPARE(form.smsRedirectPhone, 0);
        QCOMPARE(form.phones[0], QStringLiteral("+36209876543"));
    }

    void gateHeartbeatRecipients_data()
    {
        QTest::addColumn<bool>("heartbeat");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // Ticking ORs in bit 0 for the first phone, while unticking clears every bit. The packed
        // byte at HeartbeatSms must match the mask.
        QTest::newRow("ticked adds the first phone") << true << 0x80 << 0x81;
        QTest::newRow("unticked clears all eight") << false << 0xFF << 0x00;
    }
    void gateHeartbeatRecipients()
    {
        QFETCH(bool, heartbeat);
        QFETCH(int, before);
        CommunicatorForm form;
        form.phones[0] = QStringLiteral("+3611");
        form.phones[7] = QStringLiteral("+3688");
        form.heartbeatSms.setMask(std::uint8_t(before));
        GateView view = GateView::fromForm(form);
        view.options.heartbeat = heartbeat;
        view.applyTo(form);
        QTEST(int(form.heartbeatSms.mask()), "after");
        QCOMPARE(int(packed(form, 72)->at(MemoryMap::HeartbeatSms)), heartbeat ? (before | 1) : 0);
    }

    // Only "Lakás1:" and "Lakás 3 tartalék:" filled in: input 1 calls phone 1, input 3 calls
    // phone 6, nobody else is called, and the fixed door-phone setup is in the bytes.
    void doorPhoneSetup()
    {
        CommunicatorForm form;
        // Every input starts calling all phones, with SMS and siren on, to show that applyTo
        // replaces these rather than adding to them.
        for (EventSource &input : form.inputs) {
            input.voice.setMask(0xFF);
            input.sms.setMask(0x0F);
            input.siren = true;
        }
        DoorPhoneView view = DoorPhoneView::fromForm(form);
        // The eight entries pair up as a main and a spare phone per input, so index 5 is input 3's
        // spare. The " 7" entry still leaves input 4 calling nobody, as the mask check below
        // shows.
        view.phones = {
            QStringLiteral("+36301111111"), {}, {}, {}, {}, QStringLiteral("+36306666666"),
            QStringLiteral(" 7"),           {}};
        view.ringSeconds = 45;
        view.talkSeconds = 120;
        view.outputs[1].seconds = 65535;
        view.nightBlock = true;
        view.nightFrom = 22;
        view.nightUntil = 5;
        view.microphoneLevel = 9;
        view.speakerLevel = 0;
        view.applyTo(form);
        QCOMPARE(form.inputs[0].voice.mask(), std::uint8_t(0x01));
        QCOMPARE(form.inputs[1].voice.mask(), std::uint8_t(0x00));
        QCOMPARE(form.inputs[2].voice.mask(), std::uint8_t(0x20));
        QCOMPARE(form.inputs[3].voice.mask(), std::uint8_t(0x00));

        // The output time of 65535 is packed as two 0xFF bytes. The night block is stored as 255
        // when on and, as the end of the test shows, 0 when off.
        const auto image = packed(form, 75);
        using namespace MemoryMap;
        QCOMPARE(int(image->at(RingTime)), 45);
        QCOMPARE(int(image->at(MaxTalkTime)), 120);
        QCOMPARE(int(image->at(CallRepetitions)), 4);
        QCOMPARE(int(image->at(InputFilter)), 1);
        QVERIFY(image->at(Options76) & 0x10); // "Mikrofon üzemmód bekapcsolva"
        QCOMPARE(int(image->at(OutputTime[1])), 0xFF);
        QCOMPARE(int(image->at(OutputTime[1] + 1)), 0xFF);
        QCOMPARE(int(image->at(DoorMicrophone)), 9);
        QCOMPARE(int(image->at(DoorSpeaker)), 0);
        QCOMPARE(int(image->at(DoorNightBlock)), 255);
        QCOMPARE(int(image->at(DoorNightFrom)), 22);
        QCOMPARE(int(image->at(DoorNightUntil)), 5);
        // applyTo also fixes every input as inverted, with no siren and no SMS recipients,
        // whatever the form held.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(form.inputs[i].inverted); // "Alaphelyzetben nyitott"
            QVERIFY(!form.inputs[i].siren);
            QCOMPARE(form.inputs[i].sms.mask(), std::uint8_t(0));
        }

        view.nightBlock = false;
        view.applyTo(form);
        QCOMPARE(int(packed(form, 75)->at(MemoryMap::DoorNightBlock)), 0);
    }
};

QTEST_GUILESS_MAIN(CompactViewsTest)
#include "tst_compactviews.moc"

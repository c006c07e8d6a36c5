// The BUS panel: the channel records decoded without widgets, and the query on the
// communicator's engine against a virtual communicator with a panel, in virtual time: the
// request bytes, the repeat every 150 ticks, and replies that are short, damaged or missing.
#include "../link/EngineRig.h"
#include "devices/BusPanelQuery.h"
#include "devices/BusPanelReading.h"

#include <QSignalSpy>
#include <QTest>

using State = BusPanelReading::Channel::State;

namespace {
// Builds one 16-byte channel record from the state byte and two value bytes, with zero padding
// after them.
QByteArray record(int state, int b1 = 0, int b2 = 0)
{
    QByteArray r(16, '\0');
    r[0] = char(state);
    r[1] = char(b1);
    r[2] = char(b2);
    return r;
}

// Appends the one-byte checksum from Frame::dataSum, which a panel reply carries after its data.
QByteArray withSum(QByteArray data)
{
    data.append(char(Frame::dataSum(data)));
    return data;
}
} // namespace

class BusPanelTest : public QObject {
    Q_OBJECT
private slots:
    // State byte 254 marks a temperature: bit 7 of byte 1 is the sign, bits 0-6 are whole degrees,
    // and bits 0-1 of byte 2 are quarters, so 0x95 0x02 is minus 21 and 2/4, which is -21.5.
    void channelRecord_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text"); // in the C locale
        QTest::newRow("-21.5") << record(254, 0x95, 0x02) << int(State::Temperature) << -21.5
                               << "-21.5";
        QTest::newRow("21.75") << record(254, 0x15, 0x03) << int(State::Temperature) << 21.75
                               << "21.75";
        // 0xFD keeps only its low bits 01, one quarter, so 3 plus 0.25 gives 3.25.
        QTest::newRow("only bits 0-1 of byte 2")
            << record(254, 0x03, 0xFD) << int(State::Temperature) << 3.25 << "3.25";
        QTest::newRow("-3.5") << record(254, 0x83, 0x02) << int(State::Temperature) << -3.5
                              << "-3.5";
        QTest::newRow("127") << record(254, 0x7F, 0) << int(State::Temperature) << 127.0 << "127";
        // The sign bit with zero magnitude gives -0.0, which compares equal to 0.0 and is printed
        // as 0.
        QTest::newRow("minus zero shows 0")
            << record(254, 0x80, 0) << int(State::Temperature) << 0.0 << "0";
        // State 255 marks a missing channel, and any other state, such as 7, has no value; both
        // ignore the value bytes and read as 0.
        QTest::newRow("missing") << record(255, 0x15, 0x03) << int(State::Missing) << 0.0 << "0";
        QTest::newRow("no value") << record(7, 0x15, 0x03) << int(State::NoValue) << 0.0 << "0";
    }
    void channelRecord()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, state);
        QFETCH(double, value);
        QFETCH(QString, text);
        // The record in every channel's place; the other channels stay without a value.
        for (int k = 0; k < 16; ++k) {
            // The 256 data bytes hold 16 records of 16 bytes, all zero, so state 0 makes every
            // other channel NoValue.
            QByteArray data(256, '\0');
            data.replace(16 * k, 16, record);
            const auto reading = BusPanelReading::fromReply(withSum(data));
            QVERIFY(reading);
            for (int c = 0; c < 16; ++c) {
                const auto &channel = reading->channels[c];
                QCOMPARE(int(channel.state), c == k ? state : int(State::NoValue));
                QCOMPARE(channel.value, c == k ? value : 0.0);
            }
            QCOMPARE(BusPanelReading::valueText(reading->channels[k].value, QLocale::c()), text);
        }
    }

    void valueTextUsesTheLocaleSeparator()
    {
        const QLocale hungarian(QLocale::Hungarian);
        QCOMPARE(BusPanelReading::valueText(21.75, hungarian), "21,75");
        QCOMPARE(BusPanelReading::valueText(-3.5, hungarian), "-3,5");
        QCOMPARE(BusPanelReading::valueText(0, hungarian), "0");
    }

    // The set value byte drops the fraction and is held to 0-127: 127.5 gives 127, 200 gives 127
    // and -20 gives 0.
    void setValueByte_data()
    {
        QTest::addColumn<double>("setValue");
        QTest::addColumn<int>("byte");
        QTest::newRow("21.5") << 21.5 << 21;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("127.5") << 127.5 << 127;
        QTest::newRow("200") << 200.0 << 127;
        QTest::newRow("-20") << -20.0 << 0;
    }
    void setValueByte()
    {
        QFETCH(double, setValue);
        QFETCH(int, byte);
        QCOMPARE(BusPanelReading::setValueByte(setValue), byte);
    }

    // Only exactly 256 data bytes plus a matching checksum make a reading, so 257 bytes with a
    // wrong last byte, or 258 bytes, give none.
    void badRepliesGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray good = withSum(QByteArray(256, char(254)));
        QByteArray badSum = good;
        // Index 256 is the checksum, and adding one makes it disagree with the data.
        badSum[256] = char(quint8(badSum[256]) + 1);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one byte") << QByteArray(1, char(254));
        QTest::newRow("short") << good.first(200);
        QTest::newRow("one record") << record(254, 0x15, 0x03);
        QTest::newRow("bad sum") << badSum;
        QTest::newRow("too long") << good + QByteArray(1, '\0');
    }
    void badRepliesGiveNothing()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!BusPanelReading::fromReply(bytes));
    }

    // Code 140 on the session's engine: 00 F4 0A 00 with its checksum, a reading from the
    // panel, the next query 150 ticks after the last, and the stop.
    void queryReadsThePanelAndRepeats()
    {
        EngineRig rig(VirtualDevice::Model::Orvan, 89);
        // Channel numbers given to the device start at 1 and the values are quarter degrees: -86 /
        // 4 is -21.5 and 87 / 4 is 21.75.
        rig.device->setBusTemperature(1, -86); // -21.5
        rig.device->setBusTemperature(2, 87);  // 21.75
        // State 7 on channel 3 reads as NoValue at index 2, and channels the device was not given
        // read as Missing.
        rig.device->setBusChannel(3, 7);
        BusPanelQuery &query = rig.session->busPanel();
        QSignalSpy readings(&query, &BusPanelQuery::readingArrived);
        QVERIFY(query.start(rig.engine()));
        QCOMPARE(rig.engine().commandCode(), 140);
        // The engine opens its port on the next tick and asks again after a reply timeout.
        QVERIFY(rig.time.runUntil([&] { return readings.size() == 1; }, 5000));
        QCOMPARE(rig.requests(Frame::Command::BusPanelQuery),
                 QList<QByteArray>{QByteArray("\x00\xF4\x0A\x00\x02\xFD", 6)});
        const auto reading = readings.first().first().value<BusPanelReading>();
        QCOMPARE(reading.channels[0].value, -21.5);
        QCOMPARE(reading.channels[1].value, 21.75);
        QCOMPARE(int(reading.channels[2].state), int(State::NoValue));
        for (int k = 3; k < 16; ++k)
            QCOMPARE(int(reading.channels[k].state), int(State::Missing));

        // The next query after 150 ticks of 50 ms from the first, again and again.
        const qint64 first = rig.line.trace().first().startUs;
        QVERIFY(rig.time.runUntil([&] { return readings.size() == 3; }, 20'000));
        QList<qint64> starts;
        for (const auto &entry : rig.line.trace())
            if (entry.direction == VirtualLine::Direction::ToDevice)
                starts << entry.startUs - first;
        QCOMPARE(starts.size(), 3);
        QVERIFY2(starts[1] >= 7'500'000 && starts[1] <= 7'600'000,
                 qPrintable(QString::number(starts[1])));
        QVERIFY(starts[2] - starts[1] >= 7'500'000 && starts[2] - starts[1] <= 7'600'000);

        // A new value shows in the next reading.
        rig.device->setBusTemperature(1, 10);
        QVERIFY(rig.time.runUntil([&] { return readings.size() == 4; }, 10'000));
        // 10 quarter degrees read back as 2.5.
        QCOMPARE(readings.last().first().value<BusPanelReading>().channels[0].value, 2.5);

        // Stopping clears the engine's command code, and 30 s of virtual time afterwards bring no
        // further panel query.
        query.stop(rig.engine());
        QCOMPARE(rig.engine().commandCode(), 0);
        const int queries = rig.device->busPanelQueries();
        rig.time.advance(30'000);
        QCOMPARE(rig.device->busPanelQueries(), queries);
        // While another command runs the panel is not read: that command goes on.
        rig.engine().readAll();
        const int running = rig.engine().commandCode();
        QVERIFY(!query.start(rig.engine()));
        QCOMPARE(rig.engine().commandCode(), running);
        QVERIFY(rig.runUntilIdle(60'000));
        QCOMPARE(rig.device->busPanelQueries(), queries);
    }

    void faultyRepliesAreDropped_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("short reply") << "truncate";
        QTest::newRow("damaged sum") << "corrupt";
        QTest::newRow("no reply") << "drop";
        QTest::newRow("no panel") << "none";
    }
    // A bad first answer gives no reading; the query goes on and the next good answer is read.
    void faultyRepliesAreDropped()
    {
        QFETCH(QString, fault);
        EngineRig rig(VirtualDevice::Model::Orvan, 89);
        rig.device->setBusTemperature(1, 87);
        // Matches the panel query by its command byte 0xF4 in second place, so only those replies
        // are damaged.
        const auto query140 = [](QByteArrayView r) { return quint8(r[1]) == 0xF4; };
        if (fault == "truncate")
            rig.device->truncateReplyTo(query140, 200);
        else if (fault == "corrupt")
            rig.device->corruptReplyTo(query140);
        else if (fault == "drop")
            rig.device->dropReplyTo(query140);
        else
            rig.device->removeBusPanel();
        BusPanelQuery &query = rig.session->busPanel();
        QSignalSpy readings(&query, &BusPanelQuery::readingArrived);
        QVERIFY(query.start(rig.engine()));
        // 7 s is just under one 7.5 s repeat, so only the first, faulty answer has come back.
        rig.time.advance(7000);
        QCOMPARE(readings.size(), 0);
        // Only a reply that arrives in full with a bad checksum counts as rejected; a short or
        // missing reply does not.
        QCOMPARE(query.rejectedReplies(), fault == "corrupt" ? 1 : 0);
        // With no panel the query keeps repeating, so 37 s give at least four requests and still
        // no reading.
        if (fault == "none") {
            rig.time.advance(30'000);
            QCOMPARE(readings.size(), 0);
            QVERIFY(rig.device->busPanelQueries() >= 4);
            rig.device->setBusTemperature(1, 87); // a panel is plugged in
        }
        // The next good answer after the fault is read normally.
        QVERIFY(rig.time.runUntil([&] { return readings.size() == 1; }, 10'000));
        QCOMPARE(readings.first().first().value<BusPanelReading>().channels[0].value, 21.75);
        query.stop(rig.engine());
    }
};

QTEST_GUILESS_MAIN(BusPanelTest)
#include "tst_buspanel.moc"

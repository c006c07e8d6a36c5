/*
 * Checks two receive-side pieces. FrameAssembler is fed chunks one at a time and yields a unit
 * only when the chunks exactly fill one reply. ReceiveBuffer accepts appends until its count has
 * gone past 2000, then resets and refuses. Each data row supplies a chunk split and its expected
 * units, and the slot replays that row through a fresh assembler.
 */
#include "link/Frame.h"
#include "link/FrameAssembler.h"
#include "link/ReceiveBuffer.h"

#include <QTest>

using Chunks = QList<QByteArray>;

class ReceiveAssemblyTest : public QObject {
    Q_OBJECT
private slots:
    // The start window's 6-byte units: a chunk that overfills the unit is dropped with it.
    void assemblesUnits_data()
    {
        // This reply is six bytes long, which the one-byte split and the twelve-byte rows rely on.
        const QByteArray reply = Frame::reply(0, 0xFF, 'H');
        QTest::addColumn<Chunks>("chunks");
        QTest::addColumn<Chunks>("units");
        QTest::newRow("one chunk") << Chunks{reply} << Chunks{reply};
        QTest::newRow("2 + 4") << Chunks{reply.left(2), reply.mid(2)} << Chunks{reply};
        QTest::newRow("1 x 6") << Chunks{reply.left(1),   reply.mid(1, 1), reply.mid(2, 1),
                                         reply.mid(3, 1), reply.mid(4, 1), reply.mid(5)}
                               << Chunks{reply};
        // Twelve bytes in one chunk overfill the unit, so nothing is produced for them.
        QTest::newRow("two answers in one event") << Chunks{reply + reply} << Chunks{};
        QTest::newRow("12 then 6") << Chunks{reply + reply, reply} << Chunks{reply};
        // Four plus four is eight, past six, so both partial chunks are discarded and the
        // following whole reply still assembles.
        QTest::newRow("4 + 4 drops both, next starts clean")
            << Chunks{reply.left(4), reply.left(4), reply} << Chunks{reply};
        QTest::newRow("7 bytes") << Chunks{reply + 'x'} << Chunks{};
    }
    void assemblesUnits()
    {
        QFETCH(Chunks, chunks);
        QFETCH(Chunks, units);
        FrameAssembler assembler;
        Chunks got;
        for (const QByteArray &chunk : chunks) {
            // add gives a value only for the chunk that completes a unit; earlier partial chunks
            // give nothing.
            if (auto unit = assembler.add(chunk))
                got << *unit;
        }
        QCOMPARE(got, units);
    }

    void receiveBufferResetsPast2000()
    {
        ReceiveBuffer buffer;
        QVERIFY(buffer.append(QByteArray(2000, 'a')));
        QCOMPARE(buffer.count(), 2000);
        QVERIFY(buffer.append(QByteArray(1, 'b'))); // 2000 buffered is not yet over the limit
        QCOMPARE(buffer.count(), 2001);
        QVERIFY(!buffer.append(QByteArray(1, 'c'))); // over 2000 buffered: reset, ignored
        QCOMPARE(buffer.count(), 0);
        QVERIFY(!buffer.append(QByteArray(2001, 'd'))); // one notification over 2000
        QCOMPARE(buffer.count(), 0);
        QVERIFY(buffer.append(QByteArray(257, 'e')));
        QCOMPARE(buffer.count(), 257);
        buffer.clear();
        QCOMPARE(buffer.count(), 0);
        // Here count is zero, yet at() still reads the storage, which clear has filled with 0xFF.
        QCOMPARE(buffer.at(0), 0xFF);
        QCOMPARE(buffer.at(255), 0xFF);
        QCOMPARE(buffer.at(256), quint8('e')); // only the first 256 bytes are wiped
    }
};

QTEST_GUILESS_MAIN(ReceiveAssemblyTest)
#include "tst_receiveassembly.moc"

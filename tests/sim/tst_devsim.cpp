/*
 * Runs the built simulator as a child process, opens the terminal path it prints with
 * QtSerialLink, and checks the bytes it answers. initTestCase writes a raw 512-byte image and a
 * configuration-shaped file into a temporary directory that both tests then read. answers starts a
 * fresh simulator for each data row and sends it one request. servesAndDumps keeps one simulator
 * running through several requests, a reopen of the port and a SIGTERM shutdown, then inspects the
 * memory dump it leaves behind.
 */
#include "app/QtSerialLink.h"
#include "link/Frame.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Runs the built brandok-devsim and talks to it through a real serial port object.
class TestDevsim : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void servesAndDumps();

private:
    // Lives as long as the test object, so the image files written in initTestCase are still there
    // for every data row and for servesAndDumps.
    QTemporaryDir m_dir;
};

namespace {

// Starts devsim with the arguments and returns the terminal path it printed (empty on failure).
QString startDevsim(QProcess &devsim, const QStringList &arguments)
{
    // Only stderr is forwarded, so stdout stays readable here and its first line is the terminal
    // path.
    devsim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    devsim.start(QStringLiteral(BRANDOK_DEVSIM), arguments);
    // An empty result means the process did not start or printed nothing within 10 seconds.
    if (!devsim.waitForStarted() || !devsim.waitForReadyRead(10'000))
        return {};
    return QString::fromLocal8Bit(devsim.readLine()).trimmed();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

void TestDevsim::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // All 512 bytes are 0x33, so the image reaches address 300, which the "raw image" row reads.
    writeFile(m_dir.filePath(QStringLiteral("raw.bin")), QByteArray(512, '\x33'));
    // A configuration file: image 0-1023, six customer blocks, then the image from 1024 on.
    QByteArray config(1024, '\x11');
    // Six 128-byte blocks add 768 bytes, so the head and the blocks together take 1024 + 768 =
    // 1792 bytes.
    config += QByteArray(6 * 128, '\x80');
    // The filler pads the file to exactly 4,065,024 bytes, which is 4,063,232 bytes of 0x22 after
    // the first 1792.
    config += QByteArray(4'065'024 - config.size(), '\x22');
    writeFile(m_dir.filePath(QStringLiteral("config.dat")), config);
}

void TestDevsim::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");

    const QString raw = m_dir.filePath(QStringLiteral("raw.bin"));
    const QString config = m_dir.filePath(QStringLiteral("config.dat"));
    QTest::newRow("qzen identity")
        << QStringList{"--model", "qzen"} << Frame::readByte(255) << Frame::reply(0x00, 0xFF, 'G');
    QTest::newRow("firmware 73") << QStringList{"--model", "tarmel", "--firmware", "73"}
                                 << Frame::readByte(254) << Frame::reply(0x00, 0xFE, 73);
    // With lock code 1234 set, a read of address 256 gets the lock notice frame instead of data.
    QTest::newRow("locked") << QStringList{"--model", "orvan", "--lock", "1234"}
                            << Frame::readByte(256) << Frame::encode(0xAB, 0xFF, 0xFF, 0xFF);
    QTest::newRow("raw image") << QStringList{"--model", "orvan", "--image", raw}
                               << Frame::readByte(300) << Frame::reply(0x00, 300 & 0xFF, 0x33);
    QTest::newRow("raw image keeps identity")
        << QStringList{"--model", "lisket", "--image", raw} << Frame::readByte(255)
        << Frame::reply(0x00, 0xFF, 'I');
    QTest::newRow("config file head") << QStringList{"--model", "orvan", "--image", config}
                                      << Frame::readByte(1023) << Frame::reply(0x00, 0xFF, 0x11);
    QTest::newRow("config file tail") << QStringList{"--model", "orvan", "--image", config}
                                      << Frame::readByte(1024) << Frame::reply(0x00, 0x00, 0x22);
}

void TestDevsim::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);

    QProcess devsim;
    const QString path = startDevsim(devsim, arguments);
    QVERIFY(!path.isEmpty());
    QtSerialLink link;
    QVERIFY(link.open(path));
    QByteArray got;
    // Bytes may arrive in several received signals, so they are collected before comparing.
    connect(&link, &SerialLink::received, this, [&](const QByteArray &bytes) { got += bytes; });
    link.write(request);
    // Waits up to 5 s for at least the reply's length; any extra bytes still show up in the hex
    // comparison below.
    QVERIFY(QTest::qWaitFor([&] { return got.size() >= reply.size(); }, 5000));
    QCOMPARE(got.toHex(' '), reply.toHex(' '));
    link.close();
    // The simulator is expected to treat SIGTERM as a normal exit and to return code 0.
    devsim.terminate();
    QVERIFY(devsim.waitForFinished(10'000));
    QCOMPARE(devsim.exitCode(), 0);
}

void TestDevsim::servesAndDumps()
{
    const QString dump = m_dir.filePath(QStringLiteral("memory.bin"));
    const QString linkPath = m_dir.filePath(QStringLiteral("ttyDEV"));

    QProcess devsim;
    const QString path = startDevsim(
        devsim, {QStringLiteral("--model"), QStringLiteral("orvan"), QStringLiteral("--dump"), dump,
                 QStringLiteral("--link"), linkPath, QStringLiteral("--wire-speed")});
    // The printed path must lie under /dev/; the message shows what was printed if it does not.
    QVERIFY2(path.startsWith(QStringLiteral("/dev/")), qPrintable(path));
    // --link makes a symlink at linkPath that points to the printed terminal.
    QCOMPARE(QFileInfo(linkPath).symLinkTarget(), path);

    QtSerialLink link;
    QVERIFY(link.open(linkPath));
    QByteArray got;
    connect(&link, &SerialLink::received, this, [&](const QByteArray &bytes) { got += bytes; });
    const auto ask = [&](const QByteArray &request, qsizetype replySize) {
        got.clear();
        link.write(request);
        return QTest::qWaitFor([&] { return got.size() >= replySize; }, 5000);
    };

    QVERIFY(ask(Frame::readByte(255), 6));
    QCOMPARE(got.toHex(' '), Frame::reply(0x00, 0xFF, 'H').toHex(' '));
    // A byte write is echoed with command 0x01 and the low address byte 0x2C.
    QVERIFY(ask(Frame::writeByte(300, 0x42), 6));
    QCOMPARE(got, Frame::reply(0x01, 300 & 0xFF, 0x42));
    // Closing and reopening the port keeps the terminal usable.
    link.close();
    // The port is reopened through the printed path, not through the symlink used before.
    QVERIFY(link.open(path));
    // Block 0x10 covers memory from 0x100, where the default phone number starts.
    QVERIFY(ask(Frame::readBlock(0x10), Frame::BlockReplySize));
    QVERIFY(Frame::isBlockReply(got));
    QCOMPARE(got.sliced(0, 12), QByteArray("+36301234567"));
    link.close();

    devsim.terminate(); // SIGTERM
    QVERIFY(devsim.waitForFinished(10'000));
    QCOMPARE(devsim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(devsim.exitCode(), 0);
    // The simulator must remove its symlink when it exits.
    QVERIFY(!QFileInfo::exists(linkPath) && !QFileInfo(linkPath).isSymLink());

    QFile file(dump);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray memory = file.readAll();
    // With --dump the simulator writes its whole memory on exit, 0x400001 bytes.
    QCOMPARE(memory.size(), 0x400001);
    // The dump keeps the identity byte and the byte written over the link during this run.
    QCOMPARE(memory[255], 'H');
    QCOMPARE(memory[300], '\x42');
}

QTEST_GUILESS_MAIN(TestDevsim)
#include "tst_devsim.moc"

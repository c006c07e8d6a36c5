/*
 * Tests the two port-naming policies and the shared name checks. WindowsPortNaming offers a fixed
 * list of 512 COM entries. It turns a list position and its entry text into a port name, uses the
 * long device form from COM10 upward, and maps names back to positions. PathPortNaming asks its
 * supplied function for the present devices each time it is used, so the tests change that list
 * between calls. Names with control characters are refused by the naming policy and by
 * QtSerialLink::open.
 */
#include "app/PortNaming.h"
#include "app/QtSerialLink.h"

#include <QTest>

class PortNamingTest : public QObject {
    Q_OBJECT
private slots:
    void windowsNames_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name"); // empty: "ERROR"
        // Entries are zero-based, so position 0 holds COM1 and yields the plain short name.
        QTest::newRow("first") << 0 << "COM1"
                               << "COM1";
        QTest::newRow("ninth") << 8 << "COM9"
                               << "COM9";
        // From position 9 onward the name gets the long device prefix, so COM10 is never used
        // bare.
        QTest::newRow("tenth is long") << 9 << "COM10"
                                       << "\\\\.\\COM10";
        QTest::newRow("twelfth") << 11 << "COM12"
                                 << "\\\\.\\COM12";
        QTest::newRow("last") << 511 << "COM512"
                              << "\\\\.\\COM512";
        // Only entry text of the form COM plus a number is accepted; other text gives no name,
        // which the test reads as empty.
        QTest::newRow("not a COM entry") << 3 << "Válaszon COM portot"
                                         << "";
        // The COM prefix is matched in upper case only, so "com4" is refused even at the right
        // position.
        QTest::newRow("lower case") << 3 << "com4"
                                    << "";
    }
    void windowsNames()
    {
        QFETCH(int, position);
        QFETCH(QString, entry);
        QFETCH(QString, name);
        WindowsPortNaming naming;
        // Checks that the entry list itself holds COM<position+1>, independent of the entry text
        // passed in below.
        QCOMPARE(naming.entries().at(position), QString("COM%1").arg(position + 1));
        QCOMPARE(naming.nameForEntry(position, entry).value_or(QString()), name);
        // Round trip: a produced name, short or long, maps back to the same zero-based position.
        if (!name.isEmpty())
            QCOMPARE(naming.positionForName(name), position);
    }

    void windowsScanAndDisplay()
    {
        WindowsPortNaming naming;
        QCOMPARE(naming.entries().size(), 512);
        // Scanning covers only the first 64 ports. scanPortName is one-based: 9 gives COM9 and 10
        // gives the first long-form name.
        QCOMPARE(naming.scanPortCount(), 64);
        QCOMPARE(naming.scanPortName(9), QString("COM9"));
        QCOMPARE(naming.scanPortName(10), QString("\\\\.\\COM10"));
        // displayName strips the long device prefix for showing to the user, and leaves short
        // names unchanged.
        QCOMPARE(PortNaming::displayName("\\\\.\\COM10"), QString("COM10"));
        QCOMPARE(PortNaming::displayName("COM3"), QString("COM3"));
        // COM0 and COM513 fall outside the 1..512 list, and a path is no COM name, so each gives
        // -1.
        QCOMPARE(naming.positionForName("COM0"), -1);
        QCOMPARE(naming.positionForName("COM513"), -1);
        QCOMPARE(naming.positionForName("/dev/ttyUSB0"), -1);
    }

    void pathPolicyFollowsTheDevicesThatExist()
    {
        QStringList present{"/dev/ttyUSB0", "/dev/ttyS0"};
        // The lambda captures present by reference, so the clear() below changes what the naming
        // sees.
        PathPortNaming naming([&] { return present; });
        QCOMPARE(naming.defaultName(), QString("/dev/ttyUSB0"));
        QCOMPARE(naming.positionForName("/dev/ttyS0"), 1);
        QCOMPARE(naming.positionForName("/dev/pts/4"), -1); // typed paths are not listed
        // Position -1 marks a typed path; surrounding spaces are trimmed before it is accepted.
        QCOMPARE(naming.nameForEntry(-1, " /dev/pts/4 ").value_or(QString()),
                 QString("/dev/pts/4"));
        // A bare device name without its path is refused, even at a listed position.
        QVERIFY(!naming.nameForEntry(0, "ttyUSB0").has_value());
        QCOMPARE(naming.scanPortCount(), 2);
        // Scan names are one-based here too: 2 is the second present device.
        QCOMPARE(naming.scanPortName(2), QString("/dev/ttyS0"));

        present.clear();
        // With no device present, the policy falls back to a single /dev/ttyS0 for both the
        // default and the scan.
        QCOMPARE(naming.defaultName(), QString("/dev/ttyS0"));
        QCOMPARE(naming.scanPortCount(), 1);
        QCOMPARE(naming.scanPortName(1), QString("/dev/ttyS0"));
    }

    // A name with a NUL or another control character is no port: the typed path is refused,
    // and the serial link refuses to open it (it never reaches QSerialPort's lock file).
    void controlCharactersAreNoPortName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("control");
        QTest::newRow("NUL") << QStringLiteral("/dev/ttyS0") + QChar(0) << true;
        QTest::newRow("NUL inside")
            << QStringLiteral("/dev/tty") + QChar(0) + QStringLiteral("S0") << true;
        QTest::newRow("line feed") << QStringLiteral("/dev/ttyS0\n/x") << true;
        QTest::newRow("escape") << QStringLiteral("/dev/\x1b[2J") << true;
        QTest::newRow("delete") << QStringLiteral("/dev/ttyS\x7f") << true;
        QTest::newRow("plain path") << QStringLiteral("/dev/pts/4") << false;
        QTest::newRow("accented") << QStringLiteral("/dev/soros-á") << false;
    }
    void controlCharactersAreNoPortName()
    {
        QFETCH(QString, name);
        QFETCH(bool, control);
        // DEL (0x7f) counts as a control character too, while accented letters do not.
        QCOMPARE(PortNaming::hasControlCharacter(name), control);
        PathPortNaming naming([] { return QStringList{}; });
        // A typed name is accepted exactly when it holds no control character.
        QCOMPARE(naming.nameForEntry(-1, name).has_value(), !control);
        if (control) {
            // The link is checked directly, so the refusal holds even for a name that bypassed the
            // naming policy.
            QtSerialLink link;
            QVERIFY(!link.open(name));
            QVERIFY(!link.isOpen());
        }
    }
};

QTEST_GUILESS_MAIN(PortNamingTest)
#include "tst_portnaming.moc"

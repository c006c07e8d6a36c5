#include "app/PortAccess.h"
#include "app/PortDoctor.h"
#include "app/QtScheduler.h"
#include "app/QtSerialLink.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A pseudo-terminal nobody answers on; the master end stays open while it lives.
struct Pty {
    int master = -1;
    int slave = -1;
    QString path;
    Pty()
    {
        char name[256] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) == 0)
            path = QString::fromLocal8Bit(name);
    }
    ~Pty()
    {
        if (slave >= 0)
            ::close(slave);
        ::close(master);
    }
    void setMode(mode_t mode) const { ::chmod(QFile::encodeName(path).constData(), mode); }
    gid_t group() const
    {
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        return st.st_gid;
    }
};

QString groupName(gid_t gid)
{
    const group *g = ::getgrgid(gid);
    return g ? QString::fromLocal8Bit(g->gr_name) : QString::number(gid);
}
} // namespace

class TestPortDoctor : public QObject {
    Q_OBJECT
private slots:
    void accessByModeAndGroup_data();
    void accessByModeAndGroup();
    void examinesEachPort();
    void heldPortIsNamedAndNeverWritten_data();
    void heldPortIsNamedAndNeverWritten();
    void saysWhatAPathIs_data();
    void saysWhatAPathIs();
};

void TestPortDoctor::accessByModeAndGroup_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("inGroup");
    QTest::addColumn<bool>("mayOpen");
    QTest::addColumn<QString>("fix"); // %1 the group, %2 the path
    QTest::newRow("group may, user is not in it")
        << 0660 << false << false << "sudo usermod -aG %1 nobody";
    QTest::newRow("group may, user is in it") << 0660 << true << true << "";
    QTest::newRow("everyone may") << 0666 << false << true << "";
    QTest::newRow("only the owner may") << 0600 << true << false << "sudo chmod g+rw %2";
}

// The verdict for a user other than the file's owner, on a real device file.
void TestPortDoctor::accessByModeAndGroup()
{
    QFETCH(int, mode);
    QFETCH(bool, inGroup);
    QFETCH(bool, mayOpen);
    QFETCH(QString, fix);
    Pty pty;
    QVERIFY(!pty.path.isEmpty());
    pty.setMode(mode_t(mode));
    PortAccess::Identity nobody{65534, {65534}, QStringLiteral("nobody")};
    if (inGroup)
        nobody.groups << pty.group();
    const PortAccess::Verdict v = PortAccess::evaluate(pty.path, nobody);
    QVERIFY(v.exists);
    QCOMPARE(v.mayOpen, mayOpen);
    QCOMPARE(v.group, groupName(pty.group()));
    QCOMPARE(v.fix, QString(fix).replace("%1", v.group).replace("%2", pty.path));

    // The superuser may open anything; a path that is not there is not a port.
    QVERIFY(PortAccess::evaluate(pty.path, PortAccess::Identity{0, {0}, "root"}).mayOpen);
    QVERIFY(!PortAccess::evaluate(QStringLiteral("/dev/no-such-port"), nobody).exists);
}

// A port with a device, one without, one this user may not open and one that does not exist:
// each gets its finding and, where something is wrong, the sentence of what to do.
void TestPortDoctor::examinesEachPort()
{
    QProcess devsim;
    devsim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    devsim.start(QStringLiteral(BRANDOK_DEVSIM), {"--model", "orvan"});
    QVERIFY(devsim.waitForStarted());
    QVERIFY(devsim.waitForReadyRead(10'000));
    const QString device = QString::fromLocal8Bit(devsim.readLine()).trimmed();
    Pty silent;
    Pty closed;
    closed.setMode(0660);

    // Examined as a user outside the terminal's group.
    PortDoctor doctor(
        QtScheduler::instance(), [] { return std::make_unique<QtSerialLink>(); },
        PortAccess::Identity{65534, {65534}, QStringLiteral("nobody")});
    QSignalSpy done(&doctor, &PortDoctor::finished);
    QSignalSpy examining(&doctor, &PortDoctor::examining);
    // The device's and the silent terminal's modes let everyone in.
    QFile::setPermissions(device, QFileDevice::ReadOther | QFileDevice::WriteOther |
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    silent.setMode(0666);
    doctor.examine({device, silent.path, closed.path, QStringLiteral("/dev/no-such-port")});
    QVERIFY(done.wait(15'000));
    const QList<PortDoctor::Finding> &f = doctor.findings();
    QCOMPARE(f.size(), 4);

    QCOMPARE(f[0].family, 72);
    QVERIFY(f[0].device.startsWith("Orvan"));
    QVERIFY(f[0].problems.isEmpty());

    QCOMPARE(f[1].family, -1);
    QVERIFY(f[1].mayOpen && !f[1].held);
    QCOMPARE(f[1].problems.size(), 1);
    QVERIFY(f[1].problems[0].startsWith("Nem válaszolt eszköz az azonosításra"));

    QVERIFY(!f[2].mayOpen);
    QCOMPARE(f[2].problems,
             QStringList{QStringLiteral("Ez a felhasználó nem nyithatja meg a portot: futtassa a "
                                        "„sudo usermod -aG %1 nobody” parancsot, majd "
                                        "jelentkezzen ki és be.")
                             .arg(groupName(closed.group()))});

    QVERIFY(!f[3].exists);
    QVERIFY(f[3].problems[0].startsWith("A port nem létezik"));

    const QString text = PortDoctor::reportText(f);
    QVERIFY2(text.contains(device + "\n  USB: nincs adat\n  Megnyithatja: igen\n"
                                    "  Más program használja: nem\n  Eszköz: Orvan"),
             qPrintable(text));
    QVERIFY(text.contains("  Megnyithatja: nem\n  ! Ez a felhasználó"));
    // Each port is named as its examination begins, and the verdict names where a device is.
    QCOMPARE(examining.size(), 4);
    QCOMPARE(examining.at(1), (QVariantList{silent.path, 2, 4}));
    QCOMPARE(examining.at(3), (QVariantList{QStringLiteral("/dev/no-such-port"), 4, 4}));
    QCOMPARE(PortDoctor::summaryText(f),
             QStringLiteral("Kész: 4 port megvizsgálva. Eszköz válaszolt: %1 (%2).")
                 .arg(device, f[0].device));
    QCOMPARE(PortDoctor::summaryText(f.mid(1)),
             QStringLiteral("Kész: 3 port megvizsgálva, egyiken sem válaszolt eszköz."));
    devsim.terminate();
    QVERIFY(devsim.waitForFinished(10'000));
}

// A port another program has open, with exclusive access (a QSerialPort: lock file and
// TIOCEXCL) or without (a terminal program's plain open): the tool names that program, and not
// one byte reaches the port.
void TestPortDoctor::heldPortIsNamedAndNeverWritten_data()
{
    QTest::addColumn<bool>("exclusive");
    QTest::newRow("exclusive holder") << true;
    QTest::newRow("terminal program without exclusive access") << false;
}

void TestPortDoctor::heldPortIsNamedAndNeverWritten()
{
    QFETCH(bool, exclusive);
    Pty pty; // this program keeps the other end, where whatever goes into the port arrives
    ::close(pty.slave);
    pty.slave = -1;
    // The holder: another process with the port open, with TIOCEXCL or without.
    int ready[2];
    QVERIFY(::pipe(ready) == 0);
    const QByteArray path = QFile::encodeName(pty.path);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pty.master); // the holder has the terminal end only
        const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY);
        if (fd >= 0 && exclusive)
            ::ioctl(fd, TIOCEXCL);
        const char ok = fd >= 0 ? 1 : 0;
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    QCOMPARE(::read(ready[0], &ok, 1), ssize_t(1));
    ::close(ready[0]);
    ::close(ready[1]);
    const auto stopHolder = qScopeGuard([child] {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    });
    QCOMPARE(ok, char(1));

    QProcess cli;
    cli.start(QStringLiteral(BRANDOK_CLI), {"--settings", QDir::temp().filePath("doctor.ini"),
                                            "--port", pty.path, "doctor", "--json"});
    QVERIFY(cli.waitForFinished(60'000));
    const QJsonArray ports = QJsonDocument::fromJson(cli.readAllStandardOutput()).array();
    QJsonObject finding;
    for (const QJsonValue &p : ports)
        if (p["port"].toString() == pty.path)
            finding = p.toObject();
    QVERIFY(finding["held"].toBool());
    const QString expected = QStringLiteral("tst_portdoctor (%1)").arg(child);
    QCOMPARE(finding["holder"].toString(), expected);
    // The tool speaks English.
    QCOMPARE(finding["problems"].toArray().at(0).toString(),
             QStringLiteral("%1 has the port open: close it, then try again.").arg(expected));
    // Whatever went into the port would wait at the other end.
    char byte = 0;
    ::fcntl(pty.master, F_SETFL, ::fcntl(pty.master, F_GETFL) | O_NONBLOCK);
    QCOMPARE(::read(pty.master, &byte, 1), ssize_t(-1));
    QCOMPARE(errno, EAGAIN);
}

// A path that is no serial port is said to be what it is, and nothing is opened; a relative
// path is taken from the current folder (a link there to a terminal that stays silent: it is
// opened and asked).
void TestPortDoctor::saysWhatAPathIs_data()
{
    QTest::addColumn<QString>("path"); // in the test's folder unless absolute
    QTest::addColumn<bool>("serialPort");
    QTest::addColumn<QString>("says");
    QTest::newRow("folder") << "folder" << false << "Ez egy mappa, nem soros port";
    QTest::newRow("regular file") << "file" << false << "Ez egy közönséges fájl, nem soros port";
    QTest::newRow("FIFO") << "fifo" << false << "Ez egy FIFO vagy socket, nem soros port";
    QTest::newRow("/dev/zero") << "/dev/zero" << false << "Ez egy eszközfájl, de nem soros port";
    QTest::newRow("/dev/tty") << "/dev/tty" << false
                              << "Ez a program saját terminálja, nem soros port";
    QTest::newRow("relative path to a port")
        << "./port" << true << "Nem válaszolt eszköz az azonosításra";
}

void TestPortDoctor::saysWhatAPathIs()
{
    QFETCH(QString, path);
    QFETCH(bool, serialPort);
    QFETCH(QString, says);
    if (path.startsWith('/') && !QFileInfo::exists(path))
        QSKIP("this system has no such device");
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    QFile file(dir.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600) == 0);
    Pty silent;
    silent.setMode(0666);
    QVERIFY(QFile::link(silent.path, dir.filePath("port")));
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());

    PortDoctor doctor(QtScheduler::instance(), [] { return std::make_unique<QtSerialLink>(); });
    QSignalSpy done(&doctor, &PortDoctor::finished);
    doctor.examine({path});
    const bool finished = done.wait(15'000);
    QDir::setCurrent(before);
    QVERIFY(finished);
    const PortDoctor::Finding &f = doctor.findings().first();
    QCOMPARE(f.port,
             path.startsWith(QLatin1Char('/')) ? path : dir.filePath(QDir::cleanPath(path)));
    QCOMPARE(f.serialPort, serialPort);
    QVERIFY(!f.held);
    QCOMPARE(f.problems.size(), 1);
    QVERIFY2(f.problems.first().startsWith(says), qPrintable(f.problems.first()));
    if (!serialPort)
        QVERIFY(!PortDoctor::reportText(doctor.findings()).contains("Megnyithatja"));
}

QTEST_GUILESS_MAIN(TestPortDoctor)
#include "tst_portdoctor.moc"

#include "EngineRig.h"
#include "history/HistoryRecorder.h"
#include "history/HistoryStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_LINUX
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif
#include <algorithm>
#include <optional>

namespace {
// A history file as an earlier run left it: the table, no entries.
bool createEmpty(const QString &file)
{
    HistoryStore store(file);
    QString error;
    return store.open(&error);
}
} // namespace

// The history of reads and sends, fed by a session against the virtual device in virtual
// time; its entries put a configuration back byte for byte.
class TestHistory : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void readAndSendLeaveEntries();
    void restorePutsTheOldConfigurationBack();
    void failedSendKeepsWhatWasSent();
    void listByDevice();
    void pruneDropsOldestFirst();
    void fileIsTheUsersAlone();
    void prunedEntriesLeaveNoTrace_data();
    void prunedEntriesLeaveNoTrace();
    void damagedImage();
    void unusableFileNeverStopsATransfer_data();
    void unusableFileNeverStopsATransfer();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Bytes the send writes (the configuration blocks), without the two identity bytes the
    // device keeps for itself.
    static void compareConfiguration(const QByteArray &device, const MemoryImage &image)
    {
        for (int i = 0; i < 0x700; ++i)
            if (i != 254 && i != 255)
                QVERIFY2(std::uint8_t(device[i]) == image.at(i), qPrintable(QString::number(i)));
    }
    QTemporaryDir m_dir;
};

void TestHistory::readAndSendLeaveEntries()
{
    EngineRig rig(VirtualDevice::Model::Orvan, 89);
    rig.engine().setFirmwareVersion(89);
    rig.patternDevice();
    HistoryStore store(path("read-send.sqlite"));
    HistoryRecorder recorder(*rig.session, rig.clock, &store);
    QSignalSpy recorded(&recorder, &HistoryRecorder::recorded);

    rig.engine().readAll();
    QVERIFY(rig.time.runUntil([&] { return recorded.size() == 1; }, 120'000));
    MemoryImage stored;
    QString error;
    QVERIFY2(store.image(recorded.at(0).at(0).toLongLong(), &stored, &error), qPrintable(error));
    QCOMPARE(stored, rig.session->image());
    QCOMPARE(stored.view(0, 0x700), QByteArrayView(rig.device->memory()).first(0x700));

    rig.session->image().store(256, QByteArray("+36301234567\xFF")); // phones.1
    rig.engine().sendAll();
    QVERIFY(rig.time.runUntil([&] { return recorded.size() == 2; }, 120'000));
    QVERIFY(store.image(recorded.at(1).at(0).toLongLong(), &stored, &error));
    compareConfiguration(rig.device->memory(), stored);
    QCOMPARE(stored.view(256, 13), QByteArrayView("+36301234567\xFF"));

    const QList<HistoryStore::Entry> entries = store.list();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).operation, HistoryStore::Operation::Send); // newest first
    QCOMPARE(entries.at(1).operation, HistoryStore::Operation::Read);
    QCOMPARE(entries.at(0).time, TestTime.toUTC());
    QCOMPARE(entries.at(0).family, int(stored.at(255)));
    QCOMPARE(entries.at(0).programVersion, HistoryStore::programVersion());
    // What the send changed against the read before it, by setting name.
    QCOMPARE(entries.at(0).changes, QStringLiteral("phones.1"));
    QCOMPARE(entries.at(1).changes, QString());
}

void TestHistory::restorePutsTheOldConfigurationBack()
{
    EngineRig rig(VirtualDevice::Model::Tarmel, 89);
    rig.engine().setFirmwareVersion(89);
    rig.patternDevice();
    const QByteArray original = rig.device->memory().first(0x700);
    HistoryStore store(path("restore.sqlite"));
    HistoryRecorder recorder(*rig.session, rig.clock, &store);
    QSignalSpy recorded(&recorder, &HistoryRecorder::recorded);
    rig.engine().readAll();
    QVERIFY(rig.time.runUntil([&] { return recorded.size() == 1; }, 120'000));
    const qint64 oldEntry = recorded.at(0).at(0).toLongLong();

    // Someone sends another configuration over it.
    for (int i = 0; i < 0x700; ++i)
        rig.session->image().set(i, std::uint8_t(i * 13));
    rig.engine().sendAll();
    QVERIFY(rig.time.runUntil([&] { return recorded.size() == 2; }, 120'000));
    QVERIFY(rig.device->memory().first(0x700) != original);

    // Restore: open the entry, then the usual send.
    QString error;
    QVERIFY(store.image(oldEntry, &rig.session->image(), &error));
    rig.engine().sendAll();
    QVERIFY(rig.time.runUntil([&] { return recorded.size() == 3; }, 120'000));
    QCOMPARE(rig.device->memory().first(0x700), original);
}

void TestHistory::failedSendKeepsWhatWasSent()
{
    EngineRig rig(VirtualDevice::Model::Orvan, 89);
    rig.engine().setFirmwareVersion(89);
    HistoryStore store(path("failed.sqlite"));
    HistoryRecorder recorder(*rig.session, rig.clock, &store);
    QSignalSpy recorded(&recorder, &HistoryRecorder::recorded);
    QSignalSpy failed(&rig.engine(), &CommandEngine::writeFailed);
    rig.session->image().store(16, QByteArray("+36309999999\xFF"));
    rig.device->silenceForMs(3'600'000);
    rig.engine().sendAll();
    QVERIFY(rig.time.runUntil([&] { return failed.size() == 1; }, 3'600'000));
    QCOMPARE(recorded.size(), 1);
    const auto entry = store.entry(recorded.at(0).at(0).toLongLong());
    QVERIFY(entry);
    QCOMPARE(entry->operation, HistoryStore::Operation::FailedSend);
    QCOMPARE(entry->note, failed.at(0).at(0).toString());
    MemoryImage sent;
    QString error;
    QVERIFY(store.image(entry->id, &sent, &error));
    QCOMPARE(sent.view(16, 13), QByteArrayView("+36309999999\xFF"));
}

void TestHistory::listByDevice()
{
    HistoryStore store(path("devices.sqlite"));
    QString error;
    const auto image = [](const char *customer, const char *account) {
        MemoryImage m;
        m.fill(0xFF);
        m.set(255, 72);
        m.store(1536, QByteArray(customer) + '\xFF');
        for (int i = 0; i < 4; ++i)
            m.set(1024 + i, std::uint8_t(account[i] - '0'));
        return m;
    };
    const QDateTime t = TestTime;
    QVERIFY(store.add(HistoryStore::Operation::Read, image("Minta Kft.", "1234"), t, {}, &error));
    QVERIFY(store.add(HistoryStore::Operation::Read, image("Vadász Bt.", "5678"), t, {}, &error));
    QVERIFY(store.add(HistoryStore::Operation::Send, image("Minta Kft.", "1234"), t, {}, &error));
    // A filter is a text to look for, never part of the query.
    const QList<HistoryStore::Entry> minta = store.list(QStringLiteral("minta"));
    QCOMPARE(minta.size(), 2);
    QCOMPARE(minta.at(0).id, 3);
    QCOMPARE(minta.at(0).customerName, QStringLiteral("Minta Kft."));
    QCOMPARE(minta.at(0).accountCode, QStringLiteral("1234"));
    QCOMPARE(minta.at(0).deviceKey(), minta.at(1).deviceKey());
    QCOMPARE(store.list(QStringLiteral("5678")).size(), 1);
    QCOMPARE(store.list(QStringLiteral("' OR 1=1 --")).size(), 0);
    QCOMPARE(store.list().size(), 3);
}

void TestHistory::pruneDropsOldestFirst()
{
    HistoryStore store(path("prune.sqlite"));
    QString error;
    MemoryImage image;
    QList<qint64> ids;
    for (int i = 0; i < 5; ++i) {
        image.set(100, std::uint8_t(i));
        ids << store.add(HistoryStore::Operation::Read, image, TestTime, {}, &error);
    }
    const qint64 each = store.list().first().storedBytes;
    QCOMPARE(store.prune(2 * each + each / 2, &error), 3);
    QList<qint64> left;
    for (const auto &e : store.list())
        left << e.id;
    QCOMPARE(left, QList<qint64>({ids[4], ids[3]}));
    // The newest entry stays whatever the limit.
    QCOMPARE(store.prune(1, &error), 1);
    QCOMPARE(store.list().size(), 1);
    QCOMPARE(store.list().first().id, ids[4]);
}

// The file holds every device's codes: on POSIX systems only its user may read it, whether the
// program made it (and the folders to it) or an earlier version left it readable.
void TestHistory::fileIsTheUsersAlone()
{
#ifndef Q_OS_UNIX
    QSKIP("file modes are those of POSIX systems");
#else
    const auto mode = [](const QString &file) {
        struct stat st = {};
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    QString error;
    const QString made = path("private/deeper/made.sqlite");
    HistoryStore store(made);
    QVERIFY2(store.add(HistoryStore::Operation::Read, MemoryImage(), TestTime, {}, &error),
             qPrintable(error));
    QCOMPARE(mode(made), 0600);
    QCOMPARE(mode(path("private/deeper")), 0700);
    QCOMPARE(mode(path("private")), 0700);

    const QString earlier = path("earlier.sqlite");
    QVERIFY(QFile(earlier).open(QIODevice::WriteOnly)); // an empty file is an empty history
    QVERIFY(QFile::setPermissions(earlier, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                               QFile::ReadOther));
    QCOMPARE(mode(earlier), 0644);
    HistoryStore opened(earlier);
    QVERIFY2(opened.open(&error), qPrintable(error));
    QCOMPARE(mode(earlier), 0600);
#endif
}

void TestHistory::prunedEntriesLeaveNoTrace_data()
{
    QTest::addColumn<bool>("earlierFile");
    QTest::newRow("file made by this version") << false;
    // Made without automatic vacuum: the first prune rewrites it whole.
    QTest::newRow("file of an earlier version") << true;
}

// A pruned entry's customer and image can be found nowhere in the file afterwards, and the
// space it took goes back to the disk.
void TestHistory::prunedEntriesLeaveNoTrace()
{
    QFETCH(bool, earlierFile);
    const QString file = path(QStringLiteral("trace-%1.sqlite").arg(earlierFile));
    QString error;
    if (earlierFile) {
        QVERIFY(createEmpty(file));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "earlier");
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("PRAGMA auto_vacuum = NONE") && q.exec("VACUUM"));
            QVERIFY(q.exec("PRAGMA auto_vacuum") && q.next());
            QCOMPARE(q.value(0).toInt(), 0);
        }
        QSqlDatabase::removeDatabase("earlier");
    }
    // 64 KiB that do not compress at a seeded place: every entry takes pages of its own.
    const auto image = [](const char *customer, quint32 seed) {
        MemoryImage m;
        m.fill(0xFF);
        m.set(255, 72);
        m.store(1536, QByteArray(customer) + '\xFF');
        QByteArray noise(64 * 1024, Qt::Uninitialized);
        for (char &c : noise) {
            seed = seed * 1664525u + 1013904223u;
            c = char(seed >> 24);
        }
        m.store(0x10000, noise);
        return m;
    };
    const auto readAll = [](const QString &name) {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray marker = "PRUNEDMARKER1234";
    const MemoryImage pruned = image(marker.constData(), 1);
    const MemoryImage kept = image("Minta Kft.", 4);
    // Pieces of the pruned entry's stored image from all over it, but none that the kept
    // entry's holds as well (the long runs of equal bytes compress alike).
    const QByteArray blob = qCompress(pruned.bytes(), 1);
    const QByteArray keptBlob = qCompress(kept.bytes(), 1);
    QList<QByteArray> pieces;
    for (qsizetype at = 0; at + 64 <= blob.size(); at += 1024)
        if (!keptBlob.contains(blob.mid(at, 64)))
            pieces << blob.mid(at, 64);
    QVERIFY(pieces.size() >= 16);
    const auto holdsAPiece = [&](const QByteArray &bytes) {
        return std::any_of(pieces.begin(), pieces.end(),
                           [&](const QByteArray &piece) { return bytes.contains(piece); });
    };

    HistoryStore store(file);
    QVERIFY2(store.add(HistoryStore::Operation::Read, pruned, TestTime, {}, &error),
             qPrintable(error));
    for (quint32 i = 2; i <= 4; ++i)
        QVERIFY(
            store.add(HistoryStore::Operation::Read, image("Minta Kft.", i), TestTime, {}, &error));
    const QByteArray before = readAll(file);
    QVERIFY(before.contains(marker) && holdsAPiece(before)); // what is looked for can be seen

    QCOMPARE(store.prune(1, &error), 3);
    // The file and any journal beside it.
    const QFileInfoList files =
        QDir(m_dir.path())
            .entryInfoList({QFileInfo(file).fileName() + QLatin1Char('*')}, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QFileInfo &f : files) {
        const QByteArray bytes = readAll(f.filePath());
        QVERIFY2(!bytes.contains(marker), qPrintable(f.fileName()));
        QVERIFY2(!holdsAPiece(bytes), qPrintable(f.fileName()));
    }
    QVERIFY2(
        QFileInfo(file).size() < before.size() / 2,
        qPrintable(
            QStringLiteral("%1 of %2 bytes left").arg(QFileInfo(file).size()).arg(before.size())));
    MemoryImage back;
    QVERIFY2(store.image(store.list().first().id, &back, &error), qPrintable(error));
    QVERIFY(back == kept);
}

void TestHistory::damagedImage()
{
    const QString file = path("damaged.sqlite");
    QString error;
    qint64 id = 0;
    {
        HistoryStore store(file);
        MemoryImage image;
        id = store.add(HistoryStore::Operation::Read, image, TestTime, {}, &error);
        QVERIFY(id);
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "damage");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("UPDATE entries SET image = substr(image, 1, 40)"));
        db.close();
    }
    QSqlDatabase::removeDatabase("damage");
    HistoryStore store(file);
    MemoryImage out;
    out.set(5, 0x42);
    QVERIFY(!store.image(id, &out, &error));
    QVERIFY2(error.contains("damaged"), qPrintable(error));
    QCOMPARE(out.at(5), 0x42); // untouched
    QVERIFY(!store.image(id + 1, &out, &error));
    QVERIFY(error.contains("no history entry"));
}

void TestHistory::unusableFileNeverStopsATransfer_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said"); // what the message tells the user
    QTest::newRow("not a database") << "garbage"
                                    << "sérült";
    QTest::newRow("folder in the way") << "folder"
                                       << "nem nyitható meg";
    QTest::newRow("in use by another instance") << "locked"
                                                << "másik példánya használja";
    QTest::newRow("disk full") << "full"
                               << "megtelt";
    QTest::newRow("read-only") << "readonly"
                               << "csak olvasható";
}

namespace {

// The file may not be written: read-only for a user, immutable for root (whom permissions do
// not stop; on Windows the read-only attribute stops everyone). Undone when the guard goes.
struct ReadOnlyFile {
    explicit ReadOnlyFile(const QString &file) : path(QFile::encodeName(file))
    {
#ifndef Q_OS_LINUX
        ok = QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup);
#else
        if (::geteuid() != 0) {
            ok = QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup);
            return;
        }
        const int fd = ::open(path.constData(), O_RDONLY);
        int flags = 0;
        ok = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
             (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
        if (fd >= 0)
            ::close(fd);
        immutable = ok;
#endif
    }
    ~ReadOnlyFile()
    {
#ifdef Q_OS_LINUX
        if (immutable) {
            const int fd = ::open(path.constData(), O_RDONLY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0)
                ::close(fd);
        }
#endif
        QFile::setPermissions(QString::fromLocal8Bit(path), QFile::ReadOwner | QFile::WriteOwner);
    }
    QByteArray path;
    bool ok = false;
    bool immutable = false;
};

// The disk fills up a few bytes past the file's present end, for this process's writes (a
// file size limit; Linux only, elsewhere `ok` stays false and the case is skipped).
struct DiskFullPast {
#ifdef Q_OS_LINUX
    explicit DiskFullPast(const QString &file)
    {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = rlim_t(QFileInfo(file).size() + 100);
        ok = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~DiskFullPast()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved);
    }
    rlimit saved{};
#else
    explicit DiskFullPast(const QString &) {}
#endif
    bool ok = false;
};

} // namespace

void TestHistory::unusableFileNeverStopsATransfer()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    const QString file = path(kind + ".sqlite");
    QByteArray before;
    if (kind == "garbage") {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(file));
    } else {
        QVERIFY(createEmpty(file));
    }
    if (QFileInfo(file).isFile()) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        before = f.readAll();
    }
    // Another instance of the program in the middle of a write of its own.
    QSqlDatabase other;
    if (kind == "locked") {
        other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        other.setDatabaseName(file);
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
    }
    std::optional<ReadOnlyFile> readOnly;
    if (kind == "readonly") {
        readOnly.emplace(file);
        QVERIFY(readOnly->ok);
    }
    EngineRig rig(VirtualDevice::Model::Orvan, 89);
    rig.engine().setFirmwareVersion(89);
    HistoryStore store(file);
    HistoryRecorder recorder(*rig.session, rig.clock, &store);
    QSignalSpy problem(&recorder, &HistoryRecorder::problem);
    QSignalSpy read(rig.session.get(), &CommunicatorSession::imageRead);
    QSignalSpy written(&rig.engine(), &CommandEngine::writeCompleted);
    rig.engine().readAll();
    {
        std::optional<DiskFullPast> full;
        if (kind == "full") {
            full.emplace(file);
#ifndef Q_OS_LINUX
            QSKIP("a full disk is imitated with a file size limit, which only Linux has");
#endif
            QVERIFY(full->ok);
        }
        QVERIFY(rig.time.runUntil([&] { return read.size() == 1; }, 120'000));
        rig.session->image().set(300, '7'); // the send carries a change of its own
        rig.engine().sendAll();
        QVERIFY(rig.time.runUntil([&] { return written.size() == 1; }, 120'000));
    }
    // The transfer went through: the device holds what was sent.
    compareConfiguration(rig.device->memory(), rig.session->image());
    QCOMPARE(problem.size(), 1); // reported once, not at every transfer
    const QString text = problem.at(0).at(0).toString();
    QVERIFY2(text.contains(QDir::toNativeSeparators(file)), qPrintable(text));
    QVERIFY2(text.contains(said), qPrintable(text));
    if (kind == "locked") {
        QVERIFY(QSqlQuery(other).exec("ROLLBACK"));
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase("other");
    }
    readOnly.reset();
    // The user's file is left as it was: nothing half-written, nothing replaced.
    if (kind == "garbage" || kind == "readonly") {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }
    // Once the file can be written again, the history goes on from there.
    if (kind != "garbage" && kind != "folder") {
        HistoryStore again(file);
        QString error;
        QVERIFY2(again.list({}, &error).isEmpty() && error.isEmpty(), qPrintable(error));
        HistoryRecorder next(*rig.session, rig.clock, &again);
        next.record(HistoryStore::Operation::Read, rig.session->image());
        QCOMPARE(again.list().size(), 1);
    }
}

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"

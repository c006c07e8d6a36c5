#include "HistoryStore.h"

#include "app/SettingsStore.h"
#include "config/ConfigFile.h"
#include "config/FieldCodec.h"
#include "link/MemoryMap.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QVariant>

namespace {

// The hex text is what the hash column holds and what image() compares with after uncompressing.
QByteArray imageHash(const QByteArray &bytes)
{
    // Finds damage, not tampering: the fast one will do.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// Every error pointer may be null, and the text is then dropped.
void fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

QString sqlText(const QSqlError &e)
{
    return e.text().trimmed();
}

// Shared by every store in the program; only setLanguage() changes it.
StatusText::Language g_language = StatusText::Language::Catalogue;

// A problem text: its Hungarian source, which the catalogue translates, and the English text
// of a program whose output is English whatever catalogue is installed.
struct Text {
    const char *source;
    const char *english;
};
constexpr Text InUse{
    QT_TRANSLATE_NOOP("HistoryStore",
                      "Az előzményfájlt a program egy másik példánya használja: %1"),
    "The history file is in use by another instance of the program: %1"};
constexpr Text Damaged{
    QT_TRANSLATE_NOOP("HistoryStore",
                      "Az előzményfájl sérült, vagy nem előzményfájl; érintetlenül marad: %1"),
    "The history file is damaged or is not a history file; it is left as it is: %1"};
constexpr Text DiskFull{
    QT_TRANSLATE_NOOP("HistoryStore", "A lemez megtelt, az előzmény nem írható: %1"),
    "The disk is full, the history cannot be written: %1"};
constexpr Text WriteFailed{
    QT_TRANSLATE_NOOP("HistoryStore",
                      "Az előzményfájl nem írható a lemezre (megtelt a lemez?): %1"),
    "The history file cannot be written to the disk (is the disk full?): %1"};
constexpr Text ReadOnly{QT_TRANSLATE_NOOP("HistoryStore", "Az előzményfájl csak olvasható: %1"),
                        "The history file is read-only: %1"};
constexpr Text CannotOpen{QT_TRANSLATE_NOOP("HistoryStore", "Az előzményfájl nem nyitható meg: %1"),
                          "The history file cannot be opened: %1"};

// English mode uses the built-in English text; otherwise the Hungarian source goes through the
// installed catalogue.
QString translated(const Text &text)
{
    return g_language == StatusText::Language::English
               ? QString::fromUtf8(text.english)
               : QCoreApplication::translate("HistoryStore", text.source);
}

// On POSIX systems the file, the folders made for it and the journals SQLite makes beside it
// (which take the file's mode) are the user's alone. Elsewhere the folder in the user's profile
// is private already, and its permissions are inherited as they are.
#ifdef Q_OS_UNIX
constexpr bool OwnerOnly = true;
#else
constexpr bool OwnerOnly = false;
#endif
constexpr QFile::Permissions OwnerFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions OwnerFolder = OwnerFile | QFile::ExeOwner;

// Makes the missing folders of `path`, each for the user alone.
bool makeFolders(const QString &path)
{
    // Walks up from the path to the first folder that exists, collecting the missing ones so that
    // the topmost comes first; for example, with /a existing, /a/b/c gives /a/b and then /a/b/c.
    // The parent check stops at the root, whose parent is itself.
    QStringList missing;
    for (QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath()); !QFileInfo::exists(p);) {
        missing.prepend(p);
        const QString parent = QFileInfo(p).absolutePath();
        if (parent == p)
            break;
        p = parent;
    }
    for (const QString &folder : std::as_const(missing)) {
        // Another instance may make the same folder at the same moment.
        const bool made = OwnerOnly ? QDir().mkdir(folder, OwnerFolder) : QDir().mkdir(folder);
        // A failed mkdir counts only when the folder still is not there afterwards.
        if (!made && !QFileInfo(folder).isDir())
            return false;
    }
    // The final check also fails when the path exists as a file rather than a folder.
    return QFileInfo(path).isDir();
}

// A new file is made empty for the user alone before SQLite opens it (an empty file is an
// empty database).
void makeFile(const QString &path)
{
    QFile file(path);
    // Only on POSIX, and only for a file that is not there yet; NewOnly makes the open fail
    // instead of truncating a file that another process has just made. On other systems SQLite
    // makes the file itself.
    if (OwnerOnly && !file.exists() &&
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerFile))
        file.close();
}

// A history file of an earlier version, or one made by someone else, loses what the group and
// others may do with it. One that cannot be changed (not the user's, immutable) is used as it
// is.
void keepToOwner(const QString &path)
{
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // The result of setPermissions is not checked, so a file whose mode cannot be changed is still
    // opened.
    const QFile::Permissions now = QFile::permissions(path);
    if (OwnerOnly && (now & others))
        QFile::setPermissions(path, now & ~others);
}

// Any unknown name, an empty one included, reads as Read.
HistoryStore::Operation operationFrom(const QString &name)
{
    if (name == QLatin1String("send"))
        return HistoryStore::Operation::Send;
    if (name == QLatin1String("failed-send"))
        return HistoryStore::Operation::FailedSend;
    return HistoryStore::Operation::Read;
}

// entryFrom reads these columns by position, so their order must stay in step with it;
// length(image) gives the stored compressed size without loading the blob.
const char *const Columns =
    "id, time, operation, family, firmware, customer, gsm, account, program, note, "
    "length(image), changes";

HistoryStore::Entry entryFrom(const QSqlQuery &q)
{
    HistoryStore::Entry e;
    e.id = q.value(0).toLongLong();
    // add() writes UTC; setting the spec keeps the parsed time in UTC.
    e.time = QDateTime::fromString(q.value(1).toString(), Qt::ISODateWithMs);
    e.time.setTimeSpec(Qt::UTC);
    e.operation = operationFrom(q.value(2).toString());
    e.family = q.value(3).toInt();
    e.firmware = q.value(4).toInt();
    e.customerName = q.value(5).toString();
    e.gsmNumber = q.value(6).toString();
    e.accountCode = q.value(7).toString();
    e.programVersion = q.value(8).toString();
    e.note = q.value(9).toString();
    // The size of the compressed image as stored, the same measure that prune() sums.
    e.storedBytes = q.value(10).toLongLong();
    e.changes = q.value(11).toString();
    return e;
}

void reclaim(QSqlDatabase &db)
{
    // A file of this version gave the pages back when the entries went (auto_vacuum = FULL).
    // One of an earlier version is rewritten once, which also switches it over (set in open()).
    // The entries are gone already either way (secure_delete overwrote them): a vacuum that
    // fails, for example while another instance reads, is done at the next prune.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Only a file still in mode 0 (no auto-vacuum) is vacuumed; a file that reports any other mode
    // returns here.
    if (!q.exec(QStringLiteral("PRAGMA auto_vacuum")) || !q.next() || q.value(0).toInt() != 0)
        return;
    q.finish();
    // Its result is ignored; the existing comment above says what happens when it fails.
    q.exec(QStringLiteral("VACUUM"));
}

} // namespace

QString HistoryStore::problemText(const QString &path, const QSqlError &error)
{
    // SQLite's primary result code; Qt hands over the extended one as text.
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    const QString file = QDir::toNativeSeparators(path);
    switch (code) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return translated(InUse).arg(file);
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return translated(Damaged).arg(file);
    case 13: // SQLITE_FULL
        return translated(DiskFull).arg(file);
    case 10: // SQLITE_IOERR
        return translated(WriteFailed).arg(file);
    case 8: // SQLITE_READONLY
    case 3: // SQLITE_PERM
        return translated(ReadOnly).arg(file);
    case 14: // SQLITE_CANTOPEN
        return translated(CannotOpen).arg(file);
    default:
        break;
    }
    // Any other code gives the path with Qt's own error text, untranslated.
    return QStringLiteral("%1: %2").arg(file, sqlText(error));
}

QString HistoryStore::Entry::deviceKey() const
{
    // identityOf() builds the same key from an image, so an image and the entries stored from it
    // give equal keys.
    return QStringLiteral("%1|%2|%3|%4").arg(family).arg(customerName, gsmNumber, accountCode);
}

HistoryStore::HistoryStore(const QString &path)
    : m_path(path),
      m_connection(QStringLiteral("history-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

HistoryStore::~HistoryStore()
{
    if (QSqlDatabase::contains(m_connection)) {
        // The handle is fetched without opening it, and this temporary is gone before
        // removeDatabase runs, so no copy of the connection is left alive at removal.
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

QString HistoryStore::defaultPath(const QString &title)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath(QStringLiteral("GSM/%1/history.sqlite").arg(title));
}

QString HistoryStore::pathFor(const SettingsStore &settings, const QString &title)
{
    // An explicit file setting wins, then a file beside the settings' ini file, then the default
    // location.
    if (const QString file = settings.read(QStringLiteral("historyFile")); !file.isEmpty())
        return file;
    if (!settings.location().iniFile.isEmpty())
        return settings.location().iniFile + QStringLiteral(".history.sqlite");
    return defaultPath(title);
}

bool HistoryStore::enabledIn(const SettingsStore &settings)
{
    // History is on unless the setting is exactly "0"; a missing setting leaves it on.
    return settings.read(QStringLiteral("historyEnabled")) != QLatin1String("0");
}

qint64 HistoryStore::maxBytesIn(const SettingsStore &settings)
{
    bool ok = false;
    const qint64 megabytes = settings.read(QStringLiteral("historyMaxMegabytes")).toLongLong(&ok);
    // A missing, non-numeric or negative value gives 256 MiB, and 0 gives 0, which the recorder
    // takes as no limit; for example, 10 gives 10485760 bytes.
    return (ok && megabytes >= 0 ? megabytes : 256) * 1024 * 1024;
}

QString HistoryStore::operationName(Operation operation)
{
    switch (operation) {
    case Operation::Send:
        return QStringLiteral("send");
    case Operation::FailedSend:
        return QStringLiteral("failed-send");
    case Operation::Read:
        break;
    }
    return QStringLiteral("read");
}

QString HistoryStore::programVersion()
{
    // BRANDOK_VERSION is a macro that must be defined when this file is compiled.
    return QStringLiteral(BRANDOK_VERSION);
}

void HistoryStore::setLanguage(StatusText::Language language)
{
    g_language = language;
}

bool HistoryStore::open(QString *error)
{
    // Once open, later calls return at once; an open that failed is tried again in full at the
    // next call.
    if (m_open)
        return true;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        fail(error, QStringLiteral("the SQLite driver of Qt is not installed"));
        return false;
    }
    const QFileInfo info(m_path);
    if (!makeFolders(info.absolutePath())) {
        fail(error, QStringLiteral("%1: the folder cannot be created")
                        .arg(QDir::toNativeSeparators(info.absolutePath())));
        return false;
    }
    // A retry after a failed open reuses the connection that the first attempt added.
    QSqlDatabase db = QSqlDatabase::contains(m_connection)
                          ? QSqlDatabase::database(m_connection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    // Another instance writing at the same moment is waited for briefly, never for long.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    const auto problem = [&](const QSqlError &what) {
        fail(error, problemText(m_path, what));
        db.close();
        return false;
    };
    // A folder at the file's path is refused before SQLite is asked.
    if (QFileInfo(m_path).isDir()) {
        fail(error, translated(CannotOpen).arg(QDir::toNativeSeparators(m_path)));
        return false;
    }
    // On POSIX the file exists with owner-only permissions before SQLite opens it.
    makeFile(m_path);
    if (!db.open())
        return problem(db.lastError());
    QSqlQuery q(db);
    // What is deleted is overwritten with zeros, and the pages it frees go back to the disk at
    // once. The vacuum mode only takes on a file without tables; an older file gets it at its
    // first vacuum (prune()).
    if (!q.exec(QStringLiteral("PRAGMA secure_delete = ON")) ||
        !q.exec(QStringLiteral("PRAGMA auto_vacuum = FULL")))
        return problem(q.lastError());
    // AUTOINCREMENT keeps ids rising and never reuses one, so id order is insertion order, which
    // latestOf(), list() and prune() rely on. IF NOT EXISTS leaves the table of an existing file
    // as it is.
    if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS entries ("
                               "id INTEGER PRIMARY KEY AUTOINCREMENT, time TEXT NOT NULL, "
                               "operation TEXT NOT NULL, family INTEGER, firmware INTEGER, "
                               "customer TEXT, gsm TEXT, account TEXT, program TEXT, note TEXT, "
                               "changes TEXT, image BLOB NOT NULL, hash TEXT NOT NULL)")))
        return problem(q.lastError());
    // The index covers the four identity columns that latestOf() filters on.
    if (!q.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS entries_device ON entries(family, "
                               "customer, gsm, account)")))
        return problem(q.lastError());
    // The permissions are tightened only once the database has opened and its table exists.
    keepToOwner(m_path);
    m_open = true;
    return true;
}

qint64 HistoryStore::add(Operation operation, const MemoryImage &image, const QDateTime &time,
                         const QString &note, QString *error, const QString &changes)
{
    if (!open(error))
        return 0;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT INTO entries (time, operation, family, firmware, customer, "
                             "gsm, account, program, note, changes, image, hash) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Stored as ISO text in UTC with milliseconds, which entryFrom parses back.
    q.addBindValue(time.toUTC().toString(Qt::ISODateWithMs));
    q.addBindValue(operationName(operation));
    // Byte 255 gives the family column and byte 254 the firmware column.
    q.addBindValue(int(image.at(255)));
    q.addBindValue(int(image.at(254)));
    q.addBindValue(ConfigFile::imageCustomerText(image, ConfigFile::CustomerName));
    q.addBindValue(ConfigFile::imageCustomerText(image, ConfigFile::GsmPhoneNumber));
    q.addBindValue(FieldCodec::readDigits(image, MemoryMap::AccountCode, 4));
    q.addBindValue(programVersion());
    q.addBindValue(note);
    q.addBindValue(changes);
    // Compression level 1 keeps writing fast; the hash is taken of the uncompressed bytes, so
    // image() checks it after uncompressing.
    q.addBindValue(qCompress(image.bytes(), 1));
    q.addBindValue(QString::fromLatin1(imageHash(image.bytes())));
    if (!q.exec()) {
        fail(error, problemText(m_path, q.lastError()));
        return 0;
    }
    // Callers treat 0 as failure; AUTOINCREMENT ids start at 1, so a stored entry never gets 0.
    return q.lastInsertId().toLongLong();
}

QString HistoryStore::identityOf(const MemoryImage &image)
{
    Entry e;
    e.family = image.at(255);
    e.customerName = ConfigFile::imageCustomerText(image, ConfigFile::CustomerName);
    e.gsmNumber = ConfigFile::imageCustomerText(image, ConfigFile::GsmPhoneNumber);
    e.accountCode = FieldCodec::readDigits(image, MemoryMap::AccountCode, 4);
    return e.deviceKey();
}

qint64 HistoryStore::latestOf(const MemoryImage &image, QString *error)
{
    if (!open(error))
        return 0;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Failed sends are skipped, so the result is the newest entry that was read from the device or
    // sent to it completely.
    q.prepare(QStringLiteral("SELECT id FROM entries WHERE family = ? AND customer = ? AND gsm = ? "
                             "AND account = ? AND operation != 'failed-send' "
                             "ORDER BY id DESC LIMIT 1"));
    q.addBindValue(int(image.at(255)));
    q.addBindValue(ConfigFile::imageCustomerText(image, ConfigFile::CustomerName));
    q.addBindValue(ConfigFile::imageCustomerText(image, ConfigFile::GsmPhoneNumber));
    q.addBindValue(FieldCodec::readDigits(image, MemoryMap::AccountCode, 4));
    if (!q.exec()) {
        fail(error, problemText(m_path, q.lastError()));
        return 0;
    }
    // 0 when the device has no such entry.
    return q.next() ? q.value(0).toLongLong() : 0;
}

QList<HistoryStore::Entry> HistoryStore::list(const QString &device, QString *error)
{
    QList<Entry> out;
    if (!open(error))
        return out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    QString sql = QStringLiteral("SELECT %1 FROM entries").arg(QLatin1String(Columns));
    // The search text matches case-insensitively anywhere in any of the three columns, so it is
    // bound three times; an empty text lists every entry. SQLite's built-in lower() folds only
    // ASCII letters.
    if (!device.isEmpty())
        sql += QStringLiteral(" WHERE instr(lower(customer), lower(?)) > 0 OR "
                              "instr(lower(gsm), lower(?)) > 0 OR instr(lower(account), "
                              "lower(?)) > 0");
    // Newest first, by insertion order.
    sql += QStringLiteral(" ORDER BY id DESC");
    q.prepare(sql);
    if (!device.isEmpty())
        for (int i = 0; i < 3; ++i)
            q.addBindValue(device);
    if (!q.exec()) {
        fail(error, problemText(m_path, q.lastError()));
        return out;
    }
    while (q.next())
        out.append(entryFrom(q));
    return out;
}

std::optional<HistoryStore::Entry> HistoryStore::entry(qint64 id, QString *error)
{
    if (!open(error))
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT %1 FROM entries WHERE id = ?").arg(QLatin1String(Columns)));
    q.addBindValue(id);
    if (!q.exec()) {
        fail(error, problemText(m_path, q.lastError()));
        return std::nullopt;
    }
    // A query that succeeds but returns no row gives its own error text.
    if (!q.next()) {
        fail(error, QStringLiteral("there is no history entry %1").arg(id));
        return std::nullopt;
    }
    return entryFrom(q);
}

bool HistoryStore::image(qint64 id, MemoryImage *out, QString *error)
{
    if (!open(error))
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT image, hash FROM entries WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec()) {
        fail(error, problemText(m_path, q.lastError()));
        return false;
    }
    if (!q.next()) {
        fail(error, QStringLiteral("there is no history entry %1").arg(id));
        return false;
    }
    // qUncompress gives an empty array for data it cannot unpack, and the size check then reports
    // that as damage, just as it reports a hash that does not match.
    const QByteArray bytes = qUncompress(q.value(0).toByteArray());
    if (bytes.size() != MemoryImage::Size || imageHash(bytes) != q.value(1).toByteArray()) {
        fail(error, QStringLiteral("the image of history entry %1 is damaged").arg(id));
        return false;
    }
    // The whole image is replaced from offset 0, and only after both checks have passed.
    out->store(0, bytes);
    return true;
}

int HistoryStore::prune(qint64 maxBytes, QString *error)
{
    if (!open(error))
        return 0;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id, length(image) FROM entries ORDER BY id DESC"))) {
        fail(error, problemText(m_path, q.lastError()));
        return 0;
    }
    qint64 total = 0;
    qint64 firstDropped = 0;
    bool newest = true;
    // Sizes are summed newest first. The first entry that takes the sum over the limit (never the
    // newest) is dropped, together with every older one. For example, with a limit of 100 and
    // sizes 60, 30, 20 and 10 from newest to oldest, the sums are 60, 90 and 110, so the third and
    // fourth entries go. The newest entry stays even when it alone is over the limit.
    while (q.next()) {
        total += q.value(1).toLongLong();
        if (total > maxBytes && !newest) {
            firstDropped = q.value(0).toLongLong();
            break;
        }
        newest = false;
    }
    // The reading statement is finished before the delete and the vacuum run on the same
    // connection.
    q.finish();
    if (firstDropped == 0)
        return 0;
    QSqlQuery drop(db);
    // Because ids rise with insertion, id <= firstDropped is that entry and every older one.
    drop.prepare(QStringLiteral("DELETE FROM entries WHERE id <= ?"));
    drop.addBindValue(firstDropped);
    if (!drop.exec()) {
        fail(error, problemText(m_path, drop.lastError()));
        return 0;
    }
    // The count is read before the statement is finished.
    const int dropped = drop.numRowsAffected();
    drop.finish();
    // Runs only after rows were deleted; its own failure does not change the count returned.
    reclaim(db);
    return dropped;
}

#pragma once

#include "diagnostics/StatusText.h"
#include "link/MemoryImage.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The local history of configurations: every completed read and send, and every failed send
// with what was sent, in one SQLite file. Each entry keeps the device's identity as the image
// holds it, the time, the operation, the program's version and the whole image compressed.
// Nothing here throws or blocks for long: every failure comes back as text.
// The file holds every device's codes and passwords: on POSIX systems it is made for the user
// alone (0600, new folders 0700) and an existing file loses the group's and others' access when
// opened; deleted entries are overwritten and the space they took is given back.
class QSqlError;
class SettingsStore;

class HistoryStore {
public:
    enum class Operation { Read, Send, FailedSend };

    struct Entry {
        qint64 id = 0;
        QDateTime time; // UTC
        Operation operation = Operation::Read;
        int family = 0;   // DeviceFamily byte (255)
        int firmware = 0; // version x 10 (byte 254)
        QString customerName;
        QString gsmNumber;
        QString accountCode;
        QString programVersion;
        QString note; // why a send failed
        // The names of the settings that differ from the device's entry before it, comma
        // separated; empty for the first entry of a device.
        QString changes;
        qint64 storedBytes = 0;

        // The identity entries of one device share: family, customer, GSM number, account.
        QString deviceKey() const;
    };

    explicit HistoryStore(const QString &path);
    ~HistoryStore();
    HistoryStore(const HistoryStore &) = delete;
    HistoryStore &operator=(const HistoryStore &) = delete;

    // The history file in the user's data folder for a program of this title.
    static QString defaultPath(const QString &title);
    // The program's history file: the setting "historyFile" when given, beside the settings
    // file when the settings live in one (tests, the run script, --settings), else
    // defaultPath(title).
    static QString pathFor(const SettingsStore &settings, const QString &title);
    // "historyEnabled" ("0" switches the history off) and "historyMaxMegabytes" (default
    // 256, 0 = no limit).
    static bool enabledIn(const SettingsStore &settings);
    static qint64 maxBytesIn(const SettingsStore &settings);
    static QString operationName(Operation operation); // "read", "send", "failed-send"

    // Opens (and creates) the file; false and *error when it cannot be used.
    bool open(QString *error);
    const QString &path() const { return m_path; }

    // The identity fields are taken from the image. Returns the new id, or 0 and *error.
    qint64 add(Operation operation, const MemoryImage &image, const QDateTime &time,
               const QString &note, QString *error, const QString &changes = {});
    // The identity an image gives its entry (Entry::deviceKey of the entry it makes).
    static QString identityOf(const MemoryImage &image);
    // The newest completed read or send of the device this image belongs to; 0 when none.
    qint64 latestOf(const MemoryImage &image, QString *error = nullptr);
    // Newest first; `device` keeps entries whose customer, GSM number or account code
    // contains it (case-insensitive).
    QList<Entry> list(const QString &device = {}, QString *error = nullptr);
    std::optional<Entry> entry(qint64 id, QString *error = nullptr);
    // The entry's image; false and *error when it is missing or damaged.
    bool image(qint64 id, MemoryImage *out, QString *error);
    // Drops the oldest entries until the stored images take at most maxBytes (the newest
    // entry always stays), and gives the space they took back to the disk. Returns how many
    // went.
    int prune(qint64 maxBytes, QString *error = nullptr);

    static QString programVersion();
    // What went wrong with the file, in words the user can act on (in use by another
    // instance, damaged, disk full, read-only), in the current language.
    static QString problemText(const QString &path, const QSqlError &error);
    // The language of the problem texts for the whole program: the installed catalogue's (the
    // default), or English for a program whose output is English whatever catalogue it has.
    static void setLanguage(StatusText::Language language);

private:
    QString m_path;
    QString m_connection;
    bool m_open = false;
};

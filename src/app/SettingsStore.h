#pragma once

#include <QString>

#include <memory>

class QSettings;

// String values under one key, as the program has always kept them. A missing value reads as
// "", a write that the store refuses is dropped without a word.
class SettingsStore {
public:
    // Where a store lives: the user's native store (organisation/application), or an INI file
    // that holds the same key as a group (tests, the run script, --settings).
    struct Location {
        QString organisation;
        QString application;
        QString iniFile; // non-empty: use this file instead of the native store
    };

    explicit SettingsStore(Location location);
    ~SettingsStore();

    QString read(const QString &name) const;
    void write(const QString &name, const QString &value);

    const Location &location() const { return m_location; }

    // The key of the brand with the given reader title, and the older key of the auxiliary
    // windows; both in the INI file when one is given.
    static Location brandKey(const QString &readerTitle, const QString &iniFile);
    static Location olderKey(const QString &iniFile);

    // Why a location cannot be used, or empty when it can: its file (the INI file, or the
    // native store's file on Linux) exists and is not a regular file. A FIFO or a device there
    // would hold the program at its first read. Such a store reads "" and drops writes.
    static QString fileProblem(const Location &location);

private:
    std::unique_ptr<QSettings> open() const;
    bool usable() const;

    Location m_location;
};

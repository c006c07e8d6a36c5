#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// The files a location reads: the INI file, or on Linux the native store's files (the
// application's, then the organisation's). The Windows registry has none.
QStringList filesOf(const SettingsStore::Location &location)
{
    if (!location.iniFile.isEmpty())
        return {location.iniFile};
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    return {config.filePath(location.organisation + QLatin1Char('/') + location.application +
                            QStringLiteral(".conf")),
            config.filePath(location.organisation + QStringLiteral(".conf"))};
#else
    return {};
#endif
}

bool regularOrMissing(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return true; // missing (or unreachable: QSettings reports that itself)
    return S_ISREG(info.st_mode);
#else
    const QFileInfo file(path);
    return !file.exists() || file.isFile();
#endif
}

} // namespace

SettingsStore::SettingsStore(Location location) : m_location(std::move(location)) {}

SettingsStore::~SettingsStore() = default;

SettingsStore::Location SettingsStore::brandKey(const QString &readerTitle, const QString &iniFile)
{
    return {QStringLiteral("GSM"), readerTitle, iniFile};
}

SettingsStore::Location SettingsStore::olderKey(const QString &iniFile)
{
    return {QStringLiteral("Dunmore"), QStringLiteral("OstrelRead"), iniFile};
}

QString SettingsStore::fileProblem(const Location &location)
{
    for (const QString &file : filesOf(location))
        if (!regularOrMissing(file))
            return QStringLiteral("%1: is not a regular file (a FIFO, socket, device or folder); "
                                  "settings are kept only in a regular file")
                .arg(QDir::toNativeSeparators(file));
    return {};
}

bool SettingsStore::usable() const
{
    return fileProblem(m_location).isEmpty();
}

std::unique_ptr<QSettings> SettingsStore::open() const
{
    if (m_location.iniFile.isEmpty()) {
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           m_location.organisation, m_location.application);
    }
    auto settings = std::make_unique<QSettings>(m_location.iniFile, QSettings::IniFormat);
    // One file can hold several keys; each is a group named like the native path.
    settings->beginGroup(m_location.organisation + QLatin1Char('/') + m_location.application);
    return settings;
}

QString SettingsStore::read(const QString &name) const
{
    if (!usable())
        return {};
    const auto settings = open();
    if (settings->status() != QSettings::NoError)
        return {};
    return settings->value(name).toString();
}

void SettingsStore::write(const QString &name, const QString &value)
{
    if (!usable())
        return;
    const auto settings = open();
    if (settings->status() != QSettings::NoError || !settings->isWritable())
        return;
    settings->setValue(name, value);
    settings->sync();
}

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

// A settings file holds a few dozen values; QSettings reads a file whole.
constexpr qint64 MostSettingsBytes = 1 << 20;

// Why the file cannot hold settings; empty for a regular file of settings' size or none.
QString problemOf(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    qint64 size = 0;
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {}; // missing (or unreachable: QSettings reports that itself)
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("%1: is a directory, not a settings file").arg(shown);
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("%1: is not a regular file (a FIFO, socket, device or folder); "
                              "settings are kept only in a regular file")
            .arg(shown);
    size = info.st_size;
#else
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    if (file.isDir())
        return QStringLiteral("%1: is a directory, not a settings file").arg(shown);
    if (!file.isFile())
        return QStringLiteral("%1: is not a regular file (a FIFO, socket, device or folder); "
                              "settings are kept only in a regular file")
            .arg(shown);
    size = file.size();
#endif
    if (size > MostSettingsBytes)
        return QStringLiteral("%1: too large for a settings file (%2 bytes, at most %3)")
            .arg(shown)
            .arg(size)
            .arg(MostSettingsBytes);
    return {};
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
        if (QString problem = problemOf(file); !problem.isEmpty())
            return problem;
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

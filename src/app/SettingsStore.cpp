#include "SettingsStore.h"

#include <QSettings>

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
    const auto settings = open();
    if (settings->status() != QSettings::NoError)
        return {};
    return settings->value(name).toString();
}

void SettingsStore::write(const QString &name, const QString &value)
{
    const auto settings = open();
    if (settings->status() != QSettings::NoError || !settings->isWritable())
        return;
    settings->setValue(name, value);
    settings->sync();
}

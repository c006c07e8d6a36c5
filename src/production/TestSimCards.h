#pragma once

#include <QHash>
#include <QString>

// Which test SIM card a unit holds, known by its IMSI. The pairs are a setting ("IMSI=label"
// separated by ";", empty by default), since the cards are the production line's own.
class TestSimCards {
public:
    static constexpr const char *SettingName = "TestSimCards";

    static TestSimCards fromSetting(const QString &value);

    // "SIM_card/<label>" for a known card, "SIM_card" for any other.
    QString caption(const QString &imsi) const;
    int size() const { return int(m_labels.size()); }

private:
    QHash<QString, QString> m_labels;
};

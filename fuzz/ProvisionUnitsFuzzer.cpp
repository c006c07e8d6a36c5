// The units file of a batch provisioning of any content. A file that is taken gives units
// with names of their own, rows in file order and one value for every setting in the header;
// a refused file gives no unit.
#include "FuzzInput.h"
#include "ProvisionUnits.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput::application();
    static const QSet<QString> knownNames{
        QStringLiteral("phones.1"), QStringLiteral("phones.2"), QStringLiteral("ringTone"),
        QStringLiteral("customer.customerName"), QStringLiteral("ringSeconds")};
    const ProvisionUnits::Parsed parsed =
        ProvisionUnits::parse(QByteArrayView(data, qsizetype(size)), knownNames);
    if (!parsed.error.isEmpty()) {
        if (!parsed.units.isEmpty())
            __builtin_trap();
        return 0;
    }
    if (parsed.units.isEmpty())
        __builtin_trap();
    QSet<QString> names;
    int lastRow = 1; // the header's
    for (const ProvisionUnits::Unit &unit : parsed.units) {
        if (unit.row <= lastRow || unit.name.trimmed().isEmpty() || names.contains(unit.name) ||
            unit.settings.size() != parsed.units.first().settings.size())
            __builtin_trap();
        for (const auto &setting : unit.settings)
            if (!knownNames.contains(setting.name))
                __builtin_trap();
        names.insert(unit.name);
        lastRow = unit.row;
    }
    return 0;
}

/*
 * Implements the port naming policies. Shared helpers strip the Windows device-namespace prefix
 * and detect control characters. WindowsPortNaming maps list positions to COM names by number.
 * PathPortNaming asks its source for the current device paths on every call and derives positions,
 * scan names and the default from that list.
 */
#include "PortNaming.h"

#include <QRegularExpression>
#include <QSerialPortInfo>

#include <algorithm>

PortNaming::~PortNaming() = default;

bool PortNaming::hasControlCharacter(const QString &name)
{
    // Any code below 0x20 (tab and newline included) or 0x7F counts; an empty name has none.
    return std::any_of(name.cbegin(), name.cend(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

QString PortNaming::displayName(const QString &name)
{
    static const QString prefix = QStringLiteral("\\\\.\\");
    return name.startsWith(prefix) ? name.mid(prefix.size()) : name;
}

std::unique_ptr<PortNaming> PortNaming::forPlatform()
{
#ifdef Q_OS_WIN
    return std::make_unique<WindowsPortNaming>();
#else
    return std::make_unique<PathPortNaming>(&PathPortNaming::systemPorts);
#endif
}

QString WindowsPortNaming::nameForNumber(int number)
{
    // There is no range check: 9 gives "COM9" and 10 gives "\\.\COM10".
    return (number <= 9 ? QStringLiteral("COM") : QStringLiteral("\\\\.\\COM")) +
           QString::number(number);
}

QStringList WindowsPortNaming::entries() const
{
    QStringList list;
    list.reserve(EntryCount);
    // The list shows every port in short form, even above 9; nameForEntry gives the long form
    // where it is needed.
    for (int n = 1; n <= EntryCount; ++n)
        list << QStringLiteral("COM") + QString::number(n);
    return list;
}

std::optional<QString> WindowsPortNaming::nameForEntry(int position, const QString &text) const
{
    if (!text.startsWith(QLatin1String("COM")) || position < 0)
        return std::nullopt;
    // The name comes from the position, not the text: position 11 gives "\\.\COM12".
    return nameForNumber(position + 1);
}

int WindowsPortNaming::positionForName(const QString &name) const
{
    // "COM3" selects the third entry, "\\.\COM12" the twelfth. The short form of a two-digit
    // port ("COM12", as the COM port window stores it) selects its entry too.
    static const QRegularExpression pattern(
        QStringLiteral("^(?:\\\\\\\\\\.\\\\)?COM([0-9]{1,3})$"));
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return -1;
    const int number = match.captured(1).toInt();
    // "COM0" and "COM600" match the pattern but fall outside 1..512 and give -1.
    return number >= 1 && number <= EntryCount ? number - 1 : -1;
}

PathPortNaming::PathPortNaming(std::function<QStringList()> source) : m_source(std::move(source)) {}

QStringList PathPortNaming::systemPorts()
{
    QStringList paths;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        paths << info.systemLocation();
    const auto rank = [](const QString &path) {
        if (path.contains(QLatin1String("ttyUSB")))
            return 0;
        if (path.contains(QLatin1String("ttyACM")))
            return 1;
        return 2;
    };
    // Order is by rank (ttyUSB, ttyACM, others), then by length, then by text.
    std::stable_sort(paths.begin(), paths.end(), [&](const QString &a, const QString &b) {
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        // ttyS2 before ttyS10
        if (a.size() != b.size())
            return a.size() < b.size();
        return a < b;
    });
    return paths;
}

QStringList PathPortNaming::entries() const
{
    return m_source();
}

std::optional<QString> PathPortNaming::nameForEntry(int position, const QString &text) const
{
    Q_UNUSED(position);
    // The position is ignored and the trimmed text must be absolute, so " /dev/ttyUSB1 " gives
    // "/dev/ttyUSB1" and "ttyUSB1" gives nothing.
    const QString path = text.trimmed();
    if (!path.startsWith(QLatin1Char('/')) || hasControlCharacter(path))
        return std::nullopt;
    return path;
}

int PathPortNaming::positionForName(const QString &name) const
{
    return int(entries().indexOf(name));
}

int PathPortNaming::scanPortCount() const
{
    // The count is at least 1, so with no ports the scan still visits one name, defaultName()'s
    // "/dev/ttyS0".
    return std::max<int>(1, int(entries().size()));
}

QString PathPortNaming::scanPortName(int number) const
{
    const QStringList list = entries();
    // Numbers are 1-based, and one outside the list gives defaultName(). Each call reads the
    // source afresh, so the list can differ between calls.
    return number >= 1 && number <= list.size() ? list.at(number - 1) : defaultName();
}

QString PathPortNaming::defaultName() const
{
    const QStringList list = entries();
    return list.isEmpty() ? QStringLiteral("/dev/ttyS0") : list.first();
}

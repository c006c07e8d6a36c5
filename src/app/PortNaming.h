#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// How the entries of the start window's port list, the stored "comport" value and the ports
// of the automatic scan relate. Windows keeps the designed COM names; Linux uses device paths.
class PortNaming {
public:
    virtual ~PortNaming();

    // The entries the port list offers, in order.
    virtual QStringList entries() const = 0;
    // The port name a picked entry stands for, or nothing when the entry is not a port (the
    // list then shows "ERROR" and nothing changes).
    virtual std::optional<QString> nameForEntry(int position, const QString &text) const = 0;
    // The list position a stored name selects, or -1.
    virtual int positionForName(const QString &name) const = 0;
    // The automatic scan visits ports 1..scanPortCount(), then starts again at 1.
    virtual int scanPortCount() const = 0;
    virtual QString scanPortName(int number) const = 0;
    // Whether the scan starts again at 1 after its last port. Otherwise it ends there and
    // reports that no device answered.
    virtual bool scanRepeats() const = 0;
    // What an empty "comport" means.
    virtual QString defaultName() const = 0;

    // A name as the user reads it: without the device-namespace prefix "\\.\".
    static QString displayName(const QString &name);
    // Whether a name holds a NUL or another control character. No port is named so, and such a
    // name must never reach the serial port component (its lock file cannot take it).
    static bool hasControlCharacter(const QString &name);
    // The policy of the platform the program runs on.
    static std::unique_ptr<PortNaming> forPlatform();
};

// "COM1" ... "COM512"; position 9 and above use the device-namespace form "\\.\COM10".
class WindowsPortNaming : public PortNaming {
public:
    static constexpr int EntryCount = 512;
    static constexpr int ScanPorts = 64;

    QStringList entries() const override;
    std::optional<QString> nameForEntry(int position, const QString &text) const override;
    int positionForName(const QString &name) const override;
    int scanPortCount() const override { return ScanPorts; }
    QString scanPortName(int number) const override { return nameForNumber(number); }
    bool scanRepeats() const override { return true; }
    QString defaultName() const override { return QStringLiteral("COM1"); }

    // Port number n as it is opened and stored: "COM" n up to 9, "\\.\COM" n from 10.
    static QString nameForNumber(int number);
};

// Device paths: the serial devices that exist (USB adapters first, then ACM, then on-board),
// and any absolute path the user types (pseudo-terminals are never listed).
class PathPortNaming : public PortNaming {
public:
    // The source lists the device paths that exist now; it is asked on every call, so a port
    // that appears or vanishes shows at the next look.
    explicit PathPortNaming(std::function<QStringList()> source);

    QStringList entries() const override;
    std::optional<QString> nameForEntry(int position, const QString &text) const override;
    int positionForName(const QString &name) const override;
    int scanPortCount() const override;
    QString scanPortName(int number) const override;
    // The list holds only ports that exist: after the last one every candidate was tried.
    bool scanRepeats() const override { return false; }
    QString defaultName() const override;

    // The serial devices QSerialPortInfo finds, in the order above.
    static QStringList systemPorts();

private:
    std::function<QStringList()> m_source;
};

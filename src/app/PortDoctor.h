#pragma once

#include "PortAccess.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Scheduler;
class SchedulerTimer;
class SerialLink;

// Looks at serial ports one after another for the port help of the start window and
// `brandok-cli doctor`: what the port is (USB vendor and product where known; a path that
// names no serial port is said to be a folder, a file, ...), whether this user may open it,
// whether another program holds it, and whether a device answers the identification on it.
// Every problem comes with one plain sentence of what to do.
//
// A port another program holds is never written to: the holders are looked for before the
// port is opened (a terminal program without exclusive access could otherwise not stop it),
// and the port is opened for this program alone (QSerialPort's lock file and TIOCEXCL).
class PortDoctor : public QObject {
    Q_OBJECT
public:
    struct Finding {
        QString port; // as it is opened ("/dev/ttyUSB0", "COM3")
        QString usb;  // "0403:6001 FTDI, FT232R USB UART"; empty when not a USB port
        bool exists = true;
        bool serialPort = true; // false: a folder, a file, /dev/zero, ... (problems say which)
        bool mayOpen = true;
        bool held = false;    // another program holds it
        QString holder;       // that program, where it can be seen
        int family = -1;      // the identification byte that answered; -1 none
        bool locked = false;  // a device answered with a lock notice
        QString device;       // the device's name, when one answered
        QStringList problems; // what is wrong and what to do, one sentence each
    };

    using LinkFactory = std::function<std::unique_ptr<SerialLink>()>;

    PortDoctor(Scheduler &scheduler, LinkFactory makeLink,
               PortAccess::Identity who = PortAccess::Identity::current(),
               QObject *parent = nullptr);
    ~PortDoctor() override;

    // The ports the system lists, then `extra` ones (a typed path, the stored "comport") that
    // are not among them.
    static QStringList portsToExamine(const QStringList &extra);

    // Examines the ports in order; finished() follows, also for an empty list.
    void examine(const QStringList &ports);
    bool running() const { return m_index >= 0; }
    const QList<Finding> &findings() const { return m_findings; }

    // The findings as lines of text in the interface language.
    static QString reportText(const QList<Finding> &findings);
    // The verdict in one line: how many ports were examined and on which a device answered.
    static QString summaryText(const QList<Finding> &findings);

    // How long the identification is awaited on a port that opened.
    static constexpr int AnswerWaitMs = 1500;
    static constexpr int RepeatMs = 300;

signals:
    // The examination of `port`, number `number` of `count`, begins.
    void examining(const QString &port, int number, int count);
    void portExamined(const PortDoctor::Finding &finding);
    void finished();

private:
    // What to say of a path that names no serial port; empty for a port (or a missing path,
    // which the access check names).
    static QString notASerialPort(PortAccess::Kind kind);
    void next();
    void repeat();
    void received(const QByteArray &bytes);
    void conclude();

    Scheduler &m_scheduler;
    LinkFactory m_makeLink;
    PortAccess::Identity m_who;
    std::unique_ptr<SerialLink> m_link;
    std::unique_ptr<SchedulerTimer> m_timer;
    QStringList m_ports;
    QList<Finding> m_findings;
    Finding m_current;
    QByteArray m_rx;
    qint64 m_startedMs = 0;
    int m_index = -1;
};

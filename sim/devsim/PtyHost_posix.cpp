/*
 * Serves a VirtualDevice on a POSIX pseudo-terminal. open() creates the master and slave pair in
 * raw mode at 9600 baud and watches the master for reads. readMaster() drains the master and feeds
 * the device. The device's transmitter calls transmit(), which queues each reply chunk with its
 * due time. A single-shot precise timer runs flushDue(), which writes every chunk that is due and
 * re-arms the timer for the next one. Time comes from a QElapsedTimer started in the constructor;
 * the device uses the same clock as its time source.
 */
#include "PtyHost.h"

#include "VirtualDevice.h"
#include "VirtualLine.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {
// A request that starts after this much silence begins afresh.
constexpr qint64 IdleResetUs = 50'000;

// Returns 0 for a speed not in the table; lineBaud() passes this on to mean the speed cannot be
// told.
int baudFromSpeed(speed_t speed)
{
    static const struct {
        speed_t speed;
        int baud;
    } table[] = {
        {B1200, 1200},     {B2400, 2400},     {B4800, 4800},     {B9600, 9600},
        {B19200, 19200},   {B38400, 38400},   {B57600, 57600},   {B115200, 115200},
        {B230400, 230400}, {B460800, 460800}, {B500000, 500000}, {B921600, 921600},
    };
    for (const auto &entry : table) {
        if (entry.speed == speed)
            return entry.baud;
    }
    return 0;
}

void printHex(const char *prefix, QByteArrayView bytes)
{
    // Prints the bytes as hex pairs separated by spaces.
    std::fprintf(stderr, "%s %s\n", prefix, bytes.toByteArray().toHex(' ').constData());
}
} // namespace

PtyHost::PtyHost(VirtualDevice &device, QObject *parent)
    : QObject(parent), m_device(device), m_timer(new QTimer(this))
{
    m_clock.start();
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &PtyHost::flushDue);
    m_device.setTimeSource([this] { return nowUs(); });
    m_device.setTransmitter(
        [this](const QByteArray &chunk, qint64 delayUs) { transmit(chunk, delayUs); });
}

PtyHost::~PtyHost()
{
    // Clears the transmitter so the device no longer calls into this destroyed host.
    m_device.setTransmitter({});
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

bool PtyHost::open(QString *error)
{
    // Reports errno from the call that just failed. Descriptors already opened stay open until the
    // destructor closes them.
    const auto fail = [&](const char *what) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QLatin1String(what),
                                                  QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    };
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return fail("posix_openpt");
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return fail("grantpt/unlockpt");
    const char *name = ::ptsname(m_master);
    if (!name)
        return fail("ptsname");
    m_slavePath = QString::fromLocal8Bit(name);
    // Kept open for the host's whole life, so the terminal does not hang up whenever the
    // program closes its side; it also lets the host read the speed the program set.
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0)
        return fail("open slave");
    termios tio{};
    if (::tcgetattr(m_slave, &tio) != 0)
        return fail("tcgetattr");
    ::cfmakeraw(&tio);
    ::cfsetspeed(&tio, B9600);
    if (::tcsetattr(m_slave, TCSANOW, &tio) != 0)
        return fail("tcsetattr");
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PtyHost::readMaster);
    return true;
}

void PtyHost::setWireSpeed(bool on, int fallbackBaud)
{
    m_wireSpeed = on;
    m_fallbackBaud = fallbackBaud > 0 ? fallbackBaud : 9600;
}

int PtyHost::lineBaud() const
{
    termios tio{};
    if (m_slave < 0 || ::tcgetattr(m_slave, &tio) != 0)
        return 0;
    return baudFromSpeed(::cfgetospeed(&tio));
}

void PtyHost::readMaster()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        const qint64 now = nowUs();
        // A gap of more than 50 ms between reads makes the device drop any partial request: reads
        // at 10 ms and 70 ms are 60 ms apart. The first read never triggers this.
        if (m_lastInputUs >= 0 && now - m_lastInputUs > IdleResetUs)
            m_device.lineIdle();
        m_lastInputUs = now;
        // Requests the device logs during this receive() are the ones printed when verbose.
        const qsizetype before = m_device.requestLog().size();
        m_device.receive(QByteArrayView(buffer, n));
        if (m_verbose) {
            const auto &log = m_device.requestLog();
            for (qsizetype i = before; i < log.size(); ++i)
                printHex("<-", log[i]);
        }
    }
}

void PtyHost::transmit(const QByteArray &chunk, qint64 delayUs)
{
    // With 2 ms latency and no device delay, a 12-byte reply at 9600 baud is written 2 ms + 12.5
    // ms after now. If the previous reply is still on the wire, it is written 12.5 ms after that
    // reply ends.
    qint64 due = nowUs() + m_latencyUs + delayUs;
    if (m_wireSpeed) {
        int baud = lineBaud();
        if (baud == 0)
            baud = m_fallbackBaud;
        due = std::max(due, m_wireFreeAtUs) + VirtualLine::wireTimeUs(chunk.size(), baud);
        m_wireFreeAtUs = due;
    }
    // Chunks leave in the order the device sent them, never earlier than asked.
    if (!m_queue.empty())
        due = std::max(due, m_queue.back().dueUs);
    m_queue.push_back({due, chunk});
    armTimer();
}

void PtyHost::flushDue()
{
    const qint64 now = nowUs();
    while (!m_queue.empty() && m_queue.front().dueUs <= now) {
        const QByteArray bytes = m_queue.front().bytes;
        m_queue.pop_front();
        if (m_verbose)
            printHex("->", bytes);
        // On a short write, the unwritten rest of the chunk is dropped after the report.
        const ssize_t written = ::write(m_master, bytes.constData(), size_t(bytes.size()));
        if (written != bytes.size())
            std::fprintf(stderr, "devsim: reply cut short (%zd of %lld bytes)\n", written,
                         static_cast<long long>(bytes.size()));
    }
    armTimer();
}

void PtyHost::armTimer()
{
    // Due times never decrease along the queue, so a running timer is already set for the front
    // chunk or an earlier one.
    if (m_queue.empty() || m_timer->isActive())
        return;
    const qint64 waitUs = std::max<qint64>(0, m_queue.front().dueUs - nowUs());
    // Rounds up to whole milliseconds, for example 1500 µs to 2 ms, so the timer is not set to
    // fire before the chunk is due.
    m_timer->start(int((waitUs + 999) / 1000));
}

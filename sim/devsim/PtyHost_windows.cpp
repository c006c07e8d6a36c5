#include "PtyHost.h"

#include "VirtualDevice.h"

#include <QTimer>

// Windows has no pseudo-terminals. A program that opens COM ports can meet a virtual device
// only through a pair of connected virtual serial ports (a null-modem emulator of the
// com0com kind), with this host serving the pair's other end. That host is not written yet:
// open() says so, and the simulator ends.

PtyHost::PtyHost(VirtualDevice &device, QObject *parent)
    : QObject(parent), m_device(device), m_timer(new QTimer(this))
{
}

PtyHost::~PtyHost() = default;

bool PtyHost::open(QString *error)
{
    *error = QStringLiteral(
        "there are no pseudo-terminals on Windows. To run the program against a virtual "
        "device there, install a pair of connected virtual serial ports (a null-modem "
        "emulator such as com0com) and serve the device on one of them; brandok-devsim "
        "cannot do that yet. The tests and brandok-cli --virtual run the virtual device "
        "without any port.");
    return false;
}

void PtyHost::setWireSpeed(bool on, int fallbackBaud)
{
    m_wireSpeed = on;
    m_fallbackBaud = fallbackBaud > 0 ? fallbackBaud : 9600;
}

int PtyHost::lineBaud() const
{
    return 0;
}

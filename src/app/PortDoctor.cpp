/*
 * Examines ports one at a time and builds a Finding for each. examine seeds the list and calls
 * next, which resolves the name, classifies the path, checks access and looks for a holder. Only
 * then does next open a link and start a repeating timer that resends the identification request;
 * repeat gives up after AnswerWaitMs, and received parses replies. Every path ends in conclude,
 * which closes the link, records and emits the finding, advances m_index and queues next. m_index
 * is -1 while idle, which running() and received rely on.
 */
#include "PortDoctor.h"

#include "DeviceFamily.h"
#include "PortNaming.h"
#include "Scheduler.h"
#include "SerialLink.h"
#include "i18n/BrandRecord.h"
#include "i18n/Edition.h"
#include "link/Frame.h"

#include <QCoreApplication>
#include <QSerialPortInfo>

namespace {
// A port matches by system location or by bare name, so "\\.\COM12" finds the port listed as
// COM12, and a match without a vendor id gives empty text. Ids are four lowercase hex digits:
// vendor 0x10 and product 0xabc give "0010:0abc", then manufacturer and description when present.
QString usbText(const QString &port)
{
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        if (info.systemLocation() != port && info.portName() != PortNaming::displayName(port))
            continue;
        if (!info.hasVendorIdentifier())
            return {};
        QString text = QStringLiteral("%1:%2")
                           .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                           .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
        QStringList names;
        if (!info.manufacturer().isEmpty())
            names << info.manufacturer();
        if (!info.description().isEmpty())
            names << info.description();
        if (!names.isEmpty())
            text += QLatin1Char(' ') + names.join(QStringLiteral(", "));
        return text;
    }
    return {};
}
} // namespace

PortDoctor::PortDoctor(Scheduler &scheduler, LinkFactory makeLink, PortAccess::Identity who,
                       QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_makeLink(std::move(makeLink)),
      m_who(std::move(who)), m_timer(scheduler.createTimer())
{
    // Each timeout either resends the request or ends the port; next() starts the timer and
    // conclude() stops it.
    m_timer->onTimeout = [this] { repeat(); };
}

// Defined out of line, so the std::unique_ptr members for the link and the timer are destroyed in
// this file rather than where the header only declares their types.
PortDoctor::~PortDoctor() = default;

// What to say of a path that names no serial port; empty for a port (or a missing path, which
// the access check names).
QString PortDoctor::notASerialPort(PortAccess::Kind kind)
{
    switch (kind) {
    case PortAccess::Kind::Folder:
        return tr("Ez egy mappa, nem soros port: adja meg a port eszközfájlját (például "
                  "/dev/ttyUSB0).");
    case PortAccess::Kind::File:
        return tr("Ez egy közönséges fájl, nem soros port: adja meg a port eszközfájlját "
                  "(például /dev/ttyUSB0).");
    case PortAccess::Kind::Fifo:
        return tr("Ez egy FIFO vagy socket, nem soros port: adja meg a port eszközfájlját "
                  "(például /dev/ttyUSB0).");
    case PortAccess::Kind::OtherDevice:
        return tr("Ez egy eszközfájl, de nem soros port: adja meg a port eszközfájlját "
                  "(például /dev/ttyUSB0).");
    case PortAccess::Kind::OwnTerminal:
        return tr("Ez a program saját terminálja, nem soros port: adja meg a port "
                  "eszközfájlját (például /dev/ttyUSB0).");
    // A missing path gets no sentence here, so next() goes on to evaluate, whose exists=false
    // brings the missing-port sentence.
    case PortAccess::Kind::Missing:
    case PortAccess::Kind::SerialPort:
        break;
    }
    return {};
}

QStringList PortDoctor::portsToExamine(const QStringList &extra)
{
    QStringList ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
#ifdef Q_OS_WIN
        ports << info.portName();
#else
        ports << info.systemLocation();
#endif
    }
    // System ports come first. An extra name is added once and only if it is non-empty and has no
    // control character: extra {"", "/dev/ttyUSB0", "/tmp/p"} with /dev/ttyUSB0 listed adds only
    // "/tmp/p".
    for (const QString &name : extra)
        if (!name.isEmpty() && !PortNaming::hasControlCharacter(name) && !ports.contains(name))
            ports << name;
    return ports;
}

void PortDoctor::examine(const QStringList &ports)
{
    // This starts synchronously: with an empty list, next() emits finished() before examine
    // returns and m_index goes back to -1.
    m_ports = ports;
    m_findings.clear();
    m_index = 0;
    next();
}

void PortDoctor::next()
{
    if (m_index >= m_ports.size()) {
        m_index = -1;
        emit finished();
        return;
    }
    m_current = Finding();
    m_current.port = PortAccess::resolved(m_ports.at(m_index));
    emit examining(m_current.port, m_index + 1, int(m_ports.size()));
    m_current.usb = usbText(m_current.port);
    // Checks run in order of cost and each failure concludes the port: kind, then access, then
    // holder, then the device's answer.
    if (const QString notAPort = notASerialPort(PortAccess::kindOf(m_current.port));
        !notAPort.isEmpty()) {
        m_current.serialPort = false;
        m_current.problems << notAPort;
        return conclude();
    }
#ifdef Q_OS_WIN
    const PortAccess::Verdict access; // Windows: every user may open a port no program holds
#else
    const PortAccess::Verdict access = PortAccess::evaluate(m_current.port, m_who);
#endif
    m_current.exists = access.exists;
    m_current.mayOpen = access.mayOpen;
    if (!access.exists) {
        m_current.problems << tr("A port nem létezik: csatlakoztassa az eszközt, vagy válasszon "
                                 "másik portot.");
        return conclude();
    }
    if (!access.mayOpen) {
        // The verdict chooses the sentence. A member whose login is older gets no command, and the
        // usermod command comes with logging in again. The chmod command stands alone, and a
        // verdict without any command points to the administrator.
        if (access.memberNotActive)
            m_current.problems << tr("Ön tagja a(z) %1 csoportnak, de még a belépése előtti "
                                     "bejelentkezéssel fut: jelentkezzen ki, majd be.")
                                      .arg(access.group);
        else if (!access.fix.isEmpty() && access.afterLogin)
            m_current.problems << tr("Ez a felhasználó nem nyithatja meg a portot: futtassa a "
                                     "„%1” parancsot, majd jelentkezzen ki és be.")
                                      .arg(access.fix);
        else if (!access.fix.isEmpty())
            m_current.problems << tr("Ez a felhasználó nem nyithatja meg a portot: futtassa a "
                                     "„%1” parancsot.")
                                      .arg(access.fix);
        else
            m_current.problems << tr("Ez a felhasználó nem nyithatja meg a portot: kérjen "
                                     "hozzáférést a gép rendszergazdájától.");
        return conclude();
    }
    // A holder first: nothing goes into a port another program has open.
    m_current.holder = PortAccess::holder(m_current.port);
    m_link = m_makeLink();
    connect(m_link.get(), &SerialLink::received, this, &PortDoctor::received);
    m_link->setBaudRate(9600);
    // A holder found beforehand skips opening. A failed open also counts as held, and /proc is
    // searched again so the sentence can name the program when one is found.
    if (!m_current.holder.isEmpty() || !m_link->open(m_current.port)) {
        m_current.held = true;
        if (m_current.holder.isEmpty())
            m_current.holder = PortAccess::holder(m_current.port);
        m_current.problems << (m_current.holder.isEmpty()
                                   ? tr("Egy másik program használja a portot: zárja be azt a "
                                        "programot, majd próbálja újra.")
                                   : tr("A(z) %1 program használja a portot: zárja be, majd "
                                        "próbálja újra.")
                                         .arg(m_current.holder));
        return conclude();
    }
    m_rx.clear();
    m_startedMs = m_scheduler.elapsedMs();
    m_link->write(Frame::readByte(255));
    // Timing: the request goes out at 0 ms and is resent at about 300, 600, 900 and 1200 ms. The
    // tick near 1500 ms reaches AnswerWaitMs and concludes with the no-answer sentence.
    m_timer->setSingleShot(false);
    m_timer->start(RepeatMs);
}

void PortDoctor::repeat()
{
    if (m_scheduler.elapsedMs() - m_startedMs >= AnswerWaitMs) {
        m_current.problems << tr("Nem válaszolt eszköz az azonosításra: ellenőrizze, hogy az "
                                 "eszköz be van-e kapcsolva, és a kábele ebbe a portba "
                                 "csatlakozik-e.");
        return conclude();
    }
    m_link->write(Frame::readByte(255));
}

void PortDoctor::received(const QByteArray &bytes)
{
    // Bytes that arrive while idle, or after conclude() has dropped the link, are ignored.
    if (m_index < 0 || !m_link)
        return;
    m_rx.append(bytes);
    // Every offset is tried, so noise or a partial frame ahead of a reply does not hide it. A
    // window counts only if it starts with ReplyMarker and passes checkFrame. Valid frames that
    // are neither a lock notice nor carry 255 in byte 2 are passed over.
    for (qsizetype i = 0; i + Frame::FrameSize <= m_rx.size(); ++i) {
        const QByteArrayView frame = QByteArrayView(m_rx).sliced(i, Frame::FrameSize);
        if (std::uint8_t(frame[0]) != Frame::ReplyMarker ||
            Frame::checkFrame(frame) != Frame::FrameCheck::Ok)
            continue;
        if (Frame::isLockNotice(frame)) {
            m_current.locked = true;
            m_current.device = tr("zárolt eszköz");
            return conclude();
        }
        if (std::uint8_t(frame[2]) == 255) {
            // Byte 3 becomes the family. Without a recognised name the device reads as unknown
            // with that number: 7 gives "ismeretlen eszköz (7)".
            m_current.family = std::uint8_t(frame[3]);
            m_current.device = DeviceFamily::recognisedName(
                m_current.family, BrandRecord::forCode(Edition{}.brandCode));
            if (m_current.device.isEmpty())
                m_current.device = tr("ismeretlen eszköz (%1)").arg(m_current.family);
            return conclude();
        }
    }
    // Without a reply the buffer keeps growing. Past 4096 bytes only the last FrameSize bytes
    // stay, enough to hold the start of a frame cut off at the end.
    if (m_rx.size() > 4096)
        m_rx = m_rx.right(Frame::FrameSize);
}

void PortDoctor::conclude()
{
    m_timer->stop();
    if (m_link) {
        // The link's signals are cut before close, so received() is not reached while the link
        // goes away.
        m_link->disconnect(this);
        m_link->close();
        m_link.reset();
    }
    m_findings.append(m_current);
    emit portExamined(m_current);
    ++m_index;
    // Out of the link's receive handler before the next port opens.
    QMetaObject::invokeMethod(this, &PortDoctor::next, Qt::QueuedConnection);
}

QString PortDoctor::reportText(const QList<Finding> &findings)
{
    if (findings.isEmpty())
        return tr("Nem található soros port: csatlakoztassa az USB-soros átalakítót, vagy adja "
                  "meg a port elérési útját.") +
               QLatin1Char('\n');
    const QString yes = tr("igen");
    const QString no = tr("nem");
    QString out;
    for (const Finding &f : findings) {
        out += PortNaming::displayName(f.port) + QLatin1Char('\n');
        out += QStringLiteral("  ") +
               tr("USB: %1").arg(f.usb.isEmpty() ? tr("nincs adat") : f.usb) + QLatin1Char('\n');
        // Example for a port that opened and answered: the display name, the USB line,
        // "Megnyithatja: igen", "Más program használja: nem", "Eszköz: <name>", then "Rendben.".
        // The held line needs mayOpen, and the device line also needs the port not to be held.
        if (f.exists && f.serialPort) {
            out += QStringLiteral("  ") + tr("Megnyithatja: %1").arg(f.mayOpen ? yes : no) +
                   QLatin1Char('\n');
            if (f.mayOpen)
                out += QStringLiteral("  ") +
                       tr("Más program használja: %1").arg(f.held ? yes : no) + QLatin1Char('\n');
            if (f.mayOpen && !f.held)
                out += QStringLiteral("  ") +
                       tr("Eszköz: %1").arg(f.device.isEmpty() ? tr("nem válaszolt") : f.device) +
                       QLatin1Char('\n');
        }
        for (const QString &p : f.problems)
            out += QStringLiteral("  ! ") + p + QLatin1Char('\n');
        if (f.problems.isEmpty())
            out += QStringLiteral("  ") + tr("Rendben.") + QLatin1Char('\n');
    }
    return out;
}

QString PortDoctor::summaryText(const QList<Finding> &findings)
{
    if (findings.isEmpty())
        return tr("Nem található soros port.");
    QStringList answered;
    // A locked device counts as answered because its device text is set. Three findings with a
    // device on \\.\COM12 list it as "COM12 (<name>)" after the count 3.
    for (const Finding &f : findings)
        if (!f.device.isEmpty())
            answered << QStringLiteral("%1 (%2)").arg(PortNaming::displayName(f.port), f.device);
    if (answered.isEmpty())
        return tr("Kész: %1 port megvizsgálva, egyiken sem válaszolt eszköz.").arg(findings.size());
    return tr("Kész: %1 port megvizsgálva. Eszköz válaszolt: %2.")
        .arg(findings.size())
        .arg(answered.join(QStringLiteral(", ")));
}

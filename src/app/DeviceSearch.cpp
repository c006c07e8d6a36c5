/*
 * Searches for a device on a serial port by sending identification requests and reading the code
 * byte of each answer frame, stepping a state machine once per poll tick. The poll tick first
 * releases or reopens the port according to whether the state is Idle, skips ticks after each good
 * frame, then lets pollStep act on the state: identify and switch speed, close and reopen the
 * stored port, or scan numbered ports. Received bytes pass through the frame assembler to
 * frameReceived, which counts them and hands an identification code to recognise or
 * recogniseCompact. A recognised code stops the progress animation and leads, directly or through
 * the 1300 ms open-window timer, to openWindowRequested.
 */
#include "DeviceSearch.h"

#include "DeviceFamily.h"
#include "PortNaming.h"
#include "Scheduler.h"
#include "SerialLink.h"
#include "SettingsStore.h"
#include "link/Frame.h"

namespace {
const QString OtherModule = QStringLiteral("Other module!");
const QString QZenName = QStringLiteral("Q-ZEN");
} // namespace

DeviceSearch::DeviceSearch(SerialLink &link, Scheduler &scheduler, SettingsStore &settings,
                           const PortNaming &naming, BrandRecord brand, QObject *parent)
    : QObject(parent), m_link(link), m_settings(settings), m_naming(naming),
      m_brand(std::move(brand)), m_pollTimer(scheduler.createTimer()),
      m_progressTimer(scheduler.createTimer()), m_openWindowTimer(scheduler.createTimer())
{
    m_pollTimer->onTimeout = [this] { pollTick(); };
    m_progressTimer->onTimeout = [this] { progressTick(); };
    // Single-shot, so startDevice and tryOut each get exactly one delayed openWindowTimeout; the
    // poll and progress timers repeat.
    m_openWindowTimer->setSingleShot(true);
    m_openWindowTimer->onTimeout = [this] { openWindowTimeout(); };
    connect(&m_link, &SerialLink::received, this, &DeviceSearch::received);
}

DeviceSearch::~DeviceSearch() = default;

QByteArray DeviceSearch::compactSecondRequest()
{
    return Frame::encode(0xA0, 0xFE, 0x00, 0x00);
}

// Only turning compact on sets a speed; turning it off leaves whatever baud was last set.
void DeviceSearch::setCompact(bool compact)
{
    m_compact = compact;
    if (compact)
        setBaudRate(m_settings.read(QStringLiteral("mode")) == QLatin1String("KELPO") ? 4800
                                                                                      : 9600);
}

bool DeviceSearch::opensWindow(int code) const
{
    return m_compact ? DeviceFamily::opensCompactWindow(code) : DeviceFamily::opensWindow(code);
}

void DeviceSearch::startTimers()
{
    m_pollTimer->start(FirstPollMs);
    m_progressTimer->start(ProgressMs);
}

bool DeviceSearch::progressRunning() const
{
    return m_progressTimer->isActive();
}

void DeviceSearch::setBaudRate(int baud)
{
    m_baud = baud;
    m_link.setBaudRate(baud);
}

// The speed goes to the link before the open, so a port reached by scan or reconnect starts at
// m_baud, the value setGps last chose.
void DeviceSearch::openPort(const QString &name)
{
    m_portName = name;
    m_link.setBaudRate(m_baud);
    openLink();
}

void DeviceSearch::openLink()
{
    // A refused name is never opened; m_refusedPortName clears on the next acceptable name, so
    // going back to the bad one reports it again.
    if (PortNaming::hasControlCharacter(m_portName)) {
        // Said once per name: the search comes back to the stored port again and again.
        if (m_refusedPortName != m_portName) {
            m_refusedPortName = m_portName;
            emit errorMessage(controlCharacterMessage());
        }
        return;
    }
    m_refusedPortName.clear();
    m_link.open(m_portName);
}

QString DeviceSearch::controlCharacterMessage()
{
    return tr("A port neve vezérlőkaraktert tartalmaz, ilyen nevű port nem nyitható meg. "
              "Válasszon portot a listából, vagy írja be az eszköz elérési útját.");
}

// gpsChanged fires only on a real change, but the port is closed and reopened at the new speed
// every time, which is how SwitchSpeed alternates 9600 and 4800.
void DeviceSearch::setGps(bool checked)
{
    if (m_gps != checked) {
        m_gps = checked;
        emit gpsChanged(checked);
    }
    m_link.close();
    setBaudRate(checked ? 4800 : 9600);
    openLink();
}

void DeviceSearch::pickPortEntry(int position, const QString &text)
{
    const auto name = m_naming.nameForEntry(position, text);
    if (!name) {
        emit errorMessage(PortNaming::hasControlCharacter(text) ? controlCharacterMessage()
                                                                : QStringLiteral("ERROR"));
        return;
    }
    // ReconnectClose makes the next two poll steps close the port and reopen it under the stored
    // name.
    m_settings.write(QStringLiteral("comport"), *name);
    m_state = ReconnectClose;
    startProgress();
    emit scanButtonEnabled(true);
}

void DeviceSearch::startScan()
{
    emit scanButtonEnabled(false);
    // Each port takes three poll steps (open, send, check), so at 150 ms a port is tried in 450 ms
    // unless a good frame adds pause ticks.
    m_scanPort = 1;
    m_scanAnswered = false;
    startProgress();
    m_state = ScanOpen;
    emit scanRunning(true);
}

void DeviceSearch::cancelScan()
{
    if (!scanning())
        return;
    m_link.close();
    endScan();
}

// Back to the port the user had chosen: reconnect with the stored name.
void DeviceSearch::endScan()
{
    m_state = ReconnectClose;
    m_scanPort = 1;
    emit scanButtonEnabled(true);
    emit scanRunning(false);
}

void DeviceSearch::setSearchWord(const QString &word)
{
    setStatusText(word);
}

void DeviceSearch::restartProgress()
{
    setStatusText(QString());
    m_progressPhase = 0;
    startProgress();
}

bool DeviceSearch::startDevice()
{
    if (!opensWindow(m_family))
        return false;
    m_openWindowTimer->start(OpenWindowMs);
    emit startButtonsEnabled(false);
    m_link.close();
    return true;
}

void DeviceSearch::tryOut(int family)
{
    // Unlike startDevice, nothing is checked and the port stays open; openWindowTimeout does
    // nothing for a code that opens no window.
    m_family = family;
    m_openWindowTimer->start(OpenWindowMs);
}

void DeviceSearch::openWindowTimeout()
{
    m_openWindowTimer->stop();
    if (!opensWindow(m_family))
        return;
    // Clearing drops half a frame so it cannot merge with later bytes; Idle then makes the next
    // poll tick close the port.
    m_assembler.clear();
    // The GPRS-CID module's page works on the search's own port, which stays open.
    if (m_state != GprsCid)
        m_state = Idle;
    emit openWindowRequested(m_family);
}

void DeviceSearch::pollTick()
{
    // The port is closed once on entering Idle and reopened by name once on leaving it;
    // m_portReleased records which was done last.
    if (m_state == Idle && !m_portReleased) {
        m_link.close();
        m_portReleased = true;
    } else if (m_state != Idle && m_portReleased) {
        m_portReleased = false;
        m_link.open(m_portName);
    }
    // The first tick comes FirstPollMs (3000 ms) after startTimers; from then on the interval is
    // PollMs.
    if (m_pollTimer->interval() != PollMs)
        m_pollTimer->setInterval(PollMs);
    // After a good frame pollStep is skipped for three ticks, 450 ms.
    if (m_pauseCount > 0) {
        --m_pauseCount;
        return;
    }
    pollStep();
}

void DeviceSearch::sendIdentification()
{
    m_link.write(Frame::readByte(255));
}

void DeviceSearch::pollStep()
{
    // m_tx counts poll steps, including Idle and GprsCid steps that send nothing.
    ++m_tx;
    emit countersChanged(m_tx, m_rx, m_bad);
    switch (m_state) {
    case Idle:
        break;
    case Identify:
        if (m_compact) {
            // m_identifyTicks cycles 0-7: steps 0-3 send the identification request, 4-7 the
            // second request, then it wraps.
            const bool first = m_identifyTicks < CompactRequestTicks;
            m_identifyTicks = (m_identifyTicks + 1) % (2 * CompactRequestTicks);
            if (first)
                sendIdentification();
            else
                m_link.write(compactSecondRequest());
        } else if (++m_identifyTicks >= IdentifyTicks) {
            // Reached on the fifth identify step, after requests on ticks 1-4, so with SwitchSpeed
            // one speed cycle takes six steps, 900 ms.
            m_identifyTicks = 0;
            m_state = SwitchSpeed;
        } else {
            sendIdentification();
        }
        break;
    case SwitchSpeed:
        // The speed flips only while no code has answered (family 0); once a code is known,
        // polling stays at the current speed.
        if (m_family == 0)
            setGps(!m_gps);
        m_identifyTicks = 0;
        m_state = Identify;
        break;
    case GprsCid:
        break;
    case ReconnectClose:
        m_link.close();
        m_state = ReconnectOpen;
        break;
    case ReconnectOpen: {
        QString name = m_settings.read(QStringLiteral("comport"));
        if (name.isEmpty())
            name = m_naming.defaultName();
        openPort(name);
        emit portNameShown(name);
        m_identifyTicks = 0;
        m_state = Identify;
        break;
    }
    case ScanOpen:
        m_state = ScanSend;
        openPort(m_naming.scanPortName(m_scanPort));
        break;
    case ScanSend:
        m_state = ScanCheck;
        sendIdentification();
        break;
    case ScanCheck:
        m_state = ScanOpen;
        m_link.close();
        // An answer makes the scanned port the stored one and ReconnectClose reconnects to it;
        // when nameForEntry gives no name, nothing is stored or selected but the scan still ends.
        if (m_scanAnswered) {
            m_state = ReconnectClose;
            const int position = m_scanPort - 1;
            const QStringList entries = m_naming.entries();
            const QString text = position < entries.size() ? entries.at(position) : QString();
            if (const auto name = m_naming.nameForEntry(position, text)) {
                m_settings.write(QStringLiteral("comport"), *name);
                emit portEntrySelected(position);
            }
            emit scanButtonEnabled(true);
            emit scanRunning(false);
        } else if (++m_scanPort > m_naming.scanPortCount()) {
            m_scanPort = 1;
            if (!m_naming.scanRepeats()) {
                endScan();
                emit scanFoundNothing();
            }
        }
        break;
    }
}

void DeviceSearch::received(const QByteArray &bytes)
{
    if (const auto frame = m_assembler.add(bytes))
        frameReceived(*frame);
}

void DeviceSearch::frameReceived(const QByteArray &frame)
{
    // Every assembled frame counts as received; only a bad complement also counts as bad, and any
    // other failed check is dropped without a count.
    ++m_rx;
    switch (Frame::checkFrame(frame)) {
    case Frame::FrameCheck::Ok:
        break;
    case Frame::FrameCheck::BadComplement:
        ++m_bad;
        emit countersChanged(m_tx, m_rx, m_bad);
        return;
    default:
        emit countersChanged(m_tx, m_rx, m_bad);
        return;
    }
    emit countersChanged(m_tx, m_rx, m_bad);
    m_pauseCount = PauseTicks;
    // The code is byte 3; in the scan states only 11-253 counts as an answer, so 0-10, 254 and 255
    // are ignored.
    const int data = std::uint8_t(frame.at(3));
    if (m_state == Identify) {
        m_family = data;
        emit familyShown(data);
        if (m_compact)
            recogniseCompact(data);
        else
            recognise(data);
    } else if ((m_state == ScanSend || m_state == ScanCheck) && data > 10 && data < 254) {
        m_scanAnswered = true;
    }
}

void DeviceSearch::recognise(int code)
{
    // With ALL, Q-ZEN (71) becomes Model1 (72): the label is set to "Other module!" and at once
    // replaced by "Q-ZEN" below. Without ALL, 71 has no name and opens no window, so the search
    // continues.
    const bool all = m_deviceFilter == QLatin1String("ALL");
    if (all && code == DeviceFamily::QZen) {
        m_family = code = DeviceFamily::Model1;
        setStatusText(OtherModule);
        emit qzenRecognised();
    }
    if (code == DeviceFamily::Model1 && all && m_statusText == OtherModule)
        setStatusText(QZenName);
    else if (const QString name = DeviceFamily::recognisedName(code, m_brand); !name.isEmpty())
        setStatusText(name);
    // Only 62 and 72-76 enable the start buttons; any other code leaves the progress animation
    // running.
    if (DeviceFamily::opensWindow(code)) {
        stopProgress();
        emit startButtonsEnabled(true);
        emit tryOutButtonsEnabled(false);
    }
}

// A module of the older line opens its window without a start button; any other code (62 and
// 72-76 of the full edition among them) is only shown as a number and the search goes on.
void DeviceSearch::recogniseCompact(int code)
{
    if (!DeviceFamily::opensCompactWindow(code))
        return;
    setStatusText(DeviceFamily::compactStatusText(code));
    stopProgress();
    m_assembler.clear();
    // In GprsCid pollStep sends nothing and pollTick keeps the port open, since the state is not
    // Idle.
    if (code == DeviceFamily::GprsCid) {
        m_state = GprsCid;
    } else {
        // The device window opens its own port on this one: let it go now.
        m_state = Idle;
        m_link.close();
        // Marked released so the next poll tick does not close the port again.
        m_portReleased = true;
    }
    emit openWindowRequested(code);
}

void DeviceSearch::setStatusText(const QString &text)
{
    // Emits only on a change, so repeated answers with the same name do not emit again.
    if (m_statusText == text)
        return;
    m_statusText = text;
    emit statusTextChanged(text);
}

void DeviceSearch::startProgress()
{
    if (!m_progressTimer->isActive())
        m_progressTimer->start(ProgressMs);
}

void DeviceSearch::stopProgress()
{
    m_progressTimer->stop();
}

void DeviceSearch::progressTick()
{
    if (m_progressPhase == 0) {
        if (m_statusText.isEmpty() || m_statusText == QLatin1String("???"))
            return;
        m_progressBase = m_statusText;
    }
    QString text = m_progressBase;
    if (m_state == ScanOpen || m_state == ScanSend || m_state == ScanCheck)
        text += QLatin1Char(' ') + QString::number(m_scanPort);
    text += QString(m_progressPhase, QLatin1Char('.'));
    setStatusText(m_progressPhase == 0 ? QString() : text);
    m_progressPhase = m_progressPhase >= 5 ? 1 : m_progressPhase + 1;
}

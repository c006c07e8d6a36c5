#include "CommandEngine.h"

#include "CallerList.h"
#include "EngineExchange.h"
#include "Frame.h"
#include "MemoryImage.h"
#include "app/Clock.h"
#include "app/PortNaming.h"
#include "app/Scheduler.h"
#include "app/SerialLink.h"

#include <QStringEncoder>

namespace {
constexpr int FastBaud = 256000;
constexpr int BlockTransmissionLimit = 30;
constexpr int ContactIdFirstBlock = 0x3400;
constexpr int ContactIdEndBlock = 0x3480;
constexpr int ServerFirstBlock = 0x3500;
constexpr int ServerReadEndBlock = 0x3504;
constexpr int ServerWriteBlocks = 5;
constexpr int ContactIdWriteBlocks = 128;
constexpr int ConfigurationBlocks = 7;
constexpr int SecurityBlockAddress = 96;
constexpr int SecurityCodeOffset = 192;
constexpr int SecurityCodeMaxLength = 30;

bool isCommunicatorWithServerTable(int type)
{
    return type == 72 || type == 73 || type == 75 || type == 76;
}
} // namespace

CommandEngine::CommandEngine(SerialLink &link, Scheduler &scheduler, const Clock &clock,
                             MemoryImage &image, Environment environment, QObject *parent)
    : QObject(parent), m_link(link), m_clock(clock), m_image(image), m_env(std::move(environment)),
      m_timer(scheduler.createTimer()), m_unlockTimer(scheduler.createTimer())
{
    m_timer->onTimeout = [this] { tick(); };
    m_unlockTimer->setSingleShot(true);
    m_unlockTimer->onTimeout = [this] { unlockTimeout(); };
    connect(&m_link, &SerialLink::received, this, &CommandEngine::received);
}

CommandEngine::~CommandEngine() = default;

void CommandEngine::start()
{
    m_timer->start(tickIntervalMs());
}

int CommandEngine::tickIntervalMs() const
{
    return m_link.baudRate() == FastBaud ? 5 : 50;
}

void CommandEngine::setContactIdOption(bool on)
{
    if (m_contactIdOption == on)
        return;
    m_contactIdOption = on;
    emit contactIdOptionChanged(on);
}

MemoryImage &CommandEngine::transferImage()
{
    return m_readImage ? *m_readImage : m_image;
}

void CommandEngine::addExchange(EngineExchange *exchange)
{
    m_exchanges.append(exchange);
}

EngineExchange *CommandEngine::exchangeFor(int code) const
{
    for (EngineExchange *exchange : m_exchanges)
        if (exchange->handles(code))
            return exchange;
    return nullptr;
}

void CommandEngine::send(const QByteArray &bytes)
{
    m_link.write(bytes);
}

// --- timer -------------------------------------------------------------------------------

void CommandEngine::tick()
{
    if (m_suspendedCode != 0)
        return;
    if (!m_env.portReleased())
        return;
    if (m_versionMessageState == 1) {
        m_versionMessageState = 0;
        emit message(tr("Modul firmware verzió: ") + QString::number(m_firmware / 10) +
                     QLatin1Char('.') + QString::number(m_firmware % 10));
    }
    if (m_code != Idle) {
        if (!m_link.isOpen()) {
            m_portOpenFlag = true;
            const QString name = m_env.portName();
            m_link.open(name);
            emit statusText(0, PortNaming::displayName(name));
        }
        if (m_timer->interval() != tickIntervalMs())
            m_timer->setInterval(tickIntervalMs());
        if (m_replyTimeout > 0) {
            --m_replyTimeout;
        } else {
            m_rx.clear();
            step();
            ++m_resendCount;
            emit resendCountChanged(m_resendCount);
        }
    } else if (m_link.isOpen()) {
        if (m_replyTimeout > 0) {
            --m_replyTimeout;
        } else {
            m_portOpenFlag = false;
            m_link.setBaudRate(m_env.gpsChecked() ? 4800 : 9600);
            m_link.close();
        }
    }
}

// --- commands ------------------------------------------------------------------------------

void CommandEngine::startCommand(int code, bool stepNow)
{
    m_code = code;
    if (stepNow)
        step();
}

void CommandEngine::checkVersion(bool showMessage)
{
    if (showMessage)
        m_versionMessageState = 2;
    startCommand(VersionCheck, true);
}

void CommandEngine::startTransfer(int code, int blockIndex, int progressMax, bool stepNow)
{
    m_code = code;
    m_blockIndex = blockIndex;
    m_progress = 0;
    m_progressMax = progressMax;
    m_rx.clear();
    emit transferButtonsEnabled(false);
    emit progressChanged(0, m_progressMax);
    emit progressVisible(true);
    // Given while another exchange ran, the first step goes at once; otherwise on a tick.
    if (stepNow)
        step();
}

void CommandEngine::readAll()
{
    const bool busy = m_code != Idle;
    if (!m_env.serviceMode())
        setContactIdOption(true);
    // The read fills an image of its own; the session's image changes only when it completes.
    m_readImage = std::make_unique<MemoryImage>();
    emit statusText(3, tr("Összes adat kiolvasása folyamatban..."));
    m_statusBank = false;
    m_followUp = 0;
    m_sendCounter = 0;
    if (m_deviceType == 100) {
        startTransfer(ReadRecords, 0, 256, busy);
    } else if (m_firmware < 73) {
        m_address = 0;
        m_remaining = 1024;
        startTransfer(ReadBytes, 0, 1024, busy);
    } else {
        m_replyTimeout = 2;
        startTransfer(ReadBlocks, 0, 10, busy);
    }
}

void CommandEngine::sendAll()
{
    const bool busy = m_code != Idle;
    if (!m_env.serviceMode())
        setContactIdOption(true);
    emit statusText(3, tr("Összes adat elküldése folyamatban..."));
    m_env.prepareSend(m_image);
    m_statusBank = false;
    m_readImage.reset();
    m_followUp = 0;
    m_sendCounter = 0;
    m_writeAll = true;
    if (m_firmware < 73) {
        m_address = 0;
        m_remaining = 1024;
        startTransfer(WriteBytes, 0, 1024, busy);
    } else {
        m_replyTimeout = 2;
        startTransfer(WriteBlocks, 0, 10, busy);
    }
}

void CommandEngine::pstnSend()
{
    const bool busy = m_code != Idle;
    m_env.prepareSend(m_image);
    m_lineOnly = true;
    m_writeAll = true;
    m_followUp = 0;
    m_address = 94;
    m_remaining = 2;
    startTransfer(WriteBytes, 94, 2, busy);
}

void CommandEngine::readCallerList()
{
    const bool busy = m_code != Idle;
    emit callerListButtonsEnabled(false);
    m_replyTimeout = 2;
    startTransfer(ReadCallerList, CallerList::FirstBlockAddress, 64, busy);
}

void CommandEngine::writeCallerList()
{
    const bool busy = m_code != Idle;
    m_env.prepareCallerList(m_image);
    emit callerListButtonsEnabled(false);
    m_replyTimeout = 2;
    startTransfer(WriteCallerList, CallerList::FirstBlockAddress, 64, busy);
}

void CommandEngine::restart()
{
    startCommand(Restart, true);
}

void CommandEngine::startClock(bool clockOnly)
{
    emit statusText(3, tr("Óra szinkronizálása a PC órájával folyamatban..."));
    m_clockOnly = clockOnly;
    m_followUp = 0;
    startCommand(SetClock, true);
}

void CommandEngine::synchroniseClock()
{
    startClock(true);
}

void CommandEngine::monitorOn()
{
    startCommand(MonitorOn, true);
}
void CommandEngine::monitorOff()
{
    startCommand(MonitorOff, true);
}

void CommandEngine::outputTest(int output)
{
    m_outputNumber = output;
    m_replyTimeout = 1;
    m_code = OutputTest;
}

void CommandEngine::heartbeatTest()
{
    startCommand(HeartbeatTest, true);
}

void CommandEngine::testCall(int number)
{
    m_testCallNumber = number;
    startCommand(TestCall, true);
}

QString CommandEngine::changeSecurityCode(const QString &oldCode, const QString &newCode,
                                          const QString &repeat)
{
    if (repeat.size() > SecurityCodeMaxLength)
        return QStringLiteral("Code is to Long");
    if (newCode != repeat)
        return QStringLiteral("BAD repeat Code");
    QStringEncoder encoder("windows-1250");
    m_oldSecurityCode = encoder.encode(oldCode);
    m_newSecurityCode = encoder.encode(newCode);
    startCommand(CheckSecurityCode, true);
    return {};
}

void CommandEngine::eraseLogs()
{
    startCommand(EraseEventLog, true);
}
void CommandEngine::developerSend256()
{
    startCommand(Send256, true);
}

void CommandEngine::developerRead256()
{
    if (!m_link.isOpen()) {
        m_portOpenFlag = true;
        m_link.open(m_env.portName());
    }
    send(Frame::readBlock(224));
    m_replyTimeout = 50;
}

void CommandEngine::developerRs232Call(int number)
{
    m_testCallNumber = number;
    m_replyTimeout = 10;
    m_code = Rs232Call;
}

void CommandEngine::phoneLineReset()
{
    if (!m_link.isOpen()) {
        m_portOpenFlag = true;
        m_link.open(m_env.portName());
    }
    send(Frame::blockPacket(Frame::Command::WriteBlock, 0, 0xE0, QByteArray(256, char(0xFF))));
    m_rx.clear();
    m_replyTimeout = 50;
}

void CommandEngine::unlockTimeout()
{
    m_unlockTimer->stop();
    emit securityCodeRequested();
}

void CommandEngine::submitSecurityCode(const QString &code)
{
    if (code.isEmpty() || m_suspendedCode == 0)
        return;
    if (!m_link.isOpen()) {
        m_portOpenFlag = true;
        m_link.open(m_env.portName());
    }
    QStringEncoder encoder("windows-1250");
    const QByteArray codeBytes = encoder.encode(code);
    send(Frame::unlock(codeBytes));
    m_rx.clear();
    m_replyTimeout = 50;
    m_suspendedCode = 0;
    step();
}

// --- step --------------------------------------------------------------------------------

void CommandEngine::step()
{
    m_replyTimeout = m_link.baudRate() == FastBaud ? 3 : 50;
    if (m_demoMode) {
        m_code = Idle;
        return;
    }
    if (!m_link.isOpen())
        return;

    switch (m_code) {
    case HeartbeatTest:
        send(Frame::heartbeatTest());
        m_code = Idle;
        break;
    case OutputTest:
        send(Frame::outputTest(std::uint8_t(m_outputNumber)));
        break;
    case MonitorOn:
        send(Frame::monitor(true));
        break;
    case MonitorOff:
        send(Frame::monitor(false));
        break;
    case StartAction: {
        const int mode = m_startMode;
        m_code = Idle;
        if (mode == 0) {
            m_startMode = 255;
            readAll();
            step();
        } else if (mode == 1) {
            m_startMode = 255;
            emit sendAllRequested();
        }
        break;
    }
    case VersionCheck:
        m_link.setBaudRate(m_env.gpsChecked() ? 4800 : 9600);
        send(Frame::readByte(254));
        emit statusText(3, tr("GSM ellenőrzése"));
        break;
    case ReadBytes:
        send(m_statusBank ? Frame::readStatus(std::uint8_t(m_address))
                          : Frame::readByte(std::uint16_t(m_address)));
        break;
    case WriteBytes: {
        m_replyTimeout = 15;
        const int index = m_blockIndex;
        const bool skipped = index == 75 || index == 254 || index == 255 ||
                             (index >= 384 && index <= 399 && !m_companyField);
        if (skipped) {
            // Nothing goes out for a skipped byte; the next timeout moves on.
            ++m_blockIndex;
            ++m_address;
            --m_remaining;
            m_rx.clear();
            if (m_remaining <= 0)
                endOfConfigurationWrite();
            break;
        }
        send(Frame::writeByte(std::uint16_t(m_address), m_image.at(index)));
        break;
    }
    case ReadBlocks:
        send(Frame::readBlock(std::uint16_t(m_blockIndex)));
        m_replyTimeout = 50;
        if (++m_sendCounter >= BlockTransmissionLimit)
            abandonBlockTransfer();
        break;
    case ReadContactIdTable:
    case ReadServerTable:
    case ReadCallerList:
        send(Frame::readBlock(std::uint16_t(m_blockIndex)));
        break;
    case ReadRecords:
        send(Frame::readRecord(std::uint8_t(m_blockIndex)));
        m_replyTimeout = 10;
        break;
    case WriteBlocks: {
        const QByteArray packet =
            Frame::blockPacket(Frame::Command::WriteBlock, 0, std::uint8_t(16 * m_blockIndex),
                               m_image.view(256 * m_blockIndex, Frame::BlockSize));
        m_lastSum = std::uint8_t(packet[0]);
        send(packet);
        m_replyTimeout = 50;
        if (++m_sendCounter >= BlockTransmissionLimit)
            abandonBlockTransfer();
        break;
    }
    case WriteContactIdTable:
    case WriteServerTable: {
        const bool contactId = m_code == WriteContactIdTable;
        const int base = contactId ? 0x340000 : 0x350000;
        const QByteArray packet = Frame::blockPacket(
            Frame::Command::WriteBlock, contactId ? 0x34 : 0x35, std::uint8_t(m_blockIndex),
            m_image.view(base + 256 * m_blockIndex, Frame::BlockSize));
        m_lastSum = std::uint8_t(packet[0]);
        send(packet);
        m_replyTimeout = 50;
        break;
    }
    case WriteCallerList: {
        const QByteArray packet = Frame::writeBlock(
            std::uint16_t(m_blockIndex), m_image.view(256 * m_blockIndex, Frame::BlockSize));
        m_lastSum = std::uint8_t(packet[0]);
        send(packet);
        break;
    }
    case CheckSecurityCode:
        send(Frame::readBlock(SecurityBlockAddress));
        m_replyTimeout = 50;
        break;
    case WriteSecurityCode: {
        const QByteArray packet = Frame::writeBlock(SecurityBlockAddress, m_newSecurityCode);
        m_lastSum = std::uint8_t(packet[0]);
        send(packet);
        m_replyTimeout = 50;
        break;
    }
    case TestCall:
        send(Frame::encode(0, Frame::Command::TestCall, std::uint8_t(m_testCallNumber % 256),
                           std::uint8_t(m_testCallNumber / 256)));
        m_code = Idle;
        break;
    case Restart:
        send(Frame::restart());
        m_code = Idle;
        break;
    case SetClock:
        send(Frame::setClock(m_clock.now()));
        m_replyTimeout = 20;
        break;
    case EraseEventLog:
    case EraseSignalLog: {
        const QByteArray packet =
            Frame::blockPacket(Frame::Command::WriteBlock, m_code == EraseEventLog ? 0x10 : 0x30, 0,
                               QByteArray(256, char(0xFF)));
        m_lastSum = std::uint8_t(packet[0]);
        send(packet);
        m_replyTimeout = 50;
        break;
    }
    case Rs232Call:
        m_replyTimeout = 10;
        // The high byte of this developer call has always been n div 255; the device expects it.
        send(Frame::encode(0, Frame::Command::TestCall, std::uint8_t(m_testCallNumber % 256),
                           std::uint8_t(m_testCallNumber / 255)) +
             QByteArray(256, '\x01'));
        m_code = Idle;
        break;
    case Send256:
        send(Frame::blockPacket(Frame::Command::WriteBlock, 0x30, 0, QByteArray(256, '\x01')));
        m_code = Idle;
        break;
    default:
        if (EngineExchange *exchange = exchangeFor(m_code))
            exchange->step(*this);
        break;
    }
}

void CommandEngine::abandonBlockTransfer()
{
    const bool reading = m_code == ReadBlocks;
    emit transferButtonsEnabled(true);
    emit progressVisible(false);
    m_code = Idle;
    m_sendCounter = 0;
    emit statusText(3, QStringLiteral("ERROR"));
    emit message(QStringLiteral("ERROR Communication"));
    if (reading) {
        m_readImage.reset();
        emit readFailed(QStringLiteral("ERROR Communication"));
    } else {
        m_writeAll = false;
        emit writeFailed(QStringLiteral("ERROR Communication"));
    }
}

void CommandEngine::finishRead()
{
    m_code = m_followUp;
    emit statusText(3, tr("Összes adat kiolvasása sikeres!"));
    emit transferButtonsEnabled(true);
    emit progressVisible(false);
    if (m_readImage) {
        const std::unique_ptr<MemoryImage> image = std::move(m_readImage);
        emit readCompleted(*image);
    }
}

void CommandEngine::switchToContactIdWrite()
{
    m_code = WriteContactIdTable;
    m_blockIndex = 0;
    m_progressMax = 131;
    m_progress = 3;
    emit progressChanged(m_progress, m_progressMax);
    emit statusText(3, QStringLiteral("Send all ContactID code"));
}

// The configuration part of a write is done: tables, then the clock.
void CommandEngine::endOfConfigurationWrite()
{
    if (m_deviceType == 74 && !m_lineOnly) {
        m_remaining = 32;
        switchToContactIdWrite();
        return;
    }
    m_lineOnly = false;
    startClock(false);
}

// --- receive -------------------------------------------------------------------------------

void CommandEngine::received(const QByteArray &bytes)
{
    if (m_suspendedCode != 0)
        return; // nothing is evaluated while the security code is being asked for
    if (!m_rx.append(bytes))
        return;
    if (m_code == MonitorCollect) {
        emit monitorText(QByteArray(m_rx.bytes().data(), m_rx.count()));
        m_rx.clear();
        return;
    }
    if (Frame::isLockNotice(m_rx.bytes())) {
        m_suspendedCode = m_code;
        m_rx.clear();
        m_unlockTimer->start(500);
        return;
    }
    evaluate();
}

bool CommandEngine::replyFrameOk(std::uint8_t echo) const
{
    return m_rx.at(0) == Frame::ReplyMarker && m_rx.at(2) == echo;
}

void CommandEngine::evaluate()
{
    if (EngineExchange *exchange = exchangeFor(m_code)) {
        exchange->evaluate(*this);
        return;
    }
    const int count = m_rx.count();
    switch (m_code) {
    case VersionCheck:
    case ReadBytes:
    case WriteBytes:
    case OutputTest:
    case MonitorOn:
    case MonitorOff:
    case SetClock: {
        if (count > Frame::FrameSize) {
            m_rx.clear();
            return;
        }
        if (count < Frame::FrameSize)
            return;
        if (Frame::checkFrame(m_rx.bytes()) != Frame::FrameCheck::Ok) {
            m_rx.clear();
            return;
        }
        m_replyTimeout = 5;
        break;
    }
    case ReadBlocks:
    case ReadContactIdTable:
    case ReadServerTable:
    case ReadCallerList:
    case CheckSecurityCode:
        if (count < Frame::BlockReplySize)
            return;
        if (!Frame::isBlockReply(m_rx.bytes())) {
            m_rx.clear();
            return;
        }
        break;
    case ReadRecords:
        if (count < Frame::RecordReplySize)
            return;
        if (!Frame::isRecordReply(m_rx.bytes(), std::uint8_t(m_blockIndex))) {
            m_rx.clear();
            return;
        }
        break;
    case WriteBlocks:
    case WriteContactIdTable:
    case WriteServerTable:
    case WriteCallerList:
    case WriteSecurityCode:
    case EraseEventLog:
    case EraseSignalLog:
        if (!Frame::isBlockAck(m_rx.bytes(), m_lastSum)) {
            m_rx.clear();
            return;
        }
        break;
    default:
        m_rx.clear();
        return;
    }

    const QByteArrayView reply = m_rx.bytes();
    switch (m_code) {
    case VersionCheck: {
        if (!replyFrameOk(254))
            return;
        const int version = m_rx.at(3);
        if (version > 10)
            m_firmware = version;
        m_code = Idle;
        emit statusText(3, QString());
        if (m_firmware < 70 && m_env.deviceFilter() == QLatin1String("ALL"))
            m_firmware = 90;
        emit statusText(2, tr("Firmware: ") + QString::number(m_firmware / 10) + QLatin1Char('.') +
                               QString::number(m_firmware % 10));
        emit transferButtonsEnabled(true);
        emit versionChecked(m_firmware);
        if (m_versionMessageState == 2)
            m_versionMessageState = 1;
        if (m_startMode == 0 || m_startMode == 1)
            m_code = StartAction;
        m_rx.clear();
        break;
    }
    case ReadBytes:
        if (!replyFrameOk(std::uint8_t(m_address)))
            return;
        transferImage().set(m_blockIndex, m_rx.at(3));
        ++m_blockIndex;
        ++m_address;
        --m_remaining;
        emit progressChanged(++m_progress, m_progressMax);
        m_rx.clear();
        if (m_remaining <= 0)
            finishRead();
        else
            step();
        break;
    case WriteBytes:
        if (m_rx.at(3) != m_image.at(m_blockIndex) || !replyFrameOk(std::uint8_t(m_address)))
            return;
        ++m_blockIndex;
        ++m_address;
        --m_remaining;
        m_rx.clear();
        emit progressChanged(++m_progress, m_progressMax);
        if (m_remaining <= 0)
            endOfConfigurationWrite();
        else
            step();
        break;
    case OutputTest:
        if (m_rx.at(0) == Frame::ReplyMarker && m_rx.at(1) == Frame::AckKind)
            m_code = Idle;
        m_rx.clear();
        break;
    case MonitorOn:
        if (m_rx.at(0) == Frame::ReplyMarker && m_rx.at(1) == Frame::AckKind)
            m_code = MonitorCollect;
        m_rx.clear();
        break;
    case MonitorOff:
        if (m_rx.at(0) == Frame::ReplyMarker && m_rx.at(1) == Frame::AckKind) {
            send(Frame::readStatus(0));
            m_code = Idle;
        }
        m_rx.clear();
        break;
    case SetClock:
        if (m_rx.at(0) != Frame::ReplyMarker || m_rx.at(1) != Frame::ClockAckKind ||
            m_rx.at(2) != 0 || m_rx.at(3) != 0) {
            m_rx.clear();
            return;
        }
        m_rx.clear();
        m_code = m_followUp;
        if (m_clockOnly) {
            emit statusText(3, tr("Óra szinkronizálása a PC órájával sikeres!"));
        } else {
            emit statusText(3, tr("Adatküldés sikeres!"));
            emit progressVisible(false);
            emit transferButtonsEnabled(true);
        }
        emit clockSet();
        if (m_writeAll) {
            m_writeAll = false;
            emit writeCompleted();
        }
        break;
    case ReadBlocks:
        m_sendCounter = 0;
        transferImage().store(16 * m_blockIndex, reply.first(Frame::BlockSize));
        emit progressChanged(++m_progress, m_progressMax);
        m_blockIndex += 16;
        m_rx.clear();
        if (m_blockIndex < 16 * ConfigurationBlocks) {
            step();
        } else if (isCommunicatorWithServerTable(m_deviceType) ||
                   (m_deviceType == 74 && !m_contactIdOption)) {
            m_code = ReadServerTable;
            m_blockIndex = ServerFirstBlock;
            step();
        } else if (m_deviceType == 74) {
            // The first Contact ID request waits for the reply timeout.
            m_code = ReadContactIdTable;
            m_blockIndex = ContactIdFirstBlock;
            m_progressMax = 131;
            m_progress = 3;
            emit progressChanged(m_progress, m_progressMax);
            emit statusText(3, QStringLiteral("Send all ContactID code"));
        } else {
            finishRead();
        }
        break;
    case ReadContactIdTable:
    case ReadServerTable:
        transferImage().store(256 * m_blockIndex, reply.first(Frame::BlockSize));
        emit progressChanged(++m_progress, m_progressMax);
        ++m_blockIndex;
        m_rx.clear();
        if (m_code == ReadContactIdTable && m_blockIndex >= ContactIdEndBlock) {
            m_code = ReadServerTable;
            m_blockIndex = ServerFirstBlock;
        }
        if (m_code == ReadServerTable && m_blockIndex >= ServerReadEndBlock)
            finishRead();
        else
            step();
        break;
    case ReadRecords:
        transferImage().store(Frame::RecordSize * m_blockIndex, reply.sliced(6, Frame::RecordSize));
        emit progressChanged(++m_progress, m_progressMax);
        ++m_blockIndex;
        m_rx.clear();
        if (m_blockIndex > 255)
            finishRead();
        else
            step();
        break;
    case ReadCallerList: {
        m_image.store(256 * m_blockIndex, reply.first(Frame::BlockSize));
        QStringList numbers;
        for (int slot = 0; slot < 16; ++slot)
            numbers << CallerList::decodeNumber(reply.sliced(16 * slot, 16));
        emit callerListRows(CallerList::rowFor(m_blockIndex, 0), numbers);
        emit progressChanged(++m_progress, m_progressMax);
        m_blockIndex += 16;
        m_rx.clear();
        if (m_blockIndex < CallerList::EndBlockAddress) {
            step();
        } else {
            m_code = Idle;
            emit statusText(3, tr("Összes adat kiolvasása sikeres!"));
            emit progressVisible(false);
            emit transferButtonsEnabled(true);
            emit callerListButtonsEnabled(true);
            emit callerListFinished(false);
        }
        break;
    }
    case CheckSecurityCode: {
        const std::uint8_t first = m_rx.at(SecurityCodeOffset);
        if (first != 0xFF && first != 0x00) {
            for (int i = 0; i < m_oldSecurityCode.size(); ++i) {
                if (m_rx.at(SecurityCodeOffset + i) != std::uint8_t(m_oldSecurityCode.at(i))) {
                    emit statusText(3, QStringLiteral("Bad old PC Code"));
                    m_code = Idle;
                    m_rx.clear();
                    return;
                }
            }
        }
        // The block goes back as it was read, with the new code in place of the old one; the
        // rest of the code area is cleared so no tail of a longer old code survives.
        QByteArray block(reply.first(Frame::BlockSize).data(), Frame::BlockSize);
        std::fill_n(block.begin() + SecurityCodeOffset, SecurityCodeMaxLength, char(0xFF));
        std::copy(m_newSecurityCode.begin(), m_newSecurityCode.end(),
                  block.begin() + SecurityCodeOffset);
        m_newSecurityCode = block;
        m_rx.clear();
        m_code = WriteSecurityCode;
        step();
        break;
    }
    case WriteSecurityCode:
        m_rx.clear();
        m_code = Idle;
        break;
    case WriteBlocks:
        m_rx.clear();
        emit progressChanged(++m_progress, m_progressMax);
        if (++m_blockIndex < ConfigurationBlocks) {
            step();
            break;
        }
        m_sendCounter = 0;
        m_blockIndex = 0;
        if (isCommunicatorWithServerTable(m_deviceType)) {
            m_code = WriteServerTable;
            step();
        } else if (m_deviceType == 74) {
            if (m_lineOnly) {
                m_lineOnly = false;
                startClock(false);
            } else if (m_contactIdOption) {
                switchToContactIdWrite(); // the first packet waits for the reply timeout
            } else {
                m_code = WriteServerTable;
                step();
            }
        } else {
            emit transferButtonsEnabled(true);
            emit progressVisible(false);
            m_code = Idle;
            m_replyTimeout = 2;
            startClock(true);
        }
        break;
    case WriteContactIdTable:
        m_rx.clear();
        emit progressChanged(++m_progress, m_progressMax);
        if (++m_blockIndex >= ContactIdWriteBlocks) {
            m_code = WriteServerTable;
            m_blockIndex = 0;
        }
        step();
        break;
    case WriteServerTable:
        m_rx.clear();
        emit progressChanged(++m_progress, m_progressMax);
        if (++m_blockIndex < ServerWriteBlocks)
            step();
        else
            startClock(false);
        break;
    case WriteCallerList:
        m_rx.clear();
        emit progressChanged(++m_progress, m_progressMax);
        m_blockIndex += 16;
        if (m_blockIndex < CallerList::EndBlockAddress) {
            step();
        } else {
            m_code = Idle;
            emit progressVisible(false);
            emit transferButtonsEnabled(true);
            emit callerListButtonsEnabled(true);
            emit callerListFinished(true);
        }
        break;
    case EraseEventLog:
        m_rx.clear();
        m_code = EraseSignalLog;
        step();
        break;
    case EraseSignalLog:
        m_rx.clear();
        emit statusText(3, tr("Sikeres napló és térerő törlés"));
        m_code = Restart;
        step();
        break;
    default:
        break;
    }
}

#include "CliRun.h"

#include "FormCommands.h"
#include "SecurityCodeSource.h"
#include "TracingLink.h"
#include "app/Clock.h"
#include "app/DeviceFamily.h"
#include "config/UserFile.h"
#include "i18n/BrandRecord.h"
#include "i18n/Edition.h"
#include "link/CommandEngine.h"
#include "link/Frame.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include <cstdio>

namespace {
constexpr int IdentifyRepeatMs = 300;
constexpr int WatchdogMs = 100;
constexpr int RestartFlushMs = 150;

bool servesCommunicator(int family)
{
    return family >= DeviceFamily::Model1 && family <= DeviceFamily::GpsUnit;
}
bool hasVersionCheck(int family)
{
    return servesCommunicator(family) || family == DeviceFamily::QZen;
}

QString versionText(int firmware)
{
    return QStringLiteral("%1.%2").arg(firmware / 10).arg(firmware % 10);
}

QString modelName(int family)
{
    const QString name =
        DeviceFamily::recognisedName(family, BrandRecord::forCode(Edition{}.brandCode));
    if (!name.isEmpty())
        return name;
    if (family == DeviceFamily::QZen)
        return QStringLiteral("Q-ZEN");
    return QStringLiteral("Unknown device");
}

QString jsonString(const QString &text)
{
    QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}
} // namespace

CliRun::CliRun(const CliOptions &options, TracingLink &link, Scheduler &scheduler, Setup setup,
               QObject *parent)
    : QObject(parent), m_options(options), m_link(link), m_setup(std::move(setup)),
      m_identifyTimer(new QTimer(this)), m_watchdog(new QTimer(this))
{
    CommandEngine::Environment env;
    env.portName = [this] { return m_setup.portName; };
    env.gpsChecked = [this] { return m_options.gps; };
    env.deviceFilter = [this] { return m_setup.deviceFilter; };
    m_engine = std::make_unique<CommandEngine>(m_link, scheduler, Clock::system(), m_image, env);
    m_engine->setCompanyFieldFlag(m_setup.companyField);

    connect(&m_link, &SerialLink::received, this, &CliRun::received);
    connect(m_engine.get(), &CommandEngine::versionChecked, this, [this](int firmware) {
        progress();
        // Out of the engine's receive handler before the next command is given.
        QMetaObject::invokeMethod(
            this, [this, firmware] { versionChecked(firmware); }, Qt::QueuedConnection);
    });
    connect(m_engine.get(), &CommandEngine::progressChanged, this, &CliRun::progress);
    connect(m_engine.get(), &CommandEngine::readCompleted, this, &CliRun::readCompleted);
    const auto abandoned = [this](const QString &reason) {
        finish(NotServed,
               QStringLiteral("%1 abandoned by the device link after 30 transmissions (%2)")
                   .arg(m_phase, reason));
    };
    connect(m_engine.get(), &CommandEngine::readFailed, this, abandoned);
    connect(m_engine.get(), &CommandEngine::writeFailed, this, abandoned);
    connect(m_engine.get(), &CommandEngine::writeCompleted, this, [this] {
        finish(Success, QStringLiteral("Wrote %1 to %2; device clock set")
                            .arg(QDir::toNativeSeparators(m_options.file), deviceText()));
    });
    connect(m_engine.get(), &CommandEngine::clockSet, this, [this] {
        progress();
        if (m_options.command == CliOptions::Command::Clock)
            finish(Success, QStringLiteral("Clock of %1 set to %2")
                                .arg(deviceText(), Clock::system().now().toString(
                                                       QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    });
    connect(m_engine.get(), &CommandEngine::securityCodeRequested, this,
            &CliRun::securityCodeRequested);
    connect(&m_link, &TracingLink::sent, this, [this](const QByteArray &bytes) {
        if (m_options.command == CliOptions::Command::Restart && bytes == Frame::restart() &&
            !m_identifying)
            QTimer::singleShot(RestartFlushMs, this, [this] {
                finish(Success, QStringLiteral("Restart sent to %1").arg(deviceText()));
            });
    });

    m_identifyTimer->setInterval(IdentifyRepeatMs);
    connect(m_identifyTimer, &QTimer::timeout, this, &CliRun::sendIdentification);
    m_watchdog->setInterval(WatchdogMs);
    connect(m_watchdog, &QTimer::timeout, this, &CliRun::watchdog);
}

CliRun::~CliRun() = default;

int CliRun::exec()
{
    QEventLoop loop;
    m_loop = &loop;
    QMetaObject::invokeMethod(this, &CliRun::begin, Qt::QueuedConnection);
    loop.exec();
    m_loop = nullptr;
    m_link.close();
    return m_exit;
}

void CliRun::finish(int code, const QString &text)
{
    if (m_finished)
        return;
    m_finished = true;
    m_exit = code;
    m_identifyTimer->stop();
    m_watchdog->stop();
    if (code == Success) {
        if (!text.isEmpty())
            std::fprintf(stdout, "%s\n", qPrintable(text));
        std::fflush(stdout);
    } else {
        std::fprintf(stderr, "brandok-cli: %s\n", qPrintable(text));
    }
    if (m_loop)
        m_loop->exit(code);
}

QString CliRun::deviceText() const
{
    QString text = QStringLiteral("%1 (family %2)").arg(modelName(m_family)).arg(m_family);
    if (m_firmware > 0)
        text += QStringLiteral(", firmware ") + versionText(m_firmware);
    return text;
}

void CliRun::progress()
{
    m_sinceProgress.restart();
    m_codeSubmitted = false;
}

void CliRun::watchdog()
{
    if (m_sinceProgress.elapsed() < qint64(m_options.timeoutSeconds * 1000))
        return;
    finish(NoAnswer, QStringLiteral("no answer from the device on %1 within %2 s (%3)")
                         .arg(m_setup.portName)
                         .arg(m_options.timeoutSeconds)
                         .arg(m_phase));
}

void CliRun::begin()
{
    // Files first: a transfer is not started for a file that cannot be read or written.
    if (m_options.command == CliOptions::Command::Write) {
        const ConfigFile::Result result = m_file.load(m_options.file);
        if (!result)
            return finish(FileError, result.error);
        // A send that would put something wrong into the device is refused before the port
        // is opened; warnings are shown and the send goes on.
        const QList<WriteChecks::Finding> findings = FormCommands::checkFile(m_file);
        std::fputs(FormCommands::findingsText(findings).toUtf8().constData(), stderr);
        if (WriteChecks::hasErrors(findings) && !m_options.force)
            return finish(FailsChecks,
                          QStringLiteral("%1 fails the checks before a write; nothing was sent "
                                         "(--force sends it anyway)")
                              .arg(m_options.file));
    } else if (m_options.command == CliOptions::Command::Read) {
        const QFileInfo out(m_options.file);
        if (const QString refused = UserFile::checkWritable(m_options.file); !refused.isEmpty())
            return finish(FileError, refused);
        if (!out.absoluteDir().exists())
            return finish(FileError,
                          QStringLiteral("%1: folder %2 does not exist")
                              .arg(m_options.file, QDir::toNativeSeparators(out.absolutePath())));
    }

    m_link.setBaudRate(m_options.gps ? 4800 : 9600);
    if (!m_link.open(m_setup.portName))
        return finish(NoAnswer, QStringLiteral("cannot open port %1").arg(m_setup.portName));
    m_phase = QStringLiteral("identification");
    m_identifying = true;
    m_sinceProgress.start();
    m_watchdog->start();
    m_identifyTimer->start();
    sendIdentification();
}

void CliRun::sendIdentification()
{
    m_rx.clear();
    m_link.write(Frame::readByte(255));
}

void CliRun::received(const QByteArray &bytes)
{
    if (!m_identifying)
        return;
    m_rx.append(bytes);
    // The reply frame AB 00 FF <family> and its check bytes, wherever it starts.
    for (qsizetype i = 0; i + Frame::FrameSize <= m_rx.size(); ++i) {
        const QByteArrayView frame = QByteArrayView(m_rx).sliced(i, Frame::FrameSize);
        if (std::uint8_t(frame[0]) == Frame::ReplyMarker && std::uint8_t(frame[2]) == 255 &&
            Frame::checkFrame(frame) == Frame::FrameCheck::Ok) {
            const int family = std::uint8_t(frame[3]);
            m_rx.clear();
            QMetaObject::invokeMethod(
                this, [this, family] { identified(family); }, Qt::QueuedConnection);
            m_identifying = false;
            return;
        }
    }
    if (m_rx.size() > 4096)
        m_rx = m_rx.right(Frame::FrameSize);
}

void CliRun::identified(int family)
{
    m_identifyTimer->stop();
    m_family = family;
    progress();
    const bool identify = m_options.command == CliOptions::Command::Identify;
    if (!identify && !servesCommunicator(family))
        return finish(NotServed,
                      QStringLiteral("%1 (family %2) is not a communicator: %3 is not served")
                          .arg(modelName(family))
                          .arg(family)
                          .arg(CliOptions::commandName(m_options.command)));
    if (!hasVersionCheck(family))
        return versionChecked(0);
    m_phase = QStringLiteral("version check");
    m_engine->setDeviceType(family);
    m_engine->start();
    m_engine->checkVersion();
}

void CliRun::versionChecked(int firmware)
{
    if (m_finished)
        return;
    m_firmware = firmware;
    switch (m_options.command) {
    case CliOptions::Command::Identify:
        if (m_options.json) {
            QString json = QStringLiteral("{\"family\":%1,\"model\":%2")
                               .arg(m_family)
                               .arg(jsonString(modelName(m_family)));
            json += firmware > 0 ? QStringLiteral(",\"firmware\":%1}").arg(firmware)
                                 : QStringLiteral(",\"firmware\":null}");
            return finish(Success, json);
        }
        return finish(Success, deviceText());
    case CliOptions::Command::Read:
        m_phase = QStringLiteral("read");
        m_engine->setContactIdOption(true);
        m_engine->readAll();
        return;
    case CliOptions::Command::Write:
        m_phase = QStringLiteral("write");
        m_image = m_file.image;
        // Through the form, as the window sends: the tool and the window send the same bytes.
        FormCommands::packForSend(m_file, m_image, m_family, m_setup.companyText);
        m_engine->setContactIdOption(true);
        m_engine->sendAll();
        return;
    case CliOptions::Command::Clock:
        m_phase = QStringLiteral("clock setting");
        m_engine->synchroniseClock();
        return;
    case CliOptions::Command::Restart:
        m_phase = QStringLiteral("restart");
        m_engine->restart();
        return;
    case CliOptions::Command::None:
    case CliOptions::Command::Dump: // no device: handled before a run starts
    case CliOptions::Command::Diff:
    case CliOptions::Command::Check:
    case CliOptions::Command::Set:
    case CliOptions::Command::History:
        break;
    }
}

void CliRun::readCompleted(const MemoryImage &image)
{
    progress();
    ConfigFile file;
    file.image = image;
    // The customer fields come from the image's own copies of them.
    for (int i = 0; i < ConfigFile::CustomerFieldCount; ++i)
        file.customer[i] = ConfigFile::imageCustomerText(image, i);
    const ConfigFile::Result result = file.save(m_options.file);
    if (!result)
        return finish(FileError, result.error);
    finish(Success, QStringLiteral("Read %1 into %2")
                        .arg(deviceText(), QDir::toNativeSeparators(m_options.file)));
}

void CliRun::securityCodeRequested()
{
    if (m_codeSubmitted)
        return finish(Locked, QStringLiteral("the device is still locked: wrong PC security code"));
    m_watchdog->stop();
    const std::optional<QString> code = SecurityCodeSource::obtain();
    if (!code || code->isEmpty())
        return finish(Locked,
                      QStringLiteral("the device is locked; give its PC security code in %1 "
                                     "or run on a terminal to be asked")
                          .arg(QLatin1String(SecurityCodeSource::EnvironmentVariable)));
    m_sinceProgress.restart();
    m_watchdog->start();
    m_codeSubmitted = true;
    m_engine->submitSecurityCode(*code);
}

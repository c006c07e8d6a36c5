// Feeds arbitrary bytes, in arbitrary chunks and at arbitrary times, to the engine while one of
// the exchanges kept in classes of their own runs: the status poll, the event log, the signal
// history, the modem functions, the firmware update, the voice upload and the production test.
// Anything but a clean run (crash, sanitizer report, out-of-range read) is a finding. Every run
// has an engine and exchanges of its own; only the image's memory is reused, cleared as a new one.
#include "FuzzInput.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/Clock.h"
#include "firmware/FirmwareImageStore.h"
#include "firmware/FirmwareUpdate.h"
#include "firmware/VoiceUpload.h"
#include "firmware/WavFile.h"
#include "link/CommandEngine.h"
#include "link/EventLogRead.h"
#include "link/ModemExchange.h"
#include "link/SignalHistoryRead.h"
#include "link/StatusPoll.h"
#include "production/ProductionTest.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QString silentSound()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound.wav"));
    if (!QFile::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(WavFile::silentTemplate());
    }
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput::application();
    if (size < 1)
        return 0;
    const std::uint8_t selector = data[0];

    VirtualScheduler time;
    VirtualLine line(time);
    line.addPort("COM1");
    auto link = line.createLink();
    FixedClock clock(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    CommandEngine::Environment environment;
    environment.usbConnection = [selector] { return (selector & 0x40) != 0; };
    CommandEngine engine(*link, time, clock, FuzzInput::clearedImage(), environment);
    // The diagnostic exchanges, registered with the engine as the session registers them.
    StatusPoll statusPoll;
    EventLogRead eventLog;
    SignalHistoryRead signalHistory;
    ModemExchange modem;
    for (EngineExchange *exchange :
         std::initializer_list<EngineExchange *>{&statusPoll, &eventLog, &signalHistory, &modem})
        engine.addExchange(exchange);
    engine.setDeviceType(std::array{71, 72, 73, 74, 75, 76, 100}[(selector >> 4) % 7]);
    engine.setFirmwareVersion((selector & 0x80) ? 72 : 89);
    engine.start();

    // The images on disk never change: one store serves every run.
    static const FirmwareImageStore store(QStringLiteral(BRANDOK_SYNTHETIC_FIRMWARE));
    FirmwareUpdate firmware(engine, store, {"Orvan", "Lisket", "Tarmel", "Dovrin"});
    VoiceUpload voice(engine);
    voice.setUsbConnection((selector & 0x40) != 0);
    ProductionTest production(engine, time, clock);
    QObject::connect(&production, &ProductionTest::outputQuestion,
                     [&] { production.answerOutput(QStringLiteral("Y")); });
    QObject::connect(&production, &ProductionTest::allDownloadRequested,
                     [&] { production.allDownloadFinished(true, true); });
    QObject::connect(&engine, &CommandEngine::securityCodeRequested,
                     [&] { engine.submitSecurityCode(QStringLiteral("1234")); });

    switch (selector % 9) {
    case 0:
        statusPoll.start(engine);
        break;
    case 1:
        eventLog.start(engine);
        break;
    case 2:
        signalHistory.start(engine);
        break;
    case 3:
        modem.readImei(engine);
        break;
    case 4:
        modem.readInformation(engine);
        break;
    case 5:
        firmware.queryProcessor();
        break;
    case 6:
        firmware.start();
        break;
    case 7:
        voice.start(VoiceTarget(selector % 10), silentSound());
        break;
    default: {
        // A folder of its own each time: the logs of one run never grow into the next.
        static std::unique_ptr<QTemporaryDir> logs;
        logs = std::make_unique<QTemporaryDir>();
        ProductionStart start;
        start.phone = QStringLiteral("+3612345");
        start.v3 = start.v4 = QStringLiteral("500");
        start.ledOk = true;
        start.serviceMode = selector & 0x08;
        start.startDirectory = logs->path();
        production.start(start);
        break;
    }
    }
    time.advance(200); // the port opens on a tick

    // Then records of [length, ticks, bytes...].
    std::size_t at = 1;
    while (at + 2 <= size) {
        const std::size_t length = std::min<std::size_t>(data[at], size - at - 2);
        const int ticks = data[at + 1] % 64;
        const QByteArray chunk(reinterpret_cast<const char *>(data + at + 2), qsizetype(length));
        at += 2 + length;
        if (link->isOpen())
            emit link->received(chunk);
        time.advance(qint64(ticks) * 50);
    }
    production.stop();
    return 0;
}

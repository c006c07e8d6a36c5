// Upload benchmark in virtual time: the firmware download of 256 pages and a voice message of
// 511 blocks, each against a virtual device over a virtual line.
//
//   elapsed   virtual time from the start to the last block's acknowledgement
//   wire      every byte sent and received, one after the other, at 10 bits a byte
//   waits     pauses on the line longer than 20 ms: the countdowns the uploads prescribe
//             (the wait after the high-speed request, the raw start's answer)
//   turn      the device's turnaround: the line latency (2 ms) before each of its replies; a
//             stop-and-wait upload pays it once a block, a fifth of a page's wire time at
//             256000 baud
//   ratio     elapsed / wire;  rest: (elapsed - waits - turn) / wire, aim 1.05
//
// The figures come from the virtual clock, not from the machine.

#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/Clock.h"
#include "firmware/FirmwareHex.h"
#include "firmware/FirmwareImageStore.h"
#include "firmware/FirmwareUpdate.h"
#include "firmware/VoiceUpload.h"
#include "firmware/WavFile.h"
#include "link/CommandEngine.h"
#include "link/MemoryImage.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>

namespace {
constexpr qint64 WaitThresholdUs = 20'000;

struct Figures {
    bool ok = false;
    qint64 elapsedUs = 0;
    qint64 wireUs = 0;
    qint64 waitsUs = 0;
    qint64 turnUs = 0;
};

// Wire time and the long pauses between the first byte at or after fromUs and untilUs.
void measureLine(const VirtualLine &line, qint64 fromUs, qint64 untilUs, Figures &f)
{
    qint64 lastEnd = fromUs;
    for (const VirtualLine::TraceEntry &e : line.trace()) {
        if (e.startUs < fromUs || e.endUs > untilUs)
            continue;
        f.wireUs += e.endUs - e.startUs;
        if (e.direction == VirtualLine::Direction::FromDevice)
            f.turnUs += line.latencyUs();
        if (e.startUs - lastEnd > WaitThresholdUs)
            f.waitsUs += e.startUs - lastEnd;
        lastEnd = std::max(lastEnd, e.endUs);
    }
}

struct Rig {
    VirtualDevice device;
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    FixedClock clock{QDateTime(QDate(2026, 1, 1), QTime(0, 0))};
    MemoryImage image;
    CommandEngine engine;

    explicit Rig(int firmware)
        : device(VirtualDevice::Model::Orvan, firmware),
          engine(*link, time, clock, image, CommandEngine::Environment{})
    {
        line.attach("COM1", &device);
        engine.setDeviceType(72);
        engine.setFirmwareVersion(firmware);
        engine.start();
    }
};

Figures firmwareDownload(int firmware, const QString &folder)
{
    Rig rig(firmware);
    FirmwareImageStore store(folder);
    FirmwareUpdate update(rig.engine, store, {});
    bool chosen = false;
    QObject::connect(&update, &FirmwareUpdate::choiceMade, [&] { chosen = true; });
    update.queryProcessor();
    rig.time.runUntil([&] { return chosen; }, 10'000);
    // The port stays open: the measurement starts with the download.
    bool programming = false;
    QObject::connect(&update, &FirmwareUpdate::programmingStarted, [&] { programming = true; });
    const qint64 from = rig.time.nowUs();
    rig.line.clearTrace();
    update.start();
    Figures f;
    f.ok = rig.time.runUntil([&] { return programming; }, 3'600'000) &&
           rig.device.pagesWritten().size() == FirmwareImageStore::PageCount;
    // Up to the last acknowledgement; the programming command is not part of the download.
    const qint64 until = rig.line.trace().isEmpty() ? from : rig.line.trace().last().endUs;
    f.elapsedUs = until - from;
    measureLine(rig.line, from, until, f);
    return f;
}

Figures voiceMessage(int firmware, const QString &path)
{
    Rig rig(firmware);
    VoiceUpload upload(rig.engine);
    bool done = false;
    bool ok = false;
    QObject::connect(&upload, &VoiceUpload::finished, [&](bool success) {
        done = true;
        ok = success;
    });
    const qint64 from = rig.time.nowUs();
    upload.start(VoiceTarget::Message1, path);
    Figures f;
    f.ok = rig.time.runUntil([&] { return done; }, 3'600'000) && ok &&
           rig.device.pagesWritten().size() == 511;
    const qint64 until = rig.line.trace().last().endUs;
    f.elapsedUs = until - from;
    measureLine(rig.line, from, until, f);
    return f;
}

void print(const char *name, const Figures &f)
{
    const double wire = std::max<qint64>(1, f.wireUs);
    std::printf("%-36s %-4s %10.3f %10.3f %8.3f %8.3f %6.3f %6.3f\n", name, f.ok ? "ok" : "FAIL",
                f.elapsedUs / 1e6, f.wireUs / 1e6, f.waitsUs / 1e6, f.turnUs / 1e6,
                f.elapsedUs / wire, (f.elapsedUs - f.waitsUs - f.turnUs) / wire);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QByteArray image(FirmwareImageStore::ImageSize, Qt::Uninitialized);
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 7 + (i >> 8) * 13) & 0xFF);
    QFile hex(dir.filePath(QStringLiteral("orvan.hex")));
    if (!hex.open(QIODevice::WriteOnly))
        return 1;
    hex.write(FirmwareHex::encode(image));
    hex.close();

    // A message that fills all 511 blocks of message 1.
    QByteArray wav = WavFile::silentTemplate().first(44);
    QByteArray samples(511 * 256 + 1, Qt::Uninitialized);
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = char(0x80 + (i % 64));
    wav.append(samples);
    QFile sound(dir.filePath(QStringLiteral("message.wav")));
    if (!sound.open(QIODevice::WriteOnly))
        return 1;
    sound.write(wav);
    sound.close();

    std::printf("%-36s %-4s %10s %10s %8s %8s %6s %6s\n", "upload", "", "elapsed s", "wire s",
                "waits s", "turn s", "ratio", "rest");
    print("firmware, 256 pages, 9600 baud", firmwareDownload(85, dir.path()));
    print("firmware, 256 pages, 256000 baud", firmwareDownload(89, dir.path()));
    print("voice message 1, 511 blocks, 9600", voiceMessage(85, sound.fileName()));
    print("voice message 1, 511 blocks, 256000", voiceMessage(89, sound.fileName()));
    return 0;
}

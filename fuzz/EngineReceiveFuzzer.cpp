// Feeds arbitrary bytes, in arbitrary chunks and at arbitrary times, to the command engine in
// whichever exchange the input selects. Anything but a clean run (crash, sanitizer report,
// out-of-range read of the receive buffer) is a finding. Every run has an engine, a line and a
// clock of its own; only the image's memory is reused, cleared as a new one.
#include "FuzzInput.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/Clock.h"
#include "link/CommandEngine.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {
void startExchange(CommandEngine &engine, std::uint8_t selector)
{
    engine.setDeviceType(std::array{72, 73, 74, 75, 76, 62, 100}[selector % 7]);
    engine.setFirmwareVersion((selector & 0x08) ? 72 : 89);
    engine.setStartMode((selector & 0x80) ? 0 : 255);
    switch ((selector >> 4) % 8) {
    case 0:
        engine.readAll();
        break;
    case 1:
        engine.sendAll();
        break;
    case 2:
        engine.readCallerList();
        break;
    case 3:
        engine.writeCallerList();
        break;
    case 4:
        engine.checkVersion(true);
        break;
    case 5:
        engine.changeSecurityCode("1234", "99", "99");
        break;
    case 6:
        engine.monitorOn();
        break;
    default:
        engine.eraseLogs();
        break;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput::application();
    if (size < 1)
        return 0;

    VirtualScheduler time;
    VirtualLine line(time);
    line.addPort("COM1");
    auto link = line.createLink();
    FixedClock clock(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    MemoryImage &image = FuzzInput::clearedImage();
    CommandEngine engine(*link, time, clock, image, {});
    // As the session does: a completed read becomes the image.
    QObject::connect(&engine, &CommandEngine::readCompleted,
                     [&](const MemoryImage &read) { image = read; });
    engine.start();
    startExchange(engine, data[0]);
    time.advance(200); // the port opens on a tick

    // Then records of [length, ticks, bytes...]; a security code is answered when asked.
    QObject::connect(&engine, &CommandEngine::securityCodeRequested,
                     [&] { engine.submitSecurityCode("1234"); });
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
    return 0;
}

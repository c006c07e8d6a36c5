// Decode and encode of a full memory image through the communicator form: the work of every
// completed read, file open, send and file save. Prints microseconds per operation.

#include "config/FormCodec.h"
#include "VirtualDevice.h"
#include "link/MemoryImage.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

template <typename F> double microsecondsPer(int rounds, F &&work)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        work();
    return double(timer.nsecsElapsed()) / 1000.0 / rounds;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 200;

    VirtualDevice device(VirtualDevice::Model::Tarmel);
    MemoryImage image;
    image.store(0, QByteArrayView(device.memory()).first(MemoryImage::Size));
    FormContext context;
    context.modelCode = 74;
    // A filled Contact ID code table and zone table, as after loading the defaults.
    CommunicatorForm filled;
    FormCodec::decode(image, filled, context);
    for (int r = 0; r < 256; ++r) {
        filled.zoneNames[r] = {QStringLiteral("01%1").arg(r % 1000, 3, 10, QLatin1Char('0')),
                               QStringLiteral("Zona %1").arg(r + 1)};
        filled.contactIds[r] = {QStringLiteral("E%1").arg(100 + r), QStringLiteral("Event"),
                                std::uint8_t(r)};
    }
    FormCodec::encode(filled, image, context);

    CommunicatorForm form;
    const double decode = microsecondsPer(rounds, [&] {
        MemoryImage copy = image; // decoding rewrites accent bytes: work on a fresh image
        FormCodec::decode(copy, form, context);
    });
    const double copyOnly = microsecondsPer(rounds, [&] {
        MemoryImage copy = image;
        copy.set(0, copy.at(1));
    });
    MemoryImage target = image;
    const double encode =
        microsecondsPer(rounds, [&] { FormCodec::encode(form, target, context); });
    const double callers = microsecondsPer(rounds, [&] {
        FormCodec::decodeCallerList(image, form, context);
        FormCodec::encodeCallerList(form, target, context);
    });

    std::printf("form codec, full image with both Contact ID tables, %d rounds\n", rounds);
    std::printf("  decode (image -> form):          %8.1f us\n", decode - copyOnly);
    std::printf("  encode (form -> image):          %8.1f us\n", encode);
    std::printf("  caller list decode + encode:     %8.1f us\n", callers);
    std::printf("  (copy of the 4 MiB image:        %8.1f us, not counted)\n", copyOnly);
    return 0;
}

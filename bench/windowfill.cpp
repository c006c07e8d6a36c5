// From a read's end to a filled communicator window: the virtual Orvan's memory image is
// decoded into the form and the form is shown in the window's pages (the window's unpackFrom),
// offscreen and many times. Prints the median and the longest round in milliseconds for each
// step, and for the whole hand-over including one paint of the shown window.
//
//   brandok-bench-windowfill [ROUNDS]

#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"

#include "app/Clock.h"
#include "app/SettingsStore.h"
#include "config/FormCodec.h"
#include "link/MemoryImage.h"
#include "session/CommunicatorSession.h"
#include "ui/config/CommunicatorWindow.h"
#include "ui/config/FormBinder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Figures {
    std::vector<double> ms;

    void add(double value) { ms.push_back(value); }
    double median() const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double max() const { return *std::max_element(ms.begin(), ms.end()); }
};

double milliseconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 100;

    QTemporaryDir dir;
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    SettingsStore settings{SettingsStore::brandKey("Brandok", dir.filePath("settings.ini"))};
    CommunicatorSession session{*link, time, Clock::system(), {}};
    CommunicatorWindow window{session, settings, BrandRecord::forCode(1)};
    window.setModelCode(72);
    window.show();
    QApplication::processEvents();

    // Two images that differ in every text and number the pages show, taken in turn, so that
    // every fill changes the widgets as a read of another device would.
    const VirtualDevice device(VirtualDevice::Model::Orvan);
    MemoryImage deviceImage;
    deviceImage.store(0, QByteArrayView(device.memory()).first(MemoryImage::Size));
    const FormContext context = session.document().context(true);
    MemoryImage otherImage = deviceImage;
    {
        MemoryImage copy = deviceImage;
        CommunicatorForm other;
        FormCodec::decode(copy, other, context);
        for (int i = 0; i < 8; ++i)
            other.phones[i] = QStringLiteral("+3630%1").arg(1234500 + i);
        for (int i = 0; i < 4; ++i)
            other.customer[i] = QStringLiteral("Ugyfel %1").arg(i + 1);
        FormCodec::encode(other, otherImage, context);
    }
    const MemoryImage *images[2] = {&deviceImage, &otherImage};

    Figures decode, encode, fill, readBack, handOver;
    CommunicatorForm form;
    MemoryImage target = deviceImage;
    for (int r = 0; r < rounds; ++r) {
        MemoryImage copy = *images[r % 2]; // decoding rewrites accent bytes: a fresh image
        decode.add(milliseconds([&] { FormCodec::decode(copy, form, context); }));
        encode.add(milliseconds([&] { FormCodec::encode(form, target, context); }));
        fill.add(milliseconds([&] { window.binder().toWidgets(form); }));
        readBack.add(milliseconds([&] { window.binder().fromWidgets(form); }));

        // The whole path after a read, as the session's imageRead runs it, and the paint that
        // puts the filled page on screen.
        MemoryImage next = *images[(r + 1) % 2];
        handOver.add(milliseconds([&] {
            window.unpackFrom(next, true);
            window.repaint();
        }));
    }

    std::printf("communicator window fill, virtual Orvan image, %d rounds (ms)\n", rounds);
    std::printf("  %-48s %8s %8s\n", "", "median", "max");
    auto row = [](const char *name, const Figures &f) {
        std::printf("  %-48s %8.2f %8.2f\n", name, f.median(), f.max());
    };
    row("decode (image -> form)", decode);
    row("encode (form -> image)", encode);
    row("fill (form -> widgets, toWidgets)", fill);
    row("read-back (widgets -> form, fromWidgets)", readBack);
    row("read's end to filled window (unpackFrom+paint)", handOver);
    return 0;
}

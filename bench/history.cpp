// The history's two figures: storing one entry after a transfer (compress, identity, the
// changes against the device's entry before, insert) and loading 10,000 entries grouped by
// device, the work of opening the history window, and the opening of the window itself with
// those entries, offscreen, up to its first paint. Prints milliseconds, median and longest.

#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/Clock.h"
#include "history/HistoryRecorder.h"
#include "history/HistoryStore.h"
#include "link/MemoryImage.h"
#include "session/CommunicatorSession.h"

#include "ui/history/HistoryWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

struct Figures {
    double median = 0;
    double longest = 0;
};

template <typename F> Figures milliseconds(int rounds, F &&work)
{
    QList<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work(i);
        times << double(timer.nsecsElapsed()) / 1e6;
    }
    std::sort(times.begin(), times.end());
    return {times.at(times.size() / 2), times.last()};
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    VirtualDevice device(VirtualDevice::Model::Orvan);
    MemoryImage image;
    image.store(0, QByteArrayView(device.memory()).first(MemoryImage::Size));
    const QDateTime now = QDateTime::currentDateTimeUtc();

    HistoryStore store(dir.filePath(QStringLiteral("history.sqlite")));
    QString error;
    if (!store.add(HistoryStore::Operation::Read, image, now, {}, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // A session as the program has one; the recorder stores what it is handed.
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    FixedClock clock{now};
    CommunicatorSession session(*link, time, clock, {});
    HistoryRecorder recorder(session, clock, &store);
    const Figures stored = milliseconds(rounds, [&](int i) {
        image.set(300, std::uint8_t('0' + i % 10)); // a phone number changes every round
        recorder.store(HistoryStore::Operation::Send, image, now, {}, &error);
    });

    // 10,000 entries of 100 devices, copied inside the database from the first one.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
        db.setDatabaseName(store.path());
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("DELETE FROM entries WHERE id > 1"));
        q.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9999) "
            "INSERT INTO entries (time, operation, family, firmware, customer, gsm, account, "
            "program, note, changes, image, hash) SELECT time, operation, family, firmware, "
            "customer || ' ' || (i % 100), gsm, account, program, note, "
            "'phones.1,inputs.1.smsText,ringSeconds', image, hash FROM entries, n WHERE id = 1"));
        db.close();
    }
    QSqlDatabase::removeDatabase("fill");
    qsizetype shown = 0;
    const Figures listed = milliseconds(rounds, [&](int) {
        HistoryStore window(store.path());
        const QList<HistoryStore::Entry> entries = window.list();
        QHash<QString, QList<qint64>> byDevice;
        for (const HistoryStore::Entry &e : entries)
            byDevice[e.deviceKey()].append(e.id);
        shown = entries.size();
    });

    // The window: the store opened, the entries listed and grouped into the tree, shown and
    // painted once.
    const Figures opened = milliseconds(rounds, [&](int) {
        HistoryStore windowStore(store.path());
        HistoryWindow window(windowStore);
        window.show();
        window.repaint();
        QApplication::processEvents();
    });

    std::printf("store one entry:         median %.1f ms, longest %.1f ms (%d rounds)\n",
                stored.median, stored.longest, rounds);
    std::printf("load %lld entries:      median %.1f ms, longest %.1f ms (%d rounds)\n",
                qlonglong(shown), listed.median, listed.longest, rounds);
    std::printf(
        "open the history window: median %.1f ms, longest %.1f ms (%lld entries, %d rounds)\n",
        opened.median, opened.longest, qlonglong(shown), rounds);
    return 0;
}

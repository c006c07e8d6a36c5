// Diagnostic exchanges in virtual time: the whole event log (4096 blocks of a full device) at
// 9600 baud and at 256000 baud, one module status round, and a full SIM phone book read (249
// entries through the GSM modem, from modem mode to the line given back), against the wire.
//
//   elapsed   virtual time from the command to its end
//   wire      every byte sent and received, one after the other, at 10 bits a byte
//   ratio     elapsed / wire
//   waits     the pauses the exchange prescribes: the first request after the command (next
//             tick), the wait for the device's speed change before the first event block
//   rest      (elapsed - waits) / wire; the device's 2 ms turnaround per reply is in it
//
// The figures come from the virtual clock, not from the machine.

#include "VirtualDevice.h"
#include "VirtualEventLog.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/Clock.h"
#include "diagnostics/EventRecord.h"
#include "session/CommunicatorSession.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
constexpr qint64 WaitThresholdUs = 20'000;

struct Figures {
    bool ok = false;
    qint64 elapsedUs = 0;
    qint64 wireUs = 0;
    qint64 waitsUs = 0;
};

struct Rig {
    VirtualDevice device{VirtualDevice::Model::Orvan, 89};
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(21, 30))};
    std::unique_ptr<CommunicatorSession> session;

    explicit Rig(bool usb)
    {
        line.attach("COM1", &device);
        CommandEngine::Environment env;
        env.usbConnection = [usb] { return usb; };
        session = std::make_unique<CommunicatorSession>(*link, time, clock, env);
        session->engine().setDeviceType(72);
        session->engine().setFirmwareVersion(89);
        session->engine().start();
        // The port is open and idle before the clock starts.
        session->engine().checkVersion();
        time.runUntil([&] { return session->engine().commandCode() == 0; }, 10'000);
        line.clearTrace();
    }
    ~Rig() { line.detach("COM1"); }

    Figures measure(const std::function<void()> &command, const std::function<bool()> &done)
    {
        Figures f;
        const qint64 start = time.nowUs();
        command();
        f.ok = time.runUntil(done, 3'600'000);
        f.elapsedUs = time.nowUs() - start;
        qint64 lastEnd = start;
        for (const VirtualLine::TraceEntry &e : line.trace()) {
            f.wireUs += e.endUs - e.startUs;
            if (e.startUs - lastEnd > WaitThresholdUs)
                f.waitsUs += e.startUs - lastEnd;
            lastEnd = std::max(lastEnd, e.endUs);
        }
        return f;
    }
};

void report(const char *name, const Figures &f)
{
    std::printf("%-34s %s elapsed %9.3f s  wire %9.3f s  ratio %5.3f  waits %6.3f s  rest %5.3f\n",
                name, f.ok ? "ok  " : "FAIL", f.elapsedUs / 1e6, f.wireUs / 1e6,
                f.wireUs ? double(f.elapsedUs) / f.wireUs : 0.0, f.waitsUs / 1e6,
                f.wireUs ? double(f.elapsedUs - f.waitsUs) / f.wireUs : 0.0);
}

QList<QByteArray> fullLog()
{
    QList<QByteArray> log =
        VirtualEventLog::day(EventRecord::Capacity, QDateTime(QDate(2026, 12, 12), QTime(21, 0)));
    return log;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QList<QByteArray> log = fullLog();
    for (bool usb : {false, true}) {
        Rig rig(usb);
        rig.device.setEventLog(log);
        CommunicatorSession &s = *rig.session;
        const Figures f = rig.measure([&] { s.eventLog().start(s.engine()); },
                                      [&] { return s.engine().commandCode() == 0; });
        report(usb ? "event log 16384 records, 256000" : "event log 16384 records, 9600", f);
    }
    {
        Rig rig(false);
        CommunicatorSession &s = *rig.session;
        const Figures f = rig.measure([&] { s.statusPoll().start(s.engine()); },
                                      [&] { return s.statusPoll().completedRounds() == 1; });
        report("status round of 16 bytes, 9600", f);
    }
    {
        Rig rig(false);
        for (int i = 1; i <= VirtualModem::SimEntries; ++i)
            rig.device.modem().phoneBook[i] = {"+3630" + QByteArray::number(1000000 + i),
                                               "Contact " + QByteArray::number(i)};
        CommunicatorSession &s = *rig.session;
        const Figures f = rig.measure([&] { s.simPhoneBook().read(s.engine()); },
                                      [&] { return s.engine().commandCode() == 0; });
        const bool all = s.simPhoneBook().entries().size() == SimPhoneBook::LastEntry;
        report(all ? "SIM phone book 249 entries, 9600" : "SIM phone book (entries missing)", f);
    }
    return 0;
}

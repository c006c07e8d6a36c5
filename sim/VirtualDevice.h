#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include "VirtualModem.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

// The device side of the 6-byte-frame protocol: a communicator (or one of the other models)
// with its configuration memory, status bank, identification and firmware bytes, lock, and
// switches that make it misbehave on purpose. It knows nothing about time or wires: a host
// (VirtualLine in tests, the pty host of brandok-devsim) hands it the bytes that arrived and
// puts the chunks it transmits on the line.
class VirtualDevice {
public:
    enum class Model {
        Orvan,
        Lisket,
        Tarmel,
        Dovrin,
        Norbeak,
        KavT08,
        Qzen,
        // The older modules with windows of their own: the Kelpo tracker (4800 baud), the GPS
        // zone module, the converter and the GPRS-CID module. They answer byte reads and writes
        // like the others, and 64-byte blocks (read 00 40 b2 b3, write 00 80 b2 b3 + 64 bytes +
        // their sum) at memory b2 * 256 + b3; the version query reads byte 254.
        Kelpo,
        ZoneModule,
        Converter,
        GprsCid,
        // The older communicators of the compact editions: the one-input, four-input, GPS
        // and Contact ID modules and the Q-ZEN module as those editions know it (code 71 with
        // a configured memory and an older firmware). They speak the communicators' protocol
        // with an older firmware, so transfers go byte by byte (records for the Contact ID
        // module).
        OneInput,
        FourInput,
        GpsModule,
        CidModule,
        QzenCompact,
    };
    static constexpr qsizetype AuxBlockSize = 64;
    // Where the Kelpo tracker's older generation keeps its 64-byte block (the IP address in
    // every second byte from 18).
    static constexpr qsizetype KelpoOlderBlockOffset = 0x62 * 256;

    static constexpr qsizetype MemorySize = 0x400001;
    static constexpr qsizetype StatusSize = 256;
    static constexpr int IdentityAddress = 255;
    static constexpr int BuildAddress = 252;
    static constexpr int FirmwareAddress = 254;
    static constexpr int SecurityCodeAddress = 0x6C0; // block 96, offset 192
    static constexpr int SecurityCodeMax = 32;
    // The event log: 64-byte records from block 0x1000 on; the signal history: one byte per
    // value from block 0x3000 on, ended by 0xFF, up to the tables at block 0x3400.
    static constexpr qsizetype EventLogOffset = 0x100000;
    static constexpr int EventLogCapacity = 16384;
    static constexpr qsizetype SignalHistoryOffset = 0x300000;
    static constexpr qsizetype SignalHistoryCapacity = 0x40000;
    static constexpr int FastBaud = 256000;
    // After a high-speed switch the device answers at 256000 baud until the line has been
    // quiet this long.
    static constexpr qint64 FastIdleUs = 1'000'000;

    // "orvan", "kav-t08", ... (case-insensitive); nullopt for anything else.
    static std::optional<Model> parseModel(QStringView name);
    static QString modelName(Model model);
    // The identification byte kept at address 255 ('H' for Orvan ...).
    static std::uint8_t familyCode(Model model);
    // Memory offset of the 256 bytes a block request addresses.
    static qsizetype blockOffset(int blockAddress);
    static int defaultFirmware(Model model);
    static QList<Model> allModels();

    // Memory starts with the model's plausible configuration; firmware < 0 takes the default.
    explicit VirtualDevice(Model model = Model::Orvan, int firmware = -1);

    Model model() const { return m_model; }
    int firmware() const { return m_firmware; }
    void setFirmware(int firmware);

    // The one speed the device answers at; 0 = any speed.
    int answerBaud() const { return fastActive() && m_answerBaud != 0 ? FastBaud : m_answerBaud; }
    void setAnswerBaud(int baud) { m_answerBaud = baud; }
    bool answersAt(int baud) const { return answerBaud() == 0 || answerBaud() == baud; }
    // A HighSpeed request switched the device to 256000 baud and the line is still busy.
    bool fastActive() const;

    // Memory: byte address a at offset a; block address g below 0x100 at offset 16*g (the
    // configuration memory), from 0x100 on at offset 256*g. Addresses 254 and
    // 255 always hold the firmware number and the identification byte (also in the I/O
    // module, whose configuration page is memory 0-255: a page written there keeps the rest).
    const QByteArray &memory() const { return m_memory; }
    std::uint8_t byteAt(qsizetype offset) const;
    void setByte(qsizetype offset, std::uint8_t value);
    void setBytes(qsizetype offset, QByteArrayView bytes);
    // Copies an image from offset 0 (shorter images leave the rest as it was).
    void loadImage(QByteArrayView image);
    // 0xFF everywhere, then the model's plausible configuration.
    void resetMemory();

    // The live status bank (ReadStatus n answers byte n). It starts as a healthy, registered
    // device; change it at any time, as a real device changes while it runs.
    QByteArray &status() { return m_status; }
    const QByteArray &status() const { return m_status; }
    void setStatusByte(int n, std::uint8_t value);
    void setInputs(int bits) { setStatusByte(0, std::uint8_t(bits & 0x0F)); }
    void setRegistration(int value) { setStatusByte(1, std::uint8_t(value)); }
    void setModuleState(int value) { setStatusByte(2, std::uint8_t(value)); }
    void setSignal(int value) { setStatusByte(3, std::uint8_t(value)); }
    // Byte 4: tamper, supply, outputs, armed, memory check.
    void setIndicators(int bits) { setStatusByte(4, std::uint8_t(bits)); }
    void setTemperature(int celsius);
    void setLineVoltage(int volts) { setStatusByte(12, std::uint8_t(volts * 10 / 15)); }

    // While the monitor is on the device reports what its GSM program does: this text goes
    // out as such a report (nothing is sent while the monitor is off).
    void sendMonitorText(QByteArrayView text);

    // The GSM modem the device hands the line to in modem mode; monitor off ends modem mode.
    VirtualModem &modem() { return m_modem; }
    bool modemActive() const { return m_modemActive; }

    // A BUS panel behind the communicator: the 256 data bytes its query answers with (16
    // records of 16 bytes). Without one (the default) the query goes unanswered.
    bool hasBusPanel() const { return !m_busPanel.isEmpty(); }
    void setBusPanel(QByteArrayView data);
    void removeBusPanel() { m_busPanel.clear(); }
    // Channel k (1-16): its state byte (255 missing, 254 a temperature) and value bytes. A
    // communicator without a panel gets one with every channel missing first.
    void setBusChannel(int k, std::uint8_t state, std::uint8_t whole = 0,
                       std::uint8_t quarters = 0);
    // A channel with a temperature in quarter degrees (-21.5 as -86).
    void setBusTemperature(int k, int quarterDegrees);
    const QByteArray &busPanel() const { return m_busPanel; }
    int busPanelQueries() const { return m_busPanelQueries; }

    // The event log, oldest first; setting it ends the log behind the last record.
    void setEventLog(const QList<QByteArray> &records);
    int eventCount() const;
    // The signal history, oldest first, ended by 0xFF.
    void setSignalHistory(QByteArrayView values);

    // The host's clock in microseconds; silence is measured on it. Default: always 0.
    void setTimeSource(std::function<qint64()> nowUs) { m_now = std::move(nowUs); }

    // Output: a chunk to put on the line, and how long after the request's arrival (on top of
    // the host's own answer latency) it may start at the earliest. Chunks of one reply come in
    // order; the host keeps them in order and never starts one before the previous has ended.
    using Transmitter = std::function<void(const QByteArray &chunk, qint64 delayUs)>;
    void setTransmitter(Transmitter transmitter) { m_transmit = std::move(transmitter); }

    // Input from the line. Whole requests are answered at once; a partial one waits.
    void receive(QByteArrayView bytes);
    // The line was quiet: a partial request is thrown away.
    void lineIdle();
    qsizetype pendingInput() const { return m_input.size(); }

    // PC security code: stored at 0x6C0 (ended by 0xFF) and the device locked.
    void lock(QByteArrayView code);
    QByteArray securityCode() const;
    bool isLocked() const { return m_locked; }
    // The "answer locked" switch, without touching the stored code.
    void setLocked(bool locked) { m_locked = locked; }

    // Failure switches. Each can be set at any time and takes effect from the next reply.
    void dropReplies(int count) { m_dropNext = count; }
    void corruptReplies(int count) { m_corruptNext = count; }
    // Split every reply into chunks of chunkBytes (0 = whole); later chunks start no earlier
    // than gapUs after the previous one's start.
    void setSplit(int chunkBytes, qint64 gapUs = 0);
    // The next count replies are each held back and sent together with the reply after them.
    void mergeReplies(int count) { m_mergeNext = count; }
    // Junk bytes (seeded, so always the same) put in front of every reply.
    void setNoise(int bytesPerReply) { m_noise = bytesPerReply; }
    void setExtraDelayUs(qint64 delayUs) { m_extraDelayUs = delayUs; }
    // Unplugged for the given time from now on the host's clock: requests are ignored.
    void silenceForMs(qint64 ms);
    bool isSilent() const;
    void setSeed(quint32 seed) { m_rng.seed(seed); }
    // One-shot faults aimed at one request: the first request that `matches` gets the fault,
    // then it is gone. A lost request never reaches the device; a delayed reply starts that
    // much later (and the replies after it wait behind it); a duplicated reply is sent twice.
    using RequestMatch = std::function<bool(QByteArrayView request)>;
    void loseRequest(RequestMatch matches);
    void delayReplyTo(RequestMatch matches, qint64 delayUs);
    void duplicateReplyTo(RequestMatch matches);
    void dropReplyTo(RequestMatch matches);
    // A byte of the reply to the matching request changes: byte `at`, or the last one.
    void corruptReplyTo(RequestMatch matches, int at = -1);
    // The reply to the matching request is cut after `bytes` bytes.
    void truncateReplyTo(RequestMatch matches, int bytes);
    // The reply to the matching request comes in chunks of chunkBytes, each gapUs after the
    // start of the one before: a reply that straddles the host's reply timeout.
    void splitReplyTo(RequestMatch matches, int chunkBytes, qint64 gapUs);
    // The reply to the matching request is held back and sent together with the next reply.
    void mergeReplyTo(RequestMatch matches);
    // The matching request unplugs the device for ms: it goes unanswered, and so does
    // everything that arrives until the time is up.
    void silenceFrom(RequestMatch matches, qint64 ms);
    // Every switch back to a well-behaved device (lock state untouched).
    void clearFaults();

    // What the device saw.
    const QList<QByteArray> &requestLog() const { return m_log; }
    void clearLog() { m_log.clear(); }
    struct Counters {
        int requests = 0;    // whole requests taken (locked or not)
        int replies = 0;     // replies handed to the line
        int dropped = 0;     // replies swallowed by dropReplies
        int corrupted = 0;   // replies sent with a wrong checksum
        int resyncBytes = 0; // bytes thrown away while looking for a valid header
        int partialsDiscarded = 0;
        int ignoredWhileSilent = 0;
        int lockNotices = 0;
        int unknown = 0; // commands this device does not answer
        int lost = 0;    // requests swallowed by loseRequest
    };
    const Counters &counters() const { return m_counters; }

    // State set by device commands.
    bool monitorOn() const { return m_monitorOn; }
    int lastOutputTested() const { return m_lastOutput; }
    int heartbeatTests() const { return m_heartbeatTests; }
    const QList<int> &testCalls() const { return m_testCalls; }
    int restarts() const { return m_restarts; }
    bool isAuxModule() const;
    // One of the older communicators the compact editions serve (70, 71, 80, 90, 100).
    static bool isOlderCommunicator(Model model);
    // The converter's one-way commands taken: 0xFF restart, 0xFE TELNET, 0xFD GSM ROUTE.
    const QList<int> &converterNotices() const { return m_converterNotices; }
    QByteArray clockDigits() const { return m_clockDigits; } // yyMMddhhmmss as received
    QDateTime clock() const;

    // Firmware side. The processor query answers [processor][hardware][firmware][boot]; the
    // defaults follow the model (Orvan 10/72, Lisket 12/73, Tarmel 10/74, Dovrin 10/75).
    struct ProcessorCodes {
        int processor = 10;
        int hardware = 72;
        int boot = 3;
    };
    ProcessorCodes processorCodes() const { return m_processor; }
    void setProcessorCodes(ProcessorCodes codes) { m_processor = codes; }
    // Whether the high-speed request switches the device to 256000 baud (until programming).
    void setHighSpeedCapable(bool capable) { m_highSpeedCapable = capable; }
    // The firmware number the device reports once a programming command came; -1 keeps it.
    void setFirmwareAfterProgramming(int firmware) { m_firmwareAfterProgramming = firmware; }
    // A device whose new firmware starts from an erased configuration: the programming
    // command clears what a read covers (the configuration blocks 0x000-0x6FF and the server
    // records), the identification and firmware bytes aside. Off by default: the
    // configuration stays as it was.
    void setFirmwareClearsConfiguration(bool clears) { m_firmwareClearsConfiguration = clears; }
    bool firmwareClearsConfiguration() const { return m_firmwareClearsConfiguration; }
    // Every page written by a raw block or a block packet (page p is memory p * 256), in order.
    const QList<int> &pagesWritten() const { return m_pagesWritten; }
    // The kind byte of every programming command taken (0xAA, 0xBB).
    const QList<int> &programmingCommands() const { return m_programmingCommands; }
    int highSpeedRequests() const { return m_highSpeedRequests; }
    // Raw blocks the device still takes after a raw upload start: 255 into the firmware area,
    // else until the line pauses. Each is answered with the low byte of its page.
    int rawBlocksLeft() const { return m_rawBlocksLeft; }
    static constexpr int RawUploadBlocks = 255;

private:
    void handle(QByteArrayView request);
    void receiveModemText(QByteArrayView bytes);
    void handleFrame(QByteArrayView f);
    void handleWriteBlock(QByteArrayView packet);
    void handleUnlock(QByteArrayView packet);
    bool handleAux(QByteArrayView request);
    void takeRawBlocks();
    void send(QByteArray reply);
    void keepIdentity();
    qsizetype requestLength(std::uint8_t command) const;

    Model m_model;
    int m_firmware = 89;
    int m_answerBaud = 9600;
    QByteArray m_memory;
    QByteArray m_status;
    QByteArray m_input;
    std::function<qint64()> m_now = [] { return qint64(0); };
    Transmitter m_transmit;

    bool m_locked = false;

    int m_dropNext = 0;
    int m_corruptNext = 0;
    int m_chunkBytes = 0;
    qint64 m_chunkGapUs = 0;
    int m_mergeNext = 0;
    QByteArray m_held;
    int m_noise = 0;
    qint64 m_extraDelayUs = 0;
    std::optional<qint64> m_silentUntilUs;
    std::mt19937 m_rng{20150301u};
    enum class OneShot { Lose, Delay, Duplicate, Drop, Corrupt, Truncate, Split, Merge, Silence };
    struct PlannedFault {
        OneShot kind;
        RequestMatch matches;
        qint64 delayUs = 0; // Delay, Split: the gap; Silence: the time silent
        int bytes = 0;      // Truncate: the bytes kept; Split: the chunk size
    };
    QList<PlannedFault> m_planned;
    // Taken from the plan for the request being answered.
    qint64 m_replyDelayUs = 0;
    bool m_duplicateReply = false;
    bool m_dropReply = false;
    bool m_corruptReply = false;
    int m_corruptAt = -1; // the byte the planned corruption changes; -1: the last
    int m_truncateReply = -1;
    std::optional<PlannedFault> m_splitReply;
    bool m_mergeReply = false;
    std::optional<PlannedFault> takePlanned(OneShot kind, QByteArrayView request);
    // The faults planned for this request's reply, set for send(); cleared once it is answered.
    void armReplyFaults(QByteArrayView request);
    void disarmReplyFaults();

    QList<QByteArray> m_log;
    Counters m_counters;
    bool m_monitorOn = false;
    int m_lastOutput = -1;
    int m_heartbeatTests = 0;
    QList<int> m_testCalls;
    int m_restarts = 0;
    QList<int> m_converterNotices;
    QByteArray m_clockDigits;
    QByteArray m_busPanel;
    int m_busPanelQueries = 0;

    ProcessorCodes m_processor;
    bool m_highSpeedCapable = true;
    int m_firmwareAfterProgramming = -1;
    bool m_firmwareClearsConfiguration = false;
    QList<int> m_pagesWritten;
    QList<int> m_programmingCommands;
    int m_highSpeedRequests = 0;
    int m_rawPage = 0;
    int m_rawBlocksLeft = 0;
    int m_rawIndex = 0;
    bool m_fast = false;
    VirtualModem m_modem;
    bool m_modemActive = false;
    QByteArray m_modemInput;
    qint64 m_lastRequestUs = 0;
};

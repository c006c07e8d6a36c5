/*
 * Turns a processor-query reply into a ProcessorInfo and maps it onto a FirmwareChoice: the image
 * slot the device gets, whether Start is offered, and the lines the window shows. fromReply checks
 * the frame before the unchecked parser reads it. choose compares the slot's numeric version from
 * the store with the device's firmware, chooseUnchecked offers Start without comparing, and
 * chooseCompact serves the compact editions. A device whose codes match no branch keeps the
 * default choice: unknown, no slot, Start not offered.
 */
#include "FirmwareChoice.h"

#include "link/Frame.h"

std::optional<ProcessorInfo> ProcessorInfo::fromReply(QByteArrayView reply)
{
    if (Frame::checkFrame(reply) != Frame::FrameCheck::Ok)
        return std::nullopt;
    return fromUncheckedReply(reply);
}

std::optional<ProcessorInfo> ProcessorInfo::fromUncheckedReply(QByteArrayView reply)
{
    // Only the length is tested here. A reply of Frame::FrameSize bytes yields its first four
    // bytes, each read as unsigned so that 0xFF gives 255 and not -1. The two trailing bytes are
    // ignored.
    if (reply.size() != Frame::FrameSize)
        return std::nullopt;
    const auto b = [&](int i) { return int(std::uint8_t(reply[i])); };
    return ProcessorInfo{b(0), b(1), b(2), b(3)};
}

FirmwareChoice FirmwareChoice::choose(const ProcessorInfo &info, const FirmwareImageStore &store,
                                      const std::array<QString, 4> &modelNames)
{
    FirmwareChoice c;
    // Sets the slot and offers Start only when the image is not older than the device. With image
    // version 89, a device at 89 gets Start, while a device at 90 gets noNewerFirmware instead.
    const auto compare = [&](FirmwareSlot slot) {
        c.slot = slot;
        c.known = true;
        c.startEnabled = store.numericVersion(slot) >= info.firmware;
        c.noNewerFirmware = !c.startEnabled;
    };
    // modelNames index 0 names the Orvan, 1 the Lisket and 3 the Dovrin; the Tarmel line is
    // written out, so index 2 is not read here.
    const QString j10 = QStringLiteral("Processor: J10/ ");
    if (info.processor == 10 && info.hardware == 74) {
        c.processorLine = QStringLiteral("Processor: J10/Tarmel");
        compare(FirmwareSlot::Tarmel);
    } else if (info.processor == 10 && info.hardware == 72) {
        c.processorLine = j10 + modelNames[0];
        compare(FirmwareSlot::Orvan);
    } else if (info.processor == 11) {
        c.processorLine = QStringLiteral("Processor: J11");
        c.known = true;
        c.startEnabled = true;
    } else if (info.processor == 12 && info.hardware == 73) {
        c.processorLine = QStringLiteral("Processor: K22/ ") + modelNames[1];
        compare(FirmwareSlot::Lisket);
    } else if (info.processor == 10 && info.hardware == 75) {
        c.processorLine = j10 + modelNames[3];
        compare(FirmwareSlot::Dovrin);
    } else if (info.processor == 10 && info.hardware == 76) {
        c.processorLine = j10 + modelNames[0];
        c.slot = FirmwareSlot::OrvanHardware76;
        c.known = true;
        c.startEnabled = true;
    }
    return c;
}

FirmwareChoice FirmwareChoice::chooseUnchecked(const ProcessorInfo &info)
{
    FirmwareChoice c;
    c.known = true;
    c.startEnabled = true;
    if (info.processor == 10 && (info.hardware == 72 || info.hardware == 76)) {
        c.processorLine = QStringLiteral("Processor: J10");
        c.slot = info.hardware == 72 ? FirmwareSlot::Orvan : FirmwareSlot::OrvanHardware76;
    } else if (info.processor == 10 && info.hardware == 74) {
        c.processorLine = QStringLiteral("Processor: J10/Tarmel");
        c.slot = FirmwareSlot::Tarmel;
    } else if (info.processor == 11) {
        c.processorLine = QStringLiteral("Processor: J11");
    } else if (info.processor == 12 && info.hardware == 73) {
        c.processorLine = QStringLiteral("Processor: K22");
        c.slot = FirmwareSlot::Lisket;
    } else {
        // No row matched, so the fields set above are dropped and the default unknown choice is
        // returned.
        c = FirmwareChoice();
    }
    return c;
}

FirmwareChoice FirmwareChoice::chooseCompact(const ProcessorInfo &info,
                                             const FirmwareImageStore &store, bool reduced)
{
    FirmwareChoice c;
    if (info.processor == 10) {
        c.processorLine = QStringLiteral("Processor: J10");
        c.numberLines = {QStringLiteral("SW:") + QString::number(info.firmware),
                         QStringLiteral("HW:") + QString::number(info.hardware),
                         QStringLiteral("BW:") + QString::number(info.boot)};
        c.known = true;
        c.slot = reduced ? FirmwareSlot::ReducedJ10 : FirmwareSlot::CompactJ10;
        // The reduced edition offers Start even when its image is older than the device. With
        // image 31 and a device at 41, downgrade is set so that the question before the download
        // can name it.
        if (reduced) {
            c.startEnabled = true;
            c.downgrade = store.numericVersion(*c.slot) < info.firmware;
        } else {
            c.startEnabled = store.numericVersion(*c.slot) >= info.firmware;
            c.noNewerFirmware = !c.startEnabled;
        }
    } else if (info.processor == 11) {
        c.processorLine = QStringLiteral("Processor: J11");
        c.known = true;
        // No slot is set here, so the immediate start is refused for lack of an image.
        c.startAtOnce = true;
    }
    return c;
}

#pragma once

#include "FirmwareImageStore.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

// What a device reports to the processor query.
struct ProcessorInfo {
    int processor = 0;
    int hardware = 0;
    int firmware = 0;
    int boot = 0;

    // The reply [processor][hardware][firmware][boot][255 - cs][cs]; nullopt when it is not
    // a 6-byte frame with a valid checksum.
    static std::optional<ProcessorInfo> fromReply(QByteArrayView reply);
    // The same bytes taken without the checksum test.
    static std::optional<ProcessorInfo> fromUncheckedReply(QByteArrayView reply);
    bool operator==(const ProcessorInfo &) const = default;
};

// The image a device gets and whether Start is offered, from its processor and hardware codes.
struct FirmwareChoice {
    QString processorLine = QStringLiteral("Processor: ???");
    std::optional<FirmwareSlot> slot;
    bool known = false; // a row of the table matched (the engine goes idle either way)
    bool startEnabled = false;
    bool noNewerFirmware = false; // the red "no newer firmware" line
    // The compact editions: the download starts without the Start button.
    bool startAtOnce = false;
    // The device holds a newer firmware than the image: loading it goes back a version, which
    // the question before the download names.
    bool downgrade = false;
    // The compact editions name the firmware, hardware and boot numbers "SW:", "HW:", "BW:";
    // empty: the full edition's lines.
    QStringList numberLines;

    // modelNames: the brand's names of the Orvan, Lisket, Tarmel and Dovrin models.
    static FirmwareChoice choose(const ProcessorInfo &info, const FirmwareImageStore &store,
                                 const std::array<QString, 4> &modelNames);
    // Devices with firmware 29 or 68 answer without a usable checksum: plain lines, Start
    // always offered, no comparison; hardware 75 is not recognised on this path.
    static FirmwareChoice chooseUnchecked(const ProcessorInfo &info);
    // The compact editions' older modules: processor 10 gets the edition's one image, offered
    // when it is not older than the device's firmware; the reduced edition always offers it,
    // a downgrade named as such, and loads it only once the user starts it. Processor 11 starts
    // at once with no image, which ends as a fault.
    static FirmwareChoice chooseCompact(const ProcessorInfo &info, const FirmwareImageStore &store,
                                        bool reduced);
};

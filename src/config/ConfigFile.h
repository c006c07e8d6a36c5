#pragma once

#include "UserFile.h"
#include "link/MemoryImage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

// The ".dat" configuration file: the memory image with the six customer fields between its
// first kilobyte and the rest. No header, signature or checksum.
//
//   offset 0      1024 bytes   image 0..1023
//   offset 1024   6 x 128      customer blocks, in the order of CustomerField
//   offset 1792   0x3E0000     image 1024..0x3E03FF
//
// A customer block: byte 0 is 0x80, bytes 1..127 the Windows-1250 text without accent
// substitution, a 0 byte behind a text shorter than 127, zeros to the end. An empty field is
// saved as a single blank.
class ConfigFile {
public:
    enum CustomerField {
        CustomerName,        // "Ügyfél név"
        InstallationAddress, // "Telepítési cím"
        GsmPhoneNumber,      // "GSM telefonszám"
        PanelType,           // "Riasztóközpont típusa"
        CommunicatorType,    // "GSM átjelző típusa"
        InstallationDate,    // "Telepítés dátuma"
        CustomerFieldCount
    };

    static constexpr int HeadBytes = 1024;
    static constexpr int CustomerBlockSize = 128;
    static constexpr int CustomerTextMax = 127;
    static constexpr int CustomerOffset = HeadBytes;
    static constexpr int TailOffset =
        CustomerOffset + CustomerFieldCount * CustomerBlockSize; // 1792
    static constexpr int TailBytes = 0x3E0000;
    static constexpr qint64 FileSize = qint64(TailOffset) + TailBytes; // 4 065 024
    static constexpr qint64 MinimumSize = TailOffset;
    // Anything above this is not taken for a configuration file.
    static constexpr qint64 MaximumSize = 2 * FileSize;
    static constexpr UserFile::Kind Kind{"a configuration file", MaximumSize};
    static constexpr std::uint8_t CustomerMarker = 0x80;
    // The image's own copies of the customer texts: DeviceText of 32 from 1536 on.
    static constexpr int ImageCustomerAddress = 1536;
    static constexpr int ImageCustomerWidth = 32;

    struct Result {
        bool ok = true;
        QString error; // names the file and the reason
        explicit operator bool() const { return ok; }
    };

    MemoryImage image;
    std::array<QString, CustomerFieldCount> customer;

    // Fills the image's first kilobyte, the customer texts and the image from 1024 on for as
    // far as the file reaches (bytes behind that keep what they held). On failure nothing
    // changes.
    Result load(const QString &path);
    // Writes the whole layout through a temporary file that replaces the target only when
    // complete. Empty customer fields become " " first. *lossless (if given) reports whether
    // every customer character had a byte in the code page.
    Result save(const QString &path, bool *lossless = nullptr);

    // The file's bytes (customer fields taken as they are; save() blanks empty ones first).
    QByteArray toBytes(bool *lossless = nullptr) const;
    // Applies the bytes of a file of at least MinimumSize bytes.
    void applyBytes(QByteArrayView bytes);

    static QByteArray customerBlock(QStringView text, bool *lossless = nullptr);
    static QString customerText(QByteArrayView block);
    // The image's copy of a customer field: empty when its first byte is 0 or 0xFF.
    static QString imageCustomerText(const MemoryImage &image, int field);
};

// A voice menu's header CSV of any content. A table that is read holds exactly the header's
// bytes, and the same values written back as CSV read to the same bytes.
#include "FuzzInput.h"
#include "firmware/VoiceHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput::application();
    const VoiceHeader::Table table = VoiceHeader::parse(FuzzInput::bytes(data, size));
    if (!table.ok()) {
        if (!table.bytes.isEmpty())
            __builtin_trap(); // a refused file gives no table
        return 0;
    }
    if (table.bytes.size() != VoiceHeader::Bytes)
        __builtin_trap();
    QByteArray again = "HEX\n";
    for (int i = 0; i < VoiceHeader::Entries; ++i) {
        const int value =
            std::uint8_t(table.bytes.at(2 * i)) << 8 | std::uint8_t(table.bytes.at(2 * i + 1));
        again += (i % 2 ? "$" + QByteArray::number(value, 16) : QByteArray::number(value)) + "\n";
    }
    if (VoiceHeader::parse(again).bytes != table.bytes)
        __builtin_trap();
    return 0;
}

// Firmware image text of any content.
#include "FuzzInput.h"
#include "firmware/FirmwareHex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput::application();
    const FirmwareHex::Decoded decoded = FirmwareHex::decode(FuzzInput::bytes(data, size));
    if (decoded.error.isEmpty() &&
        FirmwareHex::decode(FirmwareHex::encode(decoded.bytes)).bytes != decoded.bytes)
        __builtin_trap(); // what was read must come back from its own text
    return 0;
}

// The caller list and SIM card files (CSV and the SIM format) of any content.
#include "FuzzInput.h"
#include "config/PhoneListFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput::application();
    if (size < 1)
        return 0;
    using namespace PhoneListFiles;
    const Grid grid = data[0] & 1 ? Grid::SimCard : Grid::CallerList;
    const Format format = data[0] & 2 ? Format::Sim : Format::Csv;
    const ReadResult read = fromBytes(FuzzInput::bytes(data + 1, size - 1), grid, format);
    // Whatever was read can be written again.
    toBytes(read.rows, grid, format);
    return 0;
}

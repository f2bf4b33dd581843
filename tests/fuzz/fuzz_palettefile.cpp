// Fuzz target for the palette-file reader: any bytes either fill the slots
// or give a short error text, and what was read is written back and read
// again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "state/PaletteFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TPaletteColors slots{};
  const TPaletteRead read = ReadPaletteText(bytes, slots);
  if (!read.ok()) {
    if (read.error.size() > 400) std::abort();  // a quoted line is cut short
    return 0;
  }
  TPaletteColors again{};
  if (!ReadPaletteText(FormatPaletteFile(slots), again).ok()) std::abort();
  if (again != slots) std::abort();
  return 0;
}

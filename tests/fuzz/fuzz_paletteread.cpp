// Fuzz target for the palette-file reader. Any bytes must give either a
// palette or a short error text, and a palette that was read writes back as
// text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "state/PaletteFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  constexpr TColor kUntouched = 0x00ABCDEF;
  TPaletteColors slots;
  slots.fill(kUntouched);
  const TPaletteRead read = ReadPaletteText(bytes, slots);
  if (!read.ok() && read.error.size() > 400) std::abort();  // errors stay short
  if (read.ok()) {
    TPaletteColors again;
    again.fill(kUntouched);
    if (!ReadPaletteText(FormatPaletteFile(slots), again).ok() || again != slots) std::abort();
  }
  return 0;
}

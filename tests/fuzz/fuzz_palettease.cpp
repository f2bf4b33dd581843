// Fuzz target for the swatch-exchange reader (tests/fuzz/ExchangeRoundTrip.h).
#include "state/PaletteAse.h"
#include "tests/fuzz/ExchangeRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return CheckExchangeRoundTrip(
      PaletteFormat::Ase, data, size,
      [](const std::vector<TPaletteEntry>& entries) { return ReadAsePalette(FormatAsePalette(entries)); });
}

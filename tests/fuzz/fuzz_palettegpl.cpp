// Fuzz target for the GIMP palette reader (tests/fuzz/ExchangeRoundTrip.h).
#include "state/PaletteGpl.h"
#include "tests/fuzz/ExchangeRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return CheckExchangeRoundTrip(PaletteFormat::Gpl, data, size,
                                [](const std::vector<TPaletteEntry>& entries) {
                                  return ReadGplPalette(FormatGplPalette("fuzz", entries));
                                });
}

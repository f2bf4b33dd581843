// The body of the palette-exchange fuzz targets: any bytes either give at
// most sixteen entries with clean names or a short error text, and what was
// read is written back (by `writeAndRead`) and read again unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "state/PaletteExchange.h"

template <typename WriteAndRead>
int CheckExchangeRoundTrip(PaletteFormat format, const std::uint8_t* data, std::size_t size,
                           WriteAndRead writeAndRead) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TPaletteImport read = ReadExchangePalette(format, bytes);
  if (!read.ok()) {
    if (read.error.size() > 400 || !read.entries.empty()) std::abort();
    return 0;
  }
  if (read.entries.empty() || read.entries.size() > kPaletteSlotCount || read.total < read.entries.size())
    std::abort();
  for (const TPaletteEntry& e : read.entries)
    if (CleanPaletteName(e.name) != e.name || (e.color & ~0xFFFFFF) != 0) std::abort();
  const TPaletteImport again = writeAndRead(read.entries);
  if (!again.ok() || again.entries != read.entries) std::abort();
  return 0;
}

#include "sampling/BlockAverage.h"

#include <cstdint>

int AverageBlockSize(int average) {
  if (average == kAverage3x3) return 3;
  if (average == kAverage5x5) return 5;
  return 1;
}

TColor AverageOfBlock(const PixelBuffer& block) {
  const std::uint32_t count = static_cast<std::uint32_t>(block.pixels.size());
  if (count == 0) return 0;
  std::uint32_t red = 0, green = 0, blue = 0;
  for (const std::uint32_t p : block.pixels) {
    red += (p >> 16) & 0xFF;
    green += (p >> 8) & 0xFF;
    blue += p & 0xFF;
  }
  return RGBToColor(static_cast<int>(red / count), static_cast<int>(green / count),
                    static_cast<int>(blue / count));
}

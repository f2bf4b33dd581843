#include "color/PixelBuffer.h"

#include <algorithm>

PixelBuffer::PixelBuffer(int w, int h)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

void FillBuffer(PixelBuffer& buffer, TColor colour) {
  std::fill(buffer.pixels.begin(), buffer.pixels.end(), ToPixel(colour));
}

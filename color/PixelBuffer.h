// A plain 32-bit pixel buffer and its conversions to and from TColor; the
// swatch, gradient bars, colour wheel and magnifier all draw into it.
#pragma once

#include <cstdint>
#include <vector>

#include "color/HSVLibrary.h"

// Pixels as 0xFFRRGGBB words, rows top to bottom, no padding (the layout of
// a 32-bit RGB image, so the window code can draw into it directly).
struct PixelBuffer {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  PixelBuffer() = default;
  PixelBuffer(int w, int h);
  std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

constexpr std::uint32_t ToPixel(TColor c) {
  return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(c)) << 8) | static_cast<std::uint32_t>(GetBValue(c));
}
constexpr TColor FromPixel(std::uint32_t p) {
  return RGBToColor(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                    static_cast<int>(p & 0xFF));
}

constexpr std::uint32_t TripleToPixel(TRGBTriple t) {
  return 0xFF000000u | (static_cast<std::uint32_t>(t.rgbtRed) << 16) |
         (static_cast<std::uint32_t>(t.rgbtGreen) << 8) | static_cast<std::uint32_t>(t.rgbtBlue);
}

void FillBuffer(PixelBuffer& buffer, TColor colour);

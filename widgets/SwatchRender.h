// Pixel arithmetic of the colour swatch: fill, transparency checkerboard,
// constant-opacity blend, text placement and the contrast text colour.
// Works on plain pixel buffers so it can be tested without a window.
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

void FillBuffer(PixelBuffer& buffer, TColor colour);

// Grey level of the checkerboard's dark squares for an alpha 0..255:
// 192 - Round(alpha * 192 / 255), ties to even.
int CheckerDarkLevel(int alpha);

// 10 x 10 squares; the top-left square is grey (`dark`), its neighbours white.
void PaintCheckerboard(PixelBuffer& buffer, int dark);

// Lays `overlay` over `base` with constant opacity 0..255: each channel
// becomes overlay * opacity / 255 + base * (255 - opacity) / 255, rounded.
void BlendConstant(PixelBuffer& base, const PixelBuffer& overlay, int opacity);

// Where the sample text goes on a swatch image `imageWidth` wide: centred
// horizontally; the upper copy at Round(0.33 * width) - 5, the copy on the
// checkerboard at Round(0.66 * width) - 5. Both heights follow the width.
int SwatchTextX(int imageWidth, int textWidth);
int SwatchTextY(int imageWidth, bool onCheckerboard);

// White or black, whichever reads better on `colour` (system colours resolved).
TColor ContrastColor(TColor colour);

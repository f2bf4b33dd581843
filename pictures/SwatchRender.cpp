#include "pictures/SwatchRender.h"

#include <algorithm>
#include <cmath>

int CheckerDarkLevel(int alpha) {
  return 192 - static_cast<int>(RoundHalfEven(static_cast<long double>(alpha) * 192 / 255));
}

void PaintCheckerboard(PixelBuffer& buffer, int dark) {
  const std::uint32_t grey = ToPixel(RGBToColor(dark, dark, dark));
  const std::uint32_t white = 0xFFFFFFFFu;
  for (int y = 0; y < buffer.height; ++y) {
    std::uint32_t* row = &buffer.pixels[static_cast<std::size_t>(y) * buffer.width];
    const int squareRow = y / 10;
    for (int x = 0; x < buffer.width; ++x) row[x] = ((x / 10 + squareRow) % 2 != 0) ? white : grey;
  }
}

void BlendConstant(PixelBuffer& base, const PixelBuffer& overlay, int opacity) {
  opacity = std::clamp(opacity, 0, 255);
  const std::uint32_t keep = 255u - static_cast<std::uint32_t>(opacity);
  const auto n = std::min(base.pixels.size(), overlay.pixels.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t b = base.pixels[i];
    const std::uint32_t o = overlay.pixels[i];
    std::uint32_t out = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
      const std::uint32_t mixed =
          (((o >> shift) & 0xFF) * static_cast<std::uint32_t>(opacity) + ((b >> shift) & 0xFF) * keep + 127) /
          255;
      out |= mixed << shift;
    }
    base.pixels[i] = out;
  }
}

int SwatchTextX(int imageWidth, int textWidth) {
  return static_cast<int>(RoundHalfEven(static_cast<long double>(imageWidth - textWidth) / 2));
}

int SwatchTextY(int imageWidth, bool onCheckerboard) {
  const long double factor = onCheckerboard ? 0.66L : 0.33L;
  return static_cast<int>(RoundHalfEven(factor * imageWidth)) - 5;
}

TColor ContrastColor(TColor colour) {
  const TColor c = ColorToRGB(colour);
  const long double r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  const long double brightness = std::sqrt(0.241L * r * r + 0.691L * g * g + 0.068L * b * b);
  return RoundHalfEven(brightness) <= 128 ? 0xFFFFFF : 0x000000;
}

#include "sampling/Eyedropper.h"

#include <array>

#include "sampling/BlockAverage.h"

namespace {

constexpr std::uint32_t kClear = 0x00000000u;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kGrid = 0xFF404040u;

// '#' outline, '.' body, ' ' transparent; the tip is the lower-left pixel.
constexpr std::array<const char*, 16> kDropper = {
    "          ####  ", "         ##..## ", "        ##....##", "       ##......#",
    "       #.......#", "       ##.....##", "      ##.....## ", "     ##...#.##  ",
    "    ##...####   ", "   ##...##      ", "  ##...##       ", " ##...##        ",
    "##...##         ", "#...##          ", "#..##           ", "####            ",
};

void DrawDropper(PixelBuffer& target, int left, int top) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const char c = kDropper[static_cast<std::size_t>(y)][x];
      if (c != ' ') target.at(left + x, top + y) = c == '#' ? kBlack : kWhite;
    }
}

}  // namespace

PixelBuffer EyedropperCursorImage() {
  PixelBuffer image(kEyedropperCursorSize, kEyedropperCursorSize);
  std::fill(image.pixels.begin(), image.pixels.end(), kClear);
  DrawDropper(image, 0, kEyedropperCursorSize - 16);
  return image;
}

PixelBuffer GrabButtonGlyph(int average) {
  PixelBuffer glyph(kGrabGlyphSize, kGrabGlyphSize);
  std::fill(glyph.pixels.begin(), glyph.pixels.end(), kClear);
  DrawDropper(glyph, 0, 0);
  const int n = AverageBlockSize(average);
  if (n == 1) return glyph;
  // An n x n chequered block in a black frame, in the lower-right corner,
  // clear of the dropper.
  const int origin = kGrabGlyphSize - (n + 2);
  for (int y = 0; y < n + 2; ++y)
    for (int x = 0; x < n + 2; ++x) {
      const bool frame = x == 0 || y == 0 || x == n + 1 || y == n + 1;
      glyph.at(origin + x, origin + y) = frame ? kBlack : ((x + y) % 2 ? kGrid : kWhite);
    }
  return glyph;
}

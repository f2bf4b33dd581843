/*
 * Turns a block copied from around the pointer into the magnifier picture and reads colours back
 * from it. MagnifierCaptureSize, CaptureLeft and CaptureTop choose a block whose column W div 2
 * and row H div 2 is the pointer's pixel. RenderMagnifier enlarges that block over the picture
 * with StretchNearest, then DrawCrosshair inverts a crosshair over the pointer's pixel, taking the
 * scale from the ratio of picture size to capture size. PickFromPicture reads the finished
 * picture.
 */
#include "sampling/Magnifier.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// dx and dy for zoom factors 1..20.
constexpr std::array<CrosshairCorrection, kZoomCount> kCorrections = {{
    {0, 0}, {0, -1}, {0, 0},  {0, 0}, {0, -1}, {1, 1}, {-1, 1}, {0, 0}, {3, 1}, {0, -1},
    {3, 3}, {1, -1}, {1, -1}, {3, 1}, {0, 0},  {0, 0}, {3, 1},  {0, 1}, {0, 1}, {0, 1},
}};

// A line from (x0, y0) towards (x1, y1), horizontal or vertical, end point
// excluded.
void InvertLine(PixelBuffer& picture, int x0, int y0, int x1, int y1) {
  // Each step is -1, 0 or +1, the sign of the distance to the end. The loop stops only when both
  // coordinates reach the end together, so both ends must share a row or a column.
  const int stepX = (x1 > x0) - (x1 < x0);
  const int stepY = (y1 > y0) - (y1 < y0);
  for (int x = x0, y = y0; x != x1 || y != y1; x += stepX, y += stepY) InvertPixel(picture, x, y);
}

}  // namespace

// An index of 25 becomes 19 (zoom 20); an index of -3 becomes 0 (zoom 1).
int ClampZoomIndex(int itemIndex) { return std::clamp(itemIndex, 0, kZoomCount - 1); }

int ZoomFromIndex(int itemIndex) { return ClampZoomIndex(itemIndex) + 1; }

CaptureSize MagnifierCaptureSize(int imageWidth, int imageHeight, int zoom) {
  // A zoom below 1 counts as 1, so the division never has a zero or negative divisor.
  zoom = std::max(zoom, 1);
  return {std::max(imageWidth / zoom, 1), std::max(imageHeight / zoom, 1)};
}

// With W = 41 and the pointer at x = 100, the block starts at 80, so the pointer is its column 20.
int CaptureLeft(int px, const CaptureSize& size) { return px - size.width / 2; }
int CaptureTop(int py, const CaptureSize& size) { return py - size.height / 2; }

CrosshairCorrection CrosshairCorrectionFor(int zoom) {
  if (zoom < 1 || zoom > kZoomCount) return {};
  return kCorrections[static_cast<std::size_t>(zoom - 1)];
}

void StretchNearest(const PixelBuffer& capture, PixelBuffer& picture) {
  if (capture.width <= 0 || capture.height <= 0) return;
  // Source columns are worked out once per call and reused for every row; the 64-bit product keeps
  // x * width from overflowing.
  std::vector<int> column(static_cast<std::size_t>(picture.width));
  for (int x = 0; x < picture.width; ++x)
    column[static_cast<std::size_t>(x)] =
        static_cast<int>(static_cast<long long>(x) * capture.width / picture.width);
  for (int y = 0; y < picture.height; ++y) {
    const int row = static_cast<int>(static_cast<long long>(y) * capture.height / picture.height);
    // Capture pixels are stored row by row with a stride of capture.width.
    const std::uint32_t* source = &capture.pixels[static_cast<std::size_t>(row) * capture.width];
    std::uint32_t* target = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
    for (int x = 0; x < picture.width; ++x) target[x] = source[column[static_cast<std::size_t>(x)]];
  }
}

void InvertPixel(PixelBuffer& picture, int x, int y) {
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
  // XOR flips the low 24 bits and leaves the top byte alone, so inverting the same pixel twice
  // restores it.
  picture.at(x, y) ^= 0x00FFFFFFu;
}

void DrawCrosshair(PixelBuffer& picture, const CaptureSize& capture, int zoom, int mode) {
  if (mode != kCrosshairCross && mode != kCrosshairRectangle) return;
  if (capture.width <= 0 || capture.height <= 0) return;
  const int cw = capture.width / 2, ch = capture.height / 2;
  // Whole picture pixels per capture pixel: a 165-wide picture over a 41-wide capture gives sx =
  // 4.
  const int sx = picture.width / capture.width, sy = picture.height / capture.height;
  const CrosshairCorrection d = CrosshairCorrectionFor(zoom);
  if (mode == kCrosshairCross) {
    // trunc((cw + 0.5) * sx + dx), truncating toward zero, in whole numbers.
    const int xc = static_cast<int>(((2LL * cw + 1) * sx + 2LL * d.dx) / 2);
    const int yc = static_cast<int>(((2LL * ch + 1) * sy + 2LL * d.dy) / 2);
    InvertLine(picture, xc - 10, yc, xc + 10, yc);
    InvertLine(picture, xc, yc - 10, xc, yc + 10);
    return;
  }
  // For cw = 20, sx = 4 and dx = 0, left is 80 and right is 85.
  const int left = cw * sx + d.dx, top = ch * sy + d.dy;
  const int right = (cw + 1) * sx + d.dx + 1, bottom = (ch + 1) * sy + d.dy + 1;
  // Each side starts where the previous one stopped, and each stops short of its own end point, so
  // every corner is inverted exactly once.
  InvertLine(picture, left, top, right, top);
  InvertLine(picture, right, top, right, bottom);
  InvertLine(picture, right, bottom, left, bottom);
  InvertLine(picture, left, bottom, left, top);
}

void RenderMagnifier(const PixelBuffer& capture, PixelBuffer& picture, int zoom, int crosshair) {
  // Stretching comes first because it overwrites every picture pixel and would erase the
  // crosshair.
  StretchNearest(capture, picture);
  DrawCrosshair(picture, {capture.width, capture.height}, zoom, crosshair);
}

std::string ReadoutText(int position, int origin) {
  // The subtraction is done in 64 bits so extreme int positions cannot overflow; position 5 with
  // origin 12 gives "-7".
  return std::to_string(static_cast<long long>(position) - origin);
}

TColor PickFromPicture(const PixelBuffer& picture, int x, int y, TColor emptyColour) {
  if (picture.width <= 0 || picture.height <= 0) return emptyColour;
  // A drag to x = -3 reads column 0.
  return FromPixel(picture.at(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1)));
}

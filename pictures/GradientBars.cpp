#include "pictures/GradientBars.h"

#include <algorithm>
#include <cstdint>

namespace {

std::uint32_t Pixel(int r, int g, int b) {
  return TripleToPixel(MakeRGBTriple(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                     static_cast<std::uint8_t>(b)));
}

// Computes the first row column by column, then copies it to the others.
template <typename ColumnPixel>
void PaintColumns(PixelBuffer& image, ColumnPixel pixelAt) {
  if (image.width <= 0 || image.height <= 0) return;
  const double step = BarStep(image.width);
  std::uint32_t* first = image.pixels.data();
  for (int i = 0; i < image.width; ++i) first[i] = pixelAt(i, BarLevel(i, step));
  for (int y = 1; y < image.height; ++y) std::copy_n(first, image.width, &image.at(0, y));
}

}  // namespace

double BarStep(int width) { return 255.0 / width; }

int BarLevel(int column, double step) {
  // An int times a double fits the 64-bit mantissa of long double exactly.
  return static_cast<int>(static_cast<long double>(column) * step);
}

void PaintRGBBar(int type, PixelBuffer& image, int R, int G, int B) {
  PaintColumns(image, [&](int, int t) {
    switch (type) {
      case kBarRed:
        return Pixel(t, G, B);
      case kBarGreen:
        return Pixel(R, t, B);
      case kBarBlue:
        return Pixel(R, G, t);
      default:
        return Pixel(t, t, t);
    }
  });
}

void PaintHSVBar(int type, PixelBuffer& image, int H, int S, int V) {
  PaintColumns(image, [&](int, int t) {
    switch (type) {
      case kBarHue:
        return TripleToPixel(HSVToTriple(MulDiv(360, t, 255), S, V));
      case kBarSaturation:
        return TripleToPixel(HSVToTriple(H, t, V));
      default:
        return TripleToPixel(HSVToTriple(H, S, t));
    }
  });
}

void PaintAlphaBar(PixelBuffer& image, int R, int G, int B) {
  if (image.width <= 0) return;
  const double greyStep = 192.0 / image.width;
  PaintColumns(image, [&](int i, int t) {
    const bool white = (i / 5) % 2 != 0;
    const int g = static_cast<int>(static_cast<long double>(i) * greyStep);
    const int under = white ? 255 - t : 192 - g;
    return Pixel(MulDiv(R, t, 255) + under, MulDiv(G, t, 255) + under, MulDiv(B, t, 255) + under);
  });
}

void PaintInitialRamp(PixelBuffer& image, int rampWidth, int rampHeight, InitialRamp channel) {
  if (rampWidth <= 0) return;
  const double step = BarStep(rampWidth);
  const int columns = std::min(rampWidth + 1, image.width);
  const int rows = std::min(rampHeight + 1, image.height);
  for (int x = 0; x < columns; ++x) {
    const int t = BarLevel(x, step) % 256;
    std::uint32_t p = 0;
    switch (channel) {
      case InitialRamp::Red:
        p = Pixel(t, 0, 0);
        break;
      case InitialRamp::Green:
        p = Pixel(0, t, 0);
        break;
      case InitialRamp::Blue:
        p = Pixel(0, 0, t);
        break;
      case InitialRamp::Grey:
        p = Pixel(t, t, t);
        break;
    }
    for (int y = 0; y < rows; ++y) image.at(x, y) = p;
  }
}

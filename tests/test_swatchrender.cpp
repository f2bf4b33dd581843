/*
 * Checks the swatch drawing helpers one at a time: the checkerboard's dark level for an alpha, the
 * 10-pixel checker grid, a constant-opacity blend of two buffers, where the swatch text goes, and
 * whether text over a colour is black or white. Every test builds its own small buffers or rows,
 * so no test depends on another.
 */
#include <gtest/gtest.h>

#include "pictures/SwatchRender.h"

// The rows fit 192 minus 192*alpha/255 rounded: alpha 1 gives 0.753, which rounds to 1, so 191;
// alpha 2 gives 1.506, which rounds to 2, so 190; alpha 255 gives 192, so 0.
TEST(SwatchRender, CheckerboardDarkLevel) {
  struct Row {
    const char* name;
    int alpha;
    int level;
  } rows[] = {
      {"transparent", 0, 192}, {"alpha 1 rounds 0.75 up", 1, 191}, {"alpha 2 rounds 1.5 to even", 2, 190},
      {"half", 128, 96},  // 192 - Round(96.376...)
      {"opaque", 255, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(CheckerDarkLevel(r.alpha), r.level);
  }
}

// A square is grey when x/10 + y/10 is even: (20,0) sums to 2 and is grey, (0,10) sums to 1 and is
// white, and (29,19) sums to 3 and is white.
TEST(SwatchRender, CheckerboardStartsGreyAndAlternatesEveryTenPixels) {
  PixelBuffer b(30, 20);
  PaintCheckerboard(b, 96);
  const std::uint32_t grey = ToPixel(RGBToColor(96, 96, 96)), white = 0xFFFFFFFFu;
  EXPECT_EQ(b.at(0, 0), grey);
  EXPECT_EQ(b.at(9, 9), grey);
  EXPECT_EQ(b.at(10, 0), white);
  EXPECT_EQ(b.at(0, 10), white);
  EXPECT_EQ(b.at(10, 10), grey);
  EXPECT_EQ(b.at(20, 0), grey);
  EXPECT_EQ(b.at(29, 19), white);
}

TEST(SwatchRender, ConstantOpacityBlend) {
  PixelBuffer base(2, 1), overlay(2, 1);
  FillBuffer(base, RGBToColor(200, 100, 50));
  FillBuffer(overlay, RGBToColor(96, 255, 0));
  PixelBuffer opaque = base;
  BlendConstant(opaque, overlay, 0);
  EXPECT_EQ(opaque.at(0, 0), base.at(0, 0));
  PixelBuffer transparent = base;
  BlendConstant(transparent, overlay, 255);  // alpha 0: only the overlay shows
  EXPECT_EQ(transparent.at(1, 0), overlay.at(1, 0));
  PixelBuffer half = base;
  BlendConstant(half, overlay, 127);  // alpha 128: overlay * 127/255 + colour * 128/255
  // Per channel: red is 96*127/255 + 200*128/255 = 47.8 + 100.4, giving 148; green is 127 + 50.2,
  // giving 177; blue is 0 + 25.1, giving 25.
  EXPECT_EQ(FromPixel(half.at(0, 0)), RGBToColor(148, 177, 25));
}

TEST(SwatchRender, TextPlacementFollowsTheImageWidth) {
  EXPECT_EQ(SwatchTextY(91, false), 25);
  EXPECT_EQ(SwatchTextY(91, true), 55);
  EXPECT_EQ(SwatchTextX(91, 71), 10);
  EXPECT_EQ(SwatchTextX(91, 90), 0);     // 0.5 rounds to even
  EXPECT_EQ(SwatchTextX(91, 121), -15);  // wider than the swatch: clipped on both sides
}

TEST(SwatchRender, ContrastColor) {
  struct Row {
    const char* name;
    TColor colour;
    TColor text;
  } rows[] = {
      {"grey 128", RGBToColor(128, 128, 128), 0xFFFFFF},
      {"grey 129", RGBToColor(129, 129, 129), 0},
      {"red", RGBToColor(255, 0, 0), 0xFFFFFF},
      {"blue", RGBToColor(0, 0, 255), 0xFFFFFF},
      {"green", RGBToColor(0, 255, 0), 0},
      {"yellow", RGBToColor(255, 255, 0), 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(ContrastColor(r.colour), r.text);
  }
}

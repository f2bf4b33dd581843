#include <gtest/gtest.h>

#include "pictures/GradientBars.h"

namespace {

TColor At(const PixelBuffer& b, int x, int y = 0) { return FromPixel(b.at(x, y)); }

bool RowsAlike(const PixelBuffer& b) {
  for (int y = 1; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if (b.at(x, y) != b.at(x, 0)) return false;
  return true;
}

}  // namespace

TEST(GradientBars, ColumnLevelsStayBelowTheExactQuotient) {
  const double s = BarStep(105);
  struct Row {
    int column, level;
  } rows[] = {{0, 0}, {1, 2}, {2, 4}, {3, 7}, {7, 16}, {35, 84}, {70, 169}, {104, 252}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.column);
    EXPECT_EQ(BarLevel(r.column, s), r.level);
  }
}

TEST(GradientBars, ChannelSweeps) {
  struct Row {
    const char* name;
    bool hsv;
    int type, a, b, c;  // R, G, B or H, S, V
    TColor first, last;
  } rows[] = {
      {"red over (10,20,30)", false, kBarRed, 10, 20, 30, RGBToColor(0, 20, 30), RGBToColor(252, 20, 30)},
      {"green", false, kBarGreen, 10, 20, 30, RGBToColor(10, 0, 30), RGBToColor(10, 252, 30)},
      {"blue", false, kBarBlue, 10, 20, 30, RGBToColor(10, 20, 0), RGBToColor(10, 20, 252)},
      {"brightness ignores the colour", false, kBarBrightness, 10, 20, 30, 0, RGBToColor(252, 252, 252)},
      {"hue ends at 356", true, kBarHue, 120, 255, 255, RGBToColor(255, 0, 0), RGBToColor(255, 0, 17)},
      {"hue without saturation is grey", true, kBarHue, 0, 0, 77, RGBToColor(77, 77, 77),
       RGBToColor(77, 77, 77)},
      {"saturation", true, kBarSaturation, 240, 9, 255, RGBToColor(255, 255, 255), RGBToColor(3, 3, 255)},
      {"value", true, kBarValue, 120, 255, 9, 0, RGBToColor(0, 252, 0)},
      {"saturation at value 0", true, kBarSaturation, 60, 200, 0, 0, 0},
      {"hue at value 0", true, kBarHue, 60, 200, 0, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PixelBuffer bar(105, 5);
    if (r.hsv)
      PaintHSVBar(r.type, bar, r.a, r.b, r.c);
    else
      PaintRGBBar(r.type, bar, r.a, r.b, r.c);
    EXPECT_EQ(At(bar, 0), r.first);
    EXPECT_EQ(At(bar, 104), r.last);
    EXPECT_TRUE(RowsAlike(bar));
  }
  PixelBuffer grey(105, 5);
  PaintHSVBar(kBarHue, grey, 0, 0, 77);
  for (int x = 0; x < 105; ++x) EXPECT_EQ(At(grey, x), RGBToColor(77, 77, 77)) << x;
}

TEST(GradientBars, AlphaBarOverStripes) {
  struct Row {
    const char* name;
    TColor colour;
    int column;
    int level;
  } rows[] = {
      {"black, first grey stripe", 0, 0, 192},    {"black, end of grey stripe", 0, 4, 185},
      {"black, first white stripe", 0, 5, 243},   {"black, last column", 0, 104, 2},
      {"white, last column", 0xFFFFFF, 104, 254}, {"white, first column", 0xFFFFFF, 0, 192},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PixelBuffer bar(105, 5);
    PaintAlphaBar(bar, GetRValue(r.colour), GetGValue(r.colour), GetBValue(r.colour));
    EXPECT_EQ(At(bar, r.column), RGBToColor(r.level, r.level, r.level));
    EXPECT_TRUE(RowsAlike(bar));
  }
  PixelBuffer red(105, 5);
  PaintAlphaBar(red, 255, 0, 0);
  EXPECT_EQ(At(red, 5), RGBToColor(255, 243, 243));  // 12 of red over white
}

TEST(GradientBars, InitialRampUsesTheHueBarSizeEverywhere) {
  // An image wider and higher than the ramp keeps its other pixels.
  PixelBuffer image(108, 8);
  FillBuffer(image, RGBToColor(1, 2, 3));
  PaintInitialRamp(image, 105, 5, InitialRamp::Green);
  EXPECT_EQ(At(image, 7, 0), RGBToColor(0, 16, 0));
  EXPECT_EQ(At(image, 105, 5), RGBToColor(0, 254, 0));  // x = W0 and y = H0 are written too
  EXPECT_EQ(At(image, 106, 0), RGBToColor(1, 2, 3));
  EXPECT_EQ(At(image, 0, 6), RGBToColor(1, 2, 3));

  PixelBuffer small(50, 3);  // writes outside the image have no effect
  PaintInitialRamp(small, 105, 5, InitialRamp::Grey);
  EXPECT_EQ(At(small, 49, 2), RGBToColor(118, 118, 118));  // 49 * 255 / 105 is 119 exactly
}

// Colour-space conversions against worked results. Doubles are compared
// exactly: the expected values are the shortest decimals that read back as
// the same double, so any change in rounding order shows up here.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <limits>

#include "color/HSVLibrary.h"

namespace {

struct HsvRow {
  const char* name;
  int r, g, b;
  double h, s, v;
};

TEST(HSVLibrary, RGBToHSV) {
  const HsvRow rows[] = {
      {"orange", 255, 128, 0, 30.11764705882353, 255, 255},
      {"negative hue wraps", 255, 0, 128, 329.88235294117646, 255, 255},
      {"dark blue-grey", 10, 20, 30, 210, 170, 30},
      {"near black", 1, 2, 3, 210, 170, 3},
      {"grey", 128, 128, 128, 0, 0, 128},
      {"black", 0, 0, 0, 0, 0, 0},
  };
  for (const HsvRow& row : rows) {
    SCOPED_TRACE(row.name);
    double h = -1, s = -1, v = -1;
    RGBToHSV(row.r, row.g, row.b, h, s, v);
    EXPECT_EQ(h, row.h);
    EXPECT_EQ(s, row.s);
    EXPECT_EQ(v, row.v);
  }
}

TEST(HSVLibrary, HSVToRGB) {
  struct Row {
    const char* name;
    double h, s, v;
    int r, g, b;
  };
  const Row rows[] = {
      {"blue-grey", 210, 170, 30, 10, 20, 30},
      {"360 counts as 0", 360, 255, 255, 255, 0, 0},
      {"sector 5, q rounds to 0", 359.9, 255, 255, 255, 0, 0},
      {"orange back", 30.11764705882353, 255, 255, 255, 128, 0},
      {"grey truncates", 0, 0, 200.7, 200, 200, 200},
      {"hue just below 0 stays in sector 0", -30, 255, 255, 255, -128, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int r = -7, g = -7, b = -7;
    HSVToRGB(row.h, row.s, row.v, r, g, b);
    EXPECT_EQ(r, row.r);
    EXPECT_EQ(g, row.g);
    EXPECT_EQ(b, row.b);
  }
}

TEST(HSVLibrary, HSVToRGBOutsideTheSectorsWritesNothing) {
  for (double h : {400.0, 360.5, -60.0, -1000.0, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(h);
    int r = 1, g = 2, b = 3;
    HSVToRGB(h, 255, 255, r, g, b);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(g, 2);
    EXPECT_EQ(b, 3);
  }
}

TEST(HSVLibrary, HSVToTriple) {
  struct Row {
    const char* name;
    int h, s, v;
    int r, g, b;
  };
  const Row rows[] = {
      {"q and t are 255 - 127", 30, 255, 255, 255, 128, 0},
      {"sector 5", 359, 255, 255, 255, 0, 5},
      {"360 counts as 0", 360, 255, 255, 255, 0, 0},
      {"sector 2", 120, 128, 200, 100, 200, 100},
      {"grey", 0, 0, 77, 77, 77, 77},
      {"beyond the sectors is black", 400, 255, 255, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TRGBTriple t = HSVToTriple(row.h, row.s, row.v);
    EXPECT_EQ(t.rgbtRed, row.r);
    EXPECT_EQ(t.rgbtGreen, row.g);
    EXPECT_EQ(t.rgbtBlue, row.b);
  }
}

TEST(HSVLibrary, TripleIsBlueGreenRedInMemory) {
  const TRGBTriple t = MakeRGBTriple(1, 2, 3);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&t);
  EXPECT_EQ(sizeof t, 3u);
  EXPECT_EQ(bytes[0], 3);
  EXPECT_EQ(bytes[1], 2);
  EXPECT_EQ(bytes[2], 1);
}

TEST(HSVLibrary, CMYAndCMYK) {
  int c, m, y;
  RGBToCMY(255, 128, 0, c, m, y);
  EXPECT_EQ((std::array{c, m, y}), (std::array{0, 127, 255}));

  struct Row {
    const char* name;
    int r, g, b;
    std::array<int, 4> cmyk;
  };
  const Row rows[] = {
      {"orange", 255, 128, 0, {0, 50, 100, 0}},
      {"brown", 200, 100, 50, {0, 50, 75, 22}},
      {"ties go to even", 200, 199, 197, {0, 0, 2, 22}},
      {"black", 0, 0, 0, {0, 0, 0, 100}},
      {"white", 255, 255, 255, {0, 0, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int k;
    RGBToCMYK(row.r, row.g, row.b, c, m, y, k);
    EXPECT_EQ((std::array{c, m, y, k}), row.cmyk);
  }
}

TEST(HSVLibrary, ColorToHSL) {
  struct Row {
    const char* name;
    TColor colour;
    double h, s, l;
  };
  const Row rows[] = {
      {"L = 0.5 takes the second saturation formula", 0x0080FF, 0.08366013071895424, 1, 0.5},
      {"grey", 0x808080, 0, 0, 0.5019607843137255},
      {"pure blue", 0xFF0000, 0.6666666666666666, 1, 0.5},
      {"dark", 0x123456, 0.08333333333333331, 0.653846153846154, 0.20392156862745098},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    double h = -1, s = -1, l = -1;
    ColorToHSL(row.colour, h, s, l);
    EXPECT_EQ(h, row.h);
    EXPECT_EQ(s, row.s);
    EXPECT_EQ(l, row.l);
  }
}

TEST(HSVLibrary, HSLToColor) {
  struct Row {
    const char* name;
    double h, s, l;
    TColor colour;
  };
  const Row rows[] = {
      {"green rounds 127.5 up", 30.0 / 360, 1, 0.5, 0x0080FF},
      {"grey case", 0, 0, 0.5, 0x808080},
      {"pure blue", 240.0 / 360, 1, 0.5, 0xFF0000},
      {"dark green", 1.0 / 3, 0.5, 0.25, 0x206020},
      {"hue 1 is a full turn", 1, 1, 0.5, 0x0000FF},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(HSLToColor(row.h, row.s, row.l), row.colour);
  }
}

TEST(HSVLibrary, HSLToColorFarOutOfRangeIsRefusedByTheCheckedForm) {
  // Channels beyond the 64-bit range: the plain form gives some colour, the
  // checked one refuses and leaves its output alone.
  const double h = -2147483648.0 / 360, s = 2147483647.0 / 100, l = s;
  TColor colour = 0x123456;
  EXPECT_FALSE(TryHSLToColor(h, s, l, colour));
  EXPECT_EQ(colour, 0x123456);
  EXPECT_EQ(HSLToColor(h, s, l) & ~0xFFFFFF, 0);
  EXPECT_TRUE(TryHSLToColor(30.0 / 360, 1, 0.5, colour));
  EXPECT_EQ(colour, 0x0080FF);
}

TEST(HSVLibrary, RoundHalfEven) {
  EXPECT_EQ(RoundHalfEven(127.5L), 128);
  EXPECT_EQ(RoundHalfEven(126.5L), 126);
  EXPECT_EQ(RoundHalfEven(0.5L), 0);
  EXPECT_EQ(RoundHalfEven(-0.5L), 0);
  EXPECT_EQ(RoundHalfEven(-1.5L), -2);
  EXPECT_EQ(RoundHalfEven(-2.5L), -2);
  EXPECT_EQ(RoundHalfEven(2.4999999999999999999L), 2);
  // Just above a half: a detour through double would lose this.
  EXPECT_EQ(RoundHalfEven(2.5L + 0x1p-62L), 3);
  EXPECT_EQ(RoundHalfEven(-2.5L - 0x1p-62L), -3);
  // The ends of the 64-bit range; beyond them LLONG_MIN.
  EXPECT_EQ(RoundHalfEven(0x1p63L - 1), LLONG_MAX);
  EXPECT_EQ(RoundHalfEven(-0x1p63L), LLONG_MIN);
  EXPECT_EQ(RoundHalfEven(0x1p63L - 0.5L), LLONG_MIN);
  EXPECT_EQ(RoundHalfEven(9.3e18L), LLONG_MIN);
  EXPECT_EQ(RoundHalfEven(std::numeric_limits<long double>::quiet_NaN()), LLONG_MIN);
}

TEST(HSVLibrary, MulDivRoundsHalvesAwayFromZero) {
  EXPECT_EQ(MulDiv(3, 1, 2), 2);
  EXPECT_EQ(MulDiv(-3, 1, 2), -2);
  EXPECT_EQ(MulDiv(3, -1, 2), -2);
  EXPECT_EQ(MulDiv(5, 1, 4), 1);
  EXPECT_EQ(MulDiv(100, 96, 72), 133);
  EXPECT_EQ(MulDiv(INT_MAX, INT_MAX, INT_MAX), INT_MAX);  // 64-bit intermediate
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
  EXPECT_EQ(MulDiv(INT_MAX, 2, 1), -1);
  EXPECT_EQ(MulDiv(INT_MIN, 1, 1), INT_MIN);
}

TEST(HSVLibrary, InvertAndSystemColours) {
  EXPECT_EQ(InvertColor(0x0080FF), 0xFF7F00);
  // Button face resolved through the default table, then inverted.
  EXPECT_EQ(InvertColor(static_cast<TColor>(0x8000000F)), 0x0F0F0F);

  EXPECT_EQ(ColorToRGB(0x123456), 0x123456);
  EXPECT_EQ(ColorToRGB(static_cast<TColor>(0x8000000F)), 0xF0F0F0);
  EXPECT_EQ(ColorToRGB(static_cast<TColor>(0x80000005)), 0xFFFFFF);
  EXPECT_EQ(ColorToRGB(static_cast<TColor>(0x80000008)), 0x000000);
  EXPECT_EQ(ColorToRGB(static_cast<TColor>(0x8000001F)), 0x00001F);  // no such index
  EXPECT_EQ(ColorToRGB(0x1FFFFFFF), 0xFFFFFF);

  SetSystemColorResolver([](TColor) -> TColor { return static_cast<TColor>(0xFF00AA55); });
  EXPECT_EQ(ColorToRGB(static_cast<TColor>(0x8000000F)), 0x00AA55);  // top byte cleared
  EXPECT_EQ(ColorToRGB(0x000102), 0x000102);                         // plain colours never reach it
  SetSystemColorResolver(nullptr);
  EXPECT_EQ(ColorToRGB(static_cast<TColor>(0x8000000F)), 0xF0F0F0);
}

}  // namespace

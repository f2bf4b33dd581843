#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "pictures/ColorWheel.h"

namespace {

TColor HSV(int h, int s, int v) {
  const TRGBTriple t = HSVToTriple(h, s, v);
  return RGBToColor(t.rgbtRed, t.rgbtGreen, t.rgbtBlue);
}

}  // namespace

TEST(ColorWheel, PicturePixels) {
  WheelPicture wheel;
  wheel.UpdateCircle(103, 103, 255);
  struct Row {
    const char* name;
    int x, y;
    TColor colour;
  } rows[] = {
      {"top is red", 51, 0, RGBToColor(255, 0, 0)},
      {"centre is white", 51, 51, RGBToColor(255, 255, 255)},
      {"corner is black", 0, 0, 0},
      {"bottom is cyan", 51, 102, RGBToColor(0, 255, 255)},
      {"left is hue 270", 0, 51, HSV(270, 255, 255)},
      {"right is hue 90", 102, 51, HSV(90, 255, 255)},
      {"halfway up the right", 77, 51, HSV(90, 130, 255)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(FromPixel(wheel.picture.at(r.x, r.y)), r.colour);
  }
  EXPECT_EQ(wheel.cVal, 255);
}

TEST(ColorWheel, BuiltOneColumnWiderAndDrawnAtMinusOne) {
  const PixelBuffer built = BuildColorWheel(103, RGBToColor(9, 9, 9), 200);
  ASSERT_EQ(built.width, 104);
  ASSERT_EQ(built.height, 103);
  EXPECT_EQ(FromPixel(built.at(0, 51)), RGBToColor(9, 9, 9));  // the column that falls outside
  EXPECT_EQ(FromPixel(built.at(52, 0)), RGBToColor(200, 0, 0));

  // Even size: the centre sits at (r - 1, r) of the image.
  WheelPicture even;
  even.UpdateCircle(104, 104, 255);
  EXPECT_EQ(FromPixel(even.picture.at(51, 52)), RGBToColor(255, 255, 255));
}

TEST(ColorWheel, ValueZeroIsAllBlack) {
  const PixelBuffer built = BuildColorWheel(31, 0, 0);
  for (std::uint32_t p : built.pixels) ASSERT_EQ(FromPixel(p), 0);
}

// Every disc pixel against the rule computed directly in extended precision,
// sizes chosen to include exact halves of the saturation (r = 2) and both
// parities.
TEST(ColorWheel, EveryPixelFollowsTheExtendedPrecisionRule) {
  for (int S : {2, 5, 8, 103, 104}) {
    SCOPED_TRACE(S);
    const PixelBuffer built = BuildColorWheel(S, 0, 255);
    const int r = S / 2;
    for (int y = 0; y < S; ++y)
      for (int x = 0; x < S; ++x) {
        const int dx = (S - 1 - x) - r, dy = y - r;
        TColor expected = 0;
        if (dx * dx + dy * dy <= r * r) {
          const long double d = std::sqrt(static_cast<long double>(dx * dx + dy * dy));
          const long double theta = std::atan2(static_cast<long double>(dx), static_cast<long double>(dy));
          const int sat = static_cast<int>(RoundHalfEven(d * 255 / r));
          const int hue =
              static_cast<int>(RoundHalfEven(180 * (theta / std::numbers::pi_v<long double> + 1)));
          expected = HSV(hue, sat, 255);
        }
        ASSERT_EQ(FromPixel(built.at(x + 1, y)), expected) << x << "," << y;
      }
  }
}

// Sizes and values in turn, as layout changes and value moves come: each
// wheel has its own size's disc in its own value.
TEST(ColorWheel, EachBuildHasItsOwnSizeAndValue) {
  const struct { int S, V; } builds[] = {{103, 255}, {103, 100}, {61, 100}, {103, 7}, {61, 0}};
  for (const auto& b : builds) {
    SCOPED_TRACE(testing::Message() << b.S << " at " << b.V);
    const PixelBuffer built = BuildColorWheel(b.S, RGBToColor(9, 9, 9), b.V);
    const int r = b.S / 2, top = b.S - r;  // bitmap column of the centre
    EXPECT_EQ(FromPixel(built.at(top, 0)), RGBToColor(b.V, 0, 0));
    EXPECT_EQ(FromPixel(built.at(top, r)), RGBToColor(b.V, b.V, b.V));
    EXPECT_EQ(FromPixel(built.at(1, 0)), RGBToColor(9, 9, 9));
    EXPECT_EQ(FromPixel(built.at(top, b.S - 1)), HSV(180, 255, b.V));
  }
}

TEST(ColorWheel, ColumnsRightOfTheDiscKeepThePicture) {
  WheelPicture wheel;
  wheel.Resize(110, 103);
  FillBuffer(wheel.picture, RGBToColor(1, 2, 3));
  wheel.UpdateCircle(110, 103, 128);
  EXPECT_EQ(FromPixel(wheel.picture.at(103, 10)), RGBToColor(1, 2, 3));
  EXPECT_EQ(FromPixel(wheel.picture.at(102, 0)), 0);
  wheel.UpdateCircle(120, 103, 128);  // new room starts black
  EXPECT_EQ(FromPixel(wheel.picture.at(115, 5)), 0);
}

TEST(ColorWheel, RebuildOnlyWhenTheValueMoved) {
  WheelPicture wheel;
  EXPECT_EQ(wheel.cVal, 0);
  wheel.UpdateCircle(63, 63, 200);
  EXPECT_FALSE(wheel.NeedsRebuild(true, 200));   // a hue or saturation change
  EXPECT_FALSE(wheel.NeedsRebuild(false, 100));  // the colour stayed
  EXPECT_TRUE(wheel.NeedsRebuild(true, 100));
  wheel.cVal = -1;  // after the screen's scaling changed
  EXPECT_TRUE(wheel.NeedsRebuild(true, 200));
}

TEST(ColorWheel, PickingMapsPositionsToHueAndSaturation) {
  struct Row {
    const char* name;
    int x, y, height;
    int hue, saturation;
  } rows[] = {
      {"centre", 51, 51, 103, 90, 0},
      {"straight above", 51, 10, 103, 360, 205},
      {"top edge", 51, 0, 103, 360, 255},
      {"right", 61, 51, 103, 90, 50},
      {"below", 51, 80, 103, 180, 145},
      {"left", 20, 51, 103, 270, 155},
      {"corner", 0, 0, 103, 315, 255},
      {"dragged far outside", 500, 51, 103, 90, 255},
      {"upper right", 61, 41, 103, 45, 70},
      {"even height centre", 52, 52, 104, 90, 0},
      {"empty image", 3, 0, 0, 90, 255},
      {"4 px right on the Medium layout's 63-px wheel: 32.9 rounds up", 35, 31, 63, 90, 33},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const WheelPick pick = UpdateHueSaturationfromMouse(r.x, r.y, r.height);
    EXPECT_EQ(pick.hue, r.hue);
    EXPECT_EQ(pick.saturation, r.saturation);
  }
}

/*
 * Tests the pure pixel code behind sampling: averaging a square block, sizing and placing the
 * magnifier's capture, drawing it enlarged with crosshairs made of inverted pixels, picking a
 * colour back from the picture, and the eyedropper cursor and grab button images. Block and
 * Numbered build inputs, and in Numbered each pixel's colour tells where it came from.
 * InvertedPixels compares a picture rendered without a crosshair against one rendered with it and
 * returns exactly the crosshair's pixels, checking that each one is the RGB inverse of the plain
 * pixel.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "sampling/BlockAverage.h"
#include "sampling/Eyedropper.h"
#include "sampling/Magnifier.h"

namespace {

PixelBuffer Block(int n, TColor fill) {
  PixelBuffer b(n, n);
  FillBuffer(b, fill);
  return b;
}

// Every capture pixel a colour of its own: red = column, green = row.
PixelBuffer Numbered(int w, int h) {
  // Red holds x and green holds y, so colours are unique only up to 256 columns and rows; blue is
  // fixed at 7.
  PixelBuffer b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.at(x, y) = ToPixel(RGBToColor(x, y, 7));
  return b;
}

// Pixels of `after` that differ from `before`; each must be the inverse.
std::set<std::pair<int, int>> InvertedPixels(const PixelBuffer& before, const PixelBuffer& after) {
  std::set<std::pair<int, int>> changed;
  for (int y = 0; y < before.height; ++y)
    for (int x = 0; x < before.width; ++x)
      if (before.at(x, y) != after.at(x, y)) {
        // XOR with 0x00FFFFFF flips red, green and blue and leaves the top byte alone.
        EXPECT_EQ(after.at(x, y), before.at(x, y) ^ 0x00FFFFFFu) << x << "," << y;
        changed.insert({x, y});
      }
  return changed;
}

}  // namespace

// Each channel is summed and divided by the pixel count, dropping the remainder: 255 / 9 = 28.3 →
// 28, 255 / 25 = 10.2 → 10, and in the channels row 98 / 9 → 10, 189 / 9 = 21, 279 / 9 = 31. An
// empty buffer gives 0 and no division by zero.
TEST(BlockAverage, MeansTruncate) {
  PixelBuffer nineWithWhite = Block(3, 0);
  nineWithWhite.at(0, 2) = ToPixel(0xFFFFFF);
  PixelBuffer twentyFiveWithWhite = Block(5, 0);
  twentyFiveWithWhite.at(2, 2) = ToPixel(0xFFFFFF);
  PixelBuffer channels = Block(3, RGBToColor(10, 20, 30));
  channels.at(1, 1) = ToPixel(RGBToColor(18, 29, 39));  // sums 98, 189, 279
  struct Row {
    const char* name;
    PixelBuffer block;
    TColor mean;
  } rows[] = {
      {"3x3, eight black and one white", nineWithWhite, RGBToColor(28, 28, 28)},
      {"5x5, 24 black and one white", twentyFiveWithWhite, RGBToColor(10, 10, 10)},
      {"uniform 5x5", Block(5, RGBToColor(12, 200, 77)), RGBToColor(12, 200, 77)},
      {"uniform 3x3 white", Block(3, 0xFFFFFF), 0xFFFFFF},
      {"channels apart", channels, RGBToColor(10, 21, 31)},
      {"single pixel", Block(1, RGBToColor(1, 2, 3)), RGBToColor(1, 2, 3)},
      {"empty", PixelBuffer(), 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(AverageOfBlock(r.block), r.mean);
  }
}

TEST(BlockAverage, BlockSizeOfEachMode) {
  EXPECT_EQ(AverageBlockSize(kAverageOff), 1);
  EXPECT_EQ(AverageBlockSize(kAverage3x3), 3);
  EXPECT_EQ(AverageBlockSize(kAverage5x5), 5);
  // Any value other than the three modes falls back to one pixel.
  EXPECT_EQ(AverageBlockSize(3), 1);  // unknown modes sample one pixel
  EXPECT_EQ(AverageBlockSize(-1), 1);
}

// The capture is the picture size divided by the zoom, rounded down and at least 1: 165 / 4 = 41,
// 132 / 4 = 33, 165 / 20 = 8, and 10 / 20 = 0 becomes 1. ZoomFromIndex adds 1 and clamps to 1..20.
// The capture is centred on the pointer: 100 − 41 / 2 = 80 and −5 − 33 / 2 = −21.
TEST(Magnifier, CaptureSizeAndZoom) {
  struct Row {
    const char* name;
    int w, h, zoom, cw, ch;
  } rows[] = {
      {"zoom 1", 165, 132, 1, 165, 132},     {"zoom 4", 165, 132, 4, 41, 33},
      {"zoom 20", 165, 132, 20, 8, 6},       {"smaller than the zoom", 10, 15, 20, 1, 1},
      {"zoom 0 counts as 1", 7, 9, 0, 7, 9},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const CaptureSize s = MagnifierCaptureSize(r.w, r.h, r.zoom);
    EXPECT_EQ(s.width, r.cw);
    EXPECT_EQ(s.height, r.ch);
  }
  EXPECT_EQ(ZoomFromIndex(3), 4);
  EXPECT_EQ(ZoomFromIndex(19), 20);
  EXPECT_EQ(ZoomFromIndex(25), 20);  // damaged settings
  EXPECT_EQ(ZoomFromIndex(-4), 1);
  const CaptureSize s = MagnifierCaptureSize(165, 132, 4);
  EXPECT_EQ(CaptureLeft(100, s), 80);
  EXPECT_EQ(CaptureTop(-5, s), -21);  // monitors left of or above the primary one
}

// Zooms 0 and 21 lie outside the table and get no correction.
TEST(Magnifier, CorrectionTable) {
  struct Row {
    int zoom, dx, dy;
  } rows[] = {{1, 0, 0},   {2, 0, -1}, {6, 1, 1},  {7, -1, 1}, {9, 3, 1}, {11, 3, 3},
              {12, 1, -1}, {17, 3, 1}, {20, 0, 1}, {0, 0, 0},  {21, 0, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.zoom);
    EXPECT_EQ(CrosshairCorrectionFor(r.zoom).dx, r.dx);
    EXPECT_EQ(CrosshairCorrectionFor(r.zoom).dy, r.dy);
  }
}

// Picture column x shows capture column x × 41 / 165, and row y shows row y / 4: x = 80 gives 3280
// / 165 → 19, x = 81 gives 20, x = 85 gives 21, and y = 68 gives 17.
TEST(Magnifier, ZoomFourEnlargesEachScreenPixelIntoABlock) {
  const PixelBuffer capture = Numbered(41, 33);
  PixelBuffer picture(165, 132);
  RenderMagnifier(capture, picture, 4, kCrosshairNone);
  for (int y = 0; y < 132; ++y)
    for (int x = 0; x < 165; ++x)
      ASSERT_EQ(picture.at(x, y), capture.at(x * 41 / 165, y / 4)) << x << "," << y;
  // The pointer's pixel, column 20 and row 16, fills x 81..84, y 64..67.
  EXPECT_EQ(FromPixel(picture.at(81, 64)), RGBToColor(20, 16, 7));
  EXPECT_EQ(FromPixel(picture.at(84, 67)), RGBToColor(20, 16, 7));
  EXPECT_EQ(FromPixel(picture.at(80, 64)), RGBToColor(19, 16, 7));
  EXPECT_EQ(FromPixel(picture.at(85, 68)), RGBToColor(21, 17, 7));
}

// The cross is centred on (82, 66), half of 165 and 132, with arms reaching 10 pixels left and up
// and 9 right and down, and the centre itself is not inverted; the same pixels at zoom 1 and 4
// show it is placed in picture coordinates.
TEST(Magnifier, CrosshairsAtDesignSize) {
  std::set<std::pair<int, int>> cross;
  for (int i = -10; i < 10; ++i)
    if (i != 0) cross.insert({82 + i, 66}), cross.insert({82, 66 + i});
  std::set<std::pair<int, int>> rectangle;
  for (int x = 80; x <= 85; ++x) rectangle.insert({x, 64}), rectangle.insert({x, 69});
  for (int y = 65; y <= 68; ++y) rectangle.insert({80, y}), rectangle.insert({85, y});
  struct Row {
    const char* name;
    int zoom, mode;
    const std::set<std::pair<int, int>>& inverted;
  } rows[] = {
      {"cross at zoom 4", 4, kCrosshairCross, cross},
      {"cross at zoom 1", 1, kCrosshairCross, cross},
      {"rectangle at zoom 4", 4, kCrosshairRectangle, rectangle},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const CaptureSize size = MagnifierCaptureSize(165, 132, r.zoom);
    const PixelBuffer capture = Numbered(size.width, size.height);
    // Rendering the same capture twice, without and with the crosshair, isolates the pixels the
    // crosshair changed.
    PixelBuffer plain(165, 132), drawn(165, 132);
    RenderMagnifier(capture, plain, r.zoom, kCrosshairNone);
    RenderMagnifier(capture, drawn, r.zoom, r.mode);
    EXPECT_EQ(InvertedPixels(plain, drawn), r.inverted);
  }
  // At zoom 1 the picture is the screen 1 : 1.
  const PixelBuffer capture = Numbered(165, 132);
  PixelBuffer picture(165, 132);
  RenderMagnifier(capture, picture, 1, kCrosshairNone);
  EXPECT_EQ(picture.pixels, capture.pixels);
}

// Arms that run past the picture are cut at its edges, and an unknown mode such as 7 leaves every
// pixel as it was.
TEST(Magnifier, CrosshairIsClippedToThePictureAndOtherModesDrawNothing) {
  // One screen pixel over a 6 x 6 picture at zoom 20: the cross is centred on
  // (3, 4) and its segments run past every edge.
  PixelBuffer plain(6, 6);
  RenderMagnifier(Numbered(1, 1), plain, 20, kCrosshairNone);
  std::set<std::pair<int, int>> clipped;
  for (int i = 0; i < 6; ++i) {
    if (i != 3) clipped.insert({i, 4});
    if (i != 4) clipped.insert({3, i});
  }
  PixelBuffer drawn = plain;
  DrawCrosshair(drawn, {1, 1}, 20, kCrosshairCross);
  EXPECT_EQ(InvertedPixels(plain, drawn), clipped);
  drawn = plain;
  DrawCrosshair(drawn, {1, 1}, 20, 7);
  EXPECT_EQ(drawn.pixels, plain.pixels);
}

// ReadoutText gives the first value minus the second as signed text. A pixel on the cross reads as
// the inverse, 255 − 40 = 215, 255 − 80 = 175, 255 − 120 = 135; a point outside the picture still
// gives the fill colour, and only an empty picture gives `empty`.
TEST(Magnifier, ReadoutAndPick) {
  EXPECT_EQ(ReadoutText(90, 100), "-10");
  EXPECT_EQ(ReadoutText(60, 50), "10");
  EXPECT_EQ(ReadoutText(-3, 0), "-3");

  PixelBuffer capture(41, 33), picture(165, 132);
  FillBuffer(capture, RGBToColor(40, 80, 120));
  RenderMagnifier(capture, picture, 4, kCrosshairCross);
  const TColor empty = RGBToColor(227, 227, 227);
  EXPECT_EQ(PickFromPicture(picture, 0, 0, empty), RGBToColor(40, 80, 120));
  EXPECT_EQ(PickFromPicture(picture, 82, 66, empty), RGBToColor(40, 80, 120));    // centre keeps its colour
  EXPECT_EQ(PickFromPicture(picture, 83, 66, empty), RGBToColor(215, 175, 135));  // on the cross
  EXPECT_EQ(PickFromPicture(picture, -40, 500, empty), RGBToColor(40, 80, 120));  // beyond the edge
  EXPECT_EQ(PickFromPicture(PixelBuffer(), 3, 3, empty), empty);
}

// Every pixel is transparent, opaque black or opaque white; all drawn pixels lie in the lower-left
// quarter, more than 60 of them, and the black tip sits on the hot spot.
TEST(Eyedropper, CursorIsTwoColouredWithTheTipAtTheHotSpot) {
  const PixelBuffer cursor = EyedropperCursorImage();
  ASSERT_EQ(cursor.width, kEyedropperCursorSize);
  ASSERT_EQ(cursor.height, kEyedropperCursorSize);
  EXPECT_EQ(cursor.at(kEyedropperHotSpotX, kEyedropperHotSpotY), 0xFF000000u);  // the tip is drawn
  int drawn = 0;
  for (int y = 0; y < cursor.height; ++y)
    for (int x = 0; x < cursor.width; ++x) {
      const std::uint32_t p = cursor.at(x, y);
      ASSERT_TRUE(p == 0 || p == 0xFF000000u || p == 0xFFFFFFFFu) << x << "," << y;
      if (p != 0) {
        ++drawn;
        EXPECT_TRUE(x < 16 && y >= 16) << "outside the lower-left quarter: " << x << "," << y;
      }
    }
  EXPECT_GT(drawn, 60);
}

// Unknown mode 9 draws the same glyph as averaging off; the 3x3 and 5x5 glyphs differ from it and
// from each other, and each adds only pixels where the plain dropper is transparent.
TEST(Eyedropper, ButtonGlyphShowsTheAveragingMode) {
  const PixelBuffer off = GrabButtonGlyph(kAverageOff), three = GrabButtonGlyph(kAverage3x3),
                    five = GrabButtonGlyph(kAverage5x5);
  EXPECT_EQ(GrabButtonGlyph(9).pixels, off.pixels);
  EXPECT_NE(three.pixels, off.pixels);
  EXPECT_NE(five.pixels, three.pixels);
  // The block never covers the dropper.
  for (const PixelBuffer* glyph : {&three, &five})
    for (std::size_t i = 0; i < off.pixels.size(); ++i)
      if (off.pixels[i] != 0) {
        ASSERT_EQ(glyph->pixels[i], off.pixels[i]) << i;
      }
}

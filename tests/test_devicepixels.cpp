#include <gtest/gtest.h>

#include "pictures/DevicePixels.h"

TEST(DevicePixels, SpansOfAViewAtEachScaling) {
  struct Row {
    const char* name;
    int start, length;
    double ratio;
    int first, count;
  } rows[] = {
      {"unscaled", 315, 165, 1.0, 315, 165},
      {"doubled", 315, 165, 2.0, 630, 330},
      {"half again, from a half pixel", 315, 165, 1.5, 473, 247},
      {"half again, from a whole pixel", 314, 165, 1.5, 471, 248},
      {"the wheel at 150 %", 379, 103, 1.5, 569, 154},
      {"the wheel's rows at 150 %", 4, 103, 1.5, 6, 155},
      {"at the origin", 0, 5, 1.25, 0, 6},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const DeviceSpan span = DeviceSpanOf(r.start, r.length, r.ratio);
    EXPECT_EQ(span.start, r.first);
    EXPECT_EQ(span.length, r.count);
  }
  // Neighbours share their edge: no device pixel belongs to both or neither.
  for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5})
    for (int start = 0; start < 40; ++start) {
      const DeviceSpan left = DeviceSpanOf(start, 7, ratio), right = DeviceSpanOf(start + 7, 5, ratio);
      EXPECT_EQ(left.start + left.length, right.start) << ratio << " " << start;
    }
}

TEST(DevicePixels, PointerPositionToPicturePixel) {
  struct Row {
    const char* name;
    double position;
    int start;
    double ratio, pixel;
  } rows[] = {
      {"unscaled, inside a pixel", 82.7, 315, 1.0, 82},
      {"doubled, left half of a logical pixel", 41.0, 315, 2.0, 82},
      {"doubled, right half", 41.5, 315, 2.0, 83},
      // At 150 % the view starts at device pixel 473 (472.5 rounded up): the
      // pointer on device pixel 473 is logical 315.333.., position 0.333..
      {"half again, first device pixel", 1.0 / 3.0, 315, 1.5, 0},
      {"half again, next device pixel", 1.0, 315, 1.5, 1},
      {"half again, from a whole pixel", 2.0, 314, 1.5, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(DevicePixelAt(r.position, r.start, r.ratio), r.pixel);
  }
}

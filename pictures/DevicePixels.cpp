#include "pictures/DevicePixels.h"

#include <cmath>

namespace {

int RoundHalfUp(double x) { return static_cast<int>(std::floor(x + 0.5)); }

}  // namespace

DeviceSpan DeviceSpanOf(int start, int length, double ratio) {
  const int first = RoundHalfUp(start * ratio);
  return {first, RoundHalfUp((start + length) * ratio) - first};
}

// Pointer positions arrive as device pixels divided by the ratio; scaled
// back they may fall a hair short of the whole pixel they came from.
int DevicePixelAt(double position, int start, double ratio) {
  constexpr double kSlack = 1e-6;
  return static_cast<int>(std::floor((start + position) * ratio + kSlack)) - RoundHalfUp(start * ratio);
}

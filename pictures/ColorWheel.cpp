#include "pictures/ColorWheel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Round half to even of a value whose exact form is computed in extended
// precision by `exact`, taking a double estimate first: when the estimate's
// fraction lies well away from one half both round alike, and the extended
// form (an x87 arc tangent costs several times a double one) is only
// evaluated near a tie.
template <typename Exact>
int RoundNearTieExactly(double estimate, Exact exact) {
  const double frac = estimate - std::floor(estimate);
  if (std::fabs(frac - 0.5) > 1e-6) return static_cast<int>(std::floor(estimate + 0.5));
  return static_cast<int>(RoundHalfEven(exact()));
}

// Hue of the disc point (dx, dy), given phi = atan2(|dx|, |dy|) in double:
// the other three quadrants follow from it closely enough for the estimate.
int WheelHue(int dx, int dy, double phi) {
  double theta = dy >= 0 ? phi : std::numbers::pi - phi;
  if (dx < 0) theta = -theta;
  const double estimate = 180.0 * (theta / std::numbers::pi + 1.0);
  return RoundNearTieExactly(estimate, [&] {
    const long double exact = std::atan2(static_cast<long double>(dx), static_cast<long double>(dy));
    return 180 * (exact / kPi + 1);
  });
}

int WheelSaturation(int distanceSquared, int r) {
  const double estimate = std::sqrt(static_cast<double>(distanceSquared)) * 255.0 / r;
  return RoundNearTieExactly(estimate,
                             [&] { return std::sqrt(static_cast<long double>(distanceSquared)) * 255 / r; });
}

// Hue and saturation of every bitmap pixel of a wheel S high, or kOutside
// for the background. They depend on S alone, so a wheel rebuilt for another
// value only turns them into colours: the arc tangents and square roots are
// taken once per size.
constexpr std::uint32_t kOutside = 0xFFFFFFFFu;

struct WheelGeometry {
  int S = 0;
  std::vector<std::uint32_t> hueSaturation;  // hue << 8 | saturation, row by row as in the bitmap
};

const WheelGeometry& GeometryFor(int S) {
  thread_local WheelGeometry geometry;
  if (geometry.S == S) return geometry;
  geometry.S = S;
  geometry.hueSaturation.assign(static_cast<std::size_t>(S + 1) * static_cast<std::size_t>(S), kOutside);
  const int r = S / 2;
  const int r2 = r * r;
  // The disc point (dx, dy) lies in row dy + r and, as the picture is drawn
  // at x = -1, in bitmap column S - r - dx. Each |dx|, |dy| is computed once
  // for its four mirror images.
  for (int b = 0; b <= r; ++b) {
    for (int a = 0; a <= r; ++a) {
      const int d2 = a * a + b * b;
      if (d2 > r2) break;
      const auto saturation = static_cast<std::uint32_t>(WheelSaturation(d2, r));
      const double phi = std::atan2(static_cast<double>(a), static_cast<double>(b));
      for (int dy : {b, -b}) {
        const int y = dy + r;
        if (y < S) {
          for (int dx : {a, -a}) {
            const auto hue = static_cast<std::uint32_t>(WheelHue(dx, dy, phi));
            geometry.hueSaturation[static_cast<std::size_t>(y) * (S + 1) + (S - r - dx)] =
                hue << 8 | saturation;
            if (a == 0) break;
          }
        }
        if (b == 0) break;
      }
    }
  }
  return geometry;
}

}  // namespace

PixelBuffer BuildColorWheel(int S, TColor background, int V) {
  if (S <= 0) return {};
  PixelBuffer wheel(S + 1, S);
  const std::uint32_t outside = ToPixel(background);
  const std::vector<std::uint32_t>& hueSaturation = GeometryFor(S).hueSaturation;
  for (std::size_t i = 0; i < hueSaturation.size(); ++i) {
    const std::uint32_t hs = hueSaturation[i];
    wheel.pixels[i] =
        hs == kOutside
            ? outside
            : TripleToPixel(HSVToTriple(static_cast<int>(hs >> 8), static_cast<int>(hs & 0xFF), V));
  }
  return wheel;
}

void WheelPicture::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == picture.width && height == picture.height) return;
  PixelBuffer resized(width, height);
  FillBuffer(resized, 0);
  const int w = std::min(width, picture.width), h = std::min(height, picture.height);
  if (w > 0)
    for (int y = 0; y < h; ++y) std::copy_n(&picture.at(0, y), w, &resized.at(0, y));
  picture = std::move(resized);
}

void WheelPicture::UpdateCircle(int width, int height, int V) {
  Resize(width, height);
  const int S = picture.height;
  cVal = V;
  if (S <= 0) return;
  PixelBuffer wheel = BuildColorWheel(S, 0, V);
  const int columns = std::min(S, picture.width);
  if (columns <= 0) return;
  for (int y = 0; y < S; ++y) std::copy_n(&wheel.at(1, y), columns, &picture.at(0, y));
}

WheelPick UpdateHueSaturationfromMouse(int X, int Y, int imageHeight) {
  const int c = imageHeight / 2;
  const long long dx = static_cast<long long>(X) - c;
  const long long dy = static_cast<long long>(Y) - c;
  const long double angle = std::atan2(static_cast<long double>(-dy), static_cast<long double>(dx));
  int hue = static_cast<int>(RoundHalfEven(450 - angle * 180 / kPi));
  if (hue > 360) hue -= 360;
  const long long d = RoundHalfEven(std::sqrt(static_cast<long double>(dx * dx + dy * dy)));
  const int saturation = d >= c ? 255 : MulDiv(static_cast<int>(d), 255, c);
  return {hue, saturation};
}

// Speed of the drawn colour views: the hue-saturation wheel, rebuilt when the
// value channel, the layout or the screen scaling changes, and the seven
// gradient bars, repainted on every colour change (many times a second while
// grabbing or dragging a slider).
#include <benchmark/benchmark.h>

#include "pictures/ColorWheel.h"
#include "pictures/GradientBars.h"

namespace {

void BM_BuildColorWheel(benchmark::State& state) {
  const int S = static_cast<int>(state.range(0));
  int V = 255;
  for (auto _ : state) {
    PixelBuffer wheel = BuildColorWheel(S, 0, V);
    benchmark::DoNotOptimize(wheel.pixels.data());
    V = V == 255 ? 128 : 255;
  }
}
BENCHMARK(BM_BuildColorWheel)->Arg(103)->Arg(512)->Unit(benchmark::kMillisecond);

// The window's UpdateRGBRectangles and UpdateHSVRectangles for one colour, in
// alpha mode, at the design size of 105 x 5.
void BM_AllSevenBars(benchmark::State& state) {
  PixelBuffer red(105, 5), green(105, 5), blue(105, 5), alpha(105, 5), hue(105, 5), sat(105, 5),
      value(105, 5);
  int n = 0;
  for (auto _ : state) {
    const int r = n & 0xFF, g = (n * 7) & 0xFF, b = (n * 13) & 0xFF;
    PaintRGBBar(kBarRed, red, r, g, b);
    PaintRGBBar(kBarGreen, green, r, g, b);
    PaintRGBBar(kBarBlue, blue, r, g, b);
    PaintAlphaBar(alpha, r, g, b);
    PaintHSVBar(kBarHue, hue, n % 361, g, b);
    PaintHSVBar(kBarSaturation, sat, n % 361, g, b);
    PaintHSVBar(kBarValue, value, n % 361, g, b);
    benchmark::ClobberMemory();
    ++n;
  }
}
BENCHMARK(BM_AllSevenBars)->Unit(benchmark::kMicrosecond);

}  // namespace

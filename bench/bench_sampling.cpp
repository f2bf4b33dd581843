// The platform-free part of one grab step: the block mean of each averaging
// mode and the magnifier picture at the design size (165 x 132) for a few
// zoom factors, crosshair included.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "sampling/BlockAverage.h"
#include "sampling/Magnifier.h"

namespace {

PixelBuffer Noise(int w, int h) {
  PixelBuffer b(w, h);
  std::uint32_t x = 0x9E3779B9u;
  for (std::uint32_t& p : b.pixels) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    p = 0xFF000000u | (x & 0xFFFFFFu);
  }
  return b;
}

void BM_BlockMean(benchmark::State& state) {
  const int n = AverageBlockSize(static_cast<int>(state.range(0)));
  const PixelBuffer block = Noise(n, n);
  for (auto _ : state) benchmark::DoNotOptimize(AverageOfBlock(block));
  state.SetLabel(std::to_string(n) + "x" + std::to_string(n));
}
BENCHMARK(BM_BlockMean)->Arg(kAverageOff)->Arg(kAverage3x3)->Arg(kAverage5x5);

void BM_MagnifierPicture(benchmark::State& state) {
  const int zoom = static_cast<int>(state.range(0));
  const CaptureSize size = MagnifierCaptureSize(165, 132, zoom);
  const PixelBuffer capture = Noise(size.width, size.height);
  PixelBuffer picture(165, 132);
  for (auto _ : state) {
    RenderMagnifier(capture, picture, zoom, kCrosshairCross);
    benchmark::DoNotOptimize(picture.pixels.data());
  }
  state.SetLabel("zoom " + std::to_string(zoom));
}
BENCHMARK(BM_MagnifierPicture)->Arg(1)->Arg(4)->Arg(20);

}  // namespace

// Scaling the picture to the window: the whole frame (a resize, an expose) and the part a
// blinking cursor changes, at three window sizes.
#include <benchmark/benchmark.h>

#include <vector>

#include "hosts/sdl/picture_scale.h"
#include "pc/pc.h"

namespace {

constexpr int kW = vexa::pc::kScreenWidth, kH = vexa::pc::kScreenHeight;

std::vector<uint32_t> face_like_frame() {
  std::vector<uint32_t> f(static_cast<size_t>(kW) * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) f[static_cast<size_t>(y) * kW + x] = (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000;
  return f;
}

void BM_ScaleWholeFrame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = w * 3 / 4;
  const std::vector<uint32_t> frame = face_like_frame();
  const vexa::sdl::ScaleAxis cols = vexa::sdl::scale_axis(kW, w), rows = vexa::sdl::scale_axis(kH, h);
  std::vector<uint32_t> out(static_cast<size_t>(w) * h);
  for (auto _ : state) {
    vexa::sdl::scale_region(frame.data(), kW, cols, rows, 0, w - 1, 0, h - 1, out.data(), w);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_ScaleWholeFrame)->Arg(960)->Arg(1280)->Arg(1920);

// One LCD character cell on the face: 2 x 8 screen pixels a column of the LCD, 6 columns.
void BM_ScaleCursorCell(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = w * 3 / 4;
  const std::vector<uint32_t> frame = face_like_frame();
  const vexa::sdl::ScaleAxis cols = vexa::sdl::scale_axis(kW, w), rows = vexa::sdl::scale_axis(kH, h);
  std::vector<uint32_t> out(static_cast<size_t>(w) * h);
  int x0, x1, y0, y1;
  vexa::sdl::window_span(cols, 360, 371, &x0, &x1);
  vexa::sdl::window_span(rows, 53, 60, &y0, &y1);
  for (auto _ : state) {
    vexa::sdl::scale_region(frame.data(), kW, cols, rows, x0, x1, y0, y1, out.data(), w);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_ScaleCursorCell)->Arg(960)->Arg(1280)->Arg(1920);

}  // namespace

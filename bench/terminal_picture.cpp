// What the terminal host does at each timer tick while it shows the calculator: compose the
// frame of the calculator view from a scene (the LCD in half blocks, the face's keys) and
// compare it with the frame the terminal shows, which is all an idle tick costs when nothing
// changed. Also a frame in which the LCD changed (the cursor's blink).
#include <benchmark/benchmark.h>

#include "hosts/terminal/terminal_picture.h"
#include "shell/host_view.h"
#include "shell/shell_state.h"

namespace {

using namespace vexa;

terminal::Scene calculator_scene() {
  reset_shell_state();
  g_shell.current_view = View::kCalculator;
  terminal::Scene s;
  s.width = 160;
  s.height = 50;
  s.mode = pc::VideoMode::kGraphics;
  s.view = host_view::ShownView::kCalculator;
  s.keys = host_view::face_keys();
  s.highlight = kKeyPosOn;
  for (int i = 0; i < terminal::kLcdPixels; i += 3) s.lcd[i] = true;
  return s;
}

void BM_IdleTick(benchmark::State& state) {
  const terminal::Scene s = calculator_scene();
  const terminal::Frame shown = terminal::compose(s);
  for (auto _ : state) {
    terminal::Frame f = terminal::compose(s);
    benchmark::DoNotOptimize(f == shown);
  }
}
BENCHMARK(BM_IdleTick);

void BM_BlinkTick(benchmark::State& state) {
  terminal::Scene s = calculator_scene();
  terminal::Frame shown = terminal::compose(s);
  for (auto _ : state) {
    s.lcd[0] = !s.lcd[0];
    terminal::Frame f = terminal::compose(s);
    benchmark::DoNotOptimize(f == shown);
    shown = std::move(f);
  }
}
BENCHMARK(BM_BlinkTick);

}  // namespace

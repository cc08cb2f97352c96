// Drawing the LCD into each view, the work the tick service does every few ticks.
#include <benchmark/benchmark.h>

#include "../tests/support/fake_pc.h"
#include "core/memory/ram.h"
#include "shell/pc_screen.h"

namespace {

// 37 is odd, so the low byte of i * 37 takes all 256 values before it repeats: i = 6 gives 222, i
// = 7 gives 259, stored as 3. Neighbouring bytes differ, so the views draw a mixed picture, the
// same on every run.
void fill_lcd() {
  for (int i = 0; i < vexa::ram::kLcdSize; ++i)
    vexa::g_ram[vexa::ram::kLcd + i] = static_cast<uint8_t>(i * 37);
}

void BM_DrawLcdSmall(benchmark::State& state) {
  vexa::test::FakePc pc;
  vexa::pc::set_pc(&pc);
  // Filled once before the timed loop, so each pass draws the same unchanged LCD bytes.
  fill_lcd();
  for (auto _ : state) {
    vexa::draw_lcd_small();
    benchmark::DoNotOptimize(pc.screen.data());
  }
}
BENCHMARK(BM_DrawLcdSmall);

void BM_DrawLcdLarge(benchmark::State& state) {
  vexa::test::FakePc pc;
  vexa::pc::set_pc(&pc);
  fill_lcd();
  for (auto _ : state) {
    vexa::draw_lcd_large();
    benchmark::DoNotOptimize(pc.screen.data());
  }
}
BENCHMARK(BM_DrawLcdLarge);

void BM_DrawFace(benchmark::State& state) {
  vexa::test::FakePc pc;
  vexa::pc::set_pc(&pc);
  for (auto _ : state) {
    // calculator_face() is called inside the loop, so its cost counts in the time.
    vexa::draw_face(vexa::calculator_face());
    benchmark::DoNotOptimize(pc.screen.data());
  }
}
BENCHMARK(BM_DrawFace);

}  // namespace

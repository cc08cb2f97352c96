// Speed of the graph redraw, against one 60 Hz frame (16.7 ms): the standard window with four
// functions (sin X, X^2, 1/X, e^X; connected, sequential, Xres 1), and a parametric circle
// with Tstep pi/30 (61 T values). Each iteration is a whole redraw: range check, axes, every
// point evaluated, joined and clipped.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/base/tokens.h"
#include "core/graph/redraw.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"

namespace {

using namespace vexa;

void set_functions(const std::vector<std::vector<uint8_t>>& texts) {
  int at = ram::kFunctionArea;
  for (int f = 0; f < ram::kFunctionCount; ++f) {
    set_ram_word(ram::function_offset_word(f), static_cast<uint16_t>(at));
    if (f < static_cast<int>(texts.size())) {
      if (!texts[f].empty()) std::memcpy(g_ram + at, texts[f].data(), texts[f].size());
      at += static_cast<int>(texts[f].size());
    }
  }
  set_ram_word(ram::kFunctionEndWord, static_cast<uint16_t>(at));
}

void redraw(benchmark::State& state) {
  for (auto _ : state) {
    graph_redraw();
    benchmark::DoNotOptimize(g_ram[ram::kGraphPicture]);
  }
  state.counters["share_of_60Hz_frame"] =
      benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FourFunctions(benchmark::State& state) {
  reset_memory();
  set_functions({{tok::kSin, tok::kX}, {tok::kX, tok::kSquared}, {tok::kX, tok::kInverse}, {tok::kExp, tok::kX}});
  for (int n = 0; n < 4; ++n) g_ram[ram::kFunctionSelected + n] = 1;
  redraw(state);
}

void BM_ParametricCircle(benchmark::State& state) {
  reset_memory();  // T from 0 to 2 pi in steps of pi/30
  set_flag(flags::kParam);
  set_functions({{}, {}, {}, {}, {tok::kCos, tok::kT}, {tok::kSin, tok::kT}});
  g_ram[ram::kFunctionSelected + 4] = 1;
  redraw(state);
}

BENCHMARK(BM_FourFunctions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParametricCircle)->Unit(benchmark::kMicrosecond);

}  // namespace

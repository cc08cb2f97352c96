// Speed of the graph redraw, against one 60 Hz frame (16.7 ms): the standard window with four
// functions (sin X, X^2, 1/X, e^X; connected, sequential, Xres 1), and a parametric circle
// with Tstep pi/30 (61 T values). Each iteration is a whole redraw: range check, axes, every
// point evaluated, joined and clipped. Then one trace step over the four-function graph (the
// point evaluated, the cursor moved, the read-out drawn), and one step that pans the window.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "core/base/key_codes.h"
#include "core/base/tokens.h"
#include "core/graph/redraw.h"
#include "core/graph/trace.h"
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

// Runs body() once per iteration and reports the mean time of one as a share of a 60 Hz
// frame, in percent.
template <class Body>
void per_frame(benchmark::State& state, Body&& body) {
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) body();
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  constexpr double kFrameSeconds = 1.0 / 60.0;
  double per_iteration = elapsed.count() / static_cast<double>(state.iterations());
  state.counters["percent_of_60Hz_frame"] = 100.0 * per_iteration / kFrameSeconds;
}

void redraw(benchmark::State& state) {
  per_frame(state, [] {
    graph_redraw();
    benchmark::DoNotOptimize(g_ram[ram::kGraphPicture]);
  });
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

void four_functions() {
  reset_memory();
  set_functions({{tok::kSin, tok::kX}, {tok::kX, tok::kSquared}, {tok::kX, tok::kInverse}, {tok::kExp, tok::kX}});
  for (int n = 0; n < 4; ++n) g_ram[ram::kFunctionSelected + n] = 1;
  set_flag(flags::kLcdShowsGraph);
  graph_redraw();
  trace_start();
}

// Right, then left: the trace stays in the middle of the screen.
void BM_TraceStep(benchmark::State& state) {
  four_functions();
  bool right = true;
  per_frame(state, [&] {
    trace_key(right ? key::kRight : key::kLeft);
    right = !right;
    benchmark::DoNotOptimize(g_ram[ram::kLcd]);
  });
}

// A step right from column 95: the window moves 8 columns and 10 columns are plotted again.
void BM_TracePan(benchmark::State& state) {
  four_functions();
  per_frame(state, [] {
    set_ram_word(ram::kPlotStep, 95);
    trace_key(key::kRight);
    benchmark::DoNotOptimize(g_ram[ram::kGraphPicture]);
  });
}

BENCHMARK(BM_FourFunctions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParametricCircle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TraceStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TracePan)->Unit(benchmark::kMicrosecond);

}  // namespace

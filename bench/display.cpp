// Speed of the LCD text layer and of a whole home-screen entry through the key loop.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/display/charset.h"
#include "core/screens/key_loop.h"
#include "core/screens/home_screen.h"
#include "core/base/key_codes.h"
#include "core/display/lcd_text.h"
#include "core/display/line_editor.h"
#include "core/base/tokens.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"

namespace vexa {
namespace {

void BM_FullScreenOfCharacters(benchmark::State& state) {
  std::memset(g_ram, 0, sizeof g_ram);
  set_flag(flags::kShadowOn);
  for (auto _ : state) {
    lcd_home();
    for (int i = 0; i < kTextRows * kTextCols; ++i)
      lcd_put_char(static_cast<uint8_t>(ch::kLetterA + i % 26));
    benchmark::DoNotOptimize(g_ram[0]);
  }
  state.SetItemsProcessed(state.iterations() * kTextRows * kTextCols);
}
BENCHMARK(BM_FullScreenOfCharacters);

void BM_ScrollingLineFeed(benchmark::State& state) {
  std::memset(g_ram, 0, sizeof g_ram);
  set_flag(flags::kShadowOn);
  set_flag(flags::kScrollAllowed);
  lcd_set_cursor(kTextRows - 1, 0);
  for (auto _ : state) {
    lcd_newline();
    benchmark::DoNotOptimize(g_ram[0]);
  }
}
BENCHMARK(BM_ScrollingLineFeed);

// Typing 2+3 and ENTER on the home screen: key handler, line editor, evaluator, result.
void BM_HomeEntryTwoPlusThree(benchmark::State& state) {
  reset_memory();
  set_flag(flags::kShadowOn);
  set_flag(flags::kScrollAllowed);
  lcd_clear();
  start_entry_line();
  const uint8_t keys[] = {tok::kDigit2, tok::kPlus, tok::kDigit3, key::kEnter};
  for (auto _ : state) {
    for (uint8_t k : keys) home_key(k);
    benchmark::DoNotOptimize(g_ram[ram::kAnsReal]);
  }
}
BENCHMARK(BM_HomeEntryTwoPlusThree);

}  // namespace
}  // namespace vexa

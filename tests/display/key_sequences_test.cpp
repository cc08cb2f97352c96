// Long pseudo-random key sequences through the whole key loop (every screen that exists): the
// run must end only through the shutdown, and the state the screens share must stay sound.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "core/access/core_entry.h"
#include "core/base/hook.h"
#include "core/display/line_editor.h"
#include "core/memory/ram.h"
#include "core/screens/key_loop.h"

using namespace vexa;

namespace {

std::vector<uint8_t> g_keys;
std::size_t g_pos;

int next_key() {
  if (g_pos >= g_keys.size()) throw ShutdownRequest{0};
  return g_keys[g_pos++];
}

// Mostly the codes keys produce, sometimes any byte (internal keys, codes no key gives).
std::vector<uint8_t> random_keys(std::mt19937& rng, int n) {
  static const uint8_t kCommon[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x10, 0x11, 0x12,
                                    0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1F, 0x26, 0x27, 0x28,
                                    0x29, 0x30, 0x32, 0x46, 0x48, 0x57, 0x59, 0x70, 0xEB,
                                    0xEC, 0xEC, 0xED, 0xEE, 0xF1, 0xF2, 0xF3, 0xF5, 0xE6};
  std::vector<uint8_t> keys;
  std::uniform_int_distribution<int> pick(0, sizeof kCommon - 1), any(0, 255), coin(0, 9);
  for (int i = 0; i < n; ++i)
    keys.push_back(coin(rng) == 0 ? static_cast<uint8_t>(any(rng)) : kCommon[pick(rng)]);
  return keys;
}

}  // namespace

TEST(KeySequences, ArbitraryKeysKeepTheSharedStateSound) {
  std::mt19937 rng(20261218);
  CoreHooks hooks;
  hooks.wait_key = next_key;
  set_core_hooks(hooks);
  for (int run = 0; run < 300; ++run) {
    g_keys = random_keys(rng, 80);
    g_pos = 0;
    EXPECT_THROW(core_cold_start(), ShutdownRequest) << run;
    EXPECT_EQ(g_pos, g_keys.size()) << run;
    EXPECT_LT(ram_byte(ram::kContext), ctx::kCount) << run;
    int row = ram_byte(ram::kCursorRow);
    EXPECT_TRUE(row <= 8 || row == 0xFF) << run;
    EXPECT_LT(ram_byte(ram::kCursorCol), 16) << run;
    EXPECT_TRUE(edit_descriptor_valid()) << run;
    if (ram_byte(ram::kContext) == ctx::kHome) {
      EXPECT_GE(ram_word(ram::kEditStart), ram::kEntryLine) << run;
      EXPECT_LE(ram_word(ram::kEditEnd), ram::kEntryLine + ram::kEntryLineSize) << run;
    }
  }
  set_core_hooks(CoreHooks{});
}

// Every token a key gives without 2nd or ALPHA, pasted: it comes as that key, with no shift
// pending and the key highlight on that key, also when 2nd or ALPHA on the same key gives
// something else.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/base/tokens.h"
#include "core/memory/ram.h"
#include "shell/key_map.h"
#include "shell/key_table.h"
#include "shell/paste.h"
#include "shell/shell_state.h"
#include "shell_fixture.h"

using namespace vexa;

namespace {

uint8_t g_token = 0;

// A reader that pastes the one token under test, whatever the text.
void one_token(const std::string&, int capacity, std::vector<PastedToken>* tokens,
               std::string* stop) {
  stop->clear();
  if (capacity >= 1) tokens->push_back({g_token, 1, 1});
}

// The shift flags copy holds flag byte 1: 2nd, ALPHA and ALPHA-lock.
constexpr uint8_t bit(Flag f) { return static_cast<uint8_t>(1u << f.bit); }
constexpr uint8_t kShiftBits = bit(flags::kSecond) | bit(flags::kAlpha) | bit(flags::kAlphaLock);

class PasteKeys : public ShellFixture {
 protected:
  void TearDown() override {
    stop_paste();
    set_paste_reader(nullptr);
    ShellFixture::TearDown();
  }
};

TEST_F(PasteKeys, ATokenOfAnUnshiftedKeyComesAsThatKey) {
  start("");
  set_paste_reader(one_token);
  std::set<int> seen;
  int tried = 0;
  for (int pos = 0; pos < kGridKeys; ++pos) {
    const int code = lookup_key_code(pos);
    const bool typeable =
        code == tok::kLineBreak || (code >= tok::kFirst && code <= tok::kDispGraph);
    if (!typeable || !seen.insert(code).second) continue;  // the first key that gives it
    SCOPED_TRACE(pos);
    ++tried;
    g_token = static_cast<uint8_t>(code);
    g_shell.current_view = View::kCalculator;
    g_shell.key_highlight = kKeyPosOn;
    g_shell.shift_flags_copy = 0;
    start_paste("t");
    EXPECT_EQ(next_pasted_key(), code);
    EXPECT_EQ(g_shell.key_highlight, pos);
    EXPECT_EQ(g_shell.shift_flags_copy & kShiftBits, 0);
    EXPECT_EQ(next_pasted_key(), -1) << "one token, then the end";
  }
  EXPECT_GE(tried, 20) << "most keys give a token of their own";
}

}  // namespace

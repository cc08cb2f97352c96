/*
 * Drives the core with scripted keys and turns the RAM image into text, numbers and tokens that
 * tests can compare. The readers look at the global g_ram, so they give the state at the moment of
 * the call, either in a step's action or after the run. Plain key codes are wrapped as steps by
 * run_keys and passed to run, which puts a step of its own in front.
 */
#include "menus_fixture.h"

#include <cstdlib>

#include "core/memory/stored_real.h"
#include "support/lcd_reading.h"

namespace vexa::test {

int lcd_cell_code(int row, int col, bool* inverse) { return lcd_cell_code(g_ram + ram::kLcd, row, col, inverse); }

std::string lcd_text(int row, int col, int n) { return lcd_text(g_ram + ram::kLcd, row, col, n); }

std::string lcd_row_text(int row) { return lcd_text(row, 0, kTextCols); }

std::string shadow_row_text(int row) {
  std::string s;
  // While kModeOwnsCursor is set, the shadow is read as it stands, even if the cursor is shown.
  bool cursor_shown = flag(flags::kCursorShown) && !flag(flags::kModeOwnsCursor);
  for (int c = 0; c < kTextCols; ++c) {
    bool under = cursor_shown && row == vexa::lcd_row() && c == lcd_col();
    s += char_utf8(under ? ram_byte(ram::kCharUnderCursor) : lcd_shadow(row, c));
  }
  return s;
}

double stored_value(int off) {
  // Digits, exponent and sign of the stored form.
  double m = 0;
  // Seven bytes hold two digits each, but the low half of the last is skipped, leaving 13 digits.
  // Twelve divisions then put the point after the first: 25 00 00 00 00 00 00 with an exponent
  // byte of kBias gives 2.5.
  for (int i = 1; i <= 7; ++i) {
    uint8_t b = ram_byte(off + i);
    m = m * 10 + (b >> 4);
    if (i < 7) m = m * 10 + (b & 0x0F);
  }
  int e = ram_byte(off) - real::kBias;
  double v = m;
  for (int i = 0; i < 12; ++i) v /= 10;
  for (; e > 0; --e) v *= 10;
  for (; e < 0; ++e) v /= 10;
  return (ram_byte(off + real::kLastByte) & real::kSign) ? -v : v;
}

void store_value(int off, const char* text) { store_decimal_real(off, text); }

void CoreRun::run(const std::vector<Step>& keys, std::function<void()> prepare) {
  // The preparation hangs on the first key, so it runs after the cold start, which would otherwise
  // overwrite what it sets.
  std::vector<Step> script = {{key::kClear, prepare}};
  script.insert(script.end(), keys.begin(), keys.end());
  // Taken before the move, after which the script's size can no longer be relied on.
  std::size_t length = script.size();
  EXPECT_EQ(run_cold_start(std::move(script)), length) << "the run ended early";
}

void CoreRun::run_keys(const std::vector<int>& keys, std::function<void()> prepare) {
  std::vector<Step> steps;
  for (int k : keys) steps.push_back({k});
  run(steps, prepare);
}

std::vector<uint8_t> CoreRun::entry_tokens() {
  std::vector<uint8_t> t;
  // The second bound stops the loop at the end of the entry line if the cursor word points beyond
  // it.
  for (int p = ram::kEntryLine; p < ram_word(ram::kEditCursor) && p < ram::kEntryLine + ram::kEntryLineSize; ++p)
    t.push_back(ram_byte(p));
  return t;
}

std::vector<uint8_t> CoreRun::function_tokens(int n) {
  std::vector<uint8_t> t;
  for (int p = ram_word(ram::function_offset_word(n)); p < ram_word(ram::function_offset_word(n + 1)); ++p)
    t.push_back(ram_byte(p));
  return t;
}

// A character without a key is reported as a test failure and skipped, so the remaining keys are
// still returned.
std::vector<int> number_keys(const std::string& text) {
  std::vector<int> keys;
  for (char c : text) {
    if (c >= '0' && c <= '9') keys.push_back(tok::kDigit0 + (c - '0'));
    else if (c == '.') keys.push_back(tok::kPoint);
    else if (c == '~') keys.push_back(tok::kNegate);  // the (-) key
    else if (c == 'E') keys.push_back(tok::kEE);
    else if (c == '/') keys.push_back(tok::kDivide);
    else if (c == '+') keys.push_back(tok::kPlus);
    else if (c == '-') keys.push_back(tok::kMinus);
    else if (c == '*') keys.push_back(tok::kTimes);
    else if (c == 'p') keys.push_back(tok::kPi);
    else if (c == 'X') keys.push_back(tok::kX);
    else ADD_FAILURE() << "no key for " << c;
  }
  return keys;
}

}  // namespace vexa::test

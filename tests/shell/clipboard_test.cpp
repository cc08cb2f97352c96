// The last result as clipboard text, in the display settings, and Ctrl+C in the key wait.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/base/hook.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "core/memory/stored_real.h"
#include "shell/clipboard.h"
#include "shell_fixture.h"

using namespace vexa;

namespace {

// Writes an answer and the display settings straight into the calculator's RAM, then checks the
// text that result_text() makes of them. The last test goes through the key wait instead: Ctrl+C
// must put the same kind of text on the clipboard. All of it works on the one global RAM image, so
// ResultText resets the memory before each of its tests.
constexpr uint8_t kNormal = 0, kSci = 1, kEng = 3, kFloat = 0xFF;

void set_settings(uint8_t notation, uint8_t decimals) {
  set_ram_byte(ram::kNotation, notation);
  set_ram_byte(ram::kDecimals, decimals);
}

// Zero rows and columns mark the answer as a plain number, which also clears the size left by an
// earlier matrix.
void set_number_ans(const char* value) {
  set_ram_byte(ram::kAns + ram::kMatrixRows, 0);
  set_ram_byte(ram::kAns + ram::kMatrixCols, 0);
  store_decimal_real(ram::kAnsReal, value);
}

// `values` runs row by row and needs rows * cols entries, while matrix elements count from 1: in a
// 2 by 2 matrix values[2] goes to element (2, 1).
void set_matrix_ans(int rows, int cols, const std::vector<const char*>& values) {
  set_ram_byte(ram::kAns + ram::kMatrixRows, static_cast<uint8_t>(rows));
  set_ram_byte(ram::kAns + ram::kMatrixCols, static_cast<uint8_t>(cols));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      store_decimal_real(ram::matrix_element(ram::kAns, r + 1, c + 1), values[r * cols + c]);
}

class ResultText : public ::testing::Test {
 protected:
  void SetUp() override { reset_memory(); }
};

}  // namespace

TEST_F(ResultText, NumbersAsTheHomeScreenShowsThemInEachMode) {
  struct Case {
    const char* value;
    uint8_t notation, decimals;
    const char* text;
  };
  // Covers the switches between forms: 0.00099 becomes 9.9E-4 in normal notation but 990.00E-6 in
  // engineering, where the exponent is a multiple of three.
  const Case cases[] = {
      {"3.14159265358979", kNormal, kFloat, "3.141592654"},
      {"3.14159265358979", kSci, kFloat, "3.141592654E0"},
      {"3.14159265358979", kNormal, 2, "3.14"},
      {"-0.5", kNormal, kFloat, "-.5"},
      {"0.00099", kEng, 2, "990.00E-6"},
      {"0.00099", kNormal, kFloat, "9.9E-4"},
      {"123456789012", kNormal, kFloat, "1.23456789E11"},
      {"12345.678", kNormal, 0, "12346"},
      {"0", kSci, 3, "0.000E0"},
      {"-1E-99", kNormal, kFloat, "-1E-99"},
  };
  for (const Case& c : cases) {
    set_settings(c.notation, c.decimals);
    set_number_ans(c.value);
    // The casts print the settings as numbers; a uint8_t would be streamed as a character.
    EXPECT_EQ(result_text(), c.text) << c.value << " " << int(c.notation) << " " << int(c.decimals);
  }
}

TEST_F(ResultText, AMatrixRowByRowInBracketsWithItsColumnsLinedUp) {
  // Columns are padded to their widest entry: "0" gets three spaces to match "-2.5".
  set_matrix_ans(2, 2, {"1", "-2.5", "10", "0"});
  EXPECT_EQ(result_text(), "[ 1  -2.5]\n[ 10 0   ]");
  set_settings(kNormal, 1);
  // The matrix is not stored again; the text follows the settings in force at the call.
  EXPECT_EQ(result_text(), "[ 1.0  -2.5]\n[ 10.0 0.0 ]");
  set_settings(kNormal, kFloat);
  set_matrix_ans(1, 3, {"7", "8", "9"});
  EXPECT_EQ(result_text(), "[ 7 8 9]");
}

class CopyKey : public ShellFixture {};

TEST_F(CopyKey, CtrlCPutsAnsOnTheClipboardAndLeavesTheMemoryAlone) {
  start("{Ctrl-C}7");
  set_number_ans("-42.125");
  // Values in the work registers that a computation waiting for a key may still need.
  for (int i = 0; i < 50; ++i) set_ram_byte(ram::kW1 + i, static_cast<uint8_t>(0x11 * (i % 9)));
  // Taken after the pattern is written, which repeats every nine bytes, so registers moved by a
  // byte would show up too.
  std::vector<uint8_t> before(g_ram, g_ram + ram::kImageSize);
  EXPECT_EQ(core_wait_key(), 0x17);
  EXPECT_EQ(pc_->clipboard_text(), "-42.125");
  std::vector<uint8_t> after(g_ram, g_ram + ram::kImageSize);
  // The key wait itself redraws and keeps its flag copies; only the result registers matter.
  EXPECT_EQ(std::memcmp(before.data() + ram::kW1, after.data() + ram::kW1, 50), 0);
}

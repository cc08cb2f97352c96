// Runs the calculator core in process from a list of key codes and reads what the LCD shows.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/access/core_entry.h"
#include "core/base/hook.h"
#include "core/base/key_codes.h"
#include "core/base/tokens.h"
#include "core/display/charset.h"
#include "core/display/font.h"
#include "core/display/lcd_text.h"
#include "core/memory/ram.h"
#include "core/real/real.h"
#include "core/screens/key_loop.h"
#include "support/lcd_reading.h"
#include "support/scripted_keys.h"

namespace vexa::test {

// What the LCD in the RAM image shows (../support/lcd_reading.h): the character of a cell,
// -1 when no glyph matches, `inverse` telling whether it is drawn in inverse video.
int lcd_cell_code(int row, int col, bool* inverse = nullptr);
// A text row of the LCD as UTF-8 (unknown cells as '?').
std::string lcd_row_text(int row);
// Cells `col` .. `col + n - 1` of a text row as UTF-8.
std::string lcd_text(int row, int col, int n);
// A row of the text shadow as UTF-8; the cell under a shown cursor gives the character the
// cursor covers.
std::string shadow_row_text(int row);
// The value of the stored real at `off` as a double (for checks of stored values).
double stored_value(int off);
// Writes the decimal text as a stored real at `off`.
void store_value(int off, const char* text);

class CoreRun : public ::testing::Test {
 protected:
  void SetUp() override { std::memset(g_ram, 0, sizeof g_ram); }

  // Cold start (its first key takes the start message away), `prepare` run before the first
  // key, then the keys; the run ends where the shell would shut down.
  void run(const std::vector<Step>& keys, std::function<void()> prepare = nullptr);
  // The same for plain key codes.
  void run_keys(const std::vector<int>& keys, std::function<void()> prepare = nullptr);

  static uint8_t context() { return ram_byte(ram::kContext); }
  // Tokens of the home entry line before the cursor.
  static std::vector<uint8_t> entry_tokens();
  // Tokens of function n as stored.
  static std::vector<uint8_t> function_tokens(int n);
};

// Key codes of the digits and of text typed on the home screen.
std::vector<int> number_keys(const std::string& text);

}  // namespace vexa::test

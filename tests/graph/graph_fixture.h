// Graph tests: the RAM image set up with a range, function texts and mode flags; pixels read
// back from the graph picture and the LCD.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../eval/eval_test_util.h"
#include "core/base/error.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "core/memory/stored_real.h"
#include "support/pixel_set.h"

namespace graphtest {

using namespace vexa;
using evaltest::text_of;
using evaltest::tokens;

using test::columns_in_row;
using test::Pixel;
using test::Pixels;
using test::rows_in_column;

// A row is 12 bytes of 8 pixels, stored from the top (y = 63) down, with the leftmost pixel in the
// high bit. Pixel (40, 30) is bit 7 of byte 12 * 33 + 5 = 401. There is no range check, so x must
// be 0 to 95 and y 0 to 63.
inline bool pixel_in(int base, int x, int y) {
  return (g_ram[base + 12 * (63 - y) + x / 8] >> (7 - x % 8)) & 1;
}
inline bool picture_pixel(int x, int y) { return pixel_in(ram::kGraphPicture, x, y); }
inline bool lcd_pixel(int x, int y) { return pixel_in(ram::kLcd, x, y); }

inline Pixels dark_pixels(int base) {
  Pixels out;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 96; ++x)
      if (pixel_in(base, x, y)) out.insert({x, y});
  return out;
}
inline Pixels picture_pixels() { return dark_pixels(ram::kGraphPicture); }
inline Pixels lcd_pixels() { return dark_pixels(ram::kLcd); }

inline Pixels row(int y) {
  Pixels p;
  for (int x = 0; x < 96; ++x) p.insert({x, y});
  return p;
}
inline Pixels column(int x) {
  Pixels p;
  for (int y = 0; y < 64; ++y) p.insert({x, y});
  return p;
}
// std::set has no union operator of its own. Duplicates collapse, so overlapping shapes can be
// joined in any order.
inline Pixels& operator|=(Pixels& a, const Pixels& b) {
  a.insert(b.begin(), b.end());
  return a;
}

inline void set_real(int off, const char* text) { store_decimal_real(off, text); }

struct Range {
  const char* xmin;
  const char* xmax;
  const char* xscl;
  const char* ymin;
  const char* ymax;
  const char* yscl;
};

// Only the six reals are stored here; a test that draws in world coordinates without a redraw has
// to compute the scales afterwards.
inline void set_range(const Range& r) {
  set_real(ram::kXmin, r.xmin);
  set_real(ram::kXmax, r.xmax);
  set_real(ram::kXscl, r.xscl);
  set_real(ram::kYmin, r.ymin);
  set_real(ram::kYmax, r.ymax);
  set_real(ram::kYscl, r.yscl);
}

inline void set_t_range(const char* tmin, const char* tmax, const char* tstep) {
  set_real(ram::kTmin, tmin);
  set_real(ram::kTmax, tmax);
  set_real(ram::kTstep, tstep);
}

// Lays out the ten function texts (readable forms, see evaltest::tokens; missing ones empty)
// in the function area.
inline void set_functions(const std::vector<std::string>& texts) {
  // Texts are packed end to end, and each offset word is written before its text is added. An
  // empty or missing function therefore has the same offset as the one after it: with {"", "",
  // "X"}, functions 0, 1 and 2 all start at kFunctionArea.
  int at = ram::kFunctionArea;
  for (int f = 0; f < ram::kFunctionCount; ++f) {
    set_ram_word(ram::function_offset_word(f), static_cast<uint16_t>(at));
    if (f < static_cast<int>(texts.size())) {
      std::vector<uint8_t> t = tokens(texts[f]);
      // An empty vector's data() may be null, which memcpy must not be given even for zero bytes.
      if (!t.empty()) std::memcpy(g_ram + at, t.data(), t.size());
      at += static_cast<int>(t.size());
    }
  }
  // The end word closes the last function, which has no following offset to mark where it stops.
  set_ram_word(ram::kFunctionEndWord, static_cast<uint16_t>(at));
}

inline void select_functions(std::initializer_list<int> numbers) {
  // Clearing first makes the numbers given the whole selection, not an addition to it. They count
  // from 0, so Y1 is 0.
  std::memset(g_ram + ram::kFunctionSelected, 0, ram::kFunctionCount);
  for (int n : numbers) g_ram[ram::kFunctionSelected + n] = 1;
}

// `off` is the start of the real; the tag shares its eighth byte with the last digit, which is in
// the high nibble.
inline bool read_tag(int off) { return g_ram[off + 7] & ram::kTagGraphRead; }
inline int var(uint8_t token) {
  return token >= tok::kTmin && token <= tok::kXres ? ram::range_var(token) : ram::letter_var(token);
}

// Runs body(); 0 when it completed, else the code of the error it raised.
template <class Body>
int error_of(Body&& body) {
  // Both handlers must give an int, so the code is widened from uint8_t. Whatever body() returns
  // is dropped.
  return with_error_trap(
      [&] {
        body();
        return 0;
      },
      [](uint8_t code) { return int{code}; });
}

class GraphTest : public ::testing::Test {
 protected:
  // A derived fixture has to call this before its own setup, since the reset would undo flags and
  // ranges stored earlier.
  void SetUp() override { reset_memory(); }
};

}  // namespace graphtest

// The small-font read-out.
#include "core/graph/readout.h"

#include "core/base/chars.h"
#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/display/lcd_text.h"
#include "core/eval/variables.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/coordinates.h"
#include "core/real/format.h"
#include "core/real/real.h"

namespace vexa {
namespace {

constexpr int kValueWidth = 9;
constexpr int kLowerRow = 58;  // pixel rows from the top: 58-63 for X and Y, 52-57 for T
constexpr int kUpperRow = 52;
constexpr int kRightHalfByte = 6;  // from column 48
constexpr int kLeftStart = ram::kLcd + ram::kLcdRowBytes * kLowerRow;
constexpr int kRightStart = kLeftStart + kRightHalfByte;
constexpr int kTStart = ram::kLcd + ram::kLcdRowBytes * kUpperRow;

constexpr int kX = ram::letter_var(tok::kX);
constexpr int kY = ram::letter_var(tok::kY);
constexpr int kT = ram::letter_var(tok::kT);
constexpr int kR = ram::letter_var(tok::kR);
constexpr int kTheta = ram::letter_var(tok::kTheta);

uint8_t tag_bits(int off) { return ram_byte(off + real::kLastByte); }
bool undefined(int off) { return tag_bits(off) & ram::kTagUndefined; }
bool read_by_graph(int off) { return tag_bits(off) & ram::kTagGraphRead; }

// Label, small equals sign, the value (leading blanks removed, each character in its small
// form) and a small blank, from the left half of LCD byte `at`.
void draw_value(int at, uint8_t label, int off) {
  set_flag(flags::kSmallFontHalf);
  at = small_put_char(at, label);
  at = small_put_char(at, ch::kSmallEquals);
  if (!undefined(off)) {
    ram_copy_in(W1, ram_ptr(off), ram::kRealSize);
    set_ram_byte(W1 + real::kLastByte,
                 static_cast<uint8_t>(ram_byte(W1 + real::kLastByte) & ~(ram::kTagGraphRead | ram::kTagUndefined)));
    format_real(kValueWidth, false);
    int p = ram::kDisplayText;
    while (p < ram::kDisplayText + kValueWidth - 1 && (ram_byte(p) & ch::kCodeMask) == ch::kBlank) ++p;
    for (;; ++p) {
      uint8_t c = ram_byte(p);
      at = small_put_char(at, static_cast<uint8_t>((c & ch::kCodeMask) - ch::kSmallOffset));
      if (c & ch::kStringEnd) break;
    }
  }
  small_put_char(at, ch::kBlank);
}

// R and theta from X and Y, as R>P( stores them; false when the conversion fails.
bool convert_to_polar() {
  return with_error_trap(
      [] {
        real_load(W1, kX);
        real_load(W2, kY);
        real_rect_to_polar();
        reg_copy(W4, W2);
        real_pack();
        eval::store_number_at(kR);
        reg_copy(W1, W4);
        real_pack();
        eval::store_number_at(kTheta);
        return true;
      },
      [](uint8_t) { return false; });
}

bool polar_shown() {
  if (!flag(flags::kPolar)) return false;
  if (read_by_graph(kR) || read_by_graph(kTheta) || undefined(kX) || undefined(kY)) return false;
  return convert_to_polar();
}

}  // namespace

void show_readout() {
  if (flag(flags::kParam) && flag(flags::kTraceActive)) draw_value(kTStart, ch::kSmallT, kT);
  if (polar_shown()) {
    draw_value(kLeftStart, ch::kSmallR, kR);
    draw_value(kRightStart, ch::kSmallTheta, kTheta);
  } else {
    draw_value(kLeftStart, ch::kSmallX, kX);
    draw_value(kRightStart, ch::kSmallY, kY);
  }
}

}  // namespace vexa

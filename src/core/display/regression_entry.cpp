// RegEQ: the current regression equation typed into the text being edited.
#include <cstdint>

#include "core/display/charset.h"
#include "core/display/lcd_text.h"
#include "core/display/line_editor.h"
#include "core/base/tokens.h"
#include "core/memory/ram.h"
#include "core/real/format.h"
#include "core/real/real.h"

namespace vexa {
namespace {

constexpr int kCoefficientWidth = 16;
constexpr uint8_t kModelLin = 0, kModelExp = 1, kModelLn = 2, kModelPwr = 3;

// Inserts and prints one token; false once the gap is full.
bool put(uint8_t token) {
  if (!edit_insert(token)) return false;
  lcd_put_token(token);
  return true;
}

// The number token for one formatted character.
uint8_t number_token(uint8_t c) {
  if (c >= ch::kDigit0 && c <= ch::kDigit0 + 9) return static_cast<uint8_t>(tok::kDigit0 + c - ch::kDigit0);
  if (c == ch::kPoint) return tok::kPoint;
  if (c == ch::kExponentMark) return tok::kEE;
  if (c == ch::kNegative) return tok::kNegate;
  return 0;
}

// Formats the coefficient at `off` in Normal Float (the settings restored afterwards) and
// inserts it as number tokens.
bool put_coefficient(int off) {
  uint8_t notation = ram_byte(ram::kNotation), decimals = ram_byte(ram::kDecimals);
  set_ram_byte(ram::kNotation, numfmt::kNormal);
  set_ram_byte(ram::kDecimals, numfmt::kFloat);
  ram_copy_in(W1, ram_ptr(off), ram::kRealSize);
  format_real(kCoefficientWidth, true);
  set_ram_byte(ram::kNotation, notation);
  set_ram_byte(ram::kDecimals, decimals);
  uint8_t text[kCoefficientWidth];
  ram_copy_out(text, ram::kDisplayText, kCoefficientWidth);
  for (uint8_t c : text) {
    uint8_t t = number_token(c & ch::kCodeMask);
    if (t != 0 && !put(t)) return false;
  }
  return true;
}

}  // namespace

void edit_insert_regeq() {
  if (!flag(flags::kStatValid) || flag(flags::kStatOneVar)) return;
  int a = ram::stat_result(tok::kRegA), b = ram::stat_result(tok::kRegB);
  switch (ram_byte(ram::kStatModel)) {
    case kModelLin:
      put_coefficient(a) && put(tok::kPlus) && put_coefficient(b) && put(tok::kX);
      return;
    case kModelExp:
      put_coefficient(a) && put(tok::kTimes) && put_coefficient(b) && put(tok::kPower) &&
          put(tok::kX);
      return;
    case kModelLn:
      put_coefficient(a) && put(tok::kPlus) && put_coefficient(b) && put(tok::kLn) && put(tok::kX);
      return;
    case kModelPwr:
      put_coefficient(a) && put(tok::kX) && put(tok::kPower) && put_coefficient(b);
      return;
    default:
      return;
  }
}

}  // namespace vexa

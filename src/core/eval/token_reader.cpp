// Reading the token text between the parse pointers.
#include "core/base/error.h"
#include "core/eval/evaluator.h"
#include "core/base/tokens.h"
#include "core/base/hook.h"
#include "core/memory/ram.h"

namespace vexa {

uint8_t next_token() {
  core_tick_check();
  // The request stays set: the plotter and the key loop look at it after the error.
  if (flag(flags::kBreak)) raise_error(err::kBreak);
  int p = ram_word(ram::kParsePtr);
  if (p >= ram_word(ram::kParseEnd)) return tok::kEndOfText;
  set_ram_word(ram::kParsePtr, static_cast<uint16_t>(p + 1));
  return ram_byte(p);
}

uint8_t peek_token() {
  int p = ram_word(ram::kParsePtr);
  if (p >= ram_word(ram::kParseEnd)) return tok::kEndOfText;
  return ram_byte(p);
}

void prev_token() {
  int p = ram_word(ram::kParsePtr);
  if (p > ram_word(ram::kParseStart)) set_ram_word(ram::kParsePtr, static_cast<uint16_t>(p - 1));
}

uint8_t next_token_in_number() {
  int p = ram_word(ram::kParsePtr);
  if (p >= ram_word(ram::kParseEnd)) return tok::kEndOfText;
  uint8_t t = ram_byte(p);
  if (!tok::is_number_start(t) && t != tok::kNegate) return t;
  core_tick_check();
  if (flag(flags::kBreak)) raise_error(err::kBreak);
  set_ram_word(ram::kParsePtr, static_cast<uint16_t>(p + 1));
  return t;
}

}  // namespace vexa

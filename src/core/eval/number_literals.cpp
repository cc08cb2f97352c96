// Remembered number literals.
#include "core/eval/number_literals.h"

#include <bit>
#include <cstring>

#include "core/base/tokens.h"
#include "core/eval/evaluator.h"
#include "core/eval/shortcuts.h"
#include "core/eval/tick_checks.h"
#include "core/memory/ram.h"
#include "core/real/parse.h"
#include "core/real/real.h"

namespace vexa::eval {
namespace {

constexpr int kSlots = 64;            // remembered literals, by the low bits of their place
constexpr int kMaxLiteralTokens = 16;
static_assert(kMaxLiteralTokens % sizeof(uint64_t) == 0, "same_tokens reads whole words");

struct Literal {
  uint16_t at = 0;          // RAM offset of the first token; 0: nothing remembered
  bool ended_text = false;  // the literal ran to the end of the text
  uint8_t tokens[kMaxLiteralTokens] = {};
  LiteralValue value;
};

Literal g_literals[kSlots];

bool continues_number(uint8_t t) { return tok::is_number_start(t) || t == tok::kNegate; }

// The text at `at` still holds the literal: the same tokens, ended the same way.
bool still_there(const Literal& l, int at) {
  if (l.at != at) return false;
  int after = at + l.value.length, end = ram_word(ram::kParseEnd);
  if (after > end) return false;
  if (!same_tokens(at, l.tokens, l.value.length)) return false;
  if (l.ended_text) return after == end;
  return after < end && !continues_number(ram_byte(after));
}

bool has_exponent_entry(const uint8_t* tokens, int n) { return std::memchr(tokens, tok::kEE, n) != nullptr; }

}  // namespace

bool same_tokens(int at, const uint8_t* kept, int n) {
  const uint8_t* text = ram_ptr(at);
  constexpr int kWord = sizeof(uint64_t);
  if (at + (n + kWord - 1) / kWord * kWord > kImageSize) {
    for (int i = 0; i < n; ++i)
      if (text[i] != kept[i]) return false;
    return true;
  }
  for (int i = 0; i < n; i += kWord) {
    uint64_t a, b;
    std::memcpy(&a, text + i, sizeof a);
    std::memcpy(&b, kept + i, sizeof b);
    uint64_t differ = a ^ b;
    const int bytes = n - i;
    if (bytes < kWord) {  // only the bytes of the text count
      differ = std::endian::native == std::endian::little
                   ? differ & ((uint64_t{1} << (8 * bytes)) - 1)
                   : differ >> (8 * (kWord - bytes));
    }
    if (differ != 0) return false;
  }
  return true;
}

namespace shortcuts_detail {
bool g_on = true;
}  // namespace shortcuts_detail

void set_shortcuts(bool on) { shortcuts_detail::g_on = on; }

void put_literal_value(const LiteralValue& v) {
  std::memcpy(ram_ptr(W1), v.w1, sizeof v.w1);
  if (v.exponent) set_ram_byte(W2 + real::kMantissa, v.exponent_digits);
  set_flag(flags::kValuePending);
}

bool remembered_literal(int at, LiteralValue* out) {
  const Literal& l = g_literals[at % kSlots];
  if (at <= 0 || !still_there(l, at)) return false;
  *out = l.value;
  return true;
}

void read_number_literal(uint8_t first) {
  int at = ram_word(ram::kParsePtr) - 1;
  Literal& l = g_literals[at % kSlots];
  // The reads the entry makes, with their tick checks at once (a tick among them runs ahead:
  // nothing before it can fail). When a break is pending or raised among them, the entry reads
  // them one by one, and the break leaves W1 as far as the entry got.
  const int rest = l.value.length - 1;
  if (shortcuts_on() && still_there(l, at) && (rest == 0 || tick_checks_at_once(rest, rest))) {
    if (rest > 0) set_ram_word(ram::kParsePtr, static_cast<uint16_t>(at + l.value.length));
    put_literal_value(l.value);
    return;
  }
  parse_number(first, [] { return next_token_in_number(); });
  int after = ram_word(ram::kParsePtr);
  int length = after - at;
  if (at <= 0 || length < 1 || length > kMaxLiteralTokens) return;
  l.at = static_cast<uint16_t>(at);
  l.value.length = static_cast<uint8_t>(length);
  std::memcpy(l.tokens, ram_ptr(at), length);
  l.ended_text = after >= ram_word(ram::kParseEnd);
  l.value.exponent = has_exponent_entry(l.tokens, length);
  l.value.exponent_digits = ram_byte(W2 + real::kMantissa);
  std::memcpy(l.value.w1, ram_ptr(W1), sizeof l.value.w1);
}

}  // namespace vexa::eval

// Recall and store of variables.
#include "core/eval/variables.h"

#include <bit>
#include <cstring>

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/command_table.h"
#include "core/eval/evaluator.h"
#include "core/eval/value.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {
namespace eval {
namespace {

// Tag bits that are not part of the number. They are stripped before a store so that two equal
// numbers also match as raw words.
constexpr uint8_t kValueTagBits = ram::kTagMatrixRef | ram::kTagGraphRead | ram::kTagUndefined;
constexpr uint8_t kUnitsExponent = real::kBias;  // exponent byte of 1-9
constexpr int kMaxXres = 8;

// The 8 bytes of a stored value as one word in the machine's order, read and written in one
// access each, so that a value just written is read back straight from the store buffer.
uint64_t stored_at(int off) {
  uint64_t v;
  std::memcpy(&v, ram_ptr(off), sizeof v);
  return v;
}
void put_stored(int off, uint64_t v) { std::memcpy(ram_ptr(off), &v, sizeof v); }
// `bits` of the last byte (the tag nibble's byte) in that word.
constexpr uint64_t last_byte_bits(uint8_t bits) {
  // On a little-endian host the last of the eight bytes is the top byte of the word, so the bits
  // move up by 8 * kLastByte; on a big-endian host that byte is already the lowest.
  return std::endian::native == std::endian::little ? uint64_t{bits} << (8 * real::kLastByte) : uint64_t{bits};
}

// The statistics results that only a two-variable calculation gives.
constexpr bool is_two_variable_result(uint8_t t) {
  return t == tok::kSumXY || t == tok::kSumY || t == tok::kSumYSq || (t >= tok::kYBar && t <= tok::kRegR);
}

void require_stat_result(uint8_t t) {
  // Dim{x} counts the data points and is no result of a calculation, so it can be recalled without
  // valid statistics.
  if (t == tok::kDimX) return;
  if (!flag(flags::kStatValid)) raise_error(err::kOutOfRange);
  if (is_two_variable_result(t) && flag(flags::kStatOneVar)) raise_error(err::kOutOfRange);
}

// Xmin, Xmax, Ymin, Ymax, Tmin and Tmax are kept to 10 significant digits.
constexpr bool is_rounded_range_var(uint8_t t) {
  return t == tok::kTmin || t == tok::kTmax || t == tok::kXmin || t == tok::kXmax || t == tok::kYmin ||
         t == tok::kYmax;
}

void store_range_variable(uint8_t t) {
  if (t == tok::kXres) {
    // Called for its check alone: W1 is left as it was and stored below.
    small_integer_in_w1(1, kMaxXres, err::kInvalidValue);
  } else if (is_rounded_range_var(t)) {
    unpack_w1();
    real_round_sig10();
    // Rounding can carry into a new leading digit and raise the exponent, so the check follows it.
    // It precedes real_pack so that an overflow gives kInvalidValue, not the packing error 0x81.
    if (ram_byte(W1 + real::kExponent) > real::kMaxExponent) raise_error(err::kInvalidValue);
    real_pack();
  }
  store_number_at(number_variable_address(t));
}

}  // namespace

int number_variable_address(uint8_t t) {
  if (tok::is_letter(t)) return ram::letter_var(t);
  if (tok::is_range_var(t)) return ram::range_var(t);
  if (tok::is_stat_var(t)) return ram::stat_result(t);
  return -1;
}

void recall_number_at(int off) {
  int last = off + real::kLastByte;
  // The tag goes on the variable itself, so that a later store_number_at of a different value
  // knows the graph depends on it. The undefined tag, if set, passes into the copy.
  if (flag(flags::kRedrawInProgress)) set_ram_byte(last, ram_byte(last) | ram::kTagGraphRead);
  constexpr uint8_t kNotInCopy = ram::kTagGraphRead | ram::kTagMatrixRef;
  put_stored(W1, stored_at(off) & ~last_byte_bits(kNotInCopy));
  set_value_pending();
}

// Overwrites W1, so a pending value there is lost; mark_dirty_if_data_read does the same through
// this call.
int data_point_count() {
  constexpr int kMaxDataPoints = ram::kProgramAreaSize / ram::kStatPointSize;
  real_load(W1, ram::kDimX);
  int n = static_cast<int>(real_to_uint());
  return n < kMaxDataPoints ? n : kMaxDataPoints;
}

void store_number_at(int off) {
  uint64_t value = stored_at(W1) & ~last_byte_bits(kValueTagBits);
  put_stored(W1, value);
  uint64_t old = stored_at(off);
  // Only the old value's graph tag is ignored: a variable tagged undefined differs from the
  // cleaned value and gets written. On a match the graph tag stays, so a later change still marks
  // the graph dirty.
  if ((old & ~last_byte_bits(ram::kTagGraphRead)) == value) return;
  if (old & last_byte_bits(ram::kTagGraphRead)) mark_graph_dirty();
  // Writes the value without tags: after one change has marked the graph dirty, further changes do
  // not, until a redraw reads the variable again.
  put_stored(off, value);
}

void store_from_text(uint8_t t) {
  if (t == tok::kY) {
    if (inside_function_text()) raise_error(err::kNotAllowed);
    // Covers plotted text outside the function area, such as the bounds of Shade(:
    // evaluate_plotted_text clears this flag first and raises kNotAllowed if it is set when the
    // text completes.
    set_flag(flags::kYStored);
  }
  store_variable(t);
}

void mark_graph_dirty() { set_flag(flags::kGraphDirty); }

namespace {

bool any_tag_read(int first, int count, int stride) {
  for (int i = 0; i < count; ++i) {
    if (ram_byte(first + stride * i + real::kLastByte) & ram::kTagGraphRead) return true;
  }
  return false;
}

}  // namespace

void invalidate_stat_results() {
  if (!flag(flags::kStatValid)) return;
  clear_flag(flags::kStatValid);
  if (any_tag_read(ram::kStatResults, ram::kStatResultCount, ram::kRealSize)) mark_graph_dirty();
}

// Point n has the lowest address, so one upward scan covers all points. With n = 3 it checks 6
// reals: x3, y3, x2, y2, x1, y1.
void mark_dirty_if_data_read() {
  int n = data_point_count();
  if (n == 0) return;
  // Point i's x at stat_point_x(i), its y 8 bytes above; points lie 16 bytes apart downwards.
  if (any_tag_read(ram::stat_point_x(n), 2 * n, ram::kRealSize)) mark_graph_dirty();
}

bool inside_function_text() {
  int p = ram_word(ram::kParsePtr);
  // The end address counts as inside, because the pointer stands past the token already read.
  return p >= ram::kFunctionArea && p <= ram::kFunctionAreaEnd;
}

void refuse_inside_function() {
  if (inside_function_text()) raise_error(err::kNotAllowed);
}

// Tests the packed digits directly and leaves W1 unchanged. 5 has first mantissa byte 0x50 and
// passes; 5.5 has 0x55 and fails on the low digit; 12 fails on its exponent.
int small_integer_in_w1(int lo, int hi, uint8_t error) {
  bool negative = ram_byte(W1 + real::kLastByte) & real::kSign;
  bool zero = ram_byte(W1 + real::kMantissa) == 0;
  if (negative || zero || ram_byte(W1 + real::kExponent) != kUnitsExponent) raise_error(error);
  // 1-9: the first digit only, all later digits zero.
  int digit = ram_byte(W1 + real::kMantissa) >> 4;
  if ((ram_byte(W1 + real::kMantissa) & 0x0F) != 0) raise_error(error);
  for (int i = real::kMantissa + 1; i < real::kLastByte; ++i) {
    if (ram_byte(W1 + i) != 0) raise_error(error);
  }
  // The last byte holds a digit in its high half and the tags in its low half, so only the high
  // half must be zero.
  if ((ram_byte(W1 + real::kLastByte) >> 4) != 0) raise_error(error);
  if (digit < lo || digit > hi) raise_error(error);
  return digit;
}

}  // namespace eval

void recall_variable(uint8_t t) {
  using namespace eval;
  if (t == tok::kAns) {
    // A nonzero row count means that Ans holds a matrix; store_ans writes 0 there for a number.
    int rows = ram_byte(ram::kAns + ram::kMatrixRows);
    if (rows != 0) {
      make_matrix_ref(rows, ram_byte(ram::kAns + ram::kMatrixCols), ram::kAnsReal);
    } else {
      recall_number_at(ram::kAnsReal);
    }
  } else if (t == tok::kRand) {
    random_next();
    set_value_pending();
  } else if (tok::is_dimension(t) || tok::is_matrix(t)) {
    commands().recall_matrix_variable(t);
  } else {
    // number_variable_address gives an address even for results that are no longer valid, so this
    // check must come first.
    if (tok::is_stat_var(t)) require_stat_result(t);
    int off = number_variable_address(t);
    if (off < 0) raise_error(err::kSyntax);
    recall_number_at(off);
  }
}

void store_variable(uint8_t t) {
  using namespace eval;
  // A matrix can go only into a matrix variable or Ans; for other targets the reference bytes
  // would be taken as digits.
  if (is_matrix_value(W1)) {
    if (tok::is_matrix(t)) {
      commands().store_matrix_variable(t);
    } else if (t == tok::kAns) {
      store_ans();
    } else {
      raise_error(err::kSyntax);
    }
    return;
  }
  if (t == tok::kRand) {
    random_seed();
  } else if (t == tok::kAns) {
    store_ans();
  } else if (tok::is_dimension(t)) {
    commands().store_matrix_variable(t);
  } else if (tok::is_range_var(t)) {
    store_range_variable(t);
  } else {
    int off = number_variable_address(t);
    if (off < 0) raise_error(err::kSyntax);
    store_number_at(off);
  }
}

void store_ans() {
  if (is_matrix_value(W1)) {
    int source = eval::ref_address(W1);
    // Copies the whole result area whatever the matrix size. When W1 already refers to Ans the
    // elements are in place, and only the dimensions are written.
    if (source != ram::kAnsReal) std::memmove(ram_ptr(ram::kAnsReal), ram_ptr(source), ram::kResultAreaSize);
    set_ram_byte(ram::kAns + ram::kMatrixRows, static_cast<uint8_t>(eval::ref_rows(W1)));
    set_ram_byte(ram::kAns + ram::kMatrixCols, static_cast<uint8_t>(eval::ref_cols(W1)));
    return;
  }
  set_ram_byte(ram::kAns + ram::kMatrixRows, 0);
  set_ram_byte(ram::kAns + ram::kMatrixCols, 0);
  reg_get8(ram::kAnsReal, W1);
  // Strips the tags from the stored copy only; W1 keeps its own.
  set_ram_byte(ram::kAnsReal + real::kLastByte,
               static_cast<uint8_t>(ram_byte(ram::kAnsReal + real::kLastByte) & ~eval::kValueTagBits));
}

}  // namespace vexa

// Commands that stand alone in a statement: statistics commands, mode settings and function
// selection. They leave no value.
#include <cstring>

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/command_table.h"
#include "core/eval/evaluator.h"
#include "core/eval/token_handlers.h"
#include "core/eval/value.h"
#include "core/eval/variables.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/format.h"
#include "core/real/real.h"

namespace vexa::eval {
namespace {

// ---- Mode settings ----

// A setting kept in one flag bit; Rad/Deg and the graph settings mark the graph dirty when
// they change it.
struct FlagSetting {
  uint8_t token;
  Flag flag;
  // The state the token puts the flag in, not whether the token's own mode is on: Rad clears
  // kDegree, so it carries false.
  bool on;
};

// The tokens come in pairs that share a flag with opposite states, so choosing one of a pair
// cancels the other.
constexpr FlagSetting kFlagSettings[] = {
    {tok::kRad, flags::kDegree, false},      {tok::kDeg, flags::kDegree, true},
    {tok::kFunction, flags::kParam, false},  {tok::kParam, flags::kParam, true},
    {tok::kConnected, flags::kDot, false},   {tok::kDot, flags::kDot, true},
    {tok::kSequence, flags::kSimul, false},  {tok::kSimul, flags::kSimul, true},
    {tok::kGridOff, flags::kGridOn, false},  {tok::kGridOn, flags::kGridOn, true},
    {tok::kRect, flags::kPolar, false},      {tok::kPolar, flags::kPolar, true},
};

// A setting kept in a byte: the notation and the decimals.
struct ByteSetting {
  uint8_t token;
  // RAM offset of the byte that receives `value`.
  int offset;
  uint8_t value;
};

// Norm, Sci and Eng write the same byte, so the last one given holds. Float writes the decimals
// byte that apply_fix also writes, so Float and Fix d replace each other.
constexpr ByteSetting kByteSettings[] = {
    {tok::kNorm, ram::kNotation, numfmt::kNormal},
    {tok::kSci, ram::kNotation, numfmt::kSci},
    {tok::kEng, ram::kNotation, numfmt::kEng},
    {tok::kFloat, ram::kDecimals, numfmt::kFloat},
};

bool apply_flag_setting(uint8_t t) {
  for (const FlagSetting& s : kFlagSettings) {
    if (s.token != t) continue;
    // Compared before the write, since afterwards the old state is gone. Deg given when kDegree is
    // already set leaves the graph clean.
    if (flag(s.flag) != s.on) mark_graph_dirty();
    put_flag(s.flag, s.on);
    return true;
  }
  return false;
}

bool apply_byte_setting(uint8_t t) {
  for (const ByteSetting& s : kByteSettings) {
    if (s.token != t) continue;
    set_ram_byte(s.offset, s.value);
    return true;
  }
  return false;
}

// Fix d: the digit token that follows gives the number of decimals.
void apply_fix(uint8_t digit) { set_ram_byte(ram::kDecimals, static_cast<uint8_t>(digit - tok::kDigit0)); }

// ---- Statistics commands ----

void clear_statistics() {
  // Clears by storing a zero count in kDimX; the data points are not overwritten here. W1 is
  // packed first because store_number_at takes the stored form, and its former contents are lost.
  mark_dirty_if_data_read();
  reg_set_small(W1, 0);
  real_pack();
  store_number_at(ram::kDimX);
  invalidate_stat_results();
}

// The computations of the statistics module: model number, one-variable flag.
struct StatComputation {
  uint8_t token;
  // Model 0 stands for both OneVar and LinReg; only one_variable tells them apart.
  uint8_t model;
  bool one_variable;
};

constexpr StatComputation kComputations[] = {
    {tok::kOneVar, 0, true}, {tok::kLinReg, 0, false}, {tok::kExpReg, 1, false},
    {tok::kLnReg, 2, false}, {tok::kPwrReg, 3, false},
};

// The order matters. Old results are invalidated first, and the model and flag are set before the
// call because the computation reads them. If compute_statistics raises an error, the copy and the
// setting of kStatValid are skipped, so a failed computation is not marked valid here.
void run_statistics(const StatComputation& c) {
  invalidate_stat_results();
  set_ram_byte(ram::kStatModel, c.model);
  put_flag(flags::kStatOneVar, c.one_variable);
  commands().compute_statistics();
  std::memmove(ram_ptr(ram::kStatResults), ram_ptr(ram::kStatWorkCopy), ram::kStatResultCount * ram::kRealSize);
  set_flag(flags::kStatValid);
}

// Returns false for a token it does not handle, which lets on_statistics_or_mode_command raise the
// syntax error.
bool apply_statistics_command(uint8_t t) {
  for (const StatComputation& c : kComputations) {
    if (c.token != t) continue;
    run_statistics(c);
    return true;
  }
  switch (t) {
    case tok::kClrStat:
      clear_statistics();
      return true;
    case tok::kXSort:
    case tok::kYSort:
      // The argument is by_y: true for YSort, false for XSort.
      commands().sort_statistics(t == tok::kYSort);
      mark_dirty_if_data_read();
      return true;
    case tok::kHist:
    case tok::kXyLine:
    case tok::kScatter:
      commands().statistics_plot(t);
      return true;
    default:
      return false;
  }
}

// ---- Function selection ----

constexpr uint16_t function_bit(int n) { return static_cast<uint16_t>(1u << n); }
// Function numbers of the X components. With Y1-Y4 at 0-3, kSelectable has bits 0-3, 4, 6 and 8,
// which is 0x15F.
constexpr int kX1tFunction = 4, kX2tFunction = 6, kX3tFunction = 8;
// Y1-Y4 and the X component of each parametric pair, which selects the pair.
constexpr uint16_t kSelectable = function_bit(0) | function_bit(1) | function_bit(2) | function_bit(3) |
                                 function_bit(kX1tFunction) | function_bit(kX2tFunction) |
                                 function_bit(kX3tFunction);
// AllOff uses this wider mask, so it also clears the select bytes that AllOn leaves alone, such as
// those of functions 5 and 7.
constexpr uint16_t kAllFunctions = (1u << ram::kFunctionCount) - 1;

struct Selection {
  uint8_t token;
  // Bit n stands for function n, so one entry can switch several functions.
  uint16_t functions;
  bool on;
};

constexpr Selection kSelections[] = {
    {tok::kAllOn, kSelectable, true},
    {tok::kY1On, function_bit(0), true},
    {tok::kY2On, function_bit(1), true},
    {tok::kY3On, function_bit(2), true},
    {tok::kY4On, function_bit(3), true},
    {tok::kX1tOn, function_bit(kX1tFunction), true},
    {tok::kX2tOn, function_bit(kX2tFunction), true},
    {tok::kX3tOn, function_bit(kX3tFunction), true},
    {tok::kAllOff, kAllFunctions, false},
    {tok::kY1Off, function_bit(0), false},
    {tok::kY2Off, function_bit(1), false},
    {tok::kY3Off, function_bit(2), false},
    {tok::kY4Off, function_bit(3), false},
    {tok::kX1tOff, function_bit(kX1tFunction), false},
    {tok::kX2tOff, function_bit(kX2tFunction), false},
    {tok::kX3tOff, function_bit(kX3tFunction), false},
};

// Each function has its own select byte, 1 or 0. The comparison comes before the write, so the
// graph is marked dirty only when a byte really changes; Y1On for a function already on leaves it
// clean.
void select_functions(const Selection& s) {
  uint8_t value = s.on ? 1 : 0;
  for (int n = 0; n < ram::kFunctionCount; ++n) {
    if (!(s.functions & function_bit(n))) continue;
    int off = ram::kFunctionSelected + n;
    if (ram_byte(off) != value) mark_graph_dirty();
    set_ram_byte(off, value);
  }
}

}  // namespace

// The whole statement is checked before anything is changed, so a command with something extra
// after it raises its error with the old setting still in force.
bool on_statistics_or_mode_command(uint8_t t) {
  require_statement_start();
  uint8_t digit = t == tok::kFix ? next_token() : tok::kDigit0;
  if (!tok::is_digit(digit)) raise_error(err::kSyntax);
  require_statement_end();
  if (t == tok::kFix) {
    // The three tables are tried in turn and the first that knows the token ends the chain, so at
    // most one of them acts.
    apply_fix(digit);
  } else if (!apply_flag_setting(t) && !apply_byte_setting(t) && !apply_statistics_command(t)) {
    raise_error(err::kSyntax);  // RegEQ stands only in an equation
  }
  // Reads past the line break that ends the statement; at the text end the pointer stays where it
  // is.
  next_token();
  // W1 may hold leftovers, such as the zero from clear_statistics; with the flag clear they are
  // not taken for a value and stored into Ans.
  clear_value_pending();
  return true;
}

bool on_selection_command(uint8_t t) {
  require_statement_start();
  require_statement_end();
  // The loop has no early exit, but each token occurs once in the table, so one entry at most
  // applies.
  for (const Selection& s : kSelections) {
    if (s.token == t) select_functions(s);
  }
  next_token();
  clear_value_pending();
  return true;
}

}  // namespace vexa::eval

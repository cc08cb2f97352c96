// Token texts in the entry line and in Y1 or program 1, evaluated on a freshly reset memory
// with the feature modules (matrices, statistics, graph, programs) installed. Every text
// ends in a value, in no value, in one of the calculator errors an evaluation can raise, or
// (as the home screen allows) in the running programs abandoned by a key at an Input. The
// value and operator stacks stay within their limits at every token read and are empty
// after a text that completed, and a real value it left is a well-formed real; no program
// or NDeriv( nesting and no error trap is left; the programs are untouched; and once the
// parse position is forgotten, as the home screen does, a memory that passed the
// warm-start check before still passes it. A text that would run for long is broken after a
// budget of token reads, as ON breaks it.
//
// Input: the first byte gives the length (bits 0-5, up to 63 bytes) of the text that follows
// it, which is Y1 or, with bit 7 set, the body of program 1 (Prgm1 runs it); the rest, up to
// an entry line's length, is the entry line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/access/core_entry.h"
#include "core/base/error.h"
#include "core/base/hook.h"
#include "core/display/menu.h"
#include "core/eval/evaluator.h"
#include "core/memory/error_state.h"
#include "core/memory/image_check.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "core/real/real.h"
#include "core/screens/program_input.h"
#include "utilities/program_file.h"

using namespace vexa;

namespace {

constexpr int kTickBudget = 20000;
constexpr size_t kMaxFunctionText = 63;
constexpr uint8_t kProgramBit = 0x80;
constexpr uint8_t kProgramOneToken = tok::kDigit1;

// The errors an evaluation may end in: every calculator error but the one that only the
// statistics data editor raises when it opens (kStatNoRoom).
constexpr uint8_t kEvaluationErrors[] = {
    err::kOverflow,     err::kDivideByZero,  err::kNegativeRoot,   err::kDomain,
    err::kDimMismatch,  err::kSyntax,        err::kStackOverflow,  err::kOutOfRange,
    err::kMemoryFull,   err::kBadRange,      err::kZoom,           err::kBreak,
    err::kLabelNotFound, err::kNestingTooDeep, err::kInvalidValue, err::kNotAllowed,
    err::kStatData,     err::kNoValue,
};

int g_ticks = 0;

bool stacks_within_limits() {
  return g_ram[ram::kEvalValueCount] <= ram::kEvalMaxValues &&
         g_ram[ram::kEvalOperatorCount] <= ram::kEvalMaxOperators;
}

// Called at every token read: the stacks are within their limits all along, and after the
// budget the break request stands as ON leaves it.
void count_tick() {
  if (!stacks_within_limits()) __builtin_trap();
  if (++g_ticks > kTickBudget) set_flag(flags::kBreak);
}

int press_on() {
  set_flag(flags::kBreak);
  return 0;
}

const uint8_t* reset_image() {
  static uint8_t image[ram::kImageSize];
  static bool made = false;
  if (!made) {
    CoreHooks hooks;
    hooks.tick_check = count_tick;
    hooks.wait_key = press_on;
    set_core_hooks(hooks);
    install_core_modules();
    reset_memory();
    std::memcpy(image, g_ram, sizeof image);
    made = true;
  }
  return image;
}

void put_function_text(const uint8_t* text, size_t n) {
  if (n > 0) std::memcpy(g_ram + ram::kFunctionArea, text, n);
  for (int f = 1; f <= ram::kFunctionCount; ++f)
    set_ram_word(ram::function_offset_word(f), static_cast<uint16_t>(ram::kFunctionArea + n));
}

// Program 1 := the text; false when it does not fit.
bool put_program_one(const uint8_t* text, size_t n) {
  uint8_t name[ram::kProgramNameSize];
  std::memset(name, tok::kSpace, sizeof name);
  static uint8_t file[kPrgMaxSize];
  const int size = build_program_file(name, text, n, file, sizeof file);
  return size >= 0 && import_checked_program(file, static_cast<int>(n), program_slot_of(kProgramOneToken));
}

// A real value left in W1: zero, or decimal digits from a non-zero first one with an
// exponent from 10^-99 to 10^99.
bool value_is_a_real(const uint8_t* r) {
  if (r[real::kMantissa] == 0) return true;
  if (r[real::kExponent] < real::kMinExponent || r[real::kExponent] > real::kMaxExponent) return false;
  if ((r[real::kMantissa] >> 4) == 0) return false;
  for (int i = real::kMantissa; i <= real::kLastByte; ++i)
    if ((r[i] >> 4) > 9 || (i < real::kLastByte && (r[i] & 0x0F) > 9)) return false;
  return true;
}

bool listed(int code) {
  for (uint8_t listed_code : kEvaluationErrors)
    if (code == listed_code) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint8_t* image = reset_image();
  std::memcpy(g_ram, image, ram::kImageSize);
  g_ticks = 0;
  if (size == 0) return 0;
  const size_t function_size = std::min<size_t>(data[0] & kMaxFunctionText, size - 1);
  if (data[0] & kProgramBit) {
    if (!put_program_one(data + 1, function_size)) __builtin_trap();
  } else {
    put_function_text(data + 1, function_size);
  }
  // The names, the offset table and the bodies up to the end of the last program; the
  // statistics points below the area's end may change.
  static uint8_t programs[ram::kProgramAreaEnd - ram::kProgramNames];
  const int programs_size = ram_word(ram::kProgramEndWord) - ram::kProgramNames;
  std::memcpy(programs, g_ram + ram::kProgramNames, programs_size);
  const size_t entry_size =
      std::min<size_t>(size - 1 - function_size, static_cast<size_t>(ram::kEntryLineSize));
  if (entry_size > 0) std::memcpy(g_ram + ram::kEntryLine, data + 1 + function_size, entry_size);
  const int end = ram::kEntryLine + static_cast<int>(entry_size);
  const bool sound_before = image_is_sound(g_ram);  // Y1 may hold what no editor writes

  // As on the home screen: a value, an error, or the running programs abandoned (QUIT, or a
  // key that leaves an Input's screen).
  constexpr int kQuit = -1;
  int code = 0;
  try {
    code = with_error_trap(
        [&] {
          evaluate_text(ram::kEntryLine, end);
          return 0;
        },
        [](uint8_t c) { return int{c}; });
  } catch (const ProgramQuit&) {
    code = kQuit;
  }
  if (code != 0 && code != kQuit && !listed(code)) __builtin_trap();
  if (!stacks_within_limits()) __builtin_trap();
  if (code == 0 && (g_ram[ram::kEvalValueCount] != 0 || g_ram[ram::kEvalOperatorCount] != 0))
    __builtin_trap();
  if (code == 0 && flag(flags::kValuePending) && !(g_ram[W1 + real::kLastByte] & ram::kTagMatrixRef) &&
      !value_is_a_real(g_ram + W1))
    __builtin_trap();
  if (g_ram[ram::kProgramNesting] != 0 || g_ram[ram::kNDerivNesting] != 0) __builtin_trap();
  if (ram_word(ram::kErrorTrapPos) != 0) __builtin_trap();
  if (ram_word(ram::kProgramEndWord) != ram::kProgramNames + programs_size ||
      std::memcmp(g_ram + ram::kProgramNames, programs, programs_size) != 0)
    __builtin_trap();
  clear_flag(flags::kBreak);
  forget_parse_position();
  if (sound_before && !image_is_sound(g_ram)) __builtin_trap();
  return 0;
}

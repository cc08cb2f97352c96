/*
 * Puts the RAM image into its starting state. reset_memory clears all bytes first, then writes the
 * values that must not stay zero bytes; anything stored before the clear would be lost. Reals are
 * given as decimal text and go through store_decimal_real.
 */
#include "core/memory/reset.h"

#include <cstring>

#include "core/base/contexts.h"
#include "core/memory/ram.h"
#include "core/memory/stored_real.h"

namespace vexa {
namespace {

constexpr uint8_t kDecimalsFloat = 0xFF;
constexpr uint8_t kGraphCentreColumn = 48;  // the graph cursor starts in the middle
constexpr uint8_t kGraphCentreRow = 32;

// Standard range in function and parametric mode together (radian mode: Tstep = pi/30
// with pi = 3.14159265359, Tmax = 60 x Tstep).
struct RealReset {
  int offset;
  const char* value;
};
constexpr RealReset kRangeReset[] = {
    {ram::kTmin, "0"},    {ram::kTmax, "6.283185307182"}, {ram::kTstep, "0.1047197551197"},
    {ram::kXmin, "-10"},  {ram::kXmax, "10"},             {ram::kXscl, "1"},
    {ram::kYmin, "-10"},  {ram::kYmax, "10"},             {ram::kYscl, "1"},
    {ram::kXres, "1"},    {ram::kXFact, "4"},             {ram::kYFact, "4"},
    {ram::kRandSeed1, "12345"}, {ram::kRandSeed2, "67890"},
};

// Zeroed dimensions would fail image_fault, which wants 1 to 6 rows and columns here.
void reset_matrix(int record) {
  set_ram_byte(record + ram::kMatrixRows, ram::kMatrixMaxDim);
  set_ram_byte(record + ram::kMatrixCols, ram::kMatrixMaxDim);
  for (int r = 1; r <= ram::kMatrixMaxDim; ++r)
    for (int c = 1; c <= ram::kMatrixMaxDim; ++c)
      store_decimal_real(ram::matrix_element(record, r, c), "0");
}

}  // namespace

void reset_memory() {
  // Leaves the row count of Ans at 0, which marks it as a real.
  std::memset(g_ram, 0, sizeof g_ram);
  set_ram_byte(ram::kContext, ctx::kHome);
  set_ram_byte(ram::kDecimals, kDecimalsFloat);

  for (int k = 0; k < ram::kLetterVarCount; ++k) store_decimal_real(ram::kLetterVars + 8 * k, "0");

  set_flag(flags::kGraphDirty);
  set_ram_byte(ram::kGraphCursorX, kGraphCentreColumn);
  set_ram_byte(ram::kGraphCursorY, kGraphCentreRow);
  for (const RealReset& r : kRangeReset) store_decimal_real(r.offset, r.value);

  // The end word is included: 11 equal offsets for 10 functions make every text empty.
  for (int f = 0; f <= ram::kFunctionCount; ++f)
    set_ram_word(ram::function_offset_word(f), ram::kFunctionArea);
  for (int s = 0; s <= ram::kProgramSlots; ++s)
    set_ram_word(ram::program_offset_word(s), ram::kProgramArea);
  // Zero bytes lie below the lowest token, 0x07, and would fail tokens_valid.
  std::memset(ram_ptr(ram::kProgramNames), tok::kSpace,
              ram::kProgramSlots * ram::kProgramNameSize);

  for (int m = 0; m < ram::kMatrixCount; ++m) reset_matrix(ram::matrix_record(m));

  // small_integer accepts zero only with exponent byte 0x80, so cleared bytes would not read as 0
  // points.
  store_decimal_real(ram::kDimX, "0");
  clear_flag(flags::kStatValid);
}

}  // namespace vexa

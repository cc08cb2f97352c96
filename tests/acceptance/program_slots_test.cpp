// Programs run from the slots at both ends of the list and jump to labels on their first and
// last lines, through the whole program.
#include <gtest/gtest.h>

#include "case_table.h"
#include "core/base/tokens.h"
#include "core/memory/ram_map.h"
#include "program_keys.h"
#include "support/case_name.h"

using namespace vexa::test;

namespace {

namespace ram = vexa::ram;
namespace tok = vexa::tok;

RamBytes holds(uint8_t letter, int value) {
  return {ram::letter_var(letter), stored_integer(value)};
}

class ProgramSlots : public ::testing::TestWithParam<Case> {};

TEST_P(ProgramSlots, RunTheirOwnText) { check_case(GetParam()); }

const Case kCases[] = {
    // Prgm0 is the first slot: it runs its own text, and calls the one after it.
    Case{"PrgmZeroRunsItsOwnText",
         write_program("1", "7>B") + write_program("0", "5>A|[Prgm1]") + run_program("0"),
         {},
         {holds(tok::kA, 5), holds(tok::kB, 7)}},
    // Prgm@ (theta) is the last slot.
    Case{"TheLastSlotRunsItsOwnText",
         write_program("@", "6>C") + write_program("0", "1>C") + run_program("@"),
         {},
         {holds(tok::kC, 6)}},
    // A loop back to a label on the first line: B counts to 3.
    Case{"ALabelOnTheFirstLine",
         write_program("1", "[Lbl]A|B+1>B|[If]B[<]3|[Goto]A") + run_program("1"),
         {},
         {holds(tok::kB, 3)}},
    // A forward jump to a label on the last line, with nothing after it.
    Case{"ALabelOnTheLastLine",
         write_program("1", "4>B|[Goto]Q|9>B|[Lbl]Q") + run_program("1"),
         {},
         {holds(tok::kB, 4)}},
};
INSTANTIATE_TEST_SUITE_P(Slots, ProgramSlots, ::testing::ValuesIn(kCases), vexa::test::kCaseName);

}  // namespace

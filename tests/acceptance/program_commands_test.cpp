// The statistics and matrix commands run from programs: the data and [A] entered in their
// editors, then programs typed with the STAT and MATRX menus of the program editor.
#include <gtest/gtest.h>

#include "case_table.h"
#include "core/memory/ram_map.h"
#include "program_keys.h"
#include "support/case_name.h"
#include "support/editor_keys.h"

using namespace vexa::test;

namespace {

// The STAT menu from the editor: list, item.
std::string stat(int list, int item) {
  std::string keys = "{F6}{key MATRX}";
  for (int i = 0; i < list; ++i) keys += "{key RIGHT}";
  return keys + std::to_string(item);
}

const std::string kA = "{F6}{key 1}", kB = "{F6}{key 2}", kC = "{F6}{key 3}";

// Element (r, c) of matrix record `record`.
int element(int record, int r, int c) { return record + 2 + 48 * (r - 1) + 8 * (c - 1); }
constexpr int kMatrixB = vexa::ram::kMatrixB, kMatrixC = vexa::ram::kMatrixC;

class ProgramCommands : public ::testing::TestWithParam<Case> {};

TEST_P(ProgramCommands, RunFromAProgram) { check_case(GetParam()); }

const Case kCases[] = {
    // (3,6), (1,2), (2,4): LinReg gives b = 2 and a = 0; 1-Var with the y's as frequencies
    // counts 12; xSort puts 1 first; ClrStat leaves no data.
    {"Statistics",
     enter_data({{"3", "6"}, {"1", "2"}, {"2", "4"}}) +
         write_program("1", stat(0, 2) + "|[Disp]{key VARS}{key LEFT}{key LEFT}{key LEFT}2|" +
                                "[Disp]{key VARS}{key LEFT}{key LEFT}{key LEFT}1|" + stat(0, 1) +
                                "|[Disp]{key VARS}1|" + stat(2, 3) + "|[Disp]{F6}{key 0}1)|" +
                                stat(2, 2) + "|[Disp]{key VARS}{key LEFT}{key LEFT}7") +
         run_program("1"),
     {{0, "Prgm1"},
      {1, right("2")},
      {2, right("0")},
      {3, right("12")},
      {4, right("1")},
      {5, right("0")},
      {6, right("Done")}},
     {}},
    // A statistics plot shows the graph, which stays on when the program ends.
    {"StatisticsPlot",
     enter_data({{"1", "2"}, {"2", "4"}}) + write_program("1", stat(1, 2)) + run_program("1"),
     {},
     {{vexa::ram::kContext, {1}}}},
    // [A] = [[2, 1], [4, 3]]: det [A] = 2 (its multiplier 2/4 is exact), its transpose and its
    // rows swapped stored.
    {"Matrices",
     enter_matrix_a(2, 2, "2143") +
         write_program("1", "{key MATRX}5" + kA + ">D|" + kA + "{key MATRX}6>" + kB +
                                "|{key MATRX}1" + kA + ",1,2)>" + kC) +
         run_program("1"),
     {{1, right("Done")}},
     {{letter('D'), stored_integer(2)},
      {element(kMatrixB, 1, 1), stored_integer(2)},
      {element(kMatrixB, 1, 2), stored_integer(4)},
      {element(kMatrixB, 2, 1), stored_integer(1)},
      {element(kMatrixC, 1, 1), stored_integer(4)},
      {element(kMatrixC, 2, 2), stored_integer(1)}}},
};
INSTANTIATE_TEST_SUITE_P(Commands, ProgramCommands, ::testing::ValuesIn(kCases),
                         vexa::test::kCaseName);

}  // namespace

// The program editor through key scripts: the name field, overwrite and insert, line breaks,
// CLEAR of a line, moving by display lines, ENTRY, STO and the menus, a full memory, and the
// screen it shows.
#include <gtest/gtest.h>

#include "case_table.h"
#include "core/memory/ram_map.h"
#include "program_keys.h"
#include "support/case_name.h"

using namespace vexa::test;

namespace {

using vexa::ram::kContext;
constexpr int kEndOfPrograms = vexa::ram::kProgramEndWord;  // word 37 of the offset table
constexpr uint8_t kProgramEditor = 2;

// Program 1 (slot 1) is the only program: it starts the area.
RamBytes program1(Bytes body) {
  return {kProgramArea, std::move(body)};
}
RamBytes end_of_programs(int size) {
  int end = kProgramArea + size;
  return {kEndOfPrograms, {static_cast<uint8_t>(end), static_cast<uint8_t>(end >> 8)}};
}

// Keys in the text of program 1, which is then closed with QUIT.
std::string in_text(const std::string& keys) { return "{key PRGM}{key RIGHT}1{key DOWN}" + keys + kQuit; }

std::string times(const std::string& keys, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += keys;
  return s;
}

const std::string kLeft = "{key LEFT}";

Case edited(const char* name, const std::string& keys, Bytes body, std::vector<RamBytes> more = {}) {
  std::vector<RamBytes> ram = {program1(body), end_of_programs(static_cast<int>(body.size()))};
  ram.insert(ram.end(), more.begin(), more.end());
  return Case{name, keys, {}, ram};
}

class Editor : public ::testing::TestWithParam<Case> {};

TEST_P(Editor, LeavesTheProgram) { check_case(GetParam()); }

// Token codes: digits 0x10-0x19, line break 0xEC, STO 0x1C, + 0x26, A 0x59.
const Case kTyping[] = {
    edited("LinesTypedWithEnter", in_text("12=34"), {0x11, 0x12, 0xEC, 0x13, 0x14}),
    // Overwrite mode: a token at the end of a line goes in before the line break ...
    edited("OverwriteAtTheEndOfALineInserts", in_text("12=34" + times(kLeft, 3) + "5"),
           {0x11, 0x12, 0x15, 0xEC, 0x13, 0x14}),
    // ... and inside a line it replaces the token after the cursor.
    edited("OverwriteInsideALineReplaces", in_text("12=34" + times(kLeft, 2) + "9"),
           {0x11, 0x12, 0xEC, 0x19, 0x14}),
    edited("InsertModeInserts", in_text("1234" + times(kLeft, 2) + "{key INS}56"),
           {0x11, 0x12, 0x15, 0x16, 0x13, 0x14}),
    // ENTER in overwrite mode: on the last line a new line after it, on another line the start of
    // the next one.
    edited("EnterOnTheLastLineAppendsALine", in_text("12=34" + kLeft + "=5"),
           {0x11, 0x12, 0xEC, 0x13, 0x14, 0xEC, 0x15}),
    edited("EnterOnAnotherLineGoesToTheNextLine", in_text("12=34=56" + times(kLeft, 7) + "=9"),
           {0x11, 0x12, 0xEC, 0x19, 0x14, 0xEC, 0x15, 0x16}),
    edited("EnterInInsertModeBreaksTheLine", in_text("1234" + times(kLeft, 2) + "{key INS}="),
           {0x11, 0x12, 0xEC, 0x13, 0x14}),
    // CLEAR empties the cursor's line and keeps its line break; the next token starts it again.
    edited("ClearEmptiesOneLine", in_text("12=34=56" + times(kLeft, 4) + "{key CLEAR}7"),
           {0x11, 0x12, 0xEC, 0x17, 0xEC, 0x15, 0x16}),
    edited("DelRemovesTheTokenAfterTheCursor", in_text("123" + times(kLeft, 2) + "{key DEL}"),
           {0x11, 0x13}),
    // A movement ends insert mode: after RIGHT the 9 replaces.
    edited("MovingEndsInsertMode", in_text("1234" + times(kLeft, 3) + "{key INS}{key RIGHT}9"),
           {0x11, 0x12, 0x19, 0x14}),
    // DOWN and UP move by one display row of 16 columns: 20 tokens of "1" fill row 1 past its
    // end (the marker takes column 0), so DOWN from the start lands after 16 of them.
    edited("DownMovesOneDisplayRow", in_text(times("1", 20) + "{key UP}{key UP}{key DOWN}5"),
           [] {
             Bytes b(20, 0x11);
             b[16] = 0x15;
             return b;
           }()),
    // DOWN from column 15 of row 1 crosses 15 digits to column 14 of row 2, then Disp, which
    // reaches row 3: the cursor steps back before Disp, and the 5 replaces it.
    edited(
        "DownOverALongTokenEndsOneRowBelow",
        in_text(times("1", 29) + program_keys("[Disp]") + "1" + times(kLeft, 17) + "{key DOWN}5"),
        [] {
          Bytes b(29, 0x11);
          b.push_back(0x15);
          b.push_back(0x11);
          return b;
        }()),
    // UP from the end crosses the 16 columns of one display row: the cursor stays in its column.
    edited("UpMovesOneDisplayRow", in_text(times("1", 20) + "{key UP}5"),
           [] {
             Bytes b(20, 0x11);
             b[4] = 0x15;
             return b;
           }()),
    // STO sets ALPHA for the next key: MATH gives the letter A.
    edited("StoThenALetter", in_text("5{key STO}{key MATH}"), {0x15, 0x1C, 0x59}),
    edited("EntryInsertsTheLastHomeEntry", "1+2=" + in_text(kEntryKey), {0x11, 0x26, 0x12}),
    // Menu items go into the text: MATH R>P( and TEST <=.
    edited("MenuItemsAreTyped", in_text("{key MATH}1{F6}{key MATH}6"), {0x4F, 0x23}),
    edited("ProgramMenuItemsAreTyped", in_text("{key PRGM}{key LEFT}5{key PRGM}{key RIGHT}3"),
           {0x07, 0x15, 0xE3}),
};
INSTANTIATE_TEST_SUITE_P(Typing, Editor, ::testing::ValuesIn(kTyping), vexa::test::kCaseName);

// The name field: columns 6-13 of row 0, left with DOWN or ENTER, or by typing its eighth token.
Case named(const char* name, const std::string& keys, Bytes name_tokens, Bytes body = {}) {
  std::vector<RamBytes> ram = {{program_name(1), std::move(name_tokens)}};
  if (!body.empty()) ram.push_back(program1(body));
  return Case{name, keys, {}, ram};
}

const Bytes kBlankName(8, 0x56);
const std::string kEdit1 = "{key PRGM}{key RIGHT}1";

const Case kNames[] = {
    named("NameTyped", kEdit1 + "AB{key DOWN}7" + kQuit, {0x59, 0x5A, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56}, {0x17}),
    named("EighthTokenLeavesTheField", kEdit1 + "ABCDEFGH1" + kQuit,
          {0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x60}, {0x11}),
    named("ClearBlanksTheName", kEdit1 + "AB{key CLEAR}C" + kQuit, {0x5B, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56}),
    named("DelClosesUpTheName", kEdit1 + "ABC{key LEFT}{key LEFT}{key DEL}" + kQuit,
          {0x59, 0x5B, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56}),
    // RIGHT on a blank position leaves the field: the next key goes into the text.
    named("RightOnABlankLeaves", kEdit1 + "A{key RIGHT}5" + kQuit, {0x59, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56},
          {0x15}),
    // LEFT at the start of the text goes back after the name's last token.
    named("LeftAtTheStartReturnsAfterTheName", kEdit1 + "AB{key DOWN}{key LEFT}C" + kQuit,
          {0x59, 0x5A, 0x5B, 0x56, 0x56, 0x56, 0x56, 0x56}),
    // UP at the start goes to the field's first position.
    named("UpAtTheStartReturnsToTheFirstPosition", kEdit1 + "AB{key DOWN}{key UP}C" + kQuit,
          {0x5B, 0x5A, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56}),
    // Keys that are no name tokens are ignored, with the rest of a menu item.
    named("OtherKeysAreIgnored", kEdit1 + "A{key PRGM}{key LEFT}7+" + kQuit,
          {0x59, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56}),
};
INSTANTIATE_TEST_SUITE_P(Names, Editor, ::testing::ValuesIn(kNames), vexa::test::kCaseName);

// What the editor shows: the header, each line after the marker, wrapped at 16 columns.
Case shows(const char* name, const std::string& keys, std::vector<std::pair<int, std::string>> shadow) {
  return Case{name, keys, {}, {{kContext, {kProgramEditor}}}, std::move(shadow)};
}

const Case kScreens[] = {
    shows("HeaderAndNameField", kEdit1 + "AB", {{0, "Prgm1:AB█"}, {1, ":"}}),
    shows("LinesAndTheCursor", kEdit1 + "{key DOWN}" + program_keys("0>K|[Lbl]A|[IS>(]K,3"),
          {{0, "Prgm1:"}, {1, ":0→K"}, {2, ":Lbl A"}, {3, ":IS>(K,3█"}}),
    shows("LongLineWraps", kEdit1 + "{key DOWN}" + times("12", 10),
          {{1, ":121212121212121"}, {2, "21212█"}}),
    // After DEL the line shows what follows the cursor now, not what the freed byte held.
    shows("DelShowsTheRestOfTheLine", kEdit1 + "{key DOWN}12345" + times(kLeft, 3) + "{key DEL}",
          {{1, ":12█5"}}),
    // Nine lines: the screen follows the cursor down, the header goes off the top.
    shows("ScrollsWithTheCursor", kEdit1 + "{key DOWN}" + program_keys("1|2|3|4|5|6|7|8|9"),
          {{0, ":2"}, {6, ":8"}, {7, ":9█"}}),
};
INSTANTIATE_TEST_SUITE_P(Screens, Editor, ::testing::ValuesIn(kScreens), vexa::test::kCaseName);

// A full memory: the gap is all the free memory, and once it is used up typed tokens are
// ignored; nothing else is touched. Program 2 holds 7; the 127-token entry 1+1+...+1 recalled
// with ENTRY fills the remaining 2399 bytes of program 1 with 18 whole copies and 113 tokens of
// the 19th.
TEST(EditorMemory, FullMemoryIgnoresTokensAndKeepsTheOtherPrograms) {
  std::string entry = times("1+", 63) + "1=";
  std::string keys = write_program("2", "7") + entry + "{key PRGM}{key RIGHT}1{key DOWN}" + times(kEntryKey, 19) +
                     "5" + kQuit;
  RunDir dir;
  RunResult r = dir.run(kStart + keys + "{ram end.ram}");
  ASSERT_EQ(r.status, 0) << r.err;
  Bytes ram = dir.read("end.ram");
  ASSERT_EQ(ram.size(), 7728u);
  Bytes one = program_bytes(ram, 1), two = program_bytes(ram, 2);
  ASSERT_EQ(one.size(), 2399u);
  EXPECT_EQ(two, Bytes{0x17});
  // Copy k of the entry starts at 127 k; the last byte is token 113 of the 19th, a 1 (odd
  // positions of the entry are +).
  EXPECT_EQ(one[127 * 18], 0x11);
  EXPECT_EQ(one[127 * 18 + 111], 0x26);
  EXPECT_EQ(one[2398], 0x11);
  EXPECT_EQ(ram[kEndOfPrograms] | ram[kEndOfPrograms + 1] << 8, vexa::ram::kProgramAreaEnd);
}

// With statistics data in the area's top, the open program's gap ends at the lowest point:
// filling the program stops there and the points stay as they were. Two points take 32 bytes.
TEST(EditorMemory, FullProgramStopsAtTheStatisticsData) {
  std::string data = "{F6}{key MATRX}{key RIGHT}{key RIGHT}11{S-Down}2{S-Down}3{S-Down}4{S-Down}" + kQuit;
  std::string entry = times("1+", 63) + "1=";
  std::string keys = data + entry + "{key PRGM}{key RIGHT}1{key DOWN}" + times(kEntryKey, 19) + kQuit;
  RunDir dir;
  RunResult r = dir.run(kStart + keys + "{ram end.ram}");
  ASSERT_EQ(r.status, 0) << r.err;
  Bytes ram = dir.read("end.ram");
  ASSERT_EQ(ram.size(), 7728u);
  EXPECT_EQ(program_bytes(ram, 1).size(), 2400u - 32u);
  // Points 1 and 2, x and y of each.
  auto real_at = [&](int off) { return Bytes(ram.begin() + off, ram.begin() + off + 8); };
  EXPECT_EQ(real_at(vexa::ram::stat_point_x(1)), stored_integer(1));
  EXPECT_EQ(real_at(vexa::ram::stat_point_y(1)), stored_integer(2));
  EXPECT_EQ(real_at(vexa::ram::stat_point_x(2)), stored_integer(3));
  EXPECT_EQ(real_at(vexa::ram::stat_point_y(2)), stored_integer(4));
}

// RegEQ from the VARS menu (LR, item 4) puts the last regression's equation into the program:
// LinReg on (1,2), (2,4), (3,6) gives a = 0 and b = 2, so "0+2X".
TEST(EditorKeys, RegEqInsertsTheRegressionEquation) {
  std::string data = "{F6}{key MATRX}{key RIGHT}{key RIGHT}1" + std::string("1{S-Down}2{S-Down}2{S-Down}4{S-Down}3{S-Down}6{S-Down}") + kQuit;
  std::string keys = data + "{F6}{key MATRX}2=" + in_text("{key VARS}{key RIGHT}{key RIGHT}4");
  RunDir dir;
  RunResult r = dir.run(kStart + keys + "{ram end.ram}");
  ASSERT_EQ(r.status, 0) << r.err;
  Bytes ram = dir.read("end.ram");
  ASSERT_EQ(ram.size(), 7728u);
  EXPECT_EQ(program_bytes(ram, 1), (Bytes{0x10, 0x26, 0x12, 0x70}));
}

}  // namespace

// The program, matrix and RESET menus: the extras shown beside the items, the erase
// confirmation with the erasing of a program, and the memory line and reset of RESET.
#include <map>
#include <string>

#include "core/access/access.h"
#include "core/display/menu.h"
#include "core/display/menu_data.h"
#include "core/display/messages.h"
#include "core/memory/areas.h"
#include "menus_fixture.h"

using namespace vexa;
using namespace vexa::test;

namespace {

// The slot number is the map key, not a field. A name shorter than kProgramNameSize is padded with
// spaces when stored, and a longer one is cut.
struct Program {
  std::string name;  // letters A-Z
  std::vector<uint8_t> body;
};

// Lays the programs into their slots, packed in slot order.
void set_programs(const std::map<int, Program>& programs) {
  // The table has one word more than there are slots: a program ends where the next slot's word
  // points, and the last word closes the last slot. With the three programs below, slots 0 and 1
  // start at the area's start, slot 2 at +5, slots 3 to 12 at +8, and the words after that hold
  // +308.
  int at = ram::kProgramArea;
  for (int s = 0; s <= ram::kProgramSlots; ++s) {
    set_ram_word(ram::program_offset_word(s), static_cast<uint16_t>(at));
    auto it = programs.find(s);
    // The slot's word is already written at this point, so a slot without a program starts where
    // the next one does and has size 0. Its name bytes are left as they were.
    if (it == programs.end() || s == ram::kProgramSlots) continue;
    for (int i = 0; i < ram::kProgramNameSize; ++i) {
      char c = i < static_cast<int>(it->second.name.size()) ? it->second.name[i] : ' ';
      set_ram_byte(ram::program_name(s) + i, c == ' ' ? tok::kSpace : static_cast<uint8_t>(tok::kA + (c - 'A')));
    }
    for (uint8_t b : it->second.body) set_ram_byte(at++, b);
  }
}

std::vector<uint8_t> program_body(int slot) {
  std::vector<uint8_t> b;
  for (int p = ram_word(ram::program_offset_word(slot)); p < ram_word(ram::program_offset_word(slot + 1)); ++p)
    b.push_back(ram_byte(p));
  return b;
}

const std::vector<uint8_t> kBody1 = {tok::kDisp, tok::kA, tok::kLineBreak, tok::kStop, tok::kLineBreak};
const std::vector<uint8_t> kBody2 = {tok::kDigit2, tok::kSto, tok::kB};
// Parentheses pick the constructor that takes a count and a value, giving 300 copies of the token;
// braces would treat the two as elements.
const std::vector<uint8_t> kBodyC(300, tok::kDigit7);

void three_programs() {
  set_programs({{1, {"AREA", kBody1}}, {2, {"BOX", kBody2}}, {12, {"C", kBodyC}}});
}

class MenuLists : public CoreRun {};

}  // namespace

TEST_F(MenuLists, RunAndEditListsShowTheProgramNames) {
  for (int right = 0; right < 2; ++right) {
    SCOPED_TRACE(right ? "edit list" : "run list");
    // The framework calls SetUp once per test, so a test with several runs clears the RAM image
    // itself before each of them.
    SetUp();
    std::vector<int> keys = {key::kPrgm};
    if (right) keys.push_back(key::kRight);
    run_keys(keys, three_programs);
    EXPECT_EQ(lcd_text(1, 8, 8), "AREA    ");
    EXPECT_EQ(lcd_text(2, 8, 8), "BOX     ");
    EXPECT_EQ(lcd_text(3, 8, 8), "        ");
  }
}

TEST_F(MenuLists, TheEraseListShowsTheSizesOfTheProgramsThatAreNotEmpty) {
  run_keys({key::kPrgm, key::kLeft}, three_programs);
  // The six cells are columns 10 to 15. Sizes are right-aligned to end in column 14, so 5 and 300
  // share their last column.
  EXPECT_EQ(lcd_text(1, 10, 6), "    5 ");
  EXPECT_EQ(lcd_text(2, 10, 6), "    3 ");
  EXPECT_EQ(lcd_text(3, 10, 6), "      ");
  // Slot 12 is item 13 (C): scroll down to it.
  SetUp();
  // Twelve DOWN presses go from item 1 to item 13, which is then expected on the bottom row, 7.
  run_keys({key::kPrgm, key::kLeft, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown,
            key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown},
           three_programs);
  EXPECT_EQ(lcd_text(7, 10, 6), "  300 ");
}

TEST_F(MenuLists, EraseAsksFirstAndThenRemovesOnlyThatProgram) {
  // The question opens with No highlighted, so ENTER alone declines, and DOWN has to come first
  // for ENTER to erase.
  const struct {
    const char* what;
    std::vector<int> answer;
    bool erased;
  } cases[] = {
      {"2 confirms", {tok::kDigit2}, true},
      {"ENTER on the second choice", {key::kDown, key::kEnter}, true},
      {"1 says no", {tok::kDigit1}, false},
      {"ENTER says no", {key::kEnter}, false},
      {"CLEAR goes back", {key::kClear}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    std::vector<int> keys = {key::kPrgm, key::kLeft, tok::kDigit1};
    keys.insert(keys.end(), c.answer.begin(), c.answer.end());
    int end_before = 0;
    run_keys(keys, [&] {
      three_programs();
      // Read inside the preparation because the end is only meaningful once the programs are laid
      // out, and the erasing keys follow in the same run.
      end_before = ram_word(ram::kProgramEndWord);
    });
    EXPECT_EQ(context(), ctx::kHome);
    // The bodies are found through the table, so these checks hold even when the bytes have moved.
    // After the erase, slot 2 starts at the area's start and slot 12 at +3, and the end falls from
    // +308 to +303.
    EXPECT_EQ(program_body(2), kBody2);
    EXPECT_EQ(program_body(12), kBodyC);
    int shift = c.erased ? static_cast<int>(kBody1.size()) : 0;
    EXPECT_EQ(ram_word(ram::kProgramEndWord), end_before - shift);
    EXPECT_EQ(program_size(1), c.erased ? 0 : static_cast<int>(kBody1.size()));
    EXPECT_EQ(ram_byte(ram::program_name(1)), c.erased ? tok::kSpace : tok::kA);
    // Names belong to slots: erasing program 1 blanks its name but must not move BOX up into its
    // place.
    EXPECT_EQ(ram_byte(ram::program_name(2)), tok::kB);
    // No bytes lie before program 1, so these two words stay at the start of the area in every
    // case.
    EXPECT_EQ(ram_word(ram::program_offset_word(0)), ram::kProgramArea);
    EXPECT_EQ(ram_word(ram::program_offset_word(1)), ram::kProgramArea);
  }
}

TEST_F(MenuLists, TheConfirmationNamesTheProgram) {
  run_keys({key::kPrgm, key::kLeft, tok::kDigit2}, three_programs);
  EXPECT_EQ(context(), ctx::kMenu);
  EXPECT_EQ(menu_current_id(), menu_id::kEraseConfirm);
  EXPECT_EQ(ram_byte(ram::kLastError), 2);
  EXPECT_EQ(lcd_row_text(0), "Prgm2BOX        ");
  EXPECT_EQ(lcd_text(1, 0, 6), "Erase?");
  EXPECT_EQ(lcd_text(2, 0, 10), "1:No 2:Yes");
}

TEST_F(MenuLists, TheArrowsMoveTheConfirmationsHighlightAndKeepItsLines) {
  // The highlighted choice's number is in inverse video: 1 (No) first, 2 (Yes) after DOWN;
  // DOWN on the last and UP on the first choice stay; LEFT and RIGHT change nothing.
  const struct {
    const char* what;
    std::vector<int> arrows;
    int highlighted;  // 0 No, 1 Yes
  } cases[] = {
      {"as shown", {}, 0},
      {"down", {key::kDown}, 1},
      {"down twice", {key::kDown, key::kDown}, 1},
      {"down and up", {key::kDown, key::kUp}, 0},
      {"up on the first", {key::kUp}, 0},
      {"left and right", {key::kDown, key::kLeft, key::kRight}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    std::vector<int> keys = {key::kPrgm, key::kLeft, tok::kDigit2};
    keys.insert(keys.end(), c.arrows.begin(), c.arrows.end());
    run_keys(keys, three_programs);
    EXPECT_EQ(context(), ctx::kMenu);
    EXPECT_EQ(lcd_row_text(0), "Prgm2BOX        ");
    EXPECT_EQ(lcd_row_text(1), "Erase?          ");
    EXPECT_EQ(lcd_row_text(2), "1:No 2:Yes      ");
    // The rows below the question must be blank, with nothing left of the program list that was
    // there before.
    for (int row = 3; row < 8; ++row) EXPECT_EQ(lcd_row_text(row), std::string(16, ' ')) << row;
    bool no_inverse = false, yes_inverse = false;
    // In "1:No 2:Yes" the two numbers stand in columns 0 and 5. Checking both flags proves that
    // exactly one choice is highlighted.
    EXPECT_EQ(lcd_cell_code(2, 0, &no_inverse), ch::kDigit0 + 1);
    EXPECT_EQ(lcd_cell_code(2, 5, &yes_inverse), ch::kDigit0 + 2);
    EXPECT_EQ(no_inverse, c.highlighted == 0);
    EXPECT_EQ(yes_inverse, c.highlighted == 1);
    EXPECT_EQ(menu_highlighted_item(), c.highlighted);
  }
}

TEST(ProgramErase, ATableOutOfOrderIsLeftAlone) {
  // This test has no fixture and starts no run, so it clears the image itself and calls
  // program_erase directly.
  std::memset(g_ram, 0, sizeof g_ram);
  three_programs();
  // Slot 5 now starts after slot 6, so the table no longer ascends and the sizes taken from it
  // mean nothing.
  set_ram_word(ram::program_offset_word(5), ram::kProgramAreaEnd + 0x59);  // beyond the area
  // The whole image is compared, not just the program area, so a stray write anywhere in it fails
  // the test.
  std::vector<uint8_t> before(g_ram, g_ram + ram::kImageSize);
  program_erase(1);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), g_ram));
  // Laying the programs out again rewrites every offset word, which repairs slot 5. The calls
  // below therefore test only the slot number.
  three_programs();
  program_erase(ram::kProgramSlots);  // no such slot
  program_erase(-1);
  EXPECT_EQ(program_body(1), kBody1);
}

TEST_F(MenuLists, TheMatrixEditListShowsTheDimensions) {
  run_keys({key::kMatrx, key::kRight}, [] {
    set_ram_byte(ram::kMatrixB + ram::kMatrixRows, 2);
    set_ram_byte(ram::kMatrixB + ram::kMatrixCols, 3);
  });
  // The preparation changes one matrix only. The 6×6 of its neighbours comes from the cold start,
  // as the image was all zero before it.
  EXPECT_EQ(lcd_text(1, 8, 3), "6×6");
  EXPECT_EQ(lcd_text(2, 8, 3), "2×3");
  EXPECT_EQ(lcd_text(3, 8, 3), "6×6");
}

TEST_F(MenuLists, ResetShowsTheMemoryInUse) {
  run_keys({key::kReset}, [] {
    three_programs();
    store_value(ram::kDimX, "3");
  });
  // The bodies take 5 + 3 + 300 = 308 bytes. The 48 on row 4 comes from kDimX, 16 for each of 3,
  // which leaves 2400 - 48 - 308 = 2044. The padding written by hand fits only a three-digit and a
  // four-digit number.
  int programs = static_cast<int>(kBody1.size() + kBody2.size() + kBodyC.size());
  auto last5 = [](int row) { return lcd_text(row, 11, 5); };
  EXPECT_EQ(last5(4), "   48");
  EXPECT_EQ(last5(5), "  " + std::to_string(programs));
  EXPECT_EQ(last5(6), " " + std::to_string(2400 - 48 - programs));
}

TEST_F(MenuLists, ResetTwoResetsTheMemoryAndOneDoesNot) {
  auto prepare = [] {
    three_programs();
    store_value(ram::letter_var(tok::kA), "5");
  };
  run_keys({key::kReset, tok::kDigit1}, prepare);
  EXPECT_EQ(context(), ctx::kHome);
  EXPECT_DOUBLE_EQ(stored_value(ram::letter_var(tok::kA)), 5);
  EXPECT_EQ(program_size(12), 300);
  SetUp();
  // After the reset the start message waits for one key.
  std::string shown;
  // The action on CLEAR runs while the core waits for that key, so it sees the message before
  // CLEAR removes it. The 7 after it shows that typing works again.
  run({{key::kReset}, {tok::kDigit2}, {key::kClear, [&] { shown = shadow_row_text(3); }}, {tok::kDigit7}},
      prepare);
  std::string start = "  ";
  // The string has no terminating zero: its last character carries kStringEnd, so that character
  // is added before the loop stops.
  for (const uint8_t* m = message_string(msg::kStart);; ++m) {
    start += char_utf8(*m & ch::kCodeMask);
    if (*m & ch::kStringEnd) break;
  }
  EXPECT_EQ(shown.substr(0, start.size()), start);
  EXPECT_DOUBLE_EQ(stored_value(ram::letter_var(tok::kA)), 0);
  EXPECT_EQ(program_size(12), 0);
  EXPECT_EQ(ram_word(ram::kProgramEndWord), ram::kProgramArea);
  EXPECT_EQ(context(), ctx::kHome);
  // Only the 7 is in the entry line, so the key that dismissed the message was not typed into it.
  EXPECT_EQ(entry_tokens(), std::vector<uint8_t>{tok::kDigit7});
}

TEST_F(MenuLists, ResetCountsAnOpenProgramWithoutItsGap) {
  // The program editor below the menu holds slot 1 open with a gap of 1000 bytes.
  run_keys({key::kReset}, [] {
    three_programs();
    // With the editor as the current context, opening RESET records it in kPrevContext, as checked
    // below.
    set_ram_byte(ram::kContext, ctx::kProgramEditor);
    int start = ram_word(ram::program_offset_word(1));
    // Raising every word after slot 1 makes that slot span 1005 bytes. The bodies behind it are
    // not moved, since only the sizes matter here.
    for (int s = 2; s <= ram::kProgramSlots; ++s)
      set_ram_word(ram::program_offset_word(s), static_cast<uint16_t>(ram_word(ram::program_offset_word(s)) + 1000));
    set_ram_word(ram::kEditStart, static_cast<uint16_t>(start));
    set_ram_word(ram::kEditCursor, static_cast<uint16_t>(start + 2));
    // Two bytes lie before the cursor and three after the gap (1005 - 1002), together the 5 of
    // kBody1. Counting the gap too would show 1308 instead of 308.
    set_ram_word(ram::kEditGapEnd, static_cast<uint16_t>(start + 1002));
    set_ram_word(ram::kEditEnd, static_cast<uint16_t>(start + 1005));
  });
  EXPECT_EQ(ram_byte(ram::kPrevContext), ctx::kProgramEditor);
  int programs = static_cast<int>(kBody1.size() + kBody2.size() + kBodyC.size());
  EXPECT_EQ(lcd_text(5, 11, 5), "  " + std::to_string(programs));
  // kDimX is not set here, so only the programs are subtracted: 2400 - 308 = 2092.
  EXPECT_EQ(lcd_text(6, 11, 5), " " + std::to_string(2400 - programs));
}

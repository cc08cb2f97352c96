// Where a slot's program lies and where a label sends execution, in process over program texts
// laid out in the program area: the first and last slots, labels on the first and last lines,
// bare labels at a program's end, and more labels in one run than the run remembers.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/base/tokens.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "core/programs/program_text.h"

namespace {

using namespace vexa;
using programs::find_label;
using programs::forget_labels;
using programs::program_range;
using Tokens = std::vector<uint8_t>;

constexpr uint8_t kLbl = tok::kLbl;
constexpr uint8_t kBreak = tok::kLineBreak;
constexpr uint8_t kOne = tok::kDigit0 + 1;
constexpr uint8_t kTwo = tok::kDigit0 + 2;
constexpr uint8_t kA = tok::kA, kB = tok::kA + 1, kC = tok::kA + 2;

class ProgramText : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_memory();
    forget_labels();
  }
  void TearDown() override { forget_labels(); }

  // Lays the programs out one after the other from the area's start, slot 0 first; the slots
  // after them are empty.
  void lay_out(const std::vector<Tokens>& texts) {
    int at = ram::kProgramArea;
    for (int slot = 0; slot <= ram::kProgramSlots; ++slot) {
      set_ram_word(ram::program_offset_word(slot), static_cast<uint16_t>(at));
      if (slot < static_cast<int>(texts.size())) {
        const Tokens& t = texts[static_cast<size_t>(slot)];
        if (!t.empty()) std::memcpy(ram_ptr(at), t.data(), t.size());
        at += static_cast<int>(t.size());
      }
    }
  }
  // Makes slot's program the text being evaluated.
  void evaluate(int slot) {
    programs::ProgramRange r = program_range(slot);
    set_ram_word(ram::kParseStart, static_cast<uint16_t>(r.start));
    set_ram_word(ram::kParsePtr, static_cast<uint16_t>(r.start));
    set_ram_word(ram::kParseEnd, static_cast<uint16_t>(r.end));
  }
  // find_label's answer as an offset into slot's program, -1 for none.
  int label_offset(int slot, uint8_t id) {
    evaluate(slot);
    int at = find_label(id);
    return at < 0 ? -1 : at - program_range(slot).start;
  }
};

TEST_F(ProgramText, EverySlotFromTheFirstToTheLastHasItsOwnRange) {
  std::vector<Tokens> texts(ram::kProgramSlots);
  for (int slot = 0; slot < ram::kProgramSlots; ++slot)
    texts[static_cast<size_t>(slot)] =
        Tokens(static_cast<size_t>(slot % 3 + 1), static_cast<uint8_t>(kOne + slot % 3));
  lay_out(texts);
  int start = ram::kProgramArea;
  for (int slot = 0; slot < ram::kProgramSlots; ++slot) {
    programs::ProgramRange r = program_range(slot);
    EXPECT_EQ(r.start, start) << "slot " << slot;
    EXPECT_EQ(r.end, start + slot % 3 + 1) << "slot " << slot;
    start = r.end;
  }
  // Outside the table, and over a table out of order: an empty range at the area's start.
  for (int slot : {-1, ram::kProgramSlots, ram::kProgramSlots + 1}) {
    programs::ProgramRange r = program_range(slot);
    EXPECT_EQ(r.start, ram::kProgramArea) << slot;
    EXPECT_EQ(r.end, ram::kProgramArea) << slot;
  }
  set_ram_word(ram::program_offset_word(5), static_cast<uint16_t>(ram::kProgramArea + 1));
  EXPECT_EQ(program_range(0).end, ram::kProgramArea) << "a damaged table gives nothing";
}

struct LabelCase {
  const char* what;
  std::vector<Tokens> programs;  // slot 0 on
  int slot;
  uint8_t id;
  int found;  // offset of the place after the label in the program, -1 for none
};

TEST_F(ProgramText, ALabelIsFoundAloneOnItsLineAnywhereInTheProgram) {
  const LabelCase cases[] = {
      {"on the first line", {{}, {kLbl, kA, kBreak, kOne}}, 1, kA, 3},
      {"on the first line of Prgm0", {{kLbl, kB, kBreak, kTwo}, {kLbl, kB}}, 0, kB, 3},
      {"after a line break", {{}, {kOne, kBreak, kLbl, kA, kBreak, kTwo}}, 1, kA, 5},
      {"the last statement, no line break after it", {{}, {kOne, kBreak, kLbl, kA}}, 1, kA, 4},
      {"the whole program", {{}, {kLbl, kA}}, 1, kA, 2},
      {"the first of two", {{}, {kLbl, kA, kBreak, kLbl, kA}}, 1, kA, 3},
      {"another label", {{}, {kLbl, kB, kBreak, kOne}}, 1, kA, -1},
      {"more on its line", {{}, {kLbl, kA, kOne, kBreak, kTwo}}, 1, kA, -1},
      {"not at the start of its line", {{}, {kOne, kLbl, kA, kBreak}}, 1, kA, -1},
      {"in the next program only", {{}, {kOne}, {kLbl, kA}}, 1, kA, -1},
      {"in the program before only", {{}, {kLbl, kA}, {kOne}}, 2, kA, -1},
      // A bare Lbl ends the program, and the next one starts with the label's name and a line
      // break: those bytes belong to another program.
      {"a bare Lbl at the end", {{}, {kOne, kBreak, kLbl}, {kA, kBreak, kOne}}, 1, kA, -1},
      {"a bare Lbl alone", {{}, {kLbl}, {kA, kBreak}}, 1, kA, -1},
      {"a Lbl with its name at the end", {{}, {kOne, kBreak, kLbl, kA}, {kBreak, kOne}}, 1, kA, 4},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.what);
    reset_memory();
    forget_labels();
    lay_out(c.programs);
    EXPECT_EQ(label_offset(c.slot, c.id), c.found);
    // Asked again, from what the run remembers.
    EXPECT_EQ(label_offset(c.slot, c.id), c.found);
  }
}

// A run remembers the labels it found; one that passes more distinct labels than it can keep
// still finds every one of them, in any order, the remembered ones and the others alike.
TEST_F(ProgramText, ARunWithMoreLabelsThanItRemembersFindsEachOfThem) {
  constexpr int kLabels = 30;
  Tokens text;
  std::vector<int> after(kLabels);
  for (int i = 0; i < kLabels; ++i) {
    text.insert(text.end(), {kOne, kBreak, kLbl, static_cast<uint8_t>(kA + i % 27)});
    // Labels 27-29 repeat the names of 0-2: the first of each name is the one found.
    if (i < 27) after[static_cast<size_t>(i)] = static_cast<int>(text.size()) + 1;
    text.push_back(kBreak);
  }
  lay_out({{}, text, {kLbl, kA}});
  for (int round = 0; round < 3; ++round) {
    for (int k = 0; k < 27; ++k) {
      const int i = round == 1 ? 26 - k : (k * 7) % 27;
      EXPECT_EQ(label_offset(1, static_cast<uint8_t>(kA + i)), after[static_cast<size_t>(i)])
          << "round " << round << " label " << i;
    }
  }
  // The same names in another program are that program's own.
  EXPECT_EQ(label_offset(2, kA), 2);
  EXPECT_EQ(label_offset(2, kB), -1);
  EXPECT_EQ(label_offset(1, kB), after[1]);
}

}  // namespace

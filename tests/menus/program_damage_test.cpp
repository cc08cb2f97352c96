// Programs over a program table that is not in order (a memory changed behind the
// calculator's back): running one reads nothing outside the program area, the editor opens
// nothing, and neither changes the table.
#include <cstring>
#include <vector>

#include "core/base/contexts.h"
#include "core/base/key_codes.h"
#include "core/base/tokens.h"
#include "menus_fixture.h"

using namespace vexa;
using namespace vexa::test;

namespace {

// Program 1 is 7->A, then the damage.
void programs_with(void (*damage)()) {
  const uint8_t body[] = {tok::kDigit7, tok::kSto, tok::kA};
  std::memcpy(ram_ptr(ram::kProgramArea), body, sizeof body);
  set_ram_word(ram::program_offset_word(0), ram::kProgramArea);
  set_ram_word(ram::program_offset_word(1), ram::kProgramArea);
  for (int s = 2; s <= ram::kProgramSlots; ++s)
    set_ram_word(ram::program_offset_word(s), static_cast<uint16_t>(ram::kProgramArea + sizeof body));
  damage();
}

struct Damage {
  const char* what;
  void (*apply)();
};

const Damage kDamages[] = {
    {"words out of order", [] { set_ram_word(ram::program_offset_word(5), ram::kProgramArea - 100); }},
    {"a word past the image", [] { set_ram_word(ram::program_offset_word(2), 0xFFF0); }},
    {"the end past the area", [] { set_ram_word(ram::kProgramEndWord, ram::kProgramAreaEnd + 40); }},
};

std::vector<uint8_t> table() {
  return std::vector<uint8_t>(ram_ptr(ram::kProgramOffsets), ram_ptr(ram::kProgramOffsets) + 2 * 38);
}

class DamagedPrograms : public CoreRun {};

TEST_F(DamagedPrograms, RunReadsNothingOutsideTheArea) {
  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.what);
    SetUp();
    std::vector<uint8_t> before;
    run_keys({key::kPrgm, tok::kDigit1, key::kEnter}, [&] {
      programs_with(d.apply);
      before = table();
    });
    // The run ends as an empty program does: nothing stored, the table as it was.
    EXPECT_EQ(context(), ctx::kHome);
    EXPECT_EQ(ram_byte(ram::letter_var(tok::kA) + 1), 0);
    EXPECT_EQ(table(), before);
  }
}

TEST_F(DamagedPrograms, EditorOpensNothingAndChangesNothing) {
  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.what);
    SetUp();
    std::vector<uint8_t> before;
    std::vector<uint8_t> area_before;
    run_keys({key::kPrgm, key::kRight, tok::kDigit1, key::kDown, tok::kDigit5, key::kEnter, key::kQuit}, [&] {
      programs_with(d.apply);
      before = table();
      area_before.assign(ram_ptr(ram::kProgramArea), ram_ptr(ram::kProgramAreaEnd));
    });
    EXPECT_EQ(table(), before);
    EXPECT_EQ(std::vector<uint8_t>(ram_ptr(ram::kProgramArea), ram_ptr(ram::kProgramAreaEnd)), area_before);
  }
}

}  // namespace

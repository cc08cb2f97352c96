// Writing on the utility screen's text memory, on a PC whose mode switch leaves the old text in
// place: what the clears blank and what they leave.
#include <gtest/gtest.h>

#include <cstdint>

#include "pc/pc.h"
#include "support/fake_pc.h"
#include "utilities/utility_text.h"

namespace vexa {
namespace {

constexpr uint16_t kBlank = 0x0720;     // a space in light grey on black
constexpr uint16_t kLeftOver = 0x4E58;  // an X in yellow on red, from an earlier screen

class UtilityText : public ::testing::Test {
 protected:
  test::FakePc pc;
  void SetUp() override {
    pc::set_pc(&pc);
    pc.text.fill(kLeftOver);
  }
  void TearDown() override { pc::set_pc(nullptr); }
  uint16_t at(int row, int col) const {
    return pc.text[static_cast<size_t>((row - 1) * 80 + (col - 1))];
  }
};

TEST_F(UtilityText, ClearingTheScreenBlanksEveryCell) {
  clear_text_screen();
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col)
      ASSERT_EQ(at(row, col), kBlank) << "row " << row << " column " << col;
}

// The message area is the inside of the help box, rows 17-22 and columns 44-76: the box's
// sides at columns 42 and 77 and everything around it stay.
TEST_F(UtilityText, ClearingTheMessageAreaBlanksItsRectangleOnly) {
  clear_message_area();
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col) {
      bool inside = row >= 17 && row <= 22 && col >= 44 && col <= 76;
      ASSERT_EQ(at(row, col), inside ? kBlank : kLeftOver) << "row " << row << " column " << col;
    }
}

}  // namespace
}  // namespace vexa

// PT-On, PT-Off and PT-Chg at points whose x and y differ, so that each coordinate is seen to
// go to its own axis.
#include <vector>

#include "core/access/core_entry.h"
#include "core/graph/redraw.h"
#include "graph_fixture.h"

namespace graphtest {
namespace {

class PointCommands : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    install_core_modules();
    set_range({"-10", "10", "0", "-10", "10", "0"});
  }
  static int run_tokens(const std::vector<uint8_t>& t) {
    int end = evaltest::put_entry(t);
    return error_of([&] { evaluate_text(ram::kEntryLine, end); });
  }
  static int run_text(const std::string& text) { return run_tokens(tokens(text)); }
  // The command `t` with its arguments, e.g. "2,~5)".
  static int command(uint8_t t, const std::string& arguments) {
    std::vector<uint8_t> text = {t};
    for (uint8_t a : tokens(arguments)) text.push_back(a);
    return run_tokens(text);
  }
};

TEST_F(PointCommands, EachCoordinateGoesToItsOwnAxis) {
  // The standard window: column round((x + 10) x 4.75), row round((y + 10) x 3.15).
  struct Case {
    const char* text;
    Pixel pixel;
  };
  const Case cases[] = {
      {"{PT-On(}2,~5)", {57, 16}},
      {"{PT-On(}~7,6)", {14, 50}},
      {"{PT-On(}0,9)", {48, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    ASSERT_EQ(run_text(c.text), 0);
    Pixels expected = row(32);
    expected |= column(48);
    expected.insert(c.pixel);
    EXPECT_EQ(picture_pixels(), expected);
  }
  // PT-Off and PT-Chg at the same place clear it again; elsewhere they leave it.
  SetUp();
  ASSERT_EQ(command(tok::kPtOn, "2,~5)"), 0);
  ASSERT_EQ(command(tok::kPtOn, "~7,6)"), 0);
  ASSERT_EQ(command(tok::kPtOff, "2,~5)"), 0);
  ASSERT_EQ(command(tok::kPtChg, "~7,6)"), 0);
  ASSERT_EQ(command(tok::kPtChg, "5,1)"), 0);
  Pixels expected = row(32);
  expected |= column(48);
  expected.insert({71, 35});  // (5, 1)
  EXPECT_EQ(picture_pixels(), expected);
}

}  // namespace
}  // namespace graphtest

// ESC and the right mouse button at every identifier and variable prompt of the utility
// screen: the prompt goes, the screen is as it was, and nothing is printed, saved or loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "menu_support.h"

namespace vexa::test {
namespace {

// The names of the files in a run's folder.
std::set<std::string> files(const RunDir& dir) {
  std::set<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    out.insert(e.path().filename().string());
  return out;
}

TEST(PromptCancel, EscAndTheRightButtonLeaveEveryPromptWithoutEffect) {
  struct Item {
    int item;
    const char* what;
  };
  // What a run that opens the utility screen and leaves it again leaves behind.
  RunDir plain;
  ASSERT_EQ(plain.run(std::string(kStart) + "{F9}{Esc}{F10}").status, 0);
  const std::set<std::string> always = files(plain);
  const Item items[] = {{5, "print a program"},   {16, "print a variable"},
                        {19, "import a program"}, {20, "export a program"},
                        {24, "save a TIFF file"}, {25, "save a POSTSCRIPT file"}};
  for (const Item& it : items) {
    for (const char* cancel : {"{Esc}", "{rclick 300 100}"}) {
      SCOPED_TRACE(std::string(it.what) + ", " + cancel);
      RunDir dir;
      // An identifier typed first, then the cancel; the screen is shown once it is gone.
      RunResult r = dir.run(std::string(kStart) + "{F9}" + to_item(it.item) + "{Enter}" + "b" +
                            cancel + "{textscreen}{Esc}{F10}");
      ASSERT_EQ(r.status, 0) << r.err;
      std::vector<std::vector<std::string>> screens = text_screens(r.out, kColdStartText);
      ASSERT_EQ(screens.size(), 1u);
      EXPECT_EQ(message_area(screens[0])[0], "Use the ↑ and ↓ keys to position");
      EXPECT_EQ(files(dir), always);
    }
  }
}

}  // namespace
}  // namespace vexa::test

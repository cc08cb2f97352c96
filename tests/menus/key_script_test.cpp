// End-to-end runs of the vexa program from key scripts: the face keys open the menus and the
// editors, and the LCD and the RAM image written at the end show the result.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "menus_fixture.h"

using namespace vexa;
using namespace vexa::test;

namespace fs = std::filesystem;

namespace {

// A temporary directory in which the program runs with a script.
class RunDir {
 public:
  RunDir() {
    std::string templ = (fs::temp_directory_path() / "vexa-menus-XXXXXX").string();
    // mkdtemp replaces the X characters in the string itself, which is why it needs a writable
    // buffer. If it fails, dir_ stays empty and run() returns false.
    if (mkdtemp(templ.data())) dir_ = templ;
  }
  ~RunDir() {
    // With an error code remove_all reports a failed removal without throwing, which a destructor
    // must not do.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Runs the script and loads the RAM image it wrote into g_ram; false when that failed.
  bool run(const std::string& script) {
    if (dir_.empty()) return false;
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before the program starts. The added command writes the RAM image after the last key.
    std::ofstream(dir_ / "script.txt") << script << "{ram image.bin}";
    // VEXA_BINARY is a string literal from the build, joined with its neighbours. The cd makes the
    // relative file names land in the temporary directory, and input from /dev/null keeps the
    // program from waiting at a terminal.
    std::string cmd = "cd '" + dir_.string() + "' && '" VEXA_BINARY
                      "' --script script.txt >stdout.txt 2>stderr.txt </dev/null";
    int raw = std::system(cmd.c_str());
    // std::system returns a wait status, not an exit code. A program ended by a signal has no exit
    // code, so WIFEXITED is tested first.
    if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 0) return false;
    std::ifstream in(dir_ / "image.bin", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string image = s.str();
    // An image of another size is refused before the copy, so g_ram is never partly overwritten.
    if (image.size() != sizeof g_ram) return false;
    // From here the usual accessors, such as ram_byte and lcd_row_text, read the memory of the
    // finished program as if the keys had run in this process.
    std::memcpy(g_ram, image.data(), sizeof g_ram);
    return true;
  }

 private:
  fs::path dir_;
};

// The new memory file is confirmed, then one key takes the start message away.
const std::string kStart = "{Enter}{key CLEAR}";

// Expected bytes at consecutive addresses from offset on. A real may be given by its first bytes
// alone, as in 0x80, 0x10 for 1.
struct Bytes {
  int offset;
  std::vector<uint8_t> bytes;
};

struct Case {
  const char* what;
  std::string script;
  std::vector<std::pair<int, std::string>> rows;  // LCD text row, its start
  std::vector<Bytes> ram;
};

// Reads the LCD itself, unlike row() in the function editor tests, which reads the text shadow.
std::string trimmed(int row) {
  std::string s = lcd_row_text(row);
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace

TEST(KeyScripts, MenusAndEditorsFromTheFaceKeys) {
  // Words are listed low byte first. The offsets C7 1C, C7 1C, C9 1C are 0x1CC7, 0x1CC7 and
  // 0x1CC9, so Y1 is empty and Y2 holds two tokens. In the same way the edit cursor 20 0F is
  // 0x0F20, the start of the empty entry line, and 21 0F is one token further.
  const Case cases[] = {
      {"MATH 5 types !",
       "{key 3}{key MATH}{key 5}",
       {{0, "3!"}},
       {{ram::kEntryLine, {tok::kDigit3, tok::kFactorial}}, {ram::kContext, {ctx::kHome}}}},
      {"2nd TEST 1 types =",
       "{key 1}{key 2nd}{key MATH}{key 1}{key 2}",
       {{0, "1=2"}},
       {{ram::kEntryLine, {tok::kDigit1, tok::kEqual, tok::kDigit2}}}},
      {"TEST 1 evaluates a relation",
       "{key 2}{key 2nd}{key MATH}{key 1}{key 2}{key ENTER}",
       {{1, "               1"}},
       {{ram::kAnsReal, {0x80, 0x10}}}},
      {"the MATH menu on the screen",
       "{key MATH}",
       {{1, "1:R→P("}, {5, "5:!"}, {7, "7↓"}},
       {{ram::kContext, {ctx::kMenu}}, {ram::kPrevContext, {ctx::kHome}}, {ram::kMenuId, {3}}}},
      {"the PRGM run list scrolled",
       "{key PRGM}{key DOWN}{key DOWN}{key DOWN}{key DOWN}{key DOWN}{key DOWN}{key DOWN}",
       {{1, "2↑Prgm2"}, {7, "8↓Prgm8"}},
       {{ram::kMenuItem, {7}}, {ram::kMenuFirstShown, {1}}}},
      {"MODE Sci on the home screen",
       "{key MODE}{key RIGHT}{key ENTER}{key CLEAR}{key 1}{key 2}{key ENTER}",
       {{1, "           1.2ᴇ1"}},
       {{ram::kNotation, {1}}, {ram::kContext, {ctx::kHome}}}},
      {"MODE Fix 2 and Deg",
       "{key MODE}{key DOWN}{key RIGHT}{key RIGHT}{key RIGHT}{key ENTER}{key DOWN}{key RIGHT}{key ENTER}",
       {{0, "Norm Sci Eng"}, {1, "Float 0123456789"}, {2, "Rad"}}  /* Deg under the block */,
       {{ram::kDecimals, {2}}, {ram::kFlags, {0x01}}, {ram::kModeChoice, {15}}}},
      {"RANGE Xmin 5",
       "{key RANGE}{key 5}{key ENTER}",
       {{0, "RANGE"}, {1, "Xmin=5"}, {2, "Xmax=█0"}}  /* the cursor on the value */,
       {{ram::kXmin, {0x80, 0x50, 0, 0, 0, 0, 0, 0}}, {ram::kEditItem, {tok::kXmax}}}},
      {"RANGE Xres 9 is refused",
       "{key RANGE}{key DOWN}{key DOWN}{key DOWN}{key DOWN}{key DOWN}{key DOWN}{key 9}{key ENTER}",
       {{0, "ERR:16"}},
       {{ram::kXres, {0x80, 0x10}}, {ram::kContext, {ctx::kErrorMenu}}, {ram::kPrevContext, {ctx::kRangeEditor}}}},
      {"Y= X+1",
       "{key Y=}{key X|T}{key +}{key 1}{key ENTER}",
       {{0, ":Y1⊜X+1"}, {1, ":Y2="}},
       {{ram::kFunctionSelected, {1, 0}}, {ram::kEditItem, {1}}}},
      {"Y= stored on leaving",
       "{key Y=}{key DOWN}{key 2}{key X|T}{key 2nd}{key CLEAR}",
       {},
       {{ram::kFunctionArea, {tok::kDigit2, tok::kX}},
        {ram::kFunctionOffsets, {0xC7, 0x1C, 0xC7, 0x1C, 0xC9, 0x1C}},
        {ram::kFunctionSelected, {0, 1}}}},
      {"zoom factors",
       "{key ZOOM}{key 4}{key 2}{key ENTER}",
       {{0, "ZOOM FACTORS"}, {1, "XFact=2"}, {2, "YFact=█"}},
       {{ram::kXFact, {0x80, 0x20}}, {ram::kContext, {ctx::kZoomFactors}}}},
      {"TEST 7 does nothing",
       "{key 2nd}{key MATH}{key 7}",
       {{1, "1:="}, {6, "6:≤"}},
       {{ram::kContext, {ctx::kMenu}}, {ram::kMenuId, {4}}, {ram::kEditCursor, {0x20, 0x0F}}}},
      {"CLEAR in MATH keeps the entry",
       "{key 4}{key MATH}{key CLEAR}",
       {{0, "4"}},
       {{ram::kContext, {ctx::kHome}}, {ram::kEntryLine, {tok::kDigit4}}, {ram::kEditCursor, {0x21, 0x0F}}}},
      {"Eng then Sci",
       "{key MODE}{key RIGHT}{key RIGHT}{key ENTER}{key LEFT}{key ENTER}",
       {{0, "Norm     Eng"}},  /* the block on Sci */
       {{ram::kNotation, {1}}}},
      {"a parametric pair needs both halves",
       "{key MODE}{key DOWN}{key DOWN}{key DOWN}{key RIGHT}{key ENTER}{key CLEAR}"
       "{key Y=}{key X|T}{key ENTER}",
       {{0, ":X1t=T"}, {1, ":Y1t="}},
       {{ram::kFunctionSelected + 4, {0, 0}}, {ram::kFlags + 2, {0x01}}}},
      {"both halves select the pair",
       "{key MODE}{key DOWN}{key DOWN}{key DOWN}{key RIGHT}{key ENTER}{key CLEAR}"
       "{key Y=}{key X|T}{key ENTER}{key X|T}",
       {{0, ":X1t⊜T"}, {1, ":Y1t⊜T"}},
       {{ram::kFunctionSelected + 4, {1, 1}}}},
      {"a letter on the RANGE screen",
       "{key RANGE}{key ALPHA}{key MATH}{key ENTER}",
       {{1, "Xmin=⁻10"}},
       {{ram::kXmin, {0x81, 0x10, 0, 0, 0, 0, 0, 0x08}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new directory and so a new memory file. That is why every script begins
    // with kStart, and why no case sees the settings of the one before.
    RunDir dir;
    // A failed run leaves g_ram as the case before filled it, so the checks below must not be
    // reached.
    ASSERT_TRUE(dir.run(kStart + c.script));
    // Only the start of the row is compared. A row shorter than the expected text still fails,
    // because substr then returns less.
    for (const auto& [row, text] : c.rows) EXPECT_EQ(trimmed(row).substr(0, text.size()), text) << "row " << row;
    for (const Bytes& b : c.ram)
      for (std::size_t i = 0; i < b.bytes.size(); ++i)
        EXPECT_EQ(ram_byte(b.offset + static_cast<int>(i)), b.bytes[i]) << std::hex << b.offset + i;
  }
}

TEST(KeyScripts, EveryMenuOpensFromItsKey) {
  // The program editor is reached through the edit list and opens in the name field, with
  // ALPHA locked; DOWN takes the cursor to the text, where MODE and PRGM open its own menus.
  const std::string editor = "{key PRGM}{key RIGHT}{key 1}{key DOWN}";
  // The key names are those on the key faces, so TEST is 2nd and MATH. The last two entries need
  // the program editor: on the home screen MODE opens the mode screen and PRGM the run list, menu
  // 10.
  const struct {
    std::string keys;
    int id;
    std::string row1;
  } cases[] = {
      {"{key ZOOM}", 1, "1:Box"},
      {"{key 2nd}{key PRGM}", 2, "1:ClrDraw"},
      {"{key MATH}", 3, "1:R→P("},
      {"{key 2nd}{key MATH}", 4, "1:="},
      {"{key 2nd}{key VARS}", 5, "1:Y1"},
      {"{key VARS}", 6, "1:n"},
      {"{key MATRX}", 7, "1:RowSwap("},
      {"{key 2nd}{key MATRX}", 8, "1:1-Var"},
      {"{key 2nd}{key +}", 9, "1:No"},
      {"{key PRGM}", 10, "1:Prgm1"},
      {editor + "{key MODE}", 0, "1:Norm"},
      {editor + "{key PRGM}", 11, "1:Lbl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    RunDir dir;
    ASSERT_TRUE(dir.run(kStart + c.keys));
    // The context shows that a menu is open, the id which one it is, and row 1 that its first item
    // was really drawn.
    EXPECT_EQ(ram_byte(ram::kContext), ctx::kMenu);
    EXPECT_EQ(ram_byte(ram::kMenuId), c.id);
    EXPECT_EQ(trimmed(1).substr(0, c.row1.size()), c.row1);
  }
}

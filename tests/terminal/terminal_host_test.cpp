// The terminal host as a user meets it: vexa --terminal in a tmux session of a fixed size,
// keys typed, the screen read back and compared with what the headless host gives for the
// same keys.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/host_tools.h"
#include "support/lcd_reading.h"
#include "support/run_vexa.h"
#include "tmux_session.h"

namespace vexa::test {
namespace {

constexpr const char* kPressAnyKey = "Press any key";
// The sizes the two views and the utility screen need.
constexpr int kCalculatorWidth = 139, kCalculatorHeight = 35;
constexpr int kDisplayWidth = 98, kDisplayHeight = 36;
constexpr int kFaceColumns = 40;  // the face's keys lie in the columns left of this
constexpr size_t kLcdBytes = 768;  // the LCD memory at the start of the RAM image

bool shows(const ScreenLines& s, const std::string& text) {
  return screen_text(s).find(text) != std::string::npos;
}

// The LCD's text row `row` without its leading and trailing blanks; "" when no LCD is shown.
std::string lcd_row_of(const ScreenLines& s, int row, bool utf8 = true) {
  std::vector<uint8_t> lcd;
  if (!read_lcd(s, utf8, &lcd)) return "";
  std::string text = lcd_row(lcd, row);
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

class TerminalHost : public ::testing::Test {
 protected:
  void SetUp() override { VEXA_NEED_TOOL("tmux", "tmux"); }

  TmuxSession& start(const TerminalOptions& options = {}) {
    session_.reset();
    session_ = std::make_unique<TmuxSession>(dir_.path(), options);
    return *session_;
  }

  // A start without a memory file: any key makes a new one, ON takes the start message away.
  TmuxSession& start_cold(const TerminalOptions& options = {}) {
    TmuxSession& t = start(options);
    ScreenLines s;
    EXPECT_TRUE(t.wait_for([](const ScreenLines& l) { return shows(l, kPressAnyKey); }, &s)) << screen_text(s);
    t.type("{Enter}");
    EXPECT_TRUE(t.wait_for([&](const ScreenLines& l) {
      std::vector<uint8_t> lcd;
      return read_lcd(l, options.utf8, &lcd);
    }, &s)) << screen_text(s);
    // The home screen's cursor shows once ON is taken (Esc waits a moment for the rest of an
    // escape sequence).
    t.type("{Esc}");
    EXPECT_TRUE(t.wait_for([&](const ScreenLines& l) { return !lcd_row_of(l, 0, options.utf8).empty(); }, &s))
        << screen_text(s);
    return t;
  }

  // Waits until LCD row `row` reads `text`; on failure the message shows the screen.
  void expect_lcd_row(TmuxSession& t, int row, const std::string& text, bool utf8 = true) {
    ScreenLines s;
    EXPECT_TRUE(t.wait_for([&](const ScreenLines& l) { return lcd_row_of(l, row, utf8) == text; }, &s))
        << "LCD row " << row << " never read \"" << text << "\":\n" << screen_text(s);
  }

  // Ends the run as the user does and waits for it; a kept pane tells the exit status.
  void end_and_wait(TmuxSession& t) {
    ASSERT_TRUE(t.wait_for_end()) << screen_text(t.screen());
  }

  void TearDown() override {
    session_.reset();
    if (dir_.exists("stderr.txt")) {
      const Bytes err = dir_.read("stderr.txt");
      EXPECT_EQ(std::string(err.begin(), err.end()), "");
    }
  }

  RunDir dir_;
  std::unique_ptr<TmuxSession> session_;
};

TEST_F(TerminalHost, ShowsAComputedResultInTheLcd) {
  TmuxSession& t = start_cold();
  t.type("12*34=");
  expect_lcd_row(t, 1, "408");
  t.type("-8=");
  expect_lcd_row(t, 3, "400");
}

// The terminal's paste comes as typed keys, more at once than the PC's keyboard buffer holds;
// none is lost.
TEST_F(TerminalHost, ATerminalPasteIsTypedWhole) {
  TmuxSession& t = start_cold();
  t.send_bytes("1+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16+17+18+19+20=");
  // 50 characters: the entry takes four rows of 16, the result the fifth.
  expect_lcd_row(t, 4, "210");
}

TEST_F(TerminalHost, FallsBackToAsciiWhereTheLocaleIsNotUtf8) {
  TerminalOptions ascii;
  ascii.utf8 = false;
  TmuxSession& t = start_cold(ascii);
  t.type("12*34=");
  expect_lcd_row(t, 1, "408", false);
  const std::string text = screen_text(t.screen());
  for (unsigned char c : text) EXPECT_LT(c, 0x80) << text;
}

// The LCD the terminal shows, read back from its half blocks, is the LCD memory the headless
// host has for the same keys, pixel for pixel.
TEST_F(TerminalHost, LcdIsTheHeadlessHostsLcdForTheSameKeys) {
  const struct {
    const char* what;
    const char* keys;
  } cases[] = {
      {"a result", "12*34=7/9="},
      {"a graph", "{F1}X*X/3-2{F5}"},
      {"the display view", "2/3={F8}"},
      {"the MODE screen through the highlight", "{Down}{Down}{Down}{Right}{Right}{Enter}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunDir headless_dir;
    const RunResult h = headless_dir.run(std::string(kStart) + c.keys + "{ram ram.bin}");
    ASSERT_EQ(h.status, 0) << h.err;
    const Bytes ram = headless_dir.read("ram.bin");
    ASSERT_GE(ram.size(), kLcdBytes);
    const std::vector<uint8_t> want(ram.begin(), ram.begin() + kLcdBytes);
    std::error_code ec;
    std::filesystem::remove(dir_.path() / "VEXA.MEM", ec);
    TmuxSession& t = start_cold();
    t.type(c.keys);
    ScreenLines s;
    std::vector<uint8_t> got;
    // The cursor blinks: the picture matches in its shown phase.
    const bool same = t.wait_for([&](const ScreenLines& l) { return read_lcd(l, true, &got) && got == want; }, &s);
    EXPECT_TRUE(same) << "terminal:\n" << lcd_art(got) << "headless:\n" << lcd_art(want) << screen_text(s);
    t.send({"F10"});
    end_and_wait(t);
  }
}

// The utility screen is the PC's 80x25 text screen: the same text the headless host prints
// for it, in code page 437 as Unicode.
TEST_F(TerminalHost, UtilityScreenIsTheHeadlessHostsTextScreen) {
  const struct {
    const char* what;
    const char* keys;
  } cases[] = {
      {"the menus", "{F9}"},
      {"the bar moved to the other menu", "{F9}{Down}{Down}{Right}{Down}"},
      {"the identifier prompt", "{F9}{Up}{Up}{Enter}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunDir headless_dir;
    const RunResult h = headless_dir.run(std::string(kStart) + c.keys + "{textscreen}");
    ASSERT_EQ(h.status, 0) << h.err;
    const size_t from = h.out.find(kColdStartText) + std::string(kColdStartText).size();
    const size_t to = h.out.rfind(kExitText);
    ASSERT_NE(to, std::string::npos) << h.out;
    ScreenLines lines;
    const std::string text = h.out.substr(from, to - from);
    for (size_t at = 0; at < text.size();) {
      const size_t nl = text.find('\n', at);
      lines.push_back(decode_utf8(text.substr(at, nl - at)));
      at = nl + 1;
    }
    ASSERT_EQ(lines.size(), 25u) << text;
    const std::string want = screen_text(lines);
    std::error_code ec;
    std::filesystem::remove(dir_.path() / "VEXA.MEM", ec);
    TmuxSession& t = start_cold();
    t.type(c.keys);
    ScreenLines s;
    const bool same = t.wait_for([&](const ScreenLines& l) { return screen_text(l) == want; }, &s);
    EXPECT_TRUE(same) << "terminal:\n" << screen_text(s) << "headless:\n" << want;
    // ESC (twice where a prompt is open) leaves it for the calculator again.
    t.type("{Esc}{Esc}");
    EXPECT_TRUE(t.wait_for([](const ScreenLines& l) { return !lcd_row_of(l, 0).empty(); }, &s)) << screen_text(s);
    t.send({"F10"});
    end_and_wait(t);
  }
}

// A smaller terminal gets one line with the size the view needs; the picture comes back once
// the terminal is large enough again, and the keys work meanwhile.
TEST_F(TerminalHost, ResizingRedraws) {
  TmuxSession& t = start_cold();
  t.type("12*34=");
  expect_lcd_row(t, 1, "408");
  t.resize(100, 30);
  ScreenLines s;
  const std::string calculator = "vexa: the calculator view needs a terminal of " +
                                 std::to_string(kCalculatorWidth) + "x" + std::to_string(kCalculatorHeight) +
                                 " (this one is 100x30)\n";
  EXPECT_TRUE(t.wait_for([&](const ScreenLines& l) { return screen_text(l) == calculator; }, &s)) << screen_text(s);
  t.type("5=");
  t.type("{F8}");
  const std::string display = "vexa: the display view needs a terminal of " + std::to_string(kDisplayWidth) +
                              "x" + std::to_string(kDisplayHeight) + " (this one is 100x30)\n";
  EXPECT_TRUE(t.wait_for([&](const ScreenLines& l) { return screen_text(l) == display; }, &s)) << screen_text(s);
  t.resize(kDisplayWidth, kDisplayHeight);
  expect_lcd_row(t, 3, "5");
  int x, y;
  EXPECT_TRUE(find_text(t.screen(), U"CALC", &x, &y)) << screen_text(t.screen());
  t.type("{F8}");
  t.resize(kCalculatorWidth, kCalculatorHeight);
  expect_lcd_row(t, 1, "408");
  EXPECT_TRUE(find_text(t.screen(), U"DISPLAY", &x, &y)) << screen_text(t.screen());
}

// A stored variable is in the memory file the run saves, however the run ends, and the next
// run starts with it.
TEST_F(TerminalHost, StoredVariableSurvivesARestart) {
  const struct {
    const char* what;
    std::function<void(TmuxSession&)> end;
    bool status_kept;  // a closed terminal takes the shell that would tell the status with it
  } ends[] = {
      {"EXIT (F10)", [](TmuxSession& t) { t.send({"F10"}); }, true},
      {"Ctrl+C", [](TmuxSession& t) { t.send({"C-c"}); }, true},
      {"OFF: 2nd, then the right button",
       [](TmuxSession& t) {
         t.type("{F6}");
         EXPECT_TRUE(t.wait_for([](const ScreenLines& l) { return shows(l, "\n2nd "); }));  // the indicator
         t.click(0, 0, true);
       },
       true},
      {"the terminal closed", [](TmuxSession& t) { t.close_pane(); }, false},
  };
  // Numbers that end in 2: from the key 2 the highlight goes left twice to STO.
  int value = 32;
  for (const auto& e : ends) {
    SCOPED_TRACE(e.what);
    std::error_code ec;
    std::filesystem::remove(dir_.path() / "VEXA.MEM", ec);
    TmuxSession& t = start_cold();
    // STO has no PC key of its own: the highlight reaches it from the last digit typed.
    const std::string number = std::to_string(value += 10);
    t.type(number + "{Left}{Left}{Enter}A=");
    expect_lcd_row(t, 1, number);
    e.end(t);
    ASSERT_TRUE(t.wait_for_end()) << screen_text(t.screen());
    if (e.status_kept) {
      EXPECT_EQ(t.exit_status(), 0);
      // Back in its own lines, the terminal shows what the program wrote at start and exit.
      const std::string text = screen_text(t.screen());
      const size_t loaded = text.find("Press any key to create a new VEXA.MEM file");
      EXPECT_NE(loaded, std::string::npos) << text;
      EXPECT_NE(text.find(kExitText, loaded), std::string::npos) << text;
    }
    EXPECT_EQ(dir_.read("VEXA.MEM").size(), 8192u);

    TmuxSession& again = start();
    ScreenLines s;
    EXPECT_TRUE(again.wait_for([](const ScreenLines& l) {
      std::vector<uint8_t> lcd;
      return read_lcd(l, true, &lcd);
    }, &s)) << screen_text(s);
    again.type("A=");
    expect_lcd_row(again, 1, number);
    again.send({"F10"});
    ASSERT_TRUE(again.wait_for_end());
  }
}

// Each way to the calculator's arrows: Shift with the arrow keys, Tab for terminals that do
// not send Shift; the plain arrows move the key highlight instead.
TEST_F(TerminalHost, ArrowKeysReachTheCalculatorWithShiftOrAfterTab) {
  const struct {
    const char* what;
    const char* keys;
    const char* result;
  } cases[] = {
      {"Shift+arrows", "12+34{S-Left}{S-Left}9=", "106"},
      {"Tab, then the plain arrows", "12+34\t{Left}{Left}9\t=", "106"},
      {"the plain arrows move the highlight", "12+34{Left}{Left}9=", "361"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ec;
    std::filesystem::remove(dir_.path() / "VEXA.MEM", ec);
    TmuxSession& t = start_cold();
    t.type(c.keys);
    expect_lcd_row(t, 1, c.result);
    t.send({"F10"});
    ASSERT_TRUE(t.wait_for_end());
  }
}

// 2nd, ALPHA, ALPHA-lock and insert mode show beside the LCD while they are on.
TEST_F(TerminalHost, ShowsTheShiftAndInsertStates) {
  const struct {
    const char* keys;
    const char* shown;
  } cases[] = {
      {"{F6}", "2nd"},
      {"{F6}", ""},  // pressed again: off
      {"{F7}", "ALPHA"},
      {"{F7}", ""},
      {"{F6}{F7}", "A-LOCK"},
      {"{F7}", ""},
      {"1{Ins}", "INS"},
      {"2", "INS"},
      {"=", ""},
  };
  TmuxSession& t = start_cold();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    t.type(c.keys);
    ScreenLines s;
    // The indicator line is the one above the arrow keys' mode.
    const auto line = [](const ScreenLines& l) {
      int x, y;
      if (!find_text(l, U"arrows:", &x, &y) || y == 0) return std::string("?");
      std::string text = utf8_of(l[y - 1].substr(0, kFaceColumns));
      while (!text.empty() && text.back() == ' ') text.pop_back();
      return text.substr(std::min(text.find_first_not_of(' '), text.size()));
    };
    EXPECT_TRUE(t.wait_for([&](const ScreenLines& l) { return line(l) == c.shown; }, &s)) << screen_text(s);
  }
}

// A click on a key of the face presses it, through the terminal's mouse reports; the right
// button is ON.
TEST_F(TerminalHost, MouseClicksPressTheKeys) {
  TmuxSession& t = start_cold();
  const ScreenLines face = t.screen();
  // Clicks made while the calculator computes are dropped, as on the PC, and the LCD is shown
  // meanwhile too: a blink of the cursor tells that the calculator waits for a key again.
  const auto wait_for_key_wait = [&] {
    std::vector<uint8_t> before, now;
    ASSERT_TRUE(read_lcd(t.screen(), true, &before));
    EXPECT_TRUE(t.wait_for([&](const ScreenLines& l) { return read_lcd(l, true, &now) && now != before; }));
  };
  const auto click_on = [&](const std::u32string& label, const std::string& entry) {
    int x, y;
    ASSERT_TRUE(find_text(face, label, &x, &y, 0, kFaceColumns)) << utf8_of(label);
    wait_for_key_wait();
    t.click(x, y);
    expect_lcd_row(t, 0, entry);
  };
  // A typed key first: the key wait has taken the start-up's Esc whole before the first click.
  t.type("1");
  expect_lcd_row(t, 0, "1");
  click_on(U"7", "17");
  click_on(U"\u00D7", "17*");
  click_on(U"6", "17*6");
  wait_for_key_wait();
  int x, y;
  ASSERT_TRUE(find_text(face, U"ENTER", &x, &y, 0, kFaceColumns));
  t.click(x, y);
  expect_lcd_row(t, 1, "102");
  // The highlight follows the click.
  EXPECT_TRUE(find_text(t.screen(), U"\u25B8ENTER\u25C2", &x, &y)) << screen_text(t.screen());
}

// A second copy on the same memory file asks, as in the window, whether to quit or to run
// without saving; Esc quits with status 1 and the memory stays as the first copy has it.
TEST_F(TerminalHost, ASecondCopyOnTheSameMemoryAsksFirst) {
  TmuxSession& first = start_cold();
  first.type("42{Left}{Left}{Enter}A=");
  expect_lcd_row(first, 1, "42");
  const Bytes before = dir_.read("VEXA.MEM");
  TmuxSession second(dir_.path(), {});
  ScreenLines s;
  EXPECT_TRUE(second.wait_for([](const ScreenLines& l) {
    return shows(l, "VEXA.MEM is in use by another running copy of VEXA.") &&
           shows(l, "Press Esc to quit, or any other key to run without saving...");
  }, &s)) << screen_text(s);
  second.type("{Esc}");
  ASSERT_TRUE(second.wait_for_end()) << screen_text(second.screen());
  EXPECT_EQ(second.exit_status(), 1);
  EXPECT_EQ(dir_.read("VEXA.MEM"), before);
  // The first copy saves as usual.
  first.send({"F10"});
  ASSERT_TRUE(first.wait_for_end());
  EXPECT_EQ(first.exit_status(), 0);
  EXPECT_NE(dir_.read("VEXA.MEM"), before);
}

// Without a terminal the host says so in one line and ends with status 1; it does not go
// with the headless host.
TEST(TerminalHostStart, WithoutATerminalItSaysSoAndEnds) {
  RunDir dir;
  int status = -1;
  const std::string err = run_command("cd " + quoted(dir.path().string()) + " && " + quoted(VEXA_BINARY) +
                                      " --terminal </dev/null 2>&1 >/dev/null", &status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(err,
            "vexa: the terminal host needs a terminal (standard input and output are not a "
            "terminal); without one run the headless host: vexa --headless --script FILE\n");
  EXPECT_FALSE(dir.exists("VEXA.MEM"));
  const std::string usage = run_command(quoted(VEXA_BINARY) + " --terminal --headless 2>&1", &status);
  EXPECT_EQ(status, 2);
  EXPECT_NE(usage.find("--terminal does not go with --headless or --script"), std::string::npos) << usage;
}

}  // namespace
}  // namespace vexa::test

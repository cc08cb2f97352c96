// The desktop user's extras in the real window: text pasted from the X clipboard is typed as
// keys, Ctrl+C puts the result on the clipboard, F12 and Shift+F12 save the screen and the LCD.
#include <gtest/gtest.h>

#include "window_fixture.h"

#if defined(VEXA_SMOKE_WINDOW)

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/lcd_reading.h"
#include "support/png_reading.h"

namespace {

namespace fs = std::filesystem;
using namespace vexa::test;

constexpr int kLcdBytes = 768;

std::vector<uint8_t> read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Text row `row` of an LCD memory, as the calculator's font shows it.
std::string lcd_text_row(const std::vector<uint8_t>& lcd, int row) {
  std::vector<uint8_t> ram(lcd);
  ram.resize(7728, 0);
  return lcd_row(ram, row);
}

class DesktopWindow : public WindowFixture {
 protected:
  // Owns the X clipboard with `text` (xclip keeps it until someone else takes it).
  void offer_on_clipboard(const std::string& text) {
    const fs::path file = dir_ / "clip.txt";
    std::ofstream(file, std::ios::binary) << text;
    helpers_.push_back(spawn({"xclip", "-quiet", "-selection", "clipboard", "-i", file.string()}));
  }
  std::string clipboard() { return output_of({"xclip", "-o", "-selection", "clipboard"}); }
};

TEST_F(DesktopWindow, PasteCopyAndScreenshots) {
  VEXA_NEED_TOOL("xclip", "xclip");
  // Without a mouse the screen holds no pointer: the window shows the screen itself.
  start_vexa({"--no-mouse"});
  ASSERT_TRUE(find_and_focus()) << "no window appeared";
  xdotool({"key", "space"});   // the new-file prompt
  xdotool({"key", "Escape"});  // the start message
  const Box on = grid_key(45);
  ASSERT_TRUE(wait_until([&] { return highlighted(on.x0, on.y0, on.x1, on.y1); }));

  // Ctrl+V: the clipboard's text typed as keys, its line break as ENTER.
  offer_on_clipboard("2+3\n");
  ASSERT_TRUE(wait_until([&] { return clipboard() == "2+3\n"; })) << "xclip holds no clipboard";
  xdotool({"key", "ctrl+v"});
  ASSERT_TRUE(wait_until([&] {
    const std::vector<uint8_t> lcd = lcd_from_window();
    return !lcd.empty() && lcd_text_row(lcd, 0) == "2+3" && lcd_text_row(lcd, 1) == "               5";
  })) << "the LCD shows no 5";

  // Ctrl+C: the result on the clipboard as the home screen shows it.
  xdotool({"key", "ctrl+c"});
  EXPECT_TRUE(wait_until([&] { return clipboard() == "5"; })) << clipboard();

  // F12: the screen as vexa-0001.png, its name in the title for a while.
  xdotool({"key", "F12"});
  const fs::path shot = work_ / "vexa-0001.png";
  ASSERT_TRUE(wait_until([&] { return fs::exists(shot) && decode_png(read_file(shot)).width > 0; }));
  EXPECT_TRUE(wait_until([&] { return window_title().find("vexa-0001.png") != std::string::npos; }))
      << window_title();
  const DecodedPng screen = decode_png(read_file(shot));
  ASSERT_EQ(screen.width, kScreenW);
  ASSERT_EQ(screen.height, kScreenH);
  for (uint8_t v : screen.grey) ASSERT_TRUE(v == 0 || v == 255);
  // Pixel for pixel what the window shows (the cursor blinks: at some moment they agree).
  EXPECT_TRUE(wait_until([&] {
    const std::vector<uint8_t> shown = screen_from_window();
    if (shown.size() != screen.grey.size()) return false;
    for (size_t i = 0; i < shown.size(); ++i)
      if ((shown[i] >= 128) != (screen.grey[i] == 255)) return false;
    return true;
  })) << "the saved screen differs from the window";

  // Shift+F12: the LCD alone at 4x, under the next free name.
  xdotool({"key", "shift+F12"});
  const fs::path lcd_shot = work_ / "vexa-0002.png";
  ASSERT_TRUE(wait_until([&] { return fs::exists(lcd_shot) && decode_png(read_file(lcd_shot)).width > 0; }));
  const DecodedPng lcd = decode_png(read_file(lcd_shot));
  ASSERT_EQ(lcd.width, 384);
  ASSERT_EQ(lcd.height, 256);
  EXPECT_TRUE(wait_until([&] {
    const std::vector<uint8_t> shown = lcd_from_window();
    if (shown.size() != static_cast<size_t>(kLcdBytes)) return false;
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 384; ++x) {
        const bool dark = shown[(y / 4) * 12 + x / 32] & (0x80 >> ((x / 4) % 8));
        if (dark != (lcd.grey[static_cast<size_t>(y) * 384 + x] == 0)) return false;
      }
    return true;
  })) << "the saved LCD differs from the window's";
  // The title goes back to the plain one, which names the memory file in use.
  const std::string plain = std::string(kWindowTitle) + " - " + (fs::canonical(work_) / "VEXA.MEM").string();
  EXPECT_TRUE(wait_until([&] { return window_title() == plain; })) << window_title();

  // A copied number pastes back as itself, through the desktop's clipboard.
  offer_on_clipboard("2^70\n");
  ASSERT_TRUE(wait_until([&] { return clipboard() == "2^70\n"; }));
  xdotool({"key", "ctrl+v"});
  ASSERT_TRUE(wait_until([&] {
    const std::vector<uint8_t> window_lcd = lcd_from_window();
    return !window_lcd.empty() && lcd_text_row(window_lcd, 3) == "  1.180591621ᴇ21";
  })) << "the LCD shows no 2^70";
  xdotool({"key", "ctrl+c"});
  ASSERT_TRUE(wait_until([&] { return clipboard() == "1.180591621E21"; })) << clipboard();
  xdotool({"key", "ctrl+v"});
  xdotool({"type", "="});
  EXPECT_TRUE(wait_until([&] {
    const std::vector<uint8_t> window_lcd = lcd_from_window();
    return !window_lcd.empty() && lcd_text_row(window_lcd, 4) == "1.180591621ᴇ21" &&
           lcd_text_row(window_lcd, 5) == "  1.180591621ᴇ21";
  })) << "the pasted number is not 2^70";

  // A paste that stops says where and why in the title, for a while.
  offer_on_clipboard("1+#2");
  ASSERT_TRUE(wait_until([&] { return clipboard() == "1+#2"; }));
  xdotool({"key", "ctrl+v"});
  EXPECT_TRUE(wait_until([&] {
    return window_title() == plain + " - paste stopped at line 1, column 3: no token is written \"#2\"";
  })) << window_title();
  EXPECT_TRUE(wait_until([&] { return window_title() == plain; })) << window_title();

  xdotool({"key", "F10"});
  int status = -1;
  ASSERT_TRUE(wait_until([&] { return waitpid(vexa_, &status, WNOHANG) == vexa_; }));
  vexa_ = -1;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// F12 and Shift+F12 follow one rule: each saves the pixels as the window shows them, in
// normal and in reverse video alike.
TEST_F(DesktopWindow, BothScreenshotsShowWhatTheWindowShows) {
  constexpr int kLcdX = 360, kLcdY = 53, kLcdScaleX = 2;  // the LCD on the calculator face
  constexpr int kCursorRow = 2, kCharPixels = 8;           // the cursor blinks there
  for (const bool reverse : {false, true}) {
    for (const char* f : {"VEXA.MEM", "vexa-0001.png", "vexa-0002.png"}) fs::remove(work_ / f);
    std::vector<std::string> args = {"--no-mouse"};
    if (reverse) args.push_back("/R");
    start_vexa(args);
    ASSERT_TRUE(find_and_focus()) << "no window appeared";
    xdotool({"key", "space"});
    xdotool({"key", "Escape"});
    xdotool({"type", "7="});
    xdotool({"sleep", "0.5", "key", "F12", "sleep", "0.2", "key", "shift+F12"});
    const fs::path screen_shot = work_ / "vexa-0001.png", lcd_shot = work_ / "vexa-0002.png";
    ASSERT_TRUE(wait_until([&] {
      return decode_png(read_file(screen_shot)).width > 0 && decode_png(read_file(lcd_shot)).width > 0;
    }));
    const DecodedPng screen = decode_png(read_file(screen_shot));
    const DecodedPng lcd = decode_png(read_file(lcd_shot));
    ASSERT_EQ(lcd.width, 384);
    int differ = 0, black = 0;
    for (int v = 0; v < 64; ++v)
      for (int u = 0; u < 96; ++u) {
        const uint8_t in_lcd = lcd.grey[static_cast<size_t>(4 * v) * 384 + 4 * u];
        black += in_lcd == 0;
        if (v / kCharPixels == kCursorRow) continue;
        differ += in_lcd != screen.grey[static_cast<size_t>(kLcdY + v) * kScreenW + kLcdX + kLcdScaleX * u];
      }
    EXPECT_EQ(differ, 0) << (reverse ? "/R" : "normal video");
    // Mostly light in normal video, mostly dark reversed.
    EXPECT_EQ(black > 96 * 64 / 2, reverse);
    xdotool({"key", "F10"});
    int status = -1;
    ASSERT_TRUE(wait_until([&] { return waitpid(vexa_, &status, WNOHANG) == vexa_; }));
    vexa_ = -1;
  }
}

// On a machine without a sound card the bells of two stopped pastes say so in one line of
// the program's own, and nothing else reaches standard error.
TEST_F(DesktopWindow, ASilentBellIsOneLine) {
  VEXA_NEED_TOOL("xclip", "xclip");
  vexa_ = spawn({"/bin/sh", "-c", "exec \"$0\" --no-mouse 2>stderr.txt", VEXA_BINARY}, work_.string());
  ASSERT_TRUE(find_and_focus()) << "no window appeared";
  xdotool({"key", "space"});
  xdotool({"key", "Escape"});
  const Box on = grid_key(45);
  ASSERT_TRUE(wait_until([&] { return highlighted(on.x0, on.y0, on.x1, on.y1); }));
  offer_on_clipboard("#");
  ASSERT_TRUE(wait_until([&] { return clipboard() == "#"; }));
  xdotool({"key", "ctrl+v"});
  EXPECT_TRUE(wait_until([&] { return window_title().find("paste stopped") != std::string::npos; }));
  xdotool({"key", "ctrl+v"});
  xdotool({"key", "F10"});
  int status = -1;
  ASSERT_TRUE(wait_until([&] { return waitpid(vexa_, &status, WNOHANG) == vexa_; }));
  vexa_ = -1;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::ifstream in(work_ / "stderr.txt");
  const std::string err((std::istreambuf_iterator<char>(in)), {});
  EXPECT_LE(std::count(err.begin(), err.end(), '\n'), 1) << err;
  if (!err.empty()) {
    EXPECT_EQ(err.rfind("vexa: no sound device (", 0), 0u) << err;
  }
}

}  // namespace

#endif

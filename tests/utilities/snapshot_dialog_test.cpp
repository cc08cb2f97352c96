// The TIFF and EPS snapshots saved through the utility screen of the vexa binary, checked
// against the LCD the run showed and read back by real tools; their names, the replace prompt,
// the clock in the EPS header and a full disk.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "in_process.h"
#include "menu_support.h"
#include "utilities_support.h"

namespace vexa::test {
namespace {

constexpr int kTiffItem = 24, kEpsItem = 25;
// Something on the LCD: an entry, its result, the cursor.
const std::string kSomeLcd = std::string(kStart) + "12+3=98765*4=";

// The LCD as the run showed it just before F9: dark pixels true.
std::vector<bool> lcd_of(const RunDir& dir, const std::string& name) {
  GreyPicture p = read_png((dir.path() / name).string());
  std::vector<bool> dark;
  EXPECT_EQ(p.width, 96);
  EXPECT_EQ(p.height, 64);
  if (p.width != 96 || p.height != 64) return dark;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 96; ++x) dark.push_back(p.at(x, y) < 128);
  return dark;
}

int count_dark(const std::vector<bool>& lcd) {
  int n = 0;
  for (bool b : lcd) n += b;
  return n;
}

TEST(SnapshotDialog, TheTiffHoldsTheLcdAndTiffinfoReadsIt) {
  RunDir dir;
  RunResult r = dir.run(kSomeLcd + "{lcd lcd.png}{F9}" + to_item(kTiffItem) + "{Enter}x{Enter}{Esc}{F10}");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<bool> lcd = lcd_of(dir, "lcd.png");
  ASSERT_EQ(lcd.size(), 96u * 64u);
  ASSERT_GT(count_dark(lcd), 100);
  Bytes tiff = dir.read("VEXA_X.TIF");
  ASSERT_EQ(tiff.size(), 1182u);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 96; ++x) {
      bool black = !(tiff[static_cast<size_t>(174 + 14 * (y + 4) + (x + 8) / 8)] & (0x80 >> ((x + 8) % 8)));
      ASSERT_EQ(black, lcd[static_cast<size_t>(96 * y + x)]) << x << "," << y;
    }

  VEXA_NEED_TOOL("tiffinfo", "libtiff-tools");
  int status = 0;
  const std::string path = (dir.path() / "VEXA_X.TIF").string();
  std::string info = command_output("tiffinfo " + path, &status, true);
  EXPECT_EQ(status, 0) << info;
  for (const char* f : {"Image Width: 112 Image Length: 72", "Bits/Sample: 1", "Compression Scheme: None"})
    EXPECT_NE(info.find(f), std::string::npos) << f << " not in:\n" << info;
  std::string data = command_output("tiffinfo -d " + path, &status);
  size_t at = data.find("Strip 0:");
  ASSERT_NE(at, std::string::npos) << data;
  std::istringstream hex(data.substr(at + 8));
  Bytes rows;
  unsigned v;
  while (hex >> std::hex >> v) rows.push_back(static_cast<uint8_t>(v));
  EXPECT_EQ(rows, Bytes(tiff.begin() + 174, tiff.end()));
}

TEST(SnapshotDialog, GhostscriptDrawsTheSavedEpsAsTheLcd) {
  RunDir dir;
  RunResult r = dir.run(kSomeLcd + "{lcd lcd.png}{F9}" + to_item(kEpsItem) + "{Enter}{Enter}{Esc}{F10}");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<bool> lcd = lcd_of(dir, "lcd.png");
  ASSERT_EQ(lcd.size(), 96u * 64u);
  std::string eps = as_text(dir.read("VEXA_1.EPS"));
  ASSERT_EQ(eps.substr(0, 25), "%!PS-Adobe-2.0 EPSF-2.0\r\n");
  VEXA_NEED_TOOL("gs", "ghostscript");
  // Each LCD pixel is 5 by 5 dots at 230.4 dots per inch; the image's top-left corner is at
  // (21, 121) points of the 560x400 page, (67.2, 12.8) dots.
  int status = 0;
  const std::string png = (dir.path() / "eps.png").string();
  std::string out = command_output("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pnggray -r230.4 -g560x400 -sOutputFile=" +
                                       png + " " + (dir.path() / "VEXA_1.EPS").string(),
                                   &status, true);
  ASSERT_EQ(status, 0) << out;
  GreyPicture p = read_png(png);
  ASSERT_EQ(p.width, 560);
  int wrong = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 96; ++x) {
      bool black = p.at(static_cast<int>(67.2 + 5 * x + 2.5), static_cast<int>(12.8 + 5 * y + 2.5)) < 128;
      wrong += black != lcd[static_cast<size_t>(96 * y + x)];
    }
  EXPECT_EQ(wrong, 0);
}

TEST(SnapshotDialog, TheEpsHeaderNamesTheFileAndTheClock) {
  RunDir dir;
  // The headless clock starts on 1 January 2026 at midnight and runs with the ticks.
  RunResult r = dir.run(std::string(kStart) + "{wait 1000}{F9}" + to_item(kEpsItem) + "{Enter}q{Enter}{Esc}{F10}");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string eps = as_text(dir.read("VEXA_Q.EPS"));
  std::vector<std::string> lines;
  for (size_t at = 0; at < eps.size();) {
    size_t end = eps.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(eps.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 73u + 48u + 8u);
  EXPECT_EQ(lines[3], "%%Title: VEXA_Q.EPS");
  // 1000 ticks and more are 55 seconds and more, less than a minute.
  ASSERT_EQ(lines[4].size(), 33u);
  EXPECT_EQ(lines[4].substr(0, 28), "%%CreationDate: 01/01/26 00:");
  EXPECT_GE(std::stoi(lines[4].substr(31)) + 60 * std::stoi(lines[4].substr(28, 2)), 54);
  EXPECT_EQ(lines[4][30], ':');
}

TEST(SnapshotDialog, SavingTwiceAsksToReplace) {
  const std::vector<std::string> exists_box = {"ERROR opening file: VEXA_1.TIF", " This file already exists.", "",
                                               "Press the ESC key to cancel the", " operation or any other key to",
                                               " replace the file."};
  for (int item : {kTiffItem, kEpsItem}) {
    const std::string name = item == kTiffItem ? "VEXA_1.TIF" : "VEXA_1.EPS";
    RunDir dir;
    const std::string save = "{F9}" + to_item(item) + "{Enter}{Enter}";
    // The first save, a second one cancelled, then one that replaces; the LCD changes between.
    RunResult r = dir.run(std::string(kStart) + save + "{Esc}7{Enter}" + save + "{textscreen}{Esc}{Esc}");
    ASSERT_EQ(r.status, 0) << r.err;
    auto screens = text_screens(r.out, kColdStartText);
    ASSERT_EQ(screens.size(), 1u);
    std::vector<std::string> box = exists_box;
    box[0] = "ERROR opening file: " + name;
    EXPECT_EQ(message_area(screens[0]), box);
    Bytes first = dir.read(name);
    ASSERT_FALSE(first.empty());
    r = dir.run("7{Enter}" + save + "{Enter}{Esc}{F10}");
    ASSERT_EQ(r.status, 0) << r.err;
    Bytes second = dir.read(name);
    EXPECT_EQ(second.size(), first.size());
    EXPECT_NE(second, first) << name;
    EXPECT_EQ(temp_files_in(dir.path()), std::vector<std::string>{});
  }
}

// A folder that takes the name while the snapshot is written: the file cannot be created, and
// its temporary file goes too.
TEST(SnapshotDialog, AFolderThatTakesTheNameMeanwhileLeavesNoTemporaryFile) {
  for (int item : {kTiffItem, kEpsItem}) {
    SCOPED_TRACE(item);
    InProcessMenu menu;
    menu.before_rename = [](const char* to) { std::filesystem::create_directory(to); };
    menu.run(to_item(item) + "{Enter}{Enter}{textscreen}{Enter}");
    auto screens = menu.screens();
    ASSERT_EQ(screens.size(), 1u);
    const std::string name = item == kTiffItem ? "VEXA_1.TIF" : "VEXA_1.EPS";
    EXPECT_EQ(message_area(screens[0])[0], "ERROR opening file: " + name);
    EXPECT_EQ(message_area(screens[0])[1], " This file is a directory name");
    EXPECT_TRUE(std::filesystem::is_directory(menu.dir() / name));
    EXPECT_EQ(temp_files_in(menu.dir()), std::vector<std::string>{});
  }
}

TEST(SnapshotDialog, AFullDiskLeavesNoFile) {
  // The first write of the snapshot (the TIFF's only one, the EPS head) meets a full disk.
  for (int item : {kTiffItem, kEpsItem}) {
    RunDir dir;
    RunResult r = dir.run(std::string(kStart) + "{F9}" + to_item(item) + "{Enter}{Enter}{textscreen}{Enter}{Esc}{F10}",
                          {"--disk-fault", "write:1:full"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto screens = text_screens(r.out, kColdStartText);
    ASSERT_EQ(screens.size(), 1u);
    const std::string name = item == kTiffItem ? "VEXA_1.TIF" : "VEXA_1.EPS";
    EXPECT_EQ(message_area(screens[0]), (std::vector<std::string>{"ERROR writing data to file:", "           " + name,
                                                                   " The disk is full.", "", "",
                                                                   "Press any key to continue."}));
    EXPECT_FALSE(dir.exists(name));
    EXPECT_EQ(temp_files_in(dir.path()), std::vector<std::string>{});
  }
  // The EPS data and tail meet it too.
  for (const char* fault : {"write:2:full", "write:3:full"}) {
    RunDir dir;
    RunResult r = dir.run(std::string(kStart) + "{F9}" + to_item(kEpsItem) + "{Enter}{Enter}{textscreen}{Enter}{Esc}{F10}",
                          {"--disk-fault", fault});
    ASSERT_EQ(r.status, 0) << r.err;
    auto screens = text_screens(r.out, kColdStartText);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(message_area(screens[0])[2], " The disk is full.") << fault;
    EXPECT_FALSE(dir.exists("VEXA_1.EPS")) << fault;
    EXPECT_EQ(temp_files_in(dir.path()), std::vector<std::string>{}) << fault;
  }
}

}  // namespace
}  // namespace vexa::test

// The EPS snapshot's text.
#include "utilities/eps_snapshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa {
namespace {

// Builds the EPS text from a 768-byte LCD image, an identifier character and a date, then cuts it
// into lines with lines_of and checks them by index. The indexes rest on a fixed layout: 73 lines
// ahead of the image data, 48 lines of 16 hex bytes each (48 * 16 = 768), and 8 lines after it.
const pc::DateTime kWhen{1992, 2, 3, 9, 5, 7};

// The lines of a CRLF text; a bare LF or CR anywhere fails the test.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    // The CRLF ends a line instead of separating two, so a final CRLF adds no empty last line, and
    // an empty text gives no lines and no failure.
    size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) {
      ADD_FAILURE() << "text does not end with CRLF";
      break;
    }
    std::string line = text.substr(pos, end - pos);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    lines.push_back(line);
    pos = end + 2;
  }
  return lines;
}

std::string groups(const std::string& group, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += group;
  return s;
}

TEST(EpsSnapshot, LayoutAndPatchedHeader) {
  std::vector<uint8_t> lcd(768, 0);
  std::vector<std::string> lines = lines_of(build_eps(lcd.data(), '@', kWhen));
  ASSERT_EQ(lines.size(), 73u + 48u + 8u);
  EXPECT_EQ(lines[0], "%!PS-Adobe-2.0 EPSF-2.0");
  EXPECT_EQ(lines[1], "%%BoundingBox: 20.0 20.0 172.0 122.0");
  EXPECT_EQ(lines[2], "%%Creator: VEXA.EXE");
  EXPECT_EQ(lines[3], "%%Title: VEXA_@.EPS");
  EXPECT_EQ(lines[4], "%%CreationDate: 02/03/92 09:05:07");
  EXPECT_EQ(lines[5], "%%EndComments");
  EXPECT_EQ(lines[45], "   ");
  EXPECT_EQ(lines[54], "      { 96 64 1 [96 0 0 -64 0 64]    % If upside-down, use [96 0 0 64 0 0].");
  EXPECT_EQ(lines[68], "      concatprocs" + std::string(26, ' '));
  EXPECT_EQ(lines[71], "      ScreenImage");
  EXPECT_EQ(lines[72], "");
  EXPECT_EQ(lines[121], "");
  EXPECT_EQ(lines[122], "   grestore");
  EXPECT_EQ(lines[123], "restore");
  // Just the first five characters are compared: three spaces, a percent sign and a tab.
  EXPECT_EQ(lines[126].substr(0, 5), "   %\t");
  EXPECT_EQ(lines[127].substr(0, 5), "   %\t");
  EXPECT_EQ(lines[128], "% showpage");
}

TEST(EpsSnapshot, DatesOfOtherCenturiesAndIdentifiers) {
  std::vector<uint8_t> lcd(768, 0);
  std::vector<std::string> lines =
      lines_of(build_eps(lcd.data(), 'Z', pc::DateTime{2024, 12, 31, 23, 59, 0}));
  EXPECT_EQ(lines[3], "%%Title: VEXA_Z.EPS");
  EXPECT_EQ(lines[4], "%%CreationDate: 12/31/24 23:59:00");
  lines = lines_of(build_eps(lcd.data(), '0', pc::DateTime{2000, 1, 1, 0, 0, 0}));
  // The year keeps its last two digits with a leading zero, so 2000 prints as 00.
  EXPECT_EQ(lines[4], "%%CreationDate: 01/01/00 00:00:00");
}

TEST(EpsSnapshot, ImageDataOfBlankDarkAndCountedLcds) {
  std::vector<uint8_t> blank(768, 0x00), dark(768, 0xFF), counted(768);
  for (int i = 0; i < 768; ++i) counted[i] = static_cast<uint8_t>(i);
  std::vector<std::string> b = lines_of(build_eps(blank.data(), '1', kWhen));
  std::vector<std::string> d = lines_of(build_eps(dark.data(), '1', kWhen));
  // Bytes print as they are stored, a dark 0xFF as ff; the TIFF picture inverts them.
  for (int i = 73; i < 121; ++i) {
    EXPECT_EQ(b[i], groups(" 00", 16)) << i;
    EXPECT_EQ(d[i], groups(" ff", 16)) << i;
  }
  std::vector<std::string> c = lines_of(build_eps(counted.data(), '1', kWhen));
  // The first line: the top row's 12 bytes and the first 4 of the second row.
  EXPECT_EQ(c[73], " 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f");
  // The last data line starts at byte 47 * 16 = 752, and 752 - 2 * 256 = 240, which is f0.
  EXPECT_EQ(c[120], " f0 f1 f2 f3 f4 f5 f6 f7 f8 f9 fa fb fc fd fe ff");
  EXPECT_EQ(c[120].size(), 48u);
}

}  // namespace
}  // namespace vexa

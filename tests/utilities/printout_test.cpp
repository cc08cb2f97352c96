// The printout viewer: where an ESC/P byte stream puts dots on which page, and the rendered
// pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "utilities/printout/printout.h"
#include "hosts/posix/new_files.h"
#include "utilities/printout/render_print.h"
#include "utilities_support.h"

namespace vexa {
namespace {

// The files written as the utility command writes them.
const FileWriter kWriteFile = [](const std::string& name, const std::vector<uint8_t>& bytes, std::string* error) {
  return posix::replace_file(name, bytes, false, error);
};

constexpr uint8_t kEsc = 0x1B;
// Units: x 1/720 inch, y 1/216 inch.
constexpr int kInchX = 720, kInchY = 216;
constexpr int kLeft = kInchX / 4, kTop = kInchY / 4;  // where printing starts on the page

std::vector<uint8_t> bytes_of(const std::string& s) { return {s.begin(), s.end()}; }

Printout interpret(const std::vector<uint8_t>& b) { return interpret_printout(b.data(), b.size()); }

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  int dots = 0;
};

// The bounding box of the dots in x0 <= x < x1 (all dots by default).
Box box_of(const PrintedPage& page, int from_x = 0, int to_x = 1 << 30) {
  Box b;
  for (const Dot& d : page.dots)
    if (d.x >= from_x && d.x < to_x) {
      b.x0 = std::min(b.x0, d.x);
      b.y0 = std::min(b.y0, d.y);
      b.x1 = std::max(b.x1, d.x);
      b.y1 = std::max(b.y1, d.y);
      ++b.dots;
    }
  return b;
}

// The character cell `column` (from 0) of a line holds dots, within 1/10 inch and 9 pins.
void expect_char_cell(const PrintedPage& page, int column, int top) {
  int x0 = kLeft + column * kInchX / 10;
  Box b = box_of(page, x0, x0 + kInchX / 10);
  ASSERT_GT(b.dots, 0) << "column " << column;
  EXPECT_GE(b.y0, top);
  EXPECT_LE(b.y1, top + 8 * kInchY / 72);
}

TEST(Printout, TextAtTenCharactersAndSixLinesPerInch) {
  Printout p = interpret(bytes_of("HI\r\n\r\n  H"));
  ASSERT_EQ(p.pages.size(), 1u);
  EXPECT_TRUE(p.warnings.empty());
  const PrintedPage& page = p.pages[0];
  expect_char_cell(page, 0, kTop);
  expect_char_cell(page, 1, kTop);
  // Two line feeds of 1/6 inch, then two spaces.
  Box third = box_of(page, kLeft + 2 * kInchX / 10, kLeft + 3 * kInchX / 10);
  EXPECT_EQ(third.y0, kTop + 2 * kInchY / 6);
  EXPECT_EQ(box_of(page, kLeft + kInchX / 10 * 3).dots, 0);
  // An H has two full-height strokes 4 dots apart at 1/60 inch, 7 pins tall.
  Box h = box_of(page, kLeft, kLeft + kInchX / 10);
  EXPECT_EQ(h.x1 - h.x0, 4 * kInchX / 60);
  EXPECT_EQ(h.y1 - h.y0, 6 * kInchY / 72);
  EXPECT_EQ(box_of(page, h.x0, h.x0 + 1).dots, 7);
}

TEST(Printout, LineSpacingCommands) {
  struct Case {
    std::string setting;
    int feed;  // in 1/216 inch
  };
  const Case cases[] = {
      {"", 36},                          {"\x1b" "2", 36},
      {"\x1b" "0", 27},                  {"\x1b" "1", 21},
      {std::string("\x1b" "A\x08", 3), 24}, {std::string("\x1b" "3\x12", 3), 18},
      {std::string("\x1b" "A\x08\x1b" "2", 5), 36}, {std::string("\x1b" "A\x08\x1b@", 5), 36},
  };
  for (const Case& c : cases) {
    Printout p = interpret(bytes_of(c.setting + "H\r\n H"));
    ASSERT_EQ(p.pages.size(), 1u);
    EXPECT_TRUE(p.warnings.empty());
    const PrintedPage& page = p.pages[0];
    EXPECT_EQ(box_of(page, kLeft, kLeft + kInchX / 10).y0, kTop);
    Box second = box_of(page, kLeft + kInchX / 10, kLeft + 2 * kInchX / 10);
    EXPECT_EQ(second.y0 - kTop, c.feed) << testing::PrintToString(c.setting);
  }
}

TEST(Printout, FeedsAndCarriageMoves) {
  // ESC "J" feeds at once without a carriage return; LF alone keeps the column.
  Printout p = interpret(bytes_of(std::string("H\x1bJ\x36H\nH", 8)));
  const PrintedPage& page = p.pages[0];
  Box second = box_of(page, kLeft + kInchX / 10, kLeft + 2 * kInchX / 10);
  Box third = box_of(page, kLeft + 2 * kInchX / 10, kLeft + 3 * kInchX / 10);
  EXPECT_EQ(second.y0, kTop + 54);
  EXPECT_EQ(third.y0, kTop + 54 + 36);
  // Backspace and tab.
  p = interpret(bytes_of("AB\bC\tD"));
  EXPECT_EQ(box_of(p.pages[0], kLeft + 2 * kInchX / 10, kLeft + 8 * kInchX / 10).dots, 0);
  expect_char_cell(p.pages[0], 8, kTop);
}

TEST(Printout, AFullLineWrapsAndTheFootOfThePageStartsANewOne) {
  Printout p = interpret(bytes_of(std::string(81, 'H')));
  ASSERT_EQ(p.pages.size(), 1u);
  Box wrapped = box_of(p.pages[0], kLeft, kLeft + kInchX / 10);
  EXPECT_EQ(wrapped.y1 - wrapped.y0, 36 + 6 * kInchY / 72);
  EXPECT_EQ(box_of(p.pages[0], kLeft + 80 * kInchX / 10).dots, 0);

  std::string lines;
  for (int i = 0; i < 70; ++i) lines += "H\r\n";
  p = interpret(bytes_of(lines));
  ASSERT_EQ(p.pages.size(), 2u);
  EXPECT_EQ(box_of(p.pages[1]).y0, kTop);
  EXPECT_LE(box_of(p.pages[0]).y1, 11 * kInchY);
}

// The character after a full line of 80 starts the next line exactly where the first line
// started.
TEST(Printout, TheLineAfterAFullOneStartsAtTheFirstColumn) {
  Printout p = interpret(bytes_of(std::string(81, 'H')));
  ASSERT_EQ(p.pages.size(), 1u);
  Box first = box_of(p.pages[0], kLeft, kLeft + kInchX / 10);
  Box next;
  for (const Dot& d : p.pages[0].dots)
    if (d.y >= kTop + kInchY / 6) {
      next.x0 = std::min(next.x0, d.x);
      next.x1 = std::max(next.x1, d.x);
    }
  EXPECT_EQ(next.x0, first.x0);
  EXPECT_EQ(next.x1 - next.x0, 4 * kInchX / 60);
}

// Tab stops stand every 8 columns across the line until ESC "D" sets others.
TEST(Printout, TabsStopEveryEightColumns) {
  struct Case {
    std::string bytes;
    int column;  // of the X
  };
  const Case cases[] = {
      {"\tX", 8},
      {"A\tX", 8},
      {"\t\tX", 16},
      {"\tA\tX", 16},
      {"\t\t\t\tX", 32},
      {"ABCDEFGHI\tX", 16},
      {std::string(70, 'A') + "\tX", 72},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    Printout p = interpret(bytes_of(c.bytes));
    EXPECT_TRUE(p.warnings.empty());
    // The X is the last character: its cell holds dots and the one after it none.
    int x = kLeft + c.column * kInchX / 10;
    EXPECT_GT(box_of(p.pages[0], x, x + kInchX / 10).dots, 0);
    EXPECT_EQ(box_of(p.pages[0], x + kInchX / 10).dots, 0);
    if (c.column > 8) {
      EXPECT_EQ(box_of(p.pages[0], x - kInchX / 10, x).dots, 0);
    }
  }
}

// A sequence whose last parameter is the file's last byte is whole: no warning, and what it
// sets or draws takes effect.
TEST(Printout, ASequenceThatEndsTheFileIsWhole) {
  // What follows the ESC.
  const std::string sequences[] = {
      "E",
      "-1",
      "e11",
      "A\x08",
      "3\x12",
      "J\x10",
      std::string("C\x00\x0b", 3),
      "C\x42",
      std::string("$\x08\x00", 3),
      std::string("K\x01\x00\xFF", 4),
      std::string("*\x00\x01\x00\xFF", 5),
  };
  for (const std::string& sequence : sequences) {
    std::string bytes = "H\x1b" + sequence;
    SCOPED_TRACE(testing::PrintToString(bytes));
    Printout p = interpret(bytes_of(bytes));
    EXPECT_TRUE(p.warnings.empty()) << p.warnings[0];
    expect_char_cell(p.pages[0], 0, kTop);
  }
  // The bit image's column is drawn, right after the H.
  Printout p = interpret(bytes_of(std::string("H\x1bK\x01\x00\xFF", 6)));
  EXPECT_EQ(box_of(p.pages[0], kLeft + kInchX / 10, kLeft + kInchX / 10 + 1).dots, 8);
}

// The foot of the page is 1/4 inch above the paper's end, as the head starts 1/4 inch below
// its top: a line whose lowest pin reaches it exactly still prints there; fed one unit further,
// the line goes to the next page.
TEST(Printout, TheFootOfThePageIsAQuarterInchAboveItsEnd) {
  const int foot = 11 * kInchY - kTop;
  const int lowest_pin = 8 * kInchY / 72;
  for (int beyond : {0, 1}) {
    int feed = foot - lowest_pin - kTop + beyond;  // from the first line
    std::string bytes;
    for (; feed > 255; feed -= 255) bytes += "\x1bJ\xFF";
    bytes += std::string("\x1bJ") + static_cast<char>(feed) + "H";
    Printout p = interpret(bytes_of(bytes));
    ASSERT_EQ(p.pages.size(), beyond ? 2u : 1u) << beyond;
    EXPECT_EQ(box_of(p.pages.back()).y0, beyond ? kTop : foot - lowest_pin) << beyond;
  }
}

TEST(Printout, FormFeedsStartNewPages) {
  struct Case {
    std::string bytes;
    size_t pages;
  };
  const Case cases[] = {
      {"", 1}, {"A", 1}, {"A\f", 1}, {"A\fB", 2}, {"A\f\fB", 3}, {"\fB", 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(interpret(bytes_of(c.bytes)).pages.size(), c.pages) << testing::PrintToString(c.bytes);
  Printout p = interpret(bytes_of("A\r\n\r\nB\fC"));
  EXPECT_EQ(box_of(p.pages[1]).y0, kTop);
  EXPECT_EQ(box_of(p.pages[1]).x0, box_of(p.pages[0], 0, kLeft + kInchX / 10).x0);
}

TEST(Printout, BitImageModes) {
  struct Case {
    std::string command;  // up to the column count
    int step;             // 1/720 inch between columns
  };
  const Case cases[] = {
      {"\x1bK", 12},
      {"\x1bL", 6},
      {"\x1bY", 6},
      {"\x1bZ", 3},
      {std::string("\x1b*\x00", 3), 12},
      {"\x1b*\x01", 6},
      {"\x1b*\x02", 6},
      {"\x1b*\x03", 3},
      {"\x1b*\x04", 9},
      {"\x1b*\x05", 10},
      {"\x1b*\x06", 8},
      {"\x1b*\x07", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.command));
    // Three columns: top pin, bottom pin, all pins; then a character after them.
    std::string b = "  " + c.command + std::string("\x03\x00\x80\x01\xFF", 5) + "H";
    Printout p = interpret(bytes_of(b));
    EXPECT_TRUE(p.warnings.empty());
    const PrintedPage& page = p.pages[0];
    int x = kLeft + 2 * kInchX / 10;
    Box first = box_of(page, x, x + 1);
    EXPECT_EQ(first.dots, 1);
    EXPECT_EQ(first.y0, kTop);
    Box second = box_of(page, x + c.step, x + c.step + 1);
    EXPECT_EQ(second.dots, 1);
    EXPECT_EQ(second.y0, kTop + 7 * kInchY / 72);
    EXPECT_EQ(box_of(page, x + 2 * c.step, x + 2 * c.step + 1).dots, 8);
    // The character follows the image.
    Box h = box_of(page, x + 3 * c.step);
    EXPECT_GT(h.dots, 0);
    EXPECT_LT(h.x0, x + 3 * c.step + kInchX / 10);
  }
  // Nine-pin columns: two bytes, the second's top bit the ninth pin.
  Printout p = interpret(bytes_of(std::string("\x1b^\x01\x01\x00\x00\x80", 7)));
  EXPECT_TRUE(p.warnings.empty());
  Box ninth = box_of(p.pages[0]);
  EXPECT_EQ(ninth.dots, 1);
  EXPECT_EQ(ninth.y0, kTop + 8 * kInchY / 72);
}

TEST(Printout, UnknownAndTruncatedSequencesAreSkippedWithAWarning) {
  struct Case {
    std::string bytes;
    const char* says;
  };
  const Case cases[] = {
      {"\x1by" "H", "unknown control sequence ESC \"y\""},
      {"\x01" "H", "unknown control code 0x01"},
      {"H\x1b", "ESC at the end"},
      {"H\x1b" "A", "truncated ESC \"A\""},
      {"H\x1bL\x05", "truncated ESC \"L\""},
      {std::string("H\x1bL\x05\x00\xFF", 6), "cut short: 1 of 5 columns"},
      {std::string("\x1b*\x09\x02\x00\xFF\xFFH", 8), "unknown density 9"},
      {"H\x1b" "D\x08", "truncated ESC \"D\""},
      {"\xC4H", "0xC4 is not in the font"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    Printout p = interpret(bytes_of(c.bytes));
    ASSERT_EQ(p.warnings.size(), 1u);
    EXPECT_NE(p.warnings[0].find(c.says), std::string::npos) << p.warnings[0];
    EXPECT_EQ(p.warnings[0].rfind("byte ", 0), 0u) << p.warnings[0];
    // The H before or after the sequence prints all the same.
    EXPECT_GT(box_of(p.pages[0], kLeft, kLeft + 2 * kInchX / 10).dots, 0);
  }
  // Known style commands are accepted without a warning and take their parameters.
  Printout p = interpret(bytes_of(std::string("\x1b" "E\x1b-\x01\x1bW\x01\x1b" "C\x00\x0bH", 13)));
  EXPECT_TRUE(p.warnings.empty());
  expect_char_cell(p.pages[0], 0, kTop);
}

// Printer files of other programs set print styles the viewer does not draw. Each such
// command takes its own parameter bytes and no more: the text after it prints whole, from the
// first column, and no parameter byte prints as a character.
TEST(Printout, StyleCommandsTakeTheirParametersAndNothingMore) {
  struct Case {
    const char* commands;
    int params;
  };
  const Case cases[] = {
      // Bold, italic, double-strike, pitch, proportional, super/subscript off, paper-out
      // detection, slashed zero, unidirectional once, cancel skip-over-perforation,
      // condensed, double width for a line.
      {"EFGH45MPgOT89<67\x0F\x0E", 0},
      // Underline, double width, draft/NLQ, master select, proportional, super/subscript,
      // skip-over-perforation, margins, unidirectional, character sets, typeface, colour,
      // half speed, justification, outline, double height, immediate print, control codes.
      {"-Wx!pSNlQURtkrsaqwiIm/", 1},
      // Tab increments, skips, bit-image mode reassignment.
      {"ef?", 2},
  };
  for (const Case& c : cases)
    for (const char* command = c.commands; *command; ++command) {
      // Printable parameter bytes, so that one left over would print as a character.
      std::string bytes =
          std::string("\x1b") + *command + std::string(static_cast<size_t>(c.params), '1') + "HI";
      SCOPED_TRACE(testing::PrintToString(bytes));
      Printout p = interpret(bytes_of(bytes));
      ASSERT_EQ(p.pages.size(), 1u);
      EXPECT_TRUE(p.warnings.empty()) << p.warnings[0];
      const PrintedPage& page = p.pages[0];
      expect_char_cell(page, 0, kTop);
      expect_char_cell(page, 1, kTop);
      EXPECT_EQ(box_of(page, kLeft + 2 * kInchX / 10).dots, 0);
      // The first column holds the H: two strokes 4 dots apart.
      Box h = box_of(page, kLeft, kLeft + kInchX / 10);
      EXPECT_EQ(h.x1 - h.x0, 4 * kInchX / 60);
    }
}

TEST(Printout, AnyBytesStayOnThePaper) {
  std::mt19937 rng(7);
  for (int i = 0; i < 300; ++i) {
    std::vector<uint8_t> b(std::uniform_int_distribution<int>(0, 3000)(rng));
    // Mostly control bytes and escapes, so that commands and their parameters meet.
    for (uint8_t& x : b) {
      int k = std::uniform_int_distribution<int>(0, 9)(rng);
      x = static_cast<uint8_t>(k < 3 ? kEsc : k < 6 ? "LK*^AJ3\n\r\f"[rng() % 10] : rng());
    }
    Printout p = interpret(b);
    ASSERT_GE(p.pages.size(), 1u);
    for (const PrintedPage& page : p.pages)
      for (const Dot& d : page.dots) {
        ASSERT_GE(d.x, 0);
        ASSERT_LT(d.x, 17 * kInchX / 2);
        ASSERT_GE(d.y, 0);
        ASSERT_LT(d.y, 11 * kInchY);
      }
    EXPECT_LE(p.warnings.size(), 1001u);
  }
}

// A rendered page: text on the first line and a solid band of 1 inch by 8 pins under it.
TEST(RenderPrint, ThePngPageShowsTheTextAndTheBand) {
  test::TempDir dir;
  std::string b = "HHHH\r\n";
  b += std::string("\x1bL\x78\x00", 4) + std::string(120, '\xFF') + "\r\n";
  RenderResult r = render_print(bytes_of(b), dir.file("page.png"), kWriteFile);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.pages, 1);
  EXPECT_EQ(r.warnings, 0);
  ASSERT_EQ(r.files, std::vector<std::string>{dir.file("page.png")});
  test::GreyPicture pic = test::read_png(dir.file("page.png"));
  ASSERT_EQ(pic.width, 1224);   // 8.5 x 11 inches at 144 dots per inch
  ASSERT_EQ(pic.height, 1584);
  auto darkest = [&](double x0_in, double y0_in, double x1_in, double y1_in) {
    int d = 255;
    for (int y = int(y0_in * 144); y < int(y1_in * 144); ++y)
      for (int x = int(x0_in * 144); x < int(x1_in * 144); ++x) d = std::min<int>(d, pic.at(x, y));
    return d;
  };
  auto mean = [&](double x0_in, double y0_in, double x1_in, double y1_in) {
    long sum = 0, n = 0;
    for (int y = int(y0_in * 144); y < int(y1_in * 144); ++y)
      for (int x = int(x0_in * 144); x < int(x1_in * 144); ++x, ++n) sum += pic.at(x, y);
    return double(sum) / double(n);
  };
  // Each of the four characters of the first line (0.25 inch down, 1/10 inch each) has ink.
  for (int c = 0; c < 4; ++c)
    EXPECT_LT(darkest(0.25 + c * 0.1, 0.25, 0.35 + c * 0.1, 0.25 + 7.0 / 72), 64) << c;
  // Nothing after them on the line, nor between the line and the band.
  EXPECT_EQ(darkest(0.7, 0.2, 8.4, 0.4), 255);
  // The band, 1/6 inch below, is dark all over: 120 columns at 120 per inch, 8 pins.
  double band_top = 0.25 + 1.0 / 6;
  EXPECT_LT(mean(0.27, band_top + 0.01, 1.23, band_top + 7.0 / 72), 70);
  EXPECT_EQ(darkest(1.3, band_top, 8.4, band_top + 0.1), 255);
  // The rest of the page is white.
  EXPECT_EQ(darkest(0, 1, 8.5, 11), 255);
}

TEST(RenderPrint, OneFilePerPageAndPdf) {
  test::TempDir dir;
  RenderResult r = render_print(bytes_of("A\fB\fC"), dir.file("out.png"), kWriteFile);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.files, (std::vector<std::string>{dir.file("out-1.png"), dir.file("out-2.png"),
                                              dir.file("out-3.png")}));
  for (const std::string& f : r.files) EXPECT_EQ(test::read_png(f).width, 1224) << f;

  r = render_print(bytes_of("A\fB"), dir.file("out.PDF"), kWriteFile);
  ASSERT_TRUE(r.ok) << r.error;
  std::vector<uint8_t> pdf = test::read_file(dir.file("out.PDF"));
  std::string text(pdf.begin(), pdf.end());
  EXPECT_EQ(text.rfind("%PDF-", 0), 0u);
  size_t pages = 0;
  for (size_t at = text.find("/Type /Page"); at != std::string::npos;
       at = text.find("/Type /Page", at + 1))
    if (text[at + 11] != 's') ++pages;
  EXPECT_EQ(pages, 2u);
}

TEST(RenderPrint, RefusesOtherNamesAndUnwritablePlaces) {
  test::TempDir dir;
  RenderResult r = render_print(bytes_of("A"), dir.file("out.txt"), kWriteFile);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find(".pdf or .png"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.file("out.txt")));
  r = render_print(bytes_of("A"), dir.file("no/such/dir/out.png"), kWriteFile);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("cannot write"), std::string::npos);
}

// The kind of output is read from the whole suffix, in either case; a name that only ends in
// the letters is refused and nothing is written.
TEST(RenderPrint, TheNameEndsInTheWholeSuffix) {
  struct Case {
    const char* name;
    bool ok;
  };
  const Case cases[] = {
      {"out.pdf", true},  {"OUT.Png", true}, {".pdf", true}, {"outpdf", false},
      {"out_png", false}, {"out.pd", false}, {"pdf", false}, {"out.pdf.txt", false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> written;
    const FileWriter record = [&written](const std::string& name, const std::vector<uint8_t>&,
                                         std::string*) {
      written.push_back(name);
      return true;
    };
    RenderResult r = render_print(bytes_of("A"), c.name, record);
    EXPECT_EQ(r.ok, c.ok) << c.name;
    EXPECT_EQ(written, c.ok ? std::vector<std::string>{c.name} : std::vector<std::string>{})
        << c.name;
  }
}

}  // namespace
}  // namespace vexa

// The EPS snapshot: a fixed PostScript program drawing the 96x64 LCD as a 150x100-point
// black-on-white image with a thin border, its title and creation date patched in.
#include "utilities/eps_snapshot.h"

#include <cstdio>

#include "core/base/sizes.h"

namespace vexa {
namespace {

constexpr const char* kCrlf = "\r\n";
constexpr int kTitleLine = 3;         // "%%Title: VEXA_2.EPS", counted from 0
constexpr int kDateLine = 4;          // "%%CreationDate: 01/10/91 12:45:00"
constexpr int kBytesPerDataLine = 16;
constexpr int kTwoDigits = 100;  // every date and time field is written with two digits

// The lines are copied as they stand, so "%" needs no doubling here. Entries 3 and 4 are
// placeholders that keep the indices right; a line inserted above them must move kTitleLine and
// kDateLine too. ScreenImage has to stay the last command, because its procedure reads hex digits
// from the file right behind it. readhexstring skips blanks and line ends, but it would take
// letters a to f of any text put there as image data.
constexpr const char* kHead[] = {
    "%!PS-Adobe-2.0 EPSF-2.0",
    "%%BoundingBox: 20.0 20.0 172.0 122.0",
    "%%Creator: VEXA.EXE",
    "%%Title: VEXA_2.EPS",
    "%%CreationDate: 01/10/91 12:45:00",
    "%%EndComments",
    "",
    "% EPS file to print LCD of VEXA Graphics Calculator",
    "% Adapted from example in PostScript blue book, page 149.",
    "",
    "save",
    "",
    "   % Define constants ------------------------------------------------",
    "",
    "   % Width & height of printed LCD. Scale these as necessary.",
    "   /wid  150 def             % Actual screen width  = 150 (52.8  mm)",
    "   /ht   100 def             % Actual screen height = 100 (35.15 mm)",
    "",
    "   /picstr 1 string def      % Blank string used by ScreenImage procedure.",
    "",
    "   % Define procedures -----------------------------------------------",
    "   /inch {72 mul} def",
    "",
    "   % Set position for lower-left corner of printout",
    "   /setposn { 21 21 translate} def",
    "",
    "   % Draw a border around the image.",
    "   /drawborder",
    "       { gsave",
    "            setposn",
    "            [1 0 0 1 -0.5 -0.5] concat",
    "            newpath",
    "               0          0               moveto",
    "               0          ht 1 add        rlineto",
    "               wid 1 add  0               rlineto",
    "               0          ht -1 exch sub  rlineto",
    "               closepath",
    "               0.48 setlinewidth   % 2/300 inch",
    "            stroke",
    "         grestore",
    "       } def",
    "",
    "   /concatprocs",
    "      { /proc2 exch cvlit def",
    "        /proc1 exch cvlit def",
    "   ",
    "        /newproc proc1 length proc2 length add",
    "         array def",
    "        newproc 0 proc1 putinterval",
    "        newproc proc1 length proc2 putinterval",
    "        newproc cvx",
    "      } def",
    "",
    "   /ScreenImage                      % Image is 96 pixels per row, 64 rows.",
    "      { 96 64 1 [96 0 0 -64 0 64]    % If upside-down, use [96 0 0 64 0 0].",
    "          { currentfile picstr readhexstring pop }",
    "          image",
    "      } def",
    "",
    "   % ============================ Main Program ============================",
    "",
    "   drawborder",
    "",
    "   gsave",
    "      setposn",
    "      wid ht scale",
    "      % Set currenttransfer to print bit map in black on white.",
    "      {1 exch sub} currenttransfer     % Use {dup} and {1 exch sub} as inverses.",
    "      concatprocs                          ",
    "      settransfer",
    "",
    "      ScreenImage",
    "",
};

// Execution resumes here once image has taken its 96 * 64 / 8 = 768 bytes, one per call of the
// procedure. The grestore and restore pair with the gsave and save left open by the head.
constexpr const char* kTail[] = {
    "",
    "   grestore",
    "restore",
    "",
    "   %  NOTE:  If you are attempting to send this file directly to a",
    "   %\t     POSTSCRIPT printer, remove the PERCENT SIGN preceeding",
    "   %\t     the following SHOWPAGE directive.",
    "% showpage",
};

// A comma lost between two strings would join them silently into one line; the counts catch that.
static_assert(sizeof kHead / sizeof kHead[0] == 73);
static_assert(sizeof kTail / sizeof kTail[0] == 8);

std::string join_lines(const char* const* lines, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += std::string(lines[i]) + kCrlf;
  return out;
}

// The field modulo 100, never negative, so that it always takes two characters.
int two_digits(int v) { return (v % kTwoDigits + kTwoDigits) % kTwoDigits; }

}  // namespace

// Rebuilds the head line by line, putting the two patched lines in by index. The year goes in
// modulo 100, so 1991 prints as 91.
std::string eps_head(char identifier, const pc::DateTime& when) {
  char title[32], date[128];
  // Four percent signs in the format come out as the two that start a PostScript structure
  // comment.
  std::snprintf(title, sizeof title, "%%%%Title: VEXA_%c.EPS", identifier);
  std::snprintf(date, sizeof date, "%%%%CreationDate: %02d/%02d/%02d %02d:%02d:%02d",
                two_digits(when.month), two_digits(when.day), two_digits(when.year),
                two_digits(when.hour), two_digits(when.minute), two_digits(when.second));
  std::string out;
  constexpr int kLines = sizeof kHead / sizeof kHead[0];
  for (int i = 0; i < kLines; ++i) {
    if (i == kTitleLine)
      out += title;
    else if (i == kDateLine)
      out += date;
    else
      out += kHead[i];
    out += kCrlf;
  }
  return out;
}

// Needs kLcdSize readable bytes at `lcd`. They go out without inversion: a set bit is a dark
// pixel, and the transfer function set in the head turns sample value 1 into black.
std::string eps_image_data(const uint8_t* lcd) {
  std::string out;
  // A blank, two hex digits and the terminating 0 fill it exactly.
  char group[4];
  for (int i = 0; i < kLcdSize; ++i) {
    std::snprintf(group, sizeof group, " %02x", lcd[i]);
    out += group;
    // True for i = 15, 31 and so on up to 767, so the last data line is ended too and the tail
    // starts on a line of its own.
    if (i % kBytesPerDataLine == kBytesPerDataLine - 1) out += kCrlf;
  }
  return out;
}

std::string eps_tail() { return join_lines(kTail, sizeof kTail / sizeof kTail[0]); }

// The order is fixed: the data must directly follow the head's ScreenImage, and the tail closes
// what the head opened.
std::string build_eps(const uint8_t* lcd, char identifier, const pc::DateTime& when) {
  return eps_head(identifier, when) + eps_image_data(lcd) + eps_tail();
}

}  // namespace vexa

// What an Epson-compatible 9-pin dot-matrix printer puts on paper for a stream of bytes:
// draft text at 10 characters per inch, the line-spacing commands, form feeds, and the
// bit-image modes. The result is the dots of each page; drawing them is render_print.h's job.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vexa {

// Dot positions: x in 1/720 inch from the page's left edge, y in 1/216 inch from its top,
// the centre of the dot.
inline constexpr int kUnitsX = 720;
inline constexpr int kUnitsY = 216;
inline constexpr int kPaperWidth = kUnitsX * 17 / 2;  // 8.5 inches
inline constexpr int kPaperHeight = kUnitsY * 11;     // 11 inches
inline constexpr int kPinPitch = kUnitsY / 72;        // pins are 1/72 inch apart
inline constexpr int kLeftEdge = kUnitsX / 4;          // where column 1 prints
inline constexpr int kTopOfForm = kUnitsY / 4;         // where the first line prints
inline constexpr int kCharWidth = kUnitsX / 10;        // 10 characters per inch
inline constexpr int kLineWidth = 80 * kCharWidth;     // 8 inches

struct Dot {
  int x;
  int y;
};

struct PrintedPage {
  std::vector<Dot> dots;
};

struct Printout {
  std::vector<PrintedPage> pages;  // at least one
  std::vector<std::string> warnings;
};

// Interprets the bytes. Unknown and truncated control sequences are skipped, each with a
// warning that gives its byte offset.
Printout interpret_printout(const uint8_t* bytes, size_t n);

}  // namespace vexa

// The printout viewer: draws the pages a 9-pin dot-matrix printer would print for a byte
// stream, as a PDF file or as PNG pictures (one file per page).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vexa {

inline constexpr int kPngDotsPerInch = 144;

struct RenderResult {
  bool ok = false;
  int pages = 0;
  std::vector<std::string> files;  // the files written
  int warnings = 0;                // control sequences skipped (reported on standard error)
  std::string error;               // why nothing or not everything was written
};

// Writes one whole file: true, or false with the reason in *error.
using FileWriter = std::function<bool(const std::string& name, const std::vector<uint8_t>& bytes,
                                      std::string* error)>;

// Renders `bytes` to `out_path`, each file written whole through `write`. A name ending in
// ".pdf" gives one PDF with a page per printed page; ".png" gives OUT.png for a single page,
// otherwise OUT-1.png, OUT-2.png, ... Warnings about skipped sequences go to standard error.
RenderResult render_print(const std::vector<uint8_t>& bytes, const std::string& out_path,
                          const FileWriter& write);

}  // namespace vexa

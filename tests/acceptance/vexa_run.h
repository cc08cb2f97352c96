// Runs the vexa executable as a user would: a key script in a fresh temporary directory, then
// the console text, the exit status and the files the run left behind.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace acceptance {

using Bytes = std::vector<uint8_t>;

struct Outcome {
  int status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// One temporary directory, removed with the object.
class Dir {
 public:
  Dir();
  ~Dir();
  Dir(const Dir&) = delete;
  Dir& operator=(const Dir&) = delete;

  // Runs `vexa --script script.txt args...` with the directory as working directory.
  Outcome run(const std::string& script, const std::vector<std::string>& args = {}) const;
  Bytes read(const std::string& name) const;
  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

// A cold start's two keys: the first answers the new-file prompt, ESC (ON) then takes the
// start message away and leaves the key highlight on ON, where it started.
inline const char* const kStart = "{Enter}{Esc}";

// The 640x200 grey pixels of a screen PNG written by {screen} (0 black, 255 white); empty when
// the file is not such a picture.
Bytes screen_pixels(const Bytes& png);

// Text row `row` (0-7) of the LCD in a RAM image, read against the calculator's font (inverse
// cells too), trailing blanks removed; a cell matching no glyph reads as "?".
std::string lcd_row(const Bytes& ram, int row);

// Text row `row` of the calculator's text shadow (RAM 0x10C4, 8 rows of 16 character codes),
// trailing blanks removed. The number formatter's codes read as ASCII: 0x01 blank, 0x34 "-",
// 0x35 ".", 0x36-0x3F the digits, 0x40 "E"; other codes as the character set's text.
std::string shadow_row(const Bytes& ram, int row);

}  // namespace acceptance

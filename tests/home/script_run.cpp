/*
 * Every run writes its keys to script.txt, starts the executable through the shell in that
 * directory and loads the end.ram it leaves. The public run functions own the directory and delete
 * it before returning, so a test sees nothing but the exit status and the image. The two row
 * readers work on such an image: one matches LCD pixels against the font, the other turns stored
 * codes into characters.
 */
#include "script_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/display/charset.h"
#include "core/display/font.h"
#include "core/memory/ram_map.h"
#include "../support/lcd_cells.h"

namespace fs = std::filesystem;

namespace vexa::test {
namespace {

const std::string kStartKeys = "{Enter}{Space}";  // new-file prompt, start message

fs::path make_dir() {
  std::string templ = (fs::temp_directory_path() / "vexa-home-XXXXXX").string();
  // mkdtemp overwrites the XXXXXX in place, so it needs a writable buffer.
  if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  return templ;
}

ScriptResult run_in(const fs::path& dir, const std::string& script) {
  {
    // The inner scope closes the stream, so the script is on disk before the program starts.
    std::ofstream s(dir / "script.txt", std::ios::binary | std::ios::trunc);
    s << script << "{ram end.ram}";
  }
  std::string cmd = "cd '" + dir.string() + "' && '" VEXA_BINARY
                    "' --script script.txt >/dev/null 2>&1 </dev/null";
  int raw = std::system(cmd.c_str());
  ScriptResult r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(dir / "end.ram", std::ios::binary);
  // A missing end.ram gives an empty image, not an exception.
  r.ram.assign(std::istreambuf_iterator<char>(in), {});
  return r;
}

}  // namespace

ScriptResult run_keys(const std::string& keys) {
  fs::path dir = make_dir();
  ScriptResult r = run_in(dir, kStartKeys + keys);
  std::error_code ec;
  fs::remove_all(dir, ec);
  return r;
}

ScriptResult run_keys_twice(const std::string& first, const std::string& second) {
  fs::path dir = make_dir();
  ScriptResult r = run_in(dir, kStartKeys + first);
  // No start keys here: the warm start shows neither prompt. A failed first run is returned as it
  // is.
  if (r.status == 0) r = run_in(dir, second);
  std::error_code ec;
  fs::remove_all(dir, ec);
  return r;
}

std::string lcd_row_text(const std::vector<uint8_t>& ram, int row) {
  std::string s;
  for (int col = 0; col < 16; ++col) {
    std::string found = "?";
    for (int code = ch::kBlank; code < ch::kCount && found == "?"; ++code) {
      bool plain = true, inverse = true;
      for (int y = 0; y < 8; ++y) {
        int cell = lcd_cell_pixels(ram.data() + ram::kLcd, row, col, y), g = glyph_row(static_cast<uint8_t>(code), y);
        plain &= cell == g;
        // Cells are six pixels wide, so the mask drops the higher bits that ~ sets: 0x04 inverts
        // to 0x3B.
        inverse &= cell == (~g & 0x3F);
      }
      if (plain || inverse) found = char_utf8(static_cast<uint8_t>(code));
    }
    s += found;
  }
  return s;
}

std::string shadow_row_text(const std::vector<uint8_t>& ram, int row) {
  std::string s;
  for (int col = 0; col < 16; ++col) s += char_utf8(ram[ram::kTextShadow + 16 * row + col]);
  return s;
}

}  // namespace vexa::test

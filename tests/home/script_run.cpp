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

namespace fs = std::filesystem;

namespace vexa::test {
namespace {

const std::string kStartKeys = "{Enter}{Space}";  // new-file prompt, start message

int glyph_row(uint8_t code, int y) {
  int v = 0;
  for (int x = 0; x < kGlyphWidth; ++x) {
    int bit = kGlyphWidth * y + x;
    v = (v << 1) | ((glyph(code)[bit / 8] >> (7 - bit % 8)) & 1);
  }
  return v;
}

int cell_row(const std::vector<uint8_t>& ram, int row, int col, int y) {
  int v = 0;
  for (int x = 0; x < 6; ++x) {
    int px = 6 * col + x, py = 8 * row + y;
    v = (v << 1) | ((ram[12 * py + px / 8] >> (7 - px % 8)) & 1);
  }
  return v;
}

}  // namespace

namespace {

fs::path make_dir() {
  std::string templ = (fs::temp_directory_path() / "vexa-home-XXXXXX").string();
  if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  return templ;
}

ScriptResult run_in(const fs::path& dir, const std::string& script) {
  {
    std::ofstream s(dir / "script.txt", std::ios::binary | std::ios::trunc);
    s << script << "{ram end.ram}";
  }
  std::string cmd = "cd '" + dir.string() + "' && '" VEXA_BINARY
                    "' --script script.txt >/dev/null 2>&1 </dev/null";
  int raw = std::system(cmd.c_str());
  ScriptResult r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(dir / "end.ram", std::ios::binary);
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
        int cell = cell_row(ram, row, col, y), g = glyph_row(static_cast<uint8_t>(code), y);
        plain &= cell == g;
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

/*
 * Runs the executable in a private directory and turns what it leaves behind into values a test
 * can compare. Dir::run writes the script, starts a child process with its output sent to files,
 * waits for it and reads those files back. The remaining functions work on bytes already read: one
 * unpacks a screen picture into grey pixels, the other two read a text row from a RAM image,
 * either from the LCD pixels or from the character codes. Malformed images give an empty or marked
 * result instead of an exception.
 */
#include "vexa_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "../support/lcd_cells.h"
#include "core/display/charset.h"

namespace fs = std::filesystem;

namespace acceptance {

Dir::Dir() {
  std::string templ = (fs::temp_directory_path() / "vexa-accept-XXXXXX").string();
  // mkdtemp replaces the X's inside this very string, so the path can be taken from it only
  // afterwards.
  if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  dir_ = templ;
}

Dir::~Dir() {
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

Bytes Dir::read(const std::string& name) const {
  std::ifstream in(dir_ / name, std::ios::binary);
  // A file that can't be opened gives empty bytes, so a missing file and an empty one look the
  // same to the caller.
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

Outcome Dir::run(const std::string& script, const std::vector<std::string>& args) const {
  // The stream is a temporary that closes at the end of this statement, so the script is fully on
  // disk before the child starts.
  std::ofstream(dir_ / "script.txt", std::ios::binary | std::ios::trunc) << script;
  const std::string out = (dir_ / "stdout.txt").string(), err = (dir_ / "stderr.txt").string();
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (chdir(dir_.c_str()) != 0) _exit(127);
    int in = open("/dev/null", O_RDONLY);
    int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || o < 0 || e < 0) _exit(127);
    dup2(in, 0);
    dup2(o, 1);
    dup2(e, 2);
    std::vector<std::string> words = {VEXA_BINARY, "--script", "script.txt"};
    words.insert(words.end(), args.begin(), args.end());
    // These pointers lead into the strings of words, which must not change between here and execv.
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    execv(VEXA_BINARY, argv.data());
    // Reached only when execv fails. _exit skips the cleanup of the copied parent, and 127 becomes
    // the status the test sees.
    _exit(127);
  }
  int raw = 0;
  waitpid(pid, &raw, 0);
  Outcome r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  Bytes o = read("stdout.txt"), e = read("stderr.txt");
  r.out.assign(o.begin(), o.end());
  r.err.assign(e.begin(), e.end());
  return r;
}

Bytes screen_pixels(const Bytes& png) {
  constexpr int kWidth = 640, kHeight = 200;
  static const uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 33 bytes are the signature and the complete header chunk, so the fixed positions read below
  // lie inside the data.
  if (png.size() < 33 || !std::equal(kSig, kSig + 8, png.begin())) return {};
  auto be32 = [&](size_t at) {
    return static_cast<size_t>(png[at]) << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
  };
  if (be32(16) != kWidth || be32(20) != kHeight || png[24] != 8 || png[25] != 0) return {};
  Bytes z;
  for (size_t at = 8; at + 12 <= png.size();) {
    size_t len = be32(at);
    if (at + 12 + len > png.size()) return {};
    if (std::string(png.begin() + at + 4, png.begin() + at + 8) == "IDAT")
      z.insert(z.end(), png.begin() + at + 8, png.begin() + at + 8 + len);
    at += 12 + len;
  }
  // The host writes stored (uncompressed) deflate blocks.
  Bytes raw;
  // Starts behind the two-byte zlib header. Each stored block has five bytes of its own before the
  // data.
  for (size_t at = 2; at + 5 <= z.size();) {
    bool last = z[at] & 1;
    if ((z[at] >> 1 & 3) != 0) return {};
    size_t n = z[at + 1] | z[at + 2] << 8;
    if (at + 5 + n > z.size()) return {};
    raw.insert(raw.end(), z.begin() + at + 5, z.begin() + at + 5 + n);
    at += 5 + n;
    if (last) break;
  }
  // 200 rows of 640 pixels plus one filter byte each make 128200 bytes.
  if (raw.size() != static_cast<size_t>(kHeight) * (kWidth + 1)) return {};
  Bytes pixels;
  for (int y = 0; y < kHeight; ++y) {
    // Only filter type 0 leaves plain pixel values in the row.
    if (raw[static_cast<size_t>(y) * (kWidth + 1)] != 0) return {};
    auto row = raw.begin() + static_cast<long>(y) * (kWidth + 1) + 1;
    pixels.insert(pixels.end(), row, row + kWidth);
  }
  return pixels;
}

std::string lcd_row(const Bytes& ram, int row) {
  using namespace vexa;
  if (ram.size() < 768) return "<no ram image>";
  std::string s;
  for (int col = 0; col < 16; ++col) {
    std::string found = "?";
    for (int code = ch::kBlank; code < ch::kCount && found == "?"; ++code) {
      bool plain = true, inverse = true;
      for (int y = 0; y < 8; ++y) {
        int cell = test::lcd_cell_pixels(ram.data(), row, col, y);
        int g = test::glyph_row(static_cast<uint8_t>(code), y);
        plain &= cell == g;
        // A cell is six pixels wide; the mask drops the higher bits that inverting sets.
        inverse &= cell == (~g & 0x3F);
      }
      if (plain || inverse) found = char_utf8(static_cast<uint8_t>(code));
    }
    s += found;
  }
  // For a row of blanks the search gives npos, and npos + 1 wraps to 0, so the whole string is
  // erased.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

std::string shadow_row(const Bytes& ram, int row) {
  constexpr int kShadow = 0x10C4;
  if (ram.size() < static_cast<size_t>(kShadow + 128)) return "<no ram image>";
  std::string s;
  for (int col = 0; col < 16; ++col) {
    uint8_t c = ram[kShadow + 16 * row + col];
    if (c == 0x00 || c == 0x01) s += ' ';
    else if (c == 0x34) s += '-';
    else if (c == 0x35) s += '.';
    else if (c >= 0x36 && c <= 0x3F) s += static_cast<char>('0' + c - 0x36);
    else if (c == 0x40) s += 'E';
    else s += vexa::char_utf8(c);
  }
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace acceptance

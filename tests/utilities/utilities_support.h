// Helpers of the utilities tests: a temporary directory, whole files, and external tools that
// a test needs (missing: a failure under CI, a skip elsewhere).
#pragma once
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vexa::test {

class TempDir {
 public:
  TempDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "vexa-util-XXXXXX").string();
    if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = templ;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string file(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

inline std::vector<uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void write_file(const std::string& path, const std::string& text) {
  write_file(path, std::vector<uint8_t>(text.begin(), text.end()));
}

inline bool on_path(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

inline bool under_ci() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

// Runs a shell command as it stands; its standard output is the result.
inline std::string run_command(const std::string& command, int* status) {
  FILE* p = popen(command.c_str(), "r");
  std::string out;
  if (!p) {
    *status = -1;
    return out;
  }
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int rc = pclose(p);
  *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

// The same with its standard error too (`with_stderr`) or thrown away.
inline std::string command_output(const std::string& command, int* status,
                                  bool with_stderr = false) {
  return run_command(command + (with_stderr ? " 2>&1" : " 2>/dev/null"), status);
}

// A PNG file read back as grey levels (0 black, 255 white); width 0 when it cannot be read.
struct GreyPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> grey;
  uint8_t at(int x, int y) const { return grey[static_cast<size_t>(y) * width + x]; }
};

inline GreyPicture read_png(const std::string& path) {
  GreyPicture p;
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(s);
    p.width = cairo_image_surface_get_width(s);
    p.height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const cairo_format_t format = cairo_image_surface_get_format(s);
    p.grey.resize(static_cast<size_t>(p.width) * p.height);
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const unsigned char* px = data + y * stride;
        uint8_t g;
        if (format == CAIRO_FORMAT_A8) {
          g = static_cast<uint8_t>(255 - px[x]);
        } else {  // native-endian 32-bit pixels: blue, green, red in the low three bytes
          uint32_t v;
          std::memcpy(&v, px + 4 * x, 4);
          g = static_cast<uint8_t>(((v >> 16 & 0xFF) + (v >> 8 & 0xFF) + (v & 0xFF)) / 3);
        }
        p.grey[static_cast<size_t>(y) * p.width + x] = g;
      }
  }
  cairo_surface_destroy(s);
  return p;
}

}  // namespace vexa::test

// A test that needs `tool` from the Debian package `package`: under CI a missing tool fails
// the test, elsewhere it skips it; both say which package to install.
#define VEXA_NEED_TOOL(tool, package)                                                     \
  do {                                                                                    \
    if (!::vexa::test::on_path(tool)) {                                                   \
      if (::vexa::test::under_ci())                                                       \
        FAIL() << (tool) << " is missing: install Debian's " << (package)                 \
               << " (scripts/deps does)";                                                 \
      GTEST_SKIP() << (tool) << " is missing: install Debian's " << (package);            \
    }                                                                                     \
  } while (0)

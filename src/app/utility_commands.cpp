// vexa render-print FILE.PRN OUT.pdf|OUT.png   draws what a dot-matrix printer would print
// vexa prg2txt FILE.PRG                         writes a program file as text
// vexa txt2prg FILE.TXT OUT.PRG                 turns such a text into a program file
#include "app/utility_commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "hosts/posix/new_files.h"
#include "utilities/printout/render_print.h"
#include "utilities/program_file.h"
#include "utilities/program_plain_text.h"

namespace vexa {
namespace {

constexpr int kFailed = 1;
constexpr size_t kReadChunk = 65536;

std::string because(const std::string& path) { return path + ": " + std::strerror(errno); }

// Reads a whole regular file; false with one line naming the file and the reason. A folder,
// a FIFO or a device is refused without being waited on.
bool read_whole(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    *error = "cannot open " + because(path);
    return false;
  }
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) *error = "cannot read " + because(path);
  if (ok && !S_ISREG(st.st_mode)) {
    *error = path + (S_ISDIR(st.st_mode) ? ": a folder, not a file" : ": not a regular file");
    ok = false;
  }
  if (ok && ::fcntl(fd, F_SETFL, 0) != 0) ok = false;
  uint8_t chunk[kReadChunk];
  while (ok) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *error = "cannot read " + because(path);
      ok = false;
    }
    if (n <= 0) break;
    bytes->insert(bytes->end(), chunk, chunk + n);
  }
  ::close(fd);
  return ok;
}

// Writes a file whole, as a new file beside it that takes its name once complete: a failed
// write never leaves half a file under the name, and no link is written through.
bool write_whole(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  return posix::replace_file(path, bytes, false, error);
}

int fail(const char* command, const std::string& message) {
  std::fprintf(stderr, "vexa %s: %s\n", command, message.c_str());
  return kFailed;
}

// The callers ask only after a check has failed; the empty string for kAccepted just completes the
// function.
const char* rejection(PrgCheck c) {
  switch (c) {
    case PrgCheck::kBadSize:
      return "not a valid program file (a program file has 22 to 2422 bytes)";
    case PrgCheck::kBadSignature:
      return "the data in this file has been corrupted (no **VEXA** signature)";
    case PrgCheck::kBadTypeMark:
      return "the data in this file has been corrupted (not a program)";
    case PrgCheck::kBadLengthField:
      return "the data in this file has been corrupted (its length field and size disagree)";
    case PrgCheck::kBadChecksum:
      return "the data in this file has been corrupted (checksum mismatch)";
    case PrgCheck::kAccepted:
      break;
  }
  return "";
}

}  // namespace

int render_print_command(const std::string& printout, const std::string& out) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!read_whole(printout, &bytes, &error)) return fail("render-print", error);
  RenderResult r = render_print(bytes, out, write_whole);
  for (const std::string& f : r.files) std::printf("%s\n", f.c_str());
  return r.ok ? 0 : fail("render-print", r.error);
}

int prg2txt_command(const std::string& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > static_cast<uintmax_t>(kPrgMaxSize))
    return fail("prg2txt", path + ": " + rejection(PrgCheck::kBadSize));
  std::vector<uint8_t> file;
  std::string error;
  if (!read_whole(path, &file, &error)) return fail("prg2txt", error);
  int n = 0;
  PrgCheck c = check_program_file(file.data(), file.size(), &n);
  if (c != PrgCheck::kAccepted) return fail("prg2txt", path + ": " + rejection(c));
  std::string text = program_to_text(file.data() + kPrgNameOffset, file.data() + kPrgBodyOffset, n);
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (!written || std::fflush(stdout) != 0)
    return fail("prg2txt",
                "cannot write the text to standard output: " + std::string(std::strerror(errno)));
  return 0;
}

int txt2prg_command(const std::string& text_file, const std::string& out) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!read_whole(text_file, &bytes, &error)) return fail("txt2prg", error);
  TextProgram p;
  TextError text_error;
  // A view into bytes, not a copy: bytes must stay unchanged until the text is parsed.
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!text_to_program(text, &p, &text_error))
    return fail("txt2prg", format_text_error(text_file, text_error));
  std::vector<uint8_t> file(p.body.size() + kPrgOverhead);
  build_program_file(p.name, p.body.data(), p.body.size(), file.data(), file.size());
  // Reached only with a fully accepted text, so a text error leaves an older output file as it
  // was.
  if (!write_whole(out, file, &error)) return fail("txt2prg", error);
  return 0;
}

}  // namespace vexa

// vexa render-print FILE.PRN OUT.pdf|OUT.png   draws what a dot-matrix printer would print
// vexa prg2txt FILE.PRG                         writes a program file as text
// vexa txt2prg FILE.TXT OUT.PRG                 turns such a text into a program file
#include "app/utility_commands.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "utilities/printout/render_print.h"
#include "utilities/program_file.h"
#include "utilities/program_text.h"

namespace vexa {
namespace {

constexpr int kFailed = 1;
// Added to the full name (OUT.PRG.part), so that the file is made in the same folder and the
// rename need not cross file systems.
constexpr const char* kPartSuffix = ".part";

bool read_whole(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot open " + path;
    return false;
  }
  // Stream-buffer iterators take the bytes as they are, blanks included; an empty file gives an
  // empty vector and still counts as read.
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    *error = "cannot read " + path;
    return false;
  }
  return true;
}

// Writes to a temporary name beside `path` and renames it into place, so that a failed
// write never leaves half a file under the real name.
bool write_whole(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  std::string part = path + kPartSuffix;
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // close() writes out what is still buffered, so the test after it also sees a disk that filled
    // up late. A failed open shows there too, since the stream is then already in a failed state.
    out.close();
    if (!out) {
      // The error_code form reports through ec instead of throwing; ec is ignored, as the failed
      // write is what gets reported.
      std::error_code ec;
      std::filesystem::remove(part, ec);
      *error = "cannot write " + path;
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(part, path, ec);
  if (ec) {
    std::filesystem::remove(part, ec);
    *error = "cannot write " + path;
    return false;
  }
  return true;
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
  RenderResult r = render_print(bytes, out);
  // Listed before r.ok is looked at, so the files named in r are printed even when the drawing
  // failed.
  for (const std::string& f : r.files) std::printf("%s\n", f.c_str());
  return r.ok ? 0 : fail("render-print", r.error);
}

int prg2txt_command(const std::string& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  // Refuses an oversized file before it is read into memory. When the size cannot be had,
  // read_whole still tries the file and reports its own error.
  if (!ec && size > static_cast<uintmax_t>(kPrgMaxSize))
    return fail("prg2txt", path + ": " + rejection(PrgCheck::kBadSize));
  std::vector<uint8_t> file;
  std::string error;
  if (!read_whole(path, &file, &error)) return fail("prg2txt", error);
  int n = 0;
  PrgCheck c = check_program_file(file.data(), file.size(), &n);
  if (c != PrgCheck::kAccepted) return fail("prg2txt", path + ": " + rejection(c));
  std::string text = program_to_text(file.data() + kPrgNameOffset, file.data() + kPrgBodyOffset, n);
  std::fwrite(text.data(), 1, text.size(), stdout);
  // Text still buffered is written here, so a failure at this point gives status 1.
  return std::fflush(stdout) == 0 ? 0 : kFailed;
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

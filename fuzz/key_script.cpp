// Key scripts of the headless host, as any bytes. The parser never crashes; a script it
// rejects gets the one-line message "script line L, column C: problem", where line L,
// column C is the '{', '}' or zero byte that starts the faulty item; a script it accepts
// gives steps whose places are in script order and name the character the step came from.
// Reading the script from a file a few bytes at a time gives the same result as parsing the
// text.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "hosts/headless/key_script.h"

using namespace vexa::headless;

namespace {

// A place in the text: 1-based line and column, and the byte offset it stands for.
struct Place {
  int line, column;
  size_t offset;
};

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes of the character at text[i]: a well-formed UTF-8 lead with its continuation bytes,
// else the one byte.
size_t character_size(const std::string& text, size_t i) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  size_t n = 1;
  if (c >= 0xC0 && c < 0xE0) n = 2;
  else if (c >= 0xE0 && c < 0xF0) n = 3;
  else if (c >= 0xF0 && c < 0xF8) n = 4;
  if (i + n > text.size()) return 1;
  for (size_t k = 1; k < n; ++k)
    if (!continuation(static_cast<unsigned char>(text[i + k]))) return 1;
  return n;
}

// The start of every character with its line and column; line ends (LF, CR LF, CR) are no
// characters.
std::vector<Place> places_of(const std::string& text) {
  std::vector<Place> places;
  int line = 1, column = 1;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '\n' || text[i] == '\r') {
      i += text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
      ++line;
      column = 1;
      continue;
    }
    places.push_back({line, column, i});
    ++column;
    i += character_size(text, i);
  }
  return places;
}

// Reads "line L, column C" at the start of s; the rest after it in *rest.
bool read_place(const std::string& s, int* line, int* column, std::string* rest) {
  int used = 0;
  if (std::sscanf(s.c_str(), "line %d, column %d%n", line, column, &used) != 2) return false;
  *rest = s.substr(used);
  return true;
}

// The index into `places` of the place (line, column), or -1.
int find_place(const std::vector<Place>& places, int line, int column) {
  size_t lo = 0, hi = places.size();
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    const Place& p = places[mid];
    if (p.line < line || (p.line == line && p.column < column)) lo = mid + 1;
    else hi = mid;
  }
  if (lo < places.size() && places[lo].line == line && places[lo].column == column)
    return static_cast<int>(lo);
  return -1;
}

void check_error(const std::string& text, const std::vector<Place>& places, const std::string& error) {
  const std::string prefix = "script ";
  if (error.compare(0, prefix.size(), prefix) != 0) __builtin_trap();
  int line = 0, column = 0;
  std::string rest;
  if (!read_place(error.substr(prefix.size()), &line, &column, &rest)) __builtin_trap();
  if (rest.size() < 3 || rest.compare(0, 2, ": ") != 0) __builtin_trap();
  if (error.find_first_of("\n\r") != std::string::npos) __builtin_trap();  // one line
  int at = find_place(places, line, column);
  if (at < 0) __builtin_trap();
  const char c = text[places[at].offset];
  if (c != '{' && c != '}' && c != '\0') __builtin_trap();
}

void check_steps(const std::string& text, const std::vector<Place>& places, const std::vector<Step>& steps) {
  int previous = -1;
  for (const Step& s : steps) {
    int line = 0, column = 0;
    std::string rest;
    if (!read_place(s.where, &line, &column, &rest) || !rest.empty()) __builtin_trap();
    int at = find_place(places, line, column);
    if (at < 0 || at < previous) __builtin_trap();
    previous = at;
    const size_t offset = places[at].offset;
    if (text[offset] == '{') continue;
    // A typed character: the step is a key of one of its bytes.
    if (s.kind != StepKind::kKey || s.shift) __builtin_trap();
    bool found = false;
    for (size_t k = 0; k < character_size(text, offset); ++k)
      found |= static_cast<unsigned char>(text[offset + k]) == s.key;
    if (!found) __builtin_trap();
  }
}

bool same_steps(const std::vector<Step>& a, const std::vector<Step>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].kind != b[i].kind || a[i].key != b[i].key || a[i].shift != b[i].shift ||
        a[i].x != b[i].x || a[i].y != b[i].y || a[i].n != b[i].n || a[i].arg != b[i].arg ||
        a[i].where != b[i].where)
      return false;
  return true;
}

// A file that holds each input in turn, removed at exit; in memory (/dev/shm) where the
// system has that, as writing every input to a disk would take most of the time.
const std::string& script_file() {
  static std::string name = [] {
    std::error_code ec;
    std::string pattern =
        std::string(std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp") +
        "/vexa-fuzz-script-XXXXXX";
    int fd = mkstemp(pattern.data());
    if (fd < 0) std::abort();
    close(fd);
    return pattern;
  }();
  static bool registered = (std::atexit([] { std::remove(script_file().c_str()); }), true);
  (void)registered;
  return name;
}

void check_file_reading(const std::string& text, bool parsed, const std::vector<Step>& steps,
                        const std::string& error) {
  FILE* f = std::fopen(script_file().c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  // Read as a run reads it, a few bytes at a time, so that items fall across the reads.
  const size_t read_size = 1 + text.size() % 7;
  std::vector<Step> from_file;
  std::string file_error;
  ScriptReader reader(::open(script_file().c_str(), O_RDONLY), {}, read_size);
  ScriptReader::Next next;
  Step step;
  while ((next = reader.next(&step, &file_error)) == ScriptReader::Next::kStep) from_file.push_back(step);
  const bool loaded = next == ScriptReader::Next::kEnd;
  if (loaded != parsed || !same_steps(from_file, steps) || file_error != error) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<Step> steps;
  std::string error;
  const bool parsed = parse_script(text, &steps, &error);
  const std::vector<Place> places = places_of(text);
  if (parsed) {
    if (!error.empty()) __builtin_trap();
    check_steps(text, places, steps);
  } else {
    check_error(text, places, error);
  }
  check_file_reading(text, parsed, steps, error);
  return 0;
}

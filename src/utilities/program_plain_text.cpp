// Programs to text and back, with the longest-match reader.
#include "utilities/program_plain_text.h"

#include <array>
#include <cctype>
#include <cstring>

#include "utilities/token_names.h"

namespace vexa {
namespace {

constexpr uint8_t kBlank = tok::kSpace;
constexpr uint8_t kLineBreak = tok::kLineBreak;
constexpr char kSeparator = '|';
constexpr char kEscape = '\\';
constexpr int kEscapeLength = 3;  // "\HH"
constexpr size_t kMaxBody = kProgramAreaSize;
constexpr int kSnippetLength = 12;

// An entry here replaces the printed name in both directions, since the writer, the index and the
// reader all take their names from text_token_name.
struct Override {
  uint8_t code;
  const char* name;
};

// Tokens whose printed name another token has too.
constexpr Override kOverrides[] = {
    {0x1B, "e"},                                  // exponent mark, printed "E" like the letter
    {0x30, "~"},                                  // negation, printed "-" like subtraction
    {0xE7, "Prgm-Erase"},                         // printed "Prgm" like the program call
    {0xE8, "Prgm-Edit"},  {0xE9, "Edit-Matrix"},  // printed " " like the blank
    {0xEB, "Entry"},
};

// The names by their first character, longest first, so the first match is the longest.
struct NameIndex {
  struct Entry {
    uint8_t code;
    uint8_t length;
  };
  std::array<std::vector<Entry>, 128> by_first;

  // Names come from text_token_name, so the replacements in kOverrides are indexed instead of the
  // shared printed names. Codes without a name are left out and can be read only as "\HH".
  NameIndex() {
    for (int c = tok::kFirst; c <= tok::kLast; ++c) {
      const char* name = text_token_name(static_cast<uint8_t>(c));
      if (!name) continue;
      auto& list = by_first[static_cast<unsigned char>(name[0])];
      Entry e{static_cast<uint8_t>(c), static_cast<uint8_t>(std::strlen(name))};
      // Insertion keeps the list in falling order of length. A name goes behind those of equal
      // length, so among equals the lower code is tried first.
      auto at = list.begin();
      while (at != list.end() && at->length >= e.length) ++at;
      list.insert(at, e);
    }
  }
};

// Built on the first call and kept for the rest of the run; later lookups share the one index.
const NameIndex& name_index() {
  static const NameIndex index;
  return index;
}

// Length of the longest name at the start of `s` (0 if none) and its token.
size_t longest_match(std::string_view s, uint8_t* code) {
  // The index has 128 lists, so a larger first byte must be turned away before it is used as a
  // subscript.
  if (s.empty() || static_cast<unsigned char>(s[0]) >= 128) return 0;
  for (const NameIndex::Entry& e : name_index().by_first[static_cast<unsigned char>(s[0])]) {
    // This test must come before the comparison, which would otherwise read past the end of `s`.
    if (e.length > s.size()) continue;
    if (std::memcmp(s.data(), text_token_name(e.code), e.length) == 0) {
      *code = e.code;
      return e.length;
    }
  }
  // `*code` is left untouched here, so callers have to look at the length before using it.
  return 0;
}

// The longest name of two or more characters at the start of `s` when case is ignored: the
// hint when nothing matches.
const char* name_ignoring_case(std::string_view s) {
  const char* best = nullptr;
  // Starting at 1 shuts out one-character names, because a candidate must be longer than the best
  // so far. Among names of equal length the lowest code wins.
  size_t best_length = 1;
  for (int c = tok::kFirst; c <= tok::kLast; ++c) {
    const char* name = text_token_name(static_cast<uint8_t>(c));
    if (!name) continue;
    size_t n = std::strlen(name);
    if (n > s.size() || n <= best_length) continue;
    bool same = true;
    for (size_t i = 0; i < n && same; ++i)
      same = std::tolower(static_cast<unsigned char>(s[i])) ==
             std::tolower(static_cast<unsigned char>(name[i]));
    if (same) {
      best = name;
      best_length = n;
    }
  }
  return best;
}

// The high half of the byte comes first: 0x9C is written "\9C".
void append_escape(std::string* out, uint8_t b) {
  constexpr char kHex[] = "0123456789ABCDEF";
  *out += kEscape;
  *out += kHex[b >> 4];
  *out += kHex[b & 15];
}

// How a token is written when nothing follows it: its name, or "\HH".
std::string token_form(uint8_t b, bool in_name) {
  const char* name = text_token_name(b);
  std::string s;
  if (name && !(in_name && b == kLineBreak))
    s = name;
  else
    append_escape(&s, b);
  return s;
}

// One text line from the tokens of one program line (or of the name).
void append_line(std::string* out, const uint8_t* tokens, size_t n, bool in_name) {
  size_t line_start = out->size();
  for (size_t i = 0; i < n; ++i) {
    std::string form = token_form(tokens[i], in_name);
    *out += form;
    // An escape takes exactly three characters whatever follows, so it can't grow into a longer
    // name and needs no separator.
    if (form[0] == kEscape) continue;
    // Would the reader take a longer name here, running into the following tokens?
    std::string ahead = form;
    // Gathering stops once `ahead` is longer than kTokenNameMax or the line ends. The forms are
    // joined without the separators they may get later, so at worst a "|" is written that wasn't
    // needed, and the reader drops it.
    for (size_t j = i + 1; j < n && ahead.size() <= static_cast<size_t>(kTokenNameMax); ++j)
      ahead += token_form(tokens[j], in_name);
    uint8_t code = 0;
    // For "^" before "2", `ahead` is "^2" and the match is 2 characters against the form's 1, so
    // the separator goes in.
    if (longest_match(ahead, &code) > form.size()) *out += kSeparator;
  }
  // The size test keeps back() away from text before this line, and from an empty string when the
  // name is all blanks.
  if (out->size() > line_start && out->back() == ' ') *out += kSeparator;
}

// Quotes the first 12 bytes for an error message. A double quote or an unprintable byte appears as
// "\HH", which keeps the message on one line and its closing quote unmistakable; "..." follows
// only if bytes were cut off.
std::string snippet(std::string_view s) {
  std::string out = "\"";
  for (size_t i = 0; i < s.size() && i < static_cast<size_t>(kSnippetLength); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c < 0x7F && c != '"')
      out += static_cast<char>(c);
    else
      append_escape(&out, c);
  }
  if (s.size() > static_cast<size_t>(kSnippetLength)) out += "...";
  return out + "\"";
}

// Lower case is accepted too, although append_escape writes capitals. The -1 lets callers test for
// a bad digit with a plain sign check.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Takes a column counted from 0 and stores it counted from 1. The result is false in every case,
// so callers can report and leave in one statement; `error` may be null.
bool fail(TextError* error, int line, size_t column, std::string message) {
  if (error) {
    error->line = line;
    error->column = static_cast<int>(column) + 1;
    error->message = std::move(message);
  }
  return false;
}

// Reads the tokens of one text line, appending them to `tokens`, at most `limit` in all.
bool read_line(std::string_view line, int line_number, std::vector<uint8_t>* tokens, size_t limit,
               const std::string& too_many, TextError* error) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    // Skipped before any name lookup, so "^|2" gives two tokens where "^2" gives one. A separator
    // also doesn't count toward the limit.
    if (c == kSeparator) {
      ++i;
      continue;
    }
    uint8_t code = 0;
    size_t length = 0;
    if (c == kEscape) {
      // A digit missing at the end of the line counts as a bad digit, so a lone "\" or "\4" is
      // refused without reading past the line.
      int hi = i + 1 < line.size() ? hex_digit(line[i + 1]) : -1;
      int lo = i + 2 < line.size() ? hex_digit(line[i + 2]) : -1;
      if (hi < 0 || lo < 0)
        return fail(error, line_number, i,
                    "a backslash must be followed by two hexadecimal digits (a byte), not " +
                        snippet(line.substr(i)));
      // No check that the byte is a token: "\HH" is how bytes without a name get back in, the line
      // break inside a name included.
      code = static_cast<uint8_t>(hi << 4 | lo);
      length = kEscapeLength;
    } else {
      // Taking the longest name is what append_line relies on when it decides where separators go;
      // the two must use the same matching rule.
      length = longest_match(line.substr(i), &code);
      if (length == 0) {
        std::string message = "no token name matches " + snippet(line.substr(i));
        if (const char* near = name_ignoring_case(line.substr(i)))
          message += std::string(" (names are case-sensitive: \"") + near + "\"?)";
        return fail(error, line_number, i, message);
      }
    }
    // Tested before the push, so exactly `limit` tokens are accepted and the error column points
    // at the first one that doesn't fit. `tokens` may already hold earlier lines, which count as
    // well.
    if (tokens->size() >= limit) return fail(error, line_number, i, too_many);
    tokens->push_back(code);
    i += length;
  }
  return true;
}

}  // namespace

const char* text_token_name(uint8_t code) {
  if (!tok::is_token(code) || code == kLineBreak) return nullptr;
  // Overrides are looked up first; otherwise the shared printed name would win and the reader
  // could not tell the two tokens apart.
  for (const Override& o : kOverrides)
    if (o.code == code) return o.name;
  return token_text(code);
}

std::string program_to_text(const uint8_t* name8, const uint8_t* body, size_t n) {
  std::string out;
  // Only blanks at the end are dropped, and text_to_program fills them in again. Blanks within the
  // name stay; a name of blanks alone gives an empty first line.
  size_t name_length = kProgramNameSize;
  while (name_length > 0 && name8[name_length - 1] == kBlank) --name_length;
  append_line(&out, name8, name_length, true);
  out += '\n';
  // An empty body writes no program line at all. A body of one line break writes two empty lines,
  // which read back as that one token.
  if (n == 0) return out;
  size_t start = 0;
  // Runs one step past the body so that the last line, which has no line break after it, is
  // written too. The test for `i == n` must stay first, because body[n] may not be read.
  for (size_t i = 0; i <= n; ++i) {
    if (i == n || body[i] == kLineBreak) {
      append_line(&out, body + start, i - start, false);
      out += '\n';
      start = i + 1;
    }
  }
  return out;
}

bool text_to_program(std::string_view text, TextProgram* out, TextError* error) {
  if (text.empty())
    return fail(error, 1, 0, "the text is empty: its first line must be the program name");
  const std::string name_too_long =
      "a program name holds at most " + std::to_string(kProgramNameSize) + " tokens";
  const std::string body_too_long =
      "the program is longer than the " + std::to_string(kMaxBody) + " tokens a program file holds";
  std::vector<uint8_t> name;
  std::vector<uint8_t> body;
  int line_number = 0;
  size_t pos = 0;
  // Ends when `pos` reaches the end of the text, so a final newline closes the last line and
  // doesn't open another.
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++line_number;
    if (line_number == 1) {
      if (!read_line(line, 1, &name, kProgramNameSize, name_too_long, error)) return false;
    } else {
      if (line_number > 2) {
        // read_line checks only the tokens it adds itself, so the line break needs its own check
        // against the limit.
        if (body.size() >= kMaxBody) return fail(error, line_number, 0, body_too_long);
        body.push_back(kLineBreak);
      }
      if (!read_line(line, line_number, &body, kMaxBody, body_too_long, error)) return false;
    }
    pos = end + 1;
  }
  // Reading has gone into local vectors up to here, which is why a failure leaves `out` alone.
  // read_line has held the name to kProgramNameSize tokens, so the copy fits.
  std::memset(out->name, kBlank, sizeof out->name);
  if (!name.empty()) std::memcpy(out->name, name.data(), name.size());
  out->body = std::move(body);
  return true;
}

bool text_to_tokens(std::string_view text, std::vector<uint8_t>* tokens, size_t limit,
                    TextError* error) {
  const std::string too_many = "the text is longer than " + std::to_string(limit) + " tokens";
  int line_number = 0;
  size_t pos = 0;
  // With `<=`, a text that ends in a newline still has an empty last line: "A" and a newline give
  // A and a line break token. text_to_program drops that newline instead.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++line_number;
    if (!read_line(line, line_number, tokens, limit, too_many, error)) return false;
    if (last) break;
    // The column is the end of the line, where the line break that no longer fits would stand.
    if (tokens->size() >= limit) return fail(error, line_number, line.size(), too_many);
    tokens->push_back(kLineBreak);
    pos = end + 1;
  }
  return true;
}

// Unlike read_line, this doesn't skip a "|", so a caller standing on a separator gets 0.
size_t read_token_at(std::string_view s, uint8_t* code) {
  if (!s.empty() && s[0] == kEscape) {
    const int hi = s.size() > 1 ? hex_digit(s[1]) : -1;
    const int lo = s.size() > 2 ? hex_digit(s[2]) : -1;
    if (hi < 0 || lo < 0) return 0;
    *code = static_cast<uint8_t>(hi << 4 | lo);
    return kEscapeLength;
  }
  return longest_match(s, code);
}

std::string format_text_error(const std::string& file, const TextError& error) {
  return file + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
         error.message;
}

}  // namespace vexa

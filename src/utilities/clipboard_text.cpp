// Pasted text read as tokens: the program texts' names first, then the spellings that people
// type and the LCD shows, with the few readings that depend on the token before.
#include "utilities/clipboard_text.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "core/base/tokens.h"
#include "shell/paste.h"
#include "utilities/program_plain_text.h"

namespace vexa {
namespace {

constexpr char kLineEnd = '\n', kReturn = '\r', kBlank = ' ', kTab = '\t', kSeparator = '|';
constexpr int kShownLength = 12;  // characters of the text quoted where a paste stops

// Spellings a program text writes otherwise: what the LCD shows and what people type.
struct Spelling {
  const char* text;
  const char* name;  // the program texts' name of the token
};
constexpr Spelling kSpellings[] = {
    {"→", "->"},  {"−", "-"},    {"×", "*"},   {"÷", "/"},   {"√", "sqrt "}, {"∛", "cbrt "},
    {"π", "Pi"},  {"²", "^2"},   {"³", "^3"},  {"⁻¹", "^-1"}, {"ᵀ", "'"},     {"≠", "<>"},
    {"!=", "<>"}, {"≤", "<="},   {"≥", "=>"},  {">=", "=>"}, {"θ", "@"},     {"ᴇ", "e"},
};

// Tokens after which a value has ended, so that "-" subtracts; elsewhere it negates.
struct Range {
  uint8_t first, last;
};
constexpr Range kValueEnds[] = {
    {tok::kDigit0, tok::kPoint},     {tok::kCloseParen, tok::kCloseParen},
    {tok::kInverse, tok::kDegreeMark}, {tok::kAns, tok::kXres},
    {tok::kMatA, tok::kPi},          {tok::kY1, tok::kY3t},
};

bool in(const Range* ranges, size_t n, uint8_t t) {
  for (size_t i = 0; i < n; ++i)
    if (t >= ranges[i].first && t <= ranges[i].last) return true;
  return false;
}
bool ends_value(uint8_t t) { return in(kValueEnds, std::size(kValueEnds), t); }
bool in_number(uint8_t t) { return (t >= tok::kDigit0 && t <= tok::kDigit9) || t == tok::kPoint; }

uint8_t code_of_name(const char* name) {
  uint8_t code = 0;
  const size_t n = read_token_at(name, &code);
  return n == std::strlen(name) ? code : 0;
}

struct Form {
  std::string text;
  uint8_t code;
};

// The spellings, and the names that end or begin with a blank without it ("sin" as "sin ").
const std::vector<Form>& other_forms() {
  static const std::vector<Form> forms = [] {
    std::vector<Form> out;
    for (const Spelling& s : kSpellings) out.push_back({s.text, code_of_name(s.name)});
    for (int c = tok::kFirst; c <= tok::kLast; ++c) {
      const char* name = text_token_name(static_cast<uint8_t>(c));
      if (!name) continue;
      std::string_view trimmed = name;
      while (!trimmed.empty() && trimmed.front() == kBlank) trimmed.remove_prefix(1);
      while (!trimmed.empty() && trimmed.back() == kBlank) trimmed.remove_suffix(1);
      if (!trimmed.empty() && trimmed.size() < std::strlen(name))
        out.push_back({std::string(trimmed), static_cast<uint8_t>(c)});
    }
    return out;
  }();
  return forms;
}

// The longest reading at the start of `s`: a program text's name (which wins a tie) or
// another form. Returns its length in bytes, 0 when there is none.
size_t longest_form(std::string_view s, uint8_t* code) {
  size_t best = read_token_at(s, code);
  for (const Form& f : other_forms())
    if (f.text.size() > best && s.substr(0, f.text.size()) == f.text) {
      best = f.text.size();
      *code = f.code;
    }
  return best;
}

bool starts_exponent(std::string_view rest) {
  if (rest.empty()) return false;
  const char c = rest[0];
  return (c >= '0' && c <= '9') || c == '-' || c == '~' || rest.substr(0, 3) == "−";
}

size_t characters(std::string_view s) {
  size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

std::string shown(std::string_view s) {
  size_t end = 0, chars = 0;
  while (end < s.size() && chars < kShownLength) {
    ++end;
    while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
    ++chars;
  }
  return "\"" + std::string(s.substr(0, end)) + (end < s.size() ? "...\"" : "\"");
}

// Reads one line into `tokens`; false (with *stop) where it cannot go on.
bool read_line(std::string_view line, int line_number, int capacity,
               std::vector<PastedToken>* tokens, std::string* stop) {
  bool quoted = false;
  uint8_t before = 0;  // the token before, on this line (0: none)
  size_t i = 0;
  int column = 1;  // of line[i], in characters
  while (i < line.size()) {
    const std::string_view rest = line.substr(i);
    if (rest[0] == kSeparator || (!quoted && (rest[0] == kBlank || rest[0] == kTab))) {
      // A blank between tokens is no token, unless it begins a longer name (" nCr ").
      uint8_t code = 0;
      const size_t n = rest[0] == kSeparator ? 0 : longest_form(rest, &code);
      if (n <= 1) {
        ++i;
        ++column;
        continue;
      }
    }
    const std::string place = "line " + std::to_string(line_number) + ", column " + std::to_string(column);
    uint8_t code = 0;
    size_t n = longest_form(rest, &code);
    if (n == 0 && rest[0] >= 'a' && rest[0] <= 'z') {
      code = static_cast<uint8_t>(tok::kA + (rest[0] - 'a'));  // the letters are capitals
      n = 1;
    }
    if (n == 0) {
      *stop = place + ": no token is written " + shown(rest);
      return false;
    }
    if (code == tok::kE && rest[0] == 'E' && in_number(before) && starts_exponent(rest.substr(1)))
      code = tok::kEE;
    if (code == tok::kMinus && !ends_value(before)) code = tok::kNegate;
    if (static_cast<int>(tokens->size()) >= capacity) {
      *stop = place + ": a paste holds at most " + std::to_string(capacity) + " tokens";
      return false;
    }
    if (code == tok::kQuote) quoted = !quoted;
    tokens->push_back({code, line_number, column});
    before = code;
    column += static_cast<int>(characters(rest.substr(0, n)));
    i += n;
  }
  return true;
}

void read_pasted_text(const std::string& text, int capacity, std::vector<PastedToken>* tokens,
                      std::string* stop) {
  const std::string_view all = text;
  int line_number = 0;
  size_t pos = 0;
  while (pos <= all.size()) {
    size_t end = all.find(kLineEnd, pos);
    const bool last = end == std::string_view::npos;
    if (last) end = all.size();
    std::string_view line = all.substr(pos, end - pos);
    if (!line.empty() && line.back() == kReturn) line.remove_suffix(1);
    ++line_number;
    if (!read_line(line, line_number, capacity, tokens, stop)) return;
    if (last) return;
    if (static_cast<int>(tokens->size()) >= capacity) {
      *stop = "line " + std::to_string(line_number) + ": a paste holds at most " +
              std::to_string(capacity) + " tokens";
      return;
    }
    tokens->push_back({tok::kLineBreak, line_number, static_cast<int>(characters(line)) + 1});
    pos = end + 1;
  }
}

}  // namespace

void install_clipboard_text() { set_paste_reader(read_pasted_text); }

}  // namespace vexa

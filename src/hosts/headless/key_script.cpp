#include "hosts/headless/key_script.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "hosts/posix/printer_port.h"
#include "pc/pc.h"

namespace vexa::headless {
namespace {

constexpr int kMaxCoordinate = 10000;
constexpr int kMaxWaitTicks = 1000000;

struct NamedKey {
  const char* name;
  int key;
  bool shift;
};

// Names match exactly, including case. The two brace names exist because a bare brace in the
// script opens or closes an item.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", pc::kKeyEnter, false}, {"Esc", pc::kKeyEsc, false},
    {"Space", ' ', false},           {"Ins", pc::kKeyIns, false},
    {"Del", pc::kKeyDel, false},     {"Up", pc::kKeyUp, false},
    {"Down", pc::kKeyDown, false},   {"Left", pc::kKeyLeft, false},
    {"Right", pc::kKeyRight, false}, {"S-Up", pc::kKeyUp, true},
    {"S-Down", pc::kKeyDown, true},  {"S-Left", pc::kKeyLeft, true},
    {"S-Right", pc::kKeyRight, true}, {"LBrace", '{', false},
    {"RBrace", '}', false},          {"Ctrl-C", pc::kKeyCtrlC, false},
    {"Ctrl-V", pc::kKeyCtrlV, false},
};

constexpr const char* kPasteWord = "paste";
constexpr char kEscape = '\\';

// The escapes of {paste}: a line break and the characters that would end or open a brace.
char paste_escape(char c) {
  // 0 means that the character forms no escape; parse_paste then keeps the backslash as ordinary
  // text.
  switch (c) {
    case 'n': return '\n';
    case '{': return '{';
    case '}': return '}';
    case kEscape: return kEscape;
    default: return 0;
  }
}

// {paste TEXT} from text[i] (its '{'): the text after one blank, up to the '}' that ends
// it, with its escapes. *end is the position after that '}'; an empty result on success.
std::string parse_paste(const std::string& text, size_t i, Step* step, size_t* end) {
  // Skips the '{' and the word, then a single blank; further blanks belong to the pasted text.
  size_t at = i + 1 + std::string(kPasteWord).size();
  if (at < text.size() && text[at] == ' ') ++at;
  std::string pasted;
  for (; at < text.size() && text[at] != '}'; ++at) {
    char c = text[at];
    if (c == '\n' || c == '\r' || c == '{') return "'{' without its '}'";
    // The backslash and its letter become one character, so an escaped '}' does not end the loop.
    // Before any other character, as in \q, the backslash stays and both are pasted.
    if (c == kEscape && at + 1 < text.size() && paste_escape(text[at + 1])) c = paste_escape(text[++at]);
    pasted += c;
  }
  // The loop also stops at the end of the text, which means that no closing brace was met.
  if (at >= text.size()) return "'{' without its '}'";
  if (pasted.empty()) return "{paste} needs the text to paste";
  step->kind = StepKind::kPaste;
  step->arg = pasted;
  *end = at + 1;
  return "";
}

// Whether the braced item at text[i] is {paste ...}.
bool is_paste(const std::string& text, size_t i) {
  // The word must be followed by a blank or '}', so {pasted} is not taken for a paste and ends as
  // an unknown command. A bare {paste} is accepted here so that parse_paste can report the absent
  // text.
  const std::string word = kPasteWord;
  const size_t after = i + 1 + word.size();
  return text.compare(i + 1, word.size(), word) == 0 && after < text.size() &&
         (text[after] == ' ' || text[after] == '}');
}

std::string place(int line, int col) {
  std::ostringstream s;
  s << "line " << line << ", column " << col;
  return s.str();
}

// Bytes of the UTF-8 character that starts at text[i]; 1 for ASCII and for a byte that starts
// no well-formed sequence.
size_t char_bytes(const std::string& text, size_t i) {
  unsigned char c = static_cast<unsigned char>(text[i]);
  // The lead byte gives the length: 0xE2 announces 3 bytes. If the text ends too soon or a
  // following byte is no continuation byte, the lead byte counts as a character by itself.
  size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
  if (i + n > text.size()) return 1;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

// Characters (columns) in text[from, to).
int char_count(const std::string& text, size_t from, size_t to) {
  // `from` must be the start of a character, or the count begins in the middle of a sequence.
  int n = 0;
  for (size_t i = from; i < to; i += char_bytes(text, i)) ++n;
  return n;
}

std::string no_argument(const std::string& head) { return "{" + head + "} takes no argument"; }

// Only digits are accepted, so no sign gets through, and at most nine of them, so the value fits
// an int before it is compared with max. The limit itself is allowed.
bool parse_number(const std::string& word, int max, int* value) {
  if (word.empty() || word.size() > 9) return false;
  for (char c : word)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  *value = std::atoi(word.c_str());
  return *value <= max;
}

// Any run of white space separates words, so blanks just inside the braces do not matter, and a
// body of blanks alone gives an empty list.
std::vector<std::string> split_words(const std::string& body) {
  std::vector<std::string> words;
  std::istringstream in(body);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Fills *step from the words of one braced item; an empty result on success.
std::string parse_braced(const std::vector<std::string>& w, Step* step) {
  if (w.empty()) return "empty braces";
  const std::string& head = w[0];
  for (const NamedKey& k : kNamedKeys) {
    if (head != k.name) continue;
    if (w.size() != 1) return no_argument(head);
    step->kind = StepKind::kKey;
    step->key = k.key;
    step->shift = k.shift;
    return "";
  }
  if (head.size() >= 2 && head[0] == 'F') {
    int n = 0;
    if (parse_number(head.substr(1), 10, &n) && n >= 1) {
      if (w.size() != 1) return no_argument(head);
      step->kind = StepKind::kKey;
      step->key = pc::key_f(n);
      return "";
    }
  }
  struct Pointed {
    const char* name;
    StepKind kind;
  };
  static constexpr Pointed kPointed[] = {{"click", StepKind::kClick},
                                         {"rclick", StepKind::kRightClick},
                                         {"press", StepKind::kPress},
                                         {"move", StepKind::kMove}};
  for (const Pointed& p : kPointed) {
    if (head != p.name) continue;
    if (w.size() != 3 || !parse_number(w[1], kMaxCoordinate, &step->x) ||
        !parse_number(w[2], kMaxCoordinate, &step->y))
      return "{" + head + "} needs two pixel coordinates";
    step->kind = p.kind;
    return "";
  }
  struct Bare {
    const char* name;
    StepKind kind;
  };
  static constexpr Bare kBare[] = {{"release", StepKind::kRelease}, {"break", StepKind::kBreak}};
  for (const Bare& b : kBare) {
    if (head != b.name) continue;
    if (w.size() != 1) return no_argument(head);
    step->kind = b.kind;
    return "";
  }
  if (head == "wait") {
    if (w.size() != 2 || !parse_number(w[1], kMaxWaitTicks, &step->n))
      return "{wait} needs a number of ticks";
    step->kind = StepKind::kWait;
    return "";
  }
  if (head == "printer") {
    uint8_t status = 0;
    if (w.size() != 2 || !posix::parse_printer_status(w[1], &status))
      return "{printer} needs a status byte of two hexadecimal digits";
    step->kind = StepKind::kPrinter;
    step->n = status;
    return "";
  }
  if (head == "key") {
    if (w.size() != 2) return "{key} needs one key name";
    step->kind = StepKind::kFaceKey;
    step->arg = w[1];
    return "";
  }
  struct Output {
    const char* name;
    StepKind kind;
    bool needs_file;
  };
  static constexpr Output kOutputs[] = {{"screen", StepKind::kScreen, true},
                                        {"lcd", StepKind::kLcd, true},
                                        {"ram", StepKind::kRam, true},
                                        {"text", StepKind::kText, false},
                                        {"textscreen", StepKind::kTextScreen, false},
                                        {"clipboard", StepKind::kClipboard, false},
                                        {"note", StepKind::kNote, false}};
  for (const Output& o : kOutputs) {
    if (head != o.name) continue;
    if (o.needs_file && w.size() != 2) return "{" + head + "} needs one file name";
    if (!o.needs_file && w.size() != 1) return no_argument(head);
    step->kind = o.kind;
    if (o.needs_file) step->arg = w[1];
    return "";
  }
  return "unknown key or command {" + head + "}";
}

}  // namespace

// The place comes from the step's `where`, so an error found while the script runs can read just
// like a parsing error.
std::string script_error(const std::string& where, const std::string& problem) {
  return "script " + where + ": " + problem;
}

namespace {

enum class Item { kDone, kNeedMore, kError };

bool line_end_after(const std::string& text, size_t i) {
  return text.find_first_of("\n\r", i) != std::string::npos;
}

// Bytes the UTF-8 character starting with byte `c` takes when it is well formed.
size_t lead_bytes(unsigned char c) {
  return c < 0x80             ? 1
         : (c & 0xE0) == 0xC0 ? 2
         : (c & 0xF0) == 0xE0 ? 3
         : (c & 0xF8) == 0xF0 ? 4
                              : 1;
}

// Parses the item at text[i] (a character, a braced item, a blank or a line end) into *out;
// *end is the position after it. kNeedMore when `more` text may follow and the item may not
// be complete yet.
Item parse_item(const std::string& text, size_t i, bool more, int* line, int* col,
                std::deque<Step>* out, size_t* end, std::string* error) {
  const char c = text[i];
  const std::string where = place(*line, *col);
  if (c == '\r' && more && i + 1 >= text.size()) return Item::kNeedMore;
  // A braced item is there once its '}' is; a paste (whose text may hold an escaped '}') once
  // its line has ended.
  if (c == '{' && more && !line_end_after(text, i + 1)) {
    const bool decided = text.size() >= i + 2 + std::string(kPasteWord).size();
    if (!decided || is_paste(text, i) || text.find('}', i + 1) == std::string::npos)
      return Item::kNeedMore;
  }
  // A line ends at LF, CR LF or a lone CR.
  if (c == '\n' || c == '\r') {
    ++*line;
    *col = 1;
    *end = i + (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1);
    return Item::kDone;
  }
  if (c == ' ' || c == '\t' || c == '\v' || c == '\f') {
    ++*col;
    *end = i + 1;
    return Item::kDone;
  }
  Step step;
  step.where = where;
  if (c == '}') {
    *error = script_error(where, "'}' outside braces (write {RBrace})");
    return Item::kError;
  }
  if (c != '{') {
    if (c == 0) {
      *error = script_error(where, "a zero byte is not a key");
      return Item::kError;
    }
    if (more && i + lead_bytes(static_cast<unsigned char>(c)) > text.size()) return Item::kNeedMore;
    // Each byte of the character is a PC key; the character takes one column.
    const size_t n = char_bytes(text, i);
    for (size_t k = 0; k < n; ++k) {
      step.kind = StepKind::kKey;
      step.key = static_cast<unsigned char>(text[i + k]);
      out->push_back(step);
    }
    ++*col;
    *end = i + n;
    return Item::kDone;
  }
  std::string problem;
  size_t after = 0;
  if (is_paste(text, i)) {
    problem = parse_paste(text, i, &step, &after);
  } else {
    const size_t close = text.find_first_of("{}\n\r", i + 1);
    if (close == std::string::npos || text[close] != '}') {
      problem = "'{' without its '}'";
    } else {
      problem = parse_braced(split_words(text.substr(i + 1, close - i - 1)), &step);
      after = close + 1;
    }
  }
  if (!problem.empty()) {
    *error = script_error(where, problem);
    return Item::kError;
  }
  out->push_back(step);
  *col += char_count(text, i, after);
  *end = after;
  return Item::kDone;
}

// How much of what has been parsed is kept before it is dropped from the buffer.
constexpr size_t kKeptParsed = 65536;
// While the script's input has nothing to give, the reader looks this often whether the run
// has been asked to end.
constexpr int kStopCheckMs = 100;

}  // namespace

ScriptReader::ScriptReader(int fd, std::function<bool()> stop, size_t read_size)
    : fd_(fd), stop_(std::move(stop)), read_size_(std::min(read_size, kReadSize)) {}

ScriptReader::ScriptReader(std::string text) : buffer_(std::move(text)), ended_(true) {}

ScriptReader::~ScriptReader() {
  if (fd_ > STDERR_FILENO) ::close(fd_);
}

bool ScriptReader::fill(bool wait) {
  if (ended_) return false;
  char chunk[kReadSize];
  for (;;) {
    pollfd p{fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, wait ? kStopCheckMs : 0);
    if (ready <= 0) {
      if (ready < 0 && errno != EINTR) break;
      if (stop_ && stop_()) break;
      if (!wait) return false;
      continue;
    }
    const ssize_t n = ::read(fd_, chunk, read_size_);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;
    buffer_.append(chunk, static_cast<size_t>(n));
    return true;
  }
  ended_ = true;
  return true;  // the end of the input is news too: what is left is parsed as it is
}

void ScriptReader::parse_ahead(bool wait) {
  while (ready_.empty() && !failed_) {
    if (at_ >= buffer_.size()) {
      if (ended_ || !fill(wait)) return;
      continue;
    }
    size_t end = 0;
    const Item item = parse_item(buffer_, at_, !ended_, &line_, &col_, &ready_, &end, &error_);
    if (item == Item::kNeedMore) {
      if (!fill(wait)) return;
      continue;
    }
    if (item == Item::kError) {
      failed_ = true;
      return;
    }
    at_ = end;
    if (at_ > kKeptParsed) {
      buffer_.erase(0, at_);
      at_ = 0;
    }
  }
}

ScriptReader::Next ScriptReader::next(Step* step, std::string* error) {
  parse_ahead(true);
  if (ready_.empty()) {
    if (!failed_) return Next::kEnd;
    *error = error_;
    return Next::kError;
  }
  *step = std::move(ready_.front());
  ready_.pop_front();
  return Next::kStep;
}

bool ScriptReader::used_up() {
  parse_ahead(false);
  return ready_.empty() && !failed_ && ended_ && at_ >= buffer_.size();
}

bool parse_script(const std::string& text, std::vector<Step>* steps, std::string* error) {
  ScriptReader reader(text);
  Step step;
  for (;;) {
    switch (reader.next(&step, error)) {
      case ScriptReader::Next::kStep:
        steps->push_back(step);
        break;
      case ScriptReader::Next::kEnd:
        return true;
      case ScriptReader::Next::kError:
        return false;
    }
  }
}

}  // namespace vexa::headless

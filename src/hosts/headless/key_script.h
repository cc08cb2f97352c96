// The key script of the headless host: typed characters, braced keys, mouse actions, waits
// and output commands, read and parsed step by step as the run reaches them.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace vexa::headless {

enum class StepKind {
  kKey,         // a PC key value, with or without Shift held
  kClick,       // left press and release at (x, y)
  kRightClick,  // right press and release at (x, y)
  kPress,       // left button down at (x, y)
  kRelease,     // left button up
  kMove,        // pointer to (x, y)
  kFaceKey,     // left click at the centre of a named face key
  kWait,        // let n ticks pass
  kBreak,       // ESC at the next tick while the calculator computes
  kScreen,      // output commands
  kLcd,
  kRam,
  kText,
  kTextScreen,
  kPrinter,    // the printer's status byte becomes n
  kPaste,      // the text to the clipboard, then Ctrl+V
  kClipboard,  // the clipboard's text on standard output
  kNote,       // the last note (what a window's title would show) on standard output
};

struct Step {
  StepKind kind;
  int key = 0;
  bool shift = false;
  int x = 0, y = 0, n = 0;
  std::string arg;    // file name, key name or pasted text
  std::string where;  // "line L, column C" of the step in the script
};

// Reads a script from a file or a pipe as its steps are asked for, keeping only the part not
// yet run (so memory stays flat however long the script is). Lines end at LF, CR LF or a lone
// CR; columns count characters (UTF-8), from 1.
class ScriptReader {
 public:
  enum class Next { kStep, kEnd, kError };
  // How much one read of the input asks for at most.
  static constexpr size_t kReadSize = 65536;
  // Reads from descriptor `fd`, closed with the reader unless it is a standard one, at most
  // `read_size` bytes at a time. While the input has nothing to give, `stop` is asked now and
  // then; true ends the script there.
  ScriptReader(int fd, std::function<bool()> stop, size_t read_size = kReadSize);
  // Reads the script `text`.
  explicit ScriptReader(std::string text);
  ~ScriptReader();
  ScriptReader(const ScriptReader&) = delete;
  ScriptReader& operator=(const ScriptReader&) = delete;

  // The next step; kEnd at the end of the script; kError at a malformed item, with a one-line
  // message in *error (and kError again after it).
  Next next(Step* step, std::string* error);
  // Whether the script has no step left: its input has ended and all of it has been given.
  // Looks at the input without waiting for it.
  bool used_up();
  // Whether all of the input has been read: used_up() then changes only as steps are taken.
  bool input_ended() const { return ended_; }

 private:
  // More of the input into the buffer, or its end found (true); false when it has ended
  // before, or when `wait` is false and it has nothing to give now.
  bool fill(bool wait);
  // Parses until a step is ready, an item is malformed, or the input has nothing more (now,
  // without `wait`).
  void parse_ahead(bool wait);

  int fd_ = -1;
  std::function<bool()> stop_;
  size_t read_size_ = kReadSize;
  std::string buffer_;
  size_t at_ = 0;  // the first byte not parsed yet
  bool ended_ = false;
  bool failed_ = false;
  std::string error_;
  int line_ = 1, col_ = 1;
  std::deque<Step> ready_;  // parsed, not yet asked for (a character of several bytes)
};

// Parses a whole script; on a malformed one returns false with a one-line message in *error.
bool parse_script(const std::string& text, std::vector<Step>* steps, std::string* error);

// The one form of every message about a place in the script, found when parsing or when the
// step is reached: "script line L, column C: problem".
std::string script_error(const std::string& where, const std::string& problem);

}  // namespace vexa::headless

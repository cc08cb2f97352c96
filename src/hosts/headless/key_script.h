// The key script of the headless host: typed characters, braced keys, mouse actions, waits
// and output commands, parsed into a list of steps before the run starts.
#pragma once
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
  kPrinter,     // the printer's status byte becomes n
  kPaste,       // the text to the clipboard, then Ctrl+V
  kClipboard,   // the clipboard's text on standard output
  kNote,        // the last note (what a window's title would show) on standard output
};

struct Step {
  StepKind kind;
  int key = 0;
  bool shift = false;
  int x = 0, y = 0, n = 0;
  std::string arg;    // file name, key name or pasted text
  std::string where;  // "line L, column C" of the step in the script
};

// Parses a script; on a malformed one returns false with a one-line message in *error.
// Lines end at LF, CR LF or a lone CR; columns count characters (UTF-8), from 1.
bool parse_script(const std::string& text, std::vector<Step>* steps, std::string* error);

// The one form of every message about a place in the script, found when parsing or when the
// step is reached: "script line L, column C: problem".
std::string script_error(const std::string& where, const std::string& problem);

}  // namespace vexa::headless

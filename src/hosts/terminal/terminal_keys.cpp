#include "hosts/terminal/terminal_keys.h"

#include <curses.h>

#include "pc/pc.h"

namespace vexa::terminal {
namespace {

constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kLineFeed = 10;
constexpr int kCtrlL = 12;
constexpr int kDelete = 127;  // what most terminals send for Backspace
constexpr int kFirstPrintable = 32, kLastAscii = 126;
constexpr int kFunctionKeys = 10;
constexpr int kShiftedFunctionKeys = 12;
constexpr int kScanHome = 0x4700, kScanPageUp = 0x4900, kScanEnd = 0x4F00, kScanPageDown = 0x5100;

struct KeyEntry {
  int curses_key;
  TerminalKey meaning;
};

constexpr TerminalKey pc_key(int key, bool shift = false) { return {KeyAction::kPcKey, key, shift}; }

// Every key but the printable characters and the function keys. Terminals that send Shift
// with the arrow keys report them as the scroll keys (up, down) and the shifted arrows; Tab
// is the way for those that do not.
const KeyEntry kKeys[] = {
    {pc::kKeyEsc, pc_key(pc::kKeyEsc)},
    {pc::kKeyEnter, pc_key(pc::kKeyEnter)},
    {kLineFeed, pc_key(pc::kKeyEnter)},
    {KEY_ENTER, pc_key(pc::kKeyEnter)},
    {KEY_IC, pc_key(pc::kKeyIns)},
    {KEY_DC, pc_key(pc::kKeyDel)},
    {KEY_UP, pc_key(pc::kKeyUp)},
    {KEY_DOWN, pc_key(pc::kKeyDown)},
    {KEY_LEFT, pc_key(pc::kKeyLeft)},
    {KEY_RIGHT, pc_key(pc::kKeyRight)},
    {KEY_SR, pc_key(pc::kKeyUp, true)},
    {KEY_SF, pc_key(pc::kKeyDown, true)},
    {KEY_SLEFT, pc_key(pc::kKeyLeft, true)},
    {KEY_SRIGHT, pc_key(pc::kKeyRight, true)},
    {KEY_BACKSPACE, pc_key(kBackspace)},
    {kDelete, pc_key(kBackspace)},
    {kBackspace, pc_key(kBackspace)},
    {KEY_HOME, pc_key(kScanHome)},
    {KEY_END, pc_key(kScanEnd)},
    {KEY_PPAGE, pc_key(kScanPageUp)},
    {KEY_NPAGE, pc_key(kScanPageDown)},
    {kTab, {KeyAction::kToggleArrows}},
    {kCtrlL, {KeyAction::kRedraw}},
    {KEY_MOUSE, {KeyAction::kMouse}},
    {KEY_RESIZE, {KeyAction::kResize}},
};

}  // namespace

TerminalKey terminal_key(int curses_key) {
  for (const KeyEntry& k : kKeys)
    if (k.curses_key == curses_key) return k.meaning;
  if (curses_key >= kFirstPrintable && curses_key <= kLastAscii) return pc_key(curses_key);
  // Terminals report Shift with a function key as the function key twelve further on.
  for (int n = 1; n <= kFunctionKeys; ++n) {
    if (curses_key == KEY_F(n)) return pc_key(pc::key_f(n));
    if (curses_key == KEY_F(n + kShiftedFunctionKeys)) return pc_key(pc::key_f(n), true);
  }
  return {};
}

}  // namespace vexa::terminal

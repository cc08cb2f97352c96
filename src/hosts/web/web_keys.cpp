/*
 * Translates a browser key name and its modifiers into a PC key or a screenshot request. F12 is
 * tested first, so Ctrl and Alt don't matter to it; one-byte names are then taken as characters,
 * and longer names are looked up in the table.
 */
#include "hosts/web/web_keys.h"

#include "pc/pc.h"

namespace vexa::web {
namespace {

constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kScanHome = 0x4700, kScanPageUp = 0x4900, kScanEnd = 0x4F00, kScanPageDown = 0x5100;
constexpr unsigned char kFirstPrintable = 32, kLastAscii = 126;

struct KeyEntry {
  const char* name;
  int pc_key;
};

constexpr KeyEntry kKeys[] = {
    {"F1", pc::key_f(1)},      {"F2", pc::key_f(2)},      {"F3", pc::key_f(3)},
    {"F4", pc::key_f(4)},      {"F5", pc::key_f(5)},      {"F6", pc::key_f(6)},
    {"F7", pc::key_f(7)},      {"F8", pc::key_f(8)},      {"F9", pc::key_f(9)},
    {"F10", pc::key_f(10)},    {"Escape", pc::kKeyEsc},   {"Enter", pc::kKeyEnter},
    {"Insert", pc::kKeyIns},   {"Delete", pc::kKeyDel},   {"ArrowUp", pc::kKeyUp},
    {"ArrowDown", pc::kKeyDown}, {"ArrowLeft", pc::kKeyLeft}, {"ArrowRight", pc::kKeyRight},
    {"Backspace", kBackspace}, {"Tab", kTab},             {"Home", kScanHome},
    {"End", kScanEnd},         {"PageUp", kScanPageUp},   {"PageDown", kScanPageDown},
};

}  // namespace

KeyResult web_key(const std::string& key, bool shift, bool ctrl, bool alt) {
  if (key == "F12") return {shift ? KeyAction::kLcdScreenshot : KeyAction::kScreenshot, 0};
  // The size counts bytes, so a character beyond ASCII, several bytes long in UTF-8, goes on to
  // the table and matches nothing there.
  if (key.size() == 1) {
    const unsigned char c = static_cast<unsigned char>(key[0]);
    if (ctrl || alt || c < kFirstPrintable || c > kLastAscii) return {};
    return {KeyAction::kPcKey, c};
  }
  // Ctrl is not tested here, so Ctrl+Enter gives the same key as Enter.
  if (alt) return {};
  for (const KeyEntry& k : kKeys)
    if (key == k.name) return {KeyAction::kPcKey, k.pc_key};
  return {};
}

}  // namespace vexa::web

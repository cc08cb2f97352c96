/*
 * Translates SDL key codes to PC key values by searching a fixed table. Printable keys are left
 * out because SdlPc queues them from text input; an entry for one here would queue it twice.
 */
#include "hosts/sdl/sdl_keys.h"

#include "pc/pc.h"

namespace vexa::sdl {

namespace {

constexpr int kBackspace = 8;
constexpr int kTab = 9;
// The low byte is zero, which keeps these values apart from character codes such as Tab's 9.
constexpr int kScanHome = 0x4700, kScanPageUp = 0x4900, kScanEnd = 0x4F00, kScanPageDown = 0x5100;

struct KeyEntry {
  SDL_Keycode key;
  int pc_key;
};

constexpr KeyEntry kKeys[] = {
    {SDLK_F1, pc::key_f(1)},   {SDLK_F2, pc::key_f(2)},        {SDLK_F3, pc::key_f(3)},
    {SDLK_F4, pc::key_f(4)},   {SDLK_F5, pc::key_f(5)},        {SDLK_F6, pc::key_f(6)},
    {SDLK_F7, pc::key_f(7)},   {SDLK_F8, pc::key_f(8)},        {SDLK_F9, pc::key_f(9)},
    {SDLK_F10, pc::key_f(10)}, {SDLK_ESCAPE, pc::kKeyEsc},     {SDLK_RETURN, pc::kKeyEnter},
    {SDLK_KP_ENTER, pc::kKeyEnter}, {SDLK_INSERT, pc::kKeyIns}, {SDLK_DELETE, pc::kKeyDel},
    {SDLK_UP, pc::kKeyUp},     {SDLK_DOWN, pc::kKeyDown},      {SDLK_LEFT, pc::kKeyLeft},
    {SDLK_RIGHT, pc::kKeyRight}, {SDLK_BACKSPACE, kBackspace}, {SDLK_TAB, kTab},
    {SDLK_HOME, kScanHome},    {SDLK_END, kScanEnd},           {SDLK_PAGEUP, kScanPageUp},
    {SDLK_PAGEDOWN, kScanPageDown},
};

}  // namespace

int pc_key_for(SDL_Keycode key) {
  for (const KeyEntry& k : kKeys)
    if (k.key == key) return k.pc_key;
  // SdlPc::handle takes 0 as "no key" and queues nothing.
  return 0;
}

}  // namespace vexa::sdl

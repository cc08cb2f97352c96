// The core's two entries: the cold start (memory reset with the start message) and the warm
// start (back to an empty home screen with all data as loaded); both end in the key loop.
#include "core/core_entry.h"

#include "core/display/contexts.h"
#include "core/display/home_screen.h"
#include "core/display/key_codes.h"
#include "core/display/line_editor.h"
#include "core/display/start_screen.h"
#include "core/hook.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

// Contexts the loop can index, whatever the loaded image held.
void sanitize_contexts() {
  if (ram_byte(ram::kContext) >= ctx::kCount) set_ram_byte(ram::kContext, ctx::kHome);
  if (ram_byte(ram::kPrevContext) >= ctx::kCount) set_ram_byte(ram::kPrevContext, ctx::kHome);
}

}  // namespace

void core_cold_start() {
  reset_memory_with_start_message();
  key_loop();
}

void core_warm_start() {
  clear_flag(flags::kSecond);
  clear_flag(flags::kAlpha);
  clear_flag(flags::kAlphaLock);
  sanitize_contexts();
  // An editor's open item is closed first: the saved screen need not be the editor's.
  close_left_open_item();
  if (flag(flags::kSuspended)) kLeaveHandlers[ram_byte(ram::kPrevContext)]();
  switch_context(ctx::kHome);
  clear_flag(flags::kInsideNDeriv);
  set_ram_word(ram::kErrorTrapPos, 0);
  home_key(key::kClear);
  enable_lcd_refresh();
  key_loop();
}

}  // namespace vexa

// A PC with a mouse whose screen memory is its own: the video mode, the graphics and text
// arrays the program writes, and the text cursor, kept alike by the window, the page and the
// terminal, which each show them in their own way.
#pragma once
#include <array>
#include <cstdint>

#include "hosts/posix/console_screen.h"
#include "hosts/posix/mouse_pc.h"
#include "hosts/posix/screen_pixels.h"

namespace vexa::posix {

class ScreenMemoryPc : public MousePc {
 public:
  using MousePc::MousePc;

  bool can_show_graphics() override { return true; }
  // A new mode starts on a cleared screen.
  void set_video_mode(pc::VideoMode mode) override {
    mode_ = mode;
    if (mode == pc::VideoMode::kGraphics) graphics_.fill(0);
    if (mode == pc::VideoMode::kText) text_.fill(ConsoleScreen::kBlankCell);
    screen_memory_changed();
  }
  pc::VideoMode video_mode() override { return mode_; }
  uint8_t* graphics() override { return graphics_.data(); }
  uint16_t* text_cells() override { return text_.data(); }
  void set_text_cursor(int row, int col) override {
    cursor_row_ = row;
    cursor_col_ = col;
    screen_memory_changed();
  }

 protected:
  // The mode or the cursor changed: a host that keeps a composed picture marks it stale.
  virtual void screen_memory_changed() {}

  // The emulated pointer as the picture draws it: where the driver has it, its shape, and
  // whether it is shown.
  PointerImage pointer_image() const {
    PointerImage p;
    p.visible = pointer_shown();
    p.x = mouse_.x;
    p.y = mouse_.y;
    p.hot_x = mouse_.hot_x;
    p.hot_y = mouse_.hot_y;
    p.screen_mask = mouse_.screen_mask.data();
    p.cursor_mask = mouse_.cursor_mask.data();
    return p;
  }

  pc::VideoMode mode_ = pc::VideoMode::kStartup;
  std::array<uint8_t, pc::kScreenBytes> graphics_{};
  std::array<uint16_t, pc::kTextCols * pc::kTextRows> text_{};
  int cursor_row_ = pc::kTextRows, cursor_col_ = pc::kTextCols;  // off the screen: none shown
};

}  // namespace vexa::posix

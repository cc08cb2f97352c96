// A POSIX PC whose mouse driver answers from the shared driver state: the calls every host with
// a pointer answers alike. A host feeds mouse_ its input and reads that input first where the
// driver's answers must be current (read_mouse_input); the calls the program makes of a DOS
// driver that change nothing here do nothing.
#pragma once
#include "hosts/posix/mouse_driver_state.h"
#include "hosts/posix/posix_pc.h"

namespace vexa::posix {

class MousePc : public PosixPc {
 public:
  explicit MousePc(bool no_mouse) : no_mouse_(no_mouse) {}

  bool mouse_installed() override { return !no_mouse_; }
  // Limits of the whole screen, the pointer in its middle and hidden, the default mickey ratio.
  bool mouse_reset() override {
    if (no_mouse_) return false;
    mouse_.reset();
    show_count_ = -1;
    mouse_.mickeys_x = MouseDriverState::kDefaultMickeysX;
    mouse_.mickeys_y = MouseDriverState::kDefaultMickeysY;
    mouse_set_position(pc::kScreenWidth / 2, pc::kScreenHeight / 2);
    return true;
  }
  void mouse_show() override {
    if (show_count_ < 0) ++show_count_;
  }
  void mouse_hide() override { --show_count_; }
  void mouse_state(int* x, int* y, int* buttons) override {
    read_mouse_input();
    *x = mouse_.x;
    *y = mouse_.y;
    *buttons = mouse_.buttons;
  }
  void mouse_set_position(int x, int y) override { mouse_.set_position(x, y); }
  int mouse_presses(int button, int* x, int* y) override {
    if (button < 0 || button > 1) return 0;
    read_mouse_input();
    return mouse_.take_presses(button, x, y);
  }
  void mouse_set_x_limits(int min, int max) override { mouse_.set_x_limits(min, max); }
  void mouse_set_y_limits(int min, int max) override { mouse_.set_y_limits(min, max); }
  void mouse_set_pointer(int hot_x, int hot_y, const uint16_t screen_mask[16],
                         const uint16_t cursor_mask[16]) override {
    mouse_.set_pointer(hot_x, hot_y, screen_mask, cursor_mask);
  }
  void mouse_set_event_handler(int event_mask, pc::MouseEventHandler handler) override {
    mouse_.set_event_handler(event_mask, handler);
  }
  void mouse_light_pen_off() override {}
  void mouse_set_mickey_ratio(int horizontal, int vertical) override {
    mouse_.set_mickey_ratio(horizontal, vertical);
  }
  void mouse_set_double_speed(int) override {}
  void mouse_save_state() override {}
  void mouse_restore_state() override {}

 protected:
  // Takes in the host's input that has arrived, so that the driver's state is current.
  virtual void read_mouse_input() {}

  // Whether the pointer is on the screen: the driver's counter at 0 and a shape given.
  bool pointer_shown() const { return !no_mouse_ && show_count_ == 0 && mouse_.shape_set; }

  const bool no_mouse_;
  MouseDriverState mouse_;
  int show_count_ = -1;  // the driver's pointer counter: shown when 0
};

}  // namespace vexa::posix

// The keyboard buffer of a host with a user at it: the keys typed wait here, each with whether
// Shift was held, until the program reads them; a key typed into a full buffer is lost.
#pragma once
#include <cstddef>
#include <deque>

namespace vexa::posix {

class KeyBuffer {
 public:
  static constexpr size_t kSize = 16;  // the BIOS keyboard buffer holds 15 keys

  void push(int key, bool shift) {
    if (keys_.size() < kSize) keys_.push_back({key, shift});
  }
  bool empty() const { return keys_.empty(); }
  bool full() const { return keys_.size() >= kSize; }
  void clear() { keys_.clear(); }
  // The oldest key, or 0 when none waits; shift_held() then tells whether Shift was held for it.
  int take() {
    if (keys_.empty()) return 0;
    const Typed k = keys_.front();
    keys_.pop_front();
    last_shift_ = k.shift;
    return k.key;
  }
  bool shift_held() const { return last_shift_; }

 private:
  struct Typed {
    int key;
    bool shift;
  };
  std::deque<Typed> keys_;
  bool last_shift_ = false;
};

}  // namespace vexa::posix

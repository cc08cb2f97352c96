// The PC timer of a host on the system's steady clock: about 18.2 ticks a second (1193182 Hz
// divided by 65536, 54.9 ms), each running the tick handler at the safe point that asks for
// the ticks due. After a long stall only a few ticks are made up; the clock then starts afresh.
#pragma once
#include <chrono>

#include "pc/pc.h"

namespace vexa::posix {

class TickClock {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kTickPeriod = std::chrono::nanoseconds(54925493);
  static constexpr int kMaxCatchUpTicks = 4;

  TickClock() : next_tick_(Clock::now() + kTickPeriod) {}

  void set_handler(pc::TickHandler handler) { handler_ = handler; }
  bool due(Clock::time_point now = Clock::now()) const { return now >= next_tick_; }
  // How long until the next tick (negative once it is due), in whole milliseconds.
  std::chrono::milliseconds left() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(next_tick_ - Clock::now());
  }
  // Runs the handler once for each tick due.
  void run_due_ticks() {
    const Clock::time_point now = Clock::now();
    int n = 0;
    while (now >= next_tick_ && n < kMaxCatchUpTicks) {
      next_tick_ += kTickPeriod;
      ++n;
      if (handler_) handler_();
    }
    if (now >= next_tick_) next_tick_ = now + kTickPeriod;
  }

 private:
  pc::TickHandler handler_ = nullptr;
  Clock::time_point next_tick_;
};

}  // namespace vexa::posix

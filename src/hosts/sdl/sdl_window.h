// The desktop window: shows the 640x200 picture at a 4:3 aspect (as a CGA monitor did),
// centred with black borders, scaled with sharp and even pixels (hosts/sdl/picture_scale.h)
// into the window surface; only the part of the picture that changed is scaled again.
#pragma once
#include <SDL.h>

#include "hosts/sdl/picture_scale.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace vexa::sdl {

// A region of the 640x200 picture, bounds inclusive.
struct Region {
  int x0, y0, x1, y1;
};

class Window {
 public:
  ~Window();
  // False (with SDL's reason in `error`) when no window can be opened.
  bool open(const char* title, const char** error);
  // Shows `frame` (640x200, 0xAARRGGBB); `changed` is the part that differs from the last
  // frame shown. After a resize or an expose the whole window is drawn anyway.
  void present(const uint32_t* frame, const Region& changed);
  void invalidate() { full_redraw_ = true; }
  void toggle_fullscreen();
  // Shows `note` after the title for four seconds (the name a screenshot was saved under,
  // where a paste stopped).
  void show_title_note(const std::string& note);
  // Puts the plain title back once the note's time is up.
  void expire_title_note();
  // Screen pixel under a window position, clamped to the screen.
  void to_screen(int wx, int wy, int* sx, int* sy) const;
  // The window position lies on the picture (not on the borders beside it).
  bool inside_picture(int wx, int wy) const;
  // Size of the picture in window points.
  void picture_size(int* w, int* h) const;
  SDL_Window* handle() const { return window_; }
  // The descriptor of the connection to the X server when the window is an X11 window, else -1.
  int x11_connection() const;

 private:
  SDL_Rect picture_rect(int w, int h) const;  // the 4:3 picture within a w x h area
  void layout_for(SDL_Surface* surface);
  bool x11_without_window_manager() const;

  SDL_Window* window_ = nullptr;
  std::string title_;
  bool note_shown_ = false;
  std::chrono::steady_clock::time_point note_until_{};
  // Full screen granted by the window manager, or made by hand without one (the windowed
  // place and size kept to go back to).
  enum class FullScreen { kOff, kByWindowManager, kByHand };
  FullScreen fullscreen_ = FullScreen::kOff;
  SDL_Rect windowed_{};
  bool full_redraw_ = true;
  // The picture's place in the surface and how its pixels cover the surface's there, for
  // the current surface size; the scaled picture, kept so that a change scales only its part.
  int layout_w_ = -1, layout_h_ = -1;
  SDL_Rect dst_{};
  ScaleAxis cols_, rows_;
  std::vector<uint32_t> scaled_;
};

}  // namespace vexa::sdl

// The desktop window: shows the 640x200 picture at a 4:3 aspect (as a CGA monitor did),
// centred with black borders, scaled by whole source pixels (crisp, no filtering) straight
// into the window surface; only the part of the picture that changed is copied again.
#pragma once
#include <SDL.h>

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

  SDL_Window* window_ = nullptr;
  std::string title_;
  bool note_shown_ = false;
  std::chrono::steady_clock::time_point note_until_{};
  bool fullscreen_ = false;
  bool full_redraw_ = true;
  // Output columns and rows of each picture pixel for the current surface size: picture
  // column x covers surface columns col_start_[x] to col_start_[x + 1] - 1.
  int layout_w_ = -1, layout_h_ = -1;
  SDL_Rect dst_{};
  std::vector<int> col_start_, row_start_;
  std::vector<uint32_t> line_;
};

}  // namespace vexa::sdl

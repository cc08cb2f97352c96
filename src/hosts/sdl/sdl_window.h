// The desktop window: shows the 640x200 picture at a 4:3 aspect (as a CGA monitor did),
// centred with black borders, sharply scaled; maps between window and screen pixels.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace vexa::sdl {

class Window {
 public:
  ~Window();
  // False (with SDL's reason in `error`) when no window can be opened.
  bool open(const char* title, const char** error);
  void present(const uint32_t* frame);
  void toggle_fullscreen();
  // Screen pixel under a window position, clamped to the screen.
  void to_screen(int wx, int wy, int* sx, int* sy) const;
  // Window position at the centre of a screen pixel.
  void to_window(int sx, int sy, int* wx, int* wy) const;
  SDL_Window* handle() const { return window_; }
  uint32_t id() const { return window_ ? SDL_GetWindowID(window_) : 0; }

 private:
  SDL_Rect picture_rect() const;  // in window coordinates
  bool ensure_scaled_texture(int w, int h);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* screen_ = nullptr;  // 640x200, copied into scaled_ without filtering
  SDL_Texture* scaled_ = nullptr;  // whole multiple of 640x200, filtered down to the window
  int scaled_w_ = 0, scaled_h_ = 0;
  bool fullscreen_ = false;
};

}  // namespace vexa::sdl

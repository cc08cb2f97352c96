#include "hosts/web/web_exports.h"

#include <emscripten.h>

#include <string>

#include "hosts/web/web_pc.h"
#include "shell/host_view.h"

namespace vexa::web {
namespace {

WebPc* g_pc = nullptr;
// What the last call that returns text returned; valid until the next such call.
std::string g_text;

// Modifier bits as the page passes them.
constexpr int kShift = 1, kCtrl = 2, kAlt = 4;
constexpr char kDark = '#', kLight = '.';
constexpr char kFirstPrintable = ' ', kLastAscii = '~', kUnprintable = ' ';

const char* give(std::string text) {
  g_text = std::move(text);
  return g_text.c_str();
}

}  // namespace

void set_page_pc(WebPc* pc) { g_pc = pc; }

}  // namespace vexa::web

using vexa::web::g_pc;

extern "C" {

EMSCRIPTEN_KEEPALIVE int vexa_key_down(const char* key, int mods) {
  using namespace vexa::web;
  return g_pc && g_pc->key_down(key, mods & kShift, mods & kCtrl, mods & kAlt) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void vexa_type_key(int key, int shift) {
  if (g_pc) g_pc->type_key(key, shift != 0);
}

EMSCRIPTEN_KEEPALIVE void vexa_paste(const char* text) {
  if (g_pc) g_pc->paste(text);
}

EMSCRIPTEN_KEEPALIVE void vexa_pointer_move(int x, int y, int dx, int dy) {
  if (g_pc) g_pc->pointer_moved(x, y, dx, dy);
}

EMSCRIPTEN_KEEPALIVE void vexa_pointer_button(int button, int down, int x, int y) {
  if (g_pc) g_pc->pointer_button(button, down != 0, x, y);
}

EMSCRIPTEN_KEEPALIVE int vexa_save_for_page() { return g_pc ? g_pc->save_for_page() : 0; }

EMSCRIPTEN_KEEPALIVE void vexa_request_quit() {
  if (g_pc) g_pc->request_quit();
}

// 1 when the program waits for a key with none left to read.
EMSCRIPTEN_KEEPALIVE int vexa_idle() { return g_pc && g_pc->idle() ? 1 : 0; }
// How many times the program has waited for input so far.
EMSCRIPTEN_KEEPALIVE int vexa_waits() { return g_pc ? static_cast<int>(g_pc->waits()) : 0; }
EMSCRIPTEN_KEEPALIVE int vexa_calculator_running() { return g_pc && g_pc->calculator_running() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int vexa_video_mode() { return g_pc ? static_cast<int>(g_pc->video_mode()) : 0; }

// The calculator's text shadow: 8 lines of 16 characters, as the headless host's {text}.
EMSCRIPTEN_KEEPALIVE const char* vexa_calculator_text() {
  return vexa::web::give(vexa::host_view::calculator_text());
}

// The LCD memory: 64 lines of 96 characters, '#' for a dark pixel and '.' for a light one.
EMSCRIPTEN_KEEPALIVE const char* vexa_lcd_rows() {
  using namespace vexa::host_view;
  std::string rows;
  for (int y = 0; y < kLcdHeight; ++y) {
    for (int x = 0; x < kLcdWidth; ++x) rows += lcd_pixel(x, y) ? vexa::web::kDark : vexa::web::kLight;
    rows += '\n';
  }
  return vexa::web::give(std::move(rows));
}

// Everything the program wrote to the console in this run (the start-up and exit messages).
EMSCRIPTEN_KEEPALIVE const char* vexa_console_text() {
  return vexa::web::give(g_pc ? g_pc->console_text() : std::string());
}

// The 80x25 text screen (the utility screen) as 25 lines of its ASCII characters (the box
// lines and other characters as blanks).
EMSCRIPTEN_KEEPALIVE const char* vexa_text_screen() {
  std::string lines;
  if (g_pc) {
    const uint16_t* cells = g_pc->text_cells();
    for (int r = 0; r < vexa::pc::kTextRows; ++r) {
      for (int c = 0; c < vexa::pc::kTextCols; ++c) {
        const char ch = static_cast<char>(cells[r * vexa::pc::kTextCols + c] & 0xFF);
        lines += ch >= vexa::web::kFirstPrintable && ch <= vexa::web::kLastAscii ? ch : vexa::web::kUnprintable;
      }
      lines += '\n';
    }
  }
  return vexa::web::give(std::move(lines));
}

// The centre of a named face key in the current view as "x y", or "" when it is not shown.
EMSCRIPTEN_KEEPALIVE const char* vexa_face_key(const char* name) {
  int x, y;
  if (!vexa::host_view::face_key_centre(name, &x, &y)) return vexa::web::give("");
  return vexa::web::give(std::to_string(x) + " " + std::to_string(y));
}

}  // extern "C"

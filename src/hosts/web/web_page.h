// The page around the program: the calls the web host makes into its JavaScript
// (vexa_page.js). Each is one step the browser does for the host: show a frame, sleep until
// input, hand a file to the user, keep the files in IndexedDB.
#pragma once
#include <cstdint>
#include <string>

namespace vexa::web {

// Shows a 640x200 frame of RGBA pixels on the canvas.
void page_present(const uint8_t* rgba);
// Returns to the browser until input arrives or `ms` milliseconds have passed.
void page_wait(int ms);
// Returns to the browser once, so that it delivers the input and draws the canvas.
void page_yield();
// Offers bytes to the user as a download under `name`.
void page_download(const std::string& name, const uint8_t* bytes, int count, const char* mime);
// Offers a picture (RGBA pixels) as a PNG download under `name`; the browser encodes it.
void page_download_png(const std::string& name, const uint8_t* rgba, int width, int height);
// Puts text on the browser's clipboard (where the browser allows it).
void page_set_clipboard(const std::string& text);
// The calculator's folder changed: its files are written to IndexedDB soon.
void page_files_changed();
// Writes the calculator's folder to IndexedDB now.
void page_store_files();
// A short tone (the PC's bell).
void page_bell();
// Tells the page what the program is doing: 0 starting, 1 running, 2 ended.
void page_state(int state);
// Whether a memory file the user loaded into the page waits to be placed.
bool page_has_loaded_memory();
// Takes a memory file the user loaded into the page and places it as `name`; false when
// none waits.
bool page_take_loaded_memory(const std::string& name);

}  // namespace vexa::web

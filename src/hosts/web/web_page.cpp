/*
 * Passes the host's requests on to the page's JavaScript object, Module.vexaPage. Text crosses as
 * a pointer to a terminated string that the JavaScript side decodes, and pixels or file bytes as
 * an address in the program's memory. Waiting and yielding suspend the program; the other calls
 * give the browser no turn before they return.
 */
#include "hosts/web/web_page.h"

#include <emscripten.h>

namespace vexa::web {
namespace {

EM_JS(void, js_present, (const uint8_t* rgba), { Module.vexaPage.present(rgba); });
// While the promise is pending the C++ stack stays suspended and browser events can call the
// exported functions, so a caller must expect keys, pointer and quit state to have changed on
// return.
EM_ASYNC_JS(void, js_wait, (int ms), { await Module.vexaPage.wait(ms); });
EM_ASYNC_JS(void, js_yield, (), { await Module.vexaPage.yieldOnce(); });
// The slice copies the bytes out of the program's memory, so the caller may free its buffer once
// this returns.
EM_JS(void, js_download, (const char* name, const uint8_t* bytes, int count, const char* mime), {
  Module.vexaPage.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + count), UTF8ToString(mime));
});
// Four bytes a pixel: a 640x200 picture copies 512000 bytes.
EM_JS(void, js_download_png, (const char* name, const uint8_t* rgba, int width, int height), {
  Module.vexaPage.downloadPng(UTF8ToString(name), HEAPU8.slice(rgba, rgba + width * height * 4), width, height);
});
EM_JS(void, js_set_clipboard, (const char* text), { Module.vexaPage.setClipboard(UTF8ToString(text)); });
EM_JS(void, js_files_changed, (), { Module.vexaPage.filesChanged(); });
EM_JS(void, js_store_files, (), { Module.vexaPage.storeFiles(); });
EM_JS(void, js_bell, (), { Module.vexaPage.bell(); });
EM_JS(void, js_state, (int state), { Module.vexaPage.setState(state); });
EM_JS(int, js_has_loaded_memory, (), { return Module.vexaPage.hasLoadedMemory() ? 1 : 0; });
EM_JS(int, js_take_loaded_memory, (const char* name), {
  return Module.vexaPage.takeLoadedMemory(UTF8ToString(name)) ? 1 : 0;
});

}  // namespace

void page_present(const uint8_t* rgba) { js_present(rgba); }
void page_wait(int ms) { js_wait(ms); }
void page_yield() { js_yield(); }
void page_download(const std::string& name, const uint8_t* bytes, int count, const char* mime) {
  js_download(name.c_str(), bytes, count, mime);
}
void page_download_png(const std::string& name, const uint8_t* rgba, int width, int height) {
  js_download_png(name.c_str(), rgba, width, height);
}
void page_set_clipboard(const std::string& text) { js_set_clipboard(text.c_str()); }
void page_files_changed() { js_files_changed(); }
void page_store_files() { js_store_files(); }
void page_bell() { js_bell(); }
void page_state(int state) { js_state(state); }
bool page_has_loaded_memory() { return js_has_loaded_memory() != 0; }
bool page_take_loaded_memory(const std::string& name) { return js_take_loaded_memory(name.c_str()) != 0; }

}  // namespace vexa::web

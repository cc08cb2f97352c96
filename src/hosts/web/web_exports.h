// The functions the page's JavaScript calls: input as it arrives, the memory saved when the
// page is hidden, and what the tests read back (the calculator's text, the LCD, the state).
#pragma once

namespace vexa::web {

class WebPc;
// The PC the exports reach.
void set_page_pc(WebPc* pc);

}  // namespace vexa::web

// Switching the LCD between the text screen and the graph for the commands of a statement
// (home screen or program).
#pragma once

namespace vexa {

// Back to the text screen: if the LCD shows the graph (flag 3.3) the kept home screen is put
// back and the text redrawn from it (text_screen_return: 3.3 cleared, shadow and scrolling on,
// the busy mark while the core is busy). The blinking cursor is hidden either way.
void return_to_text_screen();

}  // namespace vexa

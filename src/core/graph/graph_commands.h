// What the rest of the core asks of the graph module: the drawing and screen commands of
// statements, the statistics plots, the graph a command shows and the graph cursor.
#pragma once
#include <cstdint>

namespace vexa::graph {

// Token handlers (eval/token_handlers.h): each is called with its command token just read,
// reads its own arguments and ends the statement.
// Line(, PT-On(, PT-Off(, PT-Chg(, DrawF, Shade(, ClrDraw, ClrHome, DispHome, DispGraph.
bool drawing_command(uint8_t token);

// Hist, Scatter, xyLine: the statistics plots, once the statement is known to hold the
// command alone.
void statistics_plot(uint8_t token);

// Makes the graph current for a command of a statement: unless the LCD already shows the
// graph, the cursor is hidden, the home screen kept (saved_home.h), flag 3.3 set and 4.2
// cleared (text output no longer updates the shadow); then show_graph_picture (redraw.h):
// redrawn when dirty, copied into the LCD, the busy mark shown.
void show_graph();

// The graph cursor (display/cursor.h). cursor_blink inverts the mark named by the low three
// bits of the graph state at the cursor; cursor_steady draws, on cursor_enable, the rectangle
// of the second Box corner or the line of the second Line point with mark 5 at the first one,
// then the mark of the state's high nibble at the cursor. Each toggles flags::kCursorShown
// when it draws.
void cursor_blink();
void cursor_steady();

}  // namespace vexa::graph

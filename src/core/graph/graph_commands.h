// What the rest of the core asks of the graph module: the drawing and screen commands of
// statements, the statistics plots, the graph shown by GRAPH and the graph cursor.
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

// The graph screen's picture: redrawn when the graph is dirty, then shown on the LCD.
void show_graph();

// The graph cursor (display/cursor.h): invert the blinking mark, if any, and draw the steady
// marks when the cursor is enabled over the graph.
void cursor_blink();
void cursor_steady();

}  // namespace vexa::graph

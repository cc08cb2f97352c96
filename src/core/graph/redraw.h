// The graph redraw and the bookkeeping that decides when one is needed: flag 3.0 (the graph
// is out of date) and tag bit 1 of every variable the last redraw read.
#pragma once

namespace vexa {

// Full redraw into the picture and the LCD. The range is validated first (compute_scales,
// the ticks, in parametric mode the T count): a range error 0x11 leaves the range, the
// scales, the picture and the LCD as they were. Then the picture and the LCD are cleared, the
// axes drawn, the scale and span of this graph kept (0x06CF, 0x06D7), tag bit 1 cleared on
// every variable a graph can read, and the selected functions (function mode Y1-Y4,
// parametric mode the pairs whose X component is selected) plotted with flag 3.1 set, so that
// every variable they read gets tag bit 1. At the end the tags of X and Y (and T) are cleared
// again and flag 3.0 cleared; after a break request the graph stays out of date. Either way
// the range variables the graph depends on are tagged, flag 3.1, the trace flag and the graph
// screen's state are cleared and the busy mark's corner is taken from the picture. The busy
// flag (6.0) is set during the plot, so that the shell turns ESC into a break request. Other
// errors of a function stop the redraw with the graph still out of date. Returns false when a
// break request stopped it.
bool graph_redraw();

// The checks graph_redraw makes before it draws anything (error 0x11): the scales, the tick
// counts, in parametric mode the T count. Stores the scales.
void check_graph_range();

// Pans the function-mode graph 8 columns right (or left) for the trace: Xmin moves by 8
// pixel widths (rounded to 10 digits), Xmax := Xmin + the span of the last graph; the scale
// stays the last graph's. The picture moves one byte per row the other way, the vacated
// columns and the two next to them (86-95, or 0-9) are cleared and the axes, ticks, grid and
// the selected functions drawn again there (flag 3.7 set while it draws, 3.6 telling a left
// pan). A break request stops it with the graph out of date; otherwise the graph is current.
// Returns the cursor column to continue from (88, or 7). Errors of the range store (0x96) or
// of its check (0x11) come before anything is drawn.
int graph_pan(bool right);

// Makes the LCD show the current graph: redraws it when flag 3.0 is set, copies the picture
// into the LCD and shows the busy mark. The graph screen and every command that shows the
// graph call this after switching the LCD to the graph (saving the home screen, flag 3.3).
void show_graph_picture();

}  // namespace vexa

// The axes, their tick marks and the grid, drawn into the graph picture.
#pragma once
#include <bitset>

#include "core/graph/pixels.h"

namespace vexa {

// Where the axes, ticks and grid go, worked out before anything is drawn.
struct AxesPlan {
  bool x_axis;     // the x axis (y = 0) lies in the range
  int x_axis_row;  // its pixel row
  int x_tick_row;  // the row of the x ticks: next to the axis, or the bottom / top edge
  bool y_axis;
  int y_axis_column;
  int y_tick_column;
  std::bitset<kGraphColumns> x_ticks;  // columns of the x ticks (every column for a full line)
  std::bitset<kGraphRows> y_ticks;     // rows of the y ticks
};

// Computes the scales (95/63, validating the range: error 0x11) and the positions of axes and
// ticks: a tick at every multiple k x |Xscl| in the range (at most 9999 along an axis, error
// 0x11 beyond), none for a zero spacing, and a full tick line for a spacing narrower than a
// pixel; the same for y with Yscl. Draws nothing. X: W1-W5.
AxesPlan plan_axes();

// Sets the pixels of the axes, ticks and, with Grid On (flag 2.3), the grid points (every
// pair of an x tick column and a y tick row) in columns first..last, into the picture and the
// LCD.
void paint_axes(const AxesPlan& plan, int first_column, int last_column);

// plan_axes, then paint_axes over all columns.
void draw_axes();

}  // namespace vexa

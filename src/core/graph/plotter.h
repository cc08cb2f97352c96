// Plotting of functions: the walk over columns or T values, the points and their segments.
#pragma once

namespace vexa {

// The texts of one plotted curve: a function of X (function mode), or the X and Y components
// of a parametric pair.
struct PlotCurve {
  int number;          // function number, kept at RAM 0x10B9 while the curve is plotted
  int x_start, x_end;  // parametric X component
  int y_start, y_end;  // the function, or the parametric Y component
};

struct PlotRun {
  bool parametric;
  bool simultaneous;  // every curve at each step in turn, instead of one curve after another
  int steps;          // function mode: column steps (columns 0, Xres, ..., steps x Xres);
                      // parametric mode: the number of T values
  int xres;
  int first_column;   // function mode: only the columns first..last are plotted
  int last_column;
};

// One curve over all the columns of function mode with Xres `xres`, sequential.
PlotRun function_plot_run(int xres);

// The run of a whole plot in the current mode: flag 2.0 and 2.2, Xres and its columns, or the
// T count (error 0x11 from t_value_count).
PlotRun full_plot_run();

// Plots the curves. Function mode: X := the column's x, Y := the function's value; parametric
// mode: T := T_k (stopping early where T_k passes Tmax), X and Y := the components' values.
// Each new point (X, Y) goes to point 1 of the point buffer with the curve's previous point
// as point 2 (none before its first point): connected mode (flag 2.1 clear) draws the
// segment between them, dot mode the new point alone. The step index is kept at RAM 0x10BB.
// After every point the tick check runs and the break request (flag 5.4) is tested: false when
// it stopped the plot, true at the end.
bool plot_curves(const PlotCurve* curves, int count, const PlotRun& run);

}  // namespace vexa

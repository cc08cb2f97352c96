// The value of a Y= function (or of an expression plotted like one) at the current X or T.
#pragma once

namespace vexa {

// Function numbers: Y1-Y4 are 0-3, the parametric pairs X1t, Y1t ... X3t, Y3t are 4-9.
inline constexpr int kFirstParamFunction = 4;

// Evaluates function n's text and stores the value at RAM offset `dest` (with the store
// rules of a variable), or marks `dest` undefined (tag bit 0 set, the value kept) when the
// evaluation had no value: errors 0x81-0x85 and break 0x93 inside it, no value, or a matrix.
// Every other error is raised again. After a successful evaluation error 0x97 is raised when
// the text stored into Y or, for a parametric component, read X while the graph is drawn.
void evaluate_function(int n, int dest);

// The same for the token text [start, end); `refuse_x` makes reading X an error 0x97 (the
// rule of the parametric components).
void evaluate_plotted_text(int start, int end, int dest, bool refuse_x);

// RAM offsets of function n's text.
int function_text_start(int n);
int function_text_end(int n);

}  // namespace vexa

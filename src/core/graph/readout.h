// The graph screen's read-out: the cursor's coordinates in the small font along the bottom of
// the LCD, drawn into the LCD only (the picture keeps the graph).
#pragma once

namespace vexa {

// X= and Y= from the variables X and Y on the bottom pixel rows (Y from column 48); with Polar
// (flag 2.4) R= and theta= instead, converted from X and Y into R and theta as R>P( does,
// unless the last graph read R or theta, X or Y is undefined or the conversion fails. While a
// parametric trace is active T= on the six rows above. An undefined value shows its label and
// equals sign only. X: W1-W4.
void show_readout();

}  // namespace vexa

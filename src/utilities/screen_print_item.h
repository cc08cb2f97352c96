// PRINT SCREEN: items 21 to 23 of the utility screen send a picture to the printer as
// bit-image bands (screen_print.h).
#pragma once

namespace vexa {

// Item 21 (the calculator picture with its display), 22 (the display, small) or 23 (the
// display, large): the printer check, the print, and the retry after a printer error, which
// prints the whole picture again.
void print_screen(int item);

}  // namespace vexa

// PRINT MEMORY CONTENTS: items 1 to 18 of the utility screen, each a text report of part of
// the calculator's memory on the printer.
#pragma once

namespace vexa {

// Runs report item 1-18: its prompt (items 5 and 16), the editor check, the printer check,
// the report, and the retry after a printer error, which prints the whole report again.
void print_report(int item);

}  // namespace vexa

// A matrix pasted as Ctrl+C copies it (one row a line, each row in brackets, the elements
// after blanks): typed into the matrix editor as a user types it there.
#pragma once
#include <string>

namespace vexa {

// True when `text` is such a matrix of 1 to 6 rows and columns, every row as long; *entries is
// then what the editor is given from its row count on: the rows, the columns, then each
// element in row-major order, each followed by a line break (ENTER).
bool matrix_entries(const std::string& text, std::string* entries);

}  // namespace vexa

// The screens made of value-field rows under a title (RANGE, zoom factors): what they do alike
// on entering, on leaving and at the keys. Each screen brings its own drawing, the store of
// its open row, the move between its rows and the reopening of the current row.
#pragma once
#include <cstdint>

namespace vexa {

struct ValueScreen {
  // Draws the title and the rows on the cleared screen (text cursor at home), then opens the
  // first row.
  void (*draw)();
  // Stores the open field's value in the row's variable when the field was changed.
  void (*store_row)();
  // Leaves the open row for the one `step` rows further down (up when negative).
  void (*move)(int step);
  // Opens the row being edited again where it stands on the screen.
  void (*reopen_row)();
};

// The fresh start of a value-field screen: cursor off, text shadow on, no scrolling, insert
// mode and inverse video off, the screen cleared with the text cursor at home.
void value_screen_start();
// Resumes a suspended screen, or draws it afresh with the first row open.
void value_screen_enter(const ValueScreen& screen);
// Stores the open row; an error in the store is dropped, as the screen is going away.
void value_screen_leave(const ValueScreen& screen);
// ENTER and DOWN move down, UP moves up, the way back from the error menu reopens the row;
// any other key goes to the value field.
void value_screen_key(const ValueScreen& screen, uint8_t key);

}  // namespace vexa

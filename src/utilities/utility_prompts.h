// What the utilities say and ask in the message area: each item's first message, the
// identifier and variable prompts and their input loop, the message boxes (warnings, file
// errors, the disk error box) and the retry question after a disk error.
#pragma once
#include <initializer_list>
#include <string>

namespace vexa {

// The first message of an item 1-25: the PRINTING message of a report or screen print, or
// the identifier prompt of the items that ask for one.
void show_item_start(int item);
// "PRINTING...", `title` at row 19 column 50 and "Please Wait.".
void show_printing(const char* title);
// A progress line at row 17 column 44 ("Saving TIFF file...") and "Please Wait." at row 22.
void show_progress(const char* text);

// The identifier prompt's input loop: letters (made upper case), "@" for theta and, when
// allowed, digits. The result is the chosen character, or 0 when the user cancels.
char read_identifier(bool digits_allowed);

struct BoxText {
  int row, col;
  const char* text;
};
// Clears the message area, writes the texts, beeps and waits for a key or a click; the
// result is the key (27 for ESC or the right button).
int show_box(std::initializer_list<BoxText> texts);

// The warnings when an editor holds the data an item needs.
enum class EditorWarning { kPrintPrograms, kPrintFunctions, kAccessPrograms };
void show_editor_warning(EditorWarning which);

// The file boxes. The file-exists box's result is true when the user chose to replace.
bool ask_replace_file(const std::string& name);
void show_cannot_create(const std::string& name);
void show_disk_full(const std::string& name);
// The box for the recorded critical error, then the retry question: 0 retry, -1 cancel.
int ask_disk_retry();

}  // namespace vexa

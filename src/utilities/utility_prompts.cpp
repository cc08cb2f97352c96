/*
 * Writes the utility screen's messages and collects the answers to them. show_item_start comes
 * first for an item and leaves either a printing message or a prompt with a highlighted identifier
 * cell, which read_identifier then edits in place. The warning and file boxes go through show_box,
 * which clears the message area itself. The prompts and the printing and progress messages do not
 * clear it, so they rely on the caller or on padded text to remove what stood there.
 */
#include "utilities/utility_prompts.h"

#include <cctype>

#include "pc/pc.h"
#include "shell/console.h"
#include "shell/disk_error.h"
#include "shell/mouse_input.h"
#include "shell/shell_state.h"
#include "utilities/utility_layout.h"
#include "utilities/utility_text.h"

namespace vexa {
namespace {

// The trailing blanks overwrite the longer prompt lines on rows 17 and 22 when this message
// follows a prompt.
constexpr const char* kPrinting = "PRINTING...                     ";
constexpr const char* kPleaseWait = "        Please Wait.            ";
constexpr int kTitleRow = 19, kTitleColumn = 50;
// Sample names start here so that their sixth character falls on kIdentifierColumn: in
// "VEXA_1.PRG" the V is at 55 and the 1 at 60, and in "Var  A" the A is at 60.
constexpr int kNameColumn = 55;
// "ERROR opening file:" fills columns 44 to 62, so the name follows after one blank. A
// 12-character name ends at column 75, still inside the message area.
constexpr int kFileNameColumn = 64;
constexpr const char* kAnyKey = "Press any key to continue.";

// Titles of the PRINTING message of each item (empty: the item asks for an identifier).
constexpr const char* kReportTitles[kItemCount + 1] = {
    "",
    "Function Y =",
    "Function RANGES",
    "Parametric Y =",
    "Parametric RANGES",
    "",
    "All PROGRAMS",
    "Stat {X} Values",
    "Stat {Y} Values",
    "Stat {X,Y} Values",
    "Stat RESULTS",
    "Matrix [A] Elements",
    "Matrix [B] Elements",
    "Matrix [C] Elements",
    "All Matrix Elements",
    "Matrix DIMENSIONS",
    "",
    "All VARIABLES",
    "MODE Settings",
    "",
    "",
    "KEYBOARD/DISPLAY screen",
    "DISPLAY screen (small)",
    "DISPLAY screen (large)",
    "",
    "",
};

struct IdentifierPrompt {
  int item;
  const char* line3;
  const char* name;
  const char* last;
};
constexpr IdentifierPrompt kPrompts[] = {
    {5, "of the program to print :", "PRGM_1", "Press Enter to start printing."},
    {19, "of the program to import :", "VEXA_1.PRG", "Press Enter to load the file."},
    {20, "of the program to export :", "VEXA_1.PRG", "Press Enter to save the file."},
    {24, "to name your TIFF file :", "VEXA_1.TIF", "Press Enter to save the file."},
    {25, "to name your POSTSCRIPT file :", "VEXA_1.EPS", "Press Enter to save the file."},
};
constexpr int kVariableItem = 16;

// The highlight has to come last, because put_text writes the normal attribute over the identifier
// cell.
void show_identifier_prompt(const IdentifierPrompt& p) {
  put_text(17, 44, "Please enter the identifier");
  put_text(18, 45, "(0 - 9, A - Z, or @ for theta)");
  put_text(19, 45, p.line3);
  put_text(20, kNameColumn, p.name);
  put_text(22, 44, p.last);
  park_text_cursor();
  highlight(kHighlightIdentifier);
}

void show_variable_prompt() {
  put_text(17, 44, "Please enter the variable name ");
  put_text(18, 45, "(A to Z, or @ for theta) that");
  put_text(19, 45, "you would like printed :");
  put_text(20, kNameColumn, "Var  A");
  put_text(22, 44, "Press Enter to start printing.");
  park_text_cursor();
  highlight(kHighlightIdentifier);
}

int presses(int button) {
  if (!g_shell.has_mouse) return 0;
  int x = 0, y = 0;
  return pc::the_pc().mouse_presses(button, &x, &y);
}

}  // namespace

void show_printing(const char* title) {
  put_text(17, 44, kPrinting);
  put_text(kTitleRow, kTitleColumn, title);
  put_text(22, 44, kPleaseWait);
  park_text_cursor();
}

void show_progress(const char* text) {
  put_text(17, 44, text);
  put_text(22, 44, kPleaseWait);
  park_text_cursor();
}

void show_item_start(int item) {
  if (item < 1 || item > kItemCount) return;
  // Items with a prompt must return before the title lookup, since their titles are empty. Item 5
  // finds its prompt here, item 16 takes the variable prompt, and item 7 falls through to "Stat
  // {X} Values".
  for (const IdentifierPrompt& p : kPrompts)
    if (p.item == item) return show_identifier_prompt(p);
  if (item == kVariableItem) return show_variable_prompt();
  show_printing(kReportTitles[item]);
}

char read_identifier(bool digits_allowed) {
  discard_presses();
  // Not drawn here: it must equal the character the prompt already shows, 1 in the file and
  // program names and A in "Var  A", because Enter alone accepts it.
  char current = digits_allowed ? '1' : 'A';
  for (;;) {
    int key = poll_key();
    // Cancelling leaves the cell highlighted; the next clear_message_area resets its attribute.
    if (key == kPcKeyEsc) return 0;
    if (key == pc::kKeyEnter) break;
    // Only ordinary characters count; extended keys are 256 x their scan code.
    if (key > 0 && key < 0x100) {
      unsigned char c = static_cast<unsigned char>(key);
      bool accepted = std::isalpha(c) || c == '@' || (digits_allowed && std::isdigit(c));
      // The limit at 0x80 keeps out accented letters that isalpha may accept in some locales.
      if (accepted && c < 0x80) {
        current = static_cast<char>(std::toupper(c));
        put_char(kIdentifierRow, kIdentifierColumn, current);
        highlight(kHighlightIdentifier);
      }
      continue;
    }
    // Waiting keys are used up before the mouse is looked at, and the loop sleeps only when there
    // is neither a key nor a press.
    if (key != 0) continue;
    if (presses(pc::kMouseLeft) > 0) break;
    if (presses(pc::kMouseRight) > 0) return 0;
    pc::the_pc().wait_for_event();
  }
  unhighlight(kHighlightIdentifier);
  return current;
}

int show_box(std::initializer_list<BoxText> texts) {
  clear_message_area();
  for (const BoxText& t : texts) put_text(t.row, t.col, t.text);
  park_text_cursor();
  beep();
  return wait_any_key();
}

void show_editor_warning(EditorWarning which) {
  // These defaults form the kPrintPrograms warning. kAccessPrograms replaces only the first line,
  // while kPrintFunctions replaces all three.
  const char* first = "WARNING.  You cannot print any";
  const char* second = "Program while you are currently";
  const char* third = "editing a program.";
  if (which == EditorWarning::kPrintFunctions) {
    first = "WARNING.  You cannot print the";
    second = "Y= list while you are currently";
    third = "editing the list.";
  } else if (which == EditorWarning::kAccessPrograms) {
    first = "WARNING.  You cannot access any";
  }
  show_box({{17, 44, first}, {18, 45, second}, {19, 45, third}, {22, 44, "Please press any key to continue."}});
}

bool ask_replace_file(const std::string& name) {
  // The box keeps only a pointer into name, which is enough because show_box has drawn the text
  // before it returns.
  int key = show_box({{17, 44, "ERROR opening file:"},
                      {17, kFileNameColumn, name.c_str()},
                      {18, 45, "This file already exists."},
                      {20, 44, "Press the ESC key to cancel the"},
                      {21, 45, "operation or any other key to"},
                      {22, 45, "replace the file."}});
  return key != kPcKeyEsc;
}

void show_cannot_create(const std::string& name) {
  show_box({{17, 44, "ERROR opening file:"},
            {17, kFileNameColumn, name.c_str()},
            {18, 45, "This file is a directory name"},
            {19, 45, "or is a read-only file."},
            {22, 44, kAnyKey}});
}

void show_disk_full(const std::string& name) {
  // This heading runs to column 70 and leaves too little room for a file name, so the name goes on
  // row 18.
  show_box({{17, 44, "ERROR writing data to file:"},
            {18, kNameColumn, name.c_str()},
            {19, 45, "The disk is full."},
            {22, 44, kAnyKey}});
}

int ask_disk_retry() {
  // Repeats the steps of show_box because the answer comes from ask_retry, not from any key. The
  // device bit selects only the heading; the second line comes from the critical error code in
  // both cases.
  clear_message_area();
  put_text(17, 44, (g_disk.device_error_word & kNonDiskDevice) ? "An Unknown ERROR Occurred:" : "A Disk ERROR Occurred:");
  put_text(18, 45, disk_error_text(g_disk.critical_error_code));
  put_text(21, 45, "Press the ESC key to cancel,");
  put_text(22, 45, " or R to retry the operation.");
  park_text_cursor();
  beep();
  return ask_retry();
}

}  // namespace vexa

// The gap buffer in which every token text is edited. The edit descriptor (RAM 0x0F13-0x0F1A)
// holds four offsets: edit start <= edit cursor <= gap end <= edit end. Tokens before the
// cursor lie below the gap, tokens after it from gap end to edit end; typing fills the gap.
// A descriptor that breaks this order (or leaves the RAM image) makes every operation fail.
#pragma once
#include <cstdint>

namespace vexa {

inline constexpr int kNoToken = -1;  // what edit_peek / edit_left / edit_right give on failure

// ---- Buffer primitives (none of them draws) ----
bool edit_descriptor_valid();
void edit_set(int start, int cursor, int gap_end, int end);
bool edit_at_start();
bool edit_at_end();
int edit_peek();   // the token after the cursor, or kNoToken at the end
int edit_left();   // moves one token across the gap to after it; the token or kNoToken
int edit_right();  // moves one token across the gap to before it; the token or kNoToken
bool edit_insert(uint8_t token);
bool edit_overwrite(uint8_t token);
bool edit_delete();
void edit_to_end();
void edit_to_start();
// Inserts the stored last entry at the cursor, printing each token, until it is used up or
// the gap is full.
void edit_recall_entry();
// Inserts the current regression equation at the cursor, printing each token.
void edit_insert_regeq();

// Number of tokens of the last entry (ram::kLastEntry, at most kLastEntryMax).
inline constexpr int kLastEntryMax = 127;
int last_entry_length();
// The home entry line holds no more tokens than the last-entry store, so that an entry that
// runs is always repeated, recalled and shown for go-to whole. The last byte of the 128-byte
// buffer stays unused.
inline constexpr int kEntryLineTokens = kLastEntryMax;
// The home entry line: the buffer from ram::kEntryLine for kEntryLineTokens tokens is all gap,
// flags::kNewEntryLine (new entry) set, insert mode and the ALPHA states cleared.
void start_entry_line();

// ---- Display-coupled operations ----
// Each ends insert mode and, when the cursor moved, hides the cursor and moves the text cursor
// with it; they return whether the cursor moved.
bool cursor_left();
bool cursor_right();
// Moves by one display line (16 columns) up or down.
void cursor_up();
void cursor_down();
// Prints the text after the cursor with scrolling disabled until the screen is full; blanks
// the rest of the last row when all fitted. Returns whether all fitted.
bool show_after_cursor();
// Keeps the text cursor, shows the text after it and, if all fitted, blanks to the end of the
// screen.
void show_rest();
// Redraws the text before the cursor right to left up to its start (and the line's lead-in)
// or the top of the screen; keeps the text cursor.
void show_before_cursor();
// Display width of the tokens from the beginning of the line that contains `position` (after
// the last line break before it, or `start`) up to `position`.
int text_width(int start, int position);

// ---- In-place editing of a function (0-9) or a program (slot 0-36) ----
// Opens item n: all the free memory of its area becomes the gap, the item's text lies after
// it. Programs take their upper limit from ram::kProgramAreaTop. Fails (and changes nothing) when the
// pointer table is not in order.
enum class ItemKind { kFunction, kProgram };
bool open_item(ItemKind kind, int n);
// The same for each kind.
bool open_function(int n);
bool open_program(int slot);
// Closes the item that is open: the area is contiguous again and its table corrected.
void close_item();
// Closes a function or program that a loaded memory holds open, whatever screen it names, and
// leaves the descriptor empty at its end (closing again then changes nothing). Nothing happens
// when the descriptor holds no item.
void close_left_open_item();

}  // namespace vexa

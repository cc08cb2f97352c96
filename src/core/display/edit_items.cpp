// In-place editing of a function or a program: opening moves everything stored above the item
// to the top of its area so that the area's free memory becomes the gap; closing moves it back
// and corrects the pointer table.
#include <cstring>
#include <initializer_list>

#include "core/display/line_editor.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

// One pointer table: its first word, its last index (the end entry), the area it covers.
struct ItemArea {
  int table;
  int last;  // index of the end entry
  int area_start;
  int area_end;  // exclusive
};
constexpr ItemArea kFunctions{ram::kFunctionOffsets, ram::kFunctionCount, ram::kFunctionArea,
                              ram::kFunctionAreaEnd};
constexpr ItemArea kPrograms{ram::kProgramOffsets, ram::kProgramSlots, ram::kProgramArea,
                             ram::kProgramAreaEnd};

int entry(const ItemArea& a, int i) { return ram_word(a.table + 2 * i); }
void set_entry(const ItemArea& a, int i, int v) {
  set_ram_word(a.table + 2 * i, static_cast<uint16_t>(v));
}

// The table lies in order inside [area start, top].
bool table_in_order(const ItemArea& a, int top) {
  int prev = a.area_start;
  for (int i = 0; i <= a.last; ++i) {
    int v = entry(a, i);
    if (v < prev || v > top) return false;
    prev = v;
  }
  return true;
}

bool open_in(const ItemArea& a, int n, int top) {
  if (n < 0 || n >= a.last || !table_in_order(a, top)) return false;
  set_ram_byte(ram::kEditItem, static_cast<uint8_t>(n));
  set_ram_word(ram::kEditItem + 1, static_cast<uint16_t>(a.table + 2 * n));
  int s = entry(a, n);
  int e = entry(a, a.last);
  set_ram_word(ram::kEditOldTop, static_cast<uint16_t>(e));
  if (e > s) std::memmove(ram_ptr(top - (e - s)), ram_ptr(s), e - s);
  int shift = top - e;
  set_ram_word(ram::kEditShift, static_cast<uint16_t>(shift));
  for (int i = n + 1; i <= a.last; ++i) set_entry(a, i, entry(a, i) + shift);
  edit_set(s, s, s + shift, entry(a, n + 1));
  return true;
}

}  // namespace

bool open_item(ItemKind kind, int n) {
  if (kind == ItemKind::kFunction) return open_in(kFunctions, n, ram::kFunctionAreaEnd);
  int top = ram_word(ram::kProgramAreaTop);
  if (top < ram::kProgramArea || top > ram::kProgramAreaEnd) return false;
  return open_in(kPrograms, n, top);
}

bool open_function(int n) { return open_item(ItemKind::kFunction, n); }
bool open_program(int slot) { return open_item(ItemKind::kProgram, slot); }

void close_item() {
  int table_entry = ram_word(ram::kEditItem + 1);
  const ItemArea& a = table_entry >= ram::kFunctionOffsets ? kFunctions : kPrograms;
  int n = ram_byte(ram::kEditItem);
  if (n >= a.last || !edit_descriptor_valid()) return;
  // Everything moved must lie inside the item's area.
  int end_entry = entry(a, a.last);
  if (ram_word(ram::kEditStart) < a.area_start || ram_word(ram::kEditEnd) > end_entry ||
      end_entry > a.area_end)
    return;
  edit_to_end();
  int cursor = ram_word(ram::kEditCursor);
  int edit_end = ram_word(ram::kEditEnd);
  if (end_entry > edit_end) std::memmove(ram_ptr(cursor), ram_ptr(edit_end), end_entry - edit_end);
  int gap = ram_word(ram::kEditGapEnd) - cursor;
  for (int i = n + 1; i <= a.last; ++i) set_entry(a, i, entry(a, i) - gap);
}

void close_left_open_item() {
  int start = ram_word(ram::kEditStart), end = ram_word(ram::kEditEnd);
  if (!edit_descriptor_valid() || start == end) return;
  int n = ram_byte(ram::kEditItem);
  for (const ItemArea* a : {&kFunctions, &kPrograms}) {
    bool inside = start >= a->area_start && end <= a->area_end;
    if (!inside || n >= a->last || ram_word(ram::kEditItem + 1) != a->table + 2 * n ||
        entry(*a, n) != start)
      continue;
    close_item();
    int c = ram_word(ram::kEditCursor);
    edit_set(c, c, c, c);
    return;
  }
}

}  // namespace vexa

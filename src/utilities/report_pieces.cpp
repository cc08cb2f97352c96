/*
 * Prints the function lists and the programs straight to the printer, piece by piece. Each public
 * function first copies the memory area it needs into the shared area copy, and the helpers then
 * find an entry there by adding up the sizes before it. A false from any print call ends the
 * report at once.
 */
#include "utilities/report_pieces.h"

#include <string>

#include "core/access/access.h"
#include "core/memory/ram_map.h"
#include "utilities/printer.h"
#include "utilities/transfer_buffer.h"
#include "utilities/utility_file_names.h"

namespace vexa {
namespace {

constexpr int kFunctionModeFirst = 0, kParametricFirst = 4;
constexpr int kFunctionModeCount = 4, kParametricCount = 6;

// Where function or program `index` starts in the area copy: after the sizes of those before
// it. False when the sizes do not fit the copy, which a sound image never gives.
template <typename SizeOf>
bool area_position(int index, int copy_size, SizeOf size_of, int* start, int* size) {
  // With sizes 5, 0 and 7, entry 2 starts at 5 and ends at 12.
  int at = 0;
  for (int i = 0; i < index; ++i) at += size_of(i);
  *start = at;
  *size = size_of(index);
  return at >= 0 && *size >= 0 && at + *size <= copy_size;
}

bool print_function(int f) {
  int start = 0, size = 0;
  // Returns true although nothing was printed, since false is kept for printer errors; the report
  // goes on with the next label.
  if (!area_position(f, ram::kFunctionAreaSize, function_size, &start, &size)) return true;
  return print_tokens(g_area_copy + start, size);
}

bool print_program_body(int slot) {
  int start = 0, size = 0;
  if (!area_position(slot, ram::kProgramAreaSize, program_size, &start, &size)) return true;
  return print_tokens(g_area_copy + start, size);
}

// The header "Prgm0: " for a slot after `pending`, then the name, " :" and the body.
bool print_program_lines(const char* pending, int slot) {
  std::string header = std::string(pending) + "Prgm" + program_identifier(slot) + ": ";
  if (!print_text(header.c_str())) return false;
  // The name goes to the transfer buffer because the area copy still holds the body that is
  // printed next.
  copy_program_name(slot, g_transfer, 0);
  return print_tokens(g_transfer, ram::kProgramNameSize) && print_text("\r\n :") &&
         print_program_body(slot);
}

}  // namespace

bool print_function_list(bool parametric) {
  static constexpr const char* kFunctionLabels[] = {"Y = :\r\n Y1 = ", "\r\n Y2 = ", "\r\n Y3 = ", "\r\n Y4 = "};
  static constexpr const char* kParametricLabels[] = {"Y = :\r\n X1T =", "\r\n Y1T =", "\r\n X2T =",
                                                      "\r\n Y2T =",       "\r\n X3T =", "\r\n Y3T ="};
  copy_function_area(g_area_copy);
  const char* const* labels = parametric ? kParametricLabels : kFunctionLabels;
  // Functions share one numbering: 0-3 belong to the function list and 4-9 to the parametric one,
  // so labels[i] goes with first + i.
  int first = parametric ? kParametricFirst : kFunctionModeFirst;
  int count = parametric ? kParametricCount : kFunctionModeCount;
  for (int i = 0; i < count; ++i)
    if (!print_text(labels[i]) || !print_function(first + i)) return false;
  return print_text("\r\n\r\n");
}

bool print_program(int slot) {
  copy_program_area(g_area_copy);
  if (program_size(slot) == 0) return print_text("\r\n\r\n");
  return print_program_lines("", slot) && print_text("\r\n\r\n");
}

bool print_all_programs() {
  copy_program_area(g_area_copy);
  // Text owed before the next program: the heading at first, then the gap. Empty slots leave it
  // waiting.
  const char* pending = "All Programs:\r\n";
  bool any = false;
  for (int slot = 0; slot < ram::kProgramSlots; ++slot) {
    if (program_size(slot) == 0) continue;
    if (!print_program_lines(pending, slot)) return false;
    pending = "\r\n\r\n";
    any = true;
  }
  // After at least one program the pending gap serves as the closing line breaks.
  return print_text(any ? pending : "All Programs:\r\n\r\n\r\n");
}

}  // namespace vexa

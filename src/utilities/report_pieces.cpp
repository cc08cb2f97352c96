/*
 * Prints function lists and programs by sending fixed texts and token spans straight to the
 * printer in turn, without collecting a report first. Print calls are chained with early returns,
 * so the first false ends the report. A text called `pending` carries the heading or the gap
 * between programs until another program really follows.
 */
#include "utilities/report_pieces.h"

#include <span>
#include <string>

#include "core/access/access.h"
#include "utilities/printer.h"
#include "utilities/transfer_buffer.h"
#include "utilities/utility_file_names.h"

namespace vexa {
namespace {

// Both lists come from one run of stored functions: indexes 0 to 3 for function mode, then 4 to 9
// for parametric.
constexpr int kFunctionModeFirst = 0, kParametricFirst = 4;
constexpr int kFunctionModeCount = 4, kParametricCount = 6;

bool print_token_span(std::span<const uint8_t> tokens) {
  return print_tokens(tokens.data(), static_cast<int>(tokens.size()));
}

// The header "Prgm0: " for a slot after `pending`, then the name, " :" and the body.
bool print_program_lines(const char* pending, int slot) {
  // `pending` goes out in the same call as the header, so a gap is never printed without its
  // program.
  std::string header = std::string(pending) + "Prgm" + program_identifier(slot) + ": ";
  if (!print_text(header.c_str())) return false;
  const StoredProgram program = stored_program(slot);
  return print_token_span(program.name) && print_text("\r\n :") && print_token_span(program.body);
}

}  // namespace

bool print_function_list(bool parametric) {
  static constexpr const char* kFunctionLabels[] = {"Y = :\r\n Y1 = ", "\r\n Y2 = ", "\r\n Y3 = ", "\r\n Y4 = "};
  static constexpr const char* kParametricLabels[] = {
      "Y = :\r\n X1T =", "\r\n Y1T =", "\r\n X2T =", "\r\n Y2T =", "\r\n X3T =", "\r\n Y3T ="};
  const char* const* labels = parametric ? kParametricLabels : kFunctionLabels;
  int first = parametric ? kParametricFirst : kFunctionModeFirst;
  int count = parametric ? kParametricCount : kFunctionModeCount;
  for (int i = 0; i < count; ++i)
    if (!print_text(labels[i]) || !print_token_span(stored_function(first + i))) return false;
  return print_text("\r\n\r\n");
}

bool print_program(int slot) {
  if (stored_program(slot).body.empty()) return print_text("\r\n\r\n");
  return print_program_lines("", slot) && print_text("\r\n\r\n");
}

bool print_all_programs() {
  // Holds the heading for the first program found and the gap for later ones. After the last
  // program that gap is still unsent and serves as the closing line breaks.
  const char* pending = "All Programs:\r\n";
  bool any = false;
  for (int slot = 0; slot < kProgramSlots; ++slot) {
    if (stored_program(slot).body.empty()) continue;
    if (!print_program_lines(pending, slot)) return false;
    pending = "\r\n\r\n";
    any = true;
  }
  return print_text(any ? pending : "All Programs:\r\n\r\n\r\n");
}

}  // namespace vexa

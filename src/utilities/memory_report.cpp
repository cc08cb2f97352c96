#include "utilities/memory_report.h"

#include <cstring>

#include "core/access/access.h"
#include "core/access/image.h"
#include "core/base/contexts.h"
#include "core/base/tokens.h"
#include "utilities/printer.h"
#include "utilities/report_pieces.h"
#include "utilities/report_text.h"
#include "utilities/utility_file_names.h"
#include "utilities/utility_prompts.h"
#include "utilities/utility_text.h"

namespace vexa {
namespace {

enum Item {
  kFunctionList = 1,
  kParametricList = 3,
  kOneProgram = 5,
  kAllPrograms = 6,
  kOneVariable = 16,
};

// Formatting values runs the core's recall and formatter in the work registers and the
// display text buffer. The calculator waits for a key meanwhile; it gets its RAM image back
// exactly as it left it.
class KeepRam {
 public:
  KeepRam() { std::memcpy(saved_, image().data(), sizeof saved_); }
  ~KeepRam() { load_image(ImageBytes(saved_, kImageSize)); }

 private:
  uint8_t saved_[kImageSize];
};

uint8_t variable_code(char identifier) {
  return identifier == kThetaIdentifier ? tok::kTheta : static_cast<uint8_t>(tok::kA + identifier - 'A');
}

// The whole report once; false at a printer error.
bool print_once(int item, char identifier) {
  switch (item) {
    case kFunctionList: return print_function_list(false);
    case kParametricList: return print_function_list(true);
    case kOneProgram: return print_program(slot_of_identifier(identifier));
    case kAllPrograms: return print_all_programs();
    default: break;
  }
  uint8_t variable = item == kOneVariable ? variable_code(identifier) : 0;
  return print_text(build_report(static_cast<Report>(item), variable));
}

}  // namespace

void print_report(int item) {
  KeepRam kept;
  char identifier = 0;
  if (item == kOneProgram || item == kOneVariable) {
    identifier = read_identifier(item == kOneProgram);
    if (identifier == 0) return;
  }
  int context = editing_context();
  if ((item == kOneProgram || item == kAllPrograms) && context == ctx::kProgramEditor)
    return show_editor_warning(EditorWarning::kPrintPrograms);
  if ((item == kFunctionList || item == kParametricList) && context == ctx::kFunctionEditor)
    return show_editor_warning(EditorWarning::kPrintFunctions);
  auto printing = [item] {
    if (item == kOneProgram) return show_printing("Individual PROGRAM");
    if (item == kOneVariable) return show_printing("Individual VARIABLES");
    show_item_start(item);
  };
  // The prompt's lines go before the PRINTING message takes their place.
  if (item == kOneProgram || item == kOneVariable) {
    clear_message_area();
    printing();
  }
  if (!wait_until_ready(printing)) return;
  while (!print_once(item, identifier)) {
    if (!ask_print_again()) return;
    clear_message_area();
    printing();
  }
}

}  // namespace vexa

// Prgm x: one program run as a nested evaluation of its statements, ten programs and function
// references deep at most.
#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/display/menu.h"
#include "core/eval/evaluator.h"
#include "core/eval/token_handlers.h"
#include "core/eval/value.h"
#include "core/eval/variables.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/programs/program_commands.h"
#include "core/programs/program_services.h"
#include "core/programs/program_text.h"

namespace vexa::programs {
namespace {

// One more running program for the span of a call.
class ProgramNesting {
 public:
  ProgramNesting() : saved_(ram_byte(ram::kProgramNesting)) {
    if (saved_ >= ram::kMaxProgramNesting) raise_error(err::kNestingTooDeep);
    set_ram_byte(ram::kProgramNesting, static_cast<uint8_t>(saved_ + 1));
  }
  ~ProgramNesting() { set_ram_byte(ram::kProgramNesting, saved_); }
  ProgramNesting(const ProgramNesting&) = delete;
  ProgramNesting& operator=(const ProgramNesting&) = delete;

 private:
  uint8_t saved_;
};

// The labels of a run, forgotten when the outermost call starts and ends.
class LabelsOfTheRun {
 public:
  explicit LabelsOfTheRun(bool outermost) : outermost_(outermost) {
    if (outermost_) forget_labels();
  }
  ~LabelsOfTheRun() {
    if (outermost_) forget_labels();
  }
  LabelsOfTheRun(const LabelsOfTheRun&) = delete;
  LabelsOfTheRun& operator=(const LabelsOfTheRun&) = delete;

 private:
  bool outermost_;
};

}  // namespace

bool program_call(uint8_t) {
  eval::require_statement_start();
  // A Y= function is evaluated where no program may take the screen (the graph, a value).
  eval::refuse_inside_function();
  // A call too deep fails on its Prgm.
  ProgramNesting nesting;
  int slot = program_slot_of(next_token());
  if (slot < 0) raise_error(err::kSyntax);
  eval::require_statement_end();
  // Stop ends every running program: it is caught where the first one was called.
  bool outermost = !in_program_area(ram_word(ram::kParseStart));
  LabelsOfTheRun labels(outermost);
  program_services().enter_program_screen();
  ProgramRange text = program_range(slot);
  try {
    evaluate_nested_statements(text.start, text.end);
  } catch (const ProgramStop&) {
    if (!outermost) throw;
  }
  next_token();
  eval::clear_value_pending();
  return true;
}

}  // namespace vexa::programs

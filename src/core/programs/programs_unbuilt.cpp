// The program module's entries that are not built yet: each raises error 0x86.
#include "core/base/error.h"
#include "core/programs/program_commands.h"

namespace vexa::programs {

bool program_call(uint8_t) { raise_error(err::kSyntax); }
bool program_command(uint8_t) { raise_error(err::kSyntax); }
void display_value() { raise_error(err::kSyntax); }

}  // namespace vexa::programs

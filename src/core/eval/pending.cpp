/*
 * Gives unavailable operations one shared function that raises the syntax error.
 */
#include "core/eval/pending.h"

#include "core/base/error.h"

namespace vexa::eval {

void operation_unavailable() { raise_error(err::kSyntax); }

}  // namespace vexa::eval

// Runs the handler of one token; true when the statement has ended.
#pragma once
#include <cstdint>

namespace vexa::eval {

bool dispatch_token(uint8_t token);

// The operator code of a token from STO to nPr (not the opening parenthesis).
uint8_t operator_code(uint8_t token);

}  // namespace vexa::eval

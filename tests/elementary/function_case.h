// Running one operation on text arguments and reading its result or error as text.
#pragma once
#include <cstring>
#include <functional>
#include <string>

#include "real_text.h"
#include "support/error_text.h"

namespace vexa::test {

// Runs op with x in W1 (and y in W2) and stores the result, as the evaluator would (a value of
// 10^100 or more raises err::kOverflow there); returns the text of W1 or error_text_of(code).
inline std::string run_op(const std::function<void()>& op, const char* x, const char* y = nullptr) {
  put(W1, x);
  if (y) put(W2, y);
  std::string text;
  const int code = raised([&] {
    op();
    text = get(W1);
  });
  if (code) return error_text_of(static_cast<uint8_t>(code)).text;
  return text;
}

// The expected text: an error as written, a value in canonical form.
inline std::string expected_text(const char* text) {
  return std::strncmp(text, "error", 5) == 0 ? std::string(text) : canonical(text);
}

}  // namespace vexa::test

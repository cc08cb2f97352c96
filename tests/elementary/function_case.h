// Running one operation on text arguments and reading its result or error as text.
#pragma once
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "real_text.h"

namespace vexa::test {

// Runs op with x in W1 (and y in W2) and stores the result, as the evaluator would (a value of
// 10^100 or more raises 0x81 there); returns the text of W1 or "error 0xNN".
inline std::string run_op(const std::function<void()>& op, const char* x, const char* y = nullptr) {
  put(W1, x);
  if (y) put(W2, y);
  std::string text;
  const int code = raised([&] {
    op();
    text = get(W1);
  });
  if (code) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "error 0x%02X", code);
    return buf;
  }
  return text;
}

// The expected text: an error as written, a value in canonical form.
inline std::string expected_text(const char* text) {
  return std::strncmp(text, "error", 5) == 0 ? std::string(text) : canonical(text);
}

}  // namespace vexa::test

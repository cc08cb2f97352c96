// The evaluator's shortcuts for what programs repeat: number literals, simple statements and
// labels remembered by their place. Each gives the same results, errors, tick checks and RAM
// bytes as the general path; tests that compare the two turn them off.
#pragma once

namespace vexa::eval {

namespace shortcuts_detail {
extern bool g_on;
}  // namespace shortcuts_detail

inline bool shortcuts_on() { return shortcuts_detail::g_on; }
// On by default. Off, nothing remembered is used (what is remembered may still be kept).
void set_shortcuts(bool on);

}  // namespace vexa::eval

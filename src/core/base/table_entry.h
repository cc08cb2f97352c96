// An entry of a table of functions that one layer fills for another (the evaluator's command
// table, the program services, the screens' cursor drawing). It has no default, so a table
// whose initializer leaves an entry out does not compile.
#pragma once

namespace vexa {

template <class F>
struct TableEntry {
  constexpr TableEntry(F* f) : fn(f) {}  // NOLINT(google-explicit-constructor): a table's value
  constexpr operator F*() const { return fn; }
  F* fn;
};

// Fills `slot` with `installed`, or with `fallback` when `installed` is null.
template <class F>
constexpr void install_entry(TableEntry<F>& slot, TableEntry<F> installed, TableEntry<F> fallback) {
  slot = installed != nullptr ? installed : fallback;
}

}  // namespace vexa

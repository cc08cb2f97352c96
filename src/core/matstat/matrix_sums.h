// The rounded sum of products that every matrix product, factorisation and inverse is built of.
#pragma once
#include "core/real/real.h"

namespace vexa::matstat {

// W1 := the sum over k = lo .. hi of the products that load(k) puts into W1 and W2, every
// product and partial sum rounded, starting from 0; the terms are taken from k = lo upward, or
// from k = hi downward when `from_last` is set. An empty range gives 0. The partial sum is kept
// in W4. X: W2, W3, W4.
template <class LoadFactors>
void sum_of_products(int lo, int hi, bool from_last, LoadFactors load) {
  reg_set_small(W4, 0);
  for (int i = 0; i <= hi - lo; ++i) {
    load(from_last ? hi - i : lo + i);
    real_mul();
    reg_copy(W2, W4);
    real_add();
    reg_copy(W4, W1);
  }
  reg_copy(W1, W4);
}

}  // namespace vexa::matstat

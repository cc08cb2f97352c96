// Statistics computations on the data points.
#pragma once

namespace vexa::matstat {

// The computation the model byte (ram::kStatModel) and the one-variable flag (flags::kStatOneVar)
// name, from the data points; the results go to the statistics working copy (RAM 0x0C3F).
void compute_statistics();
// xSort (false) or ySort (true): the data points ordered by x or by y.
void sort_statistics(bool by_y);

}  // namespace vexa::matstat

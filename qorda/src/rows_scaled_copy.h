// A convex quadratic model whose rows are written in units far from 1 solved on a copy
// with each such row multiplied by a power of 2 near the inverse of its coefficients'
// size, its answer mapped back to the model's rows (rows_scaled_copy.cpp).
#pragma once

#include <functional>
#include <vector>

#include "store.h"

namespace qorda {

// Per row the power of 2 the copy multiplies it by: for a linear or quadratic row whose
// coefficients all lie on one side of 1 with their middle (the geometric mean of the
// least and largest) past 2^20 or under 2^-10, and whose side (where not 0) lies within
// 2^20 of that middle, the power of 2 nearest the inverse of the middle; 1 for any other
// row, and for a quadratic form alone (no linear part, no side). Empty when every factor is 1, or m is no proven convex model with linear and
// quadratic rows only.
QORDA_INTERNAL std::vector<double> rowScaleFactors(const Model& m);

// Solves m by `solve` on a copy whose rows are those of m times rowScaleFactors(m)
// (false, nothing done, when there are none or such a copy is being solved already).
// The copy's progress and incumbents reach m's callbacks unchanged (its objective is
// m's); its solution comes back with each row's multiplier in m's units and the slacks
// measured anew in m. rc and status are the solve's.
QORDA_INTERNAL bool solveAtRowScale(Model& m, bool proven, int& rc, int& status,
                                    const std::function<int(Model&, bool, int&)>& solve);

}  // namespace qorda

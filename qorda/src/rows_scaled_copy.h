// A convex quadratic model whose rows are written in units far from 1 solved on a copy
// with each such row multiplied by a power of 2 near the inverse of its coefficients'
// size, its answer mapped back to the model's rows (rows_scaled_copy.cpp).
#pragma once

#include <functional>
#include <vector>

#include "store.h"

namespace qorda {

// Per row the power of 2 the copy multiplies it by: 1 for a row whose coefficients'
// size (the geometric mean of its least and largest, linear and quadratic, and its
// side) lies within
// [2^-10, 2^21), and for a general nonlinear row; else the power of 2 nearest the
// inverse of that size. Empty when every factor is 1, or m is no proven convex model
// with linear and quadratic rows only.
QORDA_INTERNAL std::vector<double> rowScaleFactors(const Model& m);

// Solves m by `solve` on a copy whose rows are those of m times rowScaleFactors(m)
// (false, nothing done, when there are none or such a copy is being solved already).
// The copy's progress and incumbents reach m's callbacks unchanged (its objective is
// m's); its solution comes back with each row's multiplier in m's units and the slacks
// measured anew in m. rc and status are the solve's.
QORDA_INTERNAL bool solveAtRowScale(Model& m, bool proven, int& rc, int& status,
                                    const std::function<int(Model&, bool, int&)>& solve);

}  // namespace qorda

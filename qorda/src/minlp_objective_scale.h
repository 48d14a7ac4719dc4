// A nonlinear integer search run on a copy whose objective is brought to a size its
// solvers' absolute tolerances fit, and its answer mapped back to the model's units
// (minlp_objective_scale.cpp).
#pragma once

#include <functional>

#include "store.h"

namespace qorda {

// The power of two the nonlinear integer search of `m` runs its objective at: one that
// brings the objective's size (its largest linear or quadratic coefficient, and for a
// general nonlinear one the size of its derivatives at the start) within [1, 2) when
// that size lies below 1e-3, within [2^10, 2^11) when it reaches 1e9; 1 otherwise, or
// when the caller scales the objective itself.
QORDA_INTERNAL double minlpObjectiveScale(const Model& m);

// Solves m by `solve` on a copy whose objective is minlpObjectiveScale(m) times m's
// (false, nothing done, where that factor is 1 or such a copy is being solved already).
// The copy's progress and incumbents reach m's callbacks in m's units; its solution
// (objective, bound, duals, progress) comes back in them. rc and status are the solve's.
QORDA_INTERNAL bool solveAtObjectiveScale(Model& m, bool proven, int& rc, int& status,
                                          const std::function<int(Model&, bool, int&)>& solve);

}  // namespace qorda

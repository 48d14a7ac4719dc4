// A Newton step over a convex quadratic objective's columns that no row reads and no
// bound holds, by conjugate gradients on the Hessian's nonzeros (qp_free_step.cpp).
#ifndef QORDA_QP_FREE_STEP_H
#define QORDA_QP_FREE_STEP_H

#include <vector>

#include "store.h"

namespace qorda {

// Moves x (a point of m, whose objective is quadratic) by the Newton step of the
// objective over the columns strictly inside their bounds that no row reads, when that
// lowers the objective (minimisation sense); value gets the objective (the model's
// sense) at the new point. False, x unchanged, when no such column or no lower point.
// The quadratic objective (minimisation sense) at x, by its parts.
QORDA_INTERNAL double objectiveByParts(const Model& m, const std::vector<double>& x);

QORDA_INTERNAL bool freeNewtonStep(const Model& m, std::vector<double>& x, double& value);

}  // namespace qorda

#endif

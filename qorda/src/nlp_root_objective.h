// Continuous models whose objective is a positive multiple of a root of a sum that is
// nonnegative over the column bounds, c * S^p (0 < p < 1, c > 0): solved as the same
// model with S as its objective, whose points rank the same way, and the answer taken
// back. Internal to libqorda.
#ifndef QORDA_NLP_ROOT_OBJECTIVE_H
#define QORDA_NLP_ROOT_OBJECTIVE_H

#include <functional>

#include "store.h"

namespace qorda {

// Solves m by solve (its second argument: whether the copy is proven convex)
// on the copy whose objective is S, then maps the solution back: the objective, its
// bound and progress as c * S^p, the duals and reduced costs times c p S^(p - 1). A
// p-norm written ( @SUM( @ABS( r) ^ P)) ^ ( 1 / P) has a slope without end where
// its sum reaches 0 and a Hessian that vanishes along its rays: over columns in units
// 0.01 and 1E5 the local solver ended at 2.3E5 times the minimum, where the sum itself
// is met in ten steps. False, nothing done, for any other model or inside such a copy.
QORDA_INTERNAL bool solveRootObjective(Model& m, int& rc, const std::function<int(Model&, bool)>& solve);

}  // namespace qorda

#endif

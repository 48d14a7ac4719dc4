// An LP's optimum worked out in rational arithmetic where Clp's run ends in numeric
// trouble on a small model (lp_exact_vertex.cpp). Internal to libqorda.
#ifndef QORDA_LP_EXACT_VERTEX_H
#define QORDA_LP_EXACT_VERTEX_H

#include <coin/ClpSimplex.hpp>

#include "eval.h"

namespace qorda {

// When lp ended in numeric trouble (problem status 4) and is small, solves it by a
// simplex in rational arithmetic on the doubles as written: at a proven optimum the
// run's point, activities, duals and reduced costs become that vertex's, rounded once,
// its status 0 and proved true. A first phase that ends short of a feasible point makes
// its status 1 (no point; the sum of misses its infeasibilities), a step of the second
// that nothing stops status 2 (unbounded, the vertex it left from the run's point).
// Anything else leaves lp as it was.
QORDA_INTERNAL void settleByExactVertex(ClpSimplex& lp, bool& proved);

}  // namespace qorda

#endif

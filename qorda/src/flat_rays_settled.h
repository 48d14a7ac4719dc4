// Whether a continuous model's rays were settled before its solve.
#ifndef QORDA_FLAT_RAYS_SETTLED_H
#define QORDA_FLAT_RAYS_SETTLED_H

#include "nlp.h"

namespace qorda {

// A convex quadratic objective over linear rows still proven after the linear programs
// that precede the solve had its flat rays searched there and none found: such a
// model falls without end only along a flat ray, so a point far out (a fit's regressors
// at 1e9 along a near dependence) starts none, and no search for one is needed (it took
// 1.6 s of a 500 x 60 fit solved in 0.1 s). Bounded below, it has a least value that
// some point reaches: an optimum the bound of its multipliers checks needs no trials
// of points farther out either.
inline bool flatRaysSettled(const Model& m, bool proven) {
  return proven && m.convexity == 1 && !m.objective.nonlinear && !m.objective.quad.empty() && rowsLinear(m) &&
         integerCount(m) == 0 && !hasSetsOrSemicontinuous(m);
}

}  // namespace qorda

#endif

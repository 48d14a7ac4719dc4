// The box that a strictly convex quadratic objective's level set puts around free
// columns: every point at least as good as a feasible one lies in the ellipsoid
// (x - c)' H (x - c) <= 2 (U - f(c)) about the objective's own minimum c, and so within
// sqrt(2 (U - f(c)) (H^-1)_jj) of c_j in column j. The global search runs over that box
// where the columns' own bounds would leave it unable to start.
#ifndef QORDA_LEVEL_BOX_H
#define QORDA_LEVEL_BOX_H

#include <vector>

#include "store.h"

namespace qorda {

// The objective's level-set box about a feasible value: lo and up (the model's bounds
// narrowed) and the level U (minimisation sense) every point of the model better than
// the feasible one lies below. False when the objective is not a quadratic whose
// Hessian is positive definite (in the minimisation sense), or the model is too large
// to decompose.
struct LevelBox {
  std::vector<double> lo, up;
  double level = 0.0;
};
QORDA_INTERNAL bool objectiveLevelBox(Model& m, const std::vector<double>& feasible, LevelBox& out);

// The global search of a model whose free columns only its objective bounds: a local
// solve gives a feasible value, the search runs on a copy over the level-set box of
// that value (widened), and the copy's result becomes the model's. An optimum is
// claimed only where the point found lies below the level (every point outside the box
// is worse than it). False, nothing stored, when no such box can be had.
QORDA_INTERNAL bool solveGlobalInLevelBox(Model& m, int& status, int& rc);

}  // namespace qorda

#endif

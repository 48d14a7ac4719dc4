// A point of a model of linear and quadratic lists moved onto the stationary point of
// its objective on the rows it meets: Newton steps on the first-order conditions, in
// the model's own columns (the lists read as written), so that a search's point left
// short by the local solver's absolute tolerances about a far centre reaches the
// optimum it stands beside.
#ifndef QORDA_KKT_POLISH_H
#define QORDA_KKT_POLISH_H

#include <vector>

#include "store.h"

namespace qorda {

// x moved onto the stationary point of the objective on its active rows (the equalities
// and the inequalities it lies on, to a share of their curvature's scale), then held on
// its rows as written. True, x and value (the model's sense) replaced, when the point
// reached keeps every row and bound and its objective is lower (minimisation sense)
// than at x; false, x untouched, otherwise.
QORDA_INTERNAL bool polishOnActiveRows(const Model& m, std::vector<double>& x, double& value);

// The stored point of a solve that ended at an optimum (status, proven or local)
// polished so, kept when lower and not below the search's proven bound (a point below
// it would break some row within its rounding); its rows' slacks read again.
QORDA_INTERNAL void polishStoredPoint(Model& m, int status);

}  // namespace qorda

#endif

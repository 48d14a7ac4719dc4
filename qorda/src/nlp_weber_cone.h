// Sums of weighted distances written with a distance column per point in a cone row
// (minimise sum W(I) * D(I) with D(I)^2 >= (X - PX(I))^2 + (Y - PY(I))^2): the model is
// the sum of distances itself, and is settled as one. Internal to libqorda.
#ifndef QORDA_NLP_WEBER_CONE_H
#define QORDA_NLP_WEBER_CONE_H

#include <functional>

#include "store.h"

namespace qorda {

// When every row of m is such a cone row of its own distance column and the objective
// is a positive sum of those columns: solves m by solve, then settles its point as the
// sum of distances (nlp_weber.h): the point, or the one where a distance is 0, meeting
// the bound the distances' duals prove within 1e-7 is the optimum (each distance column
// set to its distance, its row held); a point none meets is kept as feasible, and says
// why. False, nothing done, for any other model.
QORDA_INTERNAL bool solveDistanceCones(Model& m, int& rc, int& status, const std::function<int(Model&)>& solve);

}  // namespace qorda

#endif

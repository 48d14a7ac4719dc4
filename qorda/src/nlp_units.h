// Models of Euclidean norms solved in the units of their data: columns moved to the
// centre of the numbers they are measured from and divided by their spread, the
// objective divided by that and by a power of 2 near its size. Internal to libqorda.
#ifndef QORDA_NLP_UNITS_H
#define QORDA_NLP_UNITS_H

#include <functional>
#include <vector>

#include "store.h"

namespace qorda {

// A move of the columns and the objective: a measured column is x = centre + scale * y,
// any other stays as it is; the copy's objective is the model's divided by scale and by
// objective (both powers of 2).
struct UnitMove {
  std::vector<double> centre;
  std::vector<char> measured;
  double scale = 1.0;
  double objective = 1.0;
};

// The move for a continuous model whose objective holds a square root of a sum of
// squares, when its data are small (spread below 1/8) about 0, or, for an objective that
// is a sum of distances alone, small, large (above 8) or far from 0 (their centre more
// than 8 spreads off); false for any other model.
QORDA_INTERNAL bool normUnits(const Model& m, UnitMove& mv);

// m solved by solve in the moved columns (solve's second argument: whether the copy
// is proven convex, or m was; it sets status) and its solution taken back; false,
// nothing done, when neither the data nor the objective's size ask for a move. A claim
// whose point, taken back, misses the bound by more than a claim may is a point.
QORDA_INTERNAL bool solveInDataUnits(Model& m, bool proven, int& rc, int& status,
                                     const std::function<int(Model&, bool)>& solve);

}  // namespace qorda

#endif

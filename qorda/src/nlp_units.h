// Models of Euclidean norms solved in the units of their data: columns moved to the
// centre of the numbers they are measured from and divided by their spread, the
// objective divided by it too. Internal to libqorda.
#ifndef QORDA_NLP_UNITS_H
#define QORDA_NLP_UNITS_H

#include <functional>
#include <vector>

#include "store.h"

namespace qorda {

// A column's move: x = centre + scale * y.
struct UnitMove {
  std::vector<double> centre;
  double scale = 1.0;
};

// The move for a continuous model whose objective holds a square root of a sum of
// squares, when its data are small (spread below 1/8) about 0 (their centre within 8
// spreads of it); false for any other model.
QORDA_INTERNAL bool normUnits(const Model& m, UnitMove& mv);

// m solved by solve in the moved columns (solve's second argument: whether the copy
// is proven convex, or m was) and its solution taken back; false, nothing done, when
// normUnits finds no move.
QORDA_INTERNAL bool solveInDataUnits(Model& m, bool proven, int& rc, const std::function<int(Model&, bool)>& solve);

}  // namespace qorda

#endif

// Rows of a linear model whose numbers reach the solvers' limit, brought below it for the
// length of a solve (lp_rows_limit.cpp).
#pragma once

#include <vector>

#include "store.h"

namespace qorda {

// While this lives, each row of a loaded linear model with a coefficient, or a side that
// bounds its activity, at or past kNumberLimit is held times a power of two that brings
// its largest number near 1e12 (no digit of it changes); on leaving, the rows are the
// model's again and the solution's duals and slacks of those rows are in their units.
// The kept LP, in the scaled units, is dropped (ranges are then not available).
class QORDA_INTERNAL RowsWithinLimit {
 public:
  explicit RowsWithinLimit(Model& m);
  ~RowsWithinLimit();
  RowsWithinLimit(const RowsWithinLimit&) = delete;
  RowsWithinLimit& operator=(const RowsWithinLimit&) = delete;

 private:
  Model& m_;
  std::vector<int> rows_;         // the rows held scaled
  std::vector<double> factors_;   // their factors
  std::vector<RowParts> kept_;    // their numbers as written
};

}  // namespace qorda

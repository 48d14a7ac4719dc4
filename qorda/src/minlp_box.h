// The box a part of a nonlinear model leaves its columns, for the infeasible-set search:
// its bounds narrowed by its linear rows and then by intervals over every row (see
// minlp_box.cpp); the same interval tests prove nodes of the integer search empty.
#ifndef QORDA_MINLP_BOX_H
#define QORDA_MINLP_BOX_H

#include <vector>

#include "gop_expr.h"
#include "store.h"

namespace qorda {

// Row ends are met within this much, times the larger of 1 and the right-hand side, in
// the search's exact tests: a point the solvers would take for one counts as one.
constexpr double kPartRowTolerance = 1e-6;

// The model's rows read once for interval tests over boxes of its columns: each row's
// value over the box cut to its range (widened by kPartRowTolerance) and pushed back to
// the columns, integer ends rounded inwards, repeated while the box shrinks. Rows the
// intervals cannot read are left out, so an empty box is a proof: no point of it holds
// every row. Sets are not read.
class QORDA_INTERNAL RowIntervals {
 public:
  explicit RowIntervals(const Model& m);
  // Narrows box; false when it empties.
  bool tighten(std::vector<gop::Interval>& box) const;
  // Whether the rows leave no point in [lo, up] (infinite ends at or beyond kInf).
  bool emptyBox(const std::vector<double>& lo, const std::vector<double>& up) const;

 private:
  const Model& m_;
  std::vector<gop::Expr> rows_;
  std::vector<char> read_;
};

// The box [lo, up] of the model's columns (infinite ends as the model writes them: at or
// beyond kInf), a semicontinuous column's from 0 and its range, narrowed by what the
// linear rows imply and then by interval tightening over every row (each row's value
// over the box cut to its range, widened by its tolerance, and pushed back to the
// columns; integer ends rounded inwards), repeated while the box shrinks. A column
// bounded by no row keeps its open ends. False when some row has no point in the box:
// the model has none. Sets are not read (their members keep the box).
QORDA_INTERNAL bool partBox(const Model& m, std::vector<double>& lo, std::vector<double>& up);

}  // namespace qorda

#endif

// The range of an instruction list over a box, by the global solver's interval
// arithmetic (gop_expr.cpp, gop_interval.cpp): the list read into its expression tree
// and each node's interval taken from its children's, each function over the part of
// its operand's interval where the evaluator defines it.
#include "list_range.h"

#include <algorithm>
#include <cmath>

#include "gop_expr.h"
#include "qorda/qorda.h"

namespace qorda {

namespace {

constexpr double kInfiniteBound = 1e30;

gop::Interval columnBox(double lower, double upper) {
  return {lower <= -kInfiniteBound ? -gop::kInfinity : lower, upper >= kInfiniteBound ? gop::kInfinity : upper};
}

}  // namespace

bool listRange(const int* code, int length, const std::vector<double>& numbers,
               const std::vector<double>& lower, const std::vector<double>& upper, double& lo,
               double& hi) {
  gop::Expr e;
  if (gop::buildExpr(code, length, numbers, e) != QORDA_OK || e.unsupported != 0 || e.nodes.empty())
    return false;
  std::vector<gop::Interval> box(std::min(lower.size(), upper.size()));
  for (std::size_t k = 0; k < box.size(); ++k) box[k] = columnBox(lower[k], upper[k]);
  for (const gop::Node& n : e.nodes)
    if (n.form == gop::kVar && (n.col < 0 || static_cast<std::size_t>(n.col) >= box.size())) return false;
  std::vector<gop::Interval> iv;
  if (!gop::forwardIntervals(e, box, iv)) return false;
  lo = iv.back().lo;
  hi = iv.back().hi;
  return !std::isnan(lo) && !std::isnan(hi);
}

}  // namespace qorda

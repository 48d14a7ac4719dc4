// A node of the integer search over semidefinite relaxations that ended without a proof
// or a point: its parent's rounded point, where that holds the model.
#include "sdp_search_fallback.h"

#include <algorithm>
#include <cmath>

#include "sdp_build.h"
#include "sdp_sizes.h"

namespace qorda {

namespace {

// How far the parent's rounded point may miss a row or matrix, of its own size: the
// share a node's whole point is taken by.
constexpr double kParentShare = 1e-6;

bool callerLimit(const Model& m) {
  return paramInt(m, QORDA_PAR_NLP_ITERLIM, -1) >= 0 || paramInt(m, QORDA_PAR_LP_ITERLIM, -1) >= 0;
}

// Every integer column of the box has two finite ends: a box open on a side is where a
// run goes off along a curve, and its nodes are given up rather than given points.
bool closedIntegerBox(const Model& m, const std::vector<double>& lo, const std::vector<double>& up) {
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j]) && (isInf(lo[j]) || isInf(up[j]))) return false;
  return true;
}

// The rows' largest absolute miss at x with their rounding there (1e-14 of the largest
// row's terms), the measure the search takes a point by.
double rowsMiss(const Model& m, const std::vector<double>& x) {
  std::vector<double> slack;
  double miss = 0.0, terms = 0.0;
  rowSlacks(m, x, slack, miss);
  for (const RowParts& r : m.rows) {
    double size = 0.0;
    for (size_t k = 0; k < r.cols.size(); ++k) size += std::fabs(r.coefs[k] * x[r.cols[k]]);
    terms = std::max(terms, size);
  }
  return miss + 1e-14 * terms;
}

// The parent's point with the integer columns at the whole values nearest it within the
// box, when it holds every row and matrix in their own units (a whole column counted as
// it is: it carries no rounding of the solver's).
bool roundedParent(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                   std::vector<double>& x) {
  std::vector<double> sizes = columnSizes(m, lo, up);
  for (int j = 0; j < m.nVars; ++j) {
    if (std::isfinite(x[j]) && !isIntegerType(m.varType[j])) continue;
    if (!std::isfinite(x[j])) return false;
    const double a = wholeLower(lo[j]), b = wholeUpper(up[j]);
    if (a > b) return false;
    x[j] = std::clamp(std::round(x[j]), a, b);
    sizes[j] = 0.0;
  }
  return relativeViolation(m, x, sizes) <= kParentShare && claimHolds(m, x);
}

}  // namespace

void pointFromParent(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     const std::vector<double>& parent, NlpOutcome& out) {
  const bool ownCap = out.rc == QORDA_ERR_ITERATION_LIMIT && !callerLimit(m);
  if ((out.rc != QORDA_ERR_NUMERIC && !ownCap) || out.feasible ||
      parent.size() != static_cast<size_t>(m.nVars) || !closedIntegerBox(m, lo, up))
    return;
  std::vector<double> x = parent;
  if (!roundedParent(m, lo, up, x)) return;
  out.x = std::move(x);
  refreshPoint(m, out);
  out.infeas = rowsMiss(m, out.x);
  out.y.assign(m.nCons, 0.0);
  out.d.assign(m.nVars, 0.0);
  out.feasible = true;
  out.status = QORDA_STATUS_FEASIBLE;
  out.rc = QORDA_ERR_NUMERIC;
}

}  // namespace qorda

// The relaxation's part in the proof of an integer search's optimum. Cbc bounds its
// nodes by LPs that Clp calls optimal at its dual tolerance (1e-7), whatever the distance
// a column may still move: min 0.9999999 X - Y over X - Y >= 0, X <= 1e12, X and Y whole,
// was "optimal" at 0 with a bound of 0, where X = Y = 1e12 gives -100000. The relaxation
// the search started from is weighed by its duals in the model's units (lp_claim.h); when
// settling it moves its optimum, the search was bounded by a relaxation that was none,
// and the settled optimum is what is proven: the model's optimum when it is whole, else
// only a bound.
#include "mip_claim.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "lp_claim.h"

namespace qorda {
namespace {

constexpr double kClaimShare = 1e-7;    // what a claim may miss by, of the objective's value
constexpr double kRoundingShare = 1e-12;  // the rounding of a sum, of its terms' size
constexpr double kWholeShare = 1e-9;    // an integer column this near a whole number is taken there

// The objective at x in the model's sense, and the size of its terms.
double objectiveAt(const LpArrays& a, const std::vector<double>& x, double& size) {
  double value = a.offset;
  size = 0.0;
  for (size_t j = 0; j < x.size(); ++j) {
    value += a.obj[j] * x[j];
    size += std::fabs(a.obj[j] * x[j]);
  }
  return value;
}

// What two objective values of one model may differ by and still be one claim.
double claimTolerance(double value, double size) {
  return kClaimShare * std::max(1.0, std::fabs(value)) + kRoundingShare * size;
}

// The relaxation's point with its integer columns at their whole values and the others
// held in their bounds, when every row then holds by its own coefficients (up to the
// rounding of its terms): a point of the model. Empty otherwise.
std::vector<double> wholePoint(const ClpSimplex& lp, const LpArrays& a, const std::vector<char>& integer) {
  const int n = lp.numberColumns();
  std::vector<double> x(lp.primalColumnSolution(), lp.primalColumnSolution() + n);
  for (int j = 0; j < n; ++j) {
    if (integer[static_cast<size_t>(j)]) {
      const double whole = std::round(x[j]);
      if (std::fabs(x[j] - whole) > kWholeShare * std::max(1.0, std::fabs(whole))) return {};
      x[j] = whole;
    }
    if (x[j] < lp.columnLower()[j] || x[j] > lp.columnUpper()[j]) {
      if (integer[static_cast<size_t>(j)]) return {};
      x[j] = std::clamp(x[j], lp.columnLower()[j], lp.columnUpper()[j]);
    }
  }
  const CoinPackedMatrix& m = a.matrix;
  std::vector<double> act(a.rowlb.size(), 0.0), terms(a.rowlb.size(), 0.0);
  for (int j = 0; j < n; ++j)
    for (CoinBigIndex k = m.getVectorStarts()[j]; k < m.getVectorStarts()[j] + m.getVectorLengths()[j]; ++k) {
      act[static_cast<size_t>(m.getIndices()[k])] += m.getElements()[k] * x[j];
      terms[static_cast<size_t>(m.getIndices()[k])] += std::fabs(m.getElements()[k] * x[j]);
    }
  for (size_t i = 0; i < act.size(); ++i) {
    const double tol = kRoundingShare * terms[i];
    if (act[i] < a.rowlb[i] - tol || act[i] > a.rowub[i] + tol) return {};
  }
  return x;
}

}  // namespace

RelaxationVerdict weighRelaxation(ClpSimplex& root, const LpArrays& a, const std::vector<char>& integer) {
  RelaxationVerdict verdict;
  if (root.problemStatus() != 0) return verdict;
  std::vector<double> x(root.primalColumnSolution(), root.primalColumnSolution() + root.numberColumns());
  double size = 0.0;
  const double before = objectiveAt(a, x, size);
  const bool held = claimRoomHolds(root);
  if (!held && !settleOptimalClaim(root)) return verdict.kind = RelaxationVerdict::kUnproven, verdict;
  if (root.problemStatus() == 2) return verdict.kind = RelaxationVerdict::kUnbounded, verdict;
  if (root.problemStatus() != 0) return verdict.kind = RelaxationVerdict::kUnproven, verdict;
  x.assign(root.primalColumnSolution(), root.primalColumnSolution() + root.numberColumns());
  verdict.bound = objectiveAt(a, x, size);
  std::vector<double> whole = wholePoint(root, a, integer);
  const double dir = root.optimizationDirection() < 0 ? -1.0 : 1.0;
  if (!whole.empty()) {
    const double value = objectiveAt(a, whole, size);
    if (dir * (value - verdict.bound) <= claimTolerance(value, size)) {
      verdict.kind = RelaxationVerdict::kWhole;
      verdict.x = std::move(whole);
      return verdict;
    }
  }
  const bool moved = dir * (before - verdict.bound) > claimTolerance(verdict.bound, size);
  if (!held && moved) verdict.kind = RelaxationVerdict::kBoundOnly;
  return verdict;
}

}  // namespace qorda

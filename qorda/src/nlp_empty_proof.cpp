// The proof that a linear model of the nonlinear path has no point. Clp's verdict alone
// is none: on a feasible QCQP with columns of 1e-6..1e6, the LP of its linear row and
// nine rounds of tangent cuts (all of which the point X = (2e-6, 1e6, -1, -1e-6) keeps)
// was "infeasible", and so was the feasibility LP of a least-squares fit whose residuals
// sum to 0 in a row written in 1e7 units. Only a Farkas ray checked on the rows as
// written stands as a proof.
#include "nlp_empty_proof.h"

#include <algorithm>
#include <cmath>

#include <coin/ClpSimplex.hpp>

#include "coin_glue.h"
#include "lp_verdict.h"

namespace qorda {

namespace {

constexpr double kOpen = 1e30;      // bounds at or past this are none
constexpr double kRounding = 1e-9;  // a row's gap must pass this share of its terms

// Whether one row alone cannot reach a side over the columns' bounds (Clp leaves no ray
// when the bounds alone settle it).
bool rowOutOfReach(const ClpSimplex& lp) {
  CoinPackedMatrix rows;
  rows.reverseOrderedCopyOf(*lp.matrix());
  const double* lo = lp.columnLower();
  const double* up = lp.columnUpper();
  for (int i = 0; i < rows.getNumRows(); ++i) {
    double least = 0.0, largest = 0.0, size = 0.0;
    for (CoinBigIndex k = rows.getVectorStarts()[i]; k < rows.getVectorStarts()[i] + rows.getVectorLengths()[i]; ++k) {
      const int j = rows.getIndices()[k];
      const double a = rows.getElements()[k];
      const double low = a > 0 ? lo[j] : up[j], high = a > 0 ? up[j] : lo[j];
      least = std::fabs(low) >= kOpen ? -INFINITY : least + a * low;
      largest = std::fabs(high) >= kOpen ? INFINITY : largest + a * high;
      size += std::max(std::fabs(low) < kOpen ? std::fabs(a * low) : 0.0,
                       std::fabs(high) < kOpen ? std::fabs(a * high) : 0.0);
    }
    const double rl = lp.rowLower()[i], ru = lp.rowUpper()[i];
    if (rl > -kOpen && largest < rl - kRounding * (size + std::fabs(rl))) return true;
    if (ru < kOpen && least > ru + kRounding * (size + std::fabs(ru))) return true;
  }
  return false;
}

}  // namespace

bool noPointProven(const Model& lp) {
  LpArrays a;
  if (buildLpArrays(lp, a) != QORDA_OK) return false;
  ClpSimplex copy;
  copy.setLogLevel(0);
  copy.loadProblem(a.matrix, a.collb.data(), a.colub.data(), a.obj.data(), a.rowlb.data(),
                   a.rowub.data());
  if (rowOutOfReach(copy)) return true;
  solveFeasibility(copy);
  if (copy.problemStatus() != 1) return false;
  double* ray = copy.infeasibilityRay();
  if (ray == nullptr) return false;
  std::vector<double> y(ray, ray + copy.numberRows());
  delete[] ray;
  const LpView view{copy.matrix(), copy.getObjCoefficients(), 1.0, copy.columnLower(),
                    copy.columnUpper(), copy.rowLower(), copy.rowUpper()};
  return farkasHolds(view, y);
}

}  // namespace qorda

// The claim of an integer search of a nonlinear model. Its nodes' local solves hold the
// rows to an absolute tolerance, and a whole point taken from them can miss a small row
// by a share of itself: a row 1E-3 * (2000 X2 + 4)^2 <= 1E-3 missed by 1e-6 of its size
// bought a maximum 7.5e-7 above the optimum, and a row of terms 1e10 missed by 2.8 bought
// a minimum 2.4e-7 below it, both claimed "Global optimal" with the bound at the same
// value. Whole points are moved onto their rows in the rows' own units before they are
// taken, the search closes its nodes within 1e-7 of the objective, and a claim is tested
// once more at the point it reports.
#include "minlp_claim.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "claim_rows.h"
#include "nlp.h"
#include "row_written.h"

namespace qorda {
namespace {

// The user's relative tolerance by default (the front end passes it always).
constexpr double kDefaultUserGap = 1e-5;
// A reported point holds each linear and quadratic row within this share of its own size
// (a point no move could hold keeps its claim within it, as a continuous claim does).
constexpr double kHeldRowShare = 1e-8;
// A bound may lie above its claim by this share of the two, and below it by this share
// of the objective's terms at the point (their rounding).
constexpr double kBoundRounding = 1e-12;

// The magnitude of the objective's terms at x (its linear, quadratic and constant parts).
double objectiveTerms(const Model& m, const std::vector<double>& x) {
  const RowParts& f = m.objective;
  double size = std::fabs(f.constant);
  for (std::size_t t = 0; t < f.cols.size(); ++t) size += std::fabs(f.coefs[t] * x[static_cast<std::size_t>(f.cols[t])]);
  for (const QTerm& q : f.quad)
    size += std::fabs(q.coef * x[static_cast<std::size_t>(q.a)] * x[static_cast<std::size_t>(q.b)]);
  return size;
}

}  // namespace

double claimRelativeGap(double userGap) {
  if (!(userGap >= 0.0)) return kClaimGap;
  return userGap > kDefaultUserGap ? userGap : std::min(userGap, kClaimGap);
}

bool wholePointOntoRows(const Model& m, std::vector<double>& x) {
  const std::size_t n = static_cast<std::size_t>(m.nVars);
  if (x.size() != n) return false;
  if (rowMissedInOwnUnits(m, x, kClaimRowShare) < 0) return true;
  std::vector<double> lo = m.lower, up = m.upper;
  lo.resize(n, -kInf);
  up.resize(n, kInf);
  for (std::size_t j = 0; j < n; ++j)
    if (isIntegerType(m.varType[j])) lo[j] = up[j] = x[j];
  std::vector<double> moved = x;
  if (!pointOntoRows(m, lo, up, moved)) return false;
  x = std::move(moved);
  return true;
}

double polishedBound(const Model& m, const std::vector<double>& x, const std::vector<double>& y) {
  const std::size_t n = static_cast<std::size_t>(m.nVars);
  if (m.convexity != 1 || !modelQuadratic(m) || x.size() != n) return -kInf;
  std::vector<double> at = x, duals = y, reduced;
  duals.resize(static_cast<std::size_t>(m.nCons), 0.0);
  double least = 0.0, size = 0.0;
  if (!polishActiveSet(m, m.lower, m.upper, at, duals, reduced) || !lagrangianBound(m, at, duals, least, size))
    return -kInf;
  return std::isfinite(least) ? least : -kInf;
}

bool wholeClaimStands(const Model& m, double absGap, double relGap) {
  const Solution& s = m.sol;
  if (!s.haveMip || s.mx.size() != static_cast<std::size_t>(m.nVars)) return false;
  if (rowMissedInOwnUnits(m, s.mx, kHeldRowShare) >= 0 || rowBrokenAsWritten(m, s.mx) >= 0) return false;
  const double value = m.objSense * s.mipObjective, bound = m.objSense * s.mipBound;
  if (!std::isfinite(value) || !std::isfinite(bound)) return false;
  const double size = std::max(std::fabs(value), std::fabs(bound));
  if (bound - value > kBoundRounding * size) return false;
  return value - bound <= std::max({absGap, relGap * size, kBoundRounding * objectiveTerms(m, s.mx)});
}

}  // namespace qorda

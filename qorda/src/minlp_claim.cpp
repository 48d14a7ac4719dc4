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
#include "exact_sum.h"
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

// The side a linear row puts on its one continuous column j with the integer columns held
// at x (coef * t + rest, its side moved in, held to 0): t = -rest / coef, rest summed
// without rounding. False when the row has not exactly one such column or t is no number.
bool singletonSide(const Model& m, const RowParts& r, const std::vector<double>& x, std::size_t& j, double& t,
                   double& coef) {
  ExactSum rest;
  rest.add(r.constant);
  int found = -1;
  coef = 0.0;
  for (std::size_t k = 0; k < r.cols.size(); ++k) {
    const std::size_t c = static_cast<std::size_t>(r.cols[k]);
    if (isIntegerType(m.varType[c])) {
      rest.addProduct(r.coefs[k], x[c]);
    } else if (r.coefs[k] != 0.0) {
      if (found >= 0) return false;
      found = static_cast<int>(k);
    }
  }
  if (found < 0) return false;
  j = static_cast<std::size_t>(r.cols[static_cast<std::size_t>(found)]);
  coef = r.coefs[static_cast<std::size_t>(found)];
  t = -rest.value() / coef;
  return std::isfinite(t);
}

// Whether the inequality r of the given sense holds exactly (no rounding allowed) at x
// with its column j at t.
bool rowHoldsExactly(const RowParts& r, char type, const std::vector<double>& x, std::size_t j, double t) {
  ExactSum sum;
  sum.add(r.constant);
  for (std::size_t k = 0; k < r.cols.size(); ++k) {
    const std::size_t c = static_cast<std::size_t>(r.cols[k]);
    sum.addProduct(r.coefs[k], c == j ? t : x[c]);
  }
  return type == 'L' ? sum.value() <= 0.0 : sum.value() >= 0.0;
}

// A linear row whose only continuous column is j, the integer columns held, is a bound on
// j, and is met by putting j on that bound exactly: moved by Newton steps together with
// the other rows, a column that such a row holds at 0 (an output P <= PMAX * U of a unit
// switched off) kept a residue of 1e-48 that missed the row by the whole of its own size.
// The bounds lo and up are narrowed to the rows' sides and x put within them; false when
// they cross (no point holds the rows at these whole values).
bool singletonRowsAsBounds(const Model& m, std::vector<double>& lo, std::vector<double>& up, std::vector<double>& x) {
  for (int i = 0; i < m.nCons && static_cast<std::size_t>(i) < m.rows.size(); ++i) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    const char type = m.rowType[static_cast<std::size_t>(i)];
    std::size_t j = 0;
    double t = 0.0, coef = 0.0;
    if (type == 'N' || !r.linear() || !singletonSide(m, r, x, j, t, coef)) continue;
    // The row reads coef * t + rest <= 0 ('L'), >= 0 ('G') or = 0: an upper side on t
    // when coef and the sense agree, else a lower one.
    const bool upper = (type == 'L') == (coef > 0.0), both = type == 'E';
    for (int nudge = 0; nudge < 4 && !both && !rowHoldsExactly(r, type, x, j, t); ++nudge)
      t = std::nextafter(t, upper ? -kInf : kInf);
    if (both || upper) up[j] = std::min(up[j], t);
    if (both || !upper) lo[j] = std::max(lo[j], t);
    if (lo[j] > up[j]) return false;
    x[j] = std::clamp(x[j], lo[j], up[j]);
  }
  return true;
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
  if (!singletonRowsAsBounds(m, lo, up, moved)) return false;
  if (rowMissedInOwnUnits(m, moved, kClaimRowShare) >= 0 && !pointOntoRows(m, lo, up, moved)) return false;
  x = std::move(moved);
  return true;
}

int firstUnheld(const Model& m, const std::vector<double>& lo, const std::vector<double>& up) {
  for (int j = 0; j < m.nVars && static_cast<std::size_t>(j) < lo.size() && static_cast<std::size_t>(j) < up.size(); ++j)
    if (isIntegerType(m.varType[static_cast<std::size_t>(j)]) && lo[static_cast<std::size_t>(j)] < up[static_cast<std::size_t>(j)])
      return j;
  return -1;
}

bool boxIsOnePoint(const Model& m, const std::vector<double>& lo, const std::vector<double>& up) {
  const std::size_t n = static_cast<std::size_t>(m.nVars);
  return lo.size() == n && up.size() == n && lo == up;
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

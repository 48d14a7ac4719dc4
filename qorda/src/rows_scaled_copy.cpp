// Rows in units far from 1, solved on a copy with each such row brought near size 1
// (see rows_scaled_copy.h). The local solver holds its rows to an absolute tolerance: an
// economic dispatch whose rows were all written times 1E13 (terms of 1e15) ended
// "Feasible" 40% above the optimum that the same model written plainly is proven at, and
// a maximum return under a variance row with covariances of 1e-8 ended 5.6e-5 below its
// maximum, unproven. Multiplying a row by a power of 2 changes no digit of it: the copy's
// rows hold at a point exactly where the model's do, and its claims, tested on rows of
// size 1, judge each row in its own units.
#include "rows_scaled_copy.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "copy_guard.h"
#include "model_relay.h"
#include "nlp.h"
#include "opcodes.h"

namespace qorda {
namespace {

struct RowScaleCopy {};
using CopyAtRowScale = CopyGuard<RowScaleCopy>;

// A row is scaled when its coefficients' middle lies past these powers of 2: about 1e6,
// and 1e-3 below (a row of 1e-6 beside the local solver's feasibility tolerance of 1e-8
// is held only to 1e-2 of itself: a square row times 1E-6 ended "Feasible" 1e-3 above
// its optimum); and only while its side lies within 2^20 of that middle.
constexpr int kLargestExponent = 20;
constexpr int kSmallestExponent = -10;
constexpr int kSideExponent = 20;

// The least and largest magnitude among a row's linear and quadratic coefficients; both
// 0 for a row without any.
void coefficientRange(const RowParts& r, double& least, double& largest) {
  least = kInf;
  largest = 0.0;
  const auto note = [&](double c) {
    const double a = std::fabs(c);
    if (!(a > 0.0) || !std::isfinite(a)) return;
    least = std::min(least, a);
    largest = std::max(largest, a);
  };
  for (const double c : r.coefs) note(c);
  for (const QTerm& q : r.quad) note(q.coef);
  if (!(largest > 0.0)) least = 0.0;
}

// The power of 2 that brings a row written in units far from 1 near size 1: the inverse
// of its coefficients' middle (the geometric mean of the least and largest) when they
// all lie on one side of 1 and that middle past 2^20 or under 2^-10; else 1. A row whose
// coefficients straddle 1 or reach it is left as written: its spread is its own, which no
// factor narrows (1E-9 * X + Y <= 1 scaled by its middle would read 3e4 Y; a least-squares
// residual row R = Y - A B of data 1e-7 has its unit in R's coefficient 1, and scaled its
// data no longer read as the decimals written, by which repeated regressors are told). So is one whose
// side lies far from its coefficients: a demand of 4e12 over outputs of coefficient 1
// is a row of large columns, not of large units, and a rank-one form of coefficients 3e4
// to 3e8 held at most 1.05e-11 is a row of cancelling terms, whose side scaled down to
// 5e-18 took the local solver 3000 iterations a run where 1400 ended as written. A form
// alone (no linear part, no side) is a row without units: 6e-6 (3 X1 - 3 X3)^2 <= 0 holds
// on a plane only, whatever its factor, and scaled to size 1 its run ended 2e-4 past the
// maximum beside a linear row broken by 7e-8.
double factorFor(const RowParts& r) {
  const bool formAlone = !r.quad.empty() && r.constant == 0.0 &&
                         std::all_of(r.coefs.begin(), r.coefs.end(), [](double c) { return c == 0.0; });
  if (formAlone) return 1.0;
  double least = 0.0, largest = 0.0;
  coefficientRange(r, least, largest);
  if (!(least > 0.0) || !std::isfinite(largest) || (least <= 1.0 && largest >= 1.0)) return 1.0;
  const double middle = std::sqrt(least) * std::sqrt(largest);
  const int e = std::ilogb(middle);
  if (e >= kSmallestExponent && e <= kLargestExponent) return 1.0;
  if (r.constant != 0.0 && std::abs(std::ilogb(std::fabs(r.constant) / middle)) > kSideExponent) return 1.0;
  return std::ldexp(1.0, -e);
}

// The copy of m with row i multiplied by factors[i] (its list, parts and constant).
Model scaledCopy(const Model& m, const std::vector<double>& factors) {
  Model e = solvableCopy(m);
  for (int i = 0; i < m.nCons; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double f = factors[k];
    if (f == 1.0) continue;
    const std::vector<int> list(m.code.begin() + m.rowBegin[k], m.code.begin() + m.rowBegin[k] + m.rowLength[k]);
    e.numbers.push_back(f);
    e.rowBegin[k] = static_cast<int>(e.code.size());
    e.code.insert(e.code.end(), list.begin(), list.end());
    e.code.insert(e.code.end(), {OP_PUSHNUM, static_cast<int>(e.numbers.size() - 1), OP_MULTIPLY});
    e.rowLength[k] = static_cast<int>(e.code.size()) - e.rowBegin[k];
    RowParts& r = e.rows[k];
    for (double& c : r.coefs) c *= f;
    for (QTerm& q : r.quad) q.coef *= f;
    r.constant *= f;
  }
  return e;
}

// The copy's solution as m's: a row's multiplier (the objective's rate per unit of the
// row's value) times the row's factor, slacks and the largest miss measured in m.
void mapBack(Model& m, Model& e, const std::vector<double>& factors) {
  Solution& s = m.sol;
  s = std::move(e.sol);
  s.haveRanges = false;
  for (auto* rates : {&s.y, &s.my})
    for (std::size_t i = 0; i < rates->size() && i < factors.size(); ++i) (*rates)[i] *= factors[i];
  double objective = 0.0;
  if (s.haveLp && s.x.size() == static_cast<std::size_t>(m.nVars)) measurePoint(m, s.x, s.slack, s.lpInfeas, objective);
  if (s.haveMip && s.mx.size() == static_cast<std::size_t>(m.nVars))
    measurePoint(m, s.mx, s.mslack, s.mipPrimalInfeas, objective);
  m.progress = e.progress;
  m.errorRow = e.errorRow;
  m.lp.reset();
  m.rangeSource.reset();
}

}  // namespace

std::vector<double> rowScaleFactors(const Model& m) {
  if (m.convexity != 1 || m.nCons <= 0 || static_cast<int>(m.rows.size()) != m.nCons) return {};
  std::vector<double> factors(static_cast<std::size_t>(m.nCons), 1.0);
  bool any = false;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    const RowParts& r = m.rows[i];
    if (r.nonlinear) return {};
    if (m.rowType[i] == 'N') continue;
    factors[i] = factorFor(r);
    any = any || factors[i] != 1.0;
  }
  return any ? factors : std::vector<double>{};
}

bool solveAtRowScale(Model& m, bool proven, int& rc, int& status,
                     const std::function<int(Model&, bool, int&)>& solve) {
  if (CopyAtRowScale::active() || !m.loaded || !proven) return false;
  const std::vector<double> factors = rowScaleFactors(m);
  if (factors.empty()) return false;
  Model e = scaledCopy(m, factors);
  {
    Relay relay(m, e);
    CopyAtRowScale inCopy;
    rc = solve(e, proven, status);
  }
  mapBack(m, e, factors);
  return true;
}

}  // namespace qorda

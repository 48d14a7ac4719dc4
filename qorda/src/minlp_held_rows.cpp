// Rows of a model whose integer columns are held at one whole point. A row that reads
// only held columns (a cardinality row over binaries) is a constant there: given to the
// local solver it gets a multiplier of any size (6e11 on Z1 + ... + Z6 <= 3), and the
// claim's rounding share of that multiplier times the row's side (1.8e-3) excused a
// point 2.6e-4 of itself above its bound. A row X <= 1E-4 * Z with Z held is a bound
// on X; kept as a row beside X >= 0 with Z at 0, its multiplier ran to 3e16. Both are
// set aside: the first checked at the point, the second as the column's bound.
#include "minlp_held_rows.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "exact_sum.h"

namespace qorda {
namespace {

// A constant row holds within this share of its terms (their rounding).
constexpr double kConstantRounding = 1e-12;

bool isHeld(const std::vector<char>& held, int j) { return held[static_cast<std::size_t>(j)] != 0; }

// The row's value with every column at the copy's held value (its lower bound), summed
// without rounding; false when it reads a column that is not held.
bool heldValue(const RowParts& r, const Model& fixed, const std::vector<char>& held, ExactSum& sum) {
  sum.add(r.constant);
  for (std::size_t t = 0; t < r.cols.size(); ++t) {
    if (r.coefs[t] == 0.0) continue;
    if (!isHeld(held, r.cols[t])) return false;
    sum.addProduct(r.coefs[t], fixed.lower[static_cast<std::size_t>(r.cols[t])]);
  }
  for (const QTerm& q : r.quad) {
    if (q.coef == 0.0) continue;
    if (!isHeld(held, q.a) || !isHeld(held, q.b)) return false;
    const double a = fixed.lower[static_cast<std::size_t>(q.a)], b = fixed.lower[static_cast<std::size_t>(q.b)];
    sum.addProduct(q.coef * a, b);
  }
  return true;
}

bool holds(char type, double v, double size) {
  const double tol = kConstantRounding * size;
  if (type == 'L') return v <= tol;
  if (type == 'G') return v >= -tol;
  return std::fabs(v) <= tol;
}

// The one column of a linear row that is not held, its coefficient and the rest of the
// row summed without rounding; false when the row reads none or more than one.
bool oneFreeColumn(const RowParts& r, const Model& fixed, const std::vector<char>& held, std::size_t& j,
                   double& coef, ExactSum& rest) {
  int found = -1;
  rest.add(r.constant);
  for (std::size_t t = 0; t < r.cols.size(); ++t) {
    if (r.coefs[t] == 0.0) continue;
    if (isHeld(held, r.cols[t])) {
      rest.addProduct(r.coefs[t], fixed.lower[static_cast<std::size_t>(r.cols[t])]);
    } else {
      if (found >= 0) return false;
      found = static_cast<int>(t);
    }
  }
  if (found < 0) return false;
  j = static_cast<std::size_t>(r.cols[static_cast<std::size_t>(found)]);
  coef = r.coefs[static_cast<std::size_t>(found)];
  return true;
}

// Whether coef * t + rest meets the row's sense exactly.
bool metExactly(char type, double coef, double t, const ExactSum& rest) {
  ExactSum s = rest;
  s.addProduct(coef, t);
  return type == 'L' ? s.value() <= 0.0 : s.value() >= 0.0;
}

// The row coef * t + rest (sense type) as bounds on t; false when they cross the
// column's others or no number comes of it.
bool rowAsBound(Model& fixed, std::size_t j, char type, double coef, const ExactSum& rest) {
  double t = -rest.value() / coef;
  if (!std::isfinite(t)) return false;
  const bool both = type == 'E', upper = (type == 'L') == (coef > 0.0);
  // An inequality's side is moved inwards until it holds exactly.
  for (int nudge = 0; nudge < 4 && !both && !metExactly(type, coef, t, rest); ++nudge)
    t = std::nextafter(t, upper ? -HUGE_VAL : HUGE_VAL);
  if (both || upper) fixed.upper[j] = std::min(fixed.upper[j], t);
  if (both || !upper) fixed.lower[j] = std::max(fixed.lower[j], t);
  return fixed.lower[j] <= fixed.upper[j];
}

}  // namespace

bool setRowsAsideAtHeldPoint(const Model& m, Model& fixed, const std::vector<int>& held) {
  const std::size_t n = static_cast<std::size_t>(m.nVars);
  if (fixed.lower.size() < n || fixed.upper.size() < n || m.rows.size() < static_cast<std::size_t>(m.nCons))
    return true;
  std::vector<char> isHeldColumn(n, 0);
  for (const int j : held)
    if (j >= 0 && static_cast<std::size_t>(j) < n) isHeldColumn[static_cast<std::size_t>(j)] = 1;
  fixed.rowType = m.rowType;
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    const char type = m.rowType[static_cast<std::size_t>(i)];
    if (type == 'N' || r.nonlinear) continue;
    ExactSum sum;
    if (heldValue(r, fixed, isHeldColumn, sum)) {
      if (!holds(type, sum.value(), sum.size())) return false;
      fixed.rowType[static_cast<std::size_t>(i)] = 'N';
      continue;
    }
    std::size_t j = 0;
    double coef = 0.0;
    ExactSum rest;
    if (!r.linear() || !oneFreeColumn(r, fixed, isHeldColumn, j, coef, rest)) continue;
    if (!rowAsBound(fixed, j, type, coef, rest)) return false;
    fixed.rowType[static_cast<std::size_t>(i)] = 'N';
  }
  return true;
}

}  // namespace qorda

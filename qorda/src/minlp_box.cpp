// The box a part of a nonlinear model leaves its columns. The infeasible-set search
// drops bounds one by one; a column whose bounds went may still be held by the rows
// (-2 x1 + 3 x4 - 2 x3 x4 = 2 bounds x1 while x3 and x4 are bounded), and the part can
// then be decided exactly over the box that remains. Interval tightening is the global
// solver's (outward rounded), over rows widened by the search's row tolerance so that no
// point the exact tests would accept is cut off. The integer search over local solves
// reads its rows once here too, and drops a node whose box the intervals empty.
#include "minlp_box.h"

#include <algorithm>
#include <cmath>

#include "gop.h"
#include "nlp.h"

namespace qorda {
namespace {

using gop::Interval;

// Passes over the rows at most; each pass that moves no bound by a thousandth of its
// width (or an open end to a finite one) ends the tightening.
constexpr int kPasses = 12;
// An integer column's narrowed end is rounded inwards once within this of a whole number.
constexpr double kWholeSlack = 1e-6;

bool movedMuch(const Interval& before, const Interval& after) {
  const auto step = [&](double a, double b) {
    if (a == b) return false;
    if (!std::isfinite(a)) return true;
    const double w = before.bounded() ? before.width() : std::fabs(a);
    return std::fabs(a - b) > 1e-3 * w + 1e-9 * (1.0 + std::fabs(a));
  };
  return step(before.lo, after.lo) || step(before.hi, after.hi);
}

bool roundWhole(const Model& m, std::vector<Interval>& box) {
  for (size_t j = 0; j < box.size(); ++j) {
    if (!isIntegerType(m.varType[j])) continue;
    if (std::isfinite(box[j].lo)) box[j].lo = std::ceil(box[j].lo - kWholeSlack);
    if (std::isfinite(box[j].hi)) box[j].hi = std::floor(box[j].hi + kWholeSlack);
    if (box[j].empty()) return false;
  }
  return true;
}

// The values a row may take: its range widened by the row tolerance.
Interval rowRange(const Model& m, size_t i) {
  const double tol = kPartRowTolerance * std::max(1.0, std::fabs(rhsOf(m, static_cast<int>(i))));
  switch (m.rowType[i]) {
    case 'L': return {-gop::kInfinity, tol};
    case 'G': return {-tol, gop::kInfinity};
    case 'E': return {-tol, tol};
    default: return gop::kEntire;
  }
}

Interval square(const Interval& x) {
  Interval r = gop::mul(x, x);
  if (!r.empty()) r.lo = std::max(r.lo, 0.0);
  return r;
}

// Values x with x y in r for some y of b: the global solver's relation, which reads a
// quotient of two infinite ends as any value; when r and b each lie on one side of 0, x
// lies on the side their signs give (x y >= 5 with y >= 0 needs x > 0).
Interval factorValues(const Interval& r, const Interval& b) {
  Interval x = gop::divRelation(r, b);
  const bool rPositive = r.lo > 0.0, rNegative = r.hi < 0.0;
  const bool bPositive = b.lo >= 0.0, bNegative = b.hi <= 0.0;
  if ((rPositive && bPositive) || (rNegative && bNegative)) x.lo = std::max(x.lo, 0.0);
  if ((rPositive && bNegative) || (rNegative && bPositive)) x.hi = std::min(x.hi, 0.0);
  return x;
}

// The value of a quadratic row's terms over the box, leaving out column k (-1: none).
Interval restOf(const RowParts& r, const std::vector<Interval>& box, int k) {
  Interval sum{r.constant, r.constant};
  for (size_t t = 0; t < r.cols.size(); ++t)
    if (r.cols[t] != k) sum = gop::add(sum, gop::scale(box[static_cast<size_t>(r.cols[t])], r.coefs[t]));
  for (const QTerm& q : r.quad) {
    if (q.a == k || q.b == k) continue;
    const Interval& a = box[static_cast<size_t>(q.a)];
    sum = gop::add(sum, gop::scale(q.a == q.b ? square(a) : gop::mul(a, box[static_cast<size_t>(q.b)]), q.coef));
  }
  return sum;
}

// A quadratic row read column by column: for a column k it does not square, the row is
// x_k (a_k + sum of q x_j over its products) + rest, so x_k lies where its product with
// that factor meets the row's range less the rest. Unlike the tree, which reads 3 x +
// x y as two terms in x, this bounds x from 3 x + x y >= -4 over y in [-1, 2]. False when
// the box empties.
bool tightenQuadraticRow(const Model& m, size_t i, std::vector<Interval>& box) {
  const RowParts& r = m.rows[i];
  if (r.nonlinear || r.quad.empty()) return true;
  std::vector<int> cols = r.cols;
  for (const QTerm& q : r.quad) cols.insert(cols.end(), {q.a, q.b});
  std::sort(cols.begin(), cols.end());
  cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
  const Interval range = rowRange(m, i);
  for (int k : cols) {
    Interval factor{0.0, 0.0};
    bool squared = false;
    for (size_t t = 0; t < r.cols.size(); ++t)
      if (r.cols[t] == k) factor = gop::add(factor, Interval{r.coefs[t], r.coefs[t]});
    for (const QTerm& q : r.quad) {
      if (q.a == k && q.b == k) squared = true;
      else if (q.a == k) factor = gop::add(factor, gop::scale(box[static_cast<size_t>(q.b)], q.coef));
      else if (q.b == k) factor = gop::add(factor, gop::scale(box[static_cast<size_t>(q.a)], q.coef));
    }
    if (squared) continue;
    const Interval product = gop::sub(range, restOf(r, box, k));
    Interval& x = box[static_cast<size_t>(k)];
    x = gop::meet(x, factorValues(product, factor));
    if (x.empty()) return false;
  }
  return true;
}

std::vector<Interval> intervalBox(const std::vector<double>& lo, const std::vector<double>& up) {
  std::vector<Interval> box(lo.size());
  for (size_t j = 0; j < box.size() && j < up.size(); ++j) {
    if (!isInf(lo[j])) box[j].lo = lo[j];
    if (!isInf(up[j])) box[j].hi = up[j];
  }
  return box;
}

}  // namespace

RowIntervals::RowIntervals(const Model& m) : m_(m), rows_(m.rows.size()), read_(m.rows.size(), 0) {
  const size_t n = std::min({m.rows.size(), m.rowType.size(), m.rowBegin.size(), m.rowLength.size()});
  for (size_t i = 0; i < n; ++i) {
    const char t = m.rowType[i];
    if (t != 'E' && t != 'L' && t != 'G') continue;
    read_[i] = gop::buildExpr(m.code.data() + m.rowBegin[i], m.rowLength[i], m.numbers, rows_[i]) == 0;
  }
}

bool RowIntervals::tighten(std::vector<Interval>& box) const {
  if (!roundWhole(m_, box)) return false;
  std::vector<Interval> iv;
  for (int pass = 0; pass < kPasses; ++pass) {
    const std::vector<Interval> before = box;
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (!read_[i]) continue;
      if (!gop::forwardIntervals(rows_[i], box, iv)) return false;
      Interval& root = iv[static_cast<size_t>(rows_[i].root())];
      root = gop::meetNear(rowRange(m_, i), root);
      if (root.empty() || !gop::backwardIntervals(rows_[i], iv, box)) return false;
      if (!tightenQuadraticRow(m_, i, box)) return false;
    }
    if (!roundWhole(m_, box)) return false;
    bool again = false;
    for (size_t j = 0; j < box.size() && !again; ++j) again = movedMuch(before[j], box[j]);
    if (!again) break;
  }
  return true;
}

bool RowIntervals::emptyBox(const std::vector<double>& lo, const std::vector<double>& up) const {
  if (lo.size() != static_cast<size_t>(std::max(0, m_.nVars)) || up.size() != lo.size()) return false;
  std::vector<Interval> box = intervalBox(lo, up);
  return !tighten(box);
}

bool partBox(const Model& m, std::vector<double>& lo, std::vector<double>& up) {
  const auto n = static_cast<size_t>(std::max(0, m.nVars));
  if (m.lower.size() < n || m.upper.size() < n || m.varType.size() < n ||
      m.rowType.size() < m.rows.size() || m.rowBegin.size() < m.rows.size() ||
      m.rowLength.size() < m.rows.size() || m.semiLower.size() < m.semiIndex.size() ||
      m.semiUpper.size() < m.semiIndex.size()) {
    lo.assign(n, -kInf);  // nothing can be read: every column open
    up.assign(n, kInf);
    return true;
  }
  lo.assign(m.lower.begin(), m.lower.begin() + static_cast<long>(n));
  up.assign(m.upper.begin(), m.upper.begin() + static_cast<long>(n));
  for (size_t k = 0; k < m.semiIndex.size(); ++k) {
    const auto j = static_cast<size_t>(m.semiIndex[k]);
    if (j >= n) continue;
    lo[j] = std::min(0.0, m.semiLower[k]);
    up[j] = std::max(0.0, m.semiUpper[k]);
  }
  if (!tightenByLinearRows(m, lo, up)) return false;
  std::vector<Interval> box = intervalBox(lo, up);
  if (!RowIntervals(m).tighten(box)) return false;
  for (size_t j = 0; j < n; ++j) {
    lo[j] = std::isfinite(box[j].lo) && box[j].lo > -kInf ? box[j].lo : -kInf;
    up[j] = std::isfinite(box[j].hi) && box[j].hi < kInf ? box[j].hi : kInf;
  }
  return true;
}

}  // namespace qorda

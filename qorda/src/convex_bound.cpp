// A lower bound on the optimum of a model proven convex by rules, from a point and the
// rows' multipliers: with multipliers of the right signs the Lagrangian
// L(z) = F(z) + sum lambda_i g_i(z) is convex and lies below F on every point of the
// rows, and above its tangent at any point of its domain; the tangent's least value
// over the column bounds is the bound. A slope towards a side without a bound leaves
// the tangent without a least value: the point is first moved by Newton steps, over
// L's whole Hessian among the moving columns and along its diagonal (exact where L is
// separable, as in an entropy) in turn, and the best bound of the points tried is
// kept. Sums are kept in extended precision.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "convex_dual.h"
#include "convex_rules.h"
#include "eval_walk.h"
#include "nlp.h"
#include "store.h"

namespace qorda {

namespace {

// A slope towards a side without a bound within this share of the magnitudes of the
// partials it sums, or of the column's curvature times its size (a Newton step within
// that share of the column: a sum of logistic terms whose partials cancel to 1e-16 in
// one list), is their rounding, taken as 0.
constexpr double kSlopeRounding = 1e-12;
// Slopes passed by curvature alone hold over the whole Hessian within this many of their steps.
constexpr double kTurnSteps = 4.0;
// Tangent points tried (the first is the given point).
constexpr int kPasses = 8;
// Halvings of a Newton step that leaves L's domain before the step is given up.
constexpr int kHalvings = 30;
// Columns a Newton step over L's whole Hessian among them is formed for, at most (a
// dense factorisation).
constexpr std::size_t kMaxDenseStep = 300;
// A pivot of that Hessian's factors within this share of its largest diagonal entry
// is singular.
constexpr double kPivotShare = 1e-13;

using Wide = long double;

// One list of L (the objective or a row) with its multiplier and columns.
struct Part {
  int begin = 0, length = 0;
  double weight = 0.0;
  std::vector<int> cols;  // columns the list reads
};

// L's value, gradient, the magnitudes of each gradient entry's partials, the diagonal
// of its Hessian and the entries of its lower triangle (a pair possibly more than once)
// at a point.
struct Local {
  Wide value = 0.0, size = 0.0;
  std::vector<Wide> grad;
  std::vector<double> partials, diag;
  std::vector<HessEntry> hess;
};

// The columns code[0, length) reads.
std::vector<int> columnsOf(const Model& m, int begin, int length) {
  std::vector<int> cols;
  if (length <= 0) return cols;
  (void)walkList(
      m.code.data() + begin, length,
      [&](int col, int) {
        if (col >= 0 && col < m.nVars) cols.push_back(col);
        return 0;
      },
      [](int, int) { return 0; });
  std::sort(cols.begin(), cols.end());
  cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
  return cols;
}

class Lagrangian {
 public:
  Lagrangian(const Model& m, const std::vector<double>& y) : m_(m), user_(userOf(m)) {
    parts_.push_back({m.objBegin, m.objLength, static_cast<double>(m.objSense), columnsOf(m, m.objBegin, m.objLength)});
    for (int i = 0; i < m.nCons; ++i) {
      const char type = m.rowType[static_cast<std::size_t>(i)];
      double v = -m.objSense * y[static_cast<std::size_t>(i)];
      if (!std::isfinite(v) || type == 'N' || (type == 'L' && v < 0.0) || (type == 'G' && v > 0.0)) v = 0.0;
      if (v == 0.0) continue;
      const int begin = m.rowBegin[static_cast<std::size_t>(i)], length = m.rowLength[static_cast<std::size_t>(i)];
      parts_.push_back({begin, length, v, columnsOf(m, begin, length)});
    }
  }

  // False where some list has no value or a derivative is not finite.
  bool at(const std::vector<double>& z, Local& out) {
    const std::size_t n = static_cast<std::size_t>(m_.nVars);
    out = Local{};
    out.grad.assign(n, 0.0);
    out.partials.assign(n, 0.0);
    out.diag.assign(n, 0.0);
    scratch_.assign(n, 0.0);
    for (const Part& p : parts_) {
      if (p.length <= 0) continue;
      if (tape_.record(m_.code.data() + p.begin, p.length, m_.numbers, z.data(), user_, true) != 0) return false;
      const double v = tape_.value();
      if (!std::isfinite(v)) return false;
      out.value += static_cast<Wide>(p.weight) * v;
      out.size += std::fabs(p.weight * v);
      tape_.gradient(p.weight, scratch_.data());
      for (const int j : p.cols) {
        const std::size_t k = static_cast<std::size_t>(j);
        const double g = scratch_[k];
        scratch_[k] = 0.0;
        if (!std::isfinite(g)) return false;
        out.grad[k] += g;
        out.partials[k] += std::fabs(g);
      }
      entries_.clear();
      tape_.hessianEntries(p.weight, entries_);
      for (const HessEntry& h : entries_) {
        if (h.row < 0 || h.col < 0 || static_cast<std::size_t>(h.row) >= n || static_cast<std::size_t>(h.col) >= n)
          continue;
        if (h.row == h.col) out.diag[static_cast<std::size_t>(h.row)] += h.value;
        out.hess.push_back(h);
      }
    }
    return true;
  }

 private:
  const Model& m_;
  UserFn user_;
  std::vector<Part> parts_;
  Tape tape_;
  std::vector<double> scratch_;
  std::vector<HessEntry> entries_;
};

// The tangent's least value over the column bounds at z; false when a slope towards a
// side without a bound is past rounding. open gets such columns, curved the ones whose
// slope only their curvature passed as rounding.
bool tangentLeast(const Model& m, const std::vector<double>& z, const Local& l, Wide& least, Wide& size,
                  std::vector<char>& open, std::vector<char>& curved) {
  least = l.value;
  size = l.size;
  bool finite = true;
  open.assign(z.size(), 0);
  curved.assign(z.size(), 0);
  for (std::size_t k = 0; k < z.size(); ++k) {
    const Wide g = l.grad[k];
    if (g == 0.0) continue;
    const double side = g > 0.0 ? m.lower[k] : m.upper[k];
    if (isInf(side)) {
      const double scale = std::max(l.partials[k], l.diag[k] * std::max(1.0, std::fabs(z[k])));
      if (std::fabs(static_cast<double>(g)) <= kSlopeRounding * scale) {
        curved[k] = std::fabs(static_cast<double>(g)) > kSlopeRounding * l.partials[k];
        continue;
      }
      open[k] = 1;
      finite = false;
      continue;
    }
    const Wide term = g * (static_cast<Wide>(side) - z[k]);
    least += term;
    size += std::fabs(static_cast<double>(term));
  }
  return finite && std::isfinite(static_cast<double>(least));
}

// Solves a x = b in place for a dense symmetric positive definite a (n x n, by rows) by
// Cholesky factors; false when a pivot is not past kPivotShare of the largest diagonal.
bool choleskySolve(std::vector<double>& a, std::vector<double>& b, std::size_t n) {
  double largest = 0.0;
  for (std::size_t i = 0; i < n; ++i) largest = std::max(largest, a[i * n + i]);
  for (std::size_t j = 0; j < n; ++j) {
    double d = a[j * n + j];
    for (std::size_t k = 0; k < j; ++k) d -= a[j * n + k] * a[j * n + k];
    if (!(d > kPivotShare * largest)) return false;
    const double r = std::sqrt(d);
    a[j * n + j] = r;
    for (std::size_t i = j + 1; i < n; ++i) {
      double v = a[i * n + j];
      for (std::size_t k = 0; k < j; ++k) v -= a[i * n + k] * a[j * n + k];
      a[i * n + j] = v / r;
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < i; ++k) b[i] -= a[i * n + k] * b[k];
    b[i] /= a[i * n + i];
  }
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t k = i + 1; k < n; ++k) b[i] -= a[k * n + i] * b[k];
    b[i] /= a[i * n + i];
  }
  return true;
}

// The Newton step of L in the columns with a slope and a curvature of their own that
// may move the way the slope falls (away from a bound they sit at), over L's whole
// Hessian among them: the diagonal alone leaves slopes where columns are coupled (a
// logistic fit's slope and offset). False when they are too many or the Hessian among
// them is not definite.
bool fullStep(const Model& m, const Local& l, const std::vector<double>& z, std::vector<double>& step) {
  std::vector<int> index(z.size(), -1);
  std::vector<std::size_t> cols;
  for (std::size_t k = 0; k < z.size(); ++k) {
    if (l.grad[k] == 0.0 || !(l.diag[k] > 0.0)) continue;
    const double side = l.grad[k] > 0.0 ? m.lower[k] : m.upper[k];
    if (z[k] == side) continue;
    index[k] = static_cast<int>(cols.size());
    cols.push_back(k);
  }
  const std::size_t n = cols.size();
  if (n == 0 || n > kMaxDenseStep) return false;
  std::vector<double> a(n * n, 0.0), b(n);
  for (const HessEntry& h : l.hess) {
    const int r = index[static_cast<std::size_t>(h.row)], c = index[static_cast<std::size_t>(h.col)];
    if (r < 0 || c < 0) continue;
    const std::size_t i = static_cast<std::size_t>(std::max(r, c)), j = static_cast<std::size_t>(std::min(r, c));
    a[i * n + j] += h.value;
  }
  for (std::size_t i = 0; i < n; ++i) b[i] = -static_cast<double>(l.grad[cols[i]]);
  if (!choleskySolve(a, b, n)) return false;
  step.assign(z.size(), 0.0);
  for (std::size_t i = 0; i < n; ++i) step[cols[i]] = b[i];
  return true;
}

// z moved by a Newton step of L (over its whole Hessian where fullStep forms one, else
// along its diagonal in every column with a slope and a curvature of its own), kept
// within the bounds; halved while L has no value there.
bool newtonStep(const Model& m, Lagrangian& lag, const Local& l, std::vector<double>& z, Local& next, bool full) {
  std::vector<double> step(z.size(), 0.0);
  bool any = false;
  if (full && fullStep(m, l, z, step)) {
    for (const double v : step) any = any || (v != 0.0 && std::isfinite(v));
  } else {
    for (std::size_t k = 0; k < z.size(); ++k) {
      if (l.grad[k] == 0.0 || !(l.diag[k] > 0.0)) continue;
      step[k] = static_cast<double>(-l.grad[k] / l.diag[k]);
      any = any || step[k] != 0.0;
    }
  }
  if (!any) return false;
  for (int h = 0; h < kHalvings; ++h) {
    std::vector<double> trial = z;
    for (std::size_t k = 0; k < z.size(); ++k) trial[k] = std::clamp(z[k] + step[k], m.lower[k], m.upper[k]);
    if (lag.at(trial, next)) {
      z = std::move(trial);
      return true;
    }
    for (double& s : step) s *= 0.5;
  }
  return false;
}

// Whether slopes passed as rounding by their curvature alone stay so over L's whole
// Hessian: its Newton step moves each such column within kTurnSteps times the share the
// curvature allows, and least is lowered by the most that step may gain, |g . step|. A
// diagonal hides a direction without curvature: a facility 7e-14 from a customer had a
// diagonal of 1e13 there, none along the line to the customer, and a real slope of
// 0.02, and the tangent claimed it 8e-6 above the optimum.
bool curvedSlopesSettle(const Model& m, const std::vector<double>& z, const Local& l, const std::vector<char>& curved,
                        Wide& least) {
  if (std::find(curved.begin(), curved.end(), 1) == curved.end()) return true;
  std::vector<double> step;
  if (!fullStep(m, l, z, step)) return false;
  Wide gain = 0.0;
  for (std::size_t k = 0; k < z.size(); ++k) {
    if (curved[k] && !(std::fabs(step[k]) <= kTurnSteps * kSlopeRounding * std::max(1.0, std::fabs(z[k])))) return false;
    gain += l.grad[k] * step[k];
  }
  least -= std::fabs(gain);
  return true;
}

bool tangentBoundFrom(const Model& m, const std::vector<double>& x, const std::vector<double>& y, double& bound,
                      double& size) {
  if (x.size() != static_cast<std::size_t>(m.nVars) || y.size() < static_cast<std::size_t>(m.nCons)) return false;
  Lagrangian lag(m, y);
  std::vector<double> z = x;
  Local l, next;
  if (!lag.at(z, l)) return false;
  bool found = false;
  std::vector<char> open, curved;
  for (int pass = 0; pass < kPasses; ++pass) {
    Wide least = 0.0, terms = 0.0;
    if (tangentLeast(m, z, l, least, terms, open, curved) && curvedSlopesSettle(m, z, l, curved, least) &&
        (!found || least > bound)) {
      bound = static_cast<double>(least);
      size = static_cast<double>(terms);
      found = true;
    }
    if (pass + 1 == kPasses) break;
    // Full steps first, the diagonal ones after (they keep the earlier claims' points).
    if (!newtonStep(m, lag, l, z, next, pass % 2 == 0)) break;
    std::swap(l, next);
  }
  return found;
}

}  // namespace

bool newtonGain(const Model& m, const std::vector<double>& x, const std::vector<double>& y, double& gain,
                double& size) {
  if (x.size() != static_cast<std::size_t>(m.nVars) || y.size() < static_cast<std::size_t>(m.nCons)) return false;
  Lagrangian lag(m, y);
  Local l;
  std::vector<double> step;
  if (!lag.at(x, l) || !fullStep(m, l, x, step)) return false;
  // The step is kept within the bounds: a point just inside the bound its slope falls
  // towards gains only the way left to it.
  Wide sum = 0.0;
  for (std::size_t k = 0; k < x.size(); ++k) {
    const double to = std::clamp(x[k] + step[k], m.lower[k], m.upper[k]);
    sum -= l.grad[k] * (static_cast<Wide>(to) - x[k]);
  }
  gain = static_cast<double>(sum);
  size = static_cast<double>(l.size);
  return std::isfinite(gain);
}

// The bound from the given multipliers, else from them with the equations that define
// a column without bounds given the multiplier that leaves it no slope.
bool tangentBound(const Model& m, const std::vector<double>& x, const std::vector<double>& y, double& bound,
                  double& size) {
  if (tangentBoundFrom(m, x, y, bound, size)) return true;
  std::vector<double> exact = y;
  return settleDefiningMultipliers(m, x, exact) && tangentBoundFrom(m, x, exact, bound, size);
}

}  // namespace qorda

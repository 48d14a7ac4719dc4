// A point of a model proven convex by rules moved onto its active rows, linear or not,
// by Newton steps on the optimality conditions (sequential quadratic steps: the
// Lagrangian's Hessian at the last multipliers, each active row by its tangent), so
// that a claim comes from a point that holds them: a power product row solved as
// logarithms ended 1.8e-12 of its side short of it, its objective of 1.9e24 as far
// below the bound its multiplier of 5e24 gave.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "convex_rules.h"
#include "nlp.h"
#include "store.h"

namespace qorda {

namespace {

// Newton steps at most.
constexpr int kSteps = 8;
// A row within this share of its terms' size of its side, with a multiplier of the
// right sign, is active; so is one broken.
constexpr double kActiveRowShare = 1e-6;
// A column within this share of its bound's size (at least 1) is held at the bound.
constexpr double kHeldShare = 1e-9;
// A step within this share of the point's columns has settled.
constexpr double kSettledShare = 1e-15;
// Columns and active rows of the dense system, at most.
constexpr std::size_t kMaxSystem = 300;
// Pivots within this share of the largest are taken as dependent.
constexpr double kPivotShare = 1e-13;

// One list (the objective or a row) at a point: its value, gradient over all columns,
// the size of its terms (its constant and each partial times its column) and, times a
// weight, its Hessian's lower triangle.
struct ListAt {
  double value = 0.0, size = 0.0;
  std::vector<double> grad;
  std::vector<HessEntry> hess;
};

class Lists {
 public:
  explicit Lists(const Model& m) : m_(m), user_(userOf(m)) {}

  // List k (-1 the objective, else a row) at z, its Hessian times weight when hessian
  // is set; false where it has no value or a partial is not finite.
  bool at(int k, const std::vector<double>& z, double weight, bool hessian, ListAt& out) {
    const int begin = k < 0 ? m_.objBegin : m_.rowBegin[static_cast<std::size_t>(k)];
    const int length = k < 0 ? m_.objLength : m_.rowLength[static_cast<std::size_t>(k)];
    const std::size_t n = static_cast<std::size_t>(m_.nVars);
    out = ListAt{};
    out.grad.assign(n, 0.0);
    if (length <= 0) return true;
    if (tape_.record(m_.code.data() + begin, length, m_.numbers, z.data(), user_, hessian) != 0) return false;
    out.value = tape_.value();
    tape_.gradient(1.0, out.grad.data());
    out.size = k < 0 ? 0.0 : std::fabs(m_.rows[static_cast<std::size_t>(k)].constant);
    for (std::size_t j = 0; j < n; ++j) {
      if (!std::isfinite(out.grad[j])) return false;
      out.size += std::fabs(out.grad[j] * z[j]);
    }
    if (hessian && weight != 0.0) tape_.hessianEntries(weight, out.hess);
    return std::isfinite(out.value) &&
           std::all_of(out.hess.begin(), out.hess.end(), [](const HessEntry& h) { return std::isfinite(h.value); });
  }

 private:
  const Model& m_;
  UserFn user_;
  Tape tape_;
};

// The rows held as equations: equations, rows broken at x, and rows at their side whose
// multiplier (Lagrangian signs) has the sign that makes them bind.
bool activeRows(const Model& m, Lists& lists, const std::vector<double>& x, const std::vector<double>& lambda,
                std::vector<int>& rows) {
  rows.clear();
  for (int i = 0; i < m.nCons; ++i) {
    const std::size_t is = static_cast<std::size_t>(i);
    const char t = m.rowType[is];
    if (t == 'N') continue;
    ListAt r;
    if (!lists.at(i, x, 0.0, false, r)) return false;
    const bool broken = (t != 'G' && r.value > 0.0) || (t != 'L' && r.value < 0.0);
    const bool binds = ((t == 'L' && lambda[is] > 0.0) || (t == 'G' && lambda[is] < 0.0)) &&
                       std::fabs(r.value) <= kActiveRowShare * std::max(r.size, 1e-300);
    if (t == 'E' || broken || binds) rows.push_back(i);
  }
  return true;
}

// The columns that move: those off their bounds; index gets each one's place (-1 for
// the others).
std::vector<std::size_t> movingColumns(const std::vector<double>& x, const std::vector<double>& lo,
                                       const std::vector<double>& up, std::vector<long>& index) {
  std::vector<std::size_t> cols;
  index.assign(x.size(), -1);
  for (std::size_t j = 0; j < x.size(); ++j) {
    const auto near = [&](double b) { return !isInf(b) && std::fabs(x[j] - b) <= kHeldShare * std::max(1.0, std::fabs(b)); };
    if (near(lo[j]) || near(up[j]) || lo[j] == up[j]) continue;
    index[j] = static_cast<long>(cols.size());
    cols.push_back(j);
  }
  return cols;
}

// The system of one step, column-major in k (size x size), right-hand side in b, and
// the scale d of each unknown (powers of 2): a column's by its size at the point, a
// row's multiplier by its tangent's largest entry over those sizes, so that a point of columns of 1e24
// whose rows' gradients are 1e-25 keeps its curvature past the rank test. The system
// solved is D K D u = D b, the step D u.
// The power of 2 nearest |v| (1 for 0 or a value that is not finite): scales by it are
// exact, and a system already of size 1 keeps its rounding.
double powerOfTwo(double v) {
  return v != 0.0 && std::isfinite(v) ? std::ldexp(1.0, static_cast<int>(std::lround(std::log2(std::fabs(v))))) : 1.0;
}

struct StepSystem {
  std::size_t size = 0, nf = 0;
  std::vector<double> k, b, d;

  void add(long r, long c, double v) {
    if (r < 0 || c < 0) return;
    k[static_cast<std::size_t>(c) * size + static_cast<std::size_t>(r)] += v;
  }
  void addHessian(const std::vector<HessEntry>& hess, const std::vector<long>& index) {
    for (const HessEntry& h : hess) {
      const long r = index[static_cast<std::size_t>(h.row)], c = index[static_cast<std::size_t>(h.col)];
      add(r, c, h.value);
      if (r != c) add(c, r, h.value);
    }
  }
  // The rows' scales from their tangents (after the columns' are set), then D K D and
  // D b, its stationarity rows divided by the Lagrangian's size in the columns' scales
  // (its largest slope or curvature there), returned: the multipliers solved for are
  // per unit of it.
  double scale() {
    double f = 0.0;
    for (std::size_t c = 0; c < nf; ++c)
      f = std::max({f, std::fabs(b[c]) * d[c], std::fabs(k[c * size + c]) * d[c] * d[c]});
    f = powerOfTwo(f);
    for (std::size_t e = nf; e < size; ++e) {
      double largest = 0.0;
      for (std::size_t c = 0; c < nf; ++c) largest = std::max(largest, std::fabs(k[c * size + e]) * d[c]);
      d[e] = 1.0 / powerOfTwo(largest);
    }
    for (std::size_t c = 0; c < size; ++c)
      for (std::size_t r = 0; r < size; ++r) k[c * size + r] *= d[r] * d[c] / (r < nf && c < nf ? f : 1.0);
    for (std::size_t r = 0; r < size; ++r) b[r] *= d[r] / (r < nf ? f : 1.0);
    return f;
  }
};

// One Newton step from z with multipliers mu of the rows: z and mu moved; false when
// a list has no value, the system fails or the step leaves the bounds.
bool step(const Model& m, Lists& lists, const std::vector<int>& rows, const std::vector<std::size_t>& cols,
          const std::vector<long>& index, const std::vector<double>& lo, const std::vector<double>& up,
          std::vector<double>& z, std::vector<double>& mu, bool& settled) {
  const std::size_t nf = cols.size();
  StepSystem s{nf + rows.size(), nf, {}, {}, {}};
  s.k.assign(s.size * s.size, 0.0);
  s.b.assign(s.size, 0.0);
  s.d.assign(s.size, 1.0);
  for (std::size_t c = 0; c < nf; ++c) s.d[c] = powerOfTwo(z[cols[c]]);
  ListAt f;
  if (!lists.at(-1, z, m.objSense, true, f)) return false;
  s.addHessian(f.hess, index);
  for (std::size_t c = 0; c < nf; ++c) s.b[c] = -m.objSense * f.grad[cols[c]];
  for (std::size_t e = 0; e < rows.size(); ++e) {
    ListAt r;
    if (!lists.at(rows[e], z, mu[e], true, r)) return false;
    s.addHessian(r.hess, index);
    for (std::size_t c = 0; c < nf; ++c) {
      s.add(static_cast<long>(nf + e), static_cast<long>(c), r.grad[cols[c]]);
      s.add(static_cast<long>(c), static_cast<long>(nf + e), r.grad[cols[c]]);
    }
    s.b[nf + e] = -r.value;
  }
  const double size = s.scale();
  int rank = 0;
  if (!leastNormSolve(static_cast<int>(s.size), static_cast<int>(s.size), s.k, s.b, kPivotShare, rank)) return false;
  settled = true;
  for (std::size_t c = 0; c < nf; ++c) {
    const std::size_t j = cols[c];
    const double dz = s.b[c] * s.d[c];
    if (!std::isfinite(dz)) return false;
    settled = settled && std::fabs(dz) <= kSettledShare * std::max(1.0, std::fabs(z[j]));
    z[j] += dz;
    if (z[j] < lo[j] || z[j] > up[j]) return false;
  }
  for (std::size_t e = 0; e < rows.size(); ++e) mu[e] = s.b[nf + e] * s.d[nf + e] * size;
  return true;
}

}  // namespace

bool polishOnActiveRows(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                        std::vector<double>& x, std::vector<double>& y) {
  const std::size_t n = static_cast<std::size_t>(m.nVars);
  if (x.size() != n || y.size() < static_cast<std::size_t>(m.nCons) || lo.size() < n || up.size() < n) return false;
  std::vector<double> lambda(static_cast<std::size_t>(m.nCons), 0.0);
  for (int i = 0; i < m.nCons; ++i) {
    const double v = -m.objSense * y[static_cast<std::size_t>(i)];
    lambda[static_cast<std::size_t>(i)] = std::isfinite(v) ? v : 0.0;
  }
  Lists lists(m);
  std::vector<int> rows;
  std::vector<long> index;
  if (!activeRows(m, lists, x, lambda, rows)) return false;
  const std::vector<std::size_t> cols = movingColumns(x, lo, up, index);
  if (cols.empty() || cols.size() + rows.size() > kMaxSystem) return false;
  std::vector<double> z = x, mu(rows.size(), 0.0);
  for (std::size_t e = 0; e < rows.size(); ++e) mu[e] = lambda[static_cast<std::size_t>(rows[e])];
  bool settled = false;
  for (int k = 0; k < kSteps && !settled; ++k)
    if (!step(m, lists, rows, cols, index, lo, up, z, mu, settled)) return false;
  // The multipliers must have the signs that make the Lagrangian a bound, and the
  // point must lie in every list's domain.
  std::vector<double> yNew(y.size(), 0.0);
  for (std::size_t e = 0; e < rows.size(); ++e) {
    const char t = m.rowType[static_cast<std::size_t>(rows[e])];
    if (!std::isfinite(mu[e]) || (t == 'L' && mu[e] < 0.0) || (t == 'G' && mu[e] > 0.0)) return false;
    yNew[static_cast<std::size_t>(rows[e])] = -m.objSense * mu[e];
  }
  ListAt check;
  for (int i = -1; i < m.nCons; ++i)
    if (!lists.at(i, z, 0.0, false, check)) return false;
  x = std::move(z);
  y = std::move(yNew);
  return true;
}

}  // namespace qorda

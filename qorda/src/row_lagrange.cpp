// The least value of a weighted sum of rows, bounds and objective, bounded below from a
// point: the lists read as written in double-double, their gradients by exact central
// differences, the curvature from their quadratic parts and proven by a checked
// Cholesky factor.
#include "row_lagrange.h"

#include <algorithm>
#include <cmath>

#include "row_written.h"

namespace qorda {

namespace {

// A double-double list value is taken to be off by this share of its terms' size (a
// few dozen operations at 2^-104 each, with room).
constexpr double kReadShare = 0x1p-90;
// Sums with more curved columns than this are not bounded (the checks are cubic).
constexpr std::size_t kMostCurved = 300;
// Shifts tried for the least curvature: the largest diagonal times 2^-k for these k.
constexpr int kFirstShift = 4, kShiftStep = 8, kLastShift = 60;

bool readList(const Model& m, int list, const std::vector<double>& x, DD& v, double& size,
              const std::vector<double>* low = nullptr) {
  if (list < 0) return writtenExact(m.code.data() + m.objBegin, m.objLength, m.numbers, x, v, size, low);
  const auto i = static_cast<std::size_t>(list);
  return writtenExact(m.code.data() + m.rowBegin[i], m.rowLength[i], m.numbers, x, v, size, low);
}

const RowParts& partsOf(const Model& m, int list) {
  return list < 0 ? m.objective : m.rows[static_cast<std::size_t>(list)];
}

std::vector<int> partColumns(const RowParts& r) {
  std::vector<int> c(r.cols);
  for (const QTerm& q : r.quad) c.insert(c.end(), {q.a, q.b});
  std::sort(c.begin(), c.end());
  c.erase(std::unique(c.begin(), c.end()), c.end());
  return c;
}

// The step of a central difference in a column of value v: a power of 2 near 2^-20 of
// its size (at least 2^-20); v plus and minus it are read in double-double, exactly.
double differenceStep(double v) { return std::ldexp(1.0, std::ilogb(std::max(std::fabs(v), 1.0)) - 20); }

DD scaled(const DD& a, double by) { return DD{a.hi * by, a.lo * by}; }

// The weighted lists of w: (list, weight), the objective as -1.
std::vector<std::pair<int, double>> weightedLists(const Model& m, const RowWeights& w) {
  std::vector<std::pair<int, double>> out;
  if (w.objective != 0.0) out.emplace_back(-1, w.objective * m.objSense);
  for (int i = 0; i < m.nCons && static_cast<std::size_t>(i) < w.row.size(); ++i)
    if (w.row[static_cast<std::size_t>(i)] != 0.0) out.emplace_back(i, w.row[static_cast<std::size_t>(i)]);
  return out;
}

struct SumRead {
  DD value;
  double err = 0.0;
  std::vector<DD> slope;
  std::vector<double> slopeErr;
};

double weightOf(const std::vector<double>& v, int j) {
  return static_cast<std::size_t>(j) < v.size() ? v[static_cast<std::size_t>(j)] : 0.0;
}

// The sum's value and gradient at x.
bool readSum(const Model& m, const RowWeights& w, const std::vector<std::pair<int, double>>& lists,
             const std::vector<double>& x, SumRead& out) {
  const auto n = static_cast<std::size_t>(m.nVars);
  out = SumRead{};
  out.slope.assign(n, DD{});
  out.slopeErr.assign(n, 0.0);
  std::vector<std::pair<int, DD>> slopes;
  std::vector<double> err;
  for (const auto& [list, weight] : lists) {
    DD v;
    double size = 0.0;
    if (!readList(m, list, x, v, size) || !listGradient(m, list, x, slopes, err)) return false;
    out.value = out.value + DD{weight, 0.0} * v;
    out.err += std::fabs(weight) * size * kReadShare;
    for (std::size_t k = 0; k < slopes.size(); ++k) {
      const auto j = static_cast<std::size_t>(slopes[k].first);
      out.slope[j] = out.slope[j] + DD{weight, 0.0} * slopes[k].second;
      out.slopeErr[j] += std::fabs(weight) * err[k];
    }
  }
  for (int j = 0; j < m.nVars; ++j) {
    const auto k = static_cast<std::size_t>(j);
    const double a = weightOf(w.above, j), b = weightOf(w.below, j);
    if (a != 0.0) out.value = out.value + DD{a, 0.0} * twoSum(x[k], -m.upper[k]);
    if (b != 0.0) out.value = out.value + DD{b, 0.0} * twoSum(m.lower[k], -x[k]);
    out.slope[k] = out.slope[k] + twoSum(a, -b);
  }
  return std::isfinite(out.value.hi) && std::isfinite(out.err);
}

// The sum's Hessian from its quadratic parts over the curved columns (cols), row-major.
std::vector<double> sumHessian(const Model& m, const std::vector<std::pair<int, double>>& lists,
                               std::vector<int>& cols) {
  std::vector<int> at(static_cast<std::size_t>(m.nVars), -1);
  cols.clear();
  for (const auto& [list, weight] : lists)
    for (const QTerm& q : partsOf(m, list).quad)
      for (const int j : {q.a, q.b})
        if (at[static_cast<std::size_t>(j)] < 0) {
          at[static_cast<std::size_t>(j)] = static_cast<int>(cols.size());
          cols.push_back(j);
        }
  const std::size_t n = cols.size();
  if (n > kMostCurved) return {};
  std::vector<double> h(n * n, 0.0);
  for (const auto& [list, weight] : lists)
    for (const QTerm& q : partsOf(m, list).quad) {
      const auto a = static_cast<std::size_t>(at[static_cast<std::size_t>(q.a)]);
      const auto b = static_cast<std::size_t>(at[static_cast<std::size_t>(q.b)]);
      const double c = weight * q.coef;
      if (a == b) h[a * n + a] += 2.0 * c;
      else h[a * n + b] += c, h[b * n + a] += c;
    }
  return h;
}


// How far L L' lies from h - tau I, in the Frobenius norm, read in double-double.
double factorMiss(const std::vector<double>& l, const std::vector<double>& h, double tau, std::size_t n) {
  double e2 = 0.0;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j <= i; ++j) {
      DD s = twoSum(-h[i * n + j], i == j ? tau : 0.0);
      for (std::size_t k = 0; k <= j; ++k) s = s + DD{l[i * n + k], 0.0} * DD{l[j * n + k], 0.0};
      const double e = s.value();
      e2 += (i == j ? 1.0 : 2.0) * e * e;
    }
  return std::sqrt(e2) * (1.0 + 0x1p-40);
}

// A proven lower bound mu > 0 on the least eigenvalue of h: h - tau I factors as L L'
// to within less than tau / 2.
bool leastCurvature(const std::vector<double>& h, std::size_t n, double& mu) {
  double top = 0.0;
  for (std::size_t i = 0; i < n; ++i) top = std::max(top, h[i * n + i]);
  if (!(top > 0.0)) return false;
  for (int k = kFirstShift; k <= kLastShift; k += kShiftStep) {
    const double tau = std::ldexp(top, -k);
    std::vector<double> l = h;
    for (std::size_t i = 0; i < n; ++i) l[i * n + i] -= tau;
    if (!lowerCholesky(l, n)) continue;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i + 1; j < n; ++j) l[i * n + j] = 0.0;
    const double miss = factorMiss(l, h, tau, n);
    if (miss < tau / 2.0) {
      mu = tau - miss;
      return true;
    }
  }
  return false;
}

// x moved by the Newton step -h^-1 g over the curved columns (h factored in place).
bool newtonMove(std::vector<double> h, const std::vector<int>& cols, const SumRead& at, std::vector<double>& x) {
  const std::size_t n = cols.size();
  if (!lowerCholesky(h, n)) return false;
  std::vector<double> d(n);
  for (std::size_t i = 0; i < n; ++i) {
    double s = -at.slope[static_cast<std::size_t>(cols[i])].value();
    for (std::size_t k = 0; k < i; ++k) s -= h[i * n + k] * d[k];
    d[i] = s / h[i * n + i];
  }
  for (std::size_t i = n; i-- > 0;) {
    double s = d[i];
    for (std::size_t k = i + 1; k < n; ++k) s -= h[k * n + i] * d[k];
    d[i] = s / h[i * n + i];
  }
  for (std::size_t i = 0; i < n; ++i) x[static_cast<std::size_t>(cols[i])] += d[i];
  return std::all_of(x.begin(), x.end(), [](double v) { return std::isfinite(v); });
}

// The least of slope * (v - x) over v in [lo, up], the slope known within err; false
// when it falls without end.
bool flatLeast(double slope, double err, double x, double lo, double up, double& least) {
  least = 0.0;
  for (const double s : {slope - err, slope + err}) {
    if (s == 0.0) continue;
    const double end = s > 0.0 ? lo : up;
    if (!(std::fabs(end) < kInf)) return false;
    least = std::min(least, s * (end - x));
  }
  return true;
}

}  // namespace

bool lowerCholesky(std::vector<double>& a, std::size_t n) {
  for (std::size_t j = 0; j < n; ++j) {
    double d = a[j * n + j];
    for (std::size_t k = 0; k < j; ++k) d -= a[j * n + k] * a[j * n + k];
    if (!(d > 0.0) || !std::isfinite(d)) return false;
    const double l = std::sqrt(d);
    a[j * n + j] = l;
    for (std::size_t i = j + 1; i < n; ++i) {
      double s = a[i * n + j];
      for (std::size_t k = 0; k < j; ++k) s -= a[i * n + k] * a[j * n + k];
      a[i * n + j] = s / l;
    }
  }
  return true;
}

bool quadraticList(const Model& m, int list) {
  if (list >= static_cast<int>(m.rows.size())) return false;
  return !partsOf(m, list).nonlinear;
}

bool listGradient(const Model& m, int list, const std::vector<double>& x, std::vector<std::pair<int, DD>>& slopes,
                  std::vector<double>& err) {
  slopes.clear();
  err.clear();
  std::vector<double> at = x, low(x.size(), 0.0);
  for (const int j : partColumns(partsOf(m, list))) {
    const auto k = static_cast<std::size_t>(j);
    if (k >= x.size()) return false;
    const double h = differenceStep(x[k]);
    DD up, down;
    double su = 0.0, sd = 0.0;
    const DD plus = twoSum(x[k], h), minus = twoSum(x[k], -h);
    at[k] = plus.hi, low[k] = plus.lo;
    const bool read = readList(m, list, at, up, su, &low);
    at[k] = minus.hi, low[k] = minus.lo;
    const bool readDown = read && readList(m, list, at, down, sd, &low);
    at[k] = x[k], low[k] = 0.0;
    if (!readDown) return false;
    slopes.emplace_back(j, scaled(up - down, 0.5 / h));
    err.push_back((su + sd) * kReadShare * 0.5 / h);
  }
  return true;
}

bool denseListGradient(const Model& m, int list, const std::vector<double>& x, std::vector<double>& g) {
  std::vector<std::pair<int, DD>> slopes;
  std::vector<double> err;
  if (!listGradient(m, list, x, slopes, err)) return false;
  g.assign(static_cast<std::size_t>(m.nVars), 0.0);
  for (const auto& [j, s] : slopes) g[static_cast<std::size_t>(j)] = s.value();
  return true;
}

bool sumFloor(const Model& m, const RowWeights& w, const std::vector<double>& x, double& floor) {
  if (x.size() != static_cast<std::size_t>(m.nVars)) return false;
  const auto lists = weightedLists(m, w);
  for (const auto& l : lists)
    if (!quadraticList(m, l.first)) return false;
  std::vector<int> cols;
  const std::vector<double> h = sumHessian(m, lists, cols);
  double mu = 0.0;
  if (cols.size() > kMostCurved || (!cols.empty() && !leastCurvature(h, cols.size(), mu))) return false;
  SumRead at;
  std::vector<double> y = x;
  if (!readSum(m, w, lists, y, at)) return false;
  if (!cols.empty()) {
    if (!newtonMove(h, cols, at, y)) y = x;
    if (!readSum(m, w, lists, y, at)) return false;
  }
  std::vector<char> curved(static_cast<std::size_t>(m.nVars), 0);
  double g2 = 0.0, flat = 0.0;
  for (const int j : cols) {
    const auto k = static_cast<std::size_t>(j);
    curved[k] = 1;
    const double g = std::fabs(at.slope[k].value()) + at.slopeErr[k];
    g2 += g * g;
  }
  for (int j = 0; j < m.nVars; ++j) {
    const auto k = static_cast<std::size_t>(j);
    double least = 0.0;
    if (curved[k]) continue;
    if (!flatLeast(at.slope[k].value(), at.slopeErr[k], y[k], m.lower[k], m.upper[k], least)) return false;
    flat += least;
  }
  floor = at.value.value() - at.err + flat - (cols.empty() ? 0.0 : g2 / (2.0 * mu));
  // Rounding of the sums above: a share of each part's size.
  floor -= 0x1p-50 * (std::fabs(at.value.value()) + std::fabs(flat));
  return std::isfinite(floor);
}

}  // namespace qorda

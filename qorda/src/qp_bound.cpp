// A lower bound on a convex quadratic model's optimum from a point and the rows'
// multipliers, in the model's own units (Lagrangian duality): for multipliers of the
// right signs L(x) = F(x) + sum lambda_i g_i(x) lies below F on every point of the rows,
// and L, a convex quadratic, lies above its tangent at any point; the tangent's least
// value over the column bounds is the bound. A column with no bound on the side its
// gradient falls towards leaves the tangent without a least value: the multipliers of
// the equality and active rows are first moved (least change) so that columns only
// linear in L have no gradient, then the point is moved by a Newton step in the other
// such columns, where L's Hessian is definite. Sums are kept to twice the precision.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>

#include "exact_sum.h"
#include "nlp.h"
#include "qp_kkt_factor.h"

extern "C" void dgelsy_(const int* m, const int* n, const int* nrhs, double* a, const int* lda, double* b,
                        const int* ldb, int* jpvt, const double* rcond, int* rank, double* work, const int* lwork,
                        int* info);
extern "C" void dpstrf_(const char* uplo, const int* n, double* a, const int* lda, int* piv, int* rank,
                        const double* tol, double* work, int* info);

namespace qorda {

namespace {

// Columns past this many without a usable bound are not corrected (dense systems).
constexpr std::size_t kMaxOpenColumns = 2000;
// A gradient entry within this share of the products it sums is rounding, taken as 0.
constexpr double kRoundingShare = 1e-12;
// A slope towards a side without a bound leaves the tangent without a least value, however
// small. In a column with no curvature of its own in L nothing stops the fall, and the
// slope is taken as 0 only within this share of its products, where changes of the
// model's coefficients by a few units of their rounding (as read from their decimals)
// remove it: a slope of 2e-13 of its terms was a regressor entered as 3 a - b to twelve
// digits, along which the least sum of squares fell by 1.3%. (A curved column's fall
// is the slope's square over its curvature: rounding within kRoundingShare.)
constexpr double kOpenSlopeShare = 1e-14;
// A slope left along a direction flat in L's Hessian, over columns curved on their own,
// within this share of the columns' linear coefficients is the multipliers' rounding:
// an optimum held by a row X2 <= 5 left 3.6e-13 there, and a model that falls without
// end along three squares' flat direction 2.9e-7.
constexpr double kFlatSlopeShare = 1e-9;
// L's Hessian over a set of columns whose unit-diagonal scaling has each row's
// off-diagonal magnitudes sum to at most 1 less this margin is definite (Gershgorin):
// its least eigenvalue, at least the margin, lies far above the rank test's kRankShare.
constexpr double kDominanceMargin = 1e-9;
// Pivots of the multipliers' normal system within this share of its largest entry are
// dependent: the system's rounding (equal columns leave a pivot of 1e-16), scaled to a
// unit diagonal.
constexpr double kRankShare = 1e-14;
// Dense cells of the multipliers' own system (columns x rows) up to which it is solved by
// orthogonal factors; past them by its normal equations.
constexpr std::size_t kMaxOrthogonalCells = 4000000;
// Passes of multiplier corrections and Newton steps before the bound is given up.
constexpr int kPasses = 8;
// A row's violation by its parts within this share of its constant is its own rounding
// (a constant expanded from a square of columns moved by 1e6 is rounded at 1e12).
constexpr double kPartsShare = 1e-9;
// Units of rounding of a row's terms' magnitudes its value may miss by at any point.
constexpr double kTermsRoundingUnits = 16.0;
// A row's violation past this share of its largest coefficient breaks it, however small
// the violation is in absolute terms: a row 1e-9 (a x + b)^2 <= 0 broken by 1e-8 has
// its square at 10, a point far off the row.
constexpr double kCoefShare = 1e-4;
// A row whose right-hand side and terms at the point together stay below this size lies
// within the local solver's absolute tolerances, which then say nothing of it (as the
// simplex's 1e-7 says nothing of a side below 1e-5): it is held in its own size. A row
// of right-hand side 0 is not, its size being only the rounding of its columns.
constexpr double kSmallRowSize = 1e-5;
// A row's numbers may differ from another's times a factor by this share of themselves
// and still be that row written again: the rounding of their products with the factor.
constexpr double kCopyShare = 2e-15;

// w times a part at x. The rounding of each product w a_t is carried into its term: a
// multiplier of 600 on a coefficient of 5e3 at a column of 1.7e9 otherwise put 0.5 into
// each term, and a least sum of squares' Lagrangian 3e-7 above its point.
void addParts(const RowParts& r, const std::vector<double>& x, double w, ExactSum& sum) {
  sum.addProduct(w, r.constant);
  for (std::size_t t = 0; t < r.cols.size(); ++t) {
    const double c = w * r.coefs[t], v = x[static_cast<std::size_t>(r.cols[t])];
    sum.addProduct(c, v, std::fma(w, r.coefs[t], -c) * v);
  }
  for (const QTerm& q : r.quad) {
    const double c = w * q.coef, xa = x[static_cast<std::size_t>(q.a)], xb = x[static_cast<std::size_t>(q.b)];
    const double a = c * xa;
    sum.addProduct(a, xb, std::fma(c, xa, -a) * xb);
  }
}

// Gradient of w times the part at x, added to grad.
void addGradient(const RowParts& r, const std::vector<double>& x, double w, std::vector<ExactSum>& grad) {
  for (std::size_t t = 0; t < r.cols.size(); ++t) grad[static_cast<std::size_t>(r.cols[t])].addProduct(w, r.coefs[t]);
  for (const QTerm& q : r.quad) {
    const std::size_t a = static_cast<std::size_t>(q.a), b = static_cast<std::size_t>(q.b);
    grad[a].addProduct(w * q.coef, x[b]);
    grad[b].addProduct(w * q.coef, x[a]);
  }
}

struct Lagrangian {
  const Model& m;
  std::vector<double> lambda;  // per row, of the sign that makes its term convex

  // L at x and its gradient.
  void at(const std::vector<double>& x, ExactSum& value, std::vector<ExactSum>& grad) const {
    value = ExactSum{};
    grad.assign(static_cast<std::size_t>(m.nVars), ExactSum{});
    addParts(m.objective, x, m.objSense, value);
    addGradient(m.objective, x, m.objSense, grad);
    for (int i = 0; i < m.nCons; ++i) {
      const double l = lambda[static_cast<std::size_t>(i)];
      if (l == 0.0) continue;
      addParts(m.rows[static_cast<std::size_t>(i)], x, l, value);
      addGradient(m.rows[static_cast<std::size_t>(i)], x, l, grad);
    }
  }

  // The sum of the magnitudes of L's constants: the objective's and the rows' by their
  // multipliers. They are the model's data, which no drift of the point enlarges.
  double constantSize() const {
    double size = std::fabs(m.objective.constant);
    for (int i = 0; i < m.nCons; ++i)
      size += std::fabs(lambda[static_cast<std::size_t>(i)] * m.rows[static_cast<std::size_t>(i)].constant);
    return size;
  }

  // Whether each column has a curvature of its own in L, in one sweep over the parts.
  std::vector<char> curvedColumns() const {
    std::vector<double> diag(static_cast<std::size_t>(m.nVars), 0.0);
    auto addPart = [&](const RowParts& r, double w) {
      for (const QTerm& q : r.quad)
        if (q.a == q.b) diag[static_cast<std::size_t>(q.a)] += 2.0 * w * q.coef;
    };
    addPart(m.objective, m.objSense);
    for (int i = 0; i < m.nCons; ++i)
      if (lambda[static_cast<std::size_t>(i)] != 0.0) addPart(m.rows[static_cast<std::size_t>(i)], lambda[static_cast<std::size_t>(i)]);
    std::vector<char> out(diag.size());
    for (std::size_t j = 0; j < diag.size(); ++j) out[j] = diag[j] > 0.0;
    return out;
  }

  // Whether L's Hessian over the columns cols is definite by diagonal dominance (each
  // row's off-diagonal magnitudes, not merged, so cancelling terms only make the test
  // stricter), as it stands or at a unit diagonal: a tridiagonal smoothing term's rows
  // (42 beside 20 and 20, 22 beside 20 at its ends) are dominant only as they stand.
  // The margin is of the largest diagonal entry, so that at a unit diagonal the least
  // eigenvalue still lies past it. One sweep over the parts, no dense matrix.
  bool dominant(const std::vector<int>& cols) const {
    const std::size_t n = static_cast<std::size_t>(m.nVars);
    std::vector<char> in(n, 0);
    for (const int j : cols) in[static_cast<std::size_t>(j)] = 1;
    std::vector<double> diag(n, 0.0), off(n, 0.0), offScaled(n, 0.0);
    auto sweep = [&](bool offDiagonal) {
      auto addPart = [&](const RowParts& r, double w) {
        for (const QTerm& q : r.quad) {
          const std::size_t a = static_cast<std::size_t>(q.a), b = static_cast<std::size_t>(q.b);
          if (!in[a] || !in[b]) continue;
          if (!offDiagonal && a == b) diag[a] += 2.0 * w * q.coef;
          if (offDiagonal && a != b) {
            const double h = std::fabs(w * q.coef);
            off[a] += h;
            off[b] += h;
            offScaled[a] += h / std::sqrt(diag[b]);
            offScaled[b] += h / std::sqrt(diag[a]);
          }
        }
      };
      addPart(m.objective, m.objSense);
      for (int i = 0; i < m.nCons; ++i)
        if (lambda[static_cast<std::size_t>(i)] != 0.0) addPart(m.rows[static_cast<std::size_t>(i)], lambda[static_cast<std::size_t>(i)]);
    };
    sweep(false);
    double largest = 0.0;
    for (const int j : cols) {
      const double d = diag[static_cast<std::size_t>(j)];
      if (!(d > 0.0 && std::isfinite(d))) return false;
      largest = std::max(largest, d);
    }
    sweep(true);
    bool asStands = true, atUnit = true;
    for (const int j : cols) {
      const std::size_t k = static_cast<std::size_t>(j);
      asStands = asStands && diag[k] - off[k] >= kDominanceMargin * largest;
      atUnit = atUnit && offScaled[k] / std::sqrt(diag[k]) <= 1.0 - kDominanceMargin;
    }
    return asStands || atUnit;
  }

  // Each column's place among cols, -1 for the others.
  std::vector<long> placesOf(const std::vector<int>& cols) const {
    std::vector<long> at(static_cast<std::size_t>(m.nVars), -1);
    for (std::size_t k = 0; k < cols.size(); ++k) at[static_cast<std::size_t>(cols[k])] = static_cast<long>(k);
    return at;
  }

  // Calls add(a, b, value) for each product of L's Hessian between two of the columns
  // (places as placesOf gives them), parts in their order, each product's cells twice.
  template <class Add>
  void forEachCell(const std::vector<long>& at, Add add) const {
    auto addPart = [&](const RowParts& r, double w) {
      for (const QTerm& q : r.quad) {
        const long a = at[static_cast<std::size_t>(q.a)], b = at[static_cast<std::size_t>(q.b)];
        if (a < 0 || b < 0) continue;
        add(static_cast<std::size_t>(a), static_cast<std::size_t>(b), w * q.coef);
        add(static_cast<std::size_t>(b), static_cast<std::size_t>(a), w * q.coef);
      }
    };
    addPart(m.objective, m.objSense);
    for (int i = 0; i < m.nCons; ++i)
      if (lambda[static_cast<std::size_t>(i)] != 0.0) addPart(m.rows[static_cast<std::size_t>(i)], lambda[static_cast<std::size_t>(i)]);
  }

  // L's Hessian over the columns cols (dense, column-major).
  std::vector<double> hessian(const std::vector<int>& cols) const {
    const std::size_t n = cols.size();
    std::vector<double> h(n * n, 0.0);
    forEachCell(placesOf(cols), [&](std::size_t a, std::size_t b, double v) { h[a * n + b] += v; });
    return h;
  }

  // L's Hessian over the columns cols when no product joins two different ones: its
  // diagonal, each cell summed as hessian() sums it. False when one does.
  bool diagonal(const std::vector<int>& cols, std::vector<double>& d) const {
    d.assign(cols.size(), 0.0);
    bool joined = false;
    forEachCell(placesOf(cols), [&](std::size_t a, std::size_t b, double v) {
      if (a != b) joined = true;
      else d[a] += v;
    });
    return !joined;
  }
};

// The tangent's least value over the bounds; the columns whose gradient falls towards
// a side without a bound (past rounding) go into open instead.
double tangentLeast(const Model& m, const std::vector<double>& x, const ExactSum& value,
                    const std::vector<ExactSum>& grad, const std::vector<char>& curved, std::vector<int>& open) {
  ExactSum least;
  least.add(value.value());
  open.clear();
  for (int j = 0; j < m.nVars; ++j) {
    const ExactSum& g = grad[static_cast<std::size_t>(j)];
    const double gj = g.value();
    if (gj == 0.0) continue;
    const double side = gj > 0.0 ? m.lower[j] : m.upper[j];
    if (isInf(side)) {
      const double share = curved[static_cast<std::size_t>(j)] ? kRoundingShare : kOpenSlopeShare;
      if (std::fabs(gj) <= share * g.size()) continue;
      open.push_back(j);
      continue;
    }
    least.addProduct(gj, side - x[static_cast<std::size_t>(j)]);
  }
  return least.value();
}

// Solves the positive semidefinite system a s = b in place (b becomes s), scaled to a
// unit diagonal, by a Cholesky factor with complete pivoting: the pivots past rank
// (within kRankShare of 1) are dependent, and their part of s is 0 (a regressor entered
// twice gives two equal columns, whose equations hold together or not at all). The
// scaling makes the rank a matter of each column's own size: unscaled, a column of
// coefficients 1e-2 beside one of 1e2 and their combination was taken as the dependent
// one, and its slope left at 4e-14 of its own terms. False when LAPACK fails.
bool solveSemidefinite(std::vector<double> a, std::vector<double>& b) {
  const std::size_t n = b.size();
  int size = static_cast<int>(n), rank = 0, info = 0;
  if (n == 0) return true;
  std::vector<double> scale(n, 0.0);
  for (std::size_t k = 0; k < n; ++k)
    if (a[k * n + k] > 0.0) scale[k] = 1.0 / std::sqrt(a[k * n + k]);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < n; ++k) a[i * n + k] *= scale[i] * scale[k];
    if (scale[i] == 0.0) a[i * n + i] = 1.0;  // no row reaches it: its s stays 0
    b[i] *= scale[i];
  }
  std::vector<int> piv(n);
  std::vector<double> work(2 * n);
  const double tol = kRankShare;
  dpstrf_("L", &size, a.data(), &size, piv.data(), &rank, &tol, work.data(), &info);
  if (info < 0) return false;
  // P' a P = L L' over the first rank pivots: L y = P' b, then L' z = y.
  std::vector<double> c(static_cast<std::size_t>(rank));
  auto at = [&](int i, int k) { return a[static_cast<std::size_t>(k) * n + static_cast<std::size_t>(i)]; };
  for (int k = 0; k < rank; ++k) {
    double v = b[static_cast<std::size_t>(piv[k] - 1)];
    for (int i = 0; i < k; ++i) v -= at(k, i) * c[static_cast<std::size_t>(i)];
    c[static_cast<std::size_t>(k)] = v / at(k, k);
  }
  for (int k = rank - 1; k >= 0; --k) {
    double v = c[static_cast<std::size_t>(k)];
    for (int i = k + 1; i < rank; ++i) v -= at(i, k) * c[static_cast<std::size_t>(i)];
    c[static_cast<std::size_t>(k)] = v / at(k, k);
  }
  std::fill(b.begin(), b.end(), 0.0);
  for (int k = 0; k < rank; ++k) {
    const std::size_t j = static_cast<std::size_t>(piv[k] - 1);
    b[j] = c[static_cast<std::size_t>(k)] * scale[j];
  }
  return true;
}

// Solves d s = b in place for a diagonal d with the very operations solveSemidefinite
// applies to a diagonal matrix (each column scaled to a unit diagonal, divided twice by
// the factor's pivot, scaled back; a column without a positive entry gets 0), so that
// its answer is the same to the bit. False, b untouched, where a scale's square under-
// or overflows or the answer is not finite (that solve then handles it).
bool solveDiagonal(const std::vector<double>& d, std::vector<double>& b) {
  std::vector<double> s(b.size());
  for (std::size_t k = 0; k < d.size(); ++k) {
    if (!(d[k] > 0.0)) {
      s[k] = b[k] * 0.0 * 0.0;
      continue;
    }
    const double scale = 1.0 / std::sqrt(d[k]), unit = d[k] * (scale * scale);
    if (!(unit > 0.5 && unit < 2.0)) return false;
    const double pivot = std::sqrt(unit);
    s[k] = b[k] * scale / pivot / pivot * scale;
    if (!std::isfinite(s[k])) return false;
  }
  b = std::move(s);
  return true;
}

}  // namespace

bool leastNormSolve(int rows, int cols, std::vector<double>& a, std::vector<double>& b, double rcond,
                    int& rank) {
  const int one = 1, ldb = std::max(rows, cols);
  int info = 0, lwork = -1;
  std::vector<int> pivots(static_cast<std::size_t>(cols), 0);
  double query = 0.0;
  dgelsy_(&rows, &cols, &one, a.data(), &rows, b.data(), &ldb, pivots.data(), &rcond, &rank, &query, &lwork,
          &info);
  if (info != 0) return false;
  lwork = std::max(1, static_cast<int>(query) + 1);
  std::vector<double> work(static_cast<std::size_t>(lwork));
  dgelsy_(&rows, &cols, &one, a.data(), &rows, b.data(), &ldb, pivots.data(), &rcond, &rank, work.data(),
          &lwork, &info);
  return info == 0;
}

namespace {

// The least change delta (over the rows) with sum_r a[r][k] delta_r = b_k for each column
// k of n, by LAPACK's complete orthogonal factorization with each column's equation scaled
// to a unit norm; directions whose pivot lies within kRankShare of the largest are
// dependent. Orthogonal factors see a near dependence as it is (a regressor entered as
// 3 a - b to twelve digits stands 2.6e-13 off the others; exact copies 1e-16), where the
// normal equations square it into their rounding. False when LAPACK fails.
// With weights (one per row, else empty) the change is least in the measure
// sum (delta_r / weight_r)^2.
bool leastChange(const std::vector<std::vector<std::pair<std::size_t, double>>>& a, std::size_t n,
                 const std::vector<double>& b, const std::vector<double>& weight, std::vector<double>& delta) {
  const std::size_t rows = a.size(), ld = std::max(n, rows);
  std::vector<double> dense(n * rows, 0.0), rhs(ld, 0.0), norm(n, 0.0);
  for (std::size_t r = 0; r < rows; ++r)
    for (const auto& [c, v] : a[r]) {
      const double wv = weight.empty() ? v : v * weight[r];
      dense[r * n + c] += wv;
      norm[c] += wv * wv;
    }
  for (std::size_t c = 0; c < n; ++c) {
    const double w = norm[c] > 0.0 ? 1.0 / std::sqrt(norm[c]) : 0.0;
    for (std::size_t r = 0; r < rows; ++r) dense[r * n + c] *= w;
    rhs[c] = b[c] * w;
  }
  int rank = 0;
  if (!leastNormSolve(static_cast<int>(n), static_cast<int>(rows), dense, rhs, kRankShare, rank)) return false;
  delta.assign(rhs.begin(), rhs.begin() + static_cast<std::ptrdiff_t>(rows));
  for (std::size_t r = 0; r < rows && !weight.empty(); ++r) delta[r] *= weight[r];
  return std::all_of(delta.begin(), delta.end(), [](double v) { return std::isfinite(v); });
}

// Weights of the rows' multiplier changes (leastChange) when every row moved is linear
// and has a column of its own (in no other of them) that only a square of itself in
// the objective curves: a change delta of the row's multiplier then costs the bound
// (a delta)^2 / (2 h) through that column (a the row's coefficient there, h the
// square's curvature), and the weights sqrt(h) / |a| make the least change the
// cheapest. A least sum of squares with weights of 1e-6 to 1e6 on its residual rows,
// corrected unweighted, lost 4e-5 of its optimum to a near dependence of its
// regressors. Empty when some row has no such column.
std::vector<double> ownCurvatureWeights(const Lagrangian& l, const std::vector<int>& rows) {
  const Model& m = l.m;
  const std::size_t n = static_cast<std::size_t>(m.nVars);
  std::vector<double> h(n, 0.0);
  std::vector<char> mixed(n, 0);
  std::vector<int> uses(n, 0);
  for (const QTerm& q : m.objective.quad) {
    if (q.a == q.b) h[static_cast<std::size_t>(q.a)] += 2.0 * m.objSense * q.coef;
    else mixed[static_cast<std::size_t>(q.a)] = mixed[static_cast<std::size_t>(q.b)] = 1;
  }
  for (const int i : rows) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    if (!r.linear()) return {};
    for (const int c : r.cols) ++uses[static_cast<std::size_t>(c)];
  }
  std::vector<double> weight;
  for (const int i : rows) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    double w = 0.0;
    for (std::size_t t = 0; t < r.cols.size(); ++t) {
      const std::size_t c = static_cast<std::size_t>(r.cols[t]);
      if (uses[c] == 1 && !mixed[c] && h[c] > 0.0 && r.coefs[t] != 0.0) w = std::max(w, std::sqrt(h[c]) / std::fabs(r.coefs[t]));
    }
    if (!(w > 0.0) || !std::isfinite(w)) return {};
    weight.push_back(w);
  }
  return weight;
}

// Moves the multipliers of the equality rows and of inequality rows with a multiplier
// by the least change that zeroes the gradient in the columns cols (each linear in L).
bool correctMultipliers(Lagrangian& l, const std::vector<int>& cols, const std::vector<ExactSum>& grad) {
  const Model& m = l.m;
  std::vector<int> rows;
  for (int i = 0; i < m.nCons; ++i)
    if (m.rowType[static_cast<std::size_t>(i)] == 'E' || l.lambda[static_cast<std::size_t>(i)] != 0.0) rows.push_back(i);
  std::map<int, std::size_t> at;
  for (std::size_t k = 0; k < cols.size(); ++k) at[cols[k]] = k;
  const std::size_t n = cols.size();
  std::vector<std::vector<std::pair<std::size_t, double>>> a(rows.size());  // row: (col, coef)
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const RowParts& p = m.rows[static_cast<std::size_t>(rows[r])];
    for (std::size_t t = 0; t < p.cols.size(); ++t)
      if (const auto f = at.find(p.cols[t]); f != at.end()) a[r].emplace_back(f->second, p.coefs[t]);
  }
  std::vector<double> s(n), deltas(rows.size(), 0.0);
  for (std::size_t k = 0; k < n; ++k) s[k] = -grad[static_cast<std::size_t>(cols[k])].value();
  if (n * rows.size() <= kMaxOrthogonalCells) {
    if (!leastChange(a, n, s, ownCurvatureWeights(l, rows), deltas)) return false;
  } else {
    // (J J') s = -g, delta = J' s, J the rows' coefficients over cols (n x rows).
    std::vector<double> normal(n * n, 0.0);
    for (const auto& row : a)
      for (const auto& [c1, v1] : row)
        for (const auto& [c2, v2] : row) normal[c1 * n + c2] += v1 * v2;
    if (!solveSemidefinite(normal, s)) return false;
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (const auto& [c, v] : a[r]) deltas[r] += v * s[c];
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const double delta = deltas[r];
    double& lambda = l.lambda[static_cast<std::size_t>(rows[r])];
    const char type = m.rowType[static_cast<std::size_t>(rows[r])];
    lambda += delta;
    if ((type == 'L' && lambda < 0.0) || (type == 'G' && lambda > 0.0)) lambda = 0.0;
  }
  return true;
}

// x moved in the columns cols by the Newton step of L there (the other columns held),
// none along the directions where L's Hessian over them is flat (any point gives a
// tangent below L: the step only brings the bound nearer); false when LAPACK fails.
bool newtonStep(const Lagrangian& l, const std::vector<int>& cols, const std::vector<ExactSum>& grad,
                std::vector<double>& x) {
  const std::size_t n = cols.size();
  std::vector<double> step(n), d;
  for (std::size_t k = 0; k < n; ++k) step[k] = -grad[static_cast<std::size_t>(cols[k])].value();
  // A diagonal Hessian (a least sum of squares over its residual columns: 1,500 of them
  // took an 18 MB dense matrix and its factorization) is solved column by column.
  const bool diagonal = l.diagonal(cols, d) && solveDiagonal(d, step);
  if (!diagonal && !solveSemidefinite(l.hessian(cols), step)) return false;
  for (std::size_t k = 0; k < n; ++k) x[static_cast<std::size_t>(cols[k])] += step[k];
  return true;
}

// A first correction of the multipliers over the free columns linear in L, even where
// their slopes pass as rounding: near a dependence among those columns (a regressor
// entered as 3 a - b to twelve digits, 2.6e-13 off the others) a slope of 1e-15 of its
// terms stands for a fall of 8e-6 of a least sum of squares, and the correction, large
// along that direction, brings the bound down to it. A failure leaves them as they are.
void correctFreeLinear(Lagrangian& l, const std::vector<double>& x) {
  const Model& m = l.m;
  ExactSum value;
  std::vector<ExactSum> grad;
  l.at(x, value, grad);
  const std::vector<char> curved = l.curvedColumns();
  std::vector<int> linear;
  bool sloped = false;
  for (int j = 0; j < m.nVars; ++j) {
    if (curved[static_cast<std::size_t>(j)] || !isInf(m.lower[j]) || !isInf(m.upper[j])) continue;
    linear.push_back(j);
    sloped = sloped || grad[static_cast<std::size_t>(j)].value() != 0.0;
  }
  if (sloped && linear.size() <= kMaxOpenColumns) (void)correctMultipliers(l, linear, grad);
}

// The magnitude of column j's linear coefficients in L: the objective's and the rows' by
// their multipliers (the model's data, which no drift of the point enlarges).
double linearSize(const Lagrangian& l, int j) {
  const Model& m = l.m;
  double size = 0.0;
  auto addPart = [&](const RowParts& r, double w) {
    for (std::size_t t = 0; t < r.cols.size(); ++t)
      if (r.cols[t] == j) size += std::fabs(w * r.coefs[t]);
  };
  addPart(m.objective, m.objSense);
  for (int i = 0; i < m.nCons; ++i)
    if (l.lambda[static_cast<std::size_t>(i)] != 0.0) addPart(m.rows[static_cast<std::size_t>(i)], l.lambda[static_cast<std::size_t>(i)]);
  return size;
}

// Adds to cols the columns strictly inside their bounds that meet them, directly or
// through others, in a product of L's Hessian: a flat direction moves them together.
// Alone, an open column of (1e-4 XP - 2e6 YP)^2 - 1e-14 XP is curved and its slope of
// 1e-14 looks like rounding; with YP beside it the direction is flat and the slope
// falls until a far row stops it, 32 times below the point's value.
void addFreePartners(const Lagrangian& l, const std::vector<double>& x, std::vector<int>& cols) {
  const Model& m = l.m;
  std::vector<char> in(static_cast<std::size_t>(m.nVars), 0);
  for (const int j : cols) in[static_cast<std::size_t>(j)] = 1;
  auto freeAt = [&](int j) {
    const double v = x[static_cast<std::size_t>(j)];
    return v > m.lower[j] && v < m.upper[j];
  };
  for (bool grew = true; grew && cols.size() <= kMaxOpenColumns;) {
    grew = false;
    auto addPart = [&](const RowParts& r) {
      for (const QTerm& q : r.quad) {
        if (q.a == q.b || in[static_cast<std::size_t>(q.a)] == in[static_cast<std::size_t>(q.b)]) continue;
        const int other = in[static_cast<std::size_t>(q.a)] ? q.b : q.a;
        if (!freeAt(other)) continue;
        in[static_cast<std::size_t>(other)] = 1;
        cols.push_back(other);
        grew = true;
      }
    };
    addPart(m.objective);
    for (int i = 0; i < m.nCons; ++i)
      if (l.lambda[static_cast<std::size_t>(i)] != 0.0) addPart(m.rows[static_cast<std::size_t>(i)]);
  }
  std::sort(cols.begin(), cols.end());
}

// How far L falls along the flat direction -left over the columns cols before one of
// them meets a bound: the slope |left|^2 times the step to the nearest bound; infinite
// where no bound stops it. A partner sitting 1e-9 above its bound of 0 stops a valley's
// direction at once.
double flatFall(const Model& m, const std::vector<double>& x, const std::vector<int>& cols,
                const std::vector<double>& left) {
  double step = kInf, slope = 0.0;
  for (std::size_t k = 0; k < cols.size(); ++k) {
    const int j = cols[k];
    const double d = -left[k], v = x[static_cast<std::size_t>(j)];
    slope += left[k] * left[k];
    if (d > 0.0 && !isInf(m.upper[j])) step = std::min(step, (m.upper[j] - v) / d);
    if (d < 0.0 && !isInf(m.lower[j])) step = std::min(step, (v - m.lower[j]) / -d);
  }
  return isInf(step) ? std::numeric_limits<double>::infinity() : slope * std::max(step, 0.0);
}

// Whether the slopes the tangent passed as rounding on sides without a bound leave L a
// least value. A Newton step over those columns takes up the part of the slopes that
// L's Hessian reaches; a part left along a direction where the Hessian is flat falls
// without end, and is rounding only within kFlatSlopeShare of the columns' linear
// coefficients (or of the residual's own terms). Each column's curvature is no proof:
// three squares over four columns leave a flat direction, and at a point drifted to
// 6e6 along it a slope of 3e-5 (2e-7 of the coefficients) passed as 7e-14 of the
// gradient's products.
bool openSlopesVanish(const Lagrangian& l, const std::vector<double>& x, const std::vector<ExactSum>& grad,
                      double& fall) {
  const Model& m = l.m;
  fall = 0.0;
  std::vector<int> cols;
  for (int j = 0; j < m.nVars; ++j) {
    const double g = grad[static_cast<std::size_t>(j)].value();
    if (g != 0.0 && isInf(g > 0.0 ? m.lower[j] : m.upper[j])) cols.push_back(j);
  }
  if (cols.empty()) return true;
  const std::size_t open = cols.size();
  addFreePartners(l, x, cols);
  if (cols.size() > kMaxOpenColumns) return true;  // too many for a dense system: as tangentLeast took them
  // A definite Hessian leaves no flat direction: its Newton step takes up every slope.
  if (l.dominant(cols)) return true;
  const std::size_t n = cols.size();
  std::vector<double> step(n), left(n, 0.0), d;
  for (std::size_t k = 0; k < n; ++k) step[k] = -grad[static_cast<std::size_t>(cols[k])].value();
  // Dense only where products join the columns: a least sum of squares' residuals and
  // regressors (1,540 columns) made two 18 MB matrices for a diagonal.
  const bool diagonal = l.diagonal(cols, d) && solveDiagonal(d, step);
  const std::vector<double> h = diagonal ? std::vector<double>{} : l.hessian(cols);
  if (!diagonal && !solveSemidefinite(h, step)) return false;
  bool sloped = false;
  for (std::size_t k = 0; k < n; ++k) {
    ExactSum r;
    r.add(grad[static_cast<std::size_t>(cols[k])].value());
    if (diagonal) r.addProduct(d[k], step[k]);  // the other cells are 0
    for (std::size_t i = 0; i < n && !diagonal; ++i) r.addProduct(h[i * n + k], step[i]);
    left[k] = r.value();
    if (std::fabs(left[k]) > kFlatSlopeShare * linearSize(l, cols[k]) && std::fabs(left[k]) > kRoundingShare * r.size())
      sloped = true;
  }
  if (!sloped) return true;
  if (n == open) return false;
  fall = flatFall(m, x, cols, left);
  return std::isfinite(fall);
}

// Whether column j lies inside its bounds by more than the local solver's relaxation of
// them (1e-8 of their size): a column off its bounds has a slope of 0 at an optimum, so
// the multipliers' correction takes its slope away too. Correcting only the columns
// whose slope fell towards an open side left the others (a nonnegative fit's positive
// coefficients) with slopes of the multipliers' rounding, some of them then open.
bool insideBounds(const Model& m, const std::vector<double>& x, int j) {
  constexpr double kInside = 1e-7;
  const double v = x[static_cast<std::size_t>(j)];
  return v - m.lower[j] > kInside * (1.0 + std::fabs(m.lower[j])) &&
         m.upper[j] - v > kInside * (1.0 + std::fabs(m.upper[j]));
}

}  // namespace

bool lagrangianBound(const Model& m, const std::vector<double>& x0, const std::vector<double>& y, double& bound,
                     double& size) {
  if (x0.size() != static_cast<std::size_t>(m.nVars) || y.size() < static_cast<std::size_t>(m.nCons) ||
      m.objective.nonlinear)
    return false;
  Lagrangian l{m, std::vector<double>(static_cast<std::size_t>(m.nCons), 0.0)};
  for (int i = 0; i < m.nCons; ++i) {
    if (m.rows[static_cast<std::size_t>(i)].nonlinear) return false;
    const char type = m.rowType[static_cast<std::size_t>(i)];
    double v = -m.objSense * y[static_cast<std::size_t>(i)];
    if (!std::isfinite(v) || type == 'N' || (type == 'L' && v < 0.0) || (type == 'G' && v > 0.0)) v = 0.0;
    l.lambda[static_cast<std::size_t>(i)] = v;
  }
  std::vector<double> x = x0;
  ExactSum value;
  std::vector<ExactSum> grad;
  std::vector<int> open;
  correctFreeLinear(l, x);
  bool found = false;
  for (int pass = 0; pass < kPasses && !found; ++pass) {
    l.at(x, value, grad);
    const std::vector<char> curved = l.curvedColumns();
    bound = tangentLeast(m, x, value, grad, curved, open);
    if (open.empty()) {
      found = std::isfinite(bound);
      break;
    }
    if (pass == kPasses - 1 || open.size() > kMaxOpenColumns) return false;
    // The multipliers move for every column linear in L that has no bound on either side
    // too, so that a correction for one leaves no slope on the others.
    std::vector<char> isOpen(static_cast<std::size_t>(m.nVars), 0);
    bool linearOpen = false;
    for (const int j : open) {
      isOpen[static_cast<std::size_t>(j)] = 1;
      linearOpen = linearOpen || !curved[static_cast<std::size_t>(j)];
    }
    std::vector<int> linear;
    for (int j = 0; j < m.nVars && linearOpen; ++j) {
      const bool freeColumn = isInf(m.lower[j]) && isInf(m.upper[j]);
      if (!curved[static_cast<std::size_t>(j)] && (isOpen[static_cast<std::size_t>(j)] || freeColumn || insideBounds(m, x, j)))
        linear.push_back(j);
    }
    if (linear.size() > kMaxOpenColumns) {  // too many for a dense system: the open ones alone
      linear.clear();
      for (const int j : open)
        if (!curved[static_cast<std::size_t>(j)]) linear.push_back(j);
    }
    if (!linear.empty() ? !correctMultipliers(l, linear, grad) : !newtonStep(l, open, grad, x)) return false;
  }
  double fall = 0.0;
  if (!found || !openSlopesVanish(l, x, grad, fall)) return false;
  // The columns strictly inside their bounds whose slope is past rounding: a Newton
  // step there leaves the tangent's slope on them at rounding, and the bound nearer
  // (each slope of 1e-10 that the local solver's tolerance left, times a distance of
  // 0.05 to a bound, cost a share of 6e-5 of a variance over 150 assets).
  std::vector<int> inside;
  const std::vector<char> curved = l.curvedColumns();  // one sweep, not one per column
  for (int j = 0; j < m.nVars; ++j) {
    const ExactSum& g = grad[static_cast<std::size_t>(j)];
    const double v = x[static_cast<std::size_t>(j)];
    if (std::fabs(g.value()) > kRoundingShare * g.size() && v > m.lower[j] && v < m.upper[j] &&
        curved[static_cast<std::size_t>(j)])
      inside.push_back(j);
  }
  size = l.constantSize();
  if (!inside.empty() && inside.size() <= kMaxOpenColumns && newtonStep(l, inside, grad, x)) {
    l.at(x, value, grad);
    const double second = tangentLeast(m, x, value, grad, l.curvedColumns(), open);
    if (open.empty() && std::isfinite(second) && second > bound) {
      bound = second;
      size = l.constantSize();
    }
  }
  bound -= fall;  // what a flat direction falls before a bound stops it
  return true;
}

// The largest magnitude among a row's coefficients (linear and quadratic, not its constant).
double largestCoefficient(const RowParts& r) {
  double c = 0.0;
  for (const double v : r.coefs) c = std::max(c, std::fabs(v));
  for (const QTerm& q : r.quad) c = std::max(c, std::fabs(q.coef));
  return c;
}

namespace {

// Whether row i holds at x by its own coefficients (rowsHoldByParts).
bool rowHoldsByParts(const Model& m, int i, const std::vector<double>& x, double tolerance, double quadShare) {
  const RowParts& r = m.rows[static_cast<std::size_t>(i)];
  const char type = m.rowType[static_cast<std::size_t>(i)];
  if (r.nonlinear || type == 'N') return true;
  ExactSum sum;
  addParts(r, x, 1.0, sum);
  const double v = sum.value();
  const double share = !r.quad.empty() && quadShare > 0.0 ? std::min(quadShare, kCoefShare) : kCoefShare;
  // A linear row of terms of 1e12 (a factor row of a fund of 1e13) misses by a unit of
  // their rounding at the best point doubles hold: that much is no miss. (A quadratic
  // form's terms cancel along its flat directions, and their rounding is no measure.)
  const double rounding = r.quad.empty() ? kTermsRoundingUnits * std::numeric_limits<double>::epsilon() * sum.size() : 0.0;
  const double tol =
      std::max({std::min(tolerance, share * largestCoefficient(r)), kPartsShare * std::fabs(r.constant), rounding});
  return std::isfinite(v) && !((type == 'L' || type == 'E') && v > tol) && !((type == 'G' || type == 'E') && v < -tol);
}

// Whether linear row i is linear row e times a factor t > 0 (an equation: any t), up to
// the rounding of each product with t: every coefficient and the constant within
// kCopyShare of themselves, over the same columns in the same order.
bool multipleOfRow(const Model& m, int i, int e) {
  const RowParts& r = m.rows[static_cast<std::size_t>(i)];
  const RowParts& q = m.rows[static_cast<std::size_t>(e)];
  if (!q.linear() || q.cols != r.cols || q.coefs.size() != r.coefs.size() || r.coefs.empty()) return false;
  std::size_t big = 0;
  for (std::size_t t = 1; t < q.coefs.size(); ++t)
    if (std::fabs(q.coefs[t]) > std::fabs(q.coefs[big])) big = t;
  if (q.coefs[big] == 0.0) return false;
  const double t = r.coefs[big] / q.coefs[big];
  const char ti = m.rowType[static_cast<std::size_t>(i)], te = m.rowType[static_cast<std::size_t>(e)];
  if (!std::isfinite(t) || t == 0.0 || (ti != 'E' && (ti != te || t < 0.0))) return false;
  if (ti == 'E' && te != 'E') return false;
  auto near = [t](double vi, double ve) { return std::fabs(vi - t * ve) <= kCopyShare * std::fabs(vi); };
  for (std::size_t k = 0; k < r.coefs.size(); ++k)
    if (!near(r.coefs[k], q.coefs[k])) return false;
  return near(r.constant, q.constant);
}

// Whether linear row i, broken at x, is another row that holds there written again times
// a factor: the two are one row, its copy's numbers rounded in the product. A residual
// row of a fit written again times 1e6 (its coefficients 1e6 * X(I), each rounded)
// misses by 5e-5 at the least-squares point, whose coefficients of 1e6 along nearly
// equal regressors magnify the rounding; held by that point, the first writing holds.
bool heldAsMultiple(const Model& m, int i, const std::vector<double>& x, double tolerance) {
  const RowParts& r = m.rows[static_cast<std::size_t>(i)];
  if (!r.linear() || r.cols.empty()) return false;
  for (int e = 0; e < m.nCons; ++e)
    if (e != i && m.rowType[static_cast<std::size_t>(e)] != 'N' && multipleOfRow(m, i, e) &&
        rowHoldsByParts(m, e, x, tolerance, 0.0))
      return true;
  return false;
}

}  // namespace

bool rowsHoldByParts(const Model& m, const std::vector<double>& x, double tolerance, double quadShare) {
  if (x.size() != static_cast<std::size_t>(m.nVars)) return false;
  for (int i = 0; i < m.nCons; ++i)
    if (!rowHoldsByParts(m, i, x, tolerance, quadShare) && !heldAsMultiple(m, i, x, tolerance)) return false;
  return true;
}

// A row's size at x: its terms' magnitudes, except that in a model proven convex a
// quadratic form counts by its value. The form of a convex row is a sum of squares
// written out, whose terms cancel along its flat directions: 2 (128 X1 - 12288 X2)^2
// expanded has terms of 5e4 at a point where the form is 1e-8, and a right-hand side of
// 1.05e-11 broken by all of that 1e-8 passed as held in a size of 5e4.
double ownSize(const Model& m, const RowParts& r, const std::vector<double>& x) {
  ExactSum plain, form;
  plain.add(r.constant);
  for (std::size_t t = 0; t < r.cols.size(); ++t) plain.addProduct(r.coefs[t], x[static_cast<std::size_t>(r.cols[t])]);
  RowParts quad;
  quad.quad = r.quad;
  addParts(quad, x, 1.0, form);
  return plain.size() + (m.convexity == 1 ? std::fabs(form.value()) : form.size());
}

namespace {

// Whether a linear row without a constant is small at x by its coefficients, not by
// columns near 0: one of its columns is of size 1e-5 or more. Such a row is held in the
// size of its own terms: X - 1e-9 Y = 0 at X = 0, Y = 5 misses by all of its 5e-9,
// however small beside 1. Where every column is near 0 (a closed site's flow and
// shipments left at 1e-9 by the interior point), the terms are the local solver's
// rounding and the row is left to rowsHoldByParts; so is a convex form <= 0, whose
// value is its size, which every miss fills.
bool smallByCoefficients(const RowParts& r, const std::vector<double>& x) {
  if (!r.quad.empty()) return false;
  for (const int j : r.cols)
    if (std::fabs(x[static_cast<std::size_t>(j)]) >= kSmallRowSize) return true;
  return false;
}

}  // namespace

int rowMissedInOwnSize(const Model& m, const std::vector<double>& x, double share) {
  if (x.size() != static_cast<std::size_t>(m.nVars)) return 0;
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    const char type = m.rowType[static_cast<std::size_t>(i)];
    if (r.nonlinear || type == 'N' || (r.constant == 0.0 && !smallByCoefficients(r, x))) continue;
    ExactSum sum;
    addParts(r, x, 1.0, sum);
    const double size = r.quad.empty() ? sum.size() : ownSize(m, r, x);
    if (size >= kSmallRowSize) continue;
    const double v = sum.value(), tol = share * size;
    if (!std::isfinite(v) || ((type == 'L' || type == 'E') && v > tol) || ((type == 'G' || type == 'E') && v < -tol))
      return i;
  }
  return -1;
}

bool rowsHoldInOwnSize(const Model& m, const std::vector<double>& x, double share) {
  return m.nCons == 0 || rowMissedInOwnSize(m, x, share) < 0;
}

namespace {

// Newton steps of the active-set polish, and the largest system (free columns and active
// rows) it forms densely.
constexpr int kPolishSteps = 12;
constexpr std::size_t kMaxPolishSize = 800;
// A row whose multiplier times its gradient reaches this share of the objective's
// gradient is active (an interior point's multipliers of slack rows are far below it).
constexpr double kActiveShare = 1e-6;
// A column within this share of its bound's size (at least 1) whose slope in L, past
// this share of its terms, presses it onto that bound is held there.
constexpr double kAtBoundShare = 1e-7;
constexpr double kPressShare = 1e-6;
// An active row broken after a step by more than this share of its own size (terms and
// side) has no point among the columns left free.
constexpr double kStillBrokenShare = 1e-12;

// The gradient of w times a part at x as plain values, over all columns.
std::vector<double> gradientOf(const RowParts& r, const std::vector<double>& x, double w, std::size_t n) {
  std::vector<ExactSum> g(n);
  addGradient(r, x, w, g);
  std::vector<double> out(n);
  for (std::size_t j = 0; j < n; ++j) out[j] = g[j].value();
  return out;
}

double partValue(const RowParts& r, const std::vector<double>& x) {
  ExactSum v;
  addParts(r, x, 1.0, v);
  return v.value();
}

struct Polish {
  const Model& m;
  const std::vector<double>& lo;
  const std::vector<double>& up;
  std::vector<double> x, lambda;       // lambda as the Lagrangian's (qp_bound's) signs
  std::vector<char> active;            // per row: held as an equation
  std::vector<signed char> atBound;    // per column: -1 lower, 1 upper, 0 free
  // The steps' last factorization: linear rows and a set that did not move give the
  // same system again (a portfolio of 400: two of its four steps).
  KktFactor factor{};

  std::size_t n() const { return static_cast<std::size_t>(m.nVars); }
  char type(std::size_t i) const { return m.rowType[i]; }

  // L's gradient at x (and the magnitudes of its terms, for the rounding test).
  void lagrangianSlope(std::vector<double>& g, std::vector<double>& size) const {
    std::vector<ExactSum> sum(n());
    addGradient(m.objective, x, m.objSense, sum);
    for (std::size_t i = 0; i < m.rows.size(); ++i)
      if (lambda[i] != 0.0) addGradient(m.rows[i], x, lambda[i], sum);
    g.resize(n());
    size.resize(n());
    for (std::size_t j = 0; j < n(); ++j) {
      g[j] = sum[j].value();
      size[j] = sum[j].size();
    }
  }

  bool violated(std::size_t i, double v) const {
    return ((type(i) == 'L' || type(i) == 'E') && v > 0.0) || ((type(i) == 'G' || type(i) == 'E') && v < 0.0);
  }

  void chooseFirstSet() {
    const std::vector<double> gF = gradientOf(m.objective, x, m.objSense, n());
    double largest = 0.0;
    for (const double v : gF) largest = std::max(largest, std::fabs(v));
    for (std::size_t i = 0; i < m.rows.size(); ++i) {
      double pull = 0.0;
      if (lambda[i] != 0.0)
        for (const double v : gradientOf(m.rows[i], x, lambda[i], n())) pull = std::max(pull, std::fabs(v));
      active[i] = type(i) == 'E' || violated(i, partValue(m.rows[i], x)) || (pull > 0.0 && pull >= kActiveShare * largest);
    }
    std::vector<double> g, size;
    lagrangianSlope(g, size);
    for (std::size_t j = 0; j < n(); ++j) {
      const bool pressed = std::fabs(g[j]) > kPressShare * size[j];
      const auto near = [&](double b) { return !isInf(b) && std::fabs(x[j] - b) <= kAtBoundShare * std::max(1.0, std::fabs(b)); };
      atBound[j] = x[j] <= lo[j] || (near(lo[j]) && pressed && g[j] > 0.0) ? -1
                 : x[j] >= up[j] || (near(up[j]) && pressed && g[j] < 0.0) ? 1 : 0;
      if (atBound[j] != 0) x[j] = atBound[j] < 0 ? lo[j] : up[j];
    }
  }

  // One Newton step on the conditions: L's slope 0 over the free columns, the active
  // rows as equations (the multipliers of the others 0). The step solves for the
  // changes of the point and multipliers from the conditions' residuals (kept to twice
  // the precision), so that a second step refines the first: solved for the new values
  // directly, a side of 1e-9 beside a slope of 1 kept an error of 4e-17.
  // False when LAPACK fails.
  bool step() {
    for (std::size_t i = 0; i < m.rows.size(); ++i)
      if (!active[i]) lambda[i] = 0.0;
    std::vector<std::size_t> cols, rows;
    std::vector<long> at(n(), -1);
    for (std::size_t j = 0; j < n(); ++j)
      if (atBound[j] == 0) {
        at[j] = static_cast<long>(cols.size());
        cols.push_back(j);
      }
    for (std::size_t i = 0; i < m.rows.size(); ++i)
      if (active[i]) rows.push_back(i);
    const std::size_t nf = cols.size(), size = nf + rows.size();
    if (size == 0) return true;
    if (size > kMaxPolishSize) return false;
    std::vector<double> k(size * size, 0.0), b(size, 0.0);
    auto addHessian = [&](const RowParts& r, double w) {
      for (const QTerm& q : r.quad) {
        const long a = at[static_cast<std::size_t>(q.a)], c = at[static_cast<std::size_t>(q.b)];
        if (a < 0 || c < 0) continue;
        k[static_cast<std::size_t>(a) * size + static_cast<std::size_t>(c)] += w * q.coef;
        k[static_cast<std::size_t>(c) * size + static_cast<std::size_t>(a)] += w * q.coef;
      }
    };
    addHessian(m.objective, m.objSense);
    for (std::size_t i = 0; i < m.rows.size(); ++i)
      if (lambda[i] != 0.0) addHessian(m.rows[i], lambda[i]);
    std::vector<double> gL, terms;
    lagrangianSlope(gL, terms);
    for (std::size_t c = 0; c < nf; ++c) b[c] = -gL[cols[c]];
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const std::vector<double> gi = gradientOf(m.rows[rows[r]], x, 1.0, n());
      for (std::size_t c = 0; c < nf; ++c) {
        k[(nf + r) * size + c] = gi[cols[c]];  // column nf + r of the first block row
        k[c * size + nf + r] = gi[cols[c]];
      }
      b[nf + r] = -partValue(m.rows[rows[r]], x);
    }
    if (!factor.solve(static_cast<int>(size), k, b, kRankShare)) return false;
    for (std::size_t c = 0; c < nf; ++c) x[cols[c]] += b[c];
    for (std::size_t r = 0; r < rows.size(); ++r) lambda[rows[r]] += b[nf + r];
    return std::all_of(b.begin(), b.end(), [](double v) { return std::isfinite(v); });
  }

  // Moves the set by what the step showed: a free column past a bound is held there, a
  // held one L's slope pulls off its bound is freed, an active row whose multiplier took
  // the wrong sign is dropped, a slack row the point broke is added. True when it moved.
  bool updateSet() {
    bool moved = false;
    std::vector<double> g, size;
    lagrangianSlope(g, size);
    for (std::size_t j = 0; j < n(); ++j) {
      const int side = x[j] < lo[j] ? -1 : (x[j] > up[j] ? 1 : 0);
      const bool pulledOff = atBound[j] != 0 && std::fabs(g[j]) > kPressShare * size[j] && (g[j] > 0.0) != (atBound[j] < 0);
      // A free column left with a slope after the step lies on a flat direction the
      // conditions could not settle: the slope falls towards the bound it then meets
      // ((1E6 XP - 2E-4 YP)^2 + 1E6 XP over the row on that form falls with YP to 0).
      const bool sloped = atBound[j] == 0 && std::fabs(g[j]) > kPressShare * size[j] &&
                          !isInf(g[j] > 0.0 ? lo[j] : up[j]);
      if (atBound[j] == 0 && (side != 0 || sloped)) {
        const int to = side != 0 ? side : (g[j] > 0.0 ? -1 : 1);
        atBound[j] = static_cast<signed char>(to);
        x[j] = to < 0 ? lo[j] : up[j];
        moved = true;
      } else if (pulledOff) {
        atBound[j] = 0;
        moved = true;
      }
    }
    for (std::size_t i = 0; i < m.rows.size(); ++i) {
      const bool wrong = (type(i) == 'L' && lambda[i] < 0.0) || (type(i) == 'G' && lambda[i] > 0.0);
      if (active[i] && wrong) {
        active[i] = 0;
        lambda[i] = 0.0;
        moved = true;
      } else if (!active[i] && violated(i, partValue(m.rows[i], x))) {
        active[i] = 1;
        moved = true;
      } else if (active[i] && stillBroken(i)) {
        moved = freeForRow(i) || moved;
      }
    }
    return moved;
  }

  // Whether active row i stays broken after a step, past the rounding of its own size:
  // the columns held at their bounds leave it no point.
  bool stillBroken(std::size_t i) const {
    ExactSum v;
    addParts(m.rows[i], x, 1.0, v);
    return violated(i, v.value()) && std::fabs(v.value()) > kStillBrokenShare * v.size();
  }

  // Frees the held columns of row i whose move off their bound mends it: a column held
  // at 0 by the objective's slope, while the row's multiplier was still 0, left
  // X - 2 Y >= 1e-9 broken by all of its side.
  bool freeForRow(std::size_t i) {
    const double v = partValue(m.rows[i], x);
    const std::vector<double> g = gradientOf(m.rows[i], x, 1.0, n());
    bool freed = false;
    for (std::size_t j = 0; j < n(); ++j) {
      if (atBound[j] == 0 || g[j] == 0.0) continue;
      const double change = atBound[j] < 0 ? g[j] : -g[j];  // the row's change as x_j leaves its bound
      if ((v < 0.0 && change > 0.0) || (v > 0.0 && change < 0.0)) {
        atBound[j] = 0;
        freed = true;
      }
    }
    return freed;
  }
};

}  // namespace

bool polishActiveSet(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     std::vector<double>& x, std::vector<double>& y, std::vector<double>& d) {
  const std::size_t n = static_cast<std::size_t>(m.nVars), rows = static_cast<std::size_t>(m.nCons);
  if (x.size() != n || y.size() < rows || lo.size() < n || up.size() < n || m.objective.nonlinear) return false;
  if (std::any_of(m.rows.begin(), m.rows.begin() + static_cast<std::ptrdiff_t>(rows), [](const RowParts& r) { return r.nonlinear; }))
    return false;
  Polish p{m, lo, up, x, std::vector<double>(rows, 0.0), std::vector<char>(rows, 0), std::vector<signed char>(n, 0)};
  for (std::size_t i = 0; i < rows; ++i) {
    const double v = -m.objSense * y[i];
    const char t = m.rowType[i];
    p.lambda[i] = !std::isfinite(v) || t == 'N' || (t == 'L' && v < 0.0) || (t == 'G' && v > 0.0) ? 0.0 : v;
  }
  p.chooseFirstSet();
  // The set has settled when two steps in a row leave it as it was (a quadratic row's
  // gradient moves with the first); a step more refines the point.
  int still = 0;
  for (int k = 0; k < kPolishSteps && still < 2; ++k) {
    if (!p.step()) return false;
    still = p.updateSet() ? 0 : still + 1;
  }
  if (still < 2 || !p.step() || p.updateSet()) return false;
  x = p.x;
  for (std::size_t i = 0; i < rows; ++i) y[i] = -m.objSense * p.lambda[i];
  std::vector<double> g, terms;
  p.lagrangianSlope(g, terms);
  d.assign(n, 0.0);
  for (std::size_t j = 0; j < n; ++j) d[j] = m.objSense * g[j];
  return true;
}

}  // namespace qorda

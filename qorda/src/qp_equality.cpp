// The direct solve of a convex quadratic model whose rows are linear equations over free
// or fixed columns. An interior-point run on such a model (least squares with residual
// rows, an intercept entered twice, a regressor entered again scaled by 1e3) meets a
// singular or nearly singular system at every step: it drifted along the flat
// directions, stopped at its own iteration cap 3.8 times above the least sum of squares,
// or gave up as locally infeasible where every point holds the rows.
//
// Here the equations A x = b are factored by a singular value decomposition (rows and
// columns scaled to a largest entry of 1), which gives a point of them and an orthonormal
// basis Z of the directions they leave open; the Hessian H by a square-root factor F
// (F'F = H: its diagonal's roots, or its eigenvectors scaled by their values' roots).
// Along x = x_p + Z z the objective is a least-squares problem in z,
// 1/2 |F x_p + u + F Z z|^2 with Z'c = (F Z)'u, solved by a complete orthogonal
// factorization with column pivoting (LAPACK's dgelsy) that sees a near dependence as it
// is instead of squaring it as the normal equations do. The point is refined against
// the model's own numbers, and the multipliers solve A'y = H x + c.
#include "qp_equality.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <vector>

#include "eval.h"
#include "exact_sum.h"
#include "qp_own_fit.h"

extern "C" void dgesvd_(const char* jobu, const char* jobvt, const int* m, const int* n, double* a, const int* lda,
                        double* s, double* u, const int* ldu, double* vt, const int* ldvt, double* work,
                        const int* lwork, int* info);

namespace qorda {
namespace {

// Free columns past this many are left to the interior-point solver: the dense factors
// cost their cube, and a fit of 800 observations (850 free columns) took 5.6 s here
// where the interior-point solver proves it in 1.7 s.
constexpr std::size_t kMaxColumns = 400;
// Singular values of the scaled equations within this share of the largest are rounding.
constexpr double kRankShare = 1e-12;
// The least-squares factor's pivots within this share of the largest are dependent.
constexpr double kFitShare = 1e-13;
// Eigenvalues of the Hessian within this share of the largest are 0; one below minus
// the second share is a form that is not convex after all.
constexpr double kCurveShare = 1e-14;
constexpr double kNegativeShare = 1e-9;
// A residual within this share of the sizes of the terms it sums is rounding.
constexpr double kResidualShare = 1e-9;
// Refinement steps of the point against the model's own numbers.
constexpr int kRefinements = 4;

struct Dense;
std::vector<double> times(const Dense& b, const std::vector<double>& x);

// Dense column-major matrix.
struct Dense {
  int rows = 0, cols = 0;
  std::vector<double> v;
  Dense() = default;
  Dense(int r, int c) : rows(r), cols(c), v(static_cast<std::size_t>(r) * static_cast<std::size_t>(c), 0.0) {}
  double& at(int i, int j) { return v[static_cast<std::size_t>(j) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(i)]; }
  double at(int i, int j) const { return v[static_cast<std::size_t>(j) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(i)]; }
};

// The model over its free columns, in the scaled coordinates x = D xs (minimisation
// sense): 1/2 xs'H xs + c'xs subject to A xs = b, the equations scaled by R.
struct Problem {
  std::vector<int> free;       // model column of each free column
  std::vector<int> position;   // per model column its free index, -1 when fixed
  std::vector<int> rows;       // model row of each equation
  std::vector<double> fixed;   // the model's point with the fixed columns at their value
  std::vector<double> colScale, rowScale;
  Dense a, h;
  std::vector<double> b, c;
  std::vector<int> copyOf;     // per equation the first one it repeats (scaled), else itself
};

bool isFree(double lo, double up) { return isInf(lo) && isInf(up); }

// Whether the model is one this solve takes: proven convex, a quadratic objective,
// every row a linear equation or free, every column free or fixed by the box.
bool applies(const Model& m, const std::vector<double>& lo, const std::vector<double>& up) {
  if (m.convexity != 1 || m.objective.nonlinear || m.objective.quad.empty() || hasSetsOrSemicontinuous(m))
    return false;
  if (lo.size() != static_cast<std::size_t>(m.nVars) || up.size() != lo.size()) return false;
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[static_cast<std::size_t>(i)];
    if (t != 'N' && (t != 'E' || !m.rows[static_cast<std::size_t>(i)].linear())) return false;
  }
  std::size_t n = 0;
  for (std::size_t j = 0; j < lo.size(); ++j) {
    if (isFree(lo[j], up[j])) ++n;
    else if (!(lo[j] == up[j]) || !std::isfinite(lo[j])) return false;
  }
  return n > 0 && n <= kMaxColumns;
}

// The equations over the free columns, the fixed ones moved to the right-hand side;
// false when a row without free columns does not hold.
bool buildRows(const Model& m, Problem& p) {
  const int n = static_cast<int>(p.free.size());
  std::vector<std::vector<double>> dense;
  for (int i = 0; i < m.nCons; ++i) {
    if (m.rowType[static_cast<std::size_t>(i)] != 'E') continue;
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    std::vector<double> row(static_cast<std::size_t>(n), 0.0);
    double rhs = -r.constant, size = std::fabs(r.constant);
    bool any = false;
    for (std::size_t t = 0; t < r.cols.size(); ++t) {
      const int k = p.position[static_cast<std::size_t>(r.cols[t])];
      if (k >= 0) {
        row[static_cast<std::size_t>(k)] += r.coefs[t];
        any = any || r.coefs[t] != 0.0;
      } else {
        const double v = r.coefs[t] * p.fixed[static_cast<std::size_t>(r.cols[t])];
        rhs -= v;
        size += std::fabs(v);
      }
    }
    if (!any) {
      if (std::fabs(rhs) > kResidualShare * size) return false;
      continue;
    }
    p.rows.push_back(i);
    p.b.push_back(rhs);
    dense.push_back(std::move(row));
  }
  const int k = static_cast<int>(dense.size());
  if (static_cast<double>(k) * n > 4e6) return false;
  p.a = Dense(k, n);
  for (int i = 0; i < k; ++i)
    for (int j = 0; j < n; ++j) p.a.at(i, j) = dense[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
  return true;
}

// The objective over the free columns (minimisation sense), terms with a fixed column
// moved to the linear part.
void buildObjective(const Model& m, Problem& p) {
  const int n = static_cast<int>(p.free.size());
  const double s = m.objSense == -1 ? -1.0 : 1.0;
  const RowParts& f = m.objective;
  p.h = Dense(n, n);
  p.c.assign(static_cast<std::size_t>(n), 0.0);
  for (std::size_t t = 0; t < f.cols.size(); ++t)
    if (const int k = p.position[static_cast<std::size_t>(f.cols[t])]; k >= 0) p.c[static_cast<std::size_t>(k)] += s * f.coefs[t];
  for (const QTerm& q : f.quad) {
    const int ka = p.position[static_cast<std::size_t>(q.a)], kb = p.position[static_cast<std::size_t>(q.b)];
    const double v = s * q.coef;
    if (ka >= 0 && kb >= 0) {
      if (ka == kb) p.h.at(ka, ka) += 2.0 * v;
      else p.h.at(ka, kb) += v, p.h.at(kb, ka) += v;
    } else if (ka >= 0) {
      p.c[static_cast<std::size_t>(ka)] += v * p.fixed[static_cast<std::size_t>(q.b)];
    } else if (kb >= 0) {
      p.c[static_cast<std::size_t>(kb)] += v * p.fixed[static_cast<std::size_t>(q.a)];
    }
  }
}

// The power of two nearest v > 0: scaling by it rounds nothing, so that the scaled
// problem is the model's own and refinement converges to the model's optimum.
double powerOfTwoNear(double v) {
  int e = 0;
  const double f = std::frexp(v, &e);
  return std::ldexp(1.0, f < std::sqrt(0.5) ? e - 1 : e);
}

// Columns scaled to a largest entry of about 1 in the equations (1 where they have none), then
// the equations to a largest entry of about 1 (powers of two); H, c and b follow.
void scale(Problem& p) {
  const int k = p.a.rows, n = p.a.cols;
  p.colScale.assign(static_cast<std::size_t>(n), 1.0);
  p.rowScale.assign(static_cast<std::size_t>(k), 1.0);
  for (int j = 0; j < n; ++j) {
    double big = 0.0;
    for (int i = 0; i < k; ++i) big = std::max(big, std::fabs(p.a.at(i, j)));
    if (big > 0.0) p.colScale[static_cast<std::size_t>(j)] = powerOfTwoNear(1.0 / big);
  }
  for (int i = 0; i < k; ++i) {
    double big = 0.0;
    for (int j = 0; j < n; ++j) big = std::max(big, std::fabs(p.a.at(i, j) * p.colScale[static_cast<std::size_t>(j)]));
    if (big > 0.0) p.rowScale[static_cast<std::size_t>(i)] = powerOfTwoNear(1.0 / big);
  }
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < k; ++i) p.a.at(i, j) *= p.rowScale[static_cast<std::size_t>(i)] * p.colScale[static_cast<std::size_t>(j)];
  for (int i = 0; i < k; ++i) p.b[static_cast<std::size_t>(i)] *= p.rowScale[static_cast<std::size_t>(i)];
  for (int j = 0; j < n; ++j) {
    p.c[static_cast<std::size_t>(j)] *= p.colScale[static_cast<std::size_t>(j)];
    for (int i = 0; i < n; ++i) p.h.at(i, j) *= p.colScale[static_cast<std::size_t>(i)] * p.colScale[static_cast<std::size_t>(j)];
  }
}

// Equations of one pattern of columns compared, at most, with this many distinct
// earlier ones for a copy (the comparisons cost their product).
constexpr std::size_t kCopyCandidates = 32;
// A multiple's entries may differ from the first writing's times the factor by this
// share of themselves: the rounding of a product of the row's numbers with the factor
// (a residual row written again times 1e6, its coefficients 1e6 * X(I) each rounded).
constexpr double kCopyShare = 2e-15;

// Whether equation i is equation e times some factor, up to the rounding of each entry.
bool multipleOf(const Problem& p, int i, int e) {
  const int n = p.a.cols;
  int big = -1;
  for (int j = 0; j < n; ++j)
    if (big < 0 || std::fabs(p.a.at(e, j)) > std::fabs(p.a.at(e, big))) big = j;
  if (big < 0 || p.a.at(e, big) == 0.0) return false;
  const double t = p.a.at(i, big) / p.a.at(e, big);
  if (!std::isfinite(t) || t == 0.0) return false;
  auto near = [t](double vi, double ve) { return std::fabs(vi - t * ve) <= kCopyShare * std::fabs(vi); };
  for (int j = 0; j < n; ++j)
    if (!near(p.a.at(i, j), p.a.at(e, j))) return false;
  return near(p.b[static_cast<std::size_t>(i)], p.b[static_cast<std::size_t>(e)]);
}

// Marks each equation that repeats an earlier one (a row written again, or times a
// factor): copyOf gets the first one, else the row itself. Rows equal once scaled are
// found at once; other multiples among earlier rows of the same pattern of columns.
void markCopies(Problem& p) {
  const int k = p.a.rows, n = p.a.cols;
  std::map<std::vector<double>, int> seen;
  std::map<std::vector<int>, std::vector<int>> byPattern;  // distinct first writings
  p.copyOf.assign(static_cast<std::size_t>(k), 0);
  for (int i = 0; i < k; ++i) {
    std::vector<double> key(static_cast<std::size_t>(n) + 1);
    for (int j = 0; j < n; ++j) key[static_cast<std::size_t>(j)] = p.a.at(i, j);
    key[static_cast<std::size_t>(n)] = p.b[static_cast<std::size_t>(i)];
    int& first = p.copyOf[static_cast<std::size_t>(i)];
    first = seen.emplace(std::move(key), i).first->second;
    if (first != i) continue;
    std::vector<int> pattern;
    for (int j = 0; j < n; ++j)
      if (p.a.at(i, j) != 0.0) pattern.push_back(j);
    std::vector<int>& earlier = byPattern[pattern];
    for (const int e : earlier)
      if (multipleOf(p, i, e)) {
        first = e;
        break;
      }
    if (first == i && earlier.size() < kCopyCandidates) earlier.push_back(i);
  }
}

// The factors the solve reuses: the equations' SVD (rank ra), the open directions Z
// (n x p) and the Hessian's square root F (r x n).
struct Factors {
  int ra = 0;
  std::vector<double> s;
  Dense u, vt, z, f, m;  // m = F Z
};

// F Z, the objective's square root along the open directions.
Dense rootAlongOpen(const Factors& fx) {
  const int n = fx.z.rows;
  Dense r(fx.f.rows, fx.z.cols);
  for (int q = 0; q < fx.z.cols; ++q) {
    const std::vector<double> col(fx.z.v.begin() + static_cast<std::ptrdiff_t>(q) * n,
                                  fx.z.v.begin() + static_cast<std::ptrdiff_t>(q + 1) * n);
    const std::vector<double> fc = times(fx.f, col);
    for (int i = 0; i < fx.f.rows; ++i) r.at(i, q) = fc[static_cast<std::size_t>(i)];
  }
  return r;
}

bool svd(const Dense& a, Factors& fx) {
  int k = a.rows, n = a.cols;
  if (k == 0) {  // no equations: every direction is open (LAPACK returns at once)
    fx.ra = 0;
    fx.s.assign(1, 0.0);
    fx.u = Dense(1, 1);
    fx.vt = Dense(n, n);
    fx.z = Dense(n, n);
    for (int j = 0; j < n; ++j) fx.vt.at(j, j) = fx.z.at(j, j) = 1.0;
    return true;
  }
  Dense work = a;
  const int ks = std::max(1, std::min(k, n)), ldu = std::max(1, k);
  fx.s.assign(static_cast<std::size_t>(ks), 0.0);
  fx.u = Dense(std::max(1, k), ks);
  fx.vt = Dense(n, n);
  int lwork = -1, info = 0;
  double query = 0.0;
  const int lda = std::max(1, k);
  dgesvd_("S", "A", &k, &n, work.v.data(), &lda, fx.s.data(), fx.u.v.data(), &ldu, fx.vt.v.data(), &n, &query,
          &lwork, &info);
  if (info != 0) return false;
  lwork = std::max(1, static_cast<int>(query) + 1);
  std::vector<double> w(static_cast<std::size_t>(lwork));
  dgesvd_("S", "A", &k, &n, work.v.data(), &lda, fx.s.data(), fx.u.v.data(), &ldu, fx.vt.v.data(), &n, w.data(),
          &lwork, &info);
  if (info != 0) return false;
  fx.ra = 0;
  for (int i = 0; i < std::min(k, n); ++i)
    if (fx.s[static_cast<std::size_t>(i)] > kRankShare * fx.s[0]) fx.ra = i + 1;
  fx.z = Dense(n, n - fx.ra);
  for (int q = fx.ra; q < n; ++q)
    for (int j = 0; j < n; ++j) fx.z.at(j, q - fx.ra) = fx.vt.at(q, j);
  return true;
}

// F with F'F = H: the diagonal's roots when H is diagonal, else its eigenvectors scaled
// by their values' roots. False when H is not positive semidefinite past rounding.
bool rootOfHessian(const Dense& h, Dense& f) {
  const int n = h.rows;
  bool diagonal = true;
  for (int j = 0; j < n && diagonal; ++j)
    for (int i = 0; i < n && diagonal; ++i) diagonal = i == j || h.at(i, j) == 0.0;
  if (diagonal) {
    double big = 0.0;
    for (int j = 0; j < n; ++j) big = std::max(big, std::fabs(h.at(j, j)));
    std::vector<int> curved;
    for (int j = 0; j < n; ++j) {
      if (h.at(j, j) < -kNegativeShare * big) return false;
      if (h.at(j, j) > 0.0) curved.push_back(j);
    }
    f = Dense(static_cast<int>(curved.size()), n);
    for (std::size_t r = 0; r < curved.size(); ++r) f.at(static_cast<int>(r), curved[r]) = std::sqrt(h.at(curved[r], curved[r]));
    return true;
  }
  Dense e = h;
  std::vector<double> w;
  if (!symmetricEigen(n, e.v, w)) return false;
  const double big = std::max(std::fabs(w.front()), std::fabs(w.back()));
  if (w.front() < -kNegativeShare * big) return false;
  std::vector<int> kept;
  for (int q = 0; q < n; ++q)
    if (w[static_cast<std::size_t>(q)] > kCurveShare * big) kept.push_back(q);
  f = Dense(static_cast<int>(kept.size()), n);
  for (std::size_t r = 0; r < kept.size(); ++r) {
    const double root = std::sqrt(w[static_cast<std::size_t>(kept[r])]);
    for (int j = 0; j < n; ++j) f.at(static_cast<int>(r), j) = root * e.at(j, kept[r]);
  }
  return true;
}

// y = B x for dense B.
std::vector<double> times(const Dense& b, const std::vector<double>& x) {
  std::vector<double> y(static_cast<std::size_t>(b.rows), 0.0);
  for (int j = 0; j < b.cols; ++j) {
    const double v = x[static_cast<std::size_t>(j)];
    if (v == 0.0) continue;
    for (int i = 0; i < b.rows; ++i) y[static_cast<std::size_t>(i)] += b.at(i, j) * v;
  }
  return y;
}

// y = B' x.
std::vector<double> timesTransposed(const Dense& b, const std::vector<double>& x) {
  std::vector<double> y(static_cast<std::size_t>(b.cols), 0.0);
  for (int j = 0; j < b.cols; ++j) {
    double s = 0.0;
    for (int i = 0; i < b.rows; ++i) s += b.at(i, j) * x[static_cast<std::size_t>(i)];
    y[static_cast<std::size_t>(j)] = s;
  }
  return y;
}

// The least-norm least-squares solution of B t = rhs, B's columns scaled to unit norm
// first (so that the pivots' share measures dependence, not units).
bool leastSquares(const Dense& b, const std::vector<double>& rhs, std::vector<double>& t) {
  const int rows = b.rows, cols = b.cols;
  t.assign(static_cast<std::size_t>(cols), 0.0);
  if (rows == 0 || cols == 0) return true;
  Dense a = b;
  std::vector<double> norm(static_cast<std::size_t>(cols), 0.0);
  for (int j = 0; j < cols; ++j) {
    double s = 0.0;
    for (int i = 0; i < rows; ++i) s += a.at(i, j) * a.at(i, j);
    norm[static_cast<std::size_t>(j)] = s > 0.0 ? 1.0 / std::sqrt(s) : 0.0;
    for (int i = 0; i < rows; ++i) a.at(i, j) *= norm[static_cast<std::size_t>(j)];
  }
  std::vector<double> r(static_cast<std::size_t>(std::max(rows, cols)), 0.0);
  std::copy(rhs.begin(), rhs.end(), r.begin());
  int rank = 0;
  if (!leastNormSolve(rows, cols, a.v, r, kFitShare, rank)) return false;
  for (int j = 0; j < cols; ++j) t[static_cast<std::size_t>(j)] = r[static_cast<std::size_t>(j)] * norm[static_cast<std::size_t>(j)];
  return std::all_of(t.begin(), t.end(), [](double v) { return std::isfinite(v); });
}

// Whether B t = rhs holds within rounding, row by row.
bool holds(const Dense& b, const std::vector<double>& t, const std::vector<double>& rhs) {
  std::vector<double> sum(static_cast<std::size_t>(b.rows), 0.0), size(static_cast<std::size_t>(b.rows), 0.0);
  for (int j = 0; j < b.cols; ++j)
    for (int i = 0; i < b.rows; ++i) {
      const double v = b.at(i, j) * t[static_cast<std::size_t>(j)];
      sum[static_cast<std::size_t>(i)] += v;
      size[static_cast<std::size_t>(i)] += std::fabs(v);
    }
  for (int i = 0; i < b.rows; ++i) {
    const double r = sum[static_cast<std::size_t>(i)] - rhs[static_cast<std::size_t>(i)];
    if (!(std::fabs(r) <= kResidualShare * (size[static_cast<std::size_t>(i)] + std::fabs(rhs[static_cast<std::size_t>(i)]))))
      return false;
  }
  return true;
}

// The least of 1/2 x'Hx + c'x over A x = b (scaled coordinates) by the factors: false
// when the equations have no point or the objective falls along an open direction.
bool solveBy(const Factors& fx, const Dense& a, const std::vector<double>& b, const std::vector<double>& c,
             std::vector<double>& x) {
  const int n = a.cols;
  // The least-norm point of the equations: V S^-1 U' b over the rank.
  std::vector<double> xp(static_cast<std::size_t>(n), 0.0);
  for (int q = 0; q < fx.ra; ++q) {
    double s = 0.0;
    for (int i = 0; i < a.rows; ++i) s += fx.u.at(i, q) * b[static_cast<std::size_t>(i)];
    s /= fx.s[static_cast<std::size_t>(q)];
    for (int j = 0; j < n; ++j) xp[static_cast<std::size_t>(j)] += fx.vt.at(q, j) * s;
  }
  if (!holds(a, xp, b)) return false;
  x = xp;
  if (fx.z.cols == 0) return true;
  const Dense& mz = fx.m;
  // Z'c = (F Z)'u: a slope left along an open direction the objective does not curve in
  // falls without end.
  const std::vector<double> g = timesTransposed(fx.z, c);
  Dense mt(mz.cols, mz.rows);
  for (int i = 0; i < mz.rows; ++i)
    for (int q = 0; q < mz.cols; ++q) mt.at(q, i) = mz.at(i, q);
  std::vector<double> u;
  if (!leastSquares(mt, g, u) || !holds(mt, u, g)) return false;
  std::vector<double> rhs = times(fx.f, xp);
  for (std::size_t i = 0; i < rhs.size(); ++i) rhs[i] = -(rhs[i] + u[i]);
  std::vector<double> z;
  if (!leastSquares(mz, rhs, z)) return false;
  const std::vector<double> step = times(fx.z, z);
  for (int j = 0; j < n; ++j) x[static_cast<std::size_t>(j)] += step[static_cast<std::size_t>(j)];
  return true;
}

// The model's point from the scaled free columns.
std::vector<double> modelPoint(const Problem& p, const std::vector<double>& xs) {
  std::vector<double> x = p.fixed;
  for (std::size_t k = 0; k < p.free.size(); ++k) x[static_cast<std::size_t>(p.free[k])] = xs[k] * p.colScale[k];
  return x;
}

// Residuals of the scaled problem at xs, each sum kept to twice the precision: the
// equations' b - A xs and the objective's gradient H xs + c.
void residuals(const Problem& p, const std::vector<double>& xs, std::vector<double>& rowRes, std::vector<double>& grad) {
  const int k = p.a.rows, n = p.a.cols;
  rowRes.assign(static_cast<std::size_t>(k), 0.0);
  for (int i = 0; i < k; ++i) {
    ExactSum s;
    s.add(p.b[static_cast<std::size_t>(i)]);
    for (int j = 0; j < n; ++j)
      if (p.a.at(i, j) != 0.0) s.addProduct(-p.a.at(i, j), xs[static_cast<std::size_t>(j)]);
    rowRes[static_cast<std::size_t>(i)] = s.value();
  }
  grad.assign(static_cast<std::size_t>(n), 0.0);
  for (int i = 0; i < n; ++i) {
    ExactSum s;
    s.add(p.c[static_cast<std::size_t>(i)]);
    for (int j = 0; j < n; ++j)
      if (p.h.at(i, j) != 0.0) s.addProduct(p.h.at(i, j), xs[static_cast<std::size_t>(j)]);
    grad[static_cast<std::size_t>(i)] = s.value();
  }
}

// The column of each equation that no other equation has (largest coefficient first
// among several), -1 for none: a residual R = Y - A B defined by its row. A row written
// again (the same scaled coefficients and side) is no other equation: its copies keep -1.
std::vector<int> ownColumns(const Problem& p) {
  const Dense& a = p.a;
  std::vector<int> uses(static_cast<std::size_t>(a.cols), 0), own(static_cast<std::size_t>(a.rows), -1);
  auto first = [&](int i) { return p.copyOf[static_cast<std::size_t>(i)] == i; };
  for (int j = 0; j < a.cols; ++j)
    for (int i = 0; i < a.rows; ++i) uses[static_cast<std::size_t>(j)] += first(i) && a.at(i, j) != 0.0;
  for (int j = 0; j < a.cols; ++j) {
    if (uses[static_cast<std::size_t>(j)] != 1) continue;
    int i = 0;
    while (!first(i) || a.at(i, j) == 0.0) ++i;
    int& o = own[static_cast<std::size_t>(i)];
    if (o < 0 || std::fabs(a.at(i, j)) > std::fabs(a.at(i, o))) o = j;
  }
  return own;
}

// Multipliers of the equations (model's sense, the local solver's signs) from the
// scaled gradient g = H xs + c: A's factors solve A'y = g over its rank.
std::vector<double> multipliers(const Model& m, const Problem& p, const Factors& fx, std::vector<double> g,
                                bool stationary) {
  std::vector<double> y(static_cast<std::size_t>(m.nCons), 0.0);
  // The part F'w of g that the objective's curvature takes, w least: the Lagrangian's
  // bound then lies 1/2 |w|^2 below the point, its gap as small as the point allows.
  // Not for slopes already stationary (the least point's): along a near dependence
  // the factors' rounding makes w large there, and F'w moved them 3.5e-7 of a least sum
  // of squares off its bound.
  if (!stationary && fx.z.cols > 0 && fx.f.rows > 0) {
    Dense mt(fx.m.cols, fx.m.rows);
    for (int i = 0; i < fx.m.rows; ++i)
      for (int q = 0; q < fx.m.cols; ++q) mt.at(q, i) = fx.m.at(i, q);
    std::vector<double> w;
    if (leastSquares(mt, timesTransposed(fx.z, g), w)) {
      const std::vector<double> fw = timesTransposed(fx.f, w);
      for (std::size_t j = 0; j < g.size(); ++j) g[j] -= fw[j];
    }
  }
  std::vector<double> ys(static_cast<std::size_t>(p.a.rows), 0.0);
  for (int q = 0; q < fx.ra; ++q) {
    double v = 0.0;
    for (int j = 0; j < p.a.cols; ++j) v += fx.vt.at(q, j) * g[static_cast<std::size_t>(j)];
    v /= fx.s[static_cast<std::size_t>(q)];
    for (int i = 0; i < p.a.rows; ++i) ys[static_cast<std::size_t>(i)] += fx.u.at(i, q) * v;
  }
  // An equation with a column of its own takes the multiplier that column's slope
  // gives, exactly: the factors' least-squares multipliers spread rounding over every
  // row, and along a near dependence of the others' columns a bound corrects such a
  // spread only by moving the multipliers far.
  // A copy of such an equation takes none: the first one holds the column's slope whole.
  const std::vector<int> own = ownColumns(p);
  for (int i = 0; i < p.a.rows; ++i) {
    const int e = p.copyOf[static_cast<std::size_t>(i)];
    const int j = own[static_cast<std::size_t>(e)];
    if (j >= 0) ys[static_cast<std::size_t>(i)] = e == i ? g[static_cast<std::size_t>(j)] / p.a.at(i, j) : 0.0;
  }
  const double s = m.objSense == -1 ? -1.0 : 1.0;
  for (int i = 0; i < p.a.rows; ++i)
    y[static_cast<std::size_t>(p.rows[static_cast<std::size_t>(i)])] = s * ys[static_cast<std::size_t>(i)] * p.rowScale[static_cast<std::size_t>(i)];
  return y;
}

// The first writing of each equation with a column of its own (in no other equation: a
// residual R = Y - A B), the largest coefficient among several; a copy of an equation
// counts as none. all tells whether every first writing has one.
OwnColumnRows ownColumnRows(const Model& m, const Problem& p, bool& all) {
  std::vector<int> uses(static_cast<std::size_t>(m.nVars), 0);
  for (std::size_t e = 0; e < p.rows.size(); ++e)
    if (p.copyOf[e] == static_cast<int>(e))
      for (const int j : m.rows[static_cast<std::size_t>(p.rows[e])].cols) ++uses[static_cast<std::size_t>(j)];
  OwnColumnRows eqs;
  all = true;
  for (std::size_t e = 0; e < p.rows.size(); ++e) {
    if (p.copyOf[e] != static_cast<int>(e)) continue;
    const RowParts& r = m.rows[static_cast<std::size_t>(p.rows[e])];
    std::size_t own = r.cols.size();
    for (std::size_t t = 0; t < r.cols.size(); ++t) {
      const std::size_t j = static_cast<std::size_t>(r.cols[t]);
      if (uses[j] == 1 && p.position[j] >= 0 && r.coefs[t] != 0.0 &&
          (own == r.cols.size() || std::fabs(r.coefs[t]) > std::fabs(r.coefs[own])))
        own = t;
    }
    all = all && own < r.cols.size();
    if (own == r.cols.size()) continue;
    eqs.rows.push_back(p.rows[e]);
    eqs.own.push_back(own);
  }
  return eqs;
}

// The model's point settled by its own columns, then, for least squares written with
// residual rows (every equation with one), polished as least squares and settled again;
// xs and the gradient follow the point, but for the own columns' slopes, which the
// polish gives from the least point's residuals (the equations' multipliers): true then.
bool settlePoint(const Model& m, Problem& p, std::vector<double>& x, std::vector<double>& xs,
                 std::vector<double>& rowRes, std::vector<double>& grad) {
  bool all = false;
  const OwnColumnRows eqs = ownColumnRows(m, p, all);
  settleOwnColumns(m, eqs, x);
  std::vector<char> isFree(static_cast<std::size_t>(m.nVars), 0);
  for (const int j : p.free) isFree[static_cast<std::size_t>(j)] = 1;
  std::vector<double> slopes;
  if (!all || !polishOwnFit(m, eqs, isFree, x, &slopes)) return false;
  settleOwnColumns(m, eqs, x);
  for (std::size_t k = 0; k < p.free.size(); ++k) xs[k] = x[static_cast<std::size_t>(p.free[k])] / p.colScale[k];
  residuals(p, xs, rowRes, grad);
  if (slopes.size() != eqs.rows.size()) return false;
  for (std::size_t e = 0; e < slopes.size(); ++e) {
    const int j = m.rows[static_cast<std::size_t>(eqs.rows[e])].cols[eqs.own[e]];
    const std::size_t k = static_cast<std::size_t>(p.position[static_cast<std::size_t>(j)]);
    grad[k] = slopes[e] * p.colScale[k];
  }
  return true;
}

// The slacks of the linear rows at x (every row this solve takes, but free ones) with
// each row's sum kept to twice the precision, and the equations' largest miss: along a
// near dependence the coefficients reach 1e9 and a row's terms 1e13, whose sum in plain
// doubles is off by 2e-4 where the row holds to 1e-13.
void exactSlacks(const Model& m, const std::vector<double>& x, std::vector<double>& slack, double& violation) {
  violation = 0.0;
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    if (r.nonlinear || !r.quad.empty()) continue;
    ExactSum sum;
    sum.add(r.constant);
    for (std::size_t t = 0; t < r.cols.size(); ++t) sum.addProduct(r.coefs[t], x[static_cast<std::size_t>(r.cols[t])]);
    const double v = sum.value();
    slack[static_cast<std::size_t>(i)] = -v;
    const char type = m.rowType[static_cast<std::size_t>(i)];
    if (type == 'E') violation = std::max(violation, std::fabs(v));
  }
}

// The outcome at the model's point x with multipliers y: reduced costs g - A'y,
// slacks, the objective's value.
bool fillOutcome(const Model& m, std::vector<double> x, std::vector<double> y, NlpOutcome& out) {
  NlpOutcome o;
  double value = 0.0;
  if (evaluateList(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), userOf(m), value) != 0) return false;
  std::vector<double> d = objectiveGradient(m, x);
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    if (y[static_cast<std::size_t>(i)] == 0.0) continue;
    for (std::size_t t = 0; t < r.cols.size(); ++t)
      d[static_cast<std::size_t>(r.cols[t])] -= y[static_cast<std::size_t>(i)] * r.coefs[t];
  }
  o.rc = QORDA_OK;
  o.status = QORDA_STATUS_OPTIMAL;
  o.feasible = true;
  o.objective = value;
  o.iterations = 1;
  o.x = std::move(x);
  o.y = std::move(y);
  o.d = std::move(d);
  rowSlacks(m, o.x, o.slack, o.infeas);
  exactSlacks(m, o.x, o.slack, o.infeas);
  out = std::move(o);
  return true;
}

// The solve counts as one step of the progress record, reported to the progress
// callback as a local solver's step is; a nonzero answer interrupts it.
void reportStep(Model& m, NlpOutcome& out) {
  ++m.progress.iterations;
  m.progress.objective = out.objective;
  m.progress.infeas = out.infeas;
  if (m.cb.progress && m.cb.progress(m.self, kLocNlp, m.cb.progressData) != 0) out.rc = QORDA_ERR_INTERRUPTED;
}

}  // namespace

bool solveEqualityQp(Model& m, const std::vector<double>& lo, const std::vector<double>& up, NlpOutcome& out) {
  if (!applies(m, lo, up)) return false;
  Problem p;
  p.position.assign(static_cast<std::size_t>(m.nVars), -1);
  p.fixed.assign(static_cast<std::size_t>(m.nVars), 0.0);
  for (int j = 0; j < m.nVars; ++j) {
    if (isFree(lo[static_cast<std::size_t>(j)], up[static_cast<std::size_t>(j)])) {
      p.position[static_cast<std::size_t>(j)] = static_cast<int>(p.free.size());
      p.free.push_back(j);
    } else {
      p.fixed[static_cast<std::size_t>(j)] = lo[static_cast<std::size_t>(j)];
    }
  }
  if (!buildRows(m, p)) return false;
  buildObjective(m, p);
  scale(p);
  markCopies(p);
  Factors fx;
  if (!svd(p.a, fx) || !rootOfHessian(p.h, fx.f)) return false;
  fx.m = rootAlongOpen(fx);
  std::vector<double> xs;
  if (!solveBy(fx, p.a, p.b, p.c, xs)) return false;
  // Refinement: the correction's problem has the residuals as its right-hand sides.
  std::vector<double> rowRes, grad;
  for (int pass = 0; pass < kRefinements; ++pass) {
    residuals(p, xs, rowRes, grad);
    std::vector<double> dx;
    if (!solveBy(fx, p.a, rowRes, grad, dx)) break;
    for (std::size_t j = 0; j < xs.size(); ++j) xs[j] += dx[j];
  }
  residuals(p, xs, rowRes, grad);
  if (!std::all_of(xs.begin(), xs.end(), [](double v) { return std::isfinite(v); })) return false;
  std::vector<double> x = modelPoint(p, xs);
  const bool stationary = settlePoint(m, p, x, xs, rowRes, grad);
  if (!fillOutcome(m, std::move(x), multipliers(m, p, fx, grad, stationary), out)) return false;
  reportStep(m, out);
  return true;
}

}  // namespace qorda

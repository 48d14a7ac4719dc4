// Conjugate gradients on the normal equations (CGLS) for the least-norm least-squares
// solution of a dense system (see least_norm_cgls.h). Each step costs two products with
// the matrix; it stops when A'r is the rounding of the products that form it (beside
// |A| |r|) or the residual is the rounding of |A| |x| + |b|.
#include "least_norm_cgls.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace qorda {
namespace {

// The normal equations' and the residual's share of their terms counted as met.
constexpr double kMetShare = 1e-13;
// How far past that share the fresh residual may lie when the answer is checked.
constexpr double kCheckSlack = 100.0;
// The rounding of a residual formed afresh, as a share of the terms that form it.
constexpr double kFloorShare = 1e-14;

using Sum = long double;

double norm2(const std::vector<double>& v) {
  Sum s = 0;
  for (double e : v) s += static_cast<Sum>(e) * e;
  return static_cast<double>(std::sqrt(s));
}

// out = A v (A rows x cols by columns).
void times(std::size_t rows, std::size_t cols, const std::vector<double>& a, const std::vector<double>& v,
           std::vector<double>& out) {
  std::fill(out.begin(), out.end(), 0.0);
  for (std::size_t c = 0; c < cols; ++c) {
    const double vc = v[c];
    if (vc == 0.0) continue;
    const double* col = a.data() + c * rows;
    for (std::size_t r = 0; r < rows; ++r) out[r] += col[r] * vc;
  }
}

// out = A' v.
void timesTransposed(std::size_t rows, std::size_t cols, const std::vector<double>& a,
                     const std::vector<double>& v, std::vector<double>& out) {
  for (std::size_t c = 0; c < cols; ++c) {
    const double* col = a.data() + c * rows;
    double s = 0.0;
    for (std::size_t r = 0; r < rows; ++r) s += col[r] * v[r];
    out[c] = s;
  }
}

// Whether x meets the normal equations with its residual b - A x formed afresh (the
// iterations' own residual drifts from it by their rounding): A'r within kCheckSlack
// times the share the iterations stopped at, or within the rounding of forming r
// itself (kFloorShare of |A| (|A| |x| + |b|)): a residual of 1.8e-15 left by a change
// of 5.7e-10 is met where A'r is 1.3e-11 of |A| |r| (a max-cut's face of 1225 unknowns;
// the dense factorization leaves the same).
bool heldAt(std::size_t rows, std::size_t cols, const std::vector<double>& a, const std::vector<double>& b,
            const std::vector<double>& x, double normA, double normB) {
  std::vector<double> r(rows), s(cols);
  times(rows, cols, a, x, r);
  for (std::size_t k = 0; k < rows; ++k) r[k] = b[k] - r[k];
  timesTransposed(rows, cols, a, r, s);
  const double normR = norm2(r), terms = normA * norm2(x) + normB, reach = kCheckSlack * kMetShare;
  const double normS = norm2(s);
  return normS <= reach * normA * normR || normS <= kFloorShare * normA * terms || normR <= reach * terms;
}

}  // namespace

bool iterativeLeastNorm(int rows, int cols, const std::vector<double>& a, std::vector<double>& b,
                        int maxIterations) {
  if (rows < 1 || cols < 1 || maxIterations < 1) return false;
  const std::size_t m = static_cast<std::size_t>(rows), n = static_cast<std::size_t>(cols);
  if (a.size() < m * n || b.size() < std::max(m, n)) return false;
  Sum frob = 0;
  for (std::size_t k = 0; k < m * n; ++k) frob += static_cast<Sum>(a[k]) * a[k];
  const double normA = static_cast<double>(std::sqrt(frob));
  std::vector<double> r(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(m));
  const double normB = norm2(r);
  if (!std::isfinite(normA) || !std::isfinite(normB) || !(normA > 0.0)) return false;
  std::vector<double> x(n, 0.0), s(n), p(n), q(m);
  if (normB == 0.0) {
    std::fill(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n), 0.0);
    return true;
  }
  timesTransposed(m, n, a, r, s);
  p = s;
  double gamma = norm2(s);
  gamma *= gamma;
  for (int it = 0; it < maxIterations; ++it) {
    const double normS = std::sqrt(gamma), normR = norm2(r);
    if (normS <= kMetShare * normA * normR || normR <= kMetShare * (normA * norm2(x) + normB)) {
      if (!heldAt(m, n, a, b, x, normA, normB)) return false;
      std::copy(x.begin(), x.end(), b.begin());
      return true;
    }
    times(m, n, a, p, q);
    const double qq = norm2(q);
    if (!(qq > 0.0)) return false;
    const double alpha = gamma / (qq * qq);
    for (std::size_t k = 0; k < n; ++k) x[k] += alpha * p[k];
    for (std::size_t k = 0; k < m; ++k) r[k] -= alpha * q[k];
    timesTransposed(m, n, a, r, s);
    double next = norm2(s);
    next *= next;
    if (!std::isfinite(next)) return false;
    const double beta = next / gamma;
    for (std::size_t k = 0; k < n; ++k) p[k] = s[k] + beta * p[k];
    gamma = next;
  }
  return false;
}

}  // namespace qorda

// Corrections of a least-squares solution and its residual together, from a pivoted QR
// factorization J P = Q R (LAPACK's dgeqp3). The augmented system of
// min |t + J d|^2 + 2 g'd is r - J x = f1, J'r = f2; with h = Q'dr and Q'f1 = (g1, g2)
// its correction is R'h1 = P'f2, R P'dx = h1 - g1, h2 = g2. Solved so with right-hand
// sides formed to twice the precision, the corrections converge at a rate of about
// cond(J) times the rounding, where a correction of the point alone is limited by the
// square of cond(J): a fit whose regressors are 1e-12 off a dependence stood 3% above
// its least value after every such step.
#include "qp_fit_refine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

extern "C" void dgeqp3_(const int* m, const int* n, double* a, const int* lda, int* jpvt, double* tau,
                        double* work, const int* lwork, int* info);
extern "C" void dormqr_(const char* side, const char* trans, const int* m, const int* n, const int* k,
                        const double* a, const int* lda, const double* tau, double* c, const int* ldc,
                        double* work, const int* lwork, int* info);

namespace qorda {

bool AugmentedFit::decompose(int rows, int cols, std::vector<double> js, std::vector<double> norm) {
  if (rows < cols || cols <= 0 || js.size() != static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols) ||
      norm.size() != static_cast<std::size_t>(cols))
    return false;
  rows_ = rows;
  cols_ = cols;
  qr_ = std::move(js);
  norm_ = std::move(norm);
  pivot_.assign(static_cast<std::size_t>(cols), 0);
  tau_.assign(static_cast<std::size_t>(cols), 0.0);
  int lwork = -1, info = 0;
  double query = 0.0;
  dgeqp3_(&rows_, &cols_, qr_.data(), &rows_, pivot_.data(), tau_.data(), &query, &lwork, &info);
  if (info != 0) return false;
  lwork = std::max(1, static_cast<int>(query) + 1);
  std::vector<double> work(static_cast<std::size_t>(lwork));
  dgeqp3_(&rows_, &cols_, qr_.data(), &rows_, pivot_.data(), tau_.data(), work.data(), &lwork, &info);
  if (info != 0) return false;
  for (int& p : pivot_) --p;
  return true;
}

bool AugmentedFit::factor(int rows, int cols, std::vector<double> js, std::vector<double> norm, double share) {
  if (!decompose(rows, cols, std::move(js), std::move(norm))) return false;
  const double first = std::fabs(qr_[0]);
  leastShare_ = 1.0;
  for (int i = 0; i < cols_; ++i) {
    const double d = std::fabs(qr_[static_cast<std::size_t>(i) * static_cast<std::size_t>(rows_) + static_cast<std::size_t>(i)]);
    if (!(d > share * first) || !std::isfinite(d)) return false;
    leastShare_ = std::min(leastShare_, d / first);
  }
  return true;
}

bool AugmentedFit::factorAny(int rows, int cols, std::vector<double> js, std::vector<double> norm) {
  if (!decompose(rows, cols, std::move(js), std::move(norm))) return false;
  leastShare_ = pivotShare(cols_ - 1);
  return std::all_of(qr_.begin(), qr_.end(), [](double v) { return std::isfinite(v); });
}

double AugmentedFit::pivotShare(int i) const {
  const double first = std::fabs(qr_[0]);
  const double d = std::fabs(qr_[static_cast<std::size_t>(i) * static_cast<std::size_t>(rows_) + static_cast<std::size_t>(i)]);
  return first > 0.0 ? d / first : 0.0;
}

std::vector<double> AugmentedFit::weakDirection(double& length) const { return weakDirection(cols_ - 1, length); }

std::vector<double> AugmentedFit::weakDirection(int last, double& length) const {
  const std::size_t k = static_cast<std::size_t>(rows_), n = static_cast<std::size_t>(last) + 1;
  std::vector<double> z(n, 0.0), d(static_cast<std::size_t>(cols_), 0.0);
  for (std::size_t i = n; i-- > 0;) {
    double v = i + 1 == n ? 1.0 : 0.0;
    for (std::size_t q = i + 1; q < n; ++q) v -= qr_[q * k + i] * z[q];
    z[i] = v / qr_[i * k + i];
  }
  length = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t c = static_cast<std::size_t>(pivot_[i]);
    d[c] = z[i] * norm_[c];
    length += z[i] * z[i];
  }
  length = std::sqrt(length);
  return d;
}

bool AugmentedFit::leadingStep(int last, std::vector<double> v, std::vector<double>& s) const {
  const std::size_t k = static_cast<std::size_t>(rows_), n = static_cast<std::size_t>(last);
  if (v.size() != k || !applyQ(v, true)) return false;
  std::vector<double> z(n);
  for (std::size_t i = n; i-- > 0;) {
    double w = -v[i];
    for (std::size_t q = i + 1; q < n; ++q) w -= qr_[q * k + i] * z[q];
    z[i] = w / qr_[i * k + i];
  }
  s.assign(static_cast<std::size_t>(cols_), 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t c = static_cast<std::size_t>(pivot_[i]);
    s[c] = z[i] * norm_[c];
  }
  return std::all_of(s.begin(), s.end(), [](double x) { return std::isfinite(x); });
}

double AugmentedFit::fallOver(int rank, const std::vector<double>& h) const {
  // R'w = P'(N h) over the leading pivots; the fall is |w|^2.
  const std::size_t k = static_cast<std::size_t>(rows_), n = static_cast<std::size_t>(rank);
  std::vector<double> w(n);
  double fall = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t c = static_cast<std::size_t>(pivot_[i]);
    double v = h[c] * norm_[c];
    for (std::size_t q = 0; q < i; ++q) v -= qr_[i * k + q] * w[q];
    const double pivot = qr_[i * k + i];
    if (pivot == 0.0) return std::numeric_limits<double>::infinity();
    w[i] = v / pivot;
    fall += w[i] * w[i];
  }
  return fall;
}

bool AugmentedFit::applyQ(std::vector<double>& v, bool transposed) const {
  const int one = 1;
  int lwork = -1, info = 0;
  double query = 0.0;
  const char* trans = transposed ? "T" : "N";
  dormqr_("L", trans, &rows_, &one, &cols_, qr_.data(), &rows_, tau_.data(), v.data(), &rows_, &query, &lwork,
          &info);
  if (info != 0) return false;
  lwork = std::max(1, static_cast<int>(query) + 1);
  std::vector<double> work(static_cast<std::size_t>(lwork));
  dormqr_("L", trans, &rows_, &one, &cols_, qr_.data(), &rows_, tau_.data(), v.data(), &rows_, work.data(), &lwork,
          &info);
  return info == 0;
}

bool AugmentedFit::correct(const std::vector<double>& f1, const std::vector<double>& f2, std::vector<double>& dx,
                           std::vector<double>& dr) const {
  const std::size_t k = static_cast<std::size_t>(rows_), n = static_cast<std::size_t>(cols_);
  if (f1.size() != k || f2.size() != n) return false;
  auto r = [&](std::size_t i, std::size_t j) { return qr_[j * k + i]; };
  // R'h1 = P'(N f2): the scaled columns' equations, in pivot order.
  std::vector<double> h1(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t c = static_cast<std::size_t>(pivot_[i]);
    double v = f2[c] * norm_[c];
    for (std::size_t q = 0; q < i; ++q) v -= r(q, i) * h1[q];
    h1[i] = v / r(i, i);
  }
  std::vector<double> g = f1;
  if (!applyQ(g, true)) return false;
  // R z = h1 - g1, back to the columns' order and units.
  std::vector<double> z(n);
  for (std::size_t i = n; i-- > 0;) {
    double v = h1[i] - g[i];
    for (std::size_t q = i + 1; q < n; ++q) v -= r(i, q) * z[q];
    z[i] = v / r(i, i);
  }
  dx.assign(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t c = static_cast<std::size_t>(pivot_[i]);
    dx[c] = z[i] * norm_[c];
  }
  std::copy(h1.begin(), h1.end(), g.begin());
  if (!applyQ(g, false)) return false;
  dr = std::move(g);
  return std::all_of(dx.begin(), dx.end(), [](double v) { return std::isfinite(v); }) &&
         std::all_of(dr.begin(), dr.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace qorda

// Symmetric indefinite solves of active-set steps (see qp_kkt_factor.h). The system is
// factored by dsytrf as it stands and its condition estimated by dsycon; an estimate
// below kWellConditioned sends it to the orthogonal factors, whose rank test (at
// 1e-12 of the largest pivot, on the system as it stands) settles dependent rows and
// flat directions. Scaled first, a flat direction over columns of sizes 1e-4 and 1e6
// passed as well conditioned and was solved in full where the rank test leaves it,
// and the steps went elsewhere. On a portfolio of 400 assets the two 402 x 402
// factorizations took 30 to 45 ms each by pivoted QR on the reference BLAS, 5 ms by
// dsytrf.
#include "qp_kkt_factor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

extern "C" {
void dsytrf_(const char* uplo, const int* n, double* a, const int* lda, int* ipiv, double* work, const int* lwork,
             int* info, std::size_t);
void dsytrs_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, const int* ipiv,
             double* b, const int* ldb, int* info, std::size_t);
void dsycon_(const char* uplo, const int* n, const double* a, const int* lda, const int* ipiv, const double* anorm,
             double* rcond, double* work, int* iwork, int* info, std::size_t);
}

namespace qorda {

namespace {

// A system whose reciprocal condition estimate (1-norm) is at least this is solved by
// its symmetric factors: far from the rank test's 1e-12, that test finds it of full
// rank, and the factors' error (the condition times the precision, 1e-8 of the step at
// most) is taken up by the next step's residual.
constexpr double kWellConditioned = 1e-8;

// The 1-norm of the symmetric matrix a (by columns).
double oneNorm(int n, const std::vector<double>& a) {
  const std::size_t size = static_cast<std::size_t>(n);
  double norm = 0.0;
  for (std::size_t c = 0; c < size; ++c) {
    double col = 0.0;
    for (std::size_t r = 0; r < size; ++r) col += std::fabs(a[c * size + r]);
    norm = std::max(norm, col);
  }
  return norm;
}

}  // namespace

bool KktFactor::factor() {
  const std::size_t size = static_cast<std::size_t>(n_);
  factors_ = matrix_;
  const double norm = oneNorm(n_, factors_);
  if (!(norm > 0.0) || !std::isfinite(norm)) return false;
  pivots_.assign(size, 0);
  int info = 0, lwork = -1;
  double query = 0.0;
  dsytrf_("L", &n_, factors_.data(), &n_, pivots_.data(), &query, &lwork, &info, 1);
  if (info != 0) return false;
  lwork = std::max(1, static_cast<int>(query));
  std::vector<double> work(static_cast<std::size_t>(std::max(lwork, 2 * n_)));
  dsytrf_("L", &n_, factors_.data(), &n_, pivots_.data(), work.data(), &lwork, &info, 1);
  if (info != 0) return false;  // an exactly singular pivot block
  std::vector<int> iwork(size);
  double rcond = 0.0;
  dsycon_("L", &n_, factors_.data(), &n_, pivots_.data(), &norm, &rcond, work.data(), iwork.data(), &info, 1);
  return info == 0 && rcond >= kWellConditioned;
}

bool KktFactor::solve(int n, const std::vector<double>& a, std::vector<double>& b, double rcond) {
  const std::size_t entries = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  if (n < 1 || a.size() < entries || b.size() < static_cast<std::size_t>(n)) return false;
  const auto given = a.begin() + static_cast<std::ptrdiff_t>(entries);
  const bool same = n == n_ && !matrix_.empty() && std::equal(a.begin(), given, matrix_.begin(), matrix_.end());
  if (!same) {
    n_ = n;
    matrix_.assign(a.begin(), given);
    valid_ = factor();
    if (!valid_) factors_ = std::vector<double>{};  // the fallback keeps its own
  }
  symmetric_ = valid_;
  if (!valid_) {
    int rank = 0;
    return fallback_.solve(n, n, matrix_, b, rcond, rank);
  }
  const int one = 1;
  int info = 0;
  dsytrs_("L", &n_, &one, factors_.data(), &n_, pivots_.data(), b.data(), &n_, &info, 1);
  if (info != 0) return false;
  return std::all_of(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n), [](double v) { return std::isfinite(v); });
}

}  // namespace qorda

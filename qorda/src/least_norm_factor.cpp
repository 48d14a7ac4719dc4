// A least-norm solver keeping its complete orthogonal factorization (see
// least_norm_factor.h). The steps are dgelsy's own, split where its right-hand side
// first enters: the scaling test, the QR factorization with column pivoting, the rank
// by incremental condition estimation and the RZ factorization of the leading rows
// depend on the matrix alone; the right-hand side then takes Q', the triangular solve,
// Z' and the pivots. Work areas are the sizes dgelsy hands to each routine, so each
// takes the same blocking. A matrix or right-hand side that dgelsy would scale first
// (entries below the safe minimum over the precision, or above its inverse) or a zero
// matrix goes to dgelsy itself.
#include "least_norm_factor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "nlp.h"

extern "C" {
double dlamch_(const char* cmach, std::size_t);
double dlange_(const char* norm, const int* m, const int* n, const double* a, const int* lda, double* work,
               std::size_t);
void dgelsy_(const int* m, const int* n, const int* nrhs, double* a, const int* lda, double* b, const int* ldb,
             int* jpvt, const double* rcond, int* rank, double* work, const int* lwork, int* info);
void dgeqp3_(const int* m, const int* n, double* a, const int* lda, int* jpvt, double* tau, double* work,
             const int* lwork, int* info);
void dlaic1_(const int* job, const int* j, const double* x, const double* sest, const double* w,
             const double* gamma, double* sestpr, double* s, double* c);
void dtzrzf_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
             int* info);
void dormqr_(const char* side, const char* trans, const int* m, const int* n, const int* k, const double* a,
             const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info,
             std::size_t, std::size_t);
void dtrsm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
            const double* alpha, const double* a, const int* lda, double* b, const int* ldb, std::size_t,
            std::size_t, std::size_t, std::size_t);
void dormrz_(const char* side, const char* trans, const int* m, const int* n, const int* k, const int* l,
             const double* a, const int* lda, const double* tau, double* c, const int* ldc, double* work,
             const int* lwork, int* info, std::size_t, std::size_t);
}

namespace qorda {

namespace {

double smallNumber() { return dlamch_("S", 1) / dlamch_("P", 1); }

// Whether dgelsy would scale a block of this largest magnitude (or, for a matrix, call
// it zero) before its factorization.
bool scaledFirst(double largest, bool matrix) {
  const double small = smallNumber(), big = 1.0 / small;
  return (largest > 0.0 && largest < small) || largest > big || (matrix && largest == 0.0);
}

}  // namespace

bool LeastNormFactor::solve(int rows, int cols, const std::vector<double>& a, std::vector<double>& b,
                            double rcond, int& rank) {
  const std::size_t entries = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
  if (rows < 1 || cols < 1 || a.size() < entries || b.size() < static_cast<std::size_t>(std::max(rows, cols)))
    return false;
  const auto given = a.begin() + static_cast<std::ptrdiff_t>(entries);
  const bool same = valid_ && rows == rows_ && cols == cols_ && rcond == rcond_ &&
                    std::equal(a.begin(), given, matrix_.begin(), matrix_.end());
  const int one = 1;
  double unused = 0.0;
  if (!same) {
    rows_ = rows;
    cols_ = cols;
    rcond_ = rcond;
    matrix_.assign(a.begin(), given);
    valid_ = !scaledFirst(dlange_("M", &rows, &cols, matrix_.data(), &rows, &unused, 1), true) && factor(rcond);
  }
  if (!valid_ || scaledFirst(dlange_("M", &rows, &one, b.data(), &rows, &unused, 1), false)) {
    std::vector<double> copy = matrix_;
    return leastNormSolve(rows, cols, copy, b, rcond, rank);
  }
  rank = rank_;
  apply(b);
  return true;
}

bool LeastNormFactor::factor(double rcond) {
  const int m = rows_, n = cols_, mn = std::min(m, n), one = 1, ldb = std::max(m, n);
  int info = 0, lwork = -1, rank = 0;
  double query = 0.0;
  pivots_.assign(static_cast<std::size_t>(n), 0);
  factors_ = matrix_;
  // The work area as leastNormSolve asks it of dgelsy.
  dgelsy_(&m, &n, &one, factors_.data(), &m, nullptr, &ldb, pivots_.data(), &rcond, &rank, &query, &lwork, &info);
  if (info != 0) return false;
  lwork_ = std::max(1, static_cast<int>(query) + 1);
  work_.assign(static_cast<std::size_t>(lwork_), 0.0);
  int rest = lwork_ - mn;
  dgeqp3_(&m, &n, factors_.data(), &m, pivots_.data(), work_.data(), work_.data() + mn, &rest, &info);
  if (info != 0) return false;
  tauQ_.assign(work_.begin(), work_.begin() + mn);
  // The rank by incremental condition estimation of R's leading columns.
  const int imax = 1, imin = 2;
  std::vector<double> xmin(static_cast<std::size_t>(mn) + 1, 0.0), xmax = xmin;
  xmin[0] = xmax[0] = 1.0;
  double smax = std::fabs(factors_[0]), smin = smax;
  rank_ = smax == 0.0 ? 0 : 1;
  while (rank_ > 0 && rank_ < mn) {
    const int i = rank_;  // column rank_ + 1 of R
    const double* w = factors_.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(m);
    const double gamma = w[i];
    double sminpr = 0.0, s1 = 0.0, c1 = 0.0, smaxpr = 0.0, s2 = 0.0, c2 = 0.0;
    dlaic1_(&imin, &rank_, xmin.data(), &smin, w, &gamma, &sminpr, &s1, &c1);
    dlaic1_(&imax, &rank_, xmax.data(), &smax, w, &gamma, &smaxpr, &s2, &c2);
    if (!(smaxpr * rcond <= sminpr)) break;
    for (int k = 0; k < rank_; ++k) {
      xmin[static_cast<std::size_t>(k)] *= s1;
      xmax[static_cast<std::size_t>(k)] *= s2;
    }
    xmin[static_cast<std::size_t>(rank_)] = c1;
    xmax[static_cast<std::size_t>(rank_)] = c2;
    smin = sminpr;
    smax = smaxpr;
    ++rank_;
  }
  tauZ_.assign(static_cast<std::size_t>(mn), 0.0);
  if (rank_ > 0 && rank_ < n) {
    rest = lwork_ - 2 * mn;
    dtzrzf_(&rank_, &n, factors_.data(), &m, tauZ_.data(), work_.data() + 2 * mn, &rest, &info);
    if (info != 0) return false;
  }
  return true;
}

void LeastNormFactor::apply(std::vector<double>& b) const {
  const int m = rows_, n = cols_, mn = std::min(m, n), one = 1, ldb = std::max(m, n);
  if (rank_ == 0) {
    std::fill(b.begin(), b.begin() + ldb, 0.0);
    return;
  }
  int info = 0, rest = lwork_ - 2 * mn;
  const double unit = 1.0;
  dormqr_("L", "T", &m, &one, &mn, factors_.data(), &m, tauQ_.data(), b.data(), &ldb, work_.data() + 2 * mn,
          &rest, &info, 1, 1);
  dtrsm_("L", "U", "N", "N", &rank_, &one, &unit, factors_.data(), &m, b.data(), &ldb, 1, 1, 1, 1);
  std::fill(b.begin() + rank_, b.begin() + n, 0.0);
  if (rank_ < n) {
    const int l = n - rank_;
    dormrz_("L", "T", &n, &one, &rank_, &l, factors_.data(), &m, tauZ_.data(), b.data(), &ldb,
            work_.data() + 2 * mn, &rest, &info, 1, 1);
  }
  for (int i = 0; i < n; ++i) work_[static_cast<std::size_t>(pivots_[static_cast<std::size_t>(i)] - 1)] = b[static_cast<std::size_t>(i)];
  std::copy(work_.begin(), work_.begin() + n, b.begin());
}

}  // namespace qorda

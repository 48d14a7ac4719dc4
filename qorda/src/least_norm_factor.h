// The least-norm solution of a x = b (LAPACK's complete orthogonal factorization, as
// dgelsy computes it) with the factorization kept, so that the same matrix met again
// with another right-hand side is not factored again (least_norm_factor.cpp).
#ifndef QORDA_LEAST_NORM_FACTOR_H
#define QORDA_LEAST_NORM_FACTOR_H

#include <vector>

#include "eval.h"

namespace qorda {

class QORDA_INTERNAL LeastNormFactor {
 public:
  // As leastNormSolve (a rows x cols by columns, left as it was; b of max(rows, cols)
  // entries, its first cols the solution), and bit for bit its answer: the right-hand
  // side takes the very operations dgelsy applies to it. A matrix equal word for word to
  // the last one factored, at the same rcond, is not factored again.
  bool solve(int rows, int cols, const std::vector<double>& a, std::vector<double>& b, double rcond, int& rank);

 private:
  bool factor(double rcond);
  void apply(std::vector<double>& b) const;

  int rows_ = 0, cols_ = 0, rank_ = 0, lwork_ = 0;
  double rcond_ = 0.0;
  bool valid_ = false;
  std::vector<double> matrix_;  // as given
  std::vector<double> factors_, tauQ_, tauZ_;
  std::vector<int> pivots_;
  mutable std::vector<double> work_;
};

}  // namespace qorda

#endif

// The symmetric systems of a convex quadratic model's active-set steps (Hessian over
// the free columns bordered by the active rows), solved by a symmetric indefinite
// factorization where the system is well conditioned, else as least-norm solutions
// (qp_kkt_factor.cpp).
#ifndef QORDA_QP_KKT_FACTOR_H
#define QORDA_QP_KKT_FACTOR_H

#include <vector>

#include "eval.h"
#include "least_norm_factor.h"

namespace qorda {

class QORDA_INTERNAL KktFactor {
 public:
  // Solves a x = b for a symmetric n x n (by columns; b of n entries becomes x). A
  // system whose condition estimate passes a safe limit is solved by
  // Bunch and Kaufman's factorization (a third of the work of orthogonal factors);
  // any other goes to LeastNormFactor with rcond, whose least-norm answer leaves the
  // dependent directions alone. A matrix equal word for word to the last one is not
  // factored again. False when LAPACK fails.
  bool solve(int n, const std::vector<double>& a, std::vector<double>& b, double rcond);

  // Whether the last solve took the symmetric factorization.
  bool symmetric() const { return symmetric_; }

 private:
  bool factor();

  int n_ = 0;
  bool valid_ = false, symmetric_ = false;
  std::vector<double> matrix_;  // as given
  std::vector<double> factors_;
  std::vector<int> pivots_;
  LeastNormFactor fallback_{};
};

}  // namespace qorda

#endif

// Corrections of a least-squares solution and its residual taken together (the
// augmented system), from one pivoted orthogonal factorization (qp_fit_refine.cpp).
#ifndef QORDA_QP_FIT_REFINE_H
#define QORDA_QP_FIT_REFINE_H

#include <vector>

#include "store.h"

namespace qorda {

// The least-squares problem min |t + J d|^2 + 2 g'd written as its augmented system
// r - J x = f1, J'r = f2, whose corrections, with f1 and f2 formed to twice the
// precision, converge where cond(J) times the rounding is below 1: a correction of x
// alone (the normal equations or a least-squares step on the residual) is exact only
// where cond(J) squared times the rounding is.
class AugmentedFit {
 public:
  // Factors J (rows x cols, column-major, its columns scaled by norm: J = Js / norm).
  // False when rows < cols, LAPACK fails, or a pivot lies within share of the largest
  // (a dependence the corrections cannot resolve).
  QORDA_INTERNAL bool factor(int rows, int cols, std::vector<double> js, std::vector<double> norm, double share);
  // The least pivot of the factors as a share of the largest.
  QORDA_INTERNAL double leastPivotShare() const { return leastShare_; }
  // The direction d (in J's units) the least pivot leaves nearly flat, from R z = the
  // last unit vector; length gets |z|, of which |J d| is about the least pivot's share.
  QORDA_INTERNAL std::vector<double> weakDirection(double& length) const;
  // The correction (dx, dr) with dr - J dx = f1 and J'dr = f2 (J unscaled).
  QORDA_INTERNAL bool correct(const std::vector<double>& f1, const std::vector<double>& f2, std::vector<double>& dx,
                              std::vector<double>& dr) const;

 private:
  int rows_ = 0, cols_ = 0;
  double leastShare_ = 0.0;
  std::vector<double> qr_, tau_, norm_;
  std::vector<int> pivot_;
  // Q' v (transposed) or Q v, in place, v of rows_ entries.
  bool applyQ(std::vector<double>& v, bool transposed) const;
};

}  // namespace qorda

#endif

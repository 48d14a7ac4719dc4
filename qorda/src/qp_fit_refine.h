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
  // The same factors whatever their pivots (a zero one among them): for measuring a
  // point, not correcting it. False when rows < cols or LAPACK fails.
  QORDA_INTERNAL bool factorAny(int rows, int cols, std::vector<double> js, std::vector<double> norm);
  // The least pivot of the factors as a share of the largest.
  QORDA_INTERNAL double leastPivotShare() const { return leastShare_; }
  QORDA_INTERNAL int cols() const { return cols_; }
  // Pivot i (in pivot order) as a share of the largest.
  QORDA_INTERNAL double pivotShare(int i) const;
  // The direction d (in J's units) that the leading i + 1 pivots leave nearly flat, from
  // R z = the unit vector of pivot i over them (the later columns at 0); length gets |z|.
  QORDA_INTERNAL std::vector<double> weakDirection(int i, double& length) const;
  // The step s over the leading last pivots' columns (J's units, the others 0) that
  // takes |v + J s| to its least, v of rows entries: a weak direction's correction from
  // its exact product v = J d, which the factors' rounding leaves off its least.
  QORDA_INTERNAL bool leadingStep(int last, std::vector<double> v, std::vector<double>& s) const;
  // h'(J'J)^-1 h over the leading rank pivots' columns (the others held): the fall of
  // |t + J d|^2 + 2 h'd... from d = 0 to its least, for h the half gradient J't + g
  // (J unscaled); an infinite value when a pivot of them is 0.
  QORDA_INTERNAL double fallOver(int rank, const std::vector<double>& h) const;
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
  // dgeqp3 on js (pivots from 0); false when LAPACK fails.
  bool decompose(int rows, int cols, std::vector<double> js, std::vector<double> norm);
  // Q' v (transposed) or Q v, in place, v of rows_ entries.
  bool applyQ(std::vector<double>& v, bool transposed) const;
};

}  // namespace qorda

#endif

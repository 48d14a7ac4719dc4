// The least-norm least-squares solution of a large dense system by conjugate gradients
// on its normal equations (least_norm_cgls.cpp), for systems whose factorization costs
// far more than the few products with the matrix a well-conditioned one needs.
// Internal to libqorda.
#ifndef QORDA_LEAST_NORM_CGLS_H
#define QORDA_LEAST_NORM_CGLS_H

#include <vector>

#include "eval.h"

namespace qorda {

// As leastNormSolve (a rows x cols by columns; b of max(rows, cols) entries, its first
// cols the solution), but by CGLS from 0, whose iterates stay in the row space of a and
// so reach the least-norm solution among the least-squares ones. False (b untouched)
// when the iterations do not meet the normal equations within their rounding in
// maxIterations steps (a system near rank deficiency): the caller then factors a.
QORDA_INTERNAL bool iterativeLeastNorm(int rows, int cols, const std::vector<double>& a, std::vector<double>& b,
                                       int maxIterations);

}  // namespace qorda

#endif

// A quadratic form as a sum of squares (sdp_quad.cpp). Internal to libqorda.
#ifndef QORDA_SDP_QUAD_H
#define QORDA_SDP_QUAD_H

#include <vector>

#include "store.h"

namespace qorda {

// sign * (the form of quad) = sum over rows r of (sum_k rows[r][k] * x[cols[k]])^2.
struct QuadSquares {
  std::vector<int> cols;
  std::vector<std::vector<double>> rows;
};

// False when sign * the form is not positive semidefinite (1e-9 relative).
QORDA_INTERNAL bool squaresOf(const std::vector<QTerm>& quad, double sign, QuadSquares& out);

}  // namespace qorda

#endif

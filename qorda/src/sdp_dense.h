// Dense views of a semidefinite row at a point shared by the claim repairs and the
// certificate checks (sdp_dense.cpp): the matrix itself, its least eigenpair, and a
// pivoted solve of a symmetric positive semidefinite system. Internal to libqorda.
#ifndef QORDA_SDP_DENSE_H
#define QORDA_SDP_DENSE_H

#include <cstddef>
#include <vector>

#include "sdp.h"

namespace qorda {

// The row's n x n matrix at x, both triangles filled.
std::vector<double> denseAt(const PosdRow& row, const std::vector<double>& x);

// The least eigenvalue of a symmetric n x n matrix and its unit eigenvector and, where
// near is given, the eigenvectors (one after another) of every eigenvalue within
// kNearShare of the largest entry of 0 or below it; false when LAPACK fails.
constexpr double kNearShare = 1e-6;
bool leastPair(int n, std::vector<double> a, double& least, std::vector<double>& v,
               std::vector<double>* near = nullptr);

// Solves the symmetric positive semidefinite n x n system g z = b by elimination with the
// largest pivot, 0 for the unknowns whose pivots vanish (dependent rows).
std::vector<double> solveSymmetric(size_t n, std::vector<double> g, std::vector<double> b);

}  // namespace qorda

#endif

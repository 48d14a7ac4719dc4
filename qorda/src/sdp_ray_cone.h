// Whether a direction keeps a semidefinite model's matrices in their cone, each entry
// measured against its own diagonal. Internal to libqorda.
#ifndef QORDA_SDP_RAY_CONE_H
#define QORDA_SDP_RAY_CONE_H

#include <vector>

#include "sdp.h"

namespace qorda {

// The miss of the row's matrix along the direction d, of its own diagonals: infinite
// where a diagonal entry falls below 0 (beyond the rounding of the largest one) or the
// matrix moves with no diagonal entry moving up; else how far D^-1/2 A D^-1/2 lies
// below the cone (its least eigenvalue below 0), A the matrix of d and D its diagonal
// (each entry at least the rounding of the largest). An entry beside a diagonal that
// does not move leaves the cone whatever its size: (1, a, 1) along a row of 1e-4 a
// misses it by a^2 of the largest entry only, yet bounds the column that moves it.
QORDA_INTERNAL double rayConeMiss(const PosdRow& row, const std::vector<double>& d);

// Whether every @POSD matrix of m along d misses its cone by at most tolerance
// (rayConeMiss).
bool rayKeepsCones(const Model& m, const std::vector<double>& d, double tolerance);

}  // namespace qorda

#endif

// Rays of an integer semidefinite model read from the signs of its data alone: a column
// whose cost falls as it moves one way, every row keeping its side and every matrix its
// cone along that move, whatever the sizes of the numbers. Internal to libqorda.
#ifndef QORDA_SDP_RAY_H
#define QORDA_SDP_RAY_H

#include <vector>

#include "store.h"

namespace qorda {

// A direction moving one column by a whole step of 1 along which the objective falls
// (minimising sense), no finite bound is crossed, every linear row keeps its rate of its
// sign (0 for an equality: the column is in none), no quadratic term moves, and each
// matrix holding the column holds it on its diagonal only (so the direction's matrix is
// a diagonal one of positive entries). The tests are of signs, exact at any scale.
// False when no column gives one, or the model has parts these tests do not read
// (nonlinear rows, sets, semicontinuous columns).
bool unitRay(const Model& m, std::vector<double>& step);

// Candidate rays of a column tied to others by equality rows of two columns: per column
// j in some such row (a diagonal entry moving up, or a column in no matrix moving either
// way), j moved by 1 and each column such a row ties to j moved by what keeps that row
// (-a_j / a_c), one level deep. None where an equality row reading j reads more than one
// other column, or a tied integer column's step is not whole. Last, a direction mixing
// any columns whose matrices move on their diagonals only, proven exactly
// (diagonalRay), where there is one. Each is only a candidate: the caller checks the
// rows, bounds, matrices and the objective's fall.
std::vector<std::vector<double>> pairedDirections(const Model& m);

// A ray the data prove: unitRay's, else a paired direction (pairedDirections) that
// keeps every row's rate of its sign and every matrix in its cone in each row's own
// units (sdp_search.cpp). step gets it, moving each column by whole steps where the
// column is integer.
bool dataRay(const Model& m, std::vector<double>& step);

}  // namespace qorda

#endif

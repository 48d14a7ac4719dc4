// The infeasibility an integer semidefinite model's stored point is reported with: its
// matrices' miss of their cone as well as its rows'. Internal to libqorda.
#ifndef QORDA_SDP_WHOLE_MISS_H
#define QORDA_SDP_WHOLE_MISS_H

#include <vector>

#include "store.h"

namespace qorda {

// How far x leaves the cone of m's @POSD matrices: the largest of their least
// eigenvalues below 0, each in its matrix's own units; 0 where that lies within the
// rounding of an eigenvalue of the matrix's size.
QORDA_INTERNAL double matricesMiss(const Model& m, const std::vector<double>& x);

// The search's stored point, when it has one, carries its matrices' miss in its primal
// infeasibility (the rows' alone read 0 at a point whose entry beside a diagonal 0 left
// the cone by 6.7e-8).
QORDA_INTERNAL void storeMatricesMiss(Model& m);

}  // namespace qorda

#endif

// The part of a symmetric matrix below the positive semidefinite cone, by which a
// matrix multiplier a little outside the cone is brought onto it. Internal to libqorda.
#ifndef QORDA_SDP_CONE_PART_H
#define QORDA_SDP_CONE_PART_H

#include <vector>

#include "eval.h"

namespace qorda {

// The sum of the negative eigenvalues' terms (lambda v v') of the symmetric n x n
// matrix z (row-major, both triangles), into d: z - d is the positive semidefinite
// matrix nearest z. False when the eigenvalues cannot be had.
QORDA_INTERNAL bool partBelowCone(int n, const std::vector<double>& z, std::vector<double>& d);

}  // namespace qorda

#endif

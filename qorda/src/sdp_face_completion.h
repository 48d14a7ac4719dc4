// A matrix on a face of its cone whose free off-diagonal entries carry the solver's
// rounding, completed onto the face (sdp_face_completion.cpp). Internal to libqorda.
#ifndef QORDA_SDP_FACE_COMPLETION_H
#define QORDA_SDP_FACE_COMPLETION_H

#include <vector>

#include "sdp.h"

namespace qorda {

// x with each @POSD matrix that fails its own diagonal's test (matrixHeldOwn) completed
// onto its face: a diagonal entry at 0 clears the free entries of its row and column
// that are off 0 by rounding only, and where the pivots of the matrix (the largest
// first, in units of its own diagonal) leave a remainder of rounding on the diagonal,
// each free entry among those places takes the value the pivots before imply. A free
// entry is a continuous column that no other row and no other place of a matrix reads,
// moved only within [lo, up] and by no more than rounding. Every row, matrix and the
// objective are the caller's to check again.
void completeOnFaces(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     std::vector<double>& x);

}  // namespace qorda

#endif

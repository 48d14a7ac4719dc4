// An integer semidefinite model's stored point moved into its matrices' cones in the
// model's own units before it is reported. Internal to libqorda.
#ifndef QORDA_SDP_WHOLE_FACE_H
#define QORDA_SDP_WHOLE_FACE_H

#include <vector>

#include "store.h"

namespace qorda {

// x with each @POSD matrix that misses its own diagonal's test (matricesHeldOwn) moved
// onto the cone through its continuous entries only: a diagonal entry at or below 0
// (within kFaceShare of its matrix's largest) and its row and column set to 0 (the
// cone's face: a point whose search held its rows to their data's sizes kept M11 =
// -1.34e-3 beside entries of 1e3), else the matrix's negative eigenvalues dropped.
// True, x moved, when the moved point holds every matrix to its own diagonal and every
// row to share of its own size (whole columns counted as exact); x unchanged otherwise.
QORDA_INTERNAL bool wholePointOnFace(const Model& m, std::vector<double>& x, double share);

// The search's stored point, when its matrices miss their cones, moved by
// wholePointOnFace, its objective, slacks and rows' miss read again; an optimum whose
// moved objective no longer meets its bound (the claim's share) becomes a point
// without a claim (status too).
QORDA_INTERNAL void storeWholePointOnFace(Model& m, int& status);

}  // namespace qorda

#endif

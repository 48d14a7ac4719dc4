// A face claim's point held in the model's own units (sdp_face_hold.cpp). Internal to
// libqorda.
#ifndef QORDA_SDP_FACE_HOLD_H
#define QORDA_SDP_FACE_HOLD_H

#include <vector>

#include "sdp.h"

namespace qorda {

// A row's value at x summed in long double, and the size of its terms when asked.
long double faceRowValue(const RowParts& r, const std::vector<double>& x,
                         long double* size = nullptr);

// Whether every linear row holds at x to 1e-10 of its terms, each column counted at least
// at 1e-6 of its size in the data (sizes from columnSizes).
bool rowsHeldToRounding(const Model& m, const std::vector<double>& x, const std::vector<double>& sizes);

// Whether every @POSD matrix at x lies in the cone to share (1e-12 unless given) once
// scaled to its own unit diagonal, however small an entry of that diagonal is beside
// the others.
bool matricesInCone(const Model& m, const std::vector<double>& x, double share = 1e-12);

// Each matrix that misses that test raised along the diagonal place its least
// eigenvector weighs most (with the one other column of each linear equality row
// holding that place, so that the row keeps its value), within [lo, up]; the caller
// tests again.
void raiseIntoCone(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                   std::vector<double>& x);

}  // namespace qorda

#endif

// The box of a semidefinite model's columns narrowed by its linear rows, for the test of
// which diagonal entries the rows hold at 0 (sdp_face.cpp): a diagonal entry equal to a
// column that another row holds at most 0 (M11 = Z, Z = 4 - X with X >= 4) is on its
// face as surely as one written 4 - X. Internal to libqorda.
#ifndef QORDA_SDP_FACE_BOX_H
#define QORDA_SDP_FACE_BOX_H

#include <vector>

#include "store.h"

namespace qorda {

// Each end of a column's box, and the largest term it was summed from (0 for an end as
// given): its rounding is a few units in the last place of that size.
struct FaceBox {
  std::vector<double> lo, up;
  std::vector<double> loSize, upSize;
};

// [lo, up] with each diagonal entry's lower end at least 0 (isDiag), narrowed by a few
// passes over the linear rows (each row's least or greatest value without one column
// bounds that column's term).
QORDA_INTERNAL FaceBox narrowedBox(const Model& m, const std::vector<double>& lo,
                                   const std::vector<double>& up, const std::vector<char>& isDiag);

}  // namespace qorda

#endif

// A claimed point repaired in the model's own units before it is checked again
// (sdp_claim_repair.cpp). Internal to libqorda.
#ifndef QORDA_SDP_CLAIM_REPAIR_H
#define QORDA_SDP_CLAIM_REPAIR_H

#include <vector>

#include "sdp.h"

namespace qorda {

// Whether x lies within [lo, up] in every column.
bool withinColumnBox(const std::vector<double>& lo, const std::vector<double>& up,
                     const std::vector<double>& x);

// x moved into [lo, up]; when rows, the broken linear rows among the columns in no
// matrix held (holdLinearRows); each matrix entry that a linear equality row ties to columns in no
// matrix set to the row's value exactly; each matrix completed onto the face its held
// entries fix (completeOnFaces); then each matrix that misses its own diagonal's
// test (matrixHeldOwn) by no more than rounding raised along a diagonal entry where it
// can be (raiseMatrixDiagonals); when rows, a row still missed held by moving a
// matrix entry only it reads (holdRowsOnEntries). Every row and matrix is the
// caller's to check again.
void repairClaimPoint(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                      std::vector<double>& x, bool rows = true);

// Whether x, its integer columns whole, holds each matrix to its own diagonal
// (matrixHeldOwn) once repaired where it does not (repairClaimPoint, which moves no
// integer column), and still every row and matrix to share of its own size, each whole
// column counted as exact. x becomes the repaired point when it is so held.
bool wholePointHeld(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                    std::vector<double>& x, double share);

}  // namespace qorda

#endif

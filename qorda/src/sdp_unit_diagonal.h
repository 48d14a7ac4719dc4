// A continuous claim's matrices held at their unit diagonal without the own test's floor
// (sdp_unit_diagonal.cpp). Internal to libqorda.
#ifndef QORDA_SDP_UNIT_DIAGONAL_H
#define QORDA_SDP_UNIT_DIAGONAL_H

#include "nlp.h"

namespace qorda {

// A claim whose matrix holds its own diagonal's test (each diagonal entry floored at
// 1e-6 of the largest) but misses the cone at its unit diagonal below that floor is
// raised onto the cone along a diagonal entry (raiseMatrixDiagonals); the raised point
// is kept when it holds what a claim's point must and its objective stays within the
// share of its proven bound a last claim is allowed (5e-7); otherwise o is left as it
// was.
void holdClaimAtUnitDiagonal(const Model& m, NlpOutcome& o);

}  // namespace qorda

#endif

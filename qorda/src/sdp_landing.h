// A continuous semidefinite solve's answer landed in the model's own units before it is
// stored (sdp_landing.cpp). Internal to libqorda.
#ifndef QORDA_SDP_LANDING_H
#define QORDA_SDP_LANDING_H

#include "nlp.h"
#include "sdp.h"

namespace qorda {

// An optimum's claim whose point the repair in the model's units (repairClaimPoint: box,
// linear rows, each matrix entry tied to them set from them, a matrix raised onto the
// cone) moves is claimed at the repaired point when that still holds what a claim's
// point must, its matrices to their own diagonals, and its objective stays within the
// claim's share of the proven bound (or no farther from it than before); else out is
// unchanged. A claim whose matrices then miss the cone by more than 1e-9 at their own
// unit diagonal is raised into it along a diagonal entry and taken there where the
// raised point holds the same tests. A point without a
// claim is repaired the same way and takes the repaired point when that holds its rows
// and matrices.
void landAnswerPoint(const Model& m, NlpOutcome& out);

}  // namespace qorda

#endif

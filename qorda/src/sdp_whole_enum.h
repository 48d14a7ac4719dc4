// An integer semidefinite search left open, settled by solving each of its few whole
// points (sdp_whole_enum.cpp). Internal to libqorda.
#ifndef QORDA_SDP_WHOLE_ENUM_H
#define QORDA_SDP_WHOLE_ENUM_H

#include "store.h"

namespace qorda {

// After the search returned rc with status: where it ended with a point but no proof
// (QORDA_OK, status feasible) through no limit of the caller's, and its integer columns
// take at most a few dozen whole values together, the model is solved as the continuous
// model is at each of them (continuousSdpAnswer). When every one ends proven (an optimum
// with its bound whose point holds the model in its own units, or no feasible point),
// the best is the integer optimum and the least of their bounds its bound: stored as
// the search's solution, optimal where the two meet within a claim's share
// (wholeClaimCloses), else as a point with that bound when it lies below the search's.
// Returns QORDA_OK with status optimal when claimed, rc otherwise.
int settleByWholePoints(Model& m, int rc, int& status);

}  // namespace qorda

#endif

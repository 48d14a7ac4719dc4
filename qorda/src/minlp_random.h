// The last check of the infeasible-set search for a nonlinear set about to be listed:
// random points of growing boxes (see minlp_random.cpp).
#ifndef QORDA_MINLP_RANDOM_H
#define QORDA_MINLP_RANDOM_H

#include <vector>

#include "store.h"

namespace qorda {

// Looks for a point of the model among random points (always the same sequence) of
// growing boxes, where a bound's absence leaves too many points to try them all: each
// column drawn within its box as the rows narrow it (partBox), and within a scale of the
// box's value nearest 0, the scale doubling from 2 to 2^20; in each set a pattern it
// allows drawn (one SOS1 member, two neighbours of an SOS2, the cardinality's count of
// members, the SOS3 member at 1) and the members outside it at 0; a semicontinuous column
// at 0 or within its range. At most `limit` points times rows are tried. True with the
// point in x when one keeps every row (within the row tolerance), set and bound.
QORDA_INTERNAL bool randomPoint(const Model& m, double limit, std::vector<double>& x);

}  // namespace qorda

#endif

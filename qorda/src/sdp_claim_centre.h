// A semidefinite optimum claimed at the least value of its quadratic objective, and the
// rounding a claim near 0 may be allowed (sdp_claim_centre.cpp). Internal to libqorda.
#ifndef QORDA_SDP_CLAIM_CENTRE_H
#define QORDA_SDP_CLAIM_CENTRE_H

#include <vector>

#include "nlp.h"
#include "sdp.h"
#include "sdp_build.h"

namespace qorda {

// When the objective is a convex quadratic whose terms cancel at out's point (its value
// there lies within a small share of its terms above its least value), a Newton step
// from the point to that least value (over the columns [lo, up] leaves free), the point
// then repaired in the model's units. When that point holds what a claim's point must
// (holdsOrRepaired, its matrices to their own diagonals) and its objective is still the
// least value to rounding, out becomes the proven optimum there: the least value bounds
// every point of the box, whatever the rows and matrices; where the box's floors are
// only the rows' rounded bounds, the bound pricing's multipliers prove at the landed
// point (when given) may stand in for it. Its multipliers are then 0 (at the squares'
// least value) or the run's, its objective the model's list as written. False, out
// unchanged, otherwise.
bool claimAtCentre(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                   const std::vector<double>& sizes, NlpOutcome& out,
                   const SdpPricing* pricing = nullptr);

// Whether an optimum's claim at out's point lies within its rounding of out.bound (its
// proven bound, minimising sense): within kClaimShare of the larger of the two, or, for
// an optimum at 0, within a share of what the objective's value and its slope times each
// column's size (sizes, at least the column's value) give its rounding there. An
// objective whose squares cancel to 0 has no such slope at its optimum: the size of the
// terms that cancel is no measure of how close the point came to it. A claim without a
// bound is not judged here.
bool claimWithinRounding(const Model& m, const NlpOutcome& out, const std::vector<double>& sizes);

}  // namespace qorda

#endif

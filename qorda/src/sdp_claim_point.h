// A run's claim taken at its point repaired in the model's units (sdp_claim_point.cpp).
// Internal to libqorda.
#ifndef QORDA_SDP_CLAIM_POINT_H
#define QORDA_SDP_CLAIM_POINT_H

#include <vector>

#include "nlp.h"
#include "sdp_build.h"

namespace qorda {

// Whether out's point, repaired in the model's units (its box, its linear rows held
// exactly, the matrix entries tied to them set from them, a matrix short of the cone by
// rounding raised along its diagonal), holds what a claim's point must and lies within
// the claim's share of the bound its multipliers prove there. When it does, out's point
// (and objective, slacks) and pricing's point become the repaired ones.
bool claimAtRepairedPoint(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                          const std::vector<double>& sizes, SdpPricing& pricing, NlpOutcome& out);

}  // namespace qorda

#endif

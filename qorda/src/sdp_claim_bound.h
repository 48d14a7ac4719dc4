// The bound a semidefinite optimum's claim is proven by, carried with the answer so that
// the solve reports it as the objective's bound rather than the claimed objective (a
// point on the feasible side lies above the optimum by the claim's tolerance). Internal
// to libqorda.
#ifndef QORDA_SDP_CLAIM_BOUND_H
#define QORDA_SDP_CLAIM_BOUND_H

#include <vector>

#include "nlp.h"
#include "sdp_build.h"

namespace qorda {

// The bound below the claim f (minimising sense) from the points whose objective is at
// most f, or -inf when none follows (sdp_bound.cpp).
double boundBelowClaim(const Model& m, const SdpPricing& pricing, std::vector<double> lo,
                       std::vector<double> up, double f);

// The best lower bound (minimising sense) the answer's multipliers prove over the box
// [lo, up], as the claim's own test takes it: NaN when they prove none.
double claimBound(const Model& m, const SdpPricing& pricing, const std::vector<double>& lo,
                  const std::vector<double>& up);

// The rounding of an optimum at 0 against the objective's size in the data: 1e-10 of its
// costs times their columns' sizes (sizes from columnSizes; a cost above 1e6 counts its
// column for no more than one unit of objective), as a claim at 0 is measured
// (sdp_bound.cpp).
double zeroOptimumRounding(const Model& m, const std::vector<double>& sizes);

// A semidefinite model's objective at x: its constant, linear and quadratic parts (it
// has no other), summed in long double.
double objectiveAt(const RowParts& f, const std::vector<double>& x);

// After a continuous solve stored o: an optimum that carries a proven bound reports it
// (in the model's sense) as the objective's bound.
void storeClaimBound(Model& m, const NlpOutcome& o);

}  // namespace qorda

#endif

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

// A semidefinite model's objective at x: its constant, linear and quadratic parts (it
// has no other), summed in long double.
double objectiveAt(const RowParts& f, const std::vector<double>& x);

// After a continuous solve stored o: an optimum that carries a proven bound reports it
// (in the model's sense) as the objective's bound.
void storeClaimBound(Model& m, const NlpOutcome& o);

}  // namespace qorda

#endif

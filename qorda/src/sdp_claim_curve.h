// A claimed semidefinite optimum checked against points on the cone's curved face
// (sdp_claim_curve.cpp). Internal to libqorda.
#ifndef QORDA_SDP_CLAIM_CURVE_H
#define QORDA_SDP_CLAIM_CURVE_H

#include "nlp.h"
#include "store.h"

namespace qorda {

// A continuous model's claimed optimum in out, its point moved onto the cone's curved
// face: each costed diagonal entry that no other row holds lowered to the least value
// that keeps its matrix semidefinite (a Schur complement), after each costless one open
// above raised. When that point beats the claim, the claim stands at it only if its
// objective lies within the claim's share of the proven bound (out.bound) measured
// against the objective's terms there; otherwise the answer is that point, feasible
// and not claimed. Anything else is left as it is.
void vetClaimOnCurve(const Model& m, NlpOutcome& out);

}  // namespace qorda

#endif

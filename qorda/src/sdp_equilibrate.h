// A semidefinite problem equilibrated by its coefficients alone (sdp_equilibrate.cpp):
// for a form whose variables have no size in the model's data. Internal to libqorda.
#ifndef QORDA_SDP_EQUILIBRATE_H
#define QORDA_SDP_EQUILIBRATE_H

#include "eval.h"
#include "sdp_scale.h"

namespace qorda {

// Scales p in place so that the coefficients of its variables (not F_0) have entries
// of about 1 in every variable, every place of a matrix block (X solved as D X D) and
// every place of a diagonal block, by alternating passes over the three; then F_0 and
// the costs each to a largest of about 1 (the costs to 2^10 when raised). Every
// factor is a power of 2. The answer goes back with unscaleResult.
QORDA_INTERNAL SdpScaling equilibrateProblem(SdpProblem& p, bool raise = false);

}  // namespace qorda

#endif

// A semidefinite answer's quadratic rows held as written (sdp_polish.cpp). Internal to
// libqorda.
#ifndef QORDA_SDP_POLISH_H
#define QORDA_SDP_POLISH_H

#include <vector>

#include "sdp_build.h"

namespace qorda {

// x moved, by Newton steps on the scalar columns of each quadratic row it breaks (columns
// in no matrix and no equality row, inside their box [lo, up]), until each such row holds
// as written with a margin of rounding. False when a row is left broken.
bool polishQuadraticRows(const Model& m, const std::vector<double>& lo,
                         const std::vector<double>& up, std::vector<double>& x);

// An optimum's claim held to the rows as written: out unchanged when its point holds
// them; else its point polished and the claim kept when the polished point holds every
// row and matrix (sizes from columnSizes) and still meets the bound the multipliers
// prove (pricing); else no claim and no point (the run proved nothing).
void holdClaimAsWritten(const Model& m, const std::vector<double>& lo,
                        const std::vector<double>& up, const std::vector<double>& sizes,
                        SdpPricing pricing, NlpOutcome& out);

// A stored answer's point held to the rows as written, where no multipliers are at hand:
// a claim at a point that breaks one becomes, once its point is polished, a point
// without a claim (its objective moved), else no answer (numerical trouble).
void holdAnswerAsWritten(const Model& m, NlpOutcome& out);

}  // namespace qorda

#endif

// Matrices that an answer leaves within rounding of 0 set to 0 (sdp_apex.cpp).
// Internal to libqorda.
#ifndef QORDA_SDP_APEX_H
#define QORDA_SDP_APEX_H

#include <vector>

#include "sdp_build.h"

namespace qorda {

// Each @POSD matrix of out.x whose every entry (i, j) lies within rounding of 0 against
// its size in the data, the root of its diagonal places' sizes (sizes from
// columnSizes), set to 0, and the answer's objective, slacks and pricing taken at the
// point so changed. An optimum at the cone's apex (S = -(A'P + PA) - I of a Lyapunov
// row) comes back as the solver's rounding, whose own diagonal is no measure of it.
// True when a matrix was set to 0. Every row is the caller's to check again.
bool zeroApexMatrices(const Model& m, const std::vector<double>& sizes, NlpOutcome& out,
                      SdpPricing& pricing);

}  // namespace qorda

#endif

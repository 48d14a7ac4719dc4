// A semidefinite answer's multipliers moved onto the face its point lies on
// (sdp_bound_face.cpp). Internal to libqorda.
#ifndef QORDA_SDP_BOUND_FACE_H
#define QORDA_SDP_BOUND_FACE_H

#include <vector>

#include "eval.h"
#include "sdp_build.h"

namespace qorda {

// pricing's multipliers with each matrix's Z kept only on a face (measured with the
// matrix's diagonal scaled to 1): the near-null space of its matrix at the point, or
// (own) the range of Z itself less its rounding; the rows' multipliers and Z on that
// face then moved by the least change that leaves no slope in the columns strictly
// inside [lo, up] (the box the bound is taken over) nor in those on a bound whose
// slope is rounding. Any such multipliers prove a bound; false when they cannot be had
// (LAPACK failed, a system too large).
bool faceMultipliers(const Model& m, const SdpPricing& pricing, const std::vector<double>& lo,
                     const std::vector<double>& up, bool own, SdpPricing& faced);

// The bound that proves a claim (sdp_bound.cpp, which takes the faced multipliers too),
// declared again so that the tests reach it.
QORDA_INTERNAL bool provenSdpBound(const Model& m, const SdpPricing& pricing, std::vector<double> lo,
                                   std::vector<double> up, double& bound);

}  // namespace qorda

#endif

// A convex quadratic objective's squares taken about their centre (sdp_centre.cpp).
// Internal to libqorda.
#ifndef QORDA_SDP_CENTRE_H
#define QORDA_SDP_CENTRE_H

#include <vector>

#include "sdp_build.h"

namespace qorda {

// p (built by buildSdp with layout L) with the objective's block [[I, L'x], [x'L, t]]
// read about the centre x0 that takes the objective's linear part on the squares'
// columns into them: [[I, L'(x - x0)], [., t]], the costs of those columns lowered by
// what moved. The solver's objective t + rest'x then has the size of the model's
// objective less a constant, not that of terms that cancel (a nearest correlation
// matrix in units of 1e3: sum X^2 and -2 C'X of 1e6 each for an optimum of 810).
// False when the objective has no squares, no linear part on them, or no finite centre
// within reach of the data. When point is given (a point of the model, per column),
// epigraph becomes t's value there: the size its variable is scaled to.
bool centreObjective(const Model& m, const SdpLayout& L, SdpProblem& p,
                     const std::vector<double>* point, double& epigraph);

}  // namespace qorda

#endif

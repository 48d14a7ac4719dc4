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
// When centre is given it becomes x0 per variable of p (0 off the squares' columns).
bool centreObjective(const Model& m, const SdpLayout& L, SdpProblem& p,
                     const std::vector<double>* point, double& epigraph,
                     std::vector<double>* centre = nullptr);

// p in the variables z = x - shift (shift per variable): each entry's value times its
// variable's shift moves into its block's constant, so that the solver's variables are
// the distances from the centre and its steps and tests have their size, not that of
// the entries they differ from (X - C of 4e-4 beside C of 1). Returns c'shift, what the
// objective loses.
double shiftVariables(SdpProblem& p, const std::vector<double>& shift);

}  // namespace qorda

#endif

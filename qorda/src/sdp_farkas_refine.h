// The solver's dual matrices of an emptiness run made into a certificate to the last
// digits (sdp_farkas_refine.cpp). Internal to libqorda.
#ifndef QORDA_SDP_FARKAS_REFINE_H
#define QORDA_SDP_FARKAS_REFINE_H

#include <vector>

#include "eval.h"
#include "sdp_module.h"

namespace qorda {

// A dual of p in factored form: per diagonal block its values (one per place, >= 0),
// per dense block a factor V (size x rank, row-major) with Y = V V', semidefinite by
// construction whatever its entries' rounding.
struct FactoredDual {
  std::vector<std::vector<double>> values;
  std::vector<int> rank;  // per block: the factor's columns (1 for a diagonal block)
};

// What becomes of a place of a diagonal block: held at 0 (a place that only bounds one
// variable, which the box prices), kept at or above 0, or kept with either sign (an
// equality row's first place; the next place, its mirror, is merged into it and held
// at 0).
constexpr char kHeld = 0, kKept = 1, kFreeSign = 2;

// From the solver's dual matrices y of p: the diagonal places as kept says, each dense block's eigenvalues below tiny times its
// largest dropped, and then Gauss-Newton steps on what is left (the kept places and the
// factors) until F_k . Y lies within a few units of rounding of its terms for every
// variable k with zero[k - 1] set. False when the traces do not get there.
QORDA_INTERNAL bool refineDual(const SdpProblem& p, const std::vector<std::vector<double>>& y,
                               const std::vector<std::vector<char>>& kept,
                               const std::vector<char>& zero, double tiny, FactoredDual& out);

}  // namespace qorda

#endif

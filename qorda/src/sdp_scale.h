// The semidefinite problem scaled to the size of its data before the solver sees it
// (sdp_scale.cpp), and the solver's answer scaled back. Internal to libqorda.
#ifndef QORDA_SDP_SCALE_H
#define QORDA_SDP_SCALE_H

#include <vector>

#include "eval.h"
#include "sdp_module.h"

namespace qorda {

// x_k = var_k * x~_k; each block's matrix X times its factor (per entry: r_i r_j g for a
// dense block, one per place for a diagonal one); the costs times cost. All factors are powers of 2, so scaling rounds nothing.
struct SdpScaling {
  std::vector<double> var;  // per variable
  std::vector<std::vector<double>> block;  // per block: one factor, or one per entry
  double cost = 1.0;
};

// Scales p in place: each variable to its size in the model's data where known
// (known[k] > 0), the others to one size (the geometric mean of the sizes the blocks'
// constants and coefficients ask of them); then each dense block's diagonal balanced
// and the block brought to a largest entry of about 1, each diagonal entry to a
// largest of 1, then the costs to a largest of 1 when it lies outside [1, 2^10], or to
// 2^10 when raised (a run that stalled short of its gap is tried with a larger
// objective: the solver's gap stalls at about the same absolute size). Known sizes stay
// within 2^-100..2^40 (an epigraph of 1e-16 is one, a cap of 1e30 is none) and the
// costs' factor within 2^-40..2^100, or both within 2^-100..2^100 when wide (sizes
// taken from a point of the model). Each entry of a diagonal block is brought within
// 2^-40 of 1, or in full when that leaves it 2^8 times larger or smaller than 1 (a
// cap of 1E15 "to be safe" on a column of 1e-6).
SdpScaling scaleProblem(SdpProblem& p, const std::vector<double>& known = {}, bool raise = false,
                        bool wide = false);

// The answer of the scaled problem in the units of the problem before scaling.
QORDA_INTERNAL void unscaleResult(const SdpScaling& s, SdpResult& r);

}  // namespace qorda

#endif

// A node of the integer search over semidefinite relaxations whose relaxation ends
// without a proof and without a point: its parent's point with the integer columns
// rounded into the node's box serves as its point where that holds the model. Internal
// to libqorda.
#ifndef QORDA_SDP_SEARCH_FALLBACK_H
#define QORDA_SDP_SEARCH_FALLBACK_H

#include <vector>

#include "nlp.h"

namespace qorda {

// Where out, a node's answer over [lo, up], ended without a proof (numerical trouble, or
// the solver's own cap on iterations; the caller's limit stops the search itself) and
// without a point, the parent's point (its integer columns rounded into the box)
// becomes the node's point without a bound when every row and matrix holds there to
// 1e-6 of its own size: the node with the columns held at the nearest whole values
// may be the model's optimum (Y1 = -5 of a box [-5, 5]), and the search, left without
// it, ended 56% off. The node stays without a proof, so the search claims no optimum.
void pointFromParent(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     const std::vector<double>& parent, NlpOutcome& out);

}  // namespace qorda

#endif

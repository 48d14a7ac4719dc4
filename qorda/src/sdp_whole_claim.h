// Whether an integer semidefinite search's whole point is claimed optimal by a bound,
// measured in the objective's own units. Internal to libqorda.
#ifndef QORDA_SDP_WHOLE_CLAIM_H
#define QORDA_SDP_WHOLE_CLAIM_H

#include <vector>

#include "store.h"

namespace qorda {

// The objective's terms at x, each in absolute value, summed: the size its rounding
// there is measured by.
double objectiveTermsAt(const RowParts& f, const std::vector<double>& x);

// Whether the bound (minimising sense) proves the whole point x of objective value
// (minimising sense) optimal: the two lie within the claim's share of the larger of
// them, or of 1e-3 of the objective's terms at x where they cancel (a point held to its
// rows' rounding may lie that little past a proven bound). An absolute share of 1e-7 let
// X = 229 stand at 2.76831e-3 against a bound of X = 230's 2.76839e-3.
bool wholeClaimCloses(const Model& m, const std::vector<double>& x, double value, double bound);

}  // namespace qorda

#endif

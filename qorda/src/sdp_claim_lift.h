// A claim's matrices lifted into the cone along a column outside them that equality rows
// tie to their diagonal (sdp_claim_lift.cpp). Internal to libqorda.
#ifndef QORDA_SDP_CLAIM_LIFT_H
#define QORDA_SDP_CLAIM_LIFT_H

#include <vector>

#include "sdp.h"

namespace qorda {

// x moved along the first column in no matrix whose every equality row ties it to one
// diagonal entry of a matrix alone (the entries following it, so that each row keeps its
// value), in the direction that raises all of those entries, by the least step (to a
// part in 1e12) that puts every matrix into the cone to share at its own unit diagonal;
// false, x unchanged, when no such column or step within [lo, up] does. The caller tests
// the rows and the claim again.
bool liftIntoCone(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                  std::vector<double>& x, double share);

}  // namespace qorda

#endif

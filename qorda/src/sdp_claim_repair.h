// A claimed point repaired in the model's own units before it is checked again
// (sdp_claim_repair.cpp). Internal to libqorda.
#ifndef QORDA_SDP_CLAIM_REPAIR_H
#define QORDA_SDP_CLAIM_REPAIR_H

#include <vector>

#include "sdp.h"

namespace qorda {

// Whether x lies within [lo, up] in every column.
bool withinColumnBox(const std::vector<double>& lo, const std::vector<double>& up,
                     const std::vector<double>& x);

// x moved into [lo, up]; each matrix entry that a linear equality row ties to columns in
// no matrix set to the row's value exactly; then each matrix that fails test raised
// along a diagonal entry (raiseMatrixDiagonals). False when some matrix is left failing
// (x is then moved all the same). Rows other than those equalities are the caller's to
// check again.
bool repairClaimPoint(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                      std::vector<double>& x,
                      bool (*test)(const PosdRow&, const std::vector<double>&));

}  // namespace qorda

#endif

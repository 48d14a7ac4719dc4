// Columns sized by their costs and their matrices, for a semidefinite run the data's
// sizes leave without a conclusion (sdp_cost_sizes.cpp). Internal to libqorda.
#ifndef QORDA_SDP_COST_SIZES_H
#define QORDA_SDP_COST_SIZES_H

#include <vector>

#include "sdp.h"

namespace qorda {

// The columns' sizes with each costed column that the data leave without a size, or
// size past the objective's unit beside its cost, at 1 / |cost|; each matrix's diagonal
// entry tied by an equality row of two columns to such a column sized from it; each
// off-diagonal entry at the geometric mean of its two diagonal entries' sizes, and a
// column an equality row of two columns ties to it sized from it. False when that moves
// no size.
bool costSizes(const Model& m, const std::vector<double>& sizes, std::vector<double>& out);

}  // namespace qorda

#endif

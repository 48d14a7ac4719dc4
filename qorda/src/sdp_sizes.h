// The size of each column of a semidefinite model in its own data (sdp_sizes.cpp), by
// which the problem is scaled and its answers are held. Internal to libqorda.
#ifndef QORDA_SDP_SIZES_H
#define QORDA_SDP_SIZES_H

#include <vector>

#include "sdp.h"

namespace qorda {

// Per column, its size in the model's data over the box [lo, up]; 0 where the data
// give none (a column tied only to others of no size).
std::vector<double> columnSizes(const Model& m, const std::vector<double>& lo,
                                const std::vector<double>& up);

}  // namespace qorda

#endif

// The size of each column of a semidefinite model in its own data (sdp_sizes.cpp), by
// which the problem is scaled and its answers are held. Internal to libqorda.
#ifndef QORDA_SDP_SIZES_H
#define QORDA_SDP_SIZES_H

#include <vector>

#include "sdp.h"

namespace qorda {

// Per column, its size in the model's data over the box [lo, up]; 0 where the data
// give none (a column tied only to others of no size). Inequality rows are limits a
// column may stay far inside: they size only columns nothing else sizes, unless
// limitsAreSizes (a limit that holds at the optimum, Y <= 1 beside
// 1E15 X - 1E15 Y = 2, is the size the other rows cannot give).
std::vector<double> columnSizes(const Model& m, const std::vector<double>& lo,
                                const std::vector<double>& up, bool limitsAreSizes = false);

// The sizes as columnSizes gives them with the inequality rows that x stays far inside
// set aside (their terms at x below a thousandth of their right-hand side): the sizes
// of the data that hold x where it is.
std::vector<double> bindingSizes(const Model& m, const std::vector<double>& lo,
                                 const std::vector<double>& up, const std::vector<double>& x);

}  // namespace qorda

#endif

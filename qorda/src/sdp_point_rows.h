// Whether a semidefinite answer's point, kept without a claim, holds its linear rows
// against their own terms (sdp_point_rows.cpp). Internal to libqorda.
#ifndef QORDA_SDP_POINT_ROWS_H
#define QORDA_SDP_POINT_ROWS_H

#include <vector>

#include "nlp.h"
#include "sdp.h"

namespace qorda {

// The largest miss of a linear row at x against the size of its own terms: a column
// counts at its value where that lies above the solver's rounding of its size in the
// data (sizes from columnSizes), and at a share of that size only where it lies within
// that rounding of 0. A data size is an estimate: a moment matrix's diagonal entry sized
// 0.02 from its neighbour held a row whose terms were 1.6e-7 to that size, and a point
// missing it by 2.5e-5 of its terms was printed "Feasible".
double pointRowMiss(const Model& m, const std::vector<double>& x, const std::vector<double>& sizes);

// A point without a claim (status feasible) that misses a linear row by more than the
// proof's share of its own terms is no point of the model: the point before the moves
// that followed the runs (before) is kept where it holds, otherwise the answer is none.
void keepPointOnRows(const Model& m, const NlpOutcome& before, NlpOutcome& out);

}  // namespace qorda

#endif

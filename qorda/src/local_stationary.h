// The first-order test of a local optimum of a general nonlinear model in its own
// units, and the runs that settle a point failing it before it is reported.
#ifndef QORDA_LOCAL_STATIONARY_H
#define QORDA_LOCAL_STATIONARY_H

#include <vector>

#include "nlp.h"

namespace qorda {

// Whether x with the rows' duals y (signs as for the LP) is stationary in the model's
// own units within [lo, up]: for each column off 0, the slope of the Lagrangian times
// the way the column can move (its own size, or less to the bound its slope falls
// towards) stays within a share of the objective's size there (its value, or its
// second-order size over the columns' sizes: sum |H_jk| |x_j| |x_k|), and so does each
// inequality's dual times its row's value; a dual of the wrong sign is a miss too. The
// local solver's tests are absolute: MAX = X^2 * Y^2 with X + Y <= 1E-4 passed them at
// X = Y = 4.09E-5, its objective 2.8E-18 still rising by its own size per column's
// size. True when a list cannot be read (nothing to say).
QORDA_INTERNAL bool stationaryInOwnSize(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                                        const std::vector<double>& x, const std::vector<double>& y);

// A local optimum (o.status) of a model not proven convex whose point fails
// stationaryInOwnSize is solved again from its point with its columns in their sizes
// there and the objective at a size of 1; a run's point that holds the rows and passes
// the test replaces o's. Else o keeps the better point as feasible only and the result
// is true: the caller reports why (the point is not proven a local optimum).
QORDA_INTERNAL bool localClaimLeftOpen(Model& m, const std::vector<double>& lo, const std::vector<double>& up, bool proven,
                                       NlpOutcome& o);

}  // namespace qorda

#endif

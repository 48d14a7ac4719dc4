// The linear rows of a semidefinite model on their own, as a proof that the model has
// no point when its semidefinite runs prove nothing (sdp_linear_rows.cpp).
#pragma once

#include <vector>

#include "nlp.h"
#include "store.h"

namespace qorda {

// Whether the linear rows of m over the columns' box [lo, up], with every @POSD matrix's
// diagonal entries at or above 0 (which every semidefinite matrix meets), leave no
// point: only on a Farkas certificate checked on the rows' own coefficients and sides.
// Quadratic rows are left out, so the rows kept are a relaxation of the model.
QORDA_INTERNAL bool linearRowsEmpty(const Model& m, const std::vector<double>& lo,
                                    const std::vector<double>& up);

// A solve of m whose runs ended without a proof (code 2019) and without a point that
// holds the model becomes the verdict of no feasible point when linearRowsEmpty proves
// it over the model's own bounds; any other outcome is left as it is.
QORDA_INTERNAL void settleByLinearRows(const Model& m, NlpOutcome& out);

}  // namespace qorda

// A proven convex quadratic model's answer that the local solver left missing rows
// written in large units, moved onto its active rows in the model's own units
// (rows_own_units.cpp).
#pragma once

#include <vector>

#include "nlp.h"

namespace qorda {

// o, a proven convex quadratic model's answer (its rows linear) that is no point by the
// local solver's absolute tolerance while its rows' terms reach past 1e6, is polished on
// its active rows and bounds (polishActiveSet, in the model's own units); the polished point
// replaces o, as a point (status feasible, for the claim's tests to settle), when it
// holds every row by its coefficients and in its own size. When it does not, the local
// solver runs again from o's point with every row scaled to a size of 1, and its answer
// is polished the same way.
QORDA_INTERNAL void settleLargeRows(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                                    bool proven, NlpOutcome& o);

}  // namespace qorda

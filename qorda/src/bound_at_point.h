// A bound reported beside a point that holds its rows, kept from passing the point's
// value (bound_at_point.cpp).
#pragma once

#include "nlp.h"

namespace qorda {

// A found bound (minimising sense) above the value of o's point, a point that holds its
// rows, is the point's value: no bound can lie above a point of the model, and one that
// does so within the rounding a claim allows is that rounding.
QORDA_INTERNAL void keepBoundAtPoint(const Model& m, const NlpOutcome& o, double& bound, bool found);

}  // namespace qorda

// The proof that a linear model built by the nonlinear path (its feasibility LP, the LP
// of tangent cuts) has no point (nlp_empty_proof.cpp).
#pragma once

#include "store.h"

namespace qorda {

// Whether `lp` (linear rows over its columns' bounds) is proven to have no point: the
// dual simplex on a cost-free, unscaled copy ends without a point and its ray is a
// Farkas certificate in the model's own units. A verdict of no point without such a
// certificate proves nothing.
QORDA_INTERNAL bool noPointProven(const Model& lp);

}  // namespace qorda

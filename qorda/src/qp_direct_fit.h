// Least squares written directly as a sum of squared affine expressions, solved in the
// residual form: one new column per square and a row defining it.
#ifndef QORDA_QP_DIRECT_FIT_H
#define QORDA_QP_DIRECT_FIT_H

#include <functional>

#include "store.h"

namespace qorda {

// A proven convex continuous model with linear rows whose objective is a sum of
// weighted squares of affine expressions (weights of the sense's sign) and of affine
// terms is solved by solve as a copy in which each square reads a new free column R
// held by a row R - affine = 0: the least-squares form the direct equation solve
// refines against the model's own numbers. The copy's solution becomes the model's
// (its objective the copy's, whose squares are summed from residuals settled to twice
// the precision). False, with nothing done, for any other model, and for a copy being
// solved so.
QORDA_INTERNAL bool solveDirectFit(Model& m, bool proven, int& rc, const std::function<int(Model&, bool)>& solve);

}  // namespace qorda

#endif

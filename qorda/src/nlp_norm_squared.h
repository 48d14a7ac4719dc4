// Norm rows a * sqrt(g) <= c of a proven convex model (a, c > 0, g a sum of squares)
// solved in their squared form a * (g - r^2) / (2r) <= 0, r = c / a: the same set of
// points, a Hessian with g's own pattern (diagonal for the squares of columns) where the
// root's is dense over every column of g. Internal to libqorda.
#ifndef QORDA_NLP_NORM_SQUARED_H
#define QORDA_NLP_NORM_SQUARED_H

#include <functional>

#include "store.h"

namespace qorda {

// m solved by solve (its second argument: the copy is proven convex) with each norm row
// squared, from its start alone, where m is a proven convex continuous model with such
// a row and the copy is proven convex too; the solution comes back as m's own (rows
// measured on m's lists, a squared row's dual price taken back to the root's). rc gets
// the solve's result; status is the one solve sets. False, with m's solution untouched,
// for any other model, and where the copy ends without an optimum or its point misses
// m's rows by more than it missed its own (m is then solved as written).
QORDA_INTERNAL bool solveNormRowsSquared(Model& m, bool proven, int& rc, int& status,
                                         const std::function<int(Model&, bool)>& solve);

}  // namespace qorda

#endif

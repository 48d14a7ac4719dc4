// A copy of a model whose fixed columns are read as numbers and whose other columns are
// measured in units of their bounds (minlp_held_copy.cpp). Internal to libqorda.
#pragma once

#include <vector>

#include "store.h"

namespace qorda {

// `fixed` with every column whose bounds meet (lower = upper) written into its lists as
// that number, each other column whose bounds are finite and far from size 1 (a weight
// in [5e-9, 1e-7]) divided by a power of two near its size, its parts analysed again and
// its convexity checked. A quadratic form that is not semidefinite over all columns may
// be so over the columns left free (an indicator model's covariance, rounded to four
// digits, has an eigenvalue of -3e-6 of its largest, while each support of at most K
// assets is positive definite). The columns stay in the copy (a held one fixed and read
// by no list); `units` gets each column's factor (a point of the copy times it is the
// model's). False when the copy cannot be analysed or is not proven convex (convexity 1).
// `sizes`, when given, is a model of the same columns whose bounds size them instead of
// fixed's (a point's rows read as bounds, which the copy keeps as rows).
QORDA_INTERNAL bool convexWithHeldColumns(const Model& fixed, Model& copy, std::vector<double>& units,
                                          const Model* sizes = nullptr);

}  // namespace qorda

// A copy of a model whose fixed columns are read as numbers (minlp_held_copy.cpp).
// Internal to libqorda.
#pragma once

#include "store.h"

namespace qorda {

// `fixed` with every column whose bounds meet (lower = upper) written into its lists as
// that number, its parts analysed again and its convexity checked: a quadratic form that
// is not semidefinite over all columns may be so over the columns left free (an
// indicator model's covariance, rounded to four digits, has an eigenvalue of -3e-6 of
// its largest, while each support of at most K assets is positive definite). The
// columns stay in the copy, fixed and read by no list. False when the copy cannot be
// analysed or is not proven convex (convexity 1).
QORDA_INTERNAL bool convexWithHeldColumns(const Model& fixed, Model& copy);

}  // namespace qorda

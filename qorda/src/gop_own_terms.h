// Whether the global solver's points hold their rows in the rows' own sizes: a row read
// nonlinearly (D = @SQRT( (X - P)^2 + ..) over lengths of 1e-6) is held to the size of
// its own terms at the point, not only to an absolute tolerance that may be larger than
// every term of it. Internal to libqorda.
#ifndef QORDA_GOP_OWN_TERMS_H
#define QORDA_GOP_OWN_TERMS_H

#include <vector>

#include "store.h"

namespace qorda::gop {

// True when every row holds at the model's point x within share of its own size: the
// linear and quadratic rows as rowsHoldInOwnSize asks, and each row read nonlinearly
// within share (at least 1e-6) times the sum of its terms' magnitudes there (its
// top-level sum read into terms, through negations and products with numbers), where
// that sum is below 1.
// A row of terms of size 1 or more is left to the absolute tolerance, which is then no
// wider than share of it.
QORDA_INTERNAL bool rowsHoldInOwnTerms(const Model& m, const std::vector<double>& x, double share);

// The index of the first row read nonlinearly that x misses in its own terms, -1 when
// none is (share and sizes as rowsHoldInOwnTerms).
QORDA_INTERNAL int nonlinearRowMissedInOwnTerms(const Model& m, const std::vector<double>& x, double share);

// True when a quadratic or nonlinear row's miss v at the model's point x lies within
// rounding of the row's own terms there (1e-13 of the sum of their magnitudes: a
// quadratic row's terms and constant, a nonlinear row's top-level sum read into terms as
// above); a linear row's miss is never excused. A
// squared distance D^2 = (X - P)^2 + .. over lengths of 1e6 misses by 1.2e-4 at the
// double nearest its root, which no absolute tolerance of 1e-6 takes for a point.
QORDA_INTERNAL bool missWithinRounding(const Model& m, int row, const std::vector<double>& x, double v);

}  // namespace qorda::gop

#endif

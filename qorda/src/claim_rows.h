// The last check of a claimed optimum of a nonlinear model: each row held at the point
// in the row's own units, or the point moved onto its rows before the claim stands.
#ifndef QORDA_CLAIM_ROWS_H
#define QORDA_CLAIM_ROWS_H

#include <vector>

#include "nlp.h"

namespace qorda {

// The share of a row's own size (its terms' and its side's magnitudes at the point) past
// which a claimed point is moved onto its rows.
inline constexpr double kClaimRowShare = 1e-9;

// The first linear or quadratic row x misses by more than share of the row's own size,
// -1 when none does (a row the evaluator cannot compute at x counts as missed).
QORDA_INTERNAL int rowMissedInOwnUnits(const Model& m, const std::vector<double>& x, double share);

// x moved onto its missed, equality and active rows by Newton steps of least weighted
// length in long double (columns at a bound or fixed stay), kept within lo and up;
// true when every row then holds within a rounding's share of its own size.
QORDA_INTERNAL bool pointOntoRows(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                                  std::vector<double>& x);

// A stored optimum (global or local) of a nonlinear model whose point misses a row in
// the row's own units is moved onto its rows: the claim stands at the moved point when
// the objective moved by no more than the claim's share (or, for a convex quadratic
// model, the moved point meets its multipliers' bound); else the moved point, or the
// first one where no move holds the rows, is reported as a feasible point only.
QORDA_INTERNAL void holdClaimInOwnUnits(Model& m, int& status);

// A reported point (optimum or feasible) of a continuous nonlinear model that misses a
// nonlinear row by more than 1e-6 of the row's own terms (a ratio row of size 1e-6 off
// by 1% of itself, a cubic row of terms 2e-12 off by all of them, each within the local
// solver's absolute tolerance) is solved again from there with every row scaled to a
// size of 1; the new run replaces it when it ends solved with every row held in its own
// units. Else a claim withdraws to "feasible". A point left feasible so ends with the
// code of an unproven point and a note of why (rc otherwise).
QORDA_INTERNAL int holdNonlinearRowsInOwnTerms(Model& m, int& status, int rc);

}  // namespace qorda

#endif

// What the rows' tolerance buys the global solver's answers: whether a point holds its
// inequality rows as real numbers (not only after rounding or underflow), and a probe
// for points near the best one that hold the rows only within the feasibility tolerance
// yet beat it by far (a pole or a steep term at a row's bound). Internal to libqorda.
#ifndef QORDA_GOP_TOLERANCE_H
#define QORDA_GOP_TOLERANCE_H

#include <vector>

#include "gop.h"

namespace qorda::gop {

// True when every inequality row holds at the model's point x as real numbers: each
// row's interval at x (rounded outward, so an underflow to 0 counts as the tiny value it
// lost) lies in its range. Equality rows are not looked at.
QORDA_INTERNAL bool rowsHoldInReals(const Problem& p, const std::vector<double>& x);

// True when every inequality row at the model's point x comes within `slack` of its
// range as a real number: its interval at x (rounded outward) reaches that far. A
// tolerance scaled by the point's size would let a row of small terms read from large
// columns (4/(X - 1e6) at X = 1e6 + 193) pass though it misses its bound by far more
// than rounding.
QORDA_INTERNAL bool rowsNearInReals(const Problem& p, const std::vector<double>& x, double slack);

// True when the objective (minimisation sense) at the model's point x lies below
// -limit as a real number (its interval at x does).
QORDA_INTERNAL bool objectiveBelowInReals(const Problem& p, const std::vector<double>& x, double limit);

// From best (a model's point of objective incumbent, minimisation sense), each
// continuous column read nonlinearly is moved towards 0, its model bounds and its own
// value, from either side, by 10^-k (k up to 40) of 1 or of that value, the others held. True when
// such a point holds every row within tol times its size (its largest column, at least
// 1), though some inequality not as real numbers, and has an objective below
// incumbent - margin:
// x and value (minimisation sense) are that point and its objective.
QORDA_INTERNAL bool toleranceBeats(const Problem& p, const std::vector<double>& best, double incumbent,
                                   double tol, double margin, std::vector<double>& x, double& value);

}  // namespace qorda::gop

#endif

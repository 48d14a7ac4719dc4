// What an integer search's claim stands on: its whole points held on their rows in the
// rows' own units, a gap of 1e-7 of the objective, and a last test of the claim at the
// point it reports (minlp_claim.cpp).
#pragma once

#include <vector>

#include "store.h"

namespace qorda {

// The relative gap an integer search of a nonlinear model closes its nodes at: the user's
// relative optimality tolerance where it lies above its default of 1e-5 (a looser claim
// the user asked for, which the summary warns of), else at most kClaimGap, the share of
// its own size an optimum is claimed within.
inline constexpr double kClaimGap = 1e-7;
QORDA_INTERNAL double claimRelativeGap(double userGap);

// x, a point of m whose integer columns are whole, with its continuous columns moved onto
// each linear and quadratic row it misses in the row's own units (the local solver's
// absolute tolerance lets a row of size 1e-3 stand broken by 1e-7 of itself, and a claim
// then lies below the optimum by what the miss buys), its integer columns held. True
// when x holds every such row, moved or not; false, x untouched, when no move holds them.
QORDA_INTERNAL bool wholePointOntoRows(const Model& m, std::vector<double>& x);

// The first integer column a node's box (lo, up) does not hold at one value; -1 when it
// holds them all. A node whose whole point is refused is split there when rounding moved
// no column the box leaves free.
QORDA_INTERNAL int firstUnheld(const Model& m, const std::vector<double>& lo, const std::vector<double>& up);

// Whether a node's box (lo, up) is one point. Its whole point refused (a row missed in
// its own units, which the local solver's absolute tolerance let it call feasible:
// 1E-7 * (2 - X1)^2 + (1 - 2 D)^2 <= 25 at X1 = 0, D = -2 is 25.0000004), the node has none.
QORDA_INTERNAL bool boxIsOnePoint(const Model& m, const std::vector<double>& lo, const std::vector<double>& up);

// A lower bound (minimisation sense) on a proven convex quadratic model over its column
// bounds (a node's box while the search holds it there): the Lagrangian bound at the
// point and multipliers (x, y) polished on their active rows and bounds. The local
// solver's point, off its rows by its tolerance, and its multipliers left the bound 6e-7
// of the value below a node's optimum, or gave none. -inf when the polish or the bound fails.
QORDA_INTERNAL double polishedBound(const Model& m, const std::vector<double>& x, const std::vector<double>& y);

// Whether an integer search's claim (status optimal, solution stored in m.sol) stands:
// its point holds every linear and quadratic row in the row's own units and each
// quadratic row as written, and its objective lies within the search's gap (absGap, or
// relGap of its own size) above its bound, minimisation sense. A claim that fails is
// kept as a feasible point, and the caller says why.
QORDA_INTERNAL bool wholeClaimStands(const Model& m, double absGap, double relGap);

}  // namespace qorda

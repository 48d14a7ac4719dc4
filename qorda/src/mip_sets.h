// Special ordered and cardinality sets in Cbc's search (see mip_sets.cpp): their
// branching objects, and the check of a solution against every set and semicontinuous
// column before it is reported.
#ifndef QORDA_MIP_SETS_H
#define QORDA_MIP_SETS_H

#include <vector>

#include <coin/CbcModel.hpp>
#include <coin/OsiSolverInterface.hpp>

#include "store.h"

namespace qorda {

// A member counts as nonzero above this magnitude. A member held at 0 by a branch is
// exactly 0; a switch column let through by the integrality tolerance leaves its member
// far above it.
constexpr double kSetNonzero = 1e-9;

// The switch columns of a cardinality set, one per member in member order (the binary z
// of lower * z <= x <= upper * z); empty for the other sets.
using SetSwitches = std::vector<std::vector<int>>;

// The on range of semicontinuous column k of the model (semiIndex order): [lower, upper],
// for an integer column rounded inwards to whole numbers (empty when none lies within).
struct SemiRange {
  double lower, upper;
};
SemiRange onRange(const Model& m, size_t k);

// Puts a branching object for every SOS1, SOS2 and cardinality set of the model (sets in
// model order, `switches` beside them) and for every semicontinuous column into the
// search.
void addSetObjects(const Model& m, const SetSwitches& switches, CbcModel& cbc);

// Whether x (the model's columns) keeps every set and semicontinuous column of the model:
// at most one member nonzero in an SOS1, at most two adjacent ones in an SOS2, exactly one
// member 1 and the others 0 in an SOS3, at most `card` nonzero in a cardinality set, a
// semicontinuous column 0 or within its range. `tolerance` is the slack allowed on a
// value that must be 1 or lie in a range.
bool setsHold(const Model& m, const double* x, double tolerance);

// Sets to 0 the set members and semicontinuous columns that count as zero.
void snapSetZeros(const Model& m, std::vector<double>& x);

// Rounds the bounds of the solver's integer columns inwards to whole numbers (within
// 1e-9 relative, at most 1e-6, of one, to it).
void roundIntegerBounds(OsiSolverInterface& s);

// Whether some integer column of the solver has a finite bound beyond 1e9 in magnitude.
// Cut generators complement columns by their bounds; near 1e12 a double's spacing is
// 1e-4, far above the integrality tolerance, and a mixed-integer rounding cut made so
// cut off the optimum (X integer in [0, 1e12], X + Y >= 3.7, Y <= 0.5: 5 for 4). Cuts are
// left out of searches over such columns.
bool integerBoundsBeyondCuts(const OsiSolverInterface& s);

// Bounds of every column of the solver implied by its rows in one pass of row activity
// bounds, met with the column's own bounds and widened outwards by their rounding;
// COIN_DBL_MAX where nothing bounds a column.
struct ImpliedBounds {
  std::vector<double> lower, upper;
};
ImpliedBounds rowImpliedBounds(const OsiSolverInterface& s);

}  // namespace qorda

#endif

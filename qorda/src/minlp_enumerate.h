// The exact test of the infeasible-set search for a small part of a nonlinear model:
// every point of its box tried; and the search for a point of a set about to be listed
// among random points of growing boxes (see minlp_enumerate.cpp).
#ifndef QORDA_MINLP_ENUMERATE_H
#define QORDA_MINLP_ENUMERATE_H

#include <vector>

#include "store.h"

namespace qorda {

enum class Enumerated {
  Point,      // some point keeps every row, set and semicontinuous column
  None,       // no point does: the part is infeasible
  TooMany,    // more points than the limit, or an integer column without bounds
  Undecided   // a column the rows or sets use takes a range of values, or no point
              // within the narrowed box
};

// Tries every point of the model's box when each column its rows or sets use takes
// finitely many values (an integer column within finite bounds, a fixed column, an SOS3
// member, 0 or the whole values of an integer semicontinuous column's range) and their
// number times the rows is at most `limit`; other columns are held at one value of their
// bounds. The box is first narrowed by what the rows imply (partBox). With `reach` above 0
// an integer column's open end is held within 2 reach of its other end (within reach of 0
// when both are open): a point found is a point, but finding none proves nothing. A row
// holds within 1e-6 of its right-hand side, relative to its size; a point where a row
// cannot be evaluated breaks it. The point found is given in `point` when asked for.
QORDA_INTERNAL Enumerated enumeratePoints(const Model& m, double limit, double reach = 0.0,
                                          std::vector<double>* point = nullptr);

// As enumeratePoints, for a part some of whose integer columns the rows leave open: every
// whole point of its bounded integer columns (at most 300 of them) is fixed in turn, and
// the part then enumerated over the box its rows leave the open columns (a product with
// a fixed column reads as a linear term, which bounds its other column). None only when
// every fixed point is shown to have none; Undecided when some open column stays open.
QORDA_INTERNAL Enumerated enumerateBySplitting(const Model& m, double limit);

// Looks for a point of the model among random points (always the same sequence) of
// growing boxes, where a bound's absence leaves too many points to try them all: each
// column drawn within its box as the rows narrow it (partBox), and within a scale of the
// box's value nearest 0, the scale doubling from 2 to 2^20; in each set a pattern it
// allows drawn (one SOS1 member, two neighbours of an SOS2, the cardinality's count of
// members, the SOS3 member at 1) and the members outside it at 0; a semicontinuous column
// at 0 or within its range. At most `limit` points times rows are tried. True with the
// point in x when one keeps every row (within the row tolerance), set and bound.
QORDA_INTERNAL bool randomPoint(const Model& m, double limit, std::vector<double>& x);

}  // namespace qorda

#endif

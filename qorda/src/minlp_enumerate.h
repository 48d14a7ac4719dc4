// The exact test of the infeasible-set search for a small part of a nonlinear model:
// every point of its box tried (see minlp_enumerate.cpp).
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

// Whether the model's arrays have the sizes its counts give and its sets and
// semicontinuous columns name columns of it (the enumeration reads nothing else).
QORDA_INTERNAL bool readable(const Model& m);
// Whether x keeps every row (within the row tolerance, relative to the right-hand side;
// a row that cannot be evaluated there is broken) and every set.
QORDA_INTERNAL bool keepsRowsAndSets(const Model& m, const std::vector<double>& x, const UserFn& user,
                                     Tape& tape);
// Whether x keeps every set and every row but at most one equality row: that row's index
// (-1 when every row holds) and value (its two sides' difference) in row and value.
QORDA_INTERNAL bool keepsAllButOneEquality(const Model& m, const std::vector<double>& x, const UserFn& user,
                                           Tape& tape, int& row, double& value);

}  // namespace qorda

#endif

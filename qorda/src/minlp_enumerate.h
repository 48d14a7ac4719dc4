// The exact test of the infeasible-set search for a small part of a nonlinear model:
// every point of its box tried (see minlp_enumerate.cpp).
#ifndef QORDA_MINLP_ENUMERATE_H
#define QORDA_MINLP_ENUMERATE_H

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
// bounds. The box is first narrowed by what the linear rows imply. With `reach` above 0
// an integer column's open end is held within 2 reach of its other end (within reach of 0
// when both are open): a point found is a point, but finding none proves nothing. A row
// holds within 1e-6 of its right-hand side, relative to its size; a point where a row
// cannot be evaluated breaks it.
QORDA_INTERNAL Enumerated enumeratePoints(const Model& m, double limit, double reach = 0.0);

}  // namespace qorda

#endif

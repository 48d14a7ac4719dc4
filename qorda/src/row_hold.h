// A point moved onto the rows it breaks as written: the least change that brings each
// such row to hold in double-double while the rows and bounds it meets
// stay met, stepping a column by whole units of its last place where the change is
// finer than its doubles (a point about a centre of 2e8 moves by 3e-8 at least).
#ifndef QORDA_ROW_HOLD_H
#define QORDA_ROW_HOLD_H

#include <vector>

#include "store.h"

namespace qorda {

// x moved until every row holds as written ('L' and 'G' rows on their side, 'E' rows
// within a 1e-8 share of their size); false, with x in some moved state, when
// a few Gauss-Newton steps do not get there or a row is not linear or quadratic.
QORDA_INTERNAL bool holdRowsAsWritten(const Model& m, std::vector<double>& x);

// Whether x holds every quadratic row as written in that sense.
QORDA_INTERNAL bool quadraticRowsHold(const Model& m, const std::vector<double>& x);

}  // namespace qorda

#endif

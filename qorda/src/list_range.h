// The range of an instruction list over a box of its columns, by the global solver's
// interval arithmetic: an enclosure of every value the list can take there. Internal
// to libqorda.
#ifndef QORDA_LIST_RANGE_H
#define QORDA_LIST_RANGE_H

#include <vector>

#include "eval.h"  // QORDA_INTERNAL

namespace qorda {

// lo and hi enclose the list's values for columns within [lower, upper] (bounds at or
// beyond 1e30 are infinite); either end may be infinite. False when the list holds a
// code the arithmetic does not follow (user functions, matrix rows, comparisons, the
// special and distribution functions), names a column outside the box or is
// malformed: then nothing is known of its range.
QORDA_INTERNAL bool listRange(const int* code, int length, const std::vector<double>& numbers,
                              const std::vector<double>& lower, const std::vector<double>& upper,
                              double& lo, double& hi);

}  // namespace qorda

#endif

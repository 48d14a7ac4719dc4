// The constant of a linear row folded from numbers that cancel: 0.3 - 0.1 - 0.2 is
// 5.6e-17 in doubles, and a row whose columns were all fixed by other rows (a stated
// total, a tree's balance) would read 0 = 5.6e-17 and be called infeasible.
#ifndef QORDA_ROW_CONSTANT_H
#define QORDA_ROW_CONSTANT_H

#include <vector>

#include "store.h"

namespace qorda {

// Sets the row's constant to 0 when it lies within the rounding of the numbers its list
// adds up (their sizes, carried through the list's sums, products and quotients). A list
// that is not linear is left as it is.
void settleCancelledConstant(const int* code, int length, const std::vector<double>& numbers,
                             RowParts& row);

}  // namespace qorda

#endif

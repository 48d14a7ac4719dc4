// Kinks of the model's terms that a local solve stops short of: the values where a term
// read by a nonlinear operation vanishes (X - 3 beneath a square root or a square) and a
// column's finite bounds. A hub whose optimum sits on a customer is left by the local
// solves 1e-11 off it, where the distance's row holds only to its rounding and the
// objective lies 1e-6 of its size above the optimum; the point moved onto the kink holds
// every row exactly. Internal to libqorda.
#ifndef QORDA_GOP_SNAP_H
#define QORDA_GOP_SNAP_H

#include <vector>

#include "store.h"

namespace qorda::gop {

// Per column of the model, the values where an operand of a nonlinear operation (in a
// row or the objective) that is affine in that column alone vanishes, the vertex of a
// quadratic row's square of it, and its finite bounds; a column read only linearly
// (nonlinear[j] == 0) has its bounds alone, an integer column none.
QORDA_INTERNAL std::vector<std::vector<double>> kinkValues(const Model& m, const std::vector<char>& nonlinear,
                                                         const std::vector<char>& integer);

// x with each column within share of its own size (size[j], at least the kink's
// magnitude) of one of its kinks moved onto the nearest; moved[j] says which were. False
// when none was.
QORDA_INTERNAL bool snapToKinks(const std::vector<std::vector<double>>& kinks, const std::vector<double>& size,
                                double share, std::vector<double>& x, std::vector<char>& moved);

// Each equality row x misses is met by secant steps along a column it alone reads (not
// held, not integer): a distance D = @SQRT(..) whose hub was moved onto a customer gets
// its new length. Rows are met within rounding of their own terms; false when one is not.
QORDA_INTERNAL bool settleLoneColumns(const Model& m, const std::vector<char>& held, std::vector<double>& x);

}  // namespace qorda::gop

#endif

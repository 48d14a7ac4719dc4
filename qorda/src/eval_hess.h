// Sparse second derivatives of instruction lists found from the list alone: the pairs
// of columns its Hessian may hold, and whether that Hessian is the same at every point.
#ifndef QORDA_EVAL_HESS_H
#define QORDA_EVAL_HESS_H

#include <utility>
#include <vector>

#include "eval.h"

namespace qorda {

// The lower triangle (first >= second) of the pairs of columns that meet in a nonlinear
// operation of code[0, length): the factors of a product, a quotient's divisor with
// itself and its dividend, any two values of another function. Every entry that
// Tape::hessianEntries can give lies in it. Sorted, each pair once. 0, or 2008 for a
// malformed list.
QORDA_INTERNAL int hessianPattern(const int* code, int length,
                                  std::vector<std::pair<int, int>>& pairs);

// Whether code[0, length) is a polynomial of degree two at most in its columns (sums,
// products, quotients by constants, whole powers), so that its Hessian is constant.
QORDA_INTERNAL bool constantHessian(const int* code, int length,
                                    const std::vector<double>& numbers);

// Whether code[0, length) is a quadratic already expanded: a sum of numbers, columns
// and products of two columns, each times numbers (a number may multiply a sum too),
// with no product or power of a sum. Such a list computes what its analysed linear and
// quadratic parts compute, but for the order of the additions; a square of a sum
// ((X - 1e6)^2) does not, its parts cancelling where the list does not.
QORDA_INTERNAL bool expandedForm(const int* code, int length, const std::vector<double>& numbers);

}  // namespace qorda

#endif

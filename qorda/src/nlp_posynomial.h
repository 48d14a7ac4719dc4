// Geometric programs written with powers: a model whose objective (minimised) is a sum of
// positive multiples of products of real powers of columns, and whose rows say such a
// sum is at most one such product (or two products are equal), over columns that are
// positive. In the columns' logarithms u = ln x each product is exp(ln c + a.u), the
// objective a sum of exponentials of affine forms and each row a log-sum-exp at most 0:
// convex, so the local solver's answer there is proven by the bounds of convex models.
// Internal to libqorda.
#ifndef QORDA_NLP_POSYNOMIAL_H
#define QORDA_NLP_POSYNOMIAL_H

#include <functional>
#include <utility>
#include <vector>

#include "store.h"

namespace qorda {

// c * prod x_j^a_j, its powers sorted by column, none of them 0.
struct Monomial {
  double coef = 0.0;
  std::vector<std::pair<int, double>> powers;
};

// A list read as a signed sum of monomials, like terms merged and zero ones dropped, and
// the columns it cannot be evaluated at 0 in (divided by, or under a negative power).
struct Posynomial {
  std::vector<Monomial> terms;
  std::vector<int> poles;  // sorted, unique
};

// Whether code[0, length) (numbers as the model's) is a sum of such products: sums,
// differences, negations, products, quotients by one product, and real powers of one
// positive product. False for anything else, or past a few thousand terms.
QORDA_INTERNAL bool readPosynomial(const int* code, int length, const std::vector<double>& numbers,
                                   Posynomial& out);

// A row as a geometric program's row, ln(sum_k c_k x^a_k) <= 0 (or = 0 for a linear
// one): the terms over the single product on the other side, and that product. sign is
// the row's list per unit of (sum - product): +1, or -1 for a '>=' row.
struct GpRow {
  std::vector<Monomial> ratio;
  Monomial side;
  double sign = 1.0;
  bool trivial = false;  // no term left of the product: holds at every positive point
  bool equation = false;
};

// Whether a row of type 'L', 'G' or 'E' whose list reads as p is such a row.
QORDA_INTERNAL bool gpRowOf(const Posynomial& p, char type, GpRow& out);

// The model solved as a geometric program in the logarithms of its columns by solve (its
// second argument: whether the rewritten model is proven convex), and the answer taken
// back into m's columns and checked there: an optimum claimed in the logarithms stands
// only where m's rows hold at the point in their own size. rc is the solve's result and
// status the status it ends with. False, with nothing done, when m is no such program.
QORDA_INTERNAL bool solvePosynomial(Model& m, int& rc, int& status, const std::function<int(Model&, bool)>& solve);

}  // namespace qorda

#endif

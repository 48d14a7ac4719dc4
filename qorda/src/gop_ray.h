// Unboundedness of the global solver's model along a linear ray: from a point holding
// every row, a column without a finite bound on one side, read linearly wherever it is
// read, moved that way without end. Internal to libqorda.
#ifndef QORDA_GOP_RAY_H
#define QORDA_GOP_RAY_H

#include <vector>

#include "gop.h"

namespace qorda::gop {

// The rate at which the value of e changes with column j, when e reads j only through
// sums, differences, negations and products and quotients with numbers: rate and the
// sum of the sizes of the terms it adds up (0 when e does not read j). False when e
// reads j beneath any other operation.
QORDA_INTERNAL bool linearRate(const Expr& e, int j, double& rate, double& size);

// True when the model is unbounded along a ray from base, a point holding every row:
// a column j with no finite bound in box on one side, whose moving that way makes the
// objective fall (minimisation sense) at a rate clear of rounding, read linearly by
// every row that reads it, each of which it moves into the row's range or not at all
// (no equality row reads it). Every point of the ray then holds every row, an integer
// column moving by whole steps; x and value (the model's sense) are a point far along
// it and its objective.
QORDA_INTERNAL bool linearRay(const Problem& p, const Box& box, const std::vector<double>& base,
                              std::vector<double>& x, double& value);

}  // namespace qorda::gop

#endif

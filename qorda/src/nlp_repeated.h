// Repeated columns of a linear program held at one value each before it is solved.
#ifndef QORDA_NLP_REPEATED_H
#define QORDA_NLP_REPEATED_H

#include <vector>

#include "store.h"

class CoinPackedMatrix;

namespace qorda {

// Each continuous column of the linear model m that repeats a free continuous column
// (the same rows, each coefficient and its objective coefficient the same multiple of
// that column's) is held at the point of its bounds nearest 0: the free column moves
// every row and the objective as the pair did, so the model keeps its points' images and
// its optimum, and the reduced costs prove it as before (the held column's is the same
// multiple of the free one's). Left free, such a pair is a flat direction the simplex
// drifts along: an intercept entered twice in an L1 fit in units of 1e6 ended at +-7e11
// in the two copies, its rows then held only to their rounding there, and an optimum 50%
// high was claimed. Returns the count held; a model with a nonlinear or quadratic part is
// left as it is (0).
int holdRepeatedColumns(Model& m);

// The same on the arrays of a linear program about to be solved (a column-ordered
// matrix, the objective's coefficients, each column's type): the held columns' bounds
// in lo and up, the model itself untouched. A user's own LP of an L1 fit with the
// intercept entered twice drifted to +-8e15 in the two copies and was claimed 4.8%
// above its optimum.
int holdRepeatedColumns(const CoinPackedMatrix& matrix, const std::vector<double>& obj,
                        const std::vector<char>& varType, std::vector<double>& lo, std::vector<double>& up);

}  // namespace qorda

#endif

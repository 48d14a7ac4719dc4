// Free columns of a nonlinear model that copy another one in its linear parts, held at 0.
#ifndef QORDA_NLP_SCALED_COPIES_H
#define QORDA_NLP_SCALED_COPIES_H

#include <vector>

#include "eval.h"
#include "store.h"

namespace qorda {

// Each free continuous column that only linear parts read (no product, square or
// function of it anywhere) and whose coefficients, objective included, are one multiple
// of another such free column's, to 1e-12 of their sizes (a regressor entered again in
// units of 1e-6), is held at 0 in lo and up: the other column moves every row and the
// objective as the pair did, so the model keeps its points' images and its optimum.
// Left free, the pair is a flat direction a local solve drifts along: a Huber fit's
// copies ran to -4e20 and 4e26, where their terms' rounding alone missed the residual
// rows by 1e5, and the fit was claimed 3.2 times its optimum. Of each pair the column
// with the larger coefficients stays free. Returns the count held.
QORDA_INTERNAL int holdScaledCopies(const Model& m, std::vector<double>& lo, std::vector<double>& up);

}  // namespace qorda

#endif

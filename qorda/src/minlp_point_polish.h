// The continuous columns of an integer search's whole point solved anew with its integer
// columns held (minlp_point_polish.cpp). Internal to libqorda.
#pragma once

#include <vector>

#include "store.h"

namespace qorda {

// The model with its integer columns held at x's whole values, the rows that then read
// one continuous column turned into its bounds, solved from x: proven where the held
// model is convex quadratic (its held columns read as numbers), locally otherwise. True,
// with the point in x and its objective (the model's sense) in value, when the solve
// ended at an optimum (proven or local) holding its rows; false, x untouched, otherwise.
// `proven` tells which of the two it was.
QORDA_INTERNAL bool polishWholePoint(Model& m, std::vector<double>& x, double& value, bool& proven);

}  // namespace qorda

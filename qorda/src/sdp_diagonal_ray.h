// Rays of a semidefinite model along which every matrix moves on its diagonal only, up:
// proposed by an LP over the rows' rates, proven in exact rational arithmetic on the
// model's own coefficients. Internal to libqorda.
#ifndef QORDA_SDP_DIAGONAL_RAY_H
#define QORDA_SDP_DIAGONAL_RAY_H

#include <vector>

#include "store.h"

namespace qorda {

// A direction d of the model's columns, proven exactly: the objective falls along it
// (minimising sense), every linear row keeps its rate of its sign (0 for an equality),
// no finite bound is crossed, no column of a quadratic term or of an off-diagonal matrix
// place moves, and each matrix moves by a diagonal of entries >= 0 (so stays in its
// cone). Integer columns move by whole steps (d scaled by the least common multiple of
// their steps' denominators). It may mix any number of columns: M11 = 1E3 X + 1E3 Y
// with X, Y falling in the objective gives X = 1, Y = 0, M11 = 1000. False when the
// LP finds no falling direction, no reading of it is exact, or the model has parts the
// rates do not read (nonlinear rows, sets, semicontinuous columns: the caller checks).
bool diagonalRay(const Model& m, std::vector<double>& step);

}  // namespace qorda

#endif

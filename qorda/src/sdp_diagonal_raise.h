// A claimed point whose matrix misses the cone by rounding, repaired by raising one of
// its diagonal entries (sdp_diagonal_raise.cpp). Internal to libqorda.
#ifndef QORDA_SDP_DIAGONAL_RAISE_H
#define QORDA_SDP_DIAGONAL_RAISE_H

#include <vector>

#include "sdp.h"

namespace qorda {

// x with each @POSD matrix that fails the test held (test(row, x) false) moved into the
// cone by raising one diagonal entry: its column, and the one other column of each
// linear equality row that holds it (in no matrix and no other equality row), moved so
// that those rows keep their value; inside [lo, up]. Of the diagonal places that
// repair a matrix, the one that raises the objective (minimising sense) least; where
// none does, a step along its least eigenvalue's gradient (stepIntoCone). False
// when some matrix is left failing (the others repaired all the same). The caller
// checks every row again.
// Only a matrix that repairable passes is moved: one whose miss is rounding, not a
// point the solver left short of its optimum. With floor above 0 the raise is measured
// in units of the matrix's diagonal (each entry at least floor of the largest), else in
// the matrix's own numbers.
using MatrixTest = bool (*)(const PosdRow&, const std::vector<double>&);
bool raiseMatrixDiagonals(const Model& m, const std::vector<double>& lo,
                          const std::vector<double>& up, std::vector<double>& x, MatrixTest test,
                          MatrixTest repairable, double floor = 0.0);

}  // namespace qorda

#endif

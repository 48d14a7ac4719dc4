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
// repair a matrix, the one that raises the objective (minimising sense) least. False,
// x unchanged, when some matrix has no such repair. The caller checks every row again.
bool raiseMatrixDiagonals(const Model& m, const std::vector<double>& lo,
                          const std::vector<double>& up, std::vector<double>& x,
                          bool (*test)(const PosdRow&, const std::vector<double>&));

}  // namespace qorda

#endif

// Quadratic rows about a far centre ((X - 1E6)^2 + (Y - 1E-4)^2 <= 1E-12) solved in
// columns moved to that centre, where the rows read as small squares instead of terms of
// 1e12 whose rounding swallows the row's side.
#ifndef QORDA_NLP_CENTRE_H
#define QORDA_NLP_CENTRE_H

#include <functional>
#include <vector>

#include "store.h"

namespace qorda {

// The centre each continuous column is moved to (0: not moved): where a quadratic row
// with a constant squares the column alone, -b / 2a of its terms a x^2 + b x, when the
// rows that do so agree on it. Empty when no column is moved.
QORDA_INTERNAL std::vector<double> rowCentres(const Model& m);

// How a copy's columns and rows are moved: the model's column j is shift_j + scale_j u_j
// for the copy's u_j, and the copy's row i is the model's times weight_i (scales and
// weights powers of 2, so that only the shift rounds).
struct CentreMoves {
  std::vector<double> shift, scale, weight;
};

// m's rows and objective read in columns moved by mv.shift (x = shift + scale u): each
// push of a moved column followed by its scale, shift and their operations, the bounds
// and start moved; mv's scales and weights are set for columns that centred rows hold
// within a small radius. False when a list does not read or the copy does not analyse.
QORDA_INTERNAL bool centredCopy(const Model& m, CentreMoves& mv, Model& out);

// A continuous model whose quadratic rows lose their side to the rounding of their
// expanded constant (the constant moved to the centres, not 0, is below a millionth of it) is
// solved by solve in the moved columns, and the solution mapped back; the point's rows,
// infeasibility and objective are then the model's own lists' values. False, with
// nothing done, for any other model, and for a copy being solved so.
QORDA_INTERNAL bool solveCentred(Model& m, bool proven, int& rc,
                                 const std::function<int(Model&, bool)>& solve);

}  // namespace qorda

#endif

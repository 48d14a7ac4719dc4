// Integer columns of a semidefinite model that the objective does not read: at a
// node's point they may move to whole values wherever every row still holds as well as
// it did, the objective unchanged. Internal to libqorda.
#ifndef QORDA_SDP_IDLE_H
#define QORDA_SDP_IDLE_H

#include <vector>

#include "store.h"

namespace qorda {

// Per column, 1 for an integer column the objective does not read and that no equality
// row, matrix, quadratic or nonlinear part reads: only linear inequality rows (none
// where the model has sets or semicontinuous columns, whose rules a move could break).
std::vector<char> looseIntegers(const Model& m);

// Each fractional loose column of x set to the whole value within [lo, up] nearest its
// own, else to the other one beside it, where no row it is in then misses its side by
// more than it did (an exact test of signs on each row's own value): the solver leaves
// a column that only a slack row reads at the centre of its range (-3.95 in [-5, 5]),
// and the search would branch on it node after node, each node a run of its own that
// may stall short of the optimum the first one proved. The objective does not change.
void wholeLooseColumns(const Model& m, const std::vector<char>& loose, const std::vector<double>& lo,
                       const std::vector<double>& up, std::vector<double>& x);

}  // namespace qorda

#endif

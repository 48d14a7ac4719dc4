// Rows that define a column as a root (D = @SQRT((X - A)^2 + (Y - B)^2), a distance
// read by other rows and the objective) solved with each such row relaxed to
// D >= root: a model the relaxation makes convex is proven there, and its optimum,
// with every such column brought down onto its root, is the model's own. Internal to
// libqorda.
#ifndef QORDA_NLP_NORM_ROWS_H
#define QORDA_NLP_NORM_ROWS_H

#include <functional>
#include <vector>

#include "store.h"

namespace qorda {

// One row col - root = 0 (or root - col = 0) of a model.
struct RootRow {
  int row = -1, col = -1;
  bool colFirst = true;
};

// The equality rows of m that set a column to a root of columns other than itself.
QORDA_INTERNAL std::vector<RootRow> rootRows(const Model& m);

// m solved by solve (its second argument: whether the copy is proven convex) with its
// root rows relaxed to col >= root, where that makes the model convex; its solution is
// taken back with each such column set to its root when m's rows then hold and its
// objective is no higher. rc gets the solve's result; status is the one solve sets. False, with
// m's solution untouched, for any other model and for an optimum that does not come
// back so (the model is then solved as written).
QORDA_INTERNAL bool solveRootRowsRelaxed(Model& m, int& rc, int& status,
                                         const std::function<int(Model&, bool)>& solve);

}  // namespace qorda

#endif

// Semidefinite models: rows that hold a @POSD matrix of columns (instruction 1174), the
// models made of them and linear or convex quadratic rows, and their solve by the
// semidefinite solver module. Internal to libqorda.
#ifndef QORDA_SDP_H
#define QORDA_SDP_H

#include <vector>

#include "nlp.h"
#include "store.h"

namespace qorda {

// One @POSD row: the matrix dimension and, per stored element, its column and its
// 0-based place (row >= column as the generator writes them; either triangle is taken).
struct PosdRow {
  int n = 0;
  std::vector<int> cols, r, c;
};

// Whether row i is a well-formed @POSD row; its matrix in out when asked.
bool posdRowOf(const Model& m, int i, PosdRow* out = nullptr);
int posdRowCount(const Model& m);
// Some row's list holds the @POSD instruction (well formed or not).
bool mentionsPosd(const Model& m);

// What keeps a model with @POSD rows from the semidefinite solver, with errorRow naming
// the row (-1 the objective): QORDA_ERR_SDP_ROW for a row or objective that is
// neither linear nor quadratic (or a malformed @POSD list), QORDA_ERR_NOT_CONVEX for a
// quadratic part that is not convex in its sense; QORDA_OK otherwise.
int checkSdpModel(Model& m);

// The model over the column box [lo, up] solved by the semidefinite solver: statuses 1
// (optimal), 3 (infeasible) and 4 (unbounded) each on a proof, 5 or 12 with code 2019
// when the solver stopped without one (numerical trouble, or its own iteration cap) or
// 2016 at the caller's iteration limit. Values, duals, reduced costs and slacks in the model's sense as for the LP.
void solveSdpRelaxation(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                        NlpOutcome& out);

// The model over [lo, up] as the continuous solve takes it: a run short of its proof by
// no more than the last claim's share keeps its point (status 5, code 0), the best point
// of the runs without a proof is kept. Not stored.
void solveSdpAsModel(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     NlpOutcome& out);

// The continuous model (integer restrictions ignored), stored as the LP solution.
int solveSdp(Model& m, int& status);
// Integer columns by the branch and bound of the nonlinear search over semidefinite
// relaxations.
int solveSdpMip(Model& m, int& status);

}  // namespace qorda

#endif

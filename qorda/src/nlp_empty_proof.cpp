// The proof that a linear model of the nonlinear path has no point. Clp's verdict alone
// is none: on a feasible QCQP with columns of 1e-6..1e6, the LP of its linear row and
// nine rounds of tangent cuts (all of which the point X = (2e-6, 1e6, -1, -1e-6) keeps)
// was "infeasible", and so was the feasibility LP of a least-squares fit whose residuals
// sum to 0 in a row written in 1e7 units. Only a Farkas ray checked on the rows as
// written stands as a proof.
#include "nlp_empty_proof.h"

#include <coin/ClpSimplex.hpp>

#include "coin_glue.h"
#include "lp_verdict.h"

namespace qorda {

bool noPointProven(const Model& lp) {
  LpArrays a;
  if (buildLpArrays(lp, a) != QORDA_OK) return false;
  ClpSimplex copy;
  copy.setLogLevel(0);
  copy.loadProblem(a.matrix, a.collb.data(), a.colub.data(), a.obj.data(), a.rowlb.data(),
                   a.rowub.data());
  solveFeasibility(copy);
  if (copy.problemStatus() != 1) return false;
  double* ray = copy.infeasibilityRay();
  if (ray == nullptr) return false;
  std::vector<double> y(ray, ray + copy.numberRows());
  delete[] ray;
  const LpView view{copy.matrix(), copy.getObjCoefficients(), 1.0, copy.columnLower(),
                    copy.columnUpper(), copy.rowLower(), copy.rowUpper()};
  return farkasHolds(view, y);
}

}  // namespace qorda

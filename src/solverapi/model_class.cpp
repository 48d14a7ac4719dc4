// The model class revision: a quadratic model may turn out, in the solver
// library's view, to be a cone program, a general nonlinear one, or proven convex.
#include "solverapi/model_class.h"

#include "base/envstate.h"
#include "solverapi/qapicov.h"
#include "solverapi/solve_view.h"

namespace zolma {

namespace {

constexpr int kInfoModelType = 12006, kInfoIntegers = 11013, kInfoBinaries = 11014;

// One row of the revision table: library type, class, pure integer class (0: the
// same), whether the type means proven convex.
struct ClassRevision {
  int libraryType;
  int mixedClass;
  int pureClass;
  bool convex;
};

constexpr ClassRevision kRevisions[] = {
    {12, 10, 0, false},  // SOCP
    {17, 12, 11, false},  // MISOCP, PISOCP
    {11, 4, 0, false},   // QP
    {20, 4, 0, true},    // QP proven convex
    {16, 6, 5, false},   // MIQP, PIQP
    {22, 6, 5, true},    // MIQP, PIQP proven convex
    {14, 7, 0, false},   // NLP
    {21, 7, 0, false},
    {19, 9, 8, false},   // MINLP, PINLP
    {23, 9, 8, false},
};

}  // namespace

bool ispure_(EnvState& st, int& status) {
  void* const& m = st.solver.handles.model;
  int integers = 0, binaries = 0;
  status = _FKXGETINFOI(m, kInfoIntegers, integers);
  if (status == 0) status = _FKXGETINFOI(m, kInfoBinaries, binaries);
  int n = 0, rows = 0, a = 0, q = 0, c = 0, nl = 0, nlo = 0, vl = 0, cl = 0, ni = 0;
  if (status == 0) status = _FKXGETDIMENSIONS(m, n, rows, a, q, c, nl, nlo, vl, cl, ni);
  if (status != 0) return false;
  return static_cast<std::int64_t>(integers) + binaries >= n;
}

int checkforsocpandqpandnlp_(EnvState& st) {
  SolverState& sv = st.solver;
  if (solveview::figures(st).quadraticCount == 0) return 0;
  int type = 0;
  int rc = _FKXGETINFOI(sv.handles.model, kInfoModelType, type);
  if (rc != 0) {
    solveview::setCallName(st, "KXgetInfo");
    return rc;
  }
  for (const ClassRevision& r : kRevisions) {
    if (r.libraryType != type) continue;
    sv.modelClass = r.mixedClass;
    if (r.convex) sv.convexProvenFlag = kTrue;
    if (r.pureClass != 0) {
      const bool pure = ispure_(st, rc);
      if (rc != 0) {
        solveview::setCallName(st, "KXgetInfo");
        return rc;
      }
      if (pure) sv.modelClass = r.pureClass;
    }
    break;
  }
  sv.status.ints[14] = sv.modelClass;
  return 0;
}

}  // namespace zolma

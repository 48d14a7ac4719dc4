// The single optimization call chosen by model class, the stop flags of a solve,
// and the small helpers of the solve step: the library error report and the
// status word.
#include <algorithm>

#include "base/envstate.h"
#include "services/hooks.h"
#include "core/messages.h"
#include "solverapi/model_class.h"
#include "solverapi/param_pass.h"
#include "solverapi/qapicov.h"
#include "solve/solve_entry.h"
#include "solve/solve_internal.h"
#include "solverapi/solve_view.h"

namespace zolma {

namespace solveview {

// Blanks the whole field first, so the tail of a longer earlier name cannot remain; a name longer
// than the field is cut.
void setCallName(EnvState& st, std::string_view name) {
  st.err.t2.fill(' ');
  std::copy_n(name.begin(), std::min(name.size(), st.err.t2.size()), st.err.t2.begin());
}

void libraryError(Workspace& ws, EnvState& st, int code, std::string_view name) {
  st.err.i[0] = code;
  setCallName(st, name);
  errmsh_(&ws, st, 191);
}

// Keeps both copies of the status equal; solveFailed later overrides statusWord alone, with 11,
// after a numerical error.
void setStatusWord(EnvState& st, int status) {
  st.solver.statusWord = status;
  st.text.modelStatus = status;
}

}  // namespace solveview

namespace {

constexpr int kNotConvex = 2018;

// Quadratic and conic model classes, or a model with quadratic terms when no
// class was recorded.
bool quadraticClass(const EnvState& st) {
  // A recorded class decides alone: class 1 with 3 quadratic terms gives false, class 0 with the
  // same 3 gives true.
  const int c = st.solver.modelClass;
  if ((c >= 4 && c <= 6) || (c >= 10 && c <= 12)) return true;
  return c == 0 && st.gen.scalar.figures.quadraticCount > 0;
}

int quadraticSolve(EnvState& st, void* const& model, int method, int& status) {
  const int c = _FKXCHECKCONVEXITY(model);
  if (c == 0) {
    st.solver.convexProvenFlag = kTrue;
  } else if (c != kNotConvex) {
    // Any code but 0 and 2018 ends the solve here, with status still at the caller's 12.
    return c;
  }
  const bool integer = solvedByBranching(st.gen.scalar.figures);
  // The ordinary solvers get only a model found convex and without POSD entries. If they still
  // answer 2018, control falls through to the quadratic call below.
  if (c == 0 && st.comp.posdCount < 1) {
    const int rc = integer ? _FKXSOLVEMIP(model, status) : _FKXOPTIMIZE(model, method, status);
    if (rc != kNotConvex) return rc;
  }
  const int rc = _FKXOPTIMIZEQP(model, status);
  // After a successful solve the class revision's code becomes the result, so a failed revision
  // counts as a failed solve.
  return rc == 0 ? checkforsocpandqpandnlp_(st) : rc;
}

// Setting -1 passes unchanged, 1 is replaced by the stored block count, and another value, say 4,
// is itself the count.
int blockCountArgument(const EnvState& st) {
  const int b = st.params.bnpblk;
  if (b == -1) return -1;
  return b == 1 ? st.solver.blockCount : b;
}

}  // namespace

int fkxoptimize2_(EnvState& st, void* const& model, int method, int& status) {
  if (st.core.traceLevel >= 1) _FKXWRITEMODELPARAMETER(model, "ZOLMA.PAR");
  status = 12;
  st.solver.convexProvenFlag = 0;
  if (quadraticClass(st)) return quadraticSolve(st, model, method, status);
  if (!solvedByBranching(st.gen.scalar.figures)) {
    // racesolve_ makes this same pass once before its threads start, as its slots bypass this
    // function.
    if (st.params.mtmode == 2 && st.solver.modelClass == 1) passparamstoapi_(st);
    return _FKXOPTIMIZE(model, method, status);
  }
  if (st.solver.solverKind != 7) return _FKXSOLVEMIP(model, status);
  int unused = 0;
  const int rc = _FKXSOLVEMIPBNP(model, blockCountArgument(st), unused);
  // The status comes from a separate query; if that fails, 12 is put back while the solve still
  // returns 0.
  if (rc == 0 && _FKXGETINFOI(model, QORDA_INFO_LP_STATUS, status) != 0) status = 12;
  return rc;
}

void clearinterrupts_(EnvState& st) {
  setfeintflag_(st, 0);
  st.solver.status.ints[0] = 0;
  st.solver.raceStopFlag = 0;
  st.solver.interruptCause = 0;
}

// Only raises the flag; solveit_ lowers it before the next solve.
void interruptsolvers_(EnvState& st) { st.solver.raceStopFlag = 1; }

void filloutd_(double* d, std::int64_t count, double value) {
  for (std::int64_t k = 0; k < count; ++k) d[k] = value;
}

int interruptMessage(int cause) {
  switch (cause) {
    case 1: return 73;
    case 2: return 90;
    case 3: return 109;
    // reportCause takes the negative value as nothing to print.
    default: return -1;
  }
}

}  // namespace zolma

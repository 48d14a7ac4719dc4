// The solving calls, callback registration and callback information, and the solution
// fetches with their availability rules.
#include <algorithm>
#include <chrono>
#include <cstring>

#include "bnp.h"
#include "claim_rows.h"
#include "gop.h"
#include "guarded.h"
#include "lp_rows_limit.h"
#include "minlp_stop.h"
#include "mip_objective_scale.h"
#include "nlp.h"
#include "nlp_centre.h"
#include "nlp_posynomial.h"
#include "row_proofs.h"
#include "row_written.h"
#include "sdp.h"
#include "store.h"
#include "trust_region.h"

using namespace qorda;

namespace {

// A solved status (optimal, local optimum or near optimal) gives the multipliers of a KKT
// point.
bool lpSolved(const Model& m) {
  return m.sol.haveLp && (solvedStatus(m.sol.lpStatus) || m.sol.lpStatus == QORDA_STATUS_FEASIBLE);
}

bool lpOptimal(const Model& m) { return m.sol.haveLp && solvedStatus(m.sol.lpStatus); }

bool hasIntegers(const Model& m) { return integerCount(m) > 0; }

// A loaded linear model goes to Clp or Cbc, which stop the process on numbers too large.
bool linearPath(Model& m, int& rc) {
  if (m.loaded && !modelLinear(m)) return false;
  rc = m.loaded ? checkLinearSolverNumbers(m) : QORDA_OK;
  return true;
}

// A model with @POSD rows goes to the semidefinite solver, whatever the call: by branch
// and bound over its relaxations when it has integer columns or sets.
bool semidefinitePath(Model& m, int& status, int& rc) {
  if (!m.loaded || !mentionsPosd(m)) return false;
  rc = needsBranching(m) ? solveSdpMip(m, status) : solveSdp(m, status);
  return true;
}

// A model with an integer column whose bounds hold no whole number has no point: it is
// infeasible before any search (the searches would round the bounds past each other and
// some then report a point outside them).
bool emptyIntegerRange(Model& m, int& status) {
  if (!m.loaded || emptyIntegerColumn(m) < 0) return false;
  clearSolution(m);
  status = m.sol.mipStatus = m.progress.status = QORDA_STATUS_INFEASIBLE;
  // The caller hears of the answer (no node searched) as at the end of a search.
  if (m.cb.progress) m.cb.progress(m.self, QORDA_LOC_MIP, m.cb.progressData);
  return true;
}

// KXoptimize: simplex or barrier for linear models, the interior-point method otherwise;
// a quadratic model must first be proven convex.
int optimizeModel(Model& m, int method, int& status) {
  if (int rc = 0; semidefinitePath(m, status, rc)) return rc;
  if (int rc = 0; linearizedUsable(m) && solveLinearized(m, status, rc)) return rc;
  const RowsWithinLimit within(m);
  if (int rc = 0; linearPath(m, rc))
    return rc != QORDA_OK ? rc : checkRelaxedRows(m, solveLp(m, method, status), status);
  if (method < QORDA_METHOD_AUTO || method > QORDA_METHOD_BARRIER) return QORDA_ERR_BAD_ARGUMENT;
  if (modelQuadratic(m)) {
    int rc = checkConvexity(m);
    if (rc != QORDA_OK) return rc;
    return solveNlp(m, true, status);
  }
  return solveNlp(m, checkConvexity(m) == QORDA_OK, status);
}

int solveMipModel(Model& m, int& status) {
  if (emptyIntegerRange(m, status)) return QORDA_OK;
  if (int rc = 0; semidefinitePath(m, status, rc)) return rc;
  if (int rc = 0; linearizedUsable(m) && solveLinearized(m, status, rc)) return rc;
  const RowsWithinLimit within(m);
  if (int rc = 0; linearPath(m, rc))
    return rc != QORDA_OK ? rc : checkRelaxedRows(m, solveMip(m, status), status);
  int rc = checkConvexity(m);
  if (rc != QORDA_OK && modelQuadratic(m)) return rc;
  return solveMinlpSayingWhy(m, rc == QORDA_OK, status);
}

// KXsolveMipBnp: branch-and-price where the model and its block structure allow it,
// else the ordinary integer search. The time limit holds for both together: a search
// after a branch-and-price that gave up gets the seconds left (wall seconds, as both
// count them), fractions included, and none when nothing is left.
int solveMipBnpModel(Model& m, int blocks, int& status) {
  int rc = QORDA_OK;
  if (emptyIntegerRange(m, status)) return QORDA_OK;
  const auto start = std::chrono::steady_clock::now();
  if (tryBranchAndPrice(m, blocks, status, rc)) return rc;
  const double limit = paramDouble(m, QORDA_PAR_MIP_TIMLIM, -1.0);
  if (limit < 0.0) return solveMipModel(m, status);
  const double left =
      limit - std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (left <= 0.0) {
    status = m.sol.mipStatus = m.progress.status = QORDA_STATUS_UNKNOWN2;
    return QORDA_ERR_TIME_LIMIT;
  }
  struct Restore {
    Model& m;
    ParamMap saved;
    ~Restore() { m.params = std::move(saved); }
  } restore{m, m.params};
  setParam(m.params, QORDA_PAR_MIP_TIMLIM, false, 0, left);
  return solveMipModel(m, status);
}

// Convex for the solves that prove optima: proven convex, or a continuous cone program
// (its optimum is global; an integer one is searched with local statuses, since a node
// that looks infeasible to the local solver proves nothing about a cone).
bool provenConvex(Model& m) {
  return checkConvexity(m) == QORDA_OK || (m.convexity == 3 && !hasIntegers(m));
}

// KXoptimizeQP: solves whatever the model is, reporting local statuses without a proof.
int optimizeQp(Model& m, int& status) {
  if (needsBranching(m) && emptyIntegerRange(m, status)) return QORDA_OK;
  if (int rc = 0; semidefinitePath(m, status, rc)) return rc;
  if (int rc = 0; linearizedUsable(m) && solveLinearized(m, status, rc)) return rc;
  const RowsWithinLimit within(m);
  if (int rc = 0; linearPath(m, rc)) {
    if (rc != QORDA_OK) return rc;
    rc = needsBranching(m) ? solveMip(m, status) : solveLp(m, QORDA_METHOD_AUTO, status);
    return checkRelaxedRows(m, rc, status);
  }
  const bool proven = provenConvex(m);
  return needsBranching(m) ? solveMinlpSayingWhy(m, proven, status) : solveNlp(m, proven, status);
}

// A model convex by rules is solved as convex first (one with integer columns by a
// search whose nodes are bounded by their tangents): an optimum claimed by its bound
// (or another proof, or the caller's stop) is the answer. Else the global search,
// which may prove its optimum, follows; when it cannot search the model the local
// answer stays.
int solveConvexByRules(Model& m, int& status) {
  const int rc = needsBranching(m) ? solveMinlpSayingWhy(m, true, status) : solveNlp(m, true, status, true);
  if (rc == QORDA_ERR_INTERRUPTED || status == QORDA_STATUS_OPTIMAL || status == QORDA_STATUS_UNBOUNDED ||
      status == QORDA_STATUS_INFEASIBLE)
    return rc;
  const int local = status;
  if (int searched = 0; gop::solveGlobal(m, status, searched)) return searched;
  status = local;
  return rc;
}

// KXsolveGOP: a model not proven convex goes to the global search; one it cannot
// search is solved locally, with at least five starts.
int solveGop(Model& m, int& status) {
  if (emptyIntegerRange(m, status)) return QORDA_OK;
  if (int rc = 0; semidefinitePath(m, status, rc)) return rc;
  if (int rc = 0; linearizedUsable(m) && solveLinearized(m, status, rc)) return rc;
  if (!m.loaded || modelLinear(m)) return optimizeQp(m, status);
  const bool proven = provenConvex(m);
  if (proven && m.convexity == 4) return solveConvexByRules(m, status);
  if (int rc = 0; !proven && solvePosynomial(m, rc, status, [&status](Model& e, bool) { return solveGop(e, status); }))
    return rc;
  if (int rc = 0; !proven && solveTrustRegion(m, status, rc)) return rc;
  // Quadratic rows about far centres are searched in columns moved to them.
  if (int rc = 0; !proven && solveCentred(m, proven, rc, [&status](Model& e, bool) { return solveGop(e, status); }))
    return rc;
  if (int rc = 0; !proven && gop::solveGlobal(m, status, rc)) return rc;
  if (needsBranching(m)) return solveMinlpSayingWhy(m, proven, status);
  ParamMap saved = m.params;
  if (!proven && paramInt(m, QORDA_PAR_NLP_MULTISTART, 1) < 5)
    setParam(m.params, QORDA_PAR_NLP_MULTISTART, true, 5, 5.0);
  int rc = solveNlp(m, proven, status, true);
  m.params = saved;
  return rc;
}

int copyOut(const std::vector<double>& v, double* out) {
  if (!out) return QORDA_ERR_BAD_ARGUMENT;
  std::copy(v.begin(), v.end(), out);
  return QORDA_OK;
}

bool isIntItem(int item) {
  switch (item) {
    case QORDA_CB_ITERATIONS: case QORDA_CB_STATUS: case QORDA_CB_NODES: case QORDA_CB_ACTIVE:
    case QORDA_CB_LOAD_ROWS: case QORDA_CB_LOAD_COLS: case QORDA_CB_LOAD_NONZEROS:
    case QORDA_CB_LOAD_NL_NONZEROS:
      return true;
    default: return false;
  }
}

// Progress values by item; false for an item outside the callback set.
bool progressItem(const Progress& p, int item, double& v) {
  switch (item) {
    case QORDA_CB_OBJECTIVE: v = p.objective; return true;
    case QORDA_CB_INFEAS: v = p.infeas; return true;
    case QORDA_CB_BEST_OBJECTIVE: v = p.best; return true;
    case QORDA_CB_ITERATIONS: v = p.iterations; return true;
    case QORDA_CB_BOUND: v = p.bound; return true;
    case QORDA_CB_STATUS: v = p.status; return true;
    case QORDA_CB_NODES: v = p.nodes; return true;
    case QORDA_CB_ACTIVE: v = p.active; return true;
    case QORDA_CB_LOAD_PROGRESS: v = p.loadFraction; return true;
    case QORDA_CB_LOAD_ROWS: v = p.loadRows; return true;
    case QORDA_CB_LOAD_COLS: v = p.loadCols; return true;
    case QORDA_CB_LOAD_NONZEROS: v = p.loadNonzeros; return true;
    case QORDA_CB_LOAD_NL_NONZEROS: v = p.loadNlNonzeros; return true;
    default: return false;
  }
}

int callbackInfo(KXmodel h, int item, void* result) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (!result) return QORDA_ERR_BAD_ARGUMENT;
  double v = 0.0;
  if (!progressItem(h->m.progress, item, v)) return QORDA_ERR_UNKNOWN_INFO;
  if (isIntItem(item))
    *static_cast<int*>(result) = static_cast<int>(v);
  else
    *static_cast<double*>(result) = v;
  return QORDA_OK;
}

// A solve's result settled by the proofs its rows read as written give, its claim then
// withdrawn when its point still breaks a quadratic row as written, or a row in its own units.
int writtenRowsChecked(Model& m, int& status, int rc) {
  settleByProofs(m, status, rc);
  settleWrittenRows(m, status, rc);
  // A semidefinite claim is held by its own checks: each row and matrix in its units.
  if (posdRowCount(m) == 0) holdClaimInOwnUnits(m, status);
  if (posdRowCount(m) == 0) rc = holdNonlinearRowsInOwnTerms(m, status, rc);
  return rc;
}

}  // namespace

extern "C" {

int KXoptimize(KXmodel h, int method, int* status) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  int s = QORDA_STATUS_UNKNOWN2;
  int rc = guarded([&] { return writtenRowsChecked(h->m, s, optimizeModel(h->m, method, s)); });
  if (status) *status = s;
  return rc;
}

int KXsolveMIP(KXmodel h, int* status) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  int s = QORDA_STATUS_UNKNOWN2;
  int rc = guarded([&] { return writtenRowsChecked(h->m, s, solveMipModel(h->m, s)); });
  if (status) *status = s;
  return rc;
}

int KXsolveMipBnp(KXmodel h, int blocks, const char*, int* status) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  int s = QORDA_STATUS_UNKNOWN2;
  int rc = guarded([&] { return solveMipBnpModel(h->m, blocks, s); });
  if (status) *status = s;
  return rc;
}

int KXoptimizeQP(KXmodel h, int* status) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  int s = QORDA_STATUS_UNKNOWN2;
  int rc = guarded([&] { return writtenRowsChecked(h->m, s, optimizeQp(h->m, s)); });
  if (status) *status = s;
  return rc;
}

int KXsolveGOP(KXmodel h, int* status) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  int s = QORDA_STATUS_UNKNOWN2;
  Callbacks& cb = h->m.cb;
  std::swap(cb.mip, cb.gop);
  std::swap(cb.mipData, cb.gopData);
  int rc = guarded([&] { return writtenRowsChecked(h->m, s, solveGop(h->m, s)); });
  std::swap(cb.mip, cb.gop);
  std::swap(cb.mipData, cb.gopData);
  if (status) *status = s;
  return rc;
}

int KXcheckConvexity(KXmodel h) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  return guarded([&]() -> int {
    Model& m = h->m;
    if (!m.loaded || !mentionsPosd(m)) return checkConvexity(m);
    // A semidefinite model is convex when its other rows are linear or convex quadratic.
    const int rc = checkSdpModel(m);
    m.convexity = rc == QORDA_OK ? 1 : 2;
    return rc == QORDA_OK ? QORDA_OK : QORDA_ERR_NOT_CONVEX;
  });
}

int KXsetGOPCallback(KXmodel h, LibraryMipCallback fn, void* userData) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  h->m.cb.gop = fn;
  h->m.cb.gopData = fn ? userData : nullptr;
  return QORDA_OK;
}

int KXgetSolutionStatus(KXmodel h, int* status) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (status) *status = h->m.progress.status;
  return QORDA_OK;
}

int KXsetCallback(KXmodel h, LibraryCallback fn, void* userData) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  h->m.cb.progress = fn;
  h->m.cb.progressData = fn ? userData : nullptr;
  return QORDA_OK;
}

int KXsetMIPCallback(KXmodel h, LibraryMipCallback fn, void* userData) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  h->m.cb.mip = fn;
  h->m.cb.mipData = fn ? userData : nullptr;
  return QORDA_OK;
}

int KXsetModelLogfunc(KXmodel h, LibraryLogCallback fn, void* userData) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  h->m.cb.log = fn;
  h->m.cb.logData = fn ? userData : nullptr;
  return QORDA_OK;
}

int KXsetUsercalc(KXmodel h, LibraryUserCalc fn, void* userData) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  h->m.cb.user = fn;
  h->m.cb.userData = fn ? userData : nullptr;
  return QORDA_OK;
}

int KXgetCallbackInfo(KXmodel h, int, int item, void* result) { return callbackInfo(h, item, result); }
int KXgetQuickbackInfo(KXmodel h, int, int item, void* result) { return callbackInfo(h, item, result); }

int KXgetPrimalSolution(KXmodel h, double* x) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  return lpSolved(h->m) ? copyOut(h->m.sol.x, x) : QORDA_ERR_NO_SOLUTION;
}

int KXgetSlacks(KXmodel h, double* s) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  return lpSolved(h->m) ? copyOut(h->m.sol.slack, s) : QORDA_ERR_NO_SOLUTION;
}

int KXgetDualSolution(KXmodel h, double* y) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  return lpOptimal(h->m) ? copyOut(h->m.sol.y, y) : QORDA_ERR_NO_SOLUTION;
}

int KXgetReducedCosts(KXmodel h, double* d) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  return lpOptimal(h->m) ? copyOut(h->m.sol.d, d) : QORDA_ERR_NO_SOLUTION;
}

int KXgetMIPSolution(KXmodel h, double* objective, double* x) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  const Solution& s = h->m.sol;
  if (!s.haveMip) return QORDA_ERR_NO_SOLUTION;
  if (objective) *objective = s.mipObjective;
  if (x) std::copy(s.mx.begin(), s.mx.end(), x);
  return QORDA_OK;
}

int KXgetMIPSlacks(KXmodel h, double* s) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  return h->m.sol.haveMip ? copyOut(h->m.sol.mslack, s) : QORDA_ERR_NO_SOLUTION;
}

int KXgetDualMIPsolution(KXmodel h, double* primal, double* duals, double* reducedCosts,
                         double* slacks, int* basis) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (basis) return QORDA_ERR_BAD_ARGUMENT;
  Model& m = h->m;
  int rc = guarded([&] { return solveFixedLp(m); });
  if (rc != QORDA_OK) return rc;
  if (primal) std::copy(m.sol.mx.begin(), m.sol.mx.end(), primal);
  if (duals) std::copy(m.sol.my.begin(), m.sol.my.end(), duals);
  if (reducedCosts) std::copy(m.sol.md.begin(), m.sol.md.end(), reducedCosts);
  if (slacks) std::copy(m.sol.mslack.begin(), m.sol.mslack.end(), slacks);
  return QORDA_OK;
}

int KXgetConstraintRanges(KXmodel h, double* increase, double* decrease) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  Model& m = h->m;
  if (!m.sol.haveRanges) {
    int rc = guarded([&] { return computeRanges(m); });
    if (rc != QORDA_OK) return rc;
  }
  if (increase) std::copy(m.sol.rhsUp.begin(), m.sol.rhsUp.end(), increase);
  if (decrease) std::copy(m.sol.rhsDown.begin(), m.sol.rhsDown.end(), decrease);
  return QORDA_OK;
}

int KXgetObjectiveRanges(KXmodel h, double* increase, double* decrease) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  Model& m = h->m;
  if (!m.sol.haveRanges) {
    int rc = guarded([&] { return computeRanges(m); });
    if (rc != QORDA_OK) return rc;
  }
  if (increase) std::copy(m.sol.costUp.begin(), m.sol.costUp.end(), increase);
  if (decrease) std::copy(m.sol.costDown.begin(), m.sol.costDown.end(), decrease);
  return QORDA_OK;
}

int KXgetNLPRanges(KXmodel h, int*, double* rhsUp, double* rhsDown, double* objUp,
                   double* objDown, double* boundUp, double* boundDown) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (boundUp || boundDown) return QORDA_ERR_NOT_SUPPORTED;
  return guarded([&] { return nlpRanges(h->m, rhsUp, rhsDown, objUp, objDown); });
}

}  // extern "C"

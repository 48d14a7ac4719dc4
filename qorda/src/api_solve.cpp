// The solving calls, callback registration and callback information, and the solution
// fetches with their availability rules.
#include <algorithm>
#include <cstring>

#include <coin/CoinError.hpp>

#include "store.h"

using namespace qorda;

namespace {

// Runs a solver step; exceptions of the back ends become library codes, so that none
// crosses the C interface.
template <class F>
int guarded(F&& step) {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    return QORDA_ERR_NO_MEMORY;
  } catch (const CoinError&) {
    return QORDA_ERR_NUMERIC;
  } catch (const std::exception&) {
    return QORDA_ERR_NUMERIC;
  }
}

bool lpSolved(const Model& m) {
  return m.sol.haveLp && (m.sol.lpStatus == QORDA_STATUS_OPTIMAL ||
                          m.sol.lpStatus == QORDA_STATUS_FEASIBLE);
}

bool lpOptimal(const Model& m) { return m.sol.haveLp && m.sol.lpStatus == QORDA_STATUS_OPTIMAL; }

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

}  // namespace

extern "C" {

int KXoptimize(KXmodel h, int method, int* status) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  int s = QORDA_STATUS_UNKNOWN2;
  int rc = guarded([&] { return solveLp(h->m, method, s); });
  if (status) *status = s;
  return rc;
}

int KXsolveMIP(KXmodel h, int* status) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  int s = QORDA_STATUS_UNKNOWN2;
  int rc = guarded([&] { return solveMip(h->m, s); });
  if (status) *status = s;
  return rc;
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

}  // extern "C"

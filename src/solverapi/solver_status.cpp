// The solve status record: its reset, the mapping of the library's status into
// the status word, and the final objective, bound and infeasibility of a solve.
#include "base/envstate.h"
#include "services/hooks.h"
#include "solverapi/qapicov.h"
#include "solverapi/solver_callbacks.h"
#include "solverapi/solver_objects.h"
#include "solverapi/solve_view.h"

namespace zolma {

namespace {

constexpr int kInfoStocStatus = 13218, kInfoStocInfeasScenario = 13286;
constexpr int kInfoStocObjective = 13201, kInfoStocInfeas = 13203;
constexpr int kInfoNlpObjective = 11600, kInfoNlpBound = 11604;

bool stochastic(const EnvState& st) { return st.solver.highestStage >= 0; }

// The value of a double query, minus infinity when it fails.
double infoD(void* model, int id) {
  double v = 0.0;
  return _FKXGETINFOD(model, id, v) == 0 ? v : -kInfinity;
}

double stocD(void* model, int id) {
  double v = 0.0;
  return _FKXGETSTOCDINFO(model, id, 0, v) == 0 ? v : -kInfinity;
}

// As stocD, also minus infinity for a magnitude of 1e29 or more; optionally the
// magnitude of a negative value.
double stocExpected(void* model, int id, bool magnitude) {
  double v = stocD(model, id);
  if (v == -kInfinity || v >= 1e29 || v <= -1e29) return -kInfinity;
  return magnitude && v < 0 ? -v : v;
}

int queryStatus(EnvState& st, int& s) {
  SolverState& sv = st.solver;
  void* model = sv.handles.model;
  if (!stochastic(st)) {
    const int id = solvedByBranching(sv.loaded) ? QORDA_INFO_MIP_STATUS : QORDA_INFO_LP_STATUS;
    return _FKXGETINFOI(model, id, s);
  }
  const int rc = _FKXGETSTOCIINFO(model, kInfoStocStatus, 0, s);
  sv.infeasibleScenarioIndex = -1;
  if (rc == 0 && (s == kStatusInfeasible || s == kStatusUnbounded || s == kStatusLocalInfeas)) {
    int v = 0;
    if (_FKXGETSTOCIINFO(model, kInfoStocInfeasScenario, 0, v) == 0) {
      sv.infeasibleScenarioIndex = v < 0 ? 0 : v + 1;
    }
  }
  return rc;
}

// A nonlinear solve that ends with an unknown status found no point; one cut short by
// an interrupt or a limit (its cause set by then, or set aside while the results are
// stored) only ran out of time or iterations, which says nothing of the model's points,
// and a semidefinite model's solve is no local search: its runs end with a proof, a
// point or numerical trouble.
int foldStatus(const EnvState& st, int s) {
  const SolverState& sv = st.solver;
  const bool cut = sv.interruptCause != 0 || sv.storedCause != 0;
  if (s == kStatusUnknown2 && sv.loaded.nonlinearRows >= 1 && !solvedByBranching(sv.loaded) &&
      (sv.solverKind == 2 || sv.solverKind == 4) && !cut && st.gen.scalar.figures.posdRowCount == 0) {
    s = kStatusLocalInfeas;
  }
  if (s == kStatusUnloaded || s == kStatusLoaded) s = kStatusUnknown2;
  if (s == kStatusBasicOpt || s == kStatusNearOpt) s = kStatusOptimal;
  if (sv.loaded.objectiveRow == 0 && (s == kStatusOptimal || s == kStatusLocalOpt)) {
    s = kStatusFeasible;
  }
  return s;
}

// The shared status mapping; on success the status word and int 1 hold the result.
int mapStatus(EnvState& st) {
  SolverState& sv = st.solver;
  int s = kStatusFeasible;
  int rc = 0;
  const bool empty = sv.loaded.generatedRows <= 0 && sv.loaded.generatedColumns <= 0;
  if (!empty) {
    rc = queryStatus(st, s);
    if (rc != 0) return rc;
    s = foldStatus(st, s);
  }
  sv.status.ints[0] = s;
  solveview::setStatusWord(st, s);
  return 0;
}

void stochasticObjective(EnvState& st) {
  SolverState& sv = st.solver;
  void* model = sv.handles.model;
  auto& ev = sv.spExpectedValues;
  ev[0] = stocD(model, kInfoStocObjective);
  sv.finalObjective = ev[0];
  ev[1] = ev[2] = ev[3] = ev[4] = -kInfinity;
  if (st.params.spexpv < 1) return;
  ev[2] = stocExpected(model, 13288, false);
  // The wait-and-see objective keeps its sign: a loss is not shown as a gain.
  ev[1] = stocExpected(model, 13202, false);
  if (sv.highestStage == 1) {
    ev[4] = stocExpected(model, 13287, true);
    ev[3] = stocExpected(model, 13289, false);
  }
}

double deterministicObjective(const EnvState& st) {
  const int kind = st.solver.solverKind;
  const int id = kind == 1 ? kInfoNlpObjective
                 : (kind == 3 || kind == 7) ? QORDA_INFO_MIP_OBJECTIVE
                                            : QORDA_INFO_LP_OBJECTIVE;
  return infoD(st.solver.handles.model, id);
}

double finalInfeasibility(const EnvState& st) {
  void* model = st.solver.handles.model;
  if (stochastic(st)) return stocD(model, kInfoStocInfeas);
  if (!solvedByBranching(st.solver.loaded)) return infoD(model, QORDA_INFO_LP_INFEAS);
  const double a = infoD(model, QORDA_INFO_MIP_PRIMAL_INFEAS);
  const double b = infoD(model, QORDA_INFO_MIP_INT_INFEAS);
  return a == -kInfinity || b == -kInfinity ? -kInfinity : a + b;
}

// The bound items of a model for the solver kind; minus infinity for other kinds.
int boundOf(const EnvState& st, void* model, double& bound) {
  const int kind = st.solver.solverKind;
  bound = -kInfinity;
  // A continuous semidefinite optimum carries the bound its multipliers prove.
  const bool semidefinite = kind != 3 && kind != 7 && st.gen.scalar.figures.posdRowCount > 0;
  if (kind != 1 && kind != 3 && kind != 7 && !semidefinite) return 0;
  const int rc = _FKXGETINFOD(model, kind == 1 || semidefinite ? kInfoNlpBound : QORDA_INFO_MIP_BOUND, bound);
  if (rc != 0) bound = -kInfinity;
  return rc;
}

}  // namespace

void resetsolverstatus_(EnvState& st) {
  SolverState& sv = st.solver;
  auto& in = sv.status.ints;
  auto& d = sv.status.doubles;
  d[4] = 0.0;
  sv.finalBound = sv.finalInfeasibility = sv.finalObjective = -kInfinity;
  d[0] = d[1] = d[2] = d[3] = d[5] = -kInfinity;
  for (int k : {1, 2, 3, 4, 6, 11, 13, 14, 15, 16}) in[static_cast<std::size_t>(k - 1)] = 0;
  in[4] = in[11] = -1;
}

int setmodelstatus_(EnvState& st) { return mapStatus(st); }

int getobjbound_(EnvState& st, double& bound) {
  if (!stochastic(st)) return boundOf(st, st.solver.handles.model, bound);
  bound = -kInfinity;
  const int kind = st.solver.solverKind;
  if (kind != 1 && kind != 3 && kind != 7) return 0;  // no bound is read: no equivalent built
  int err = 0;
  // Variant 2 belongs to models with chance-constrained sets, which this build
  // cannot load. The equivalent is a model of its own, deleted once read.
  void* deteq = _FKXGETDETEQMODELPTR(st.solver.handles.model, 1, err);
  if (err != 0 || !deteq) return err;
  const int rc = boundOf(st, deteq, bound);
  _FKXDELETEMODEL(deteq);
  return rc;
}

void updatefinalsolutionstatus_(EnvState& st) {
  SolverState& sv = st.solver;
  if (mapStatus(st) > 0) solveview::setStatusWord(st, kStatusUnknown2);
  if (stochastic(st)) {
    stochasticObjective(st);
  } else {
    sv.finalObjective = deterministicObjective(st);
  }
  getobjbound_(st, sv.finalBound);
  // A proven optimum (a linear or convex model) bounds itself: its objective is
  // the bound, where the solver keeps no bound of its own.
  if (!stochastic(st) && sv.finalBound <= -kInfinity && sv.statusWord == kStatusOptimal &&
      sv.finalObjective > -kInfinity) {
    sv.finalBound = sv.finalObjective;
  }
  sv.finalInfeasibility = finalInfeasibility(st);
  auto& d = sv.status.doubles;
  d[0] = sv.finalInfeasibility;
  d[1] = sv.finalObjective;
  d[2] = sv.finalBound;
  sv.finalIterations = sv.status.ints[3];
  const int kind = sv.solverKind;
  if (kind == 1 || kind == 2 || kind == 3 || kind == 7) d[3] = sv.finalObjective;
  if (kind == 2) {
    int extra = 0;
    sv.extraIterationInfo =
        _FKXGETINFOI(sv.handles.model, QORDA_INFO_MULTISTART, extra) == 0 ? extra : 0;
  }
  sv.status.ints[1] = 1;
  sv.status.ints[12] = 0;
  nwatsupc_(st, 0);
  trace_line_(st, kTrue);
  sv.status.ints[1] = 0;
}

}  // namespace zolma

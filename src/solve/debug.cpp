// DEBUG and @DEBUG: the model is generated again and re-solved; when it is infeasible
// the solver library searches an irreducible infeasible set of rows and bounds, when it
// is unbounded an irreducible unbounded set of variables, and the set is listed.
#include <algorithm>
#include <array>
#include <vector>

#include "core/clocks.h"
#include "base/envstate.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/messages.h"
#include "generator/compact.h"
#include "solve/debug.h"
#include "solverapi/param_pass.h"
#include "solverapi/qapicov.h"
#include "solve/solve_entry.h"
#include "solverapi/solver_callbacks.h"
#include "solverapi/solve_view.h"

namespace zolma {

using namespace solveview;

namespace {

constexpr int kStopRequest = 5;   // SolverStatus int 6
constexpr int kFinalLine = 1;     // SolverStatus int 2
constexpr int kDebugSolverKind = 5;
constexpr int kLimitIterations = 2016, kLimitTime = 2017, kInterrupted = 2023;
// The step limit: a test of a part that its nodes left open kept its member, so the set
// given is infeasible but not proven irreducible.
constexpr int kLimitSteps = 2081;

struct Debug {
  Workspace& ws;
  EnvState& st;
  bool fromCalc;
  bool callbackSet = false;
};

void* modelOf(const EnvState& st) { return st.solver.handles.model; }

// Generation (steps 3 and 4): always regenerated; from a CALC statement the model is
// also solved, with its messages at least terse. The linearization stays as the user
// set it: the solver library linearizes behind the model's own rows, which DEBUG lists
// unchanged, and a linearized model is settled at once where the local solver would
// spend its whole iteration limit on a kink (@ABS( X - 3)) before calling a feasible
// model anything.
bool generate(Debug& d, int listCount, const std::int32_t* list) {
  EnvState& st = d.st;
  const int savedMregen = st.params.mregen, savedLnrise = st.params.lnrise;
  st.params.mregen = 2;
  auto call = [&](int clockFlag) {
    const int savedTerse = st.params.terseo;
    if (d.fromCalc) st.params.terseo = std::max(1, st.params.terseo);
    const int rc = solver_(d.ws, st, d.fromCalc ? kOpCalcSolve : kOpGenerateOnly, listCount, list,
                           0, 0, " ", clockFlag);
    st.params.terseo = savedTerse;
    clockstart_(st);
    return rc;
  };
  int rc = call(d.fromCalc ? 0 : -1);
  st.params.lnrise = savedLnrise;
  if (rc == 0 && st.params.subout > 0 && st.msg.lastMessage == 72) {
    const int savedSubout = st.params.subout;
    st.params.subout = 0;
    rc = call(0);
    st.params.subout = savedSubout;
  }
  st.params.mregen = savedMregen;
  if (rc == 0) {
    // After a CALC section's model operation the refusal has printed its note: the
    // model it generated no longer stands, or it failed.
    if (d.fromCalc || st.solver.calcModelOpCount < 1) errmsh_(&d.ws, st, 88);
    return false;
  }
  if (st.solver.loaded.generatedRows == 0 && st.solver.loaded.generatedColumns == 0) {
    errmsh_(&d.ws, st, 123);
    return false;
  }
  if (!modelOf(st)) {
    errmsh_(&d.ws, st, 88);
    return false;
  }
  return true;
}

// Steps 6 to 9: solved once more; only an infeasible or unbounded model goes on.
bool resolve(Debug& d, int& status) {
  EnvState& st = d.st;
  setmodelstatus_(st);
  solver_(d.ws, st, kOpResolve, 0, nullptr, 0, 0, " ", 0);
  const int rc = setmodelstatus_(st);
  clockstart_(st);
  constexpr std::array<int, 4> kInterruptMessage{0, 73, 90, 109};
  const int cause = st.solver.interruptCause;
  if (cause >= 1 && cause <= 3) {
    errmsh_(&d.ws, st, kInterruptMessage[static_cast<std::size_t>(cause)]);
    return false;
  }
  if (rc > 0) {
    libraryError(d.ws, st, rc, "KXgetInfoI");
    return false;
  }
  status = st.solver.status.ints[0];
  if (status != 3 && status != 9 && status != 4) {
    errmsh_(&d.ws, st, 123);
    return false;
  }
  if (st.solver.highestStage >= 0) {
    errmsh_(&d.ws, st, 354);
    return false;
  }
  return true;
}

// Step 11: the callback that hears the user's stop, the run limits of the search.
void prepareSearch(Debug& d) {
  EnvState& st = d.st;
  LibraryCallback fn = zolmcallbacksolve_;
  void* data = &st;
  _FKXSETCALLBACK(modelOf(st), fn, data);
  d.callbackSet = true;
  st.solver.status.ints[kStopRequest] = 0;
  statupd_(st, 0, 0);
  setintbutton_(st, 1);
  updatesolvebuttons_(st, 1);
  st.solver.status.ints[kFinalLine] = 0;
  compressvars_(d.ws, st);
  passrunlimitstoapi_(st, -1);
  if (st.core.traceLevel >= 2) _FKXWRITEMODELPARAMETER(modelOf(st), "ZOLMA.PAR");
  kxbpost_(st, 0, " Debugging ...");
  st.solver.solverKind = kDebugSolverKind;
}

// Step 12: the search. A search cut short by its limits or a stop still lists what it
// found; its result code is kept in `partial`.
bool search(Debug& d, bool infeasible, DebugSet& set, int& partial) {
  EnvState& st = d.st;
  int nVars = 0, nCons = 0, x = 0;
  const int dims = _FKXGETDIMENSIONS(modelOf(st), nVars, nCons, x, x, x, x, x, x, x, x);
  if (dims != 0) {
    libraryError(d.ws, st, dims, "KXgetDimensions");
    return false;
  }
  set.infeasible = infeasible;
  set.rows.assign(static_cast<std::size_t>(std::max(nCons, 1)), 0);
  set.cols.assign(static_cast<std::size_t>(std::max(nVars, 1)) * 2, 0);
  set.kinds.assign(set.cols.size(), 0);
  prepareSearch(d);
  int nRows = 0, nCols = 0, rc = 0;
  const int level = st.params.dbglvl;
  if (infeasible) {
    rc = _FKXFINDIIS(modelOf(st), level, &set.sufficientRows, &nRows, set.rows.data(),
                     &set.sufficientCols, &nCols, set.cols.data(), set.kinds.data());
  } else {
    rc = _FKXFINDIUS(modelOf(st), level, &set.sufficientCols, &nCols, set.cols.data());
  }
  const bool cutShort = rc == kInterrupted || (infeasible && (rc == kLimitIterations || rc == kLimitTime ||
                                                               rc == kLimitSteps));
  if (rc != 0 && !cutShort) {
    libraryError(d.ws, st, rc, infeasible ? "KXfindIIS" : "KXfindIUS");
    return false;
  }
  partial = rc;
  set.rows.resize(static_cast<std::size_t>(std::clamp(nRows, 0, static_cast<int>(set.rows.size()))));
  set.cols.resize(static_cast<std::size_t>(std::clamp(nCols, 0, static_cast<int>(set.cols.size()))));
  set.kinds.resize(set.cols.size());
  StreamUnit out = st.con.currentOutput;
  if (infeasible && !set.rows.empty()) {
    blankl_(st, out, 1);
    lprint_(st, out, st.params.terseo != 0 ? " Constraints and bounds that cause an infeasibility:"
                                           : " !Constraints and bounds that cause an infeasibility:;");
  }
  if (!infeasible && !set.cols.empty()) {
    blankl_(st, out, 1);
    lprint_(st, out, " Variables that cause unboundedness:");
    blankl_(st, out, 1);
  }
  return true;
}

// Step 13: the search's end. A search stopped by the user, or by one of its limits,
// says that its set is incomplete.
void endSearch(Debug& d, int partial) {
  EnvState& st = d.st;
  updatefinalsolutionstatus_(st);
  setpane0lock2_(st, "");
  if (partial == kLimitIterations) errmsh_(&d.ws, st, 109);
  if (partial == kLimitTime) errmsh_(&d.ws, st, 90);
  if (partial == kLimitSteps) libraryError(d.ws, st, partial, "KXfindIIS");
  if (st.solver.status.ints[kStopRequest] != 0 || partial != 0) errmsh_(&d.ws, st, 233);
  if (!d.fromCalc) clockstop_(st);
}

void run(Debug& d, int listCount, const std::int32_t* list) {
  EnvState& st = d.st;
  if (st.text.lineCount < 1) {
    errmsh_(&d.ws, st, 5);
    return;
  }
  int status = 0;
  if (!generate(d, listCount, list) || !resolve(d, status)) return;
  DebugSet set;
  int partial = 0;
  if (!search(d, status != 4, set, partial)) return;
  endSearch(d, partial);
  if (!listdebugset_(d.ws, st, set)) return;
  if (!set.rows.empty() || !set.cols.empty()) {
    blankl_(st, st.con.currentOutput, 1);
  } else if (st.solver.status.ints[kStopRequest] != 1 && partial == 0) {
    errmsh_(&d.ws, st, 263);
  }
}

}  // namespace

void dodebug_(Workspace& ws, EnvState& st, int mode, int listCount, const std::int32_t* list) {
  Debug d{ws, st, (mode & 1) != 0};
  if (!d.fromCalc) clockreset20_(st);
  const int savedDbglvl = st.params.dbglvl;
  run(d, listCount, list);
  statupd_(st, 0, 1);
  setintbutton_(st, 0);
  updatesolvebuttons_(st, -1);
  if (d.callbackSet && modelOf(st)) {
    LibraryCallback none = nullptr;
    void* noData = nullptr;
    _FKXSETCALLBACK(modelOf(st), none, noData);
  }
  st.params.dbglvl = savedDbglvl;
  st.solver.status.ints[15] = 0;
  if (!d.fromCalc) clockstop_(st);
}

}  // namespace zolma

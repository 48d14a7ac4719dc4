// The solve step: one solve of the loaded solver model. It chooses the solver
// kind, hands over parameters, overrides and start points, registers the
// callbacks, solves, turns result codes and interrupts into messages and the
// status word, and has the solution stored into the model.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <initializer_list>

#include "core/clocks.h"
#include "base/envstate.h"
#include "core/dispnames.h"
#include "core/mem.h"
#include "core/release.h"
#include "services/written_file.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/input.h"
#include "core/interrupt.h"
#include "core/messages.h"
#include "core/modeltext.h"
#include "generator/scalar_lists.h"
#include "solverapi/apiset.h"
#include "solverapi/model_class.h"
#include "solverapi/model_loading.h"
#include "solverapi/param_pass.h"
#include "solve/debug.h"
#include "solverapi/qapicov.h"
#include "solve/solve_entry.h"
#include "solve/solve_internal.h"
#include "solverapi/solve_view.h"
#include "solverapi/solver_callbacks.h"
#include "solverapi/solver_objects.h"
#include "solve/stoc_catalog.h"

namespace zolma {

using solveview::libraryError;
using solveview::setStatusWord;

namespace {

constexpr int kNumericalError = 2019, kStatusNumError = 11;
constexpr int kNotConvex = 2018, kGlobalUnsupported = 2038, kRowNotTaken = 2077;
// A search stopped at the library's step limit: its text names the limit, and the search's
// best point stands as a feasible one.
constexpr int kStepLimit = 2081;
constexpr int kInfoRunObjective = 11201, kInfoRunStatus = 11205;

// How a solve ends: run the final steps (results stored) or only the exit steps.
enum class Outcome { Final, Exit };

struct Step {
  Workspace& ws;
  EnvState& st;
  int savedTimlim = 0;
  int kind = 0;
};

void* model(EnvState& st) { return st.solver.handles.model; }

bool hasNonlinear(const EnvState& st) { return solveview::figures(st).nonlinearVariableCount > 0; }
bool hasIntegers(const EnvState& st) { return solvedByBranching(solveview::figures(st)); }

// The figures the status mapping reads, from what the generate step recorded.
void syncLoadedCounts(EnvState& st) {
  const GenerateFigures& f = solveview::figures(st);
  LoadedModelCounts& c = st.solver.loaded;
  c.integerVariables = f.integerVariableCount;
  c.nonlinearVariables = f.nonlinearVariableCount;
  c.nonlinearRows = f.nonlinearRowCount;
  c.generatedRows = f.generatedRowCount;
  c.generatedColumns = f.generatedColumnCount;
  c.objectiveRow = solveview::objectiveRow(st);
  c.dummyRowFlag = solveview::dummyRowFlag(st);
  c.sets = f.setCount;
}

int chooseKind(Workspace& ws, EnvState& st) {
  const ParameterValues& p = st.params;
  const bool integer = hasIntegers(st);
  if (hasNonlinear(st)) {
    if (p.global >= 1) return 1;
    if (!integer) {
      if (p.multis >= 2 && p.nslpsv == 1) errmsh_(&ws, st, 351);
      const bool multistart = p.multis >= 2 && p.nslpsv != 1;
      const bool small = p.multis == 0 && solveview::columnCount(st) <= 5 &&
                         solveview::figures(st).quadraticCount == 0;
      if (multistart || small) return 2;
    }
  }
  if (integer) return p.bnpblk != 0 && !hasNonlinear(st) ? 7 : 3;
  return st.solver.highestStage == 0 ? 3 : 4;
}

void releaseSolveCopy(EnvState& st) {
  rlsblk_(st, st.text.solveCopy.block);
  st.text.solveCopy.length = 0;
  st.text.solveCopy.lines = 0;
}

// Every variable fixed by the structural analysis: nothing to hand the library.
Outcome emptyModel(Step& s) {
  EnvState& st = s.st;
  SolverState& sv = st.solver;
  const bool deterministic = sv.highestStage < 1;
  const int status = deterministic ? kStatusFeasible : kStatusUnknown2;
  sv.status.ints[0] = status;
  setStatusWord(st, status);
  sv.primalsAvailable = sv.dualsAvailable = deterministic ? kTrue : kFalse;
  sv.status.ints[3] = 0;
  sv.status.ints[4] = 0;
  if (deterministic) {
    savmod_(s.ws, st, st.text.solveCopy);
    sv.finalIterations = 0;
    const std::int32_t obj = solveview::objectiveRow(st);
    if (obj > 0) sv.finalObjective = solveview::doubleAt(s.ws, st, st.gen.rowValue, obj);
    sv.status.doubles[1] = sv.finalObjective;
  }
  return Outcome::Exit;
}

// Messages 73, 90, 109 for a set cause; true when one was printed.
bool reportCause(Step& s, int cause) {
  const int n = interruptMessage(cause);
  if (n < 0) return false;
  errmsh_(&s.ws, s.st, n);
  return true;
}

// The interrupt state after a solve: from the library's code, else from the
// user and the time limit. A cause makes the code count as 0.
void updateCause(Step& s, int& rc) {
  int cause = interruptcheck_solver_(s.st, rc);
  if (cause == 0) cause = interruptcheck_ui_(s.st);
  if (reportCause(s, cause)) rc = 0;
}

bool registerCallbacks(Step& s) {
  void* const& m = s.st.solver.handles.model;
  void* const ud = &s.st;
  int rc = _FKXSETCALLBACK(m, zolmcallbacksolve_, ud);
  if (rc != 0) {
    libraryError(s.ws, s.st, rc, "KXsetCallback");
    return false;
  }
  rc = _FKXSETMIPCALLBACK(m, mipIncumbentCallback, ud);
  if (rc != 0) {
    libraryError(s.ws, s.st, rc, "KXsetMIPCallback");
    return false;
  }
  rc = _FKXSETGOPCALLBACK(m, mipIncumbentCallback, ud);
  if (rc != 0) {
    libraryError(s.ws, s.st, rc, "KXsetGOPCallback");
    return false;
  }
  return true;
}

void traceDumps(EnvState& st) {
  void* const& m = st.solver.handles.model;
  const int fixedFormat = 1;
  _FKXWRITEMPSFILE(m, "ZOLMA.MPS", fixedFormat);
  _FKXWRITEQORDAFILE(m, "ZOLMA.LTX");
  _FKXWRITEMPIFILE(m, "ZOLMA.MPI");
  _FKXWRITEMODELPARAMETER(m, "ZOLMA.PAR");
}

bool askStartValues(Step& s) {
  VariableArrays& v = s.st.model.vars;
  if (v.startInputCount < 1) return true;
  int status = 0;
  getrti_(s.ws, s.st, 2, status);
  rlsblk_(s.st, v.startInputList);
  v.startInputCount = 0;
  if (status > 0) {
    errmsh_(&s.ws, s.st, 73);
    return false;
  }
  return true;
}

// Ranges belong to the solve that stored them: a solve that stores none (not
// optimal, stopped, an integer model) leaves no earlier solve's ranges to be read
// as its own by RANGE or @RANGEU.
void dropRanges(EnvState& st) {
  RangeBlocks& r = st.solver.ranges;
  for (BlockHandle* h : {&r.objectiveA, &r.objectiveB, &r.rowA, &r.rowB}) rlsblk_(st, *h);
}

// Preparation steps up to the registration of the callbacks; false ends the solve.
bool prepare(Step& s) {
  EnvState& st = s.st;
  SolverState& sv = st.solver;
  sv.primalsAvailable = sv.dualsAvailable = kFalse;
  dropRanges(st);
  setStatusWord(st, kStatusUnknown2);
  int n = 0, m = 0, a = 0, q = 0, c = 0, nl = 0, nlo = 0, vl = 0, cl = 0, ni = 0;
  const int rc = _FKXGETDIMENSIONS(model(st), n, m, a, q, c, nl, nlo, vl, cl, ni);
  if (rc != 0) {
    libraryError(s.ws, st, rc, "KXgetDimensions");
    return false;
  }
  if (modelisempty_(s.ws, st, 0)) return false;
  s.kind = chooseKind(s.ws, st);
  sv.solverKind = s.kind;
  sv.status.ints[2] = s.kind;
  if (s.kind == 7) {
    int status = 0;
    if (st.params.bnpblk == -1) loadnames_(s.ws, st, 0, status);
    if (st.params.bnpblk == 1) passblockstructuretoapi_(s.ws, st, status);
    if (status == 1) errmsh_(&s.ws, st, 0);
    if (status == 2) errmsh_(&s.ws, st, 191);
    if (status != 0) return false;
  }
  if (reportCause(s, interruptcheck_ui_(st))) return false;
  savmod_(s.ws, st, st.text.solveCopy);
  setpane0lock2_(st, "Solving...");
  if (!askStartValues(s)) return false;
  passparamstoapi_(st);
  passapisetparams_(s.ws, st);
  int status = 0;
  ypasspointtoapi_(s.ws, st, status);
  if (status == 1) {
    errmsh_(&s.ws, st, 0);
    return false;
  }
  if (st.core.traceLevel >= 1) traceDumps(st);
  // The parameter file is told by name when it was not written whole; the solve goes on.
  if ((sv.solverParFlag & 1) &&
      _FKXWRITEMODELPARAMETER(model(st), sv.solverParName.data()) != 0) {
    setwritefailure_(st, sv.solverParName.data());
    errmsh_(&s.ws, st, 195);
  }
  if (!registerCallbacks(s)) return false;
  sv.solveActiveFlag = kTrue;
  return true;
}

// Codes 2018 and 2038 end the solve with the generated model released.
bool convexityFailure(Step& s, int rc) {
  if (rc != kNotConvex && rc != kGlobalUnsupported) return false;
  errmsh_(&s.ws, s.st, rc == kNotConvex ? 198 : 274);
  setStatusWord(s.st, kStatusUnknown2);
  rlsgenerated_(s.ws, s.st);
  return true;
}

// Code 2056: the library refused a coefficient, bound or right-hand side too large
// for its linear solvers; the solve ends as after a numeric error, nothing solved.
bool numberRangeFailure(Step& s, int rc) {
  if (rc != kLibraryNumberRange) return false;
  errmsh_(&s.ws, s.st, 173);
  setStatusWord(s.st, kStatusUnknown2);
  return true;
}

// An INFORUNB answer is solved once more with output suppressed, to tell
// infeasible from unbounded. The nested solve never asks again.
bool resolveInfOrUnb(Step& s, int& solutionStatus) {
  EnvState& st = s.st;
  if (solutionStatus != kStatusInfOrUnb || st.solver.inforunbResolve) return true;
  const int savedMregen = st.params.mregen;
  st.params.mregen = 0;
  st.solver.inforunbResolve = kTrue;
  solver_(s.ws, st, kOpResolve, 0, nullptr, 0, 0, " ", 0);
  st.solver.inforunbResolve = kFalse;
  clockstart_(st);
  st.params.mregen = savedMregen;
  const int rc = setmodelstatus_(st);
  if (rc != 0) {
    libraryError(s.ws, st, rc, "KXgetInfoI");
    return false;
  }
  if (_FKXGETSOLUTIONSTATUS(model(st), solutionStatus) != 0 || solutionStatus == 13) {
    errmsh_(&s.ws, st, 172);
    return false;
  }
  return true;
}

// Code 2077: the library refused one row as it stands (a @POSD matrix element
// that is a nonlinear expression, a row neither linear nor quadratic). The row it
// names is shown after the library's message, where the message itself went.
void nameRefusedRow(Step& s) {
  EnvState& st = s.st;
  int index = 0;
  if (_FKXGETROWINDEXNUMERICERROR(model(st), index) != 0 || index < -1) return;
  const std::int32_t row =
      index == -1 ? solveview::objectiveRow(st) : apirndx2zlmndx_(s.ws, st, index);
  if (row < 1 || row > st.model.rowCount) return;
  std::array<char, kTextWidth> name{};
  std::int32_t length = std::clamp<std::int32_t>(st.params.linlen, 1, kTextWidth);
  rdx2nh_(s.ws, st, row, std::span<char>(name.data(), static_cast<std::size_t>(length)), length);
  std::string_view shown(name.data(), static_cast<std::size_t>(std::clamp(length, 0, kTextWidth)));
  while (!shown.empty() && shown.back() == ' ') shown.remove_suffix(1);
  const std::string line = " The row the solver library refused: " + std::string(shown);
  lprint_(st, st.con.terminalOutput, line);
  if (st.con.currentOutput != st.con.terminalOutput) lprint_(st, st.con.currentOutput, line);
  blankl_(st, st.con.terminalOutput, 1);
}

// A solve the library could not carry out (its nonlinear solver module missing, say):
// its error is the whole report. Whatever status the library held stands for no search,
// so the status is unknown (not a local infeasibility).
void solveFailed(Step& s, int rc, std::string_view name) {
  libraryError(s.ws, s.st, rc, name);
  if (rc == kRowNotTaken) nameRefusedRow(s);
  setStatusWord(s.st, kStatusUnknown2);
  // A run that ended in numerical trouble reads as such in @STATUS(); the summary
  // still has no solution to show.
  if (rc == kNumericalError) s.st.solver.statusWord = kStatusNumError;
}

bool numericError(Step& s) {
  EnvState& st = s.st;
  int row = 0;
  if (_FKXGETROWINDEXNUMERICERROR(model(st), row) != 0 || row < -1) {
    errmsh_(&s.ws, st, 172);
    return false;
  }
  // The message names a model row: the library's row goes through the row map, its
  // objective (-1) is the model's objective row.
  st.err.i[0] = row == -1 ? solveview::objectiveRow(st) : apirndx2zlmndx_(s.ws, st, row);
  st.err.i[2] = 0;
  errmsh_(&s.ws, st, 69);
  return false;
}

// Statuses after which a solve may have no point (a search no incumbent) whose
// objective could be read: none found, none better than the hurdle (cutoff), an
// unbounded model, or a locally infeasible one (local solves that found no point, or a
// local solver that refused the model for more equations than columns).
bool withoutIncumbent(int w) {
  return w == kStatusInfeasible || w == kStatusUnknown2 || w == kStatusUnbounded ||
         w == kStatusInfOrUnb || w == kStatusCutoff || w == kStatusLocalInfeas;
}

// The global solver's call, followed by the model class revision; a failed
// revision is reported as a library error and ends the solve (false).
bool solveGlobal(Step& s, int& rc, int& status) {
  rc = _FKXSOLVEGOP(model(s.st), status);
  if (rc != 0) return true;
  const int revised = checkforsocpandqpandnlp_(s.st);
  if (revised == 0) return true;
  libraryError(s.ws, s.st, revised, "KXgetInfo");
  return false;
}

Outcome continuousSolve(Step& s) {
  EnvState& st = s.st;
  int rc = 0, status = 0;
  if (hasNonlinear(st) && s.kind == 1) {
    if (!solveGlobal(s, rc, status)) return Outcome::Exit;
  } else if (hasNonlinear(st)) {
    rc = fkxoptimize2_(st, model(st), 0, status);
  } else if (st.params.lcores < 2) {
    rc = fkxoptimize2_(st, model(st), st.params.solvel, status);
  } else {
    bool refused = false;
    rc = racesolve_(s.ws, st, refused);
    if (refused) {
      setStatusWord(st, kStatusUnknown2);
      return Outcome::Exit;
    }
  }
  updatefinalsolutionstatus_(st);
  updateCause(s, rc);
  if (convexityFailure(s, rc) || numberRangeFailure(s, rc)) return Outcome::Exit;
  // A step limit (the library's own) is told with its text; the point it kept stands.
  if (rc == kStepLimit) {
    libraryError(s.ws, st, rc, "KXsolve");
  } else if (rc != 0) {
    solveFailed(s, rc, "KXsolve");
    return Outcome::Exit;
  }
  rc = _FKXGETSOLUTIONSTATUS(model(st), status);
  if (rc != 0) {
    libraryError(s.ws, st, rc, "KXgetSolutionStatus");
    return Outcome::Exit;
  }
  if (!resolveInfOrUnb(s, status)) return Outcome::Exit;
  double objective = 0.0;
  rc = _FKXGETINFOD(model(st), kInfoRunObjective, objective);
  if (rc == 0) {
    st.solver.finalObjective = objective;
  } else if (!withoutIncumbent(st.solver.statusWord)) {
    libraryError(s.ws, st, rc, "KXgetInfo");
    return Outcome::Exit;
  }
  rc = _FKXGETINFOI(model(st), kInfoRunStatus, status);
  if (rc != 0) {
    libraryError(s.ws, st, rc, "KXgetInfoI");
    return Outcome::Exit;
  }
  if (status == 11) {
    numericError(s);
    return Outcome::Exit;
  }
  return storeresults_(s.ws, st) ? Outcome::Final : Outcome::Exit;
}

const char* integerSolveName(int kind) {
  if (kind == 1) return "KXsolveGOP";
  return kind == 7 ? "KXsolveMIPBNP" : "KXsolveMIP";
}

bool blockPartitionFound(Step& s) {
  EnvState& st = s.st;
  if (s.kind != 7 || st.params.bnpblk < 2) return true;
  int blocks = 0;
  if (_FKXGETBLOCKCOUNT(model(st), blocks) == 0 && blocks - 1 >= 1) return true;
  st.err.i[0] = st.params.bnpblk;
  errmsh_(&s.ws, st, 359);
  // The solve ends here with nothing stored: the status that the search reported
  // must not stand for a solution.
  setStatusWord(st, kStatusUnknown2);
  return false;
}

Outcome integerSolve(Step& s) {
  EnvState& st = s.st;
  int rc = 0, status = 0;
  if (s.kind == 1) {
    if (!solveGlobal(s, rc, status)) return Outcome::Exit;
  } else if (st.solver.kbestCount == 0) {
    rc = fkxoptimize2_(st, model(st), -1, status);
  } else {
    rc = _FKXGETNEXTBESTMIPSOL(model(st), status);
  }
  updatefinalsolutionstatus_(st);
  int cause = interruptcheck_solver_(st, rc);
  if (cause == 0) cause = interruptcheck_ui_(st);
  if (convexityFailure(s, rc) || numberRangeFailure(s, rc)) return Outcome::Exit;
  const int removed = _FKXSETCALLBACK(model(st), nullptr, nullptr);
  if (removed != 0) {
    libraryError(s.ws, st, removed, "KXsetCallback");
    return Outcome::Exit;
  }
  if (reportCause(s, cause)) {
    rc = 0;
  } else if (rc == kStepLimit) {
    libraryError(s.ws, st, rc, integerSolveName(s.kind));
  } else if (rc != 0) {
    solveFailed(s, rc, integerSolveName(s.kind));
    return Outcome::Exit;
  }
  double info[25] = {};
  rc = _FKXGETCURRENTMIPSOLUTIONINFO(model(st), info);
  if (rc == 0) {
    st.solver.finalObjective = info[0];
    st.solver.finalBound = info[1];
  } else if (!withoutIncumbent(st.solver.statusWord)) {
    libraryError(s.ws, st, rc, "KXgetCurrentMipSolutionInfo");
    return Outcome::Exit;
  }
  if (!blockPartitionFound(s)) return Outcome::Exit;
  return storeresults_(s.ws, st) ? Outcome::Final : Outcome::Exit;
}

// The sum of stochastic information items, or -1 when one of them fails.
std::int32_t stocInfoSum(EnvState& st, std::initializer_list<int> ids) {
  double sum = 0.0;
  for (int id : ids) {
    double v = 0.0;
    if (_FKXGETSTOCDINFO(model(st), id, 0, v) != 0) return -1;
    sum += v;
  }
  return static_cast<std::int32_t>(sum);
}

// While tracing, the stochastic program goes to the working directory as an SMPI file
// set (SPMPS.CORE, .TIME, .STOC) with its parameters beside it. The parameters are
// written to SPMPS.PAR rather than QORDA.PAR, which every later solve would read back
// as the user's own settings.
void stochasticDumps(EnvState& st, std::int32_t& reported) {
  if (st.core.traceLevel < 1) return;
  paramerror_(st, _FKXSETMODELINTPARAMETER(model(st), 6619, 7), reported);
  solveview::setCallName(st, "KXwriteSMPIFile");
  paramerror_(st, _FKXWRITESMPIFILE(model(st), "SPMPS.CORE", "SPMPS.TIME", "SPMPS.STOC"), reported);
  _FKXWRITEMODELPARAMETER(model(st), "SPMPS.PAR");
}

// A stochastic model: the scenario tree's deterministic equivalent is solved by
// the library; then every scenario is catalogued and scenario 1 loaded.
Outcome stochasticSolve(Step& s) {
  EnvState& st = s.st;
  int reported = 0;
  const int kind = st.solver.solverKind;
  const int method = kind == 1   ? 7
                     : kind == 2 ? 6
                     : kind == 4 && !hasNonlinear(st) && st.params.solvel >= 1 && st.params.solvel <= 3
                         ? st.params.solvel
                         : 0;
  paramerror_(st, _FKXSETMODELINTPARAMETER(model(st), 6605, method), reported);
  paramerror_(st, _FKXSETMODELINTPARAMETER(model(st), 6604, 0), reported);
  double scenarios = 0.0;
  int rc = _FKXGETSTOCDINFO(model(st), 13221, 0, scenarios);
  st.solver.scenarioCount = rc == 0 ? static_cast<std::int32_t>(scenarios) : -2147483640;
  if (st.solver.scenarioCount < 2) {
    errmsh_(&s.ws, st, 343);
    return Outcome::Exit;
  }
  stochasticDumps(st, reported);
  st.solver.skipBoundFlag = kTrue;
  int status = 0;
  rc = _FKXSOLVESP(model(st), status);
  st.solver.skipBoundFlag = kFalse;
  double size = 0.0;
  auto& counters = st.solver.stoc.deteqSizes;
  counters[0] = _FKXGETSTOCDINFO(model(st), 13236, 0, size) == 0 ? static_cast<std::int32_t>(size) + 1 : -1;
  counters[2] = _FKXGETSTOCDINFO(model(st), 13234, 0, size) == 0 ? static_cast<std::int32_t>(size) : -1;
  counters[1] = stocInfoSum(st, {13293, 13252});
  counters[3] = stocInfoSum(st, {13292, 13256});
  counters[6] = stocInfoSum(st, {13263, 13264, 13265});
  const bool single = st.solver.highestStage == 0;
  counters[4] = single ? stocInfoSum(st, {13320, 13321}) : stocInfoSum(st, {13260, 13261});
  counters[5] = single ? stocInfoSum(st, {13319, 13328}) : stocInfoSum(st, {13259, 13329});
  updateCause(s, rc);
  if (rc != 0) {
    libraryError(s.ws, st, rc, "KXsolveSP");
    return Outcome::Exit;
  }
  if (setmodelstatus_(st) != 0) {
    libraryError(s.ws, st, 2007, "KXgetInfoI");
    return Outcome::Exit;
  }
  std::int32_t catalog = 0, sceneStatus = 0;
  spsolcatalog_(s.ws, st, catalog);
  if (catalog == 0) loadscenario_(s.ws, st, 1, sceneStatus, catalog);
  if (catalog == 0) return Outcome::Final;
  errmsh_(&s.ws, st, catalog == 1 ? 0 : catalog == 3 ? 69 : 191);
  setStatusWord(st, kStatusUnknown2);
  if (catalog != 2) rlsgenerated_(s.ws, st);
  return Outcome::Exit;
}

void finalSteps(Step& s) {
  EnvState& st = s.st;
  SolverState& sv = st.solver;
  updatefinalsolutionstatus_(st);
  sv.finalIterations = sv.status.ints[3];
  const int w = sv.statusWord;
  const bool keep = w == kStatusOptimal || w == kStatusLocalOpt ||
                    (w == kStatusFeasible && solveview::objectiveRow(st) == 0);
  if (!keep) releaseSolveCopy(st);
  sv.status.doubles[0] = sv.finalInfeasibility;
  sv.status.doubles[1] = sv.finalObjective;
  sv.status.doubles[2] = sv.finalBound;
  sv.status.ints[3] = sv.finalIterations;
  nwatsup_(st, -1);
}

void exitSteps(Step& s, int causeBefore) {
  EnvState& st = s.st;
  kxbremv_(st);
  if (model(st)) _FKXSETCALLBACK(model(st), nullptr, nullptr);
  st.solver.interruptCause = std::max(st.solver.interruptCause, causeBefore);
  st.params.timlim = s.savedTimlim;
  st.solver.solveActiveFlag = 0;
  reportsolverlog_(s.ws, st);
}

}  // namespace

void solveit_(Workspace& ws, EnvState& st) {
  Step s{ws, st};
  SolverState& sv = st.solver;
  // The library solves its own copy of the generated lists: ours go before the
  // solve, whose memory can then reuse them.
  releaseloadedlists_(st);
  resetsolverstatus_(st);
  syncLoadedCounts(st);
  s.savedTimlim = st.params.timlim;
  sv.raceStopFlag = 0;
  sv.raceWinner.fill(' ');
  sv.storedCause = 0;
  Outcome outcome = Outcome::Exit;
  if (solveview::columnCount(st) <= 0 && solveview::figures(st).generatedColumnCount <= 0) {
    outcome = emptyModel(s);
  } else if (prepare(s)) {
    if (sv.highestStage >= 0) {
      outcome = stochasticSolve(s);
    } else if (hasIntegers(st)) {
      outcome = integerSolve(s);
    } else {
      outcome = continuousSolve(s);
    }
  }
  if (outcome == Outcome::Final) finalSteps(s);
  exitSteps(s, sv.storedCause);
}

}  // namespace zolma

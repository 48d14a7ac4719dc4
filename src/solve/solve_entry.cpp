// The solve operations entry: every operation on the current model (GO, GEN, the
// exports, statistics, the picture, the CALC model statements) runs through
// solver_, which makes sure a generated model exists, performs the operation and,
// on the outermost of nested calls, saves and restores the settings, the APISET
// override list and the open files around the request.
#include "solve/derived.h"
#include "solve/solve_entry.h"

#include <algorithm>
#include <vector>

#include "core/clocks.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/release.h"
#include "core/vararrays.h"
#include "services/hooks.h"
#include "core/messages.h"
#include "core/modeltext.h"
#include "generator/compact.h"
#include "generator/generate_step.h"
#include "generator/genmod.h"
#include "generator/scalar_lists.h"
#include "reports/model_files.h"
#include "reports/stats.h"
#include "reports/stubs.h"
#include "solve/calc_model.h"
#include "solve/kbest.h"
#include "solve/solve_ext.h"
#include "solve/solve_internal.h"
#include "solverapi/solver_objects.h"
#include "solve/vectorize.h"

namespace zolma {

namespace {

bool isCalcCode(int op) {
  switch (op) {
    case kOpCalcSolve: case kOpCalcGen: case kOpCalcPic: case kOpCalcSmpi: case kOpCalcDeteq:
    case kOpCalcDual: case kOpCalcSmps: case kOpCalcScene: case kOpCalcStats:
      return true;
    default:
      return false;
  }
}

bool usesDriver(int op) { return op != kOpResolve && !isCalcCode(op); }

// Operations that solve, or generate for a solve: their summary figures start
// unset. The others only look at the model or write it, and the figures of the
// last solve stay with its solution.
bool solvingCode(int op) {
  return op == kOpResolve || op == kOpGo || op == kOpGenerateOnly || op == kOpCalcSolve;
}

// CALC operations that only look at the model or write it: generating the model
// again from unchanged data leaves its solution as current as it was. The dual is
// listed with the user's model and solution kept aside.
bool lookingCalcCode(int op) {
  return op == kOpCalcGen || op == kOpCalcPic || op == kOpCalcSmpi || op == kOpCalcSmps ||
         op == kOpCalcStats || op == kOpCalcDual;
}

// Operations that display or export rather than solve: linearization is off for
// them unless tracing.
bool listingCode(int op) {
  return op == 1 || op == 3 || op == 6 || op == 7 || (op >= 9 && op <= 12) ||
         (op >= 14 && op <= 20) || (op >= 22 && op <= 26);
}

struct Request {
  Workspace& ws;
  EnvState& st;
  int op;
  std::int32_t listCount;
  const std::int32_t* list;
  int compileMode;
  int intArg;
  std::string_view text;
  BlockHandle callerCode = 0;  // a procedure's code block, put back at the end
  BlockHandle savedInts = 0;
  BlockHandle savedReals = 0;
  bool outermost = false;
  bool keepSolveCopy = false;  // the solution stays current across this generation
  bool keepStatus = false;     // so does the last solve's status (@STATUS())
  int result = kFalse;
};

// CalcModelOpCount, mirrored into the executor's count of model operations that
// the generation driver and the compile step read.
void setCalcOps(EnvState& st, std::int32_t n) {
  st.solver.calcModelOpCount = n;
  st.exec.modelGenerations = n;
}

bool hasGeneratedModel(const EnvState& st) {
  return st.gen.scalar.figures.generatedColumnCount > 0 || st.model.rowCount > 0;
}

// True when the request lists the submodels (in any order) that the CALC section's
// standing model was generated for; none and none is the whole model.
bool sameSelection(const Request& r) {
  std::vector<std::int32_t> asked(r.list, r.list + (r.list != nullptr ? std::max(r.listCount, 0) : 0));
  std::vector<std::int32_t> kept = r.st.solver.calcDataSubmodels;
  std::sort(asked.begin(), asked.end());
  std::sort(kept.begin(), kept.end());
  asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  return asked == kept;
}

// A submodel number outside 1..the submodel count: reported, the request refused.
bool submodelsValid(Request& r) {
  const std::int32_t n = r.st.model.submodelNames.nameCount;
  for (std::int32_t k = 0; k < r.listCount; ++k) {
    if (r.list[k] < 1 || r.list[k] > n) {
      r.st.err.i[0] = r.list[k];
      errmsh_(&r.ws, r.st, 100);
      return false;
    }
  }
  return true;
}

bool startOutermost(Request& r) {
  EnvState& st = r.st;
  SolverState& sv = st.solver;
  sv.interruptCause = 0;
  st.msg.onceOnlyCount = 0;
  statupd_(st, 0, 0);
  if (st.comp.codeBlock < 1) {
    std::int32_t words = 1000;
    int status = 0;
    setblk_(r.ws, st, 2, words, st.comp.codeBlock, status);
    if (status != 0) {
      errmsh_(&r.ws, st, 0);
      return false;
    }
    st.comp.codeCapacity = words;
  }
  sv.modelCodeStream = st.comp.codeBlock;
  saveparams_(r.ws, st, r.savedInts, r.savedReals);
  sv.savedApiCount = sv.apiOverrides.count;
  int status = 0;
  cloneb_(r.ws, st, sv.apiOverrides.block, sv.savedApiBlock, status);
  if (status != 0) sv.savedApiCount = 0;
  initfi_(st);
  st.model.sets.setLookups = 0;
  st.model.sets.setCollisions = 0;
  if (sv.solverLogFlag & 1) erasesolverlog_(st);
  return true;
}

void endOutermost(Request& r) {
  EnvState& st = r.st;
  SolverState& sv = st.solver;
  statupd_(st, 0, 1);
  exitdbs_(st);
  xlxexit_();
  shutfi_(st, 0);
  restparams_(r.ws, st, r.savedInts, r.savedReals);
  rlsblk_(st, sv.apiOverrides.block);
  sv.apiOverrides.block = sv.savedApiBlock;
  sv.apiOverrides.count = sv.savedApiBlock > 0 ? sv.savedApiCount : 0;
  sv.savedApiBlock = 0;
  st.msg.onceOnlyCount = 0;
  clockstop_(st);
}

void runOutputOps(Request& r) {
  int status = 0;
  runoutops_(r.ws, r.st, status);
}

// The SOLUTION report after a solve, unless the status says there is none.
void solutionReport(Request& r, bool go) {
  EnvState& st = r.st;
  const int w = st.solver.statusWord;
  if (w == 12 || w == 6 || w == 11 || st.params.terseo != 0) return;
  if (go && (w == 14 || w == 13)) return;
  if (go) clockstop_(st);
  outsol_(r.ws, st, 1, "", "", kTrue, 0);
}

// Solve, summary, output operations and report. The output operations write
// nothing when the solve produced no primal values: they would write stale or
// zero values as if they were the solution.
void solveAndReport(Request& r, bool go) {
  solveit_(r.ws, r.st);
  resultsummary_(r.ws, r.st);
  if (r.st.solver.primalsAvailable != kFalse) {
    runOutputOps(r);
  } else if (r.st.comp.outopCount > 0) {
    errmsh_(&r.ws, r.st, 193);
  }
  solutionReport(r, go);
}

// The display and export actions; false when the report routine is not in
// this build (message 152).
bool listingAction(Request& r) {
  Workspace& ws = r.ws;
  EnvState& st = r.st;
  switch (r.op) {
    case kOpGen: case kOpCalcGen: case kOpShowNl:
      if (!displaygeneratedmodel_) return false;
      displaygeneratedmodel_(ws, st, r.op == kOpShowNl ? -1 : 0);
      return true;
    case kOpStats: case kOpCalcStats:
      dostats_(ws, st);
      return true;
    case kOpSmps: case kOpCalcSmps:
      dosmp_(ws, st, r.text, kModelFileMps);
      return true;
    case kOpSmpi: case kOpCalcSmpi:
      dosmp_(ws, st, r.text, r.op == kOpSmpi && r.intArg == kModelFileLp ? kModelFileLp : kModelFileMpi);
      return true;
    case kOpVector:
      r.result = vectorize_(ws, st);
      return true;
    case kOpPicture: case kOpPictureL: case kOpPictureB: case kOpCalcPic:
      if (!dopic_) return false;
      dopic_(ws, st, r.op == kOpCalcPic ? 0 : std::max(r.op - 22, 0), r.op == kOpCalcPic ? 0 : r.intArg);
      return true;
    case kOpListFix:
      if (!dolistfix_) return false;
      dolistfix_(ws, st);
      return true;
    case kOpDual: case kOpCalcDual:
      dodual_(ws, st);
      return true;
    case kOpDeteq: case kOpCalcDeteq:
      dodeteq_(ws, st);
      return true;
    case kOpScene: case kOpCalcScene:
      doscenario_(ws, st, r.intArg);
      return true;
    default:
      return false;
  }
}

void performAction(Request& r) {
  EnvState& st = r.st;
  if (r.op == kOpGo) {
    if (kbestapplies_(st)) {
      kbestloop_(r.ws, st);
    } else {
      solveAndReport(r, true);
    }
    return;
  }
  if (r.op == kOpCalcSolve) {
    solveAndReport(r, false);
    return;
  }
  const bool display = r.op == kOpGen || r.op == kOpShowNl || r.op == kOpCalcGen;
  if ((display || isCalcCode(r.op)) && !hasGeneratedModel(st)) return;
  if (!listingAction(r)) {
    errmsh_(&r.ws, st, 152);
    // The vectorized listing's own result is the result of the request.
    if (r.op == kOpVector) r.result = kFalse;
    return;
  }
  if (isCalcCode(r.op)) setCalcOps(st, st.solver.calcModelOpCount + 1);
}

// A CALC section that performed model operations while the model was compiled
// leaves in place the model it generated last, and the driver does not generate
// it again: GO does not solve it again, and a command that looks at the model or
// writes it acts on that model. When a value the model refers to changed after
// that generation, the model in place is not the model as it now stands: the
// command says so and does nothing. After a failed CALC generation, whose message
// said why, there is no model: the command says that it did nothing.
// DEBUG (the generation alone) hears the same: its request then fails.
bool actsOnCalcModel(Request& r) {
  const bool failed = r.st.solver.calcDataVariables < 0;
  const bool stands = !failed && calcdataunchanged_(r.ws, r.st);
  // The solution a CALC solve left is not of the model as it stands: SOLUTION
  // warns. Members added to sets after the solve may lie in sets the model does not
  // use, so they alone do not raise the warning.
  if (!stands && calclayoutunchanged_(r.st)) dropcalcsolution_(r.st);
  if (r.op == kOpGo) return false;
  if (!failed && stands) return r.op != kOpGenerateOnly;
  if (failed) {
    reportFailedCalcModel(r.st, r.op, r.intArg);
  } else {
    reportStaleCalcModel(r.st, r.op, r.intArg);
  }
  if (r.op == kOpGenerateOnly) r.result = kFalse;
  return false;
}

// The generated model for a command: through the generation driver. false ends
// the operation.
bool driverModel(Request& r) {
  EnvState& st = r.st;
  // The model a CALC section generated stays in place while it stands; once the
  // section's statements or the text after it changed the model, it goes, so that
  // the driver compiles and generates again whatever MREGEN says.
  if (st.solver.calcDataVariables >= 0 && !calcdataunchanged_(r.ws, st)) rlsgenerated_(r.ws, st);
  setCalcOps(st, 0);
  dropcalcdata_(st);
  std::int32_t none = 0;
  int unchanged = 0;
  if (r.op == kOpSmpi) st.solver.mpiExportFlag = 1;
  r.result = genmod_(r.ws, st, none, nullptr, 0, unchanged, r.compileMode);
  st.solver.mpiExportFlag = 0;
  st.solver.modelCodeStream = st.comp.codeBlock;
  if (st.params.lowmem >= 1 && r.op != kOpGen && r.op != kOpCalcGen && r.op != kOpShowNl) {
    freescalarlists_(st);
  }
  if (r.result == kFalse) {
    // A failed compile or generation leaves nothing to write: the output
    // operations run only for a solution that a CALC statement produced.
    if (r.op == kOpGo && st.solver.calcModelOpCount >= 1 && st.solver.primalsAvailable != kFalse) {
      runOutputOps(r);
    }
    rlscompandgen_(r.ws, st);
    int status = 0;
    cinit_(r.ws, st, status);
    return false;
  }
  if (st.solver.calcModelOpCount >= 1) {
    if (st.comp.outopCount != st.solver.calcOutputMark) runOutputOps(r);
    return actsOnCalcModel(r);
  }
  // LISTFIX generates the model once more, unless the model the last generation
  // left is the current one: generating it again would drop the solution that is
  // reported from it (a stochastic model's scenarios and distributions with it).
  if (r.op == kOpListFix && unchanged == kFalse) {
    std::int32_t none2 = 0;
    r.result = generate_(r.ws, st, none2, nullptr);
    if (r.result == kFalse) return false;
  }
  return r.op != kOpGenerateOnly;
}

// The generated model for a CALC operation: the generate step on the listed
// submodels.
bool calcModel(Request& r) {
  EnvState& st = r.st;
  if (r.op == kOpCalcSolve) setCalcOps(st, st.solver.calcModelOpCount + 1);
  // SMPI and SLPF generate for the export while the CALC section runs: the flag
  // stays as the request set it.
  const std::int32_t mpiExport = st.solver.mpiExportFlag;
  if (r.op == kOpCalcSmpi) st.solver.mpiExportFlag = 1;
  std::int32_t count = r.listCount;
  dropcalcdata_(st);
  const std::int32_t statusWord = st.solver.statusWord;
  r.result = generate_(r.ws, st, count, r.list);
  st.solver.mpiExportFlag = mpiExport;
  if (r.result == kFalse) return false;
  // The generate step forgets the last solve's snapshot of the model text and sets
  // the status aside (@STATUS()).
  if (r.keepSolveCopy) savmod_(r.ws, st, st.text.solveCopy);
  if (r.keepStatus) st.solver.statusWord = statusWord;
  st.solver.calcOutputMark = st.comp.outopCount;
  return true;
}

// One solve with output suppressed and the concurrent solvers off.
void forcedResolve(Request& r) {
  ParameterValues& p = r.st.params;
  const int terseo = p.terseo, mregen = p.mregen, lcores = p.lcores;
  p.terseo = 3;
  p.mregen = 0;
  p.lcores = 1;
  solveit_(r.ws, r.st);
  p.terseo = terseo;
  p.mregen = mregen;
  p.lcores = lcores;
}

void body(Request& r) {
  EnvState& st = r.st;
  // An infeasible or unbounded solve leaves no solution to keep, but its status
  // stands as well as a solution's does.
  // Another selection of submodels is another model: the last solve's solution and
  // status are not those of the model this operation generates.
  r.keepStatus = lookingCalcCode(r.op) && sameSelection(r) && calcdataunchanged_(r.ws, st);
  r.keepSolveCopy = r.keepStatus && st.text.solveCopy.block > 0;
  if (r.op == kOpCalcSmpi || r.op == kOpSmpi) rlsgenerated_(r.ws, st);
  st.solver.iterLine = {1073741820, -1073741820, 0};
  if (r.op == kOpResolve) {
    forcedResolve(r);
    return;
  }
  if (modelisempty_(r.ws, st, 0)) return;
  if (listingCode(r.op) && st.core.traceLevel == 0) st.params.lnrise = 1;
  if (usesDriver(r.op) && !driverModel(r)) return;
  st.con.scanPos = 1;
  st.con.lineLength = 0;
  if (st.params.forceb >= 1 && !checkvarvalues_(r.ws, st)) return;
  if (isCalcCode(r.op) && !calcModel(r)) return;
  performAction(r);
}

}  // namespace

int solver_(Workspace& ws, EnvState& st, int operation, int listCount, const std::int32_t* list,
            int compileMode, int intArg, std::string_view text, int clockFlag) {
  Request r{ws, st, operation, listCount, list, compileMode, intArg, text};
  SolverState& sv = st.solver;
  if (clockFlag & 1) {
    clockreset20_(st);
  } else {
    clockstart_(st);
  }
  int status = 0;
  mergedynamicsetattributes_(ws, st, 0, status);
  if (status != 0) {
    errmsh_(&ws, st, 0);
    return kFalse;
  }
  st.model.variableCount = st.model.scalarVariableCount + st.model.vars.attributeVariables;
  sv.parFileRead = 0;
  sv.skipBoundFlag = 0;
  sv.convexProvenFlag = 0;
  sv.extraIterationInfo = 0;
  if (!submodelsValid(r)) return kFalse;
  if (solvingCode(operation)) sv.finalObjective = sv.finalInfeasibility = sv.finalBound = -kInfinity;
  sv.solveNesting += 1;
  sv.kbestCount = 0;
  r.outermost = sv.solveNesting == 1;
  if (r.outermost && !startOutermost(r)) {
    sv.solveNesting -= 1;
    return kFalse;
  }
  // A script running inside a procedure has the procedure's code in effect; the
  // operation runs with the model's. Elsewhere the code in effect is the model's
  // (the compile step may have replaced its block since the request began).
  if (st.exec.procedureDepth > 0 && sv.modelCodeStream > 0) {
    r.callerCode = st.comp.codeBlock;
    st.comp.codeBlock = sv.modelCodeStream;
  } else {
    sv.modelCodeStream = st.comp.codeBlock;
  }
  try {
    body(r);
  } catch (...) {
    // A failure unwinding out of the operation still closes it: the nesting,
    // the parameters saved at its start and the code in effect come back
    // before the command loop abandons the command.
    sv.solveNesting -= 1;
    if (r.outermost) endOutermost(r);
    if (r.callerCode > 0) st.comp.codeBlock = r.callerCode;
    rlsblk_(st, r.savedInts);
    rlsblk_(st, r.savedReals);
    throw;
  }
  compressvars_(ws, st);
  // What a CALC model operation left, for the commands after the section.
  if (isCalcCode(operation) && r.result != kFalse) keepcalcdata_(ws, st, listCount, list);
  // The K-best searches changed the solver model: the next operation generates again.
  if (sv.kbestCount >= 1) {
    rlsgenerated_(ws, st);
    savmod_(ws, st, st.text.solveCopy);
  }
  sv.solveNesting -= 1;
  if (r.outermost) endOutermost(r);
  statupd_(st, -8, sv.modelClass);
  if (r.callerCode > 0) st.comp.codeBlock = r.callerCode;
  if (r.savedInts > 0 || r.savedReals > 0) {
    rlsblk_(st, r.savedInts);
    rlsblk_(st, r.savedReals);
  }
  return operation == kOpResolve ? kFalse : r.result;
}

}  // namespace zolma

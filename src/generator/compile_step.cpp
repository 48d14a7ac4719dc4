// The compile step: decides whether the text must be compiled, prepares a fresh
// compiled model, runs the statement loop, then builds the sets, trims the code,
// checks the sets and @POSD matrices and keeps a copy of the compiled text.
#include "generator/compile_step.h"

#include "compiler/support.h"
#include "base/element.h"
#include "base/envstate.h"
#include "datasources/odbc_session.h"
#include "core/mem.h"
#include "core/release.h"
#include "core/setalloc.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/interrupt.h"
#include "core/messages.h"
#include "core/modeltext.h"
#include "services/param_format.h"
#include "generator/compile_step_loop.h"
#include "generator/genmod.h"
#include "solverapi/solver_objects.h"

namespace zolma {

namespace {

constexpr int kMessageNoMemory = 0;
constexpr int kMessageNoModel = 5;
constexpr int kMessageCannotOpen = 7;
constexpr int kMessageNoModelObject = 180;
constexpr int kMessageLibraryError = 191;
constexpr int kMessageOpenSubmodel = 251;
constexpr int kMessageClippedNumbers = 234;
constexpr int kMessagePosd = 363;
constexpr int kTraceSteps = 2;
// Floor used by trimCode, so a short model still keeps a code block of this many words.
constexpr std::int32_t kLeastCodeWords = 1000;

void trace(EnvState& st, std::string_view line) {
  if (st.core.traceLevel >= kTraceSteps) lprint_(st, st.con.currentOutput, line);
}

// Messages of createmodel_'s results.
bool freshSolverModel(Workspace& ws, EnvState& st) {
  // Each nonzero result is reported here, so the caller only has to stop. Values a message needs
  // go into st.err before errmsh_ is called: the log name in t1 for result 2, the number 3 in i[0]
  // for result 3.
  switch (createmodel_(st)) {
    case 0: return true;
    case 1: errmsh_(&ws, st, kMessageNoModelObject); return false;
    case 2:
      std::copy(st.solver.solverLogName.begin(), st.solver.solverLogName.end(), st.err.t1.begin());
      errmsh_(&ws, st, kMessageCannotOpen);
      return false;
    case 3:
      st.err.i[0] = 3;
      errmsh_(&ws, st, kMessageLibraryError);
      return false;
    default: errmsh_(&ws, st, kMessageNoMemory); return false;
  }
}

// The whole compiled model released and the compile bookkeeping reset.
bool prepare(Workspace& ws, EnvState& st) {
  // Old state is released before the new solver model and compiler state are set up. A failure at
  // either later step returns with the previous compiled model already gone.
  exitdbs_(st);
  rlscompandgen_(ws, st);
  if (!freshSolverModel(ws, st)) return false;
  int status = 0;
  cinit_(ws, st, status);
  if (status != 0) {
    errmsh_(&ws, st, kMessageNoMemory);
    return false;
  }
  // numins must restart at zero because trimCode later takes it as the number of code words in
  // use.
  st.comp.numexp = 0;
  st.comp.numins = 0;
  st.exec.procedures.count = 0;  // the compiler numbers procedures from 1 again
  return true;
}

// Builds the members of every set; allocset_ reports its own failures.
bool buildSets(Workspace& ws, EnvState& st) {
  // Sets are built in ascending number, and the first failure ends the loop, leaving later sets
  // unbuilt.
  for (std::int32_t s = 1; s <= st.model.setCount; ++s) {
    if (st.core.traceLevel >= kTraceSteps) {
      lprint_(st, st.con.currentOutput, " ALLOCATE SET: " + formatListInt(s));
    }
    int status = 0;
    allocset_(ws, st, s, status);
    if (status != 0) return false;
    if (st.core.traceLevel >= kTraceSteps) {
      lprint_(st, st.con.currentOutput,
              " NUMBER OF VARS: " + formatListInt(st.model.vars.attributeVariables));
    }
  }
  return true;
}

// Called once buildSets has succeeded, since the total includes the attribute variables.
void countVariables(Workspace& ws, EnvState& st) {
  ModelTables& m = st.model;
  m.variableCount = m.scalarVariableCount + m.vars.attributeVariables;
  if (st.core.traceLevel >= kTraceSteps) {
    lprint_(st, st.con.currentOutput,
            " FINAL VAR COUNT, SC, VC, TTL: " + formatListInt(m.scalarVariableCount) +
                formatListInt(m.vars.attributeVariables) + formatListInt(m.variableCount));
  }
  // Once variables have been generated, that count less the dummy row flag is shown; otherwise the
  // total less the fixed ones. With 4 scalar, 6 attribute and 3 fixed variables and nothing
  // generated, 7 is shown.
  const std::int32_t shown =
      m.generatedVariables >= 1
          ? m.generatedVariables - st.gen.scalar.dummyRowFlag
          : m.variableCount - fixedVariableCount(ws, st);
  statupd_(st, -1, shown);
}

// The CodeStream cut to the words in use, never below 1000.
void trimCode(Workspace& ws, EnvState& st) {
  trace(st, " FREEING UP UNUSED COMPILATION SPACE...");
  CompilerState& c = st.comp;
  if (c.codeBlock < 1) return;
  // 400 words in use give a block of 1000; 2500 give 2500.
  std::int32_t n = std::max(c.numins, kLeastCodeWords);
  int status = 0;
  setblk_(ws, st, 2, n, c.codeBlock, status);
  // A failed resize is not an error for the compile: the recorded capacity stays as it was and the
  // step goes on.
  if (status == 0) c.codeCapacity = n;
}

// Every @POSD attribute's set must be lower triangular.
bool posdShapesHold(Workspace& ws, EnvState& st) {
  // Goes from each listed attribute to its set through idownr and stops at the first set that is
  // not lower triangular, passing the attribute's number to the message.
  const CompilerState& c = st.comp;
  for (std::int32_t k = 1; k <= c.posdCount; ++k) {
    const std::int32_t a = BlockRef(ws, st, c.posdAttributes, 2).getInt(k);
    const std::int32_t set = BlockRef(ws, st, st.model.sets.idownr, 2).getInt(a);
    if (lowertriangular_(ws, st, set) != kFalse) continue;
    st.err.i[0] = a;
    errmsh_(&ws, st, kMessagePosd);
    return false;
  }
  return true;
}

// The order matters: variables are counted after the sets are built, and the text copy is saved
// last, so a failed build, interrupt or check returns without replacing compileCopy here.
bool finish(Workspace& ws, EnvState& st, const CompileLoopResult& loop) {
  trace(st, " COMPILATION COMPLETE...");
  if (loop.openSubmodel != 0) {
    errmsh_(&ws, st, kMessageOpenSubmodel);
    return false;
  }
  // Clipped numbers only produce a message; the compile continues.
  if (st.comp.clippedNumbers >= 1) errmsh_(&ws, st, kMessageClippedNumbers);
  if (!buildSets(ws, st)) return false;
  countVariables(ws, st);
  if (compileInterrupted(ws, st)) return false;
  trimCode(ws, st);
  if (duplicatesetmembersfound_(ws, st, 1) != kFalse) return false;
  if (!posdShapesHold(ws, st)) return false;
  savmod_(ws, st, st.text.compileCopy);
  return true;
}

// Every early return leaves the posted status window and other cleanup to compile_. A kept
// solution counts as success but skips finish, so no sets are built and no text copy is saved on
// that path.
int compileText(Workspace& ws, EnvState& st, const int& mode) {
  kxbpost_(st, 0, " Compiling model ...");
  clrstat_(st);
  if (compileInterrupted(ws, st)) return kFalse;
  if (!prepare(ws, st)) return kFalse;
  chooseSyntax(ws, st);
  int status = 0;
  addobjtooutline_(st, 0, "", status);
  if (mode >= 2) addobjtooutline_(st, 1, "MODEL:", status);
  // One check covers both outline entries, the second of which is added only for mode 2 or more.
  if (status >= 1) {
    errmsh_(&ws, st, kMessageNoMemory);
    return kFalse;
  }
  const CompileLoopResult loop = runStatements(ws, st);
  if (loop.outcome == CompileOutcome::kKeptSolution) return kTrue;
  if (loop.outcome == CompileOutcome::kFailed) return kFalse;
  return finish(ws, st, loop) ? kTrue : kFalse;
}

}  // namespace

// An empty model is reported yet returns kTrue, with its text saved as the compiled copy. When no
// compile is needed, the function returns before any state is released.
int compile_(Workspace& ws, EnvState& st, const int& mode) {
  st.msg.errorSourceLine = 0;
  if (modelisempty_(ws, st, 0) != kFalse) {
    errmsh_(&ws, st, kMessageNoModel);
    savmod_(ws, st, st.text.compileCopy);
    return kTrue;
  }
  if (needtocompile_(ws, st) == kFalse) return kTrue;
  const int result = compileText(ws, st, mode);
  // Runs after success and failure alike, because compileText has many exits; kxbremv_ pairs with
  // the kxbpost_ made there.
  exitdbs_(st);
  kxbremv_(st);
  st.msg.errorSourceLine = 0;
  st.msg.compileCaretFlag = 0;
  st.msg.sourceLineFlag = 0;
  return result;
}

// Runs no preparation and none of finish, so the caller must have the compiler state ready. A kept
// solution gives status 0, as does an open submodel, which is only reported.
void compilestatements_(Workspace& ws, EnvState& st, int& status) {
  st.msg.errorSourceLine = 0;
  const CompileLoopResult loop = runStatements(ws, st);
  status = loop.outcome == CompileOutcome::kFailed ? loop.error : 0;
  if (status == 0 && loop.openSubmodel != 0) errmsh_(&ws, st, kMessageOpenSubmodel);
  if (status == 0 && st.comp.clippedNumbers > 0) errmsh_(&ws, st, kMessageClippedNumbers);
  st.msg.compileCaretFlag = 0;
  st.msg.errorSourceLine = 0;
}

}  // namespace zolma

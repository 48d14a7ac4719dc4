// The compile step's statement loop and the choice between the model syntax and
// the older row syntax.
#include "generator/compile_step_loop.h"

#include <algorithm>
#include <cctype>

#include "compiler/codelist.h"
#include "compiler/reader.h"
#include "compiler/rowsyntax.h"
#include "compiler/stmt.h"
#include "core/shoset.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/vararrays.h"
#include "executor/xecutes.h"
#include "executor/xerrors.h"
#include "services/console.h"
#include "core/interrupt.h"
#include "core/messages.h"
#include "core/modeltext.h"
#include "services/param_format.h"
#include "core/streams.h"
#include "services/hooks.h"
#include "generator/genmod.h"

namespace zolma {

namespace {

// Turns model text into code one statement at a time and acts on each piece of code at once.
// runStatements compiles a statement, polls for an interrupt, handles an error and then gives new
// code to takeCode, which keeps it as an expression, runs it as a CALC section or moves it to the
// procedure store. The steps share NUMINS, the end of the code so far, and each statement
// remembers its value from before the compile so that code which does not stay can be dropped.
// chooseSyntax works on the text alone and may switch the row syntax on.
constexpr int kMessageNoMemory = 0;
constexpr int kMessageOffset = 10;
constexpr std::int32_t kLeastExpressionCapacity = 64;
constexpr std::int32_t kErrNotAssignment = 18;
constexpr int kTraceSteps = 2;

// Both blocks of the ExpressionTable at least `need` entries: doubled, at least 64.
bool reserveExpressions(Workspace& ws, EnvState& st, std::int32_t need) {
  GeneratorState& g = st.gen;
  // Without a starts block the recorded capacity describes nothing, so it is cleared to force an
  // allocation below.
  if (st.comp.expressionStarts < 1) g.expressionCapacity = 0;
  if (need <= g.expressionCapacity) return true;
  // Computed in 64 bits so that doubling cannot overflow. With capacity 64 and need 200, n starts
  // at 128 and is doubled once more to 256.
  std::int64_t n = std::max<std::int64_t>(2 * std::int64_t{g.expressionCapacity},
                                          kLeastExpressionCapacity);
  while (n < need) n *= 2;
  int s1 = 0, s2 = 0;
  std::int64_t n1 = n, n2 = n;
  setblk_(ws, st, 2, n1, st.comp.expressionStarts, s1);
  setblk_(ws, st, 2, n2, g.threadSafeFlags, s2);
  if (s1 != 0 || s2 != 0) return false;
  // Both blocks are indexed by the same expression number, so the smaller size is the one that
  // counts.
  g.expressionCapacity = static_cast<std::int32_t>(std::min(n1, n2));
  return true;
}

// Records code before+1 .. NUMINS as expression NUMEXP + 1.
bool recordExpression(Workspace& ws, EnvState& st, std::int32_t before, std::int32_t safe) {
  CompilerState& c = st.comp;
  ++c.numexp;
  if (st.core.traceLevel >= 1) {
    lprint_(st, st.con.currentOutput, " HAVE A NEW EXPRESSION, NUMEXP=" + formatListInt(c.numexp));
    if (st.solver.rowSyntaxFlag != 1) {  // row-syntax rows are always thread-safe
      lprint_(st, st.con.currentOutput,
              safe >= 1 ? " EXPRESSION IS THREAD SAFE" : " EXPRESSION IS *NOT* THREAD SAFE");
    }
  }
  // One entry more than the expression count is needed, because the entry after the last
  // expression marks where its code ends.
  if (!reserveExpressions(ws, st, c.numexp + 1)) return false;
  const BlockRef starts(ws, st, c.expressionStarts, 2);
  // With before = 10 and NUMINS = 15 the entries are 11 and 16: the code is words 11 to 15, and
  // the next expression starts at 16.
  starts.putInt(c.numexp, before + 1);
  starts.putInt(c.numexp + 1, c.numins + 1);
  BlockRef(ws, st, st.gen.threadSafeFlags, 2).putInt(c.numexp, safe >= 1 ? 1 : 0);
  return true;
}

void listSection(Workspace& ws, EnvState& st, std::int32_t first, std::int32_t last) {
  if (st.core.traceLevel < 1) return;
  shoset_(ws, st);
  blankl_(st, st.con.currentOutput, 1);
  lprint_(st, st.con.currentOutput, " CALC/PROC SECTION I-LIST:");
  intran_(ws, st, st.comp.codeBlock, first, last);
  blankl_(st, st.con.currentOutput, 1);
}

// A CALC section that failed after a model was generated and solved inside it
// keeps that solution in use.
bool keepsSolution(const EnvState& st, std::int32_t error) {
  // Both the kind of error and the state left by the solve must fit; otherwise runCalc reports an
  // ordinary failure.
  if (error != 9 && error != 10 && error != 11) return false;
  if (st.model.generatedRows < 1 && st.model.generatedVariables < 1) return false;
  if (st.exec.modelGenerations < 1) return false;
  const std::int32_t s = st.solver.statusWord;
  return s != 11 && s != 12 && s != 14 && s != 15;
}

// Runs the CALC section at first..last now; its code then leaves the CodeStream.
CompileOutcome runCalc(Workspace& ws, EnvState& st, std::int32_t first, std::int32_t last,
                       std::int32_t before) {
  // Remembered so that output diversions the section leaves open are reverted, while those opened
  // before it stay.
  const std::int32_t depth = st.con.divertDepth;
  // These two flags are switched for the run and set back only on success; a failing section
  // returns with them still switched.
  st.msg.compileCaretFlag = 0;
  st.msg.sourceLineFlag = 1;
  std::int32_t error = 0;
  execcalc_(ws, st, first, last, error);
  int status = 0;
  // Done before the section's own error is looked at, so sets that grew are merged even when the
  // section failed.
  if (st.model.sets.setsGrew >= 1) mergedynamicsetattributes_(ws, st, 0, status);
  while (st.con.divertDepth > depth && st.con.divertDepth > 0) dorvrt_(st);
  if (status != 0) {
    errmsh_(&ws, st, kMessageNoMemory);
    return CompileOutcome::kFailed;
  }
  if (error != 0) {
    if (error == kErrNotAssignment) st.err.i[0] = st.msg.errorSourceLine;
    symxec_emess_(ws, st, error);
    return keepsSolution(st, error) ? CompileOutcome::kKeptSolution : CompileOutcome::kFailed;
  }
  st.msg.compileCaretFlag = 1;
  st.msg.sourceLineFlag = 0;
  // Rewinds the CodeStream to where the statement began, so the next statement is compiled over
  // the section's code.
  st.comp.numins = before;
  return CompileOutcome::kCompiled;
}

// Moves procedure p (code first..last) to the procedure store.
bool storeProcedure(Workspace& ws, EnvState& st, std::int32_t p, std::int32_t first,
                    std::int32_t last, std::int32_t before) {
  ProcedureTable& t = st.exec.procedures;
  t.count = std::max(t.count, p);
  // The words taken by the procedures before p, read from the entry that closes procedure p - 1.
  // If procedure 1 has 5 words, its entries are 1 and 6, so procedure 2 gets used = 5 and starts
  // at word 6.
  const std::int32_t used =
      p > 1 && t.starts > 0 && BlockRef(ws, st, t.starts, 2).size() >= p
          ? BlockRef(ws, st, t.starts, 2).getInt(p) - 1
          : 0;
  const std::int32_t size = last - first + 1;
  std::int64_t words = std::int64_t{used} + size + 1, entries = std::int64_t{t.count} + 1;
  int s1 = 0, s2 = 0;
  setblk_(ws, st, 2, words, t.code, s1);
  setblk_(ws, st, 2, entries, t.starts, s2);
  if (s1 != 0 || s2 != 0) {
    errmsh_(&ws, st, kMessageNoMemory);
    return false;
  }
  // The views are made only after both blocks have been sized, so they see the handles and sizes
  // that setblk_ left.
  const BlockRef starts(ws, st, t.starts, 2), code(ws, st, t.code, 2);
  const BlockRef from(ws, st, st.comp.codeBlock, 2);
  starts.putInt(p, used + 1);
  starts.putInt(p + 1, used + size + 1);
  for (std::int32_t k = 0; k < size; ++k) code.putInt(used + 1 + k, from.getInt(first + k));
  st.comp.numins = before;
  return true;
}

// True when the window and the text hold nothing more to compile.
bool textEnded(Workspace& ws, EnvState& st) {
  int status = 0;
  if (windowNeedsRefill(ws, st)) filbuf_(ws, st, status);
  // A failed refill answers false, so it is not mistaken for the normal end of the text.
  return status == 0 && windowSpent(st) && st.comp.window.textPosition >= modelTextEnd(ws, st);
}

struct Statement {
  std::int32_t before = 0;
  std::int32_t argument = 0, executable = 0, procedure = 0, safe = 1, error = 0;
  std::int32_t position = 0;  // the window position that the caret of an error points at
  bool textEnded = false;     // the row-syntax compiler found no more text
};

bool rowSyntax(const EnvState& st) { return st.solver.rowSyntaxFlag == 1; }

// One statement of the model syntax, or one row of the row syntax.
void callCompiler(Workspace& ws, EnvState& st, std::int32_t& state, std::int32_t& submodel,
                  Statement& s) {
  if (rowSyntax(st)) {
    std::int32_t start = 0;
    cmpexpqrd_(ws, st, state, start, s.error);
    s.safe = 1;
    s.position = start;
    // The end of the text is not an error here: it becomes a flag, so that code produced by this
    // same call is still taken before the loop stops.
    if (s.error == -1) {
      s.error = 0;
      s.textEnded = true;
    }
    return;
  }
  std::int32_t outline = 0;
  cmpexpzlm_(ws, st, state, s.argument, s.executable, s.procedure, submodel, outline, s.safe,
             s.error);
  // Read after the call, so the caret points at where the compiler stopped; a row-syntax error
  // points at the start the compiler returned.
  s.position = st.comp.window.position;
}

void compileOne(Workspace& ws, EnvState& st, std::int32_t& state, std::int32_t& submodel,
                Statement& s) {
  CompilerState& c = st.comp;
  if (st.core.traceLevel >= kTraceSteps) {
    lprint_(st, st.con.currentOutput, " BEGIN COMPILATION AT BUFFPTR, NUMINS:" +
                                          formatListInt(c.window.position) + formatListInt(c.numins));
  }
  // Must be taken before the compiler runs: the comparison with NUMINS afterwards is what shows
  // whether code was produced.
  s.before = c.numins;
  callCompiler(ws, st, state, submodel, s);
  if (st.core.traceLevel >= kTraceSteps) {
    lprint_(st, st.con.currentOutput,
            " BACK FROM COMPILER, NERR, NUMINS, VARS=" + formatListInt(s.error) +
                formatListInt(c.numins) + formatListInt(st.model.variableCount));
  }
  st.model.variableCount = st.model.scalarVariableCount + st.model.vars.attributeVariables;
  statupd_(st, 1, st.model.variableCount);
}

// With kMessageOffset added this would be message 177, which allocset_ issues itself.
constexpr std::int32_t kErrSetAllocation = 167;  // allocset_ failed

void reportCompileError(Workspace& ws, EnvState& st, const Statement& s) {
  st.err.i[0] = s.position;
  st.err.i[1] = s.argument;
  // A set that could not be built has been reported by allocset_ (messages 0 and 177).
  if (s.error != kErrSetAllocation) errmsh_(&ws, st, s.error + kMessageOffset);
  // The outcome is a failure whatever cinit_ answers, so its status is not used.
  int ignored = 0;
  cinit_(ws, st, ignored);
}

// After a statement that produced code: the expression recorded, or the CALC
// section run, or the procedure stored.
CompileOutcome takeCode(Workspace& ws, EnvState& st, const Statement& s) {
  CompilerState& c = st.comp;
  if (!recordExpression(ws, st, s.before, s.safe)) {
    errmsh_(&ws, st, kMessageNoMemory);
    return CompileOutcome::kFailed;
  }
  if (s.executable == 0) return CompileOutcome::kCompiled;
  // Executable code is no expression of the model, so the count is taken back. The entry now after
  // the last expression still holds before + 1, which agrees with NUMINS once the code has been
  // dropped.
  --c.numexp;
  const std::int32_t first = s.before + 1, last = c.numins;
  listSection(ws, st, first, last);
  if (s.procedure == 0) return runCalc(ws, st, first, last, s.before);
  return storeProcedure(ws, st, s.procedure, first, last, s.before) ? CompileOutcome::kCompiled
                                                                     : CompileOutcome::kFailed;
}

}  // namespace

CompileLoopResult runStatements(Workspace& ws, EnvState& st) {
  CompileLoopResult r;
  if (!modelTextComplete(ws, st)) {
    r.outcome = CompileOutcome::kFailed;
    return r;
  }
  st.msg.compileCaretFlag = 1;
  startModelText(st);
  std::int32_t state = rowSyntax(st) ? kRowSyntaxStartState : kStartState;
  // kEndState ends only the model syntax; rows go on until the text runs out.
  while ((rowSyntax(st) || state != kEndState) && !textEnded(ws, st)) {
    Statement s;
    compileOne(ws, st, state, r.openSubmodel, s);
    // Polled before the compile error is examined, so an interrupt wins and r.error stays 0.
    if (compileInterrupted(ws, st)) {
      r.outcome = CompileOutcome::kFailed;
      return r;
    }
    if (s.error != 0) {
      reportCompileError(ws, st, s);
      r.outcome = CompileOutcome::kFailed;
      r.error = s.error;
      return r;
    }
    // A statement that added no code leaves the outcome at kCompiled and the loop goes on.
    if (st.comp.numins > s.before) r.outcome = takeCode(ws, st, s);
    if (r.outcome != CompileOutcome::kCompiled || s.textEnded) return r;
  }
  return r;
}

void chooseSyntax(Workspace& ws, EnvState& st) {
  if (st.solver.rowSyntaxFlag == 0) {
    const char* text = modelChars(ws, st);
    const std::int64_t end = modelTextEnd(ws, st);
    std::int64_t p = 0;
    char quote = 0, word[4] = {};
    for (int k = 0; k < 4; ++k) {
      getkx3_(st, '!', quote, text, p, end, 0, word[k]);
      // The cast matters because toupper is undefined for negative char values.
      word[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[k])));
    }
    const std::string_view head(word, 3);
    // The fourth character decides: M, I, N, = asks nothing, while M, I, N, X leads to the
    // question.
    bool ask = (head == "MIN" || head == "MAX") && word[3] != '=';
    if (!ask) {
      p = 0;
      quote = 0;
      char c = ' ';
      getkx3_(st, '!', quote, text, p, end, 0, c);
      // A first fetch that ends beyond the text found nothing but comments; a text with an end of
      // 3 or less is not asked about.
      ask = p > end && end > 3;
    }
    if (ask && markasqordamodel_(st) != kFalse) setqordamod_(st, 1);
  }
}

bool compileInterrupted(Workspace& ws, EnvState& st) {
  // Indexed by cause, so cause 2 gives message 90; entry 0 is never used.
  static constexpr int kMessages[4] = {0, 73, 90, 109};
  const int cause = interruptcheck_ui_(st);
  if (cause < 1 || cause > 3) return false;
  errmsh_(&ws, st, kMessages[cause]);
  return true;
}

std::int32_t fixedVariableCount(Workspace& ws, EnvState& st) {
  const VariableArrays& v = st.model.vars;
  if (v.status < 1) return 0;
  const BlockRef status(ws, st, v.status, 2);
  std::int32_t n = 0;
  const std::int64_t size = status.size();
  // Bounded by the block as well as the count, since the two can differ in size.
  for (std::int64_t k = 1; k <= size && k <= st.model.variableCount; ++k) {
    if (status.getInt(k) >= 4) ++n;
  }
  return n;
}

}  // namespace zolma

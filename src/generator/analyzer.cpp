// The structural analyzer's driver: the start of an analysis, the pass loop with
// its end-of-pass decisions, and the final order of rows and variables.
#include "generator/analyzer.h"

#include <algorithm>
#include <string>

#include "core/clocks.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/vararrays.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/interrupt.h"
#include "services/param_format.h"
#include "generator/analyzer_internal.h"

namespace zolma {

namespace {

// Drives one analysis from reset to final order. start clears the counters and sizes the buffers,
// markExpressions turns the start entries of the chosen expressions negative, and runPass then
// repeats. Each pass runs the marked expressions, merges their rows, counts the new ones and
// solves the equalities, and endOfPass decides whether to go round again. Progress lives in the
// Analysis record and in st.gen, so a step that returns false has its reason in a.status. finish
// puts the solved pairs first in both orders, and cleanUp runs on every path.
constexpr std::int32_t kFirstColumnCapacity = 512;

void trace(Analysis& a, std::string_view line) {
  if (a.st.core.traceLevel >= 1) lprint_(a.st, a.st.con.currentOutput, line);
}

bool sizeIntBlock(Analysis& a, BlockHandle& h, std::int64_t n) {
  int status = 0;
  setblk_(a.ws, a.st, 2, n, h, status);
  return status == 0;
}

// Marks the expressions to run: the whole model without its submodels, or the
// listed submodels. False when a listed submodel is empty (the analysis ends).
bool markExpressions(Analysis& a, std::int32_t selectedCount, const std::int32_t* selected) {
  const std::int32_t n = a.st.comp.numexp;
  const bool whole = selectedCount < 1;
  for (std::int32_t k = 1; k <= n; ++k) {
    // The sign is the run mark and the magnitude is the start itself. Taking the absolute value
    // first drops any mark already there: 120 and -120 both become -120 for the whole model and
    // 120 otherwise.
    const std::int32_t s = std::abs(expressionStart(a, k));
    setExpressionStart(a, k, whole ? -s : s);
  }
  const CompilerState& c = a.st.comp;
  const auto range = [&](std::int32_t r, std::int32_t& first, std::int32_t& last) {
    // The ranges are stored as pairs, so submodel 3 has its first expression in entry 5 and its
    // last in entry 6.
    const BlockRef b(a.ws, a.st, c.submodelExpressions, 2);
    first = b.getInt(2 * r - 1);
    last = b.getInt(2 * r);
  };
  // The loop above marked everything, so here the submodels' expressions are turned positive again
  // to keep them from running.
  if (whole) {
    for (std::int32_t r = 1; r <= c.submodelCount && c.submodelExpressions > 0; ++r) {
      std::int32_t first = 0, last = 0;
      range(r, first, last);
      // Clamping to 1..n keeps a stored range from reaching outside the start table; an empty
      // range simply runs no iterations.
      for (std::int32_t k = std::max(first, 1); k <= std::min(last, n); ++k) {
        setExpressionStart(a, k, std::abs(expressionStart(a, k)));
      }
    }
    return true;
  }
  for (std::int32_t j = 0; j < selectedCount; ++j) {
    std::int32_t first = 0, last = 0;
    if (c.submodelExpressions > 0 && selected[j] >= 1 && selected[j] <= c.submodelCount) {
      range(selected[j], first, last);
    }
    // A number outside 1..submodelCount leaves 0..0, which passes this test and marks nothing
    // below. Only a stored range with last below first ends the analysis, and struck_p_ then goes
    // straight to finish without a pass.
    if (last < first) return false;
    for (std::int32_t k = std::max(first, 1); k <= std::min(last, n); ++k) {
      setExpressionStart(a, k, -std::abs(expressionStart(a, k)));
    }
  }
  return true;
}

// Resets the per-analysis counters before the first pass; false means a block could not be sized,
// which struck_p_ reports as kAnalyzerNoMemory.
bool start(Analysis& a) {
  EnvState& st = a.st;
  GeneratorState& g = st.gen;
  trace(a, "ENTER STRUCTURAL ANALYZER...");
  g.frameValueCount = 0;
  g.frameValueCapacity = st.model.rows.indexList > 0
                             ? static_cast<std::int32_t>(
                                   BlockRef(a.ws, st, st.model.rows.indexList, 2).size())
                             : 0;
  st.model.rowCount = 0;
  g.solvedOutCount = 0;
  g.columnListCount = 0;
  st.model.rows.blockStructureCount = 0;
  g.objectiveRow = 0;
  g.nonUniqueRootCount = 0;
  g.chanceRowCount = 0;
  g.passNumber = 0;
  g.unclassifiedFlag = 0;
  // Slots and re-run flags are indexed from 1, hence the extra entry, with room for at least 16
  // expressions: 3 expressions give 17 entries, 40 give 41.
  const std::size_t n = static_cast<std::size_t>(std::max(st.comp.numexp, 16)) + 1;
  a.slots.assign(n, ExpressionSlot{});
  a.rerun.assign(n, 0);
  a.threads = std::clamp(getuserthreadlimit_(st), 1, 32);
  // One scratch list per thread is created empty here; ensureVariableRoom gives the lists their
  // length.
  a.varmark.assign(static_cast<std::size_t>(a.threads), {});
  a.varlist.assign(static_cast<std::size_t>(a.threads), {});
  if (!sizeIntBlock(a, g.columnList, kFirstColumnCapacity)) return false;
  g.columnListCapacity = kFirstColumnCapacity;
  // Zero makes ensureVariableRoom size both order blocks, whatever capacity the previous analysis
  // recorded.
  g.orderCapacity = 0;
  return ensureVariableRoom(a);
}

void tracePassStart(Analysis& a) {
  EnvState& st = a.st;
  const std::string pass = std::to_string(st.gen.passNumber);
  kxbremv_(st);
  kxbpost_(st, 0, "Structural analysis, pass " + pass + " ...");
  if (st.core.traceLevel < 1) return;
  const std::string dashes(78, '-');
  blankl_(st, st.con.currentOutput, 1);
  lprint_(st, st.con.currentOutput, dashes);
  lprint_(st, st.con.currentOutput, "BEGIN S.A. PASS:" + formatListInt(st.gen.passNumber));
  lprint_(st, st.con.currentOutput, dashes);
}

// Counts the kinds of the rows added in this pass and sets their equality
// variable counts.
void countNewRows(Analysis& a) {
  EnvState& st = a.st;
  const std::int32_t numcon = st.model.rowCount;
  // ndfsav is the row count saved before the sweep, so equality means the pass added no rows. The
  // counters below are not reset between passes and cover all rows so far.
  if (numcon == a.ndfsav) return;
  if (st.core.traceLevel >= 1) {
    lprint_(st, st.con.currentOutput, "BUILDING COLUMN LISTS FOR NEWLY DEFINED ROWS...");
    lprint_(st, st.con.currentOutput,
            "NDFSAV, NUMCON=" + formatListInt(a.ndfsav) + formatListInt(numcon));
  }
  const RowArrays& r = st.model.rows;
  for (std::int32_t i = a.ndfsav + 1; i <= numcon; ++i) {
    // rowInt6 holds where each row's columns begin, and the next entry closes the row: starts 5
    // and 8 mean 3 variables. The last row therefore needs entry numcon + 1.
    const std::int32_t vars = rowInt(a, r.rowInt6, i + 1) - rowInt(a, r.rowInt6, i);
    const bool equality = rowInt(a, r.signCode, i) == 0;
    // Zero for anything but an equality is what later makes permuteRows place the row behind the
    // equalities.
    putRowInt(a, r.rowInt7, i, equality ? vars : 0);
    // An equality without variables fixes nothing, so it is counted with the inequalities; this
    // agrees with its zero in rowInt7.
    std::int32_t* counter = !equality || vars == 0 ? &a.inequalities
                            : vars == 1            ? &a.singletons
                                                   : &a.equalities;
    ++*counter;
    if (st.core.traceLevel >= 2) {
      lprint_(st, st.con.currentOutput,
              "   I, NRTYPE( I):" + formatListInt(i) + formatListInt(rowInt(a, r.signCode, i)));
      lprint_(st, st.con.currentOutput, "   NUMBER OF VARS IN THE ROW:" + formatListInt(vars));
      const char* kind = counter == &a.inequalities ? "   INEQUALITY:"
                         : counter == &a.singletons ? "   SINGLETON EQUALITY:"
                                                    : "   NON-SINGLETON EQUALITY:";
      lprint_(st, st.con.currentOutput, kind + formatListInt(*counter));
    }
  }
  // a.equalities leaves out the singletons, so 2 larger equalities and 3 singletons are printed as
  // 5 and 3.
  trace(a, "EQUALITIES, SNF EQ, INEQUALITIES:" + formatListInt(a.equalities + a.singletons) +
               formatListInt(a.singletons) + formatListInt(a.inequalities));
}

// kFinish leads to the final ordering; kStop skips it and leaves a.status as the failing step set
// it.
enum class PassEnd { kNextPass, kFinish, kStop };

// Tests the reasons for another pass in order of weight: undefined expressions first, then newly
// fixed variables, then the single @WARN re-run. The interrupt poll sits in the first branch
// because those passes can repeat.
PassEnd endOfPass(Analysis& a, std::int32_t solvedAtStart) {
  EnvState& st = a.st;
  if (a.notFinished) {
    trace(a, "UNDEFINED EXPRESSIONS REMAIN.  TRY AGAIN...");
    if (const int cause = interruptcheck_ui_(st); cause != 0) {
      a.status = interruptStatus(cause);
      return PassEnd::kStop;
    }
    return PassEnd::kNextPass;
  }
  // Rows that could not be classified may become readable once more variables are fixed, so
  // another pass pays only if the solved count grew. Going from 4 to 6 repeats; staying at 4 does
  // not, which keeps this branch from looping without progress.
  if (st.gen.unclassifiedFlag != 0 && st.gen.solvedOutCount > solvedAtStart) {
    trace(a, "ADDITIONAL FIXED VARS FOUND IN LINEAR RED MODE...TRY AGAIN...");
    return PassEnd::kNextPass;
  }
  // rerunUsed allows this branch once per analysis. Only expressions with a flag in a.rerun are
  // marked negative; all others are made positive so that they stay out of the extra pass.
  if (!a.rerunUsed && a.warnCount > 0) {
    a.rerunUsed = true;
    a.finalRerun = true;
    for (std::int32_t k = 1; k <= st.comp.numexp; ++k) {
      const std::int32_t s = std::abs(expressionStart(a, k));
      setExpressionStart(a, k, a.rerun[static_cast<std::size_t>(k)] != 0 ? -s : s);
    }
    return PassEnd::kNextPass;
  }
  trace(a, "ALL EXPRESSIONS NOW DEFINED...RE-PERMUTING...");
  return PassEnd::kFinish;
}

PassEnd runPass(Analysis& a) {
  EnvState& st = a.st;
  ++st.gen.passNumber;
  tracePassStart(a);
  // Both counts must be saved before the sweep: countNewRows uses the first to find the new rows,
  // endOfPass the second to see whether solving made progress.
  a.ndfsav = st.model.rowCount;
  const std::int32_t solvedAtStart = st.gen.solvedOutCount;
  if (st.model.rows.capacity < 1) {
    int status = 0;
    grwrow_(a.ws, st, 8, status);
    if (status != 0) {
      a.status = kAnalyzerNoMemory;
      return PassEnd::kStop;
    }
  }
  putRowInt(a, st.model.rows.rowStart, 1, 1);
  a.notFinished = false;
  a.interruptCause = 0;
  if (!sweepExpressions(a) || !mergeRows(a)) return PassEnd::kStop;
  // An executor error is looked at only after the merge has succeeded, and it ends the analysis
  // before declarations are resolved.
  if (a.firstError != 0) {
    a.status = a.firstError;
    return PassEnd::kStop;
  }
  if (!resolveDeclarations(a)) return PassEnd::kStop;
  countNewRows(a);
  // The counts span all passes, so equalities from earlier passes are solved again even when this
  // pass added none.
  if (a.equalities + a.singletons >= 1) {
    if (st.params.subout == 0) {
      trace(a, "SKIPPING REDUCTION DUE TO SUBOUT OPTION...");
    } else {
      trace(a, "MODEL HAS EQUALITIES, SOLVE FOR FIXED VARS...");
      if (!solveEqualities(a)) return PassEnd::kStop;
    }
  }
  return endOfPass(a, solvedAtStart);
}

// The remaining variables in number order behind the solved ones; in a
// stochastic model the random variables last of all.
void orderVariables(Analysis& a) {
  EnvState& st = a.st;
  GeneratorState& g = st.gen;
  const std::int32_t n = st.model.variableCount;
  const BlockRef order(a.ws, st, g.variableOrder, 2), position(a.ws, st, g.variablePosition, 2);
  // Position 0 means not yet placed. With 5 variables, 4 and 2 solved in that order and 3 random,
  // the result is the order 4, 2, 1, 5, 3.
  for (std::int32_t v = 1; v <= n; ++v) position.putInt(v, 0);
  for (std::int32_t k = 1; k <= g.solvedOutCount; ++k) position.putInt(order.getInt(k), k);
  const bool stochastic = st.solver.highestStage >= 0 && st.model.vars.stage > 0;
  std::vector<std::int32_t> random;
  std::int32_t next = g.solvedOutCount;
  for (std::int32_t v = 1; v <= n; ++v) {
    if (position.getInt(v) != 0) continue;
    // A negative stage marks a random variable. One that is already solved was skipped above, so
    // it keeps its front place and is not counted in randomVariableCount.
    if (stochastic && BlockRef(a.ws, st, st.model.vars.stage, 2).getInt(v) < 0) {
      random.push_back(v);
      continue;
    }
    order.putInt(++next, v);
    position.putInt(v, next);
  }
  for (const std::int32_t v : random) {
    order.putInt(++next, v);
    position.putInt(v, next);
  }
  g.randomVariableCount = static_cast<std::int32_t>(random.size());
}

// Works as orderVariables does, without a random group. The solved rows keep places
// 1..solvedOutCount, so row k and variable k remain a pair there.
void orderRows(Analysis& a) {
  EnvState& st = a.st;
  const RowArrays& r = st.model.rows;
  const std::int32_t numcon = st.model.rowCount;
  if (numcon < 1) return;
  const BlockRef order(a.ws, st, r.rowMap, 2), position(a.ws, st, r.rowInt4, 2);
  for (std::int32_t i = 1; i <= numcon; ++i) position.putInt(i, 0);
  for (std::int32_t k = 1; k <= st.gen.solvedOutCount; ++k) position.putInt(order.getInt(k), k);
  std::int32_t next = st.gen.solvedOutCount;
  for (std::int32_t i = 1; i <= numcon; ++i) {
    if (position.getInt(i) != 0) continue;
    order.putInt(++next, i);
    position.putInt(i, next);
  }
}

void finish(Analysis& a) {
  // Variables may have been added since the order blocks were last sized, and orderVariables
  // writes one entry for each of them.
  if (!ensureVariableRoom(a)) {
    a.st.err.i[0] = 5;
    a.status = kAnalyzerNoMemory;
    return;
  }
  orderVariables(a);
  orderRows(a);
  // A failed @WARN outranks non-unique roots, which are reported only when nothing worse is known.
  if (a.warnFailed) {
    a.status = kAnalyzerWarnFailed;
  } else if (a.st.gen.nonUniqueRootCount > 0) {
    a.status = kAnalyzerNonUniqueRoots;
  }
}

void cleanUp(Analysis& a) {
  releaseSlots(a);
  EnvState& st = a.st;
  // Cuts the frame value block down to the used entries plus one. The recorded capacity changes
  // only if the resize succeeded, so it keeps matching the block.
  if (st.model.rows.indexList > 0) {
    std::int64_t n = std::int64_t{st.gen.frameValueCount} + 1;
    int status = 0;
    setblk_(a.ws, st, 2, n, st.model.rows.indexList, status);
    if (status == 0) st.gen.frameValueCapacity = static_cast<std::int32_t>(n);
  }
  kxbremv_(st);
  trace(a, "EXIT SYMBOLIC EXECUTOR");
}

}  // namespace

// The scratch lists only grow, and added entries start at zero. The order blocks are replaced by
// exact sizes when too small, and the capacity is recorded only after both have succeeded.
bool ensureVariableRoom(Analysis& a) {
  EnvState& st = a.st;
  const std::size_t vars = static_cast<std::size_t>(st.model.variableCount) + 2;
  for (auto* lists : {&a.varmark, &a.varlist}) {
    for (auto& v : *lists) {
      if (v.size() < vars) v.resize(vars, 0);
    }
  }
  GeneratorState& g = st.gen;
  // The test for a positive capacity matters with no variables: 0 >= 0 would otherwise pass, and
  // the blocks would not get their minimum of one entry.
  if (g.orderCapacity >= st.model.variableCount && g.orderCapacity > 0) return true;
  const std::int64_t order = std::max(st.model.variableCount, 1);
  if (!sizeIntBlock(a, g.variableOrder, order) || !sizeIntBlock(a, g.variablePosition, order)) {
    return false;
  }
  g.orderCapacity = static_cast<std::int32_t>(order);
  return true;
}

std::int32_t expressionStart(const Analysis& a, std::int32_t k) {
  return BlockRef(a.ws, a.st, a.st.comp.expressionStarts, 2).getInt(k);
}

void setExpressionStart(Analysis& a, std::int32_t k, std::int32_t value) {
  BlockRef(a.ws, a.st, a.st.comp.expressionStarts, 2).putInt(k, value);
}

std::int32_t rowInt(const Analysis& a, BlockHandle h, std::int64_t i) {
  return BlockRef(a.ws, a.st, h, 2).getInt(i);
}

void putRowInt(Analysis& a, BlockHandle h, std::int64_t i, std::int32_t v) {
  BlockRef(a.ws, a.st, h, 2).putInt(i, v);
}

int interruptStatus(int cause) {
  return cause == 1 ? kAnalyzerUserInterrupt
         : cause == 2 ? kAnalyzerTimeLimit
                      : kAnalyzerIterationLimit;
}

void struck_p_(Workspace& ws, EnvState& st, const std::int32_t& selectedCount,
               const std::int32_t* selected, ErrorRecord& err, int& status) {
  Analysis a{ws, st, err};
  if (!start(a)) {
    st.err.i[0] = 0;
    // The checks run left to right, so the start table is touched only when there are expressions
    // and a block holding their starts.
    a.status = kAnalyzerNoMemory;
  } else if (st.comp.numexp >= 1 && st.comp.expressionStarts > 0 &&
             markExpressions(a, selectedCount, selected)) {
    PassEnd end = PassEnd::kNextPass;
    while (end == PassEnd::kNextPass) end = runPass(a);
    if (end == PassEnd::kFinish) finish(a);
  } else {
    finish(a);  // nothing to generate: every variable still takes its place
  }
  cleanUp(a);
  status = a.status;
}

}  // namespace zolma

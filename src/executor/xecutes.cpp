// The executor's frame: start of a run, the dispatch loop, the end of a run and
// the runners of CALC sections and procedures.
#include "executor/xecutes.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include <algorithm>

#include "compiler/opcodes.h"
#include "executor/gen_stoc.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "executor/calc_stmts.h"
#include "executor/charts.h"
#include "executor/fnx_distr.h"
#include "executor/fnx_numeric.h"
#include "executor/gen_stmts.h"
#include "executor/integral.h"
#include "executor/link_stmts.h"
#include "executor/operand.h"
#include "executor/output_stmts.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "executor/pending.h"
#include "executor/setloop.h"
#include "executor/solution_queries.h"
#include "executor/xecutes_cond.h"
#include "executor/xecutes_frame.h"
#include "executor/xecutes_table.h"
#include "executor/xerrors.h"
#include "services/console.h"
#include "core/messages.h"
#include "services/param_format.h"

namespace zolma {

namespace {

// Runs a range of executor instructions one by one. xecutes_p_ sets up an ExecutorFrame, runLoop
// steps ip and calls dispatch, and dispatch hands each instruction to the handler of its family.
// Handlers answer with a Step and leave an error in ierr. endRun then releases the run's texts and
// pending records and passes the outcome to the caller. execcalc_ runs a range in calc mode, and
// execproc_ does the same with the code block switched to that of the procedures.
constexpr std::int32_t kTraceRun = 3;
constexpr std::int32_t kSkippedLong = 1070;  // outside the range; skipped with its operand
constexpr std::int32_t kErrInvalidOpcode = 58;
constexpr int kStackOverflowMessage = 85;

void traceStart(EnvState& st, std::int32_t ip, std::int32_t iend) {
  if (st.core.traceLevel < kTraceRun) return;
  lprint_(st, st.con.currentOutput,
          "      XECUTES: IP, IEND=" + formatListInt(ip - 1) + formatListInt(iend));
  std::fflush(st.con.currentOutput ? st.con.currentOutput : stdout);
}

Step invalidOpcode(EnvState& st, ExecutorFrame& f, std::int32_t op) {
  // The fixed part has 28 characters and an int at most 11, so the line with its NUL fits in 48
  // bytes.
  char line[48];
  std::snprintf(line, sizeof line, " Unsupported function code: %10d", op);
  lprint_(st, st.con.currentOutput, line);
  return stopWith(f, kErrInvalidOpcode);
}

// One instruction at f.ip.
Step dispatch(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t op = codeAt(ws, f, f.ip);
  if (op == kSkippedLong) {
    ++f.ip;
    return Step::kNext;
  }
  if (op == kOpPushX) {
    // The index slot, the most frequent instruction of set loops, pushed here
    // as the push handler does.
    const std::int32_t k = codeAt(ws, f, ++f.ip);
    // The slot number is held within 0 to kFrameSlots, so a bad operand cannot index outside that
    // range.
    const double value = f.frame[static_cast<std::size_t>(std::clamp(k, 0, kFrameSlots))];
    // When pushIndexPair returns false, the index value is pushed as an ordinary number.
    if (!pushIndexPair(ws, f, value)) pushEntry(f, value, kTypeNumber, -1);
    return Step::kNext;
  }
  if (op == kOpBegSubscr) {
    Step step = Step::kNext;
    // On false the instruction has not been dealt with here and goes on to its usual handler
    // below.
    if (xecuteFrameElement(ws, st, f, step)) return step;
  }
  if (op == kOpBegCnd && !f.calcMode) {
    // A set condition of plain numbers runs at once in compact form.
    Step step = Step::kNext;
    if (xecuteCompactCondition(ws, st, f, step)) return step;
  }
  switch (handlerOf(op)) {
    case Handler::kNone: return Step::kNext;
    case Handler::kSkipOperand: ++f.ip; return Step::kNext;
    // The line number is only stored; endRun passes it on, and execcalc_ reports it as the source
    // line.
    case Handler::kLinemark: f.lineno = codeAt(ws, f, ++f.ip); return Step::kNext;
    case Handler::kPush: return xecutePush(ws, st, f, op);
    case Handler::kOperator: return xecuteOperator(ws, st, f, op);
    case Handler::kControl: return xecuteControl(ws, st, f, op);
    case Handler::kOutput: return xecuteOutput(ws, st, f, op);
    case Handler::kFunction: return xecuteFunction(ws, st, f, op);
    case Handler::kGeneration: return xecuteGeneration(ws, st, f, op);
    case Handler::kDistribution: return xecuteDistribution(ws, st, f, op);
    case Handler::kCalcStatement: return xecuteCalcStatement(ws, st, f, op);
    case Handler::kSolutionQuery: return xecuteSolutionQuery(ws, st, f, op);
    case Handler::kDataLink: return xecuteDataLink(ws, st, f, op);
    case Handler::kStochastic: return xecuteStochasticDeclaration(ws, st, f, op);
    case Handler::kScenario: return xecuteScenarioFunction(ws, st, f, op);
    case Handler::kChart: return xecuteChart(ws, st, f, op);
    case Handler::kIntegral: return xecuteIntegral(ws, st, f);
    default: return invalidOpcode(st, f, op);
  }
}

void runLoop(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  for (;;) {
    // Steps before each fetch, so a handler must leave ip on the last word it has used. Going past
    // iend is the normal end and sets ierr to 0.
    ++f.ip;
    if (f.ip > f.iend) {
      f.ierr = 0;
      return;
    }
    // Tested before the instruction runs, so each one starts with room for at least one more
    // entry.
    if (f.stack.depth >= kStackLimit) {
      errmsh_(&ws, st, kStackOverflowMessage);
      f.ierr = kErrStackOverflow;
      return;
    }
    const Step step = dispatch(ws, st, f);
    if (f.codeOverrun) {
      // An instruction or operand outside the code's block (no block, a range
      // past its end, a cut instruction): nothing more of it is run.
      f.ierr = kErrInvalidOpcode;
      return;
    }
    if (step == Step::kStop) {
      // A push that overflows the stack stops with the same message.
      if (f.ierr == kErrStackOverflow) errmsh_(&ws, st, kStackOverflowMessage);
      return;
    }
  }
}

// The end of a run, normal or not: everything the run made is released.
void endRun(EnvState& st, ExecutorFrame& f, ExecutorWorkingBlocks& blocks, double& result,
            bool& notDone) {
  for (std::int32_t k = 0; k < f.textCount; ++k) rlsblk_(st, f.texts[static_cast<std::size_t>(k)]);
  f.textCount = 0;
  releasePending(st, f.pend);
  // Clears only the marks listed in varlist from 1 to markCount, so the cost follows the number of
  // marked variables and not the size of the array. In calc mode varmark may be null, hence the
  // test.
  for (std::int32_t k = 1; k <= f.markCount && f.varmark; ++k) f.varmark[f.varlist[k]] = 0;
  // The first stack entry is the result of the run, whether it ended normally or not.
  result = f.stack.value[1];
  if (!f.calcMode) finishGenerationBuffers(f);
  blocks.lineno = f.lineno;
  blocks.rownam = f.rownam;
  // The flag is only raised here; xecutes_p_ cleared it at the start. An error counts as not done.
  if (f.ierr > 0 || f.notDone) notDone = true;
}

}  // namespace

// Must run before code is read through the frame, and again when the code block changes or moves.
// Without a code block both the base and the word count are 0.
void refreshCodeBase(const EnvState& st, ExecutorFrame& f) {
  updateptrs_(st, f.codeBase);
  const BlockHandle h = st.comp.codeBlock;
  f.codeWords = h >= 1 ? st.mem.blockSize[static_cast<std::size_t>(h)] : 0;
}

void updateptrs_(const EnvState& st, std::int64_t& base) {
  const BlockHandle h = st.comp.codeBlock;
  base = h >= 1 ? st.mem.blockStart[static_cast<std::size_t>(h)] : 0;
}

// The working arrays stay with the caller after xecutes_p_, so the caller has to release them here
// once it has read what it needs.
void releaseWorkingBlocks(ExecutorWorkingBlocks& b) {
  for (void** p : {&b.rowip, &b.rownm, &b.rowtyp, &b.frmwrd, &b.frmend, &b.varend, &b.rowvar,
                   &b.blkrow, &b.stgrec, &b.chnrec}) {
    rlsblkcm_(*p);
  }
}

void xecutes_p_(Workspace& ws, EnvState& st, std::int32_t ip, std::int32_t iend, bool calcMode,
                bool& notDone, std::int32_t& numdef, std::int32_t* varmark,
                std::int32_t* varlist, std::int32_t& nobjrow, bool& warnDefer,
                std::int32_t ipass, double& result, ExecutorWorkingBlocks& blocks,
                ErrorRecord& eerr, std::int32_t& ierr) {
  // The outputs are reset first, and blocks is overwritten without releasing anything, so working
  // blocks of an earlier run must be released before this call.
  notDone = false;
  numdef = 0;
  nobjrow = 0;
  warnDefer = false;
  blocks = ExecutorWorkingBlocks{};
  // A generation run without the caller's mark arrays uses its own.
  std::vector<std::int32_t> ownMarks;
  std::vector<std::int32_t> ownList;
  if (!calcMode && (!varmark || !varlist)) {
    // One element more than the capacity, so that the index equal to the capacity is valid; a
    // negative capacity counts as 0. The vectors live until this function returns, and so outlast
    // the frame's use of them.
    const auto n = static_cast<std::size_t>(std::max(st.model.vars.capacity, 0)) + 1;
    ownMarks.assign(n, 0);
    ownList.assign(n, 0);
    varmark = ownMarks.data();
    varlist = ownList.data();
  }
  auto f = std::make_unique<ExecutorFrame>();
  // runLoop adds 1 before its first fetch, so the run starts exactly at ip.
  f->ip = ip - 1;
  f->iend = iend;
  f->calcMode = calcMode;
  f->ipass = ipass;
  f->eerr = &eerr;
  f->varmark = varmark;
  f->varlist = varlist;
  f->blocks = &blocks;
  f->determinable[1] = true;
  // Has to come before runLoop, whose dispatch reads the instructions through this base.
  refreshCodeBase(st, *f);
  traceStart(st, ip, iend);
  runLoop(ws, st, *f);
  endRun(st, *f, blocks, result, notDone);
  numdef = f->numdef;
  nobjrow = f->nobjrow;
  warnDefer = f->warnDefer;
  ierr = f->ierr;
}

void execcalc_(Workspace& ws, EnvState& st, std::int32_t first, std::int32_t last,
               std::int32_t& ierr) {
  ErrorRecord eerr;
  clearerr_(eerr);
  ExecutorWorkingBlocks blocks;
  bool notDone = false;
  bool warnDefer = false;
  std::int32_t numdef = 0;
  std::int32_t nobjrow = 0;
  double result = 0.0;
  // Calc mode lets the mark arrays be null. The pass number is fixed at 1.
  xecutes_p_(ws, st, first, last, true, notDone, numdef, nullptr, nullptr, nobjrow, warnDefer, 1,
             result, blocks, eerr, ierr);
  if (ierr != 0) eerrtolerrconditional_(ws, st, eerr);
  // Copied whether or not the run failed, so that the last line mark reached is known.
  st.msg.errorSourceLine = blocks.lineno;
  releaseWorkingBlocks(blocks);
}

void execproc_(Workspace& ws, EnvState& st, std::int32_t proc, std::int32_t& ierr) {
  const ProcedureTable& table = st.exec.procedures;
  // Numbers run from 1 to count. A bad number, or a table without its blocks, gives the
  // invalid-opcode error and runs nothing.
  if (proc < 1 || proc > table.count || table.starts < 1 || table.code < 1) {
    ierr = kErrInvalidOpcode;
    return;
  }
  const BlockRef starts(ws, st, table.starts, 2);
  const std::int32_t first = starts.getInt(proc);
  // A procedure ends just before the next one starts, so starts needs count + 1 elements. With
  // starts 1, 40 and 75, procedure 2 runs words 40 to 74.
  const std::int32_t last = starts.getInt(proc + 1) - 1;
  const BlockHandle saved = st.comp.codeBlock;
  // xecutes_p_ takes its code base from st.comp.codeBlock, so the switch must come before the
  // call. The old handle is put back afterwards, whatever ierr says, or later runs would read the
  // procedures' code.
  st.comp.codeBlock = table.code;
  execcalc_(ws, st, first, last, ierr);
  st.comp.codeBlock = saved;
}

}  // namespace zolma

// The single-expression evaluator: start of a run, the dispatch loop, the end of
// a run, and the frame helpers its instruction families share.
#include "executor/xecute.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "compiler/opcodes.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "executor/ops_types.h"
#include "executor/pending.h"
#include "executor/xecute_frame.h"
#include "executor/xecute_state.h"
#include "executor/xecute_table.h"
#include "services/console.h"
#include "core/messages.h"

namespace zolma {

namespace {

// Runs one compiled expression word by word on a private stack frame and hands back the number in
// stack entry 1. xecute_ fills the frame, startCode ties the code pointer to its Workspace block,
// runLoop steps the position, dispatch picks the instruction family, and endRun settles the error
// code and releases the run's texts. An error is either direct, which stops the loop at once, or
// pending on a stack entry, which counts when it sits on the top entry at the end. Workspace
// blocks can move, so the code pointer is rebuilt after each dispatched instruction.
constexpr int kTooComplexMessage = 85;
constexpr std::int32_t kOpLinemarkWord = -16;
constexpr std::int32_t kOpSkipWord = -15;

// The handle of the Workspace block that holds `code`, 0 when it lies outside
// the Workspace. The blocks of compiled code are tried first.
BlockHandle blockHolding(const Workspace& ws, const EnvState& st, const std::int32_t* code) {
  if (ws.base == nullptr || code < ws.base || code >= ws.base + ws.words) return 0;
  // Block starts count words from 1, so the pointer is turned into a 1-based word: base + 99 is
  // word 100, which a block with start 90 and size 20 (words 90 to 109) holds.
  const std::int64_t word = code - ws.base + 1;
  const BlockTable& t = st.mem;
  auto holds = [&](BlockHandle h) {
    if (h < 1 || static_cast<std::size_t>(h) >= t.blockStart.size()) return false;
    const std::int64_t start = t.blockStart[static_cast<std::size_t>(h)];
    return start > 0 && word >= start && word < start + t.blockSize[static_cast<std::size_t>(h)];
  };
  for (BlockHandle h : {st.comp.codeBlock, st.model.sets.conditionCode, st.exec.procedures.code}) {
    if (holds(h)) return h;
  }
  for (BlockHandle h = t.firstBlock; h > 0 && static_cast<std::size_t>(h) < t.blockNext.size();
       h = t.blockNext[static_cast<std::size_t>(h)]) {
    if (holds(h)) return h;
    if (h == 2) break;
  }
  return 0;
}

// Code outside the Workspace keeps codeBlock 0 and codeWords -1: evalWord then checks no bounds,
// and evalControl refuses the set loops and membership tests.
void startCode(const Workspace& ws, const EnvState& st, EvalFrame& e, const std::int32_t* code) {
  e.code = code;
  e.codeBlock = blockHolding(ws, st, code);
  if (e.codeBlock > 0) {
    e.codeOffset = code - ws.base + 1 - st.mem.blockStart[static_cast<std::size_t>(e.codeBlock)];
  }
  evalRefreshCode(ws, st, e);
}

void refused(EnvState& st, EvalFrame& e, std::int32_t w) {
  char line[48];
  std::snprintf(line, sizeof line, "UNSUPPORTED FUNCTION: %d", w);
  lprint_(st, st.con.currentOutput, line);
  evalStop(e, kEvalRefusedCode);
}

// One instruction at e.x.ip.
void dispatch(Workspace& ws, EnvState& st, EvalFrame& e) {
  ExecutorFrame& f = e.x;
  const std::int32_t w = evalWord(e, f.ip);
  // Words of 0 or less are markers, not functions. A line mark and a skip each own one further
  // word, which must be stepped over here or it would run as an instruction. A marker not named
  // below does nothing.
  if (w <= 0) {
    if (w == kOpLinemarkWord) {
      st.msg.errorSourceLine = evalWord(e, ++f.ip);
    } else if (w == kOpSkipWord) {
      ++f.ip;
    } else if (w == kOpEndRow) {
      e.ended = true;
      e.endPos = f.ip + 2;
    } else if (w == kOpBegRow && e.begrowEnds) {
      e.ended = true;
      e.endPos = f.ip;
    }
    return;
  }
  // The refusal test comes before the family tests, so a refused code cannot reach a handler whose
  // range happens to include it.
  if (evalRefuses(w)) return refused(st, e, w);
  if (w <= 5 || w == 11 || w == 12 || w == 13 || w == 15 || w == 16) return evalPush(ws, st, e, w);
  if ((w >= 6 && w <= 10) || w == 79 || w == 95 || w == 161 || w == 162) {
    return evalControl(ws, st, e, w);
  }
  if (w == 21 || w == 22 || (w >= 31 && w <= 45)) return evalOperator(ws, st, e, w);
  if ((w >= 67 && w <= 69) || (w >= 171 && w <= 242)) return evalDistribution(ws, st, e, w);
  if (w == 14 || w == 94) return evalWrite(ws, st, e);
  if (w == 89 || w == 90 || w == 91 || w == 93) return evalOutput(ws, st, e, w);
  if ((w >= 85 && w <= 88) || w == 92 || w == 128 || w == 131 || w == 132) {
    return evalQuery(ws, st, e, w);
  }
  if (w >= 250 && w <= 252) return;
  evalFunction(ws, st, e, w);
}

void runLoop(Workspace& ws, EnvState& st, EvalFrame& e, const std::int32_t& last) {
  ExecutorFrame& f = e.x;
  for (;;) {
    // The step comes first, so a handler must leave f.ip on the last word it used, and xecute_
    // starts the position at first - 1.
    ++f.ip;
    if (f.ip > last) {
      e.endPos = f.ip;
      return;
    }
    const std::int32_t at = f.ip;
    if (e.codeWords >= 0 && (f.ip < 1 || f.ip > e.codeWords)) {
      // A range that starts or runs outside the code's block.
      evalStop(e, kEvalRefusedCode);
    } else if (f.stack.depth >= kStackLimit) {
      errmsh_(&ws, st, kTooComplexMessage);
      evalStop(e, kEvalTooComplex);
    } else {
      dispatch(ws, st, e);
      // The instruction may have moved the code's block, so the pointer is renewed before the next
      // word is read.
      evalRefreshCode(ws, st, e);
      // An executor handler that read outside the code's block.
      if (f.codeOverrun && !e.ended) evalStop(e, kEvalRefusedCode);
    }
    if (e.direct) {
      // A direct error reports the position of the failing instruction itself, not of the operand
      // word the handler had reached.
      e.endPos = at;
      return;
    }
    if (e.ended) return;
  }
}

// End of run: the top's pending error is raised; everything the run made is released.
void endRun(Workspace& ws, EnvState& st, EvalFrame& e, double& result) {
  ExecutorFrame& f = e.x;
  OperandStack& s = f.stack;
  // A direct error keeps the code evalStop stored. Otherwise the top entry's pending number
  // decides, and for a domain or set error entry 1 is replaced by the distance or the set number,
  // which the caller gets as the result.
  if (!e.direct) {
    e.ierr = 0;
    if (s.depth > 0 && s.pending[s.depth] > 0) {
      std::int32_t stop = 0;
      unpackpenderr_(ws, st, e.ierr, f.pend, s.pending.data(), s.depth, stop);
      if (e.ierr == kEvalDomain) s.value[1] = st.err.d[0];
      if (e.ierr == kEvalSet) s.value[1] = st.err.i[0];
    }
  }
  // The releases come after the pending error is unpacked, because unpacking still reads f.pend.
  for (std::int32_t k = 0; k < e.textCount; ++k) rlsblk_(st, e.texts[static_cast<std::size_t>(k)]);
  e.textCount = 0;
  for (std::int32_t k = 0; k < f.textCount; ++k) rlsblk_(st, f.texts[static_cast<std::size_t>(k)]);
  f.textCount = 0;
  releasePending(st, f.pend);
  result = s.value[1];
}

}  // namespace

// The block handle and offset outlive a move; the pointer does not. With offset 10, a block that
// moves from word 90 to word 200 takes code from base + 99 to base + 209. A block of 20 words
// leaves positions 1 to 10 readable.
void evalRefreshCode(const Workspace& ws, const EnvState& st, EvalFrame& e) {
  if (e.codeBlock < 1) return;
  const auto h = static_cast<std::size_t>(e.codeBlock);
  const std::int64_t start = st.mem.blockStart[h];
  e.code = ws.base + (start - 1 + e.codeOffset);
  e.codeWords = st.mem.blockSize[h] - e.codeOffset;
  e.x.codeBase = start + e.codeOffset;
  e.x.codeWords = e.codeWords;
}

std::int32_t xecute_(Workspace& ws, EnvState& st, const std::int32_t* code,
                     const std::int32_t& first, const std::int32_t& last,
                     const std::int32_t* index, const std::int32_t& indexCount,
                     const std::int32_t* atx, std::int32_t& endPos, const std::int32_t&,
                     std::int32_t& ierr, double& scratch, double& result) {
  scratch = 0.0;
  st.err.d[0] = 0.0;
  // This early return leaves endPos and result as the caller passed them.
  if (indexCount > kEvalMaxIndexValues) {
    errmsh_(&ws, st, kTooComplexMessage);
    ierr = kEvalTooComplex;
    return 0;
  }
  auto e = std::make_unique<EvalFrame>();
  e->x.calcMode = true;
  e->x.eerr = &st.err;
  e->x.determinable[1] = true;
  e->x.ip = first - 1;
  e->x.iend = last;
  e->atx = atx;
  // endPos is input here and output below. A caller that passes the same variable again without
  // resetting it turns on the BEGROW ending when the earlier run left 1 or more in it.
  e->begrowEnds = endPos >= 1;
  for (std::int32_t k = 1; k <= std::max(indexCount, 0); ++k) e->x.frame[static_cast<std::size_t>(k)] = index[k - 1];
  e->x.frameTop = std::max(indexCount, 0);
  WriteList& list = writeListOf(st);
  // The write list is reached through st rather than the frame, so its counters are reset to keep
  // an earlier run's items out of this one.
  list.charactersUsed = list.numbersUsed = list.itemsUsed = 0;
  startCode(ws, st, *e, code);
  runLoop(ws, st, *e, last);
  endRun(ws, st, *e, result);
  ierr = e->ierr;
  endPos = e->endPos;
  return e->flag;
}

}  // namespace zolma

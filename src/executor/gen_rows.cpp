// Rows of the executor: BEGROW, ROWNAME and ENDROW. In generation mode ENDROW
// records each new row instance into the caller's buffers; in CALC mode it
// stores the assignment that SUB captured.
#include <algorithm>
#include <cstdio>

#include "compiler/opcodes.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "executor/gen_internal.h"
#include "executor/gen_stmts.h"
#include "executor/ops.h"
#include "executor/pending.h"
#include "executor/xecutes.h"
#include "services/console.h"
#include "services/param_format.h"

namespace zolma {

namespace {

// Handles the start, name and end of each row and tidies the output buffers after the run. The
// start clears the row's state, and the end decides whether this pass should act on the row. A new
// row is then appended to the caller's buffers in generation mode, or its captured assignment is
// stored in CALC mode. Frame words and variables of all rows lie in two shared lists, where each
// row stores only its end position and so begins just after the previous row's end. Final tidying
// releases the buffers after an error and trims them otherwise.
constexpr std::int32_t kTraceRows = 3;
constexpr std::int64_t kRowFloor = 16;
constexpr std::int32_t kDataFixedStatus = 6;

std::int32_t intOf(const Workspace& ws, const EnvState& st, BlockHandle h, std::int32_t k) {
  return BlockRef(ws, st, h, 2).getInt(k);
}

void put(void* buffer, std::int64_t k, std::int32_t value) { _IPUTCM(buffer, k, value); }

// Flushed line by line, so the trace is complete up to the point where a run stops.
void trace(EnvState& st, const std::string& line) {
  lprint_(st, st.con.currentOutput, line);
  std::fflush(st.con.currentOutput ? st.con.currentOutput : stdout);
}

Step beginRow(ExecutorFrame& f) {
  // Clears marks left by a row that was never recorded; a leftover mark would make its variable
  // look already listed in this row.
  for (std::int32_t k = 1; k <= f.markCount && f.varmark; ++k) f.varmark[f.varlist[k]] = 0;
  f.markCount = 0;
  f.rowStart = f.ip;
  f.rownam = 0;
  // The pass since which the current loop level is known; the end of the row compares it with
  // ipass.
  f.nailrw = f.knownSince[static_cast<std::size_t>(f.loopLevel)];
  f.inRow = true;
  f.notdfl = false;
  f.rowUnfixedRef = false;
  f.captured = false;
  return Step::kNext;
}

// The frame words of the row: for a named row the set of each index slot,
// then the index values.
bool appendFrameWords(const Workspace& ws, const EnvState& st, ExecutorFrame& f) {
  ExecutorWorkingBlocks& b = *f.blocks;
  const std::int64_t k = f.frameTop;
  // With three index slots, a named row takes six words, three sets and then three values; an
  // unnamed row takes only the three values.
  const std::int64_t needed = f.frmwrdCount + (f.rownam != 0 ? 2 * k : k);
  // Grown once for the whole row, so the writes below go unchecked. This relies on the open loops
  // together filling exactly frameTop slots.
  if (!growBuffer(b.frmwrd, f.frmwrdCapacity, needed, kRowFloor)) return false;
  if (f.rownam != 0) {
    const SetTables& t = st.model.sets;
    for (std::int32_t l = 1; l <= f.loopCount; ++l) {
      const LoopEntry& e = f.loops[static_cast<std::size_t>(l)];
      // A negative step marks a loop that fills one slot, with its own set as the word.
      if (e.step < 0) {
        put(b.frmwrd, ++f.frmwrdCount, e.set);
        continue;
      }
      // Otherwise the loop fills step slots, one for each set listed from lxstub onwards in
      // ndxstb.
      const std::int32_t first = intOf(ws, st, t.lxstub, e.set);
      for (std::int32_t j = 0; j < e.step; ++j) {
        put(b.frmwrd, ++f.frmwrdCount, intOf(ws, st, t.ndxstb, first + j));
      }
    }
  }
  for (std::int32_t j = 1; j <= f.frameTop; ++j) {
    put(b.frmwrd, ++f.frmwrdCount, f.frame[static_cast<std::size_t>(j)]);
  }
  return true;
}

bool growRowTables(ExecutorFrame& f) {
  // The count already includes the new row, so returning here also leaves one spare entry beyond
  // it.
  if (f.numdef < f.rowCapacity) return true;
  ExecutorWorkingBlocks& b = *f.blocks;
  std::int64_t capacity = 0;
  for (void** p : {&b.frmend, &b.rowip, &b.rownm, &b.rowtyp, &b.varend}) {
    // Each buffer starts from the same old capacity. Passing one shared variable would make the
    // later buffers look large enough after the first had grown.
    std::int64_t c = f.rowCapacity;
    if (!growBuffer(*p, c, f.numdef + 1, kRowFloor)) return false;
    capacity = c;
  }
  // Updated only once all five have grown; after a failure the old, smaller figure still holds for
  // each.
  f.rowCapacity = capacity;
  return true;
}

// The row's listed variables, each mark cleared.
bool appendRowVariables(ExecutorFrame& f) {
  ExecutorWorkingBlocks& b = *f.blocks;
  if (!growBuffer(b.rowvar, f.rowvarCapacity, f.rowvarCount + f.markCount + 1, kRowFloor)) {
    return false;
  }
  for (std::int32_t k = 1; k <= f.markCount; ++k) {
    const std::int32_t v = f.varlist[k];
    put(b.rowvar, ++f.rowvarCount, v);
    // Without this the next row could not list the same variable again.
    f.varmark[v] = 0;
  }
  f.markCount = 0;
  // Written even for a row without variables, which then repeats the previous row's end.
  put(b.varend, f.numdef, static_cast<std::int32_t>(f.rowvarCount));
  return true;
}

Step recordRow(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t type) {
  // Raised first because the helpers below use the count as the new row's index.
  ++f.numdef;
  if (st.core.traceLevel >= kTraceRows) {
    trace(st, "      HAVE A NEW ROW, NUMDEF FOR THIS EXPRESSION=" + formatListInt(f.numdef));
  }
  if (!appendFrameWords(ws, st, f) || !growRowTables(f)) return stopWith(f, kErrBufferMemory);
  ExecutorWorkingBlocks& b = *f.blocks;
  const std::int32_t r = f.numdef;
  // Two named rows with two index slots each end at 4 and 8.
  put(b.frmend, r, static_cast<std::int32_t>(f.frmwrdCount));
  put(b.rowip, r, f.rowStart);
  put(b.rownm, r, f.rownam);
  put(b.rowtyp, r, type);
  if (type == kRowMinimize || type == kRowMaximize) {
    // Only one objective row may exist; a second one stops the run and reports where that row
    // starts.
    if (f.nobjrow != 0) {
      f.eerr->i[2] = f.rowStart;
      return stopWith(f, kErrObjectives);
    }
    f.nobjrow = r;
  }
  if (!appendRowVariables(f)) return stopWith(f, kErrBufferMemory);
  leaveRow(f);
  f.notdfl = false;
  return Step::kNext;
}

Step storeAssignment(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  // A CALC row must have captured an assignment, otherwise there is nothing to store.
  if (!f.captured) return stopWith(f, kErrCalcFormat);
  const VariableArrays& v = st.model.vars;
  const std::int32_t x = f.captureVariable;
  BlockRef(ws, st, v.value, 6).putDouble(x, f.captureValue);
  BlockRef(ws, st, v.status, 2).putInt(x, kDataFixedStatus);
  // Set to the previous pass, so tests of the form firstReference <= ipass - 1 treat the variable
  // as known at once.
  BlockRef(ws, st, v.firstReference, 2).putInt(x, f.ipass - 1);
  ++st.exec.calcAssignments;
  f.captured = false;
  leaveRow(f);
  f.notdfl = false;
  return Step::kNext;
}

Step endRow(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t type = codeAt(ws, f, ++f.ip);
  // Copies the row's flag to the run before the paths below clear it.
  if (f.notdfl) f.notDone = true;
  // In pass 3 a row with nailrw 2 is new, and CALC mode accepts 3 as well; notdfl rules out both.
  const bool nurow =
      (f.nailrw == f.ipass - 1 || (f.calcMode && f.nailrw == f.ipass)) && !f.notdfl;
  OperandStack& s = f.stack;
  if (s.depth > 0 && s.pending[s.depth] != 0) {
    // A value whose error depends on unfixed variables sets the error and goes on.
    std::int32_t stop = 0;
    unpackpenderr3_(ws, st, *f.eerr, f.lineno, f.ierr, f.pend, s.pending.data(), s.depth, stop);
    if (stop == 1) return Step::kStop;
  }
  s.depth = 0;
  // Declarations and CALC commands have been carried out by their own statements, so they add no
  // row.
  if (type == kRowDeclaration || type == kRowCalcCommand) {
    leaveRow(f);
    return Step::kNext;
  }
  if (st.core.traceLevel >= kTraceRows) {
    trace(st, std::string("      END OF CON IN XECUTES, NUROW=") + (nurow ? " T" : " F"));
    trace(st, "      NAILRW, IPASS, NOTDFL=" + formatListInt(f.nailrw) + formatListInt(f.ipass) +
                  (f.notdfl ? " T" : " F"));
  }
  // Variables listed for this row stay marked until the next row start clears them.
  if (!nurow) {
    leaveRow(f);
    f.notdfl = false;
    return Step::kNext;
  }
  if (f.calcMode) return storeAssignment(ws, st, f);
  return recordRow(ws, st, f, type);
}

void shrink(void*& buffer, std::int64_t n) {
  int status = 0;
  setblkcm_(2, n, buffer, status);  // a failed shrink keeps the larger buffer
}

}  // namespace

Step xecuteRowStatement(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  if (op == kOpBegRow) return beginRow(f);
  if (op == kOpRowName) {
    f.rownam = codeAt(ws, f, ++f.ip);
    // Moves the recorded start past the name, to the first instruction of the row's expression.
    f.rowStart = f.ip + 1;
    return Step::kNext;
  }
  return endRow(ws, st, f);
}

void finishGenerationBuffers(ExecutorFrame& f) {
  ExecutorWorkingBlocks& b = *f.blocks;
  // The counts are zeroed along with the release, so the caller cannot read rows whose buffers are
  // gone.
  if (f.ierr > 0) {
    for (void** p : {&b.frmwrd, &b.frmend, &b.rowip, &b.rownm, &b.rowtyp, &b.varend, &b.rowvar,
                     &b.blkrow, &b.stgrec}) {
      rlsblkcm_(*p);
    }
    f.numdef = 0;
    f.nobjrow = 0;
    return;
  }
  // An empty list is released instead of being resized to zero entries.
  if (f.frmwrdCount == 0) {
    rlsblkcm_(b.frmwrd);
  } else {
    shrink(b.frmwrd, f.frmwrdCount);
  }
  shrink(b.rowvar, f.rowvarCount + 1);
  for (void** p : {&b.frmend, &b.rowip, &b.rownm, &b.rowtyp, &b.varend}) {
    if (f.numdef == 0) {
      rlsblkcm_(*p);
    } else {
      shrink(*p, f.numdef + 1);
    }
  }
  // The extra entry keeps the closing 0 that stands one past the count.
  if (f.blkrowCount > 0) shrink(b.blkrow, f.blkrowCount + 1);
  if (f.stgrecCount > 0) shrink(b.stgrec, f.stgrecCount + 1);
  if (f.chnrecCount > 0) shrink(b.chnrec, f.chnrecCount + 1);
}

}  // namespace zolma

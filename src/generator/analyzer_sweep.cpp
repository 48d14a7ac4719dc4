// The structural analyzer's sweep over the expressions of a pass, the merge of
// their rows into the GeneratedRowTable, and the row declarations tied to rows.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/queries.h"
#include "core/vararrays.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/interrupt.h"
#include "services/param_format.h"
#include "generator/analyzer.h"
#include "generator/analyzer_internal.h"
#include "core/stoc_stages.h"

namespace zolma {

namespace {

// Runs the expressions of a pass through xecutes_p_, which leaves their rows in work blocks, one
// slot per expression, then moves the rows into the model's tables and attaches block, stage and
// chance records to them. The steps share one Analysis and depend on their order: sweepExpressions
// fills the slots and raises rowCount, mergeRows copies the rows in expression order, and
// resolveDeclarations looks up the copied rows. An error while running an expression goes to
// firstError, which stops the sweep but still lets mergeRows free the slots; later failures go to
// status with a false result.
constexpr std::int32_t kErrSecondObjective = 15;
constexpr std::int32_t kErrIgnored = 25;
constexpr std::int32_t kLeastListCapacity = 512;

void trace(Analysis& a, std::string_view line) {
  if (a.st.core.traceLevel >= 1) lprint_(a.st, a.st.con.currentOutput, line);
}

std::int32_t cm(const void* buffer, std::int64_t i) {
  std::int32_t v = 0;
  _IGETCM(buffer, i, v);
  return v;
}

// Frees the row blocks and also the three declaration lists, which mergeRows keeps, so it fits
// before a fresh run or when results are given up.
void releaseBlocks(ExecutorWorkingBlocks& b) {
  for (void** p : {&b.rowip, &b.rownm, &b.rowtyp, &b.frmwrd, &b.frmend, &b.varend, &b.rowvar,
                   &b.blkrow, &b.stgrec, &b.chnrec}) {
    rlsblkcm_(*p);
  }
}

// Keeps the first error and drops later ones, so that code, line and details belong to the same
// failure. Codes are shifted around a gap: 36 becomes 38, but 37 becomes 42.
void recordError(Analysis& a, std::int32_t code, std::int32_t line) {
  if (a.firstError != 0) return;
  a.st.msg.errorSourceLine = line;
  a.firstError = code < 37 ? code + 2 : code + 5;
  a.st.err = a.err;
}

void traceRun(Analysis& a, std::int32_t k, std::int32_t ierr, const ExpressionSlot& s) {
  EnvState& st = a.st;
  if (st.core.traceLevel < 1) return;
  lprint_(st, st.con.currentOutput, "BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=" +
                                        formatListInt(k) + formatListInt(ierr) +
                                        formatListInt(s.numdef));
  for (std::int32_t j = 1; j <= s.numdef && ierr == 0; ++j) {
    lprint_(st, st.con.currentOutput,
            "FRAME FOR NEWLY DEFINED ROW: " + formatListInt(st.model.rowCount - s.numdef + j));
    const std::int32_t from = j > 1 ? cm(s.blocks.frmend, j - 1) : 0;
    for (std::int32_t q = from + 1; q <= cm(s.blocks.frmend, j); ++q) {
      lprint_(st, st.con.currentOutput, formatListInt(cm(s.blocks.frmwrd, q)));
    }
  }
}

// One run of expression k.
void runExpression(Analysis& a, std::int32_t k, int thread) {
  EnvState& st = a.st;
  if (st.core.traceLevel >= 1) {
    lprint_(st, st.con.currentOutput, "PERFORM SYM EXEC FOR EXP:" + formatListInt(k));
  }
  // The sign of the start word is the done flag: positive means finished, and the absolute value
  // is the code position either way.
  if (expressionStart(a, k) > 0) {
    trace(a, "THIS EXPRESSION IS ALREADY DONE. SKIPPING...");
    return;
  }
  ExpressionSlot& s = a.slots[static_cast<std::size_t>(k)];
  releaseBlocks(s.blocks);
  if (!ensureVariableRoom(a)) {
    st.err.i[0] = a.solvedOnce ? 5 : 0;
    a.firstError = kAnalyzerNoMemory;
    return;
  }
  bool notDone = false, warn = false;
  std::int32_t numdef = 0, objective = 0, ierr = 0;
  double result = 0.0;
  const auto t = static_cast<std::size_t>(thread);
  // The code of k ends one word before that of k + 1. Either start may still be negative, so
  // starts of -40 and 57 give the range 40 to 56.
  xecutes_p_(a.ws, st, std::abs(expressionStart(a, k)), std::abs(expressionStart(a, k + 1)) - 1,
             false, notDone, numdef, a.varmark[t].data(), a.varlist[t].data(), objective, warn,
             st.gen.passNumber, result, s.blocks, a.err, ierr);
  // Rows count after a run without error or with code 25. After another error none do, so the
  // merge copies nothing from a half-filled slot.
  s.numdef = ierr == 0 || ierr == kErrIgnored ? numdef : 0;
  // From here until mergeRows, rowCount runs ahead of the row tables; the count before the pass is
  // in ndfsav.
  st.model.rowCount += s.numdef;
  traceRun(a, k, ierr, s);
  if (warn) {
    a.rerun[static_cast<std::size_t>(k)] = 1;
    ++a.warnCount;
    if (a.finalRerun) a.warnFailed = true;
  }
  if (objective != 0 && s.numdef > 0) {
    if (a.objectiveExpression == 0) {
      // objective is a row number within this expression. It stands in objectiveRow for the time
      // being; mergeRows replaces it by the table row once earlier expressions are placed.
      a.objectiveExpression = k;
      a.objectiveLocal = objective;
      st.gen.objectiveRow = objective;
    } else {
      ierr = kErrSecondObjective;
    }
  }
  if (a.interruptCause == 0) a.interruptCause = interruptcheck_ui_(st);
  // Cleared this late because the row count above still has to tell code 25 from success and from
  // real errors.
  if (ierr == kErrIgnored) ierr = 0;
  if (ierr > 0) recordError(a, ierr, s.blocks.lineno);
  if (notDone) {
    trace(a, "EXPRESSION NOT FINISHED, REQUIRES ANOTHER PASS...");
    // The start is not made positive, so the next pass runs k again. These fields keep the last
    // unfinished expression for the ill-defined report.
    a.illExpression = k;
    a.illDetail1 = a.err.i[1];
    a.illDetail2 = a.err.i[2];
    a.illLine = s.blocks.lineno;
    a.notFinished = true;
  } else {
    trace(a, "MARKING EXPRESSION AS DONE...");
    setExpressionStart(a, k, std::abs(expressionStart(a, k)));
  }
  kxbupdt_(st, 0);
  statupd_(st, 2, st.model.rowCount);
}

// safeOnly: 1 thread-safe expressions only, 0 the others only, -1 all.
void sweep(Analysis& a, int safeOnly) {
  EnvState& st = a.st;
  for (std::int32_t k = 1; k <= st.comp.numexp; ++k) {
    if (a.firstError != 0 || a.interruptCause != 0) return;
    // Without a flag block the filter is off and both sweeps visit all expressions; runExpression
    // then skips those already marked as done.
    if (safeOnly >= 0 && st.gen.threadSafeFlags > 0) {
      const bool safe = BlockRef(a.ws, st, st.gen.threadSafeFlags, 2).getInt(k) >= 1;
      if (safe != (safeOnly == 1)) continue;
    }
    runExpression(a, k, 0);
  }
}

// Makes position need usable with at least one entry to spare. Growth doubles the need with a
// floor of 512: a need of 100 gives 512, a need of 300 gives 600. A failure leaves capacity as it
// was.
bool growList(Analysis& a, BlockHandle& h, std::int32_t& capacity, std::int64_t need) {
  if (capacity > need) return true;
  std::int64_t n = std::max<std::int64_t>(2 * need, kLeastListCapacity);
  int status = 0;
  setblk_(a.ws, a.st, 2, n, h, status);
  if (status != 0) return false;
  capacity = static_cast<std::int32_t>(std::min<std::int64_t>(n, 2147483640));
  return true;
}

bool noMemory(Analysis& a) {
  a.st.err.i[0] = a.solvedOnce ? 5 : 0;
  a.status = kAnalyzerNoMemory;
  return false;
}

// Copies the rows of one expression; first is the row number of its first row.
void copyRows(Analysis& a, ExpressionSlot& s, std::int32_t first) {
  EnvState& st = a.st;
  GeneratorState& g = st.gen;
  RowArrays& r = st.model.rows;
  const ExecutorWorkingBlocks& b = s.blocks;
  const BlockRef frames(a.ws, st, r.indexList, 2), columns(a.ws, st, g.columnList, 2);
  const BlockRef frameStart(a.ws, st, r.rowStart, 2), columnStart(a.ws, st, r.rowInt6, 2);
  for (std::int32_t j = 1; j <= s.numdef; ++j) {
    const std::int32_t row = first + j - 1;
    // Words are taken between running ends: with frmend 2 and 5, row 1 gets words 1 and 2, row 2
    // gets words 3 to 5.
    for (std::int32_t q = (j > 1 ? cm(b.frmend, j - 1) : 0) + 1; q <= cm(b.frmend, j); ++q) {
      frames.putInt(++g.frameValueCount, cm(b.frmwrd, q));
    }
    const std::int32_t from = j > 1 ? cm(b.varend, j - 1) : 0;
    for (std::int32_t q = from + 1; q <= cm(b.varend, j); ++q) {
      columns.putInt(++g.columnListCount, cm(b.rowvar, q));
    }
    // Writes the start of the following row, which also marks the end of this one. A row's own
    // start was set by the row before it or, for row 1, by mergeRows, so rows must be copied in
    // rising order.
    frameStart.putInt(row + 1, g.frameValueCount + 1);
    columnStart.putInt(row + 1, columnStart.getInt(row) + cm(b.varend, j) - from);
    BlockRef(a.ws, st, r.rowInt1, 2).putInt(row, cm(b.rowip, j));
    BlockRef(a.ws, st, r.nameNumber, 2).putInt(row, cm(b.rownm, j));
    BlockRef(a.ws, st, r.signCode, 2).putInt(row, cm(b.rowtyp, j));
  }
}

bool growRows(Analysis& a) {
  EnvState& st = a.st;
  const std::int32_t numcon = st.model.rowCount;
  // Capacity must exceed the row count, not just equal it, because copyRows writes a start for row
  // rowCount + 1.
  if (st.model.rows.capacity <= numcon) {
    int status = 0;
    grwrow_(a.ws, st, 2 * numcon, status);
    if (status != 0) return false;
  }
  GeneratorState& g = st.gen;
  if (g.rowValue < 1 || g.rowValueCapacity != st.model.rows.capacity) {
    std::int64_t n = st.model.rows.capacity;
    int status = 0;
    setblk_(a.ws, st, 6, n, g.rowValue, status);
    if (status != 0) return false;
    g.rowValueCapacity = st.model.rows.capacity;
  }
  return true;
}


// Rows by name number and member positions, built at the first declaration
// looked up, so that a declaration finds its row without a scan of every row.
// Of several rows with the same key the first one counts.
class RowIndex {
 public:
  // The row named `name` whose member positions are `values` (k of them); 0 none.
  std::int32_t find(Analysis& a, std::int32_t name, const std::int32_t* values, std::int32_t k) {
    // The index is a snapshot taken at the first lookup. Rows added afterwards would not be found,
    // so the merge has to come first.
    if (!built_) build(a);
    const auto it = rows_.find(key(name, values, k));
    return it == rows_.end() ? 0 : it->second;
  }

 private:
  // Uses the raw bytes of the integers as the key, name first. Name 7 with positions 2 and 5 gives
  // 12 bytes; keys with different numbers of positions differ in length and cannot match.
  static std::string key(std::int32_t name, const std::int32_t* values, std::int32_t k) {
    std::string text(sizeof name * (1 + static_cast<std::size_t>(std::max(k, 0))), '\0');
    std::memcpy(text.data(), &name, sizeof name);
    // An empty position vector may hand over a null pointer, which memcpy must not receive even
    // for zero bytes.
    if (k > 0) {
      std::memcpy(text.data() + sizeof name, values, sizeof name * static_cast<std::size_t>(k));
    }
    return text;
  }

  void build(Analysis& a) {
    built_ = true;
    EnvState& st = a.st;
    const RowArrays& r = st.model.rows;
    const std::int32_t numcon = st.model.rowCount;
    if (numcon < 1) return;
    const BlockRef names(a.ws, st, r.nameNumber, 2), starts(a.ws, st, r.rowStart, 2);
    const BlockRef list(a.ws, st, r.indexList, 2);
    std::vector<std::int32_t> positions;
    for (std::int32_t i = 1; i <= numcon; ++i) {
      const std::int32_t name = names.getInt(i);
      if (name == 0) continue;
      const std::int32_t at = starts.getInt(i);
      // A named row's frame has two halves of equal length, and the member positions are the
      // second. Starts of 11 and 17 give half 3 and positions from entries 14 to 16.
      const std::int32_t half = (starts.getInt(i + 1) - at) / 2;
      positions.resize(static_cast<std::size_t>(std::max(half, 0)));
      for (std::int32_t j = 0; j < half; ++j) {
        positions[static_cast<std::size_t>(j)] = list.getInt(at + half + j);
      }
      rows_.emplace(key(name, positions.data(), half), i);
    }
  }

  bool built_ = false;
  std::unordered_map<std::string, std::int32_t> rows_;
};

// One declaration record: row name, value, member positions, model line.
struct Declaration {
  std::int32_t name = 0;
  std::int32_t value = 0;
  std::vector<std::int32_t> positions;
  std::int32_t line = 0;
};

// Reads the record at position q (1-based) of a list; false at the end mark.
bool readDeclaration(Analysis& a, const void* list, std::int64_t& q, Declaration& d) {
  // A record is name, value, k positions and line, 3 + k words in all. A name of 0 or less ends
  // the list and leaves q where it was.
  d.name = cm(list, q);
  if (d.name <= 0) return false;
  d.value = cm(list, q + 1);
  // k is not stored in the record but comes from the name's index count. If the two disagreed, the
  // records after it would be read from the wrong word.
  const std::int32_t k = a.st.model.rows.nameIndexCounts > 0
                             ? BlockRef(a.ws, a.st, a.st.model.rows.nameIndexCounts, 2).getInt(d.name)
                             : 0;
  d.positions.assign(static_cast<std::size_t>(k), 0);
  for (std::int32_t j = 0; j < k; ++j) d.positions[static_cast<std::size_t>(j)] = cm(list, q + 2 + j);
  d.line = cm(list, q + 2 + k);
  q += 3 + k;
  return true;
}

bool declareBlock(Analysis& a, std::int32_t row, std::int32_t block) {
  EnvState& st = a.st;
  RowArrays& r = st.model.rows;
  if (++r.blockStructureCount == 1) {
    int status = 0;
    setrowmemblocks_(a.ws, st, r.capacity, status);
    if (status != 0) return noMemory(a);
    // Zeros go up to capacity, not just up to rowCount, so undeclared rows and rows later placed
    // in the spare room read as block 0.
    for (std::int32_t i = 1; i <= r.capacity; ++i) putRowInt(a, r.blockNumber, i, 0);
  }
  putRowInt(a, r.blockNumber, row, block);
  return true;
}

bool declareStage(Analysis& a, std::int32_t row, std::int32_t stage) {
  std::int32_t status = 0;
  setthestage_(a.ws, a.st, stage, status);
  if (status != 0) return noMemory(a);
  RowArrays& r = a.st.model.rows;
  if (r.stage < 1 || r.stage2 < 1) return noMemory(a);
  // A row takes one stage declaration; a second is refused even if it names the same stage.
  if (rowInt(a, r.stage, row) != kUnsetMark) {
    a.status = kAnalyzerStageTwice;
    return false;
  }
  putRowInt(a, r.stage, row, stage);
  putRowInt(a, r.stage2, row, 1);
  return true;
}

bool declareChance(Analysis& a, std::int32_t row, std::int32_t set) {
  GeneratorState& g = a.st.gen;
  // Entries are pairs, row then set, so n entries take 2n words. With no room yet, the first call
  // needs 2 and asks for 68; the 35th needs 70 and asks for 204.
  const std::int64_t need = 2 * (std::int64_t{g.chanceRowCount} + 1);
  if (need > g.chanceRowCapacity) {
    std::int64_t n = 2 * need + 64;
    int status = 0;
    setblk_(a.ws, a.st, 2, n, g.chanceRows, status);
    if (status != 0) return noMemory(a);
    g.chanceRowCapacity = static_cast<std::int32_t>(n);
  }
  ++g.chanceRowCount;
  putRowInt(a, g.chanceRows, 2 * g.chanceRowCount - 1, row);
  putRowInt(a, g.chanceRows, 2 * g.chanceRowCount, set);
  return true;
}

enum class DeclarationKind { kBlock, kStage, kChance };

bool resolveList(Analysis& a, void*& list, DeclarationKind kind, RowIndex& index) {
  static constexpr int kMissing[3] = {kAnalyzerBlockRowMissing, kAnalyzerStageRowMissing,
                                      kAnalyzerChanceRowMissing};
  bool ok = true;
  std::int64_t q = 1;
  Declaration d;
  while (ok && list && readDeclaration(a, list, q, d)) {
    // Set before the lookup, so that a failure below is reported at the declaration's own model
    // line.
    a.st.msg.errorSourceLine = d.line;
    const std::int32_t row = index.find(a, d.name, d.positions.data(),
                                        static_cast<std::int32_t>(d.positions.size()));
    if (row == 0) {
      a.status = kMissing[static_cast<int>(kind)];
      ok = false;
    } else if (kind == DeclarationKind::kBlock) {
      ok = declareBlock(a, row, d.value);
    } else if (kind == DeclarationKind::kStage) {
      ok = declareStage(a, row, d.value);
    } else {
      ok = declareChance(a, row, d.value);
    }
  }
  rlsblkcm_(list);
  return ok;
}

}  // namespace

bool sweepExpressions(Analysis& a) {
  if (a.threads > 1) {
    sweep(a, 1);
    sweep(a, 0);
  } else {
    sweep(a, -1);
  }
  trace(a, "EXIT FROM SYM EXEC LOOP...");
  EnvState& st = a.st;
  if (a.firstError != 0) return true;  // the merge releases the buffers first
  const int cause = a.interruptCause != 0 ? a.interruptCause : interruptcheck_ui_(st);
  if (cause != 0) {
    a.status = interruptStatus(cause);
    return false;
  }
  statupd_(st, -2, st.model.rowCount);
  if (st.core.traceLevel >= 1) {
    const std::int32_t numcon = st.model.rowCount;
    lprint_(st, st.con.currentOutput,
            " NUMBER OF NEW ROWS DEFINED:" + formatListInt(numcon - a.ndfsav));
    lprint_(st, st.con.currentOutput, "   TOTAL ROWS DEFINED:" + formatListInt(numcon));
    lprint_(st, st.con.currentOutput,
            " INDEX OF OBJECTIVE (0 IF NONE) =" + formatListInt(st.gen.objectiveRow));
  }
  // Without a new row in this pass, unfinished expressions have gained nothing to build on, so the
  // analysis stops. A single new row is enough to go on.
  if (st.model.rowCount == a.ndfsav && a.notFinished) {
    trace(a, "MODEL IS ILL-DEFINED.  EXITING...");
    st.err.i[0] = a.illExpression;
    st.err.i[1] = a.illDetail1;
    st.err.i[2] = a.illDetail2;
    a.status = kAnalyzerIllDefined;
    // A declaration still waiting for its values: they will never be fixed.
    if (a.illDetail1 == kDeclarationAwaitsValue) {
      a.status = -kDeclarationAwaitsValue + 2;
      a.st.msg.errorSourceLine = a.illLine;
    }
    return false;
  }
  return true;
}

bool mergeRows(Analysis& a) {
  EnvState& st = a.st;
  GeneratorState& g = st.gen;
  // Gives up the results of the pass but returns true, because the error is held in firstError and
  // not in status.
  if (a.firstError != 0) {
    releaseSlots(a);
    return true;
  }
  if (!growRows(a)) return noMemory(a);
  if (a.ndfsav == 0) {
    putRowInt(a, st.model.rows.rowStart, 1, 1);
    putRowInt(a, st.model.rows.rowInt6, 1, 1);
  }
  std::int32_t next = a.ndfsav + 1;
  for (std::int32_t k = 1; k <= st.comp.numexp; ++k) {
    windoz_(st);
    ExpressionSlot& s = a.slots[static_cast<std::size_t>(k)];
    if (s.numdef > 0) {
      // Turns the local number into a table row and must run before next moves on: next 21 and
      // local row 3 give row 23.
      if (k == a.objectiveExpression) g.objectiveRow = next - 1 + a.objectiveLocal;
      const std::int32_t frameEnd = cm(s.blocks.frmend, s.numdef);
      const std::int32_t columnEnd = cm(s.blocks.varend, s.numdef);
      if (!growList(a, st.model.rows.indexList, g.frameValueCapacity,
                    std::int64_t{g.frameValueCount} + frameEnd) ||
          !growList(a, g.columnList, g.columnListCapacity,
                    std::int64_t{g.columnListCount} + columnEnd)) {
        return noMemory(a);
      }
      copyRows(a, s, next);
      next += s.numdef;
      // Cleared so that a later pass, which skips a finished expression without touching its slot,
      // does not copy the same rows again.
      s.numdef = 0;
    }
    // The three declaration lists stay allocated because resolveDeclarations reads them after the
    // merge.
    for (void** p : {&s.blocks.rowip, &s.blocks.rownm, &s.blocks.rowtyp, &s.blocks.frmwrd,
                     &s.blocks.frmend, &s.blocks.varend, &s.blocks.rowvar}) {
      rlsblkcm_(*p);
    }
  }
  return true;
}

bool resolveDeclarations(Analysis& a) {
  RowIndex index;
  for (const DeclarationKind kind :
       {DeclarationKind::kBlock, DeclarationKind::kStage, DeclarationKind::kChance}) {
    for (std::int32_t k = 1; k <= a.st.comp.numexp; ++k) {
      ExecutorWorkingBlocks& b = a.slots[static_cast<std::size_t>(k)].blocks;
      void*& list = kind == DeclarationKind::kBlock   ? b.blkrow
                    : kind == DeclarationKind::kStage ? b.stgrec
                                                      : b.chnrec;
      if (!resolveList(a, list, kind, index)) return false;
    }
  }
  return true;
}

void releaseSlots(Analysis& a) {
  for (ExpressionSlot& s : a.slots) {
    releaseBlocks(s.blocks);
    s.numdef = 0;
  }
}

}  // namespace zolma

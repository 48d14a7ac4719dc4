// The structural analyzer's working data of one analysis and the steps that
// share it: the sweep over the expressions, the merge of their rows, the row
// declarations, the solving step and the final order.
#pragma once

#include <cstdint>
#include <vector>

#include "base/types.h"
#include "executor/xecutes.h"

namespace zolma {

struct ErrorRecord;

// What one expression's last run handed over (owned until merged).
struct ExpressionSlot {
  ExecutorWorkingBlocks blocks;
  std::int32_t numdef = 0;
};

struct Analysis {
  Analysis(Workspace& w, EnvState& s, ErrorRecord& e) : ws(w), st(s), err(e) {}
  Workspace& ws;
  EnvState& st;
  ErrorRecord& err;  // the caller's record, handed to the executor
  std::vector<ExpressionSlot> slots;      // 1..NUMEXP
  std::vector<std::int32_t> rerun;        // 1..NUMEXP: the @WARN re-run flags
  std::vector<std::vector<std::int32_t>> varmark, varlist;  // per thread
  int threads = 1;
  std::int32_t ndfsav = 0;                // NUMCON at the start of the pass
  std::int32_t merged = 0;                // rows merged in this pass
  int firstError = 0;                     // status of the first executor error
  int interruptCause = 0;
  bool notFinished = false;               // some expression needs another pass
  std::int32_t illExpression = 0, illDetail1 = 0, illDetail2 = 0;
  std::int32_t illLine = 0;  // the model line the unfinished expression stopped on
  std::int32_t objectiveExpression = 0, objectiveLocal = 0;
  std::int32_t warnCount = 0;
  bool finalRerun = false;                // the @WARN re-run pass has begun
  bool warnFailed = false;
  bool rerunUsed = false;
  std::int32_t equalities = 0, singletons = 0, inequalities = 0;
  bool solvedOnce = false;                // a solving step has completed
  int status = 0;
};

// Expression k's start entry (signed: negative still to run) and its setter.
std::int32_t expressionStart(const Analysis& a, std::int32_t k);
void setExpressionStart(Analysis& a, std::int32_t k, std::int32_t value);

// Runs the expressions still to run (both sweeps); false when the pass must end
// with a.status.
bool sweepExpressions(Analysis& a);
// Copies every expression's rows into the GeneratedRowTable, in expression order.
bool mergeRows(Analysis& a);
// Ties the block, stage and chance declarations of the new rows to their rows.
bool resolveDeclarations(Analysis& a);
// Releases every buffer still held by the expression slots.
void releaseSlots(Analysis& a);

// The solving step over every equality generated so far; false when it ends the
// analysis with a.status.
bool solveEqualities(Analysis& a);

// Makes the thread scratch arrays and the variable order blocks hold every
// variable (sets may gain members while expressions run); false when a block
// cannot grow.
bool ensureVariableRoom(Analysis& a);

// Row-table accessors shared by the analyzer's files (1-based).
std::int32_t rowInt(const Analysis& a, BlockHandle h, std::int64_t i);
void putRowInt(Analysis& a, BlockHandle h, std::int64_t i, std::int32_t v);

// Ends the analysis with a status that maps an interrupt cause (1, 2, 3).
int interruptStatus(int cause);

}  // namespace zolma

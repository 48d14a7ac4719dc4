// @WARN and @BLOCKROW in generation runs, and isnone_.
#include <cmath>

#include "compiler/opcodes.h"
#include "base/element.h"
#include "base/envstate.h"
#include "base/mem_constants.h"
#include "executor/gen_internal.h"
#include "executor/gen_stmts.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "executor/xecutes.h"
#include "services/console.h"

namespace zolma {

namespace {

// Carries out two statements that each take up a whole row. A warning prints its text once its
// condition is known and nonzero; a block-row statement appends one integer record to the caller's
// growing buffer. Both refuse CALC mode, work from the operand stack that earlier instructions
// filled, and consume the closing ENDROW themselves, so the ordinary end-of-row work does not run
// for them. The last function is a separate text test.
constexpr std::int64_t kBlockRowFloor = 64;
constexpr double kWholeTolerance = 1e-6;

// Whether the next instruction after any LINEMARKs is the ENDROW.
bool endRowFollows(const Workspace& ws, const ExecutorFrame& f) {
  // ENDROW is followed by its type word, so both words must lie within the code before the opcode
  // is compared.
  const std::int32_t next = nextPastLinemarks(ws, f);
  return next + 1 <= f.iend && codeAt(ws, f, next) == kOpEndRow;
}

// Steps over the LINEMARKs and the ENDROW with its type.
void stepOverEndRow(const Workspace& ws, ExecutorFrame& f) {
  stepOverLinemarks(ws, f);
  // Leaves f.ip on the type word, the last word consumed, which is where ordinary ENDROW handling
  // leaves it too.
  f.ip += 2;
}

// The condition's value when it can be decided with the data known so far.
bool warnCondition(const Workspace& ws, const EnvState& st, const ExecutorFrame& f,
                   double& value) {
  const OperandStack& s = f.stack;
  // A pending entry carries an error instead of a usable value, so the condition stays undecided.
  if (s.pending[2] != 0) return false;
  value = s.value[2];
  if (s.type[2] == kTypeNumber) return true;
  if (s.type[2] != kTypeVariable) return false;
  // With ipass 3, a variable whose first reference is 2 is known and one with 3 is not.
  return BlockRef(ws, st, st.model.vars.firstReference, 2).getInt(s.ref[2]) <= f.ipass - 1;
}

// A whole number within the 32-bit count range, truncated towards zero.
bool wholeNumber(double x, std::int32_t& n) {
  // Written as a negated comparison so that NaN fails as well; the bound also keeps the cast below
  // in range.
  if (!(std::fabs(x) <= kLargestCount)) return false;
  const double t = std::trunc(x);
  // For example 2.0000005 gives 2, while 2.5 is refused.
  if (std::fabs(x - t) > kWholeTolerance) return false;
  n = static_cast<std::int32_t>(t);
  return true;
}

Step blockRowFailure(ExecutorFrame& f) { return stopWith(f, kErrBlockRow); }

// Row name, block id, the n index values, the model line, then the closing 0.
Step appendBlockRow(ExecutorFrame& f, std::int32_t rowName, std::int32_t id,
                    const std::int32_t* values, std::int32_t n) {
  ExecutorWorkingBlocks& b = *f.blocks;
  // The four extra words are the row name, the id, the line and the closing 0. With n = 2 the
  // record takes six words, but the count rises by only five.
  if (!growBuffer(b.blkrow, f.blkrowCapacity, f.blkrowCount + n + 4, kBlockRowFloor)) {
    return stopWith(f, kErrBufferMemory);
  }
  _IPUTCM(b.blkrow, ++f.blkrowCount, rowName);
  _IPUTCM(b.blkrow, ++f.blkrowCount, id);
  for (std::int32_t j = 0; j < n; ++j) _IPUTCM(b.blkrow, ++f.blkrowCount, values[j]);
  _IPUTCM(b.blkrow, ++f.blkrowCount, f.lineno);
  // Written one past the count, so the next record overwrites it and only the last record keeps
  // its 0.
  _IPUTCM(b.blkrow, f.blkrowCount + 1, 0);
  return Step::kNext;
}

}  // namespace

Step xecuteWarn(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  if (f.calcMode) return stopWith(f, kErrCalcFormat);
  OperandStack& s = f.stack;
  if (s.depth != 2 || s.type[1] != kTypeText) {
    f.eerr->i[2] = f.ip;
    return stopWith(f, kErrWarnUse);
  }
  double value = 0.0;
  const bool decided = warnCondition(ws, st, f, value);
  // An undecided condition prints nothing in this pass; the flag tells the run that a warning was
  // put off.
  if (!decided) f.warnDefer = true;
  // Tested before printing, so a malformed statement stops without any output.
  if (!endRowFollows(ws, f)) return stopWith(f, kErrWarnUse);
  stepOverEndRow(ws, f);
  if (decided && value != 0.0) {
    int status = 0;
    dmpstr_(ws, st, s.ref[1], 1, static_cast<int>(s.value[1]), status);
  }
  s.depth = 0;
  leaveRow(f);
  return Step::kNext;
}

Step xecuteBlockRow(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  if (f.calcMode) return stopWith(f, kErrCalcFormat);
  OperandStack& s = f.stack;
  // Only a new row adds a record; otherwise each further pass would append the same one again.
  if (!rowIsNew(f)) {
    s.depth = 0;
    f.ip += 2;
    leaveRow(f);
    return Step::kNext;
  }
  // Errors held by the arguments come first, ahead of the general block-row error that the shape
  // tests below would give.
  if (raisePendingArguments(ws, st, f) == Step::kStop) return Step::kStop;
  const std::int32_t top = s.depth;
  if (top < 2 || s.type[top] != kTypeRowRef) return blockRowFailure(f);
  const std::int32_t rowName = s.ref[top];
  const RowArrays& r = st.model.rows;
  const std::int32_t n =
      r.nameIndexCounts > 0 ? BlockRef(ws, st, r.nameIndexCounts, 2).getInt(rowName) : 0;
  double idValue = 0.0;
  // The id is entry 1, the index values are entries 2 to n + 1, and the row reference is on top.
  // With n = 2 the depth must be 4.
  if (top != n + 2 || !knownArgument(ws, st, f, 1, idValue)) return blockRowFailure(f);
  std::int32_t id = 0;
  std::int32_t values[kIndexValues];
  // The test on n protects the fixed-size array that the loop fills.
  if (n > kIndexValues || !wholeNumber(idValue, id) || id < 0) return blockRowFailure(f);
  for (std::int32_t j = 0; j < n; ++j) {
    if (!wholeNumber(s.value[j + 2], values[j])) return blockRowFailure(f);
  }
  if (!endRowFollows(ws, f)) return blockRowFailure(f);
  if (appendBlockRow(f, rowName, id, values, n) == Step::kStop) return Step::kStop;
  stepOverEndRow(ws, f);
  s.depth = 0;
  leaveRow(f);
  return Step::kNext;
}

std::int32_t isnone_(std::string_view text, std::int32_t length) {
  // The stated length must be exactly 4, and the view must really hold the four characters read
  // below.
  if (length != 4 || text.size() < 4) return 0;
  constexpr std::string_view kNone = "NONE";
  for (std::size_t i = 0; i < 4; ++i) {
    const char c = text[i];
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (upper != kNone[i]) return 0;
  }
  return kTrue;
}

}  // namespace zolma

// The executor's solution queries on the last solve: @STATUS, @ITERS, @OBJBND,
// @DUAL, @RANGEU, @RANGED and the printed report @SOLU. They read what the
// solver link stored and never solve anything.
#include "executor/solution_queries.h"

#include <algorithm>
#include <array>
#include <vector>
#include <string>

#include "core/dispnames.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/names.h"
#include "executor/operand.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "reports/solution.h"
#include "solverapi/ranging.h"
#include "solverapi/solvalues.h"
#include "solverapi/solve_view.h"

namespace zolma {

namespace {

constexpr std::int32_t kOpDual = 85, kOpStatus = 86, kOpRangeU = 87, kOpRangeD = 88,
                       kOpIters = 92, kOpObjBnd = 128, kOpSolu = 129;
constexpr std::int32_t kErrRangeOnInteger = 17, kErrDualsDisabled = 20, kErrRangesDisabled = 24,
                       kErrReferenceExpected = 25, kErrSoluUsage = 79, kErrInvalidOpcode = 58;
// Stored with each error deferred here, as the record's stop flag.
constexpr std::int32_t kStopFlag = 1;
// Start value of both range limits, which stands if a range query leaves them unset.
constexpr double kNotInModel = 1e30;

// Model status codes by solver status 0..14 (3 for every status without its own).
constexpr std::array<std::int32_t, 15> kModelStatus = {3, 0, 3, 1, 2, 4, 5, 3, 6, 7, 8, 9, 3, 3, 3};

void pushNumber(ExecutorFrame& f, double v) { pushEntry(f, v, kTypeNumber, -1); }

// Overwrites entry k in place, so the stack depth does not change. The reference is cleared to -1,
// the mark of a plain number, so that the old object is no longer addressed.
void setNumber(ExecutorFrame& f, std::int32_t k, double v) {
  f.stack.value[k] = v;
  f.stack.type[k] = kTypeNumber;
  f.stack.ref[k] = -1;
}

// Makes entry k a pending zero and defers the error until the value is used. The selector names
// the function for the message: 1 for @DUAL, 2 for @RANGEU, 3 for @RANGED.
Step pendingReference(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t k,
                      std::int32_t code, std::int32_t selector) {
  f.stack.value[k] = 0.0;
  f.stack.type[k] = kTypePending;
  f.stack.ref[k] = -1;
  // Set before deferError, so that the selector is in the run's record when the error is deferred.
  f.eerr->i[0] = selector;
  return deferError(ws, st, f, k, code, kStopFlag, false);
}

bool isRow(std::int32_t type) { return type == kTypeRowRef; }
bool isVariable(std::int32_t type) { return type == kTypeVariable; }

// Replaces the row or variable reference on top of the stack by its dual price or reduced cost. A
// text or disabled duals stop the run, while a plain number only defers an error.
Step dualQuery(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t k = f.stack.depth;
  const std::int32_t type = f.stack.type[k];
  if (type == kTypeText) return stopWith(f, kErrText);
  // An operand that is already pending keeps its own error, which is the earlier cause.
  if (type == kTypePending) return Step::kNext;
  // Tested before the operand's kind, so with duals off even a plain number stops the run instead
  // of deferring. Any positive setting allows duals, while ranges need exactly 2.
  if (st.params.dualco <= 0) return stopWith(f, kErrDualsDisabled);
  double value = 0.0, price = 0.0;
  if (isRow(type)) {
    // The query returns the row's value and its price together; only the price is kept.
    getrval_(ws, st, f.stack.ref[k], value, price, 0);
    setNumber(f, k, price);
  } else if (isVariable(type)) {
    getxval_(ws, st, f.stack.ref[k], value, price, 0);
    setNumber(f, k, price);
  } else {
    return pendingReference(ws, st, f, k, kErrReferenceExpected, 1);
  }
  return Step::kNext;
}

// Through the range queries, which read the ranging arrays only when the last solve
// stored them: 1e30 for an item outside the solver model, 0 when no ranges exist.
double rangeValue(const Workspace& ws, const EnvState& st, bool up, bool row, std::int32_t ref) {
  double current = 0.0, increase = kNotInModel, decrease = kNotInModel;
  if (row) {
    getrangerow_(ws, st, ref, -1, current, increase, decrease);
  } else {
    getrangevar_(ws, st, ref, -1, current, increase, decrease);
  }
  // Both directions come from one query, and the caller's choice picks the one to return.
  return up ? increase : decrease;
}

// The order of the tests decides the outcome: integer variables in the last solve stop the run
// whatever the operand, then a dualco other than 2 defers, then an operand that is no row or
// variable defers.
Step rangeQuery(Workspace& ws, EnvState& st, ExecutorFrame& f, bool up) {
  const std::int32_t k = f.stack.depth;
  if (solveview::figures(st).integerVariableCount > 0) return stopWith(f, kErrRangeOnInteger);
  const std::int32_t selector = up ? 2 : 3;
  if (st.params.dualco != 2) return pendingReference(ws, st, f, k, kErrRangesDisabled, selector);
  const std::int32_t type = f.stack.type[k];
  if (!isRow(type) && !isVariable(type)) {
    return pendingReference(ws, st, f, k, kErrReferenceExpected, selector);
  }
  setNumber(f, k, rangeValue(ws, st, up, isRow(type), f.stack.ref[k]));
  return Step::kNext;
}

// Copies the text out of its heap block, so that the caller may drop the block afterwards. Reading
// ends at a NUL, at the block's end or after kTextWidth - 1 characters, whichever comes first; a
// longer text is cut.
std::string heapText(Workspace& ws, EnvState& st, BlockHandle h) {
  std::string t;
  const BlockRef b(ws, st, h, 1);
  for (std::int64_t i = 1; i <= b.size() && t.size() < kTextWidth - 1; ++i) {
    const char c = b.getChar(i);
    if (c == '\0') break;
    t += c;
  }
  return t;
}

// The 64-character name of an object reference, trailing blanks dropped.
std::string objectName(Workspace& ws, EnvState& st, std::int32_t type, std::int32_t ref) {
  // Attributes and scalar variables have stores of their own; any other type, here a row family,
  // is looked up among the row names.
  const NameStore& store = type == kTypeAttribute  ? st.model.kaname
                           : type == kTypeVariable ? st.model.scalarVariableNames
                                                   : st.model.rowNames;
  std::array<char, kNameWidth> name{};
  std::int32_t length = 0;
  // A reference outside 1 to nameCount, such as -1, gives an empty name and not an error.
  if (ref < 1 || ref > store.nameCount) return {};
  getnam_(blockBase(ws, st, store.nameBlock), ref, name, length);
  return std::string(name.data(), static_cast<std::size_t>(length));
}

// The display name of one generated row, trailing blanks dropped.
std::string generatedRowName(const Workspace& ws, const EnvState& st, std::int32_t row) {
  std::vector<char> field(kTextWidth, ' ');
  // Passed in as the room available and read back as the length of the name.
  std::int32_t length = kTextWidth;
  rdx2nh_(ws, st, row, field, length);
  std::string s(field.data(), static_cast<std::size_t>(std::max(length, 0)));
  // For an all-blank field find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
  // string is erased.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Takes its c arguments in any order and tells them apart by type: a number is the mode, a text
// the header, a reference the name to report on. The argument count is the word after the opcode.
Step soluQuery(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t c = codeAt(ws, f, f.ip + 1);
  f.ip += 1;
  // With depth 5 and c = 2 the arguments are entries 4 and 5. With c = 0 first lies above the top,
  // the loop does not run and the defaults hold.
  const std::int32_t first = f.stack.depth - c + 1;
  // first falls below 1 when the instruction claims more arguments than the stack holds.
  if (c < 0 || first < 1) return stopWith(f, kErrSoluUsage);
  int mode = 1;
  bool haveMode = false, haveHeader = false;
  std::string header, pattern;
  for (std::int32_t k = first; k <= f.stack.depth; ++k) {
    const std::int32_t type = f.stack.type[k];
    // Only one number and one text are accepted: a second of either matches no branch and ends in
    // the usage error. References may repeat, and the last one sets the pattern.
    if (type == kTypeNumber && !haveMode) {
      // The fraction is cut off, so 1.9 selects mode 1.
      mode = static_cast<int>(f.stack.value[k]);
      haveMode = true;
    } else if (type == kTypeText && !haveHeader) {
      header = heapText(ws, st, f.stack.ref[k]);
      // Released only after the copy above, since header must not depend on the block.
      dropNewestText(st, f, f.stack.ref[k]);
      haveHeader = true;
    } else if (type == kTypeAttribute || type == kTypeRowFamily || type == kTypeVariable) {
      pattern = objectName(ws, st, type, f.stack.ref[k]);
    } else if (type == kTypeRowRef) {
      pattern = generatedRowName(ws, st, f.stack.ref[k]);
    } else {
      return stopWith(f, kErrSoluUsage);
    }
  }
  soluReport(ws, st, mode, header, pattern);
  // The report may have moved workspace blocks, so the code base is taken again before the next
  // instruction word is read.
  refreshCodeBase(st, f);
  // Drops all the arguments and pushes nothing, as the report is the only result.
  f.stack.depth = first - 1;
  return Step::kNext;
}

}  // namespace

// Solver status 1 gives 0, 3 gives 1 and 10 gives 8. A status outside 0 to 14, negative ones
// included, gives 3 like the statuses without a code.
void status_(const EnvState& st, std::int32_t& code) {
  const std::int32_t s = st.solver.statusWord;
  code = s >= 0 && s < static_cast<std::int32_t>(kModelStatus.size())
             ? kModelStatus[static_cast<std::size_t>(s)]
             : 3;
}

// @STATUS, @ITERS and @OBJBND take no operand and push one number. @DUAL and the ranges replace
// the top entry, so one must be there. Only @SOLU has an operand word and moves f.ip.
Step xecuteSolutionQuery(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  std::int32_t code = 0;
  switch (op) {
    case kOpStatus:
      status_(st, code);
      pushNumber(f, code);
      return Step::kNext;
    case kOpIters:
      pushNumber(f, st.solver.status.ints[3]);
      return Step::kNext;
    case kOpObjBnd:
      pushNumber(f, st.solver.status.doubles[2]);
      return Step::kNext;
    case kOpDual:
      return dualQuery(ws, st, f);
    case kOpRangeU: case kOpRangeD:
      return rangeQuery(ws, st, f, op == kOpRangeU);
    case kOpSolu:
      return soluQuery(ws, st, f);
    default:
      return stopWith(f, kErrInvalidOpcode);
  }
}

}  // namespace zolma

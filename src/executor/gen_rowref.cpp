// References to named rows (PUSHSR) and resolveimp_, which turns attribute,
// set and row-family references into their values at the current loop indices.
#include <algorithm>

#include "compiler/opcodes.h"
#include "core/dispnames.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/queries.h"
#include "core/sets.h"
#include "executor/gen_internal.h"
#include "executor/gen_stmts.h"
#include "executor/operand.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "solverapi/solvalues.h"

namespace zolma {

namespace {

// Turns references on the operand stack into values. A named-row reference takes its subscripts
// from the stack: in generation it becomes a row-name entry, in CALC mode the slack of the
// matching generated row. The other entry point rewrites one stack entry in place, taking
// subscripts from the innermost loop indices instead: an attribute becomes its variable's value, a
// set becomes the text of its member, and a row family becomes a slack. Both row paths find the
// instance first and then read its slack, and the in-place helpers return 0 or an error code.
constexpr std::int32_t kErrNoRow = 25;
constexpr std::int32_t kNoFunctionNamed = -1;
constexpr std::int32_t kMissingSubscripts = 2;
constexpr std::int32_t kTextListFull = 21;
constexpr std::int32_t kFailure = 58;

std::int32_t intOf(const Workspace& ws, const EnvState& st, BlockHandle h, std::int32_t k) {
  return BlockRef(ws, st, h, 2).getInt(k);
}

// The number of subscripts of row name r (0 without the compiler's list).
std::int32_t subscriptCount(const Workspace& ws, const EnvState& st, std::int32_t r) {
  const BlockHandle h = st.model.rows.nameIndexCounts;
  return h > 0 && r >= 1 ? intOf(ws, st, h, r) : 0;
}

// The generated row of name r at the n index values ending at values[last-1];
// 0 when there is none. The primitive sets of its indices are read from the
// first generated row of that name.
std::int32_t generatedRow(const Workspace& ws, EnvState& st, std::int32_t r, std::int32_t n,
                          const double* values, std::int32_t last) {
  const RowArrays& rows = st.model.rows;
  // Without generated rows and their tables there is nothing to search, so the answer is 0.
  if (st.model.rowCount < 1 || rows.nameNumber < 1 || rows.rowStart < 1) return 0;
  std::int32_t sets[kIndexValues] = {};
  if (n > kIndexValues) return 0;
  if (n > 0) {
    if (rows.indexList < 1) return 0;
    std::int32_t first = 0;
    // A linear search that ends at the first match. Any instance of the name will do, since only
    // its index sets are needed, not its index values.
    for (std::int32_t x = 1; x <= st.model.rowCount && first == 0; ++x) {
      if (intOf(ws, st, rows.nameNumber, x) == r) first = x;
    }
    if (first == 0) return 0;
    // rowStart gives where the instance's entries begin in indexList. With a start of 10 and n =
    // 2, the sets are read from positions 10 and 11.
    const std::int32_t at = intOf(ws, st, rows.rowStart, first);
    for (std::int32_t j = 0; j < n; ++j) sets[j] = intOf(ws, st, rows.indexList, at + j);
  }
  std::int32_t row = 0;
  getrx2_(ws, st, r, sets, values, last, row);
  return row;
}

double slackOf(const Workspace& ws, const EnvState& st, std::int32_t row) {
  double slack = 0.0;
  double dual = 0.0;
  // The call returns slack and dual together; the dual is dropped.
  getrval_(ws, st, row, slack, dual, 0);
  return slack;
}

// The innermost n index values of the frame as doubles.
void innermostValues(const ExecutorFrame& f, std::int32_t n, double* values) {
  for (std::int32_t j = 0; j < n; ++j) {
    // With frameTop 5 and n 2 this copies frame entries 4 and 5, outer index first. Callers must
    // have checked that frameTop is at least n and that n fits the array.
    values[j] = f.frame[static_cast<std::size_t>(f.frameTop - n + 1 + j)];
  }
}

std::int32_t resolveAttribute(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t k) {
  const std::int32_t a = f.stack.ref[k];
  const SetTables& t = st.model.sets;
  const std::int32_t s = intOf(ws, st, t.idownr, a);
  // Here lastub acts as the number of the set's first attribute, so the position counts from 1:
  // attribute 14 with a start of 12 is position 3.
  const std::int32_t position = a - intOf(ws, st, t.lastub, s) + 1;
  const std::int32_t dim = getsetdim_(ws, st, s);
  // Fewer open loop indices than the set has dimensions. The set and the attribute position go
  // into the error record for the message.
  if (f.frameTop < dim) {
    st.err.i[0] = s;
    st.err.i[1] = position;
    return kMissingSubscripts;
  }
  double values[kIndexValues];
  std::int32_t flags[kIndexValues];
  // Must come before the copies below, which fill arrays of kIndexValues entries.
  if (dim > kIndexValues) return kFailure;
  innermostValues(f, dim, values);
  std::fill_n(flags, dim, kTypeNumber);
  std::int32_t v = 0;
  getvecvarindex_(ws, st, position, s, 0, values, flags, dim, v);
  if (v < 1) return kFailure;
  f.stack.value[k] = BlockRef(ws, st, st.model.vars.value, 6).getDouble(v);
  return 0;
}

std::int32_t resolveSet(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t k) {
  // Tested before the text is made, because its handle needs a free slot in f.texts.
  if (f.textCount >= MXTEXTHAND) return kTextListFull;
  const std::int32_t s = f.stack.ref[k];
  const std::int32_t dim = getsetdim_(ws, st, s);
  if (f.frameTop < dim || dim > kIndexValues) return kFailure;
  double values[kIndexValues];
  std::int32_t flags[kIndexValues];
  innermostValues(f, dim, values);
  std::fill_n(flags, dim, kTypeNumber);
  BlockHandle h = 0;
  std::int64_t length = 0;
  int status = 0;
  printsetmembername_(ws, st, s, values, flags, dim, 0, h, length, status);
  // The call has created a heap block, so the frame's code base is refreshed before further
  // instructions are read.
  refreshCodeBase(st, f);
  // Recorded before the status test, so a block handed back by a failed call is still listed.
  if (h > 0) f.texts[static_cast<std::size_t>(f.textCount++)] = h;
  if (status != 0) return kFailure;
  // A text entry keeps its length in value and its block handle in ref.
  f.stack.value[k] = static_cast<double>(length);
  f.stack.type[k] = kTypeText;
  f.stack.ref[k] = h;
  f.stack.pending[k] = 0;
  return 0;
}

std::int32_t resolveRowFamily(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t k) {
  const std::int32_t r = f.stack.ref[k];
  const std::int32_t n = subscriptCount(ws, st, r);
  if (f.frameTop < n || n > kIndexValues) return kFailure;
  double values[kIndexValues];
  innermostValues(f, n, values);
  const std::int32_t row = generatedRow(ws, st, r, n, values, n);
  if (row < 1) return kFailure;
  f.stack.value[k] = slackOf(ws, st, row);
  return 0;
}

}  // namespace

Step pushRowReference(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  const std::int32_t r = codeAt(ws, f, ++f.ip);
  const std::int32_t n = subscriptCount(ws, st, r);
  OperandStack& s = f.stack;
  // With depth 5 and n 2, the subscripts are entries 4 and 5. With n = 0, first is one past the
  // top and the loop below does nothing.
  const std::int32_t first = s.depth - n + 1;
  if (first < 1) return stopWith(f, kErrUnexpected);
  for (std::int32_t j = first; j <= s.depth; ++j) {
    // The first pending subscript stands in for the whole reference: the subscripts collapse into
    // one entry that keeps its error.
    if (f.pend.count > 0 && s.pending[j] != 0) {
      s.type[first] = kTypePending;
      s.ref[first] = -1;
      s.pending[first] = s.pending[j];
      s.depth = first;
      return Step::kNext;
    }
    if (s.type[j] == kTypeText) return stopWith(f, kErrText);
  }
  // Merges the subscript types into entry first, which the test below then reads as the type of
  // the whole list.
  if (n > 0) updatetypestack_(ws, st, &s.type[first], &s.ref[first], n);
  if (!f.calcMode) {
    // Subscripts that are not all plain numbers cannot select a row yet, so one entry with the
    // merged type remains and no row reference is pushed.
    if (n > 0 && s.type[first] != kTypeNumber) {
      s.depth = first;
      return Step::kNext;
    }
    // The subscripts stay on the stack beneath the reference, where the block-row statement reads
    // them as index values.
    pushEntry(f, 0.0, kTypeRowRef, r);
    return Step::kNext;
  }
  // Entries count from 1, so the pointer is moved by one; values[last - 1] is then the top entry,
  // the last subscript.
  const std::int32_t row = generatedRow(ws, st, r, n, s.value.data() + 1, s.depth);
  // Without subscripts there is no entry to overwrite, so one is pushed to become entry first.
  if (n == 0) pushEntry(f, 0.0, kTypeRowRef, 0);
  s.depth = first;
  s.pending[first] = 0;
  if (row >= 1) {
    s.value[first] = slackOf(ws, st, row);
    s.type[first] = kTypeRowRef;
    // Here ref holds the generated row's number, whereas in generation mode it holds the row
    // name's number.
    s.ref[first] = row;
    return Step::kNext;
  }
  s.value[first] = 0.0;
  s.type[first] = kTypePending;
  s.ref[first] = 0;
  // No function to name: a selector of -1 shows none, and unlike 0 it is copied
  // over the selector an earlier message left in the session's error record.
  f.eerr->i[0] = kNoFunctionNamed;
  return deferError(ws, st, f, first, kErrNoRow, 1, false);
}

// A position outside the stack, or an entry of another type, leaves the stack unchanged and the
// status 0.
void resolveimp_(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t position,
                 std::int32_t& status) {
  status = 0;
  if (position < 1 || position > f.stack.depth) return;
  const std::int32_t type = f.stack.type[position];
  if (type == kTypeAttribute) {
    status = resolveAttribute(ws, st, f, position);
  } else if (type == kTypeSet) {
    status = resolveSet(ws, st, f, position);
    // The helper has already made the entry a text, so it must not reach the conversion to a
    // number below.
    return;
  } else if (type == kTypeRowFamily) {
    status = resolveRowFamily(ws, st, f, position);
  } else {
    return;
  }
  // After a failure the entry keeps its type and reference, so it cannot pass for a resolved
  // number.
  if (status != 0) return;
  f.stack.type[position] = kTypeNumber;
  f.stack.ref[position] = -1;
  f.stack.pending[position] = 0;
}

}  // namespace zolma

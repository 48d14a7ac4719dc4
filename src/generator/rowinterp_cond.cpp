// Set conditions of the row interpreter run from a compact form: a condition
// block (BEGCND .. ENDCND, then IFGOTO) made only of index values, numbers,
// element values and the plain two-number operators is translated once per row
// run and then evaluated on a local stack for every loop member, in place of
// dispatching each of its instructions. Anything else, and any value that is
// not a plain finite number, leaves the block to the interpreter.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "compiler/opcodes.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/queries.h"
#include "core/sets.h"
#include "generator/rowinterp_run.h"

namespace zolma {

namespace {

constexpr std::int32_t kFixedStatus = 4;
constexpr int kConditionStack = 16;

enum class CondKind : std::int32_t { kFrame, kNumber, kElement, kBinary };

std::int64_t endOfInstruction(const RowRun& r, std::int64_t p, std::int32_t op) {
  if (op == kOpPushN) return p + 2;
  if (op == kOpPushS) return p + 2;
  if (op == kOpPushX || op == kOpLinemark) return p + 1;
  return p;
}

// Translates the block whose BEGCND is at `begin`; false when some instruction
// is not one the compact form knows, or the stack use is not plain.
bool translate(const RowRun& r, std::int64_t begin, RowCondition& c) {
  int depth = 0;
  c.line = -1;
  c.frameNeeded = 0;
  c.deepest = 0;
  for (std::int64_t p = begin + 1;; ++p) {
    const std::int32_t op = rowCode(r, p);
    if (c.count >= kMaxRowConditionOps) return false;
    RowCondOp& o = c.ops[static_cast<std::size_t>(c.count)];
    switch (op) {
      case kOpBegSubscr:
      case kOpEndSubscr: continue;
      case kOpLinemark: c.line = rowCode(r, p + 1); break;
      case kOpEndCnd:
        if (depth != 1 || rowCode(r, p + 1) != kOpIfGoto) return false;
        c.ifGoto = p + 1;
        return true;
      case kOpPushX:
        o = {static_cast<std::int32_t>(CondKind::kFrame), rowCode(r, p + 1), 0, 0.0};
        if (o.a < 1) return false;
        c.frameNeeded = std::max(c.frameNeeded, o.a);
        ++depth;
        ++c.count;
        break;
      case kOpPushN: {
        const std::int32_t w[2] = {rowCode(r, p + 1), rowCode(r, p + 2)};
        double v = 0.0;
        std::memcpy(&v, w, sizeof v);
        if (!std::isfinite(v)) return false;
        o = {static_cast<std::int32_t>(CondKind::kNumber), 0, 0, v};
        ++depth;
        ++c.count;
        break;
      }
      case kOpPushS: {
        const std::int32_t a = rowCode(r, p + 1);
        const std::int32_t s = rowCode(r, p + 2);
        if (s < 1 || s > r.st.model.setCount) return false;
        const std::int32_t* lx = blockBase(r.ws, r.st, r.st.model.sets.lxstub) - 1;
        const std::int32_t d = std::max(lx[s + 1] - lx[s], 1);
        if (depth < d) return false;
        o = {static_cast<std::int32_t>(CondKind::kElement), a, s, static_cast<double>(d)};
        depth -= d - 1;
        ++c.count;
        break;
      }
      default: {
        double v = 0.0;
        if (depth < 2 || !rowSimpleBinary(op, 0.0, 0.0, v)) return false;
        o = {static_cast<std::int32_t>(CondKind::kBinary), op, 0, 0.0};
        --depth;
        ++c.count;
        break;
      }
    }
    if (depth > kConditionStack) return false;
    c.deepest = std::max(c.deepest, depth);
    p = endOfInstruction(r, p, op);
  }
}

// An element's value when it is a plain number: 0.0 for subscripts that name
// no member (as the interpreter gives), the fixed value of a fixed variable.
bool elementValue(RowRun& r, const RowCondOp& o, const double* values, double& v) {
  EnvState& st = r.st;
  if (blockBase(r.ws, st, st.model.sets.setAllocated)[o.b - 1] <= 0) return false;
  const auto d = static_cast<std::int32_t>(o.v);
  // Every value on the local stack is a number; the lookup reads no flags.
  std::int32_t index = 0;
  getvecvarindex_(r.ws, st, o.a, o.b, 0, values, nullptr, d, index);
  if (index < 1) {
    v = 0.0;
    return true;
  }
  if (blockBase(r.ws, st, st.model.vars.status)[index - 1] < kFixedStatus) return false;
  _DGET(blockBase(r.ws, st, st.model.vars.value), index, v);
  return std::isfinite(v);
}

// The element, from the lookup's memo when its subscripts are those of its
// latest lookup in the same step (epoch 0: no memo).
bool memoElement(RowRun& r, RowCondOp& o, const double* values, std::uint32_t epoch, double& v) {
  const auto d = static_cast<std::size_t>(o.v);
  const bool memo = epoch != 0 && d <= kRowMemoSubscripts;
  if (memo && o.epoch == epoch && std::equal(values, values + d, o.key.begin())) {
    v = o.value;
    return true;
  }
  if (!elementValue(r, o, values, v)) return false;
  if (memo) {
    o.epoch = epoch;
    o.value = v;
    std::copy(values, values + d, o.key.begin());
  }
  return true;
}

// The condition's value; false when the interpreter must run the block.
bool evaluate(RowRun& r, RowCondition& c, std::uint32_t epoch, double& result) {
  // The interpreter would find its stack full: it says so.
  if (c.frameNeeded > r.frameTop || r.depth + c.deepest > kEvalStackDepth) return false;
  // Left uninitialised in bulk: entries are written before they are read.
  std::array<double, kConditionStack + 1> stack;
  stack[0] = 0.0;
  int n = 0;
  for (int k = 0; k < c.count; ++k) {
    RowCondOp& o = c.ops[static_cast<std::size_t>(k)];
    switch (static_cast<CondKind>(o.kind)) {
      case CondKind::kFrame:
        stack[static_cast<std::size_t>(n++)] = r.frame[static_cast<std::size_t>(o.a)];
        break;
      case CondKind::kNumber: stack[static_cast<std::size_t>(n++)] = o.v; break;
      case CondKind::kElement: {
        const auto d = static_cast<int>(o.v);
        double v = 0.0;
        if (!memoElement(r, o, &stack[static_cast<std::size_t>(n - d)], epoch, v)) return false;
        n -= d;
        stack[static_cast<std::size_t>(n++)] = v;
        break;
      }
      case CondKind::kBinary: {
        double v = 0.0;
        rowSimpleBinary(o.a, stack[static_cast<std::size_t>(n - 2)],
                        stack[static_cast<std::size_t>(n - 1)], v);
        if (!std::isfinite(v)) return false;
        stack[static_cast<std::size_t>(--n - 1)] = v;
        break;
      }
    }
  }
  result = stack[0];
  return true;
}

// The translation of the block at `begin`, made on its first use; none once a
// row has used kMaxRowConditions blocks, so that the search stays short.
RowCondition* conditionAt(RowRun& r, std::int64_t begin) {
  for (RowCondition& c : r.conditions) {
    if (c.begin == begin) return &c;
  }
  if (r.conditions.size() >= kMaxRowConditions) return nullptr;
  RowCondition& c = r.conditions.emplace_back();
  c.begin = begin;
  c.usable = translate(r, begin, c);
  return &c;
}

// A loop body that opens with LINEMARKs and a condition block whose IFGOTO goes
// back to the loop's GETNEXT: the block's entry in r.conditions, or kRowNoGuard.
int findGuard(RowRun& r, std::int64_t offsetWord, std::int32_t& line) {
  std::int64_t p = offsetWord + 1;
  line = -1;
  while (rowCode(r, p) == kOpLinemark) {
    line = rowCode(r, p + 1);
    p += 2;
  }
  if (rowCode(r, p) != kOpBegCnd) return kRowNoGuard;
  const RowCondition* c = conditionAt(r, p);
  if (c == nullptr || !c->usable ||
      c->ifGoto + 1 + rowCode(r, c->ifGoto + 1) != offsetWord - 1) {
    return kRowNoGuard;
  }
  if (c->line >= 0) line = c->line;
  return static_cast<int>(c - r.conditions.data());
}

}  // namespace

bool rowFastCondition(RowRun& r) {
  RowCondition* c = conditionAt(r, r.ip);
  double v = 0.0;
  if (c == nullptr || !c->usable || !evaluate(r, *c, 0, v)) return false;
  if (c->line >= 0) r.st.msg.errorSourceLine = c->line;
  const std::int64_t offsetWord = c->ifGoto + 1;
  r.ip = v == 0.0 ? offsetWord + rowCode(r, offsetWord) - 1 : offsetWord;
  return true;
}

RowMemberTest rowTestMember(RowRun& r, RowLoop& e, std::int64_t offsetWord) {
  if (e.guard == kRowGuardUnknown) e.guard = findGuard(r, offsetWord, e.guardLine);
  if (e.guard < 0) return RowMemberTest::kRun;
  RowCondition& c = r.conditions[static_cast<std::size_t>(e.guard)];
  double v = 0.0;
  if (!evaluate(r, c, r.memoEpoch, v)) return RowMemberTest::kRun;
  if (e.guardLine >= 0) r.st.msg.errorSourceLine = e.guardLine;
  if (v == 0.0) return RowMemberTest::kSkip;
  r.ip = c.ifGoto + 1;
  return RowMemberTest::kTaken;
}

}  // namespace zolma

// Set conditions of the executor's generation runs in compact form. A block is
// translated on its first use in a run; it is evaluated on a local stack while
// every value it reads is a known number (an index value, a number, a fixed
// variable or element), and left to the dispatch loop otherwise: texts,
// functions, DIV and POW, unfixed variables, subscripts that name no member.
#include "executor/xecutes_cond.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "compiler/opcodes.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/queries.h"
#include "core/vararrays.h"
#include "executor/operand.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "executor/setloop.h"

namespace zolma {

namespace {

constexpr int kConditionStack = 16;

enum class CondKind : std::int32_t { kFrame, kNumber, kVariable, kElement, kUnary, kBinary };

// The code word at p when p lies in the run's range; false otherwise.
bool wordAt(const Workspace& ws, const ExecutorFrame& f, std::int64_t p, std::int32_t& w) {
  if (p < 1 || p > f.iend || p > f.codeWords) return false;
  w = ws.base[f.codeBase + p - 2];
  return true;
}

bool isPlainBinary(std::int32_t op) {
  return op >= kOpAdd && op <= kOpMin && op != kOpDiv && op != kOpPow;
}

// The compact instruction of the code at p, its stack effect and its last word;
// false when the compact form does not know the instruction.
bool translateOne(const Workspace& ws, const EnvState& st, const ExecutorFrame& f,
                  std::int64_t& p, std::int32_t op, int& depth, CompactCondition& c) {
  CondOp& o = c.ops[static_cast<std::size_t>(c.count)];
  std::int32_t a = 0;
  std::int32_t b = 0;
  switch (op) {
    case kOpPushX:
      if (!wordAt(ws, f, ++p, a) || a < 1 || a > kFrameSlots) return false;
      o = {static_cast<std::int32_t>(CondKind::kFrame), a, 0, 0.0};
      ++depth;
      break;
    case kOpPushN: {
      if (!wordAt(ws, f, p + 1, a) || !wordAt(ws, f, p + 2, b)) return false;
      const std::int32_t w[2] = {a, b};
      double v = 0.0;
      std::memcpy(&v, w, sizeof v);
      o = {static_cast<std::int32_t>(CondKind::kNumber), 0, 0, v};
      p += 2;
      ++depth;
      break;
    }
    case kOpPushV:
      if (!wordAt(ws, f, ++p, a) || a < 1) return false;
      o = {static_cast<std::int32_t>(CondKind::kVariable), a, 0, 0.0};
      ++depth;
      break;
    case kOpPushS: {
      if (!wordAt(ws, f, p + 1, a) || !wordAt(ws, f, p + 2, b)) return false;
      if (b < 1 || b > st.model.setCount) return false;
      const std::int32_t* lx = blockBase(ws, st, st.model.sets.lxstub) - 1;
      const std::int32_t d = std::max(lx[b + 1] - lx[b], 1);
      if (depth < d) return false;
      o = {static_cast<std::int32_t>(CondKind::kElement), a, b, static_cast<double>(d)};
      p += 2;
      depth -= d - 1;
      break;
    }
    case kOpNegate:
    case kOpNot:
      if (depth < 1) return false;
      o = {static_cast<std::int32_t>(CondKind::kUnary), op, 0, 0.0};
      break;
    default:
      if (depth < 2 || !isPlainBinary(op)) return false;
      o = {static_cast<std::int32_t>(CondKind::kBinary), op, 0, 0.0};
      --depth;
      break;
  }
  ++c.count;
  return true;
}

// Translates the block whose BEGCND is at c.begin; false when some instruction
// is not one the compact form knows, or the stack use is not plain.
bool translate(const Workspace& ws, const EnvState& st, const ExecutorFrame& f,
               CompactCondition& c) {
  int depth = 0;
  for (std::int64_t p = c.begin + 1;; ++p) {
    std::int32_t op = 0;
    std::int32_t next = 0;
    if (!wordAt(ws, f, p, op)) return false;
    switch (op) {
      case kOpBegSubscr:
      case kOpEndSubscr: continue;
      case kOpNopParen: ++p; continue;
      case kOpLinemark:
        if (!wordAt(ws, f, ++p, c.line)) return false;
        continue;
      case kOpEndCnd:
        // IFGOTO and its offset word follow in the range.
        if (depth != 1 || !wordAt(ws, f, p + 1, next) || next != kOpIfGoto ||
            !wordAt(ws, f, p + 2, next)) {
          return false;
        }
        c.ifGoto = static_cast<std::int32_t>(p + 1);
        return true;
      default: break;
    }
    if (c.count >= kMaxCondOps || !translateOne(ws, st, f, p, op, depth, c)) return false;
    if (depth > kConditionStack) return false;
    c.deepest = std::max(c.deepest, depth);
  }
}

// What the block's values read of the fix passes, applied only when the whole
// block could be evaluated.
struct Reads {
  std::int32_t latestFix = -1;
};

// The value of variable v when it is fixed and its fix pass is known: what PUSHV
// pushes, as a number for the operators.
bool fixedValue(const Workspace& ws, const EnvState& st, std::int32_t v, Reads& reads,
                double& value) {
  const VariableArrays& x = st.model.vars;
  if (v < 1 || v > BlockRef(ws, st, x.value, 6).size()) return false;
  if (blockBase(ws, st, x.status)[v - 1] < kFirstFixedStatus) return false;
  const std::int32_t fixPass = blockBase(ws, st, x.firstReference)[v - 1];
  if (fixPass == kUnsetMark) return false;
  reads.latestFix = std::max(reads.latestFix, fixPass);
  _DGET(blockBase(ws, st, x.value), v, value);
  return true;
}

// The element of attribute a of set s that the d values at `values` address.
bool elementValue(const Workspace& ws, EnvState& st, const CondOp& o, const double* values,
                  Reads& reads, double& value) {
  if (blockBase(ws, st, st.model.sets.setAllocated)[o.b - 1] <= 0) return false;
  const auto d = static_cast<std::int32_t>(o.v);
  std::int32_t v = 0;
  getvecvarindex_(ws, st, o.a, o.b, 0, values, nullptr, d, v);
  return v > 0 && fixedValue(ws, st, v, reads, value);
}

// The element, from the lookup's memo when its subscripts are those of its
// latest lookup in the same step (epoch 0: no memo).
bool memoElement(const Workspace& ws, EnvState& st, CondOp& o, const double* values,
                 std::uint32_t epoch, Reads& reads, double& value) {
  const auto d = static_cast<std::size_t>(o.v);
  const bool memo = epoch != 0 && d <= kMemoSubscripts;
  if (memo && o.epoch == epoch && std::equal(values, values + d, o.key.begin())) {
    reads.latestFix = std::max(reads.latestFix, o.fixPass);
    value = o.value;
    return true;
  }
  Reads own;
  if (!elementValue(ws, st, o, values, own, value)) return false;
  reads.latestFix = std::max(reads.latestFix, own.latestFix);
  if (memo) {
    o.epoch = epoch;
    o.fixPass = own.latestFix;
    o.value = value;
    std::copy(values, values + d, o.key.begin());
  }
  return true;
}

bool evaluate(const Workspace& ws, EnvState& st, const ExecutorFrame& f, CompactCondition& c,
              std::uint32_t epoch, Reads& reads, double& result) {
  // Left uninitialised in bulk: entries are written before they are read.
  std::array<double, kConditionStack + 1> stack;
  stack[0] = 0.0;
  int n = 0;
  for (int k = 0; k < c.count; ++k) {
    CondOp& o = c.ops[static_cast<std::size_t>(k)];
    switch (static_cast<CondKind>(o.kind)) {
      case CondKind::kFrame:
        stack[static_cast<std::size_t>(n++)] = f.frame[static_cast<std::size_t>(o.a)];
        break;
      case CondKind::kNumber: stack[static_cast<std::size_t>(n++)] = o.v; break;
      case CondKind::kVariable:
        if (!fixedValue(ws, st, o.a, reads, stack[static_cast<std::size_t>(n++)])) return false;
        break;
      case CondKind::kElement: {
        const auto d = static_cast<int>(o.v);
        double v = 0.0;
        if (!memoElement(ws, st, o, &stack[static_cast<std::size_t>(n - d)], epoch, reads, v)) {
          return false;
        }
        n -= d;
        stack[static_cast<std::size_t>(n++)] = v;
        break;
      }
      case CondKind::kUnary: {
        double& top = stack[static_cast<std::size_t>(n - 1)];
        top = o.a == kOpNegate ? -top : (top == 0.0 ? 1.0 : 0.0);
        break;
      }
      case CondKind::kBinary:
        --n;
        stack[static_cast<std::size_t>(n - 1)] =
            plainOperator(o.a, stack[static_cast<std::size_t>(n - 1)],
                          stack[static_cast<std::size_t>(n)]);
        break;
    }
  }
  result = stack[0];
  return true;
}

// The value of the block, with what its values read of the fix passes: a
// fixed value read in a condition dates the row, or outside a row the loop level.
bool conditionValue(const Workspace& ws, EnvState& st, ExecutorFrame& f, CompactCondition& c,
                    std::uint32_t epoch, double& value) {
  // The dispatch loop would find the stack full: it says so.
  if (f.stack.depth + c.deepest >= kStackLimit) return false;
  Reads reads;
  if (!evaluate(ws, st, f, c, epoch, reads, value)) return false;
  if (reads.latestFix >= 0) {
    if (f.inRow) {
      f.nailrw = std::max(f.nailrw, reads.latestFix);
    } else {
      std::int32_t& known = f.knownSince[static_cast<std::size_t>(f.loopLevel)];
      known = std::max(known, reads.latestFix);
    }
  }
  if (c.line >= 0) f.lineno = c.line;
  return true;
}

// A loop body that opens with LINEMARKs and a condition block whose IFGOTO goes
// back to the loop's GETNEXT: the block's entry in f.conditions, or kNoGuard.
std::int32_t findGuard(const Workspace& ws, const EnvState& st, ExecutorFrame& f,
                       std::int32_t offsetWord, std::int32_t& line) {
  std::int64_t p = offsetWord + 1;
  std::int32_t op = 0;
  line = -1;
  while (wordAt(ws, f, p, op) && op == kOpLinemark) {
    if (!wordAt(ws, f, p + 1, line)) return kNoGuard;
    p += 2;
  }
  if (op != kOpBegCnd) return kNoGuard;
  const std::int32_t k = compactConditionAt(ws, st, f, static_cast<std::int32_t>(p));
  if (k < 0) return kNoGuard;
  const CompactCondition& c = f.conditions[static_cast<std::size_t>(k)];
  std::int32_t offset = 0;
  if (!c.usable || !wordAt(ws, f, c.ifGoto + 1, offset) ||
      c.ifGoto + 1 + static_cast<std::int64_t>(offset) != offsetWord - 1) {
    return kNoGuard;
  }
  if (c.line >= 0) line = c.line;
  return k;
}

}  // namespace

std::int32_t compactConditionAt(const Workspace& ws, const EnvState& st, ExecutorFrame& f,
                                std::int32_t begin) {
  for (std::size_t k = 0; k < f.conditions.size(); ++k) {
    if (f.conditions[k].begin == begin) return static_cast<std::int32_t>(k);
  }
  if (f.conditions.size() >= kMaxCompactConditions) return -1;
  CompactCondition& c = f.conditions.emplace_back();
  c.begin = begin;
  c.usable = translate(ws, st, f, c);
  return static_cast<std::int32_t>(f.conditions.size()) - 1;
}

bool xecuteCompactCondition(Workspace& ws, EnvState& st, ExecutorFrame& f, Step& step) {
  const std::int32_t k = compactConditionAt(ws, st, f, f.ip);
  if (k < 0) return false;
  CompactCondition& c = f.conditions[static_cast<std::size_t>(k)];
  double value = 0.0;
  if (!c.usable || !conditionValue(ws, st, f, c, 0, value)) return false;
  pushEntry(f, value, kTypeNumber, -1);
  f.ip = c.ifGoto;
  step = xecuteControl(ws, st, f, kOpIfGoto);
  return true;
}

MemberTest testMember(Workspace& ws, EnvState& st, ExecutorFrame& f, LoopEntry& e,
                      std::int32_t offsetWord) {
  if (e.guard == kGuardUnknown) e.guard = findGuard(ws, st, f, offsetWord, e.guardLine);
  if (e.guard < 0) return MemberTest::kRun;
  CompactCondition& c = f.conditions[static_cast<std::size_t>(e.guard)];
  double value = 0.0;
  if (!conditionValue(ws, st, f, c, f.memoEpoch, value)) return MemberTest::kRun;
  if (e.guardLine >= 0) f.lineno = e.guardLine;
  const bool undecided = f.inRow ? f.notdfl
                                 : !f.determinable[static_cast<std::size_t>(f.loopLevel)];
  if (value == 0.0 || undecided) return MemberTest::kSkip;
  f.ip = c.ifGoto + 1;
  return MemberTest::kTaken;
}

}  // namespace zolma

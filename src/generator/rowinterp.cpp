// Row interpreter: the main loop over a row's model code, the push, loop and
// control instructions, and the two output sinks (a private list per row, or
// the EnvState's code and constants arrays for the row-by-row loading).
#include "generator/rowinterp.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "compiler/opcodes.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/queries.h"
#include "core/setalloc.h"
#include "core/sets.h"
#include "core/sets_access.h"
#include "generator/linload.h"
#include "generator/rowinterp_run.h"
#include "generator/rowinterp_table.h"
#include "generator/scalar_codes.h"
#include "generator/scalar_lists.h"
#include "generator/scalar_trace.h"

namespace zolma {

namespace {

constexpr std::int64_t kHugeList = 240000000;
constexpr std::int32_t kOpNegate = 21;
constexpr std::int32_t kOpMaxReduce = 44;
constexpr std::int32_t kOpMinReduce = 45;
constexpr std::int32_t kOpGotoCode = 8;
constexpr std::int32_t kOpNopParenCode = -15;
constexpr std::int32_t kParenOfMax = 44;
constexpr std::int32_t kDenseDerived = -3;
constexpr std::int32_t kFixedStatus = 4;

// A private list of one row on the C heap.
class PrivateSink : public RowSink {
 public:
  PrivateSink(Workspace& ws, EnvState& st) : ws_(ws), st_(st) {}
  void* code = nullptr;
  std::int64_t count = 0;
  std::int64_t capacity = 0;
  void* constants = nullptr;
  std::int64_t constantCount = 0;
  std::int64_t constantCapacity = 0;

  int room() override {
    if (count < capacity - 8) return kRowOk;
    std::int64_t n = capacity < kHugeList ? std::max<std::int64_t>(2 * capacity + 16, 64)
                                          : static_cast<std::int64_t>(1.1f * (count + 8));
    int status = 0;
    setblkcm_(kScalarInts, n, code, status);
    if (status != 0) return kRowNoMemory;
    capacity = n;
    if (st_.core.traceLevel >= 1) {
      traceOut(st_, withInt(" SUCCESSFUL SCALAR INS ALLOCATION OF: ", n));
    }
    return kRowOk;
  }
  void word(std::int32_t w) override { addscalarins_p_(code, count, w); }
  int constant(double v) override {
    word(kCodePushNum);
    int status = 0;
    addconsttolist_p_(ws_, st_, v, code, count, constants, constantCount, constantCapacity,
                      status);
    return status == 0 ? kRowOk : (status == 1 ? kRowWorkspace : kRowNoMemory);
  }
  std::int64_t size() const override { return count; }
  std::int32_t at(std::int64_t k) const override {
    std::int32_t w = 0;
    _IGETCM(code, k + 1, w);
    return w;
  }
  void truncate(std::int64_t n) override { count = std::min(count, n); }

 private:
  Workspace& ws_;
  EnvState& st_;
};

// The EnvState's code and constants arrays (row-by-row loading).
class SerialSink : public RowSink {
 public:
  SerialSink(Workspace& ws, EnvState& st) : ws_(ws), st_(st) {}
  int room() override {
    int status = 0;
    checkfreeins_(ws_, st_, 8, status);
    return status == 0 ? kRowOk : (status == 1 ? kRowWorkspace : kRowNoMemory);
  }
  void word(std::int32_t w) override { addscalarins_(ws_, st_, w); }
  int constant(double v) override {
    addscalarins_(ws_, st_, kCodePushNum);
    int status = 0;
    addconsttolist_(ws_, st_, v, status);
    return status == 0 ? kRowOk : (status == 1 ? kRowWorkspace : kRowNoMemory);
  }
  std::int64_t size() const override { return st_.gen.scalar.codeCount; }
  std::int32_t at(std::int64_t k) const override {
    return scalarInts(ws_, st_, st_.gen.scalar.code)[k];
  }
  void truncate(std::int64_t n) override {
    st_.gen.scalar.codeCount = std::min(st_.gen.scalar.codeCount, n);
  }

 private:
  Workspace& ws_;
  EnvState& st_;
};

std::int32_t setInt(const RowRun& r, BlockHandle h, std::int32_t s) {
  return BlockRef(r.ws, r.st, h, 2).getInt(s);
}

int buildSet(RowRun& r, std::int32_t s) {
  if (s < 1 || s > r.st.model.setCount) return kRowSetReference;
  if (blockBase(r.ws, r.st, r.st.model.sets.setAllocated)[s - 1] > 0) return kRowOk;
  int status = 0;
  allocset_(r.ws, r.st, s, status);
  return status == 0 ? kRowOk : kRowNoMemory;
}

// A variable: its value when fixed, else its column (or random variable).
int variable(RowRun& r, std::int32_t v) {
  EnvState& st = r.st;
  // The variable arrays and the order exist for the whole scalarization, and v
  // comes from the element lookup: read directly, as this runs per element.
  const std::int32_t status = blockBase(r.ws, st, st.model.vars.status)[v - 1];
  if (status >= kFixedStatus) {
    double value;
    _DGET(blockBase(r.ws, st, st.model.vars.value), v, value);
    return rowNumber(r, value);
  }
  if (r.level > 0) return rowPush(r, 0.0, kEvalVariable);
  const std::int32_t p = blockBase(r.ws, st, st.gen.variablePosition)[v - 1];
  const std::int32_t s = st.gen.solvedOutCount;
  const std::int32_t n = st.gen.scalar.columnCount;
  const std::int32_t random = st.gen.randomVariableCount;
  rowNoteValue(r, r.out.size(), false, 0.0);
  if (st.solver.highestStage >= 0 && p > s + n - random) {
    r.out.word(kCodePushRndv);
    r.out.word(p - s - n + random - 1);
    r.randomFlag = 1;
    return kRowOk;
  }
  r.out.word(kCodePushVar);
  r.out.word(p - s - 1);
  return kRowOk;
}

// PUSHS: the element of attribute a of set s named by the subscripts on the stack.
// Subscripts that name no member give 0.0: the generation pass has already
// refused every such element whose value a row uses, so one met here stands in
// a value the row never uses, such as the branch of @IF not taken.
int element(RowRun& r, std::int32_t a, std::int32_t s) {
  if (const int b = buildSet(r, s); b != kRowOk) return b;
  const std::int32_t* lx = blockBase(r.ws, r.st, r.st.model.sets.lxstub) - 1;
  const std::int32_t d = std::max(lx[s + 1] - lx[s], 1);
  if (r.depth < d) return kRowBadOpcode;
  if (const int u = rowUsePending(r, r.depth - d + 1); u != kRowOk) return u;
  for (int k = r.depth - d + 1; k <= r.depth; ++k) {
    if (r.type[static_cast<std::size_t>(k)] == kEvalText) return kRowText;
  }
  std::int32_t v = 0;
  getvecvarindex_(r.ws, r.st, a, s, 0, r.value.data() + 1, r.type.data() + 1, r.depth, v);
  r.depth -= d;
  if (v < 1) return rowNumber(r, 0.0);
  return variable(r, v);
}

int pushText(RowRun& r) {
  const std::int32_t n = rowCode(r, ++r.ip);
  if (r.liveTexts >= kMaxLiveTexts) return kRowNoMemory;
  std::string s(static_cast<std::size_t>(std::max(n, 0)), ' ');
  for (std::int32_t k = 0; k < n; ++k) {
    const std::int32_t w = rowCode(r, r.ip + 1 + k / 4);
    char c[4];
    std::memcpy(c, &w, 4);
    s[static_cast<std::size_t>(k)] = c[k % 4];
  }
  r.ip += (n + 3) / 4;
  r.texts.push_back(std::move(s));
  ++r.liveTexts;
  return rowPush(r, n, kEvalText, static_cast<std::int32_t>(r.texts.size()));
}

int setup(RowRun& r) {
  const std::int32_t s = rowCode(r, ++r.ip);
  if (const int b = buildSet(r, s); b != kRowOk) return b;
  if (r.loopCount >= kMaxLoopLevels) return kRowTooManyLoops;
  const SetTables& t = r.st.model.sets;
  const std::int32_t c = setInt(r, t.ihsmnmems, s);
  const std::int32_t d = numberofdindices_(r.ws, r.st, s);
  RowLoop e{s, c, -1, 0, 0};
  if (d > 0) {
    e = RowLoop{s, c * d, d, 1 - d, 0};
    if (setInt(r, t.itsdns, s) != kDenseDerived) {
      e.tuples = setInt(r, t.ihsmlist, s);
    } else {
      e.first = setInt(r, t.inxntr, s);
    }
  }
  const std::int32_t slots = std::abs(e.step);
  if (r.frameTop + slots > kMaxFrame) return kRowFrameTooLong;
  r.frameTop += slots;
  if (c == 0) --e.end;
  r.loops[static_cast<std::size_t>(++r.loopCount)] = e;
  return kRowOk;
}

void derivedTuple(RowRun& r, const RowLoop& e) {
  const std::int32_t d = e.step;
  std::int32_t* slots = &r.frame[static_cast<std::size_t>(r.frameTop - d + 1)];
  if (e.tuples != 0) {
    const BlockRef tuples(r.ws, r.st, e.tuples, 2);
    for (std::int32_t j = 0; j < d; ++j) slots[j] = tuples.getInt(e.cursor + j);
    return;
  }
  const std::int32_t member = (e.cursor - e.first) / d + 1;
  std::int32_t tuple[kMaxSetDimension];
  std::int32_t dim = 0;
  getderivedsetelement_(r.ws, r.st, e.set, member, dim, tuple);
  for (std::int32_t j = 0; j < dim && j < d; ++j) slots[j] = tuple[j];
}

// The loop's next member, or the jump past its POPSET; the members that the
// condition guarding the body refuses are stepped over here.
int getNext(RowRun& r) {
  const std::int64_t offsetWord = ++r.ip;
  if (r.loopCount < 1) return kRowBadOpcode;
  RowLoop& e = r.loops[static_cast<std::size_t>(r.loopCount)];
  if (++r.memoEpoch == 0) ++r.memoEpoch;  // 0 stands for no memo
  for (;;) {
    e.cursor += std::abs(e.step);
    if (e.cursor > e.end) {
      r.ip = offsetWord + rowCode(r, offsetWord) - 1;
      return kRowOk;
    }
    if (e.step < 0) {
      r.frame[static_cast<std::size_t>(r.frameTop)] = e.cursor;
    } else {
      derivedTuple(r, e);
    }
    if (rowTestMember(r, e, offsetWord) != RowMemberTest::kSkip) return kRowOk;
  }
}

// The words before a POPSET that close a @MAX or @MIN body: MAX or MIN, then
// GOTO and its distance, not the operand of a NOP ) instruction.
bool closesReduction(const RowRun& r) {
  const std::int32_t w = rowCode(r, r.ip - 3);
  return (w == kOpMaxReduce || w == kOpMinReduce) && rowCode(r, r.ip - 2) == kOpGotoCode &&
         rowCode(r, r.ip - 4) != kOpNopParenCode;
}

int reduceGroup(RowRun& r, std::int32_t n, bool max) {
  if (r.level > 0) return rowFoldExtreme(r, n, max);
  rowNoteReduction(r, n, r.out.size());
  r.out.word(max ? kCodeMax : kCodeMin);
  r.out.word(n);
  return kRowOk;
}

int popSet(RowRun& r) {
  if (r.loopCount < 1) return kRowOk;
  const RowLoop e = r.loops[static_cast<std::size_t>(r.loopCount--)];
  r.frameTop -= std::abs(e.step);
  if (e.reduce == 0) return closesReduction(r) ? kRowVacuousMax : kRowOk;
  if (std::abs(e.reduce) == 1) return kRowOk;
  return reduceGroup(r, std::abs(e.reduce), e.reduce > 0);
}

// MAX or MIN inside a loop: one more argument; every 128 are reduced to one,
// which counts as the first argument of the next group.
int reduce(RowRun& r, std::int32_t op) {
  const bool max = op == kOpMaxReduce;
  if (r.loopCount < 1) return reduceGroup(r, 2, max);
  std::int32_t& c = r.loops[static_cast<std::size_t>(r.loopCount)].reduce;
  c += max ? 1 : -1;
  if (std::abs(c) < 128) return kRowOk;
  c = max ? 1 : -1;
  return reduceGroup(r, 128, max);
}

int ifGoto(RowRun& r) {
  const std::int64_t offsetWord = ++r.ip;
  if (r.depth < 1) return kRowBadOpcode;
  if (r.type[static_cast<std::size_t>(r.depth)] == kEvalText) return kRowText;
  if (const int u = rowUsePending(r, r.depth); u != kRowOk) return u;
  const double v = r.value[static_cast<std::size_t>(r.depth--)];
  if (v == 0.0) r.ip = offsetWord + rowCode(r, offsetWord) - 1;
  return kRowOk;
}

int duplicateTop(RowRun& r) {
  if (r.depth < 1) return kRowBadOpcode;
  const auto k = static_cast<std::size_t>(r.depth);
  return rowPush(r, r.value[k], r.type[k], r.type[k] == kEvalText ? r.text[k] : 0);
}

// Above level 0, two index slots and a two-number operator after them (the
// usual start of a set condition) folded at once, when the three instructions
// would leave the plain finite value: the stack ends as they leave it, with
// r.ip on the operator. False, with nothing changed, otherwise.
bool foldIndexPair(RowRun& r, double first) {
  if (r.level == 0 || r.depth + 2 > kEvalStackDepth || rowCode(r, r.ip + 1) != kOpPushX) {
    return false;
  }
  const std::int32_t k = rowCode(r, r.ip + 2);
  const std::int32_t op = rowCode(r, r.ip + 3);
  const RowOpEntry& e = rowOpEntry(op);
  if (k < 1 || k > r.frameTop || e.kind != RowOpKind::kFunction || e.args != 2) return false;
  const double second = r.frame[static_cast<std::size_t>(k)];
  double v = 0.0;
  if (!rowSimpleBinary(op, first, second, v) || !std::isfinite(v)) return false;
  const auto d = static_cast<std::size_t>(r.depth + 1);
  r.value[d + 1] = second;
  r.type[d + 1] = kEvalNumber;
  r.text[d + 1] = 0;
  r.value[d] = v;
  r.type[d] = kEvalNumber;
  r.text[d] = 0;
  r.depth = static_cast<int>(d);
  r.ip += 3;
  return true;
}

int pushFrameValue(RowRun& r) {
  const std::int32_t k = rowCode(r, ++r.ip);
  if (k < 1 || k > r.frameTop) return kRowBadOpcode;
  const double value = r.frame[static_cast<std::size_t>(k)];
  if (foldIndexPair(r, value)) return kRowOk;
  return rowNumber(r, value);
}

// With r.ip on a BEGSUBSCR: an element whose subscripts are all frame values
// (BEGSUBSCR, PUSHX .., ENDSUBSCR, PUSHS) run at once as its instructions would
// run, with its status; false, with nothing changed, for any other code.
bool frameElement(RowRun& r, int& status) {
  constexpr int kMaxFrameSubscripts = 8;
  std::int32_t slots[kMaxFrameSubscripts];
  int d = 0;
  std::int64_t p = r.ip + 1;
  while (rowCode(r, p) == kOpPushX && d < kMaxFrameSubscripts) {
    const std::int32_t k = rowCode(r, p + 1);
    if (k < 1 || k > r.frameTop) return false;
    slots[d++] = k;
    p += 2;
  }
  if (d == 0 || rowCode(r, p) != kOpEndSubscr || rowCode(r, p + 1) != kOpPushS) return false;
  const std::int32_t a = rowCode(r, p + 2);
  const std::int32_t s = rowCode(r, p + 3);
  if (s < 1 || s > r.st.model.setCount || r.depth + d > kEvalStackDepth) return false;
  const std::int32_t* lx = blockBase(r.ws, r.st, r.st.model.sets.lxstub) - 1;
  if (std::max(lx[s + 1] - lx[s], 1) != d) return false;
  for (int j = 0; j < d; ++j) rowPush(r, r.frame[static_cast<std::size_t>(slots[j])]);
  r.ip = p + 3;
  // The list has room for the element's words at level 0, as before any instruction there.
  status = r.level == 0 ? r.out.room() : kRowOk;
  if (status == kRowOk) status = element(r, a, s);
  return true;
}

int pushDouble(RowRun& r) {
  const std::int32_t w[2] = {rowCode(r, r.ip + 1), rowCode(r, r.ip + 2)};
  r.ip += 2;
  double v = 0.0;
  std::memcpy(&v, w, sizeof v);
  return rowNumber(r, v);
}

// An operator or function: its code at level 0, its value above.
int function(RowRun& r, std::int32_t op, const RowOpEntry& e) {
  if (r.level == 0) {
    const std::int64_t start = r.out.size();
    r.out.word(e.code);
    if (e.kind == RowOpKind::kPower) {
      r.out.word(kCodeMarker);
      r.out.word(kMarkPower);
    }
    if (e.kind == RowOpKind::kDistribution) {
      rowNoteReduction(r, e.args, start);
    } else {
      rowNoteFunction(r, op, e.args, start);
    }
    return kRowOk;
  }
  if (e.kind == RowOpKind::kFunction && e.args == 2 && r.depth >= 2) {
    const auto k = static_cast<std::size_t>(r.depth - 1);
    double v = 0.0;
    if (r.type[k] == kEvalNumber && r.type[k + 1] == kEvalNumber &&
        rowSimpleBinary(op, r.value[k], r.value[k + 1], v) && std::isfinite(v)) {
      --r.depth;
      r.value[k] = v;
      r.text[k] = 0;
      return kRowOk;
    }
  }
  return rowFold(r, op, e.args, e.dist, e.distKind);
}

int counted(RowRun& r, std::int32_t op, const RowOpEntry& e) {
  const std::int32_t n = rowCode(r, ++r.ip);
  if (r.level == 0) {
    rowNoteReduction(r, n, r.out.size());
    r.out.word(e.code);
    r.out.word(n);
    return kRowOk;
  }
  if (n < 1 || n > r.depth) return kRowBadOpcode;
  if (e.code == kCodeMax || e.code == kCodeMin) return rowFoldExtreme(r, n, e.code == kCodeMax);
  return rowFoldCounted(r, op, n);
}

int nopParen(RowRun& r) {
  const std::int32_t operand = rowCode(r, ++r.ip);
  if (r.level == 0 && operand == kParenOfMax) {
    r.out.word(kCodeMarker);
    r.out.word(kMarkParen);
  }
  return kRowOk;
}

// One instruction at r.ip; r.ip is left on its last word. done is set by ENDROW.
int step(RowRun& r, std::int32_t op, bool& done) {
  const RowOpEntry& e = rowOpEntry(op);
  switch (e.kind) {
    case RowOpKind::kRefused: return kRowBadOpcode;
    case RowOpKind::kNothing: return kRowOk;
    case RowOpKind::kRaise:
      if (op == kOpBegCnd && rowFastCondition(r)) return kRowOk;
      if (int status = kRowOk; op == kOpBegSubscr && frameElement(r, status)) return status;
      ++r.level;
      return kRowOk;
    case RowOpKind::kLower: r.level = std::max(0, r.level - 1); return kRowOk;
    case RowOpKind::kLinemark: r.st.msg.errorSourceLine = rowCode(r, ++r.ip); return kRowOk;
    case RowOpKind::kNopParen: return nopParen(r);
    case RowOpKind::kEndRow: done = true; return kRowOk;
    case RowOpKind::kPushN: return pushDouble(r);
    case RowOpKind::kPushV: return variable(r, rowCode(r, ++r.ip));
    case RowOpKind::kPushS: {
      const std::int32_t a = rowCode(r, r.ip + 1);
      const std::int32_t s = rowCode(r, r.ip + 2);
      r.ip += 2;
      return element(r, a, s);
    }
    case RowOpKind::kPushX: return pushFrameValue(r);
    // Only PUSHZ 1 is ever compiled; any other count is a code the interpreter
    // does not know.
    case RowOpKind::kPushZ: return rowCode(r, ++r.ip) == 1 ? rowNumber(r, 0.0) : kRowBadOpcode;
    case RowOpKind::kSetup: return setup(r);
    case RowOpKind::kGetNext: return getNext(r);
    case RowOpKind::kGoto: {
      const std::int64_t offsetWord = ++r.ip;
      r.ip = offsetWord + rowCode(r, offsetWord) - 1;
      return kRowOk;
    }
    case RowOpKind::kIfGoto: return ifGoto(r);
    case RowOpKind::kPopSet: return popSet(r);
    // Neither gives the solver an operand of its own at level 0, so the
    // operands of the list are no longer followed there.
    case RowOpKind::kPushInf:
      if (r.level == 0) r.operandsFollowed = false;
      if (rowCode(r, r.ip + 1) == kOpNegate) ++r.ip;
      return kRowOk;
    case RowOpKind::kPushStr:
      if (r.level == 0) r.operandsFollowed = false;
      return pushText(r);
    case RowOpKind::kPushSetN: r.st.err.i[1] = rowCode(r, ++r.ip); return kRowSetReference;
    case RowOpKind::kSize: {
      const std::int32_t s = rowCode(r, ++r.ip);
      if (const int b = buildSet(r, s); b != kRowOk) return b;
      return rowNumber(r, setInt(r, r.st.model.sets.ihsmnmems, s));
    }
    case RowOpKind::kDupeTos: return duplicateTop(r);
    case RowOpKind::kConvex: r.convexKind = 1; return kRowOk;
    case RowOpKind::kConcave: r.convexKind = 2; return kRowOk;
    case RowOpKind::kReduce: return reduce(r, op);
    case RowOpKind::kCounted: return counted(r, op, e);
    case RowOpKind::kFunction:
    case RowOpKind::kPower:
    case RowOpKind::kDistribution: return function(r, op, e);
    case RowOpKind::kMembership: return rowMembership(r, op);
    case RowOpKind::kStmNow:
    case RowOpKind::kStmPart:
    case RowOpKind::kYmd2Stm: return rowDate(r, op);
  }
  return kRowBadOpcode;
}

// Runs the row from codeStart to its ENDROW or the first failure.
int run(RowRun& r, std::int32_t codeStart, const std::int32_t* frame, std::int32_t length) {
  if (length > kMaxFrame) return kRowFrameTooLong;
  if (const int s = r.out.room(); s != kRowOk) return s;
  r.out.word(kCodeMarker);
  r.out.word(kMarkRowStart);
  for (std::int32_t k = 1; k <= length; ++k) r.frame[static_cast<std::size_t>(k)] = frame[k - 1];
  r.frameTop = std::max(length, 0);
  r.ip = codeStart;
  for (bool done = false; !done; ++r.ip) {
    std::int32_t op = rowCode(r, r.ip);
    while (op == kCodeMarker) op = rowCode(r, ++r.ip);
    // Only instructions met at folding level 0 add words to the list.
    if (r.level == 0) {
      if (const int s = r.out.room(); s != kRowOk) return s;
    }
    if (const int s = step(r, op, done); s != kRowOk) return s;
  }
  return kRowOk;
}

// The condition translations of the rows run on this thread, lent to one run at
// a time so that a row does not allocate them anew.
thread_local std::vector<RowCondition> conditionPool;

class PooledConditions {
 public:
  explicit PooledConditions(RowRun& r) : r_(r) {
    r_.conditions.swap(conditionPool);
    r_.conditions.clear();
  }
  ~PooledConditions() { r_.conditions.swap(conditionPool); }
  PooledConditions(const PooledConditions&) = delete;
  PooledConditions& operator=(const PooledConditions&) = delete;

 private:
  RowRun& r_;
};

void trim(void*& list, std::int64_t count, int type, int& status) {
  if (list == nullptr) return;
  std::int64_t n = std::max<std::int64_t>(count, 1);
  int s = 0;
  setblkcm_(type, n, list, s);
  if (s != 0 && status == kRowOk) status = kRowNoMemory;
}

}  // namespace

int rowPush(RowRun& r, double v, std::int32_t type, std::int32_t text) {
  if (r.depth >= kEvalStackDepth) return kRowStackFull;
  const auto k = static_cast<std::size_t>(++r.depth);
  r.value[k] = v;
  r.type[k] = type;
  r.text[k] = text;
  return kRowOk;
}

void rowDropText(RowRun& r, std::int32_t k) {
  if (k < 1 || k != static_cast<std::int32_t>(r.texts.size())) return;
  r.texts.pop_back();
  --r.liveTexts;
}

int rowNumber(RowRun& r, double v) {
  if (r.level > 0) return rowPush(r, v);
  rowNoteValue(r, r.out.size(), true, v);
  return r.out.constant(v);
}

void exec_p_(Workspace& ws, EnvState& st, std::int32_t codeStart, const std::int32_t* frame,
             std::int32_t frameLength, std::int32_t& convexKind, std::int32_t& randomFlag,
             void*& codeList, std::int64_t& codeCount, void*& constList,
             std::int64_t& constCount, int& status) {
  PrivateSink sink(ws, st);
  RowRun r(ws, st, sink);
  const PooledConditions pooled(r);
  status = frameLength > kMaxFrame ? kRowFrameTooLong : run(r, codeStart, frame, frameLength);
  trim(sink.code, sink.count, kScalarInts, status);
  trim(sink.constants, sink.constantCount, kScalarDoubles, status);
  convexKind = r.convexKind;
  randomFlag = r.randomFlag;
  codeList = sink.code;
  codeCount = sink.count;
  constList = sink.constants;
  constCount = sink.constantCount;
}

void exec_(Workspace& ws, EnvState& st, std::int32_t codeStart, const std::int32_t* frame,
           std::int32_t frameLength, std::int32_t& convexKind, std::int32_t& randomFlag,
           int& status) {
  SerialSink sink(ws, st);
  RowRun r(ws, st, sink);
  const PooledConditions pooled(r);
  status = run(r, codeStart, frame, frameLength);
  if (status == kRowArithmetic) st.err.i[0] = st.err.i[2];
  convexKind = r.convexKind;
  randomFlag = r.randomFlag;
}

}  // namespace zolma

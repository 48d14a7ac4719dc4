// The dependence classifier: a generated row's code run over symbolic operands
// that carry how they depend on one candidate variable. Constants are folded as
// the evaluator folds them; any other operand only carries its type.
#include "generator/classify.h"

#include <array>
#include <cmath>

#include "compiler/codelist.h"
#include "compiler/opcodes.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/queries.h"
#include "core/setalloc.h"
#include "core/sets.h"
#include "generator/classify_ops.h"
#include "generator/classify_table.h"

namespace zolma {

namespace {

// Interprets a row's code on a stack whose slots hold a type, a value and a coefficient of the
// candidate instead of plain numbers. runRow loads the row's index values and calls run, which
// hands leaves, loops and jumps to leafOrControl and the remaining instructions to linOperate. The
// run goes on while r.cls is negative; reaching the end of the row or giving up sets a class. Both
// public entry points start from a fresh LinRun and differ in the lenient flag, the bounds and how
// they read the final slot.
constexpr std::int32_t kMarker = 1070;
constexpr int kMaxTexts = 64;

bool isFixed(LinRun& r, std::int32_t v) {
  const VariableArrays& vars = r.st.model.vars;
  return BlockRef(r.ws, r.st, vars.status, 2).getInt(v) >= 4;
}

void pushVariable(LinRun& r, std::int32_t v, LinSlot& slot) {
  // Tested before the status, so the candidate stays 0 + 1x even when its own status counts as
  // fixed.
  if (v == r.candidate) {
    slot = {kLinAffine, 0.0, 1.0};
  } else if (isFixed(r, v)) {
    slot = {kLinConstant, BlockRef(r.ws, r.st, r.st.model.vars.value, 6).getDouble(v), 0.0};
  } else {
    slot = {kLinOther, 0.0, 0.0};
  }
}

bool ensureSet(LinRun& r, std::int32_t s) {
  const SetTables& t = r.st.model.sets;
  if (t.setAllocated > 0 && BlockRef(r.ws, r.st, t.setAllocated, 2).getInt(s) > 0) return true;
  int status = 0;
  allocset_(r.ws, r.st, s, status);
  // Building a set may move blocks: the code is read again from its block.
  r.code = BlockRef(r.ws, r.st, r.st.comp.codeBlock, 2).base();
  return status == 0;
}

// PUSHS: attribute position a of set s at the subscripts on the stack.
void pushElement(LinRun& r, std::int32_t a, std::int32_t s) {
  const std::int32_t d = std::max(getsetdim_(r.ws, r.st, s), 1);
  if (r.depth < d) return r.end(kClassUnknown);
  // Subscripts lie in order with the first one deepest: dimension 2 at depth 5 reads slots 4 and
  // 5, and the result goes into slot 4.
  const std::int32_t first = r.depth - d + 1;
  std::array<double, kLinMaxIndex + 1> values{};
  bool constant = d <= kLinMaxIndex;
  for (std::int32_t k = 0; constant && k < d; ++k) {
    const LinSlot& x = r.slot(first + k);
    if (unknownConstant(r, x)) return r.end(kClassUnknown);
    constant = x.type == kLinConstant;
    values[static_cast<std::size_t>(k)] = x.value;
  }
  r.depth = first;
  // A subscript that is not constant, or more subscripts than kLinMaxIndex, leaves the element
  // undetermined, so the slot becomes undefined.
  if (!constant) {
    r.slot(first) = {kLinUndefined, 0.0, 0.0};
    return;
  }
  std::int32_t v = 0;
  getvecvarindex_(r.ws, r.st, a, s, 0, values.data(), nullptr, d, v);
  if (v < 1) {
    r.slot(first) = {kLinUndefined, 0.0, 0.0};
    return;
  }
  pushVariable(r, v, r.slot(first));
}

// SETUP: a new loop level over set s.
void setup(LinRun& r, std::int32_t s) {
  if (r.loopCount >= kLinMaxLoops || !ensureSet(r, s)) return r.end(kClassUnknown);
  const SetTables& t = r.st.model.sets;
  const std::int32_t d = std::max(getsetdim_(r.ws, r.st, s), 1);
  if (r.indexCount + d > kLinMaxIndex) return r.end(kClassUnknown);
  LinLoop& l = r.loops[static_cast<std::size_t>(++r.loopCount)];
  // The member number starts at 0 because getNext raises it before use. base keeps the old index
  // count: with 2 indices in use, a set of dimension 1 gets slot 3, and kOpPopSet goes back to 2.
  l = {s, BlockRef(r.ws, r.st, t.ihsmnmems, 2).getInt(s), 0, d, r.indexCount};
  r.indexCount += d;
}

// GETNEXT: the next member's index values, or the jump past the loop.
void getNext(LinRun& r, std::int32_t& ip) {
  const std::int32_t offsetWord = ++ip;
  if (r.loopCount < 1) return r.end(kClassUnknown);
  LinLoop& l = r.loops[static_cast<std::size_t>(r.loopCount)];
  if (++l.member > l.count) {
    // Jump offsets count from the offset word, and run adds 1 after each instruction. An offset of
    // 15 at word 120 sets ip to 134, so word 135 is read next. An empty set jumps at once.
    ip = offsetWord + r.word(offsetWord) - 1;
    return;
  }
  std::int32_t* slots = &r.index[static_cast<std::size_t>(l.base + 1)];
  if (isprim_(r.ws, r.st, l.set) != kFalse) {
    slots[0] = l.member;
    return;
  }
  std::int32_t tuple[kLinMaxIndex];
  std::int32_t dim = 0;
  getderivedsetelement_(r.ws, r.st, l.set, l.member, dim, tuple);
  for (std::int32_t j = 0; j < dim && j < l.dimension; ++j) slots[j] = tuple[j];
}

// The condition is popped whether or not the jump is taken. One that is not constant leaves the
// path open, so the run ends, as nonlinear if it depends on the candidate and as unknown
// otherwise.
void ifGoto(LinRun& r, std::int32_t& ip) {
  const std::int32_t offsetWord = ++ip;
  if (r.depth < 1) return r.end(kClassUnknown);
  const LinSlot c = r.slot(r.depth--);
  if (unknownConstant(r, c)) return r.end(kClassUnknown);
  if (c.type == kLinConstant) {
    if (c.value == 0.0) ip = offsetWord + r.word(offsetWord) - 1;
    return;
  }
  r.end(c.type >= kLinAffine && c.type <= kLinNonlinear ? kClassNonlinear : kClassUnknown);
}

// The leaves and control instructions; false when the code is not one of them.
bool leafOrControl(LinRun& r, std::int32_t c, std::int32_t& ip) {
  switch (c) {
    case kOpPushN: {
      double x = 0.0;
      // code is indexed from 0 while ip counts words from 1, so code + ip addresses the word after
      // the instruction.
      unlddp_(x, r.code + ip);
      ip += 2;
      r.push({kLinConstant, x, 0.0});
      return true;
    }
    case kOpPushV: {
      LinSlot s;
      pushVariable(r, r.word(++ip), s);
      r.push(s);
      return true;
    }
    case kOpPushS: {
      const std::int32_t a = r.word(ip + 1), s = r.word(ip + 2);
      ip += 2;
      pushElement(r, a, s);
      return true;
    }
    case kOpPushX: {
      const std::int32_t k = r.word(++ip);
      const double v = k >= 1 && k <= r.indexCount ? r.index[static_cast<std::size_t>(k)] : 0.0;
      r.push({kLinConstant, v, 0.0});
      return true;
    }
    case kOpPushZ:
      for (std::int32_t n = r.word(++ip); n > 0 && r.cls < 0; --n) r.push({kLinConstant, 0.0, 0.0});
      return true;
    case kOpSetup: setup(r, r.word(++ip)); return true;
    case kOpGetNext: getNext(r, ip); return true;
    case kOpGoto: {
      const std::int32_t offsetWord = ++ip;
      ip = offsetWord + r.word(offsetWord) - 1;
      return true;
    }
    case kOpIfGoto: ifGoto(r, ip); return true;
    case kOpPopSet:
      if (r.loopCount >= 1) r.indexCount = r.loops[static_cast<std::size_t>(r.loopCount--)].base;
      return true;
    case 11: r.push({kLinConstant, r.st.core.infinity, 0.0}); return true;
    case kOpPushStr: {
      const std::int32_t n = std::max(0, r.word(ip + 1));
      // One length word is followed by the text in whole 4-byte words: 5 bytes take 2, so ip moves
      // by 3 to the last of them.
      ip += 1 + (n + 3) / 4;
      if (++r.texts > kMaxTexts) return r.end(kClassUnknown), true;
      r.push({kLinText, static_cast<double>(n), 0.0});
      return true;
    }
    case 109: r.push({kLinConstant, 3.14159265358979323846, 0.0}); return true;
    case 161: {
      const std::int32_t s = r.word(++ip);
      if (!ensureSet(r, s)) return r.end(kClassUnknown), true;
      r.push({kLinConstant,
              static_cast<double>(BlockRef(r.ws, r.st, r.st.model.sets.ihsmnmems, 2).getInt(s)), 0.0});
      return true;
    }
    case 162:
      if (r.depth < 1) return r.end(kClassUnknown), true;
      r.push(r.slot(r.depth));
      return true;
    default: return false;
  }
}

// The class of the single slot left at ENDROW.
int finalClass(LinRun& r) {
  if (r.depth != 1) return kClassUnknown;
  const LinSlot& s = r.slot(1);
  switch (s.type) {
    case kLinAffine:
      // A coefficient under 1e-30 in size counts as no dependence. NaN fails that comparison, so
      // it is named separately to stay affine.
      return std::fabs(s.coefficient) >= 1e-30 || std::isnan(s.coefficient) ? kClassAffine
                                                                             : kClassIndependent;
    case kLinMixed: return kClassLinearMixed;
    case kLinNonlinear: return kClassNonlinear;
    case kLinUndefined: return kClassUndefined;
    default: return kClassIndependent;
  }
}

bool invalidCode(std::int32_t c) {
  return c < 0 || c >= static_cast<std::int32_t>(kLinOps.size()) ||
         kLinOps[static_cast<std::size_t>(c)].family == LinFamily::kInvalid;
}

void run(LinRun& r, std::int32_t ip) {
  // Handlers must leave ip on the last word they consume, since the loop itself adds 1.
  for (; r.cls < 0; ++ip) {
    const std::int32_t c = r.word(ip);
    if (c == kOpEndRow) return r.end(finalClass(r));
    if (c == kOpLinemark) {
      r.st.msg.errorSourceLine = r.word(++ip);
      continue;
    }
    if (c == kOpNopParen || c == kMarker) {
      ++ip;
      continue;
    }
    if (c < 0) continue;
    // Tested before decoding, so an instruction finds room for one push. A full stack therefore
    // ends the run even when the next instruction would only pop.
    if (r.depth >= kLinStackSlots) return r.end(kClassUnknown);
    if (invalidCode(c)) {
      r.status = kLincheckInvalidCode;
      r.st.err.i[1] = c;
      return r.end(kClassUnknown);
    }
    if (!leafOrControl(r, c, ip)) linOperate(r, c, ip);
  }
}

}  // namespace

namespace {

// Runs the classifier over row `row`; false when the row's frame is too long.
bool runRow(LinRun& r, std::int32_t row) {
  Workspace& ws = r.ws;
  EnvState& st = r.st;
  const RowArrays& rows = st.model.rows;
  const BlockRef starts(ws, st, rows.rowStart, 2);
  std::int32_t first = starts.getInt(row);
  std::int32_t n = starts.getInt(row + 1) - first;
  // A named row's frame holds two equal halves, and the second has the index values; for an
  // unnamed row the whole frame is used. A named frame of 6 entries gives 3 indices.
  if (BlockRef(ws, st, rows.nameNumber, 2).getInt(row) > 0) {
    n /= 2;
    first += n;
  }
  if (n > kLinMaxIndex) return false;
  const BlockRef frames(ws, st, rows.indexList, 2);
  for (std::int32_t k = 1; k <= n; ++k) r.index[static_cast<std::size_t>(k)] = frames.getInt(first + k - 1);
  r.indexCount = n;
  run(r, BlockRef(ws, st, rows.rowInt1, 2).getInt(row));
  return true;
}

}  // namespace

int xecute_lincheck_(Workspace& ws, EnvState& st, const std::int32_t& row,
                     const std::int32_t& candidate, const std::int32_t* code, int& cls) {
  LinRun r{ws, st, code, candidate};
  // A frame that is too long is not reported as an error: the status stays done and the class says
  // unknown.
  if (!runRow(r, row)) {
    cls = kClassUnknown;
    return kLincheckDone;
  }
  cls = r.cls;
  return r.status;
}

bool rowStrictlyMonotone(Workspace& ws, EnvState& st, std::int32_t row, std::int32_t candidate,
                         double lower, double upper) {
  LinRun r{ws, st, BlockRef(ws, st, st.comp.codeBlock, 2).base(), candidate};
  // Lenient mode carries a constant that cannot be folded as NaN instead of ending the run. Adding
  // such a constant to x still leaves coefficient 1, which is enough for a direction.
  r.lenient = true;
  r.lower = lower;
  r.upper = upper;
  if (!runRow(r, row) || r.status != kLincheckDone || r.depth != 1) return false;
  if (r.cls != kClassAffine && r.cls != kClassNonlinear) return false;
  // The class alone is not enough: a nonlinear row passes only if its slot kept a direction of +1
  // or -1.
  return linDirection(r.slot(1)) != 0;
}

int check_symbolic_stack_(const int& n, const std::int32_t* types, const int& top, int& largest,
                          int& smallest, int& depends) {
  largest = 0;
  smallest = 100;
  depends = 0;
  if (n <= 0) return 0;
  bool other = false;
  for (int k = top - n + 1; k <= top; ++k) {
    largest = std::max(largest, types[k - 1]);
    smallest = std::min(smallest, types[k - 1]);
    other = other || types[k - 1] == kLinOther;
  }
  if (largest > kLinUndefined || smallest < kLinText) return -1;
  // Affine beside another open variable is mixed, but a larger type such as nonlinear wins over
  // that. Constant, other and affine together give mixed.
  const int result = largest == kLinAffine && other ? kLinMixed : largest;
  depends = result >= kLinAffine && result <= kLinNonlinear ? kTrue : kFalse;
  return result;
}

}  // namespace zolma

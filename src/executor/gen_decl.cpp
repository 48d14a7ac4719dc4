// Bounds and domain declarations of the executor (@BND, @BIN, @GIN, @FREE,
// @SEMIC, @PRIORITY, the SOS and cardinality declarations, and the one-sided
// bounds SLBND and SUBND), bounds_, and the semicontinuous and priority lists.
#include <algorithm>
#include <cmath>

#include "compiler/opcodes.h"
#include "base/element.h"
#include "base/envstate.h"
#include "base/mem_constants.h"
#include "core/vararrays.h"
#include "executor/gen_internal.h"
#include "executor/gen_stmts.h"
#include "executor/gen_stmts_table.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "executor/xecutes.h"

namespace zolma {

namespace {

constexpr std::int32_t kFreeStatus = 1;
constexpr std::int64_t kSemicontinuousFloor = 256;
constexpr std::int64_t kPriorityStep = 32;

// The declaration's argument at entry k must be a variable reference.
bool isVariable(const ExecutorFrame& f, std::int32_t k) {
  return f.stack.type[k] == kTypeVariable;
}

// Code 8 (or 4 for a text where the declaration takes numbers), EERR I3 = IP.
Step badArgument(ExecutorFrame& f, const DeclarationShape& d) {
  f.eerr->i[2] = f.ip;
  for (std::int32_t k = 1; k <= f.stack.depth && !d.textAllowed; ++k) {
    if (f.stack.type[k] == kTypeText) return stopWith(f, kErrText);
  }
  return stopWith(f, kErrDomainFunction);
}

Step boundsStatus(ExecutorFrame& f, std::int32_t x, std::int32_t status) {
  if (status == 0) return Step::kNext;
  f.eerr->i[0] = std::abs(x);
  if (status == 1) return stopWith(f, kErrBoundMagnitude);
  f.eerr->i[2] = f.ip;
  return stopWith(f, kErrBoundConflict);
}

Step conflicting(ExecutorFrame& f, std::int32_t x) {
  f.eerr->i[0] = std::abs(x);
  f.eerr->i[2] = f.ip;
  return stopWith(f, kErrBoundConflict);
}

// The stored bounds, the free pair read as (-infinity, +infinity).
void storedBounds(const Workspace& ws, const EnvState& st, std::int32_t x, double& lower,
                  double& upper) {
  const VariableArrays& v = st.model.vars;
  lower = BlockRef(ws, st, v.lower, 6).getDouble(x);
  upper = BlockRef(ws, st, v.upper, 6).getDouble(x);
  if (lower == 0.0 && upper == -st.core.infinity) {
    lower = -st.core.infinity;
    upper = st.core.infinity;
  }
}

// Lower, variable, upper: @BND and @SEMIC.
Step rangeDeclaration(Workspace& ws, EnvState& st, ExecutorFrame& f, const DeclarationShape& d) {
  double lower = 0.0;
  double upper = 0.0;
  if (!isVariable(f, 2) || !knownArgument(ws, st, f, 1, lower) || !knownArgument(ws, st, f, 3, upper)) {
    return badArgument(f, d);
  }
  const std::int32_t x = f.stack.ref[2];
  if (lower > upper) return conflicting(f, x);
  if (d.op == kOpSemic) {
    return appendSemicontinuous(ws, st, x, lower, upper) ? Step::kNext
                                                         : stopWith(f, kErrNoMemory);
  }
  std::int32_t status = 0;
  bounds_(ws, st, x, lower, upper, status);
  return boundsStatus(f, x, status);
}

// Variable, bound: SLBND and SUBND.
Step oneSidedBound(Workspace& ws, EnvState& st, ExecutorFrame& f, const DeclarationShape& d) {
  double b = 0.0;
  if (!isVariable(f, 1) || !knownArgument(ws, st, f, 2, b)) return badArgument(f, d);
  const std::int32_t x = f.stack.ref[1];
  double lower = 0.0;
  double upper = 0.0;
  storedBounds(ws, st, std::abs(x), lower, upper);
  std::int32_t status = 0;
  if (d.op == kOpSlbnd) {
    bounds_(ws, st, x, b, upper, status);
  } else {
    bounds_(ws, st, x, lower, b, status);
  }
  return boundsStatus(f, x, status);
}

// @BIN, @GIN, @FREE on one variable.
Step domain(Workspace& ws, EnvState& st, ExecutorFrame& f, const DeclarationShape& d) {
  if (!isVariable(f, 1)) return badArgument(f, d);
  const std::int32_t x = f.stack.ref[1];
  if (x <= 0) return Step::kNext;
  std::int32_t status = 0;
  if (d.op != kOpFree) BlockRef(ws, st, st.model.vars.integerFlag, 2).putInt(x, 1);
  if (d.op == kOpBin) bounds_(ws, st, x, 0.0, 1.0, status);
  if (d.op == kOpFree) bounds_(ws, st, x, 0.0, -st.core.infinity, status);
  return boundsStatus(f, x, status);
}

Step priority(Workspace& ws, EnvState& st, ExecutorFrame& f, const DeclarationShape& d) {
  double p = 0.0;
  if (!isVariable(f, 1) || !knownArgument(ws, st, f, 2, p)) return badArgument(f, d);
  // NaN counts as 0.
  p = std::trunc(std::clamp(p, 0.0, static_cast<double>(kLargestCount)));
  const auto value = std::isnan(p) ? 0 : static_cast<std::int32_t>(p);
  return appendPriority(ws, st, f.stack.ref[1], value) ? Step::kNext : stopWith(f, kErrNoMemory);
}

Step act(Workspace& ws, EnvState& st, ExecutorFrame& f, const DeclarationShape& d) {
  if (raisePendingArguments(ws, st, f) == Step::kStop) return Step::kStop;
  if (f.stack.depth != d.entries) return badArgument(f, d);
  if (d.endRow == EndRowUse::kMustFollowAndRun) {
    const std::int32_t next = nextPastLinemarks(ws, f);
    if (next > f.iend || codeAt(ws, f, next) != kOpEndRow) return badArgument(f, d);
  }
  if (d.setType != 0) return declareSosMember(ws, st, f, d.setType);
  switch (d.op) {
    case kOpBnd:
    case kOpSemic: return rangeDeclaration(ws, st, f, d);
    case kOpSlbnd:
    case kOpSubnd: return oneSidedBound(ws, st, f, d);
    case kOpPriority: return priority(ws, st, f, d);
    default: return domain(ws, st, f, d);
  }
}

// The stack entry of the variable that the declaration is about.
std::int32_t declaredEntry(const DeclarationShape& d) {
  return d.op == kOpBnd || d.op == kOpSemic || d.setType != 0 ? 2 : 1;
}

// The values a declaration takes (bounds, priorities) decide it as loop
// conditions and subscripts decide a row: the fix passes of the variables they
// read raise NAILRW, so that the declaration acts in the pass after the one that
// fixed the last of them, and a variable not fixed yet leaves the expression
// unfinished for another pass. The declared variable itself is left out.
void readArguments(const Workspace& ws, const EnvState& st, ExecutorFrame& f,
                   const DeclarationShape& d) {
  if (f.calcMode || f.varlist == nullptr) return;
  const std::int32_t k = declaredEntry(d);
  const std::int32_t declared =
      k <= f.stack.depth && f.stack.type[k] == kTypeVariable ? std::abs(f.stack.ref[k]) : 0;
  if (f.stack.depth != d.entries || declared == 0) return;  // malformed: act reports it
  const BlockRef fixPass(ws, st, st.model.vars.firstReference, 2);
  for (std::int32_t j = 1; j <= f.markCount; ++j) {
    const std::int32_t v = f.varlist[j];
    if (v == declared) continue;
    const std::int32_t pass = fixPass.getInt(v);
    if (pass == kUnsetMark) {
      f.eerr->i[1] = kDeclarationAwaitsValue;
      f.eerr->i[2] = f.ip;
      f.notdfl = true;
      f.notDone = true;
      return;
    }
    f.nailrw = std::max(f.nailrw, pass);
  }
}

}  // namespace

Step xecuteDeclaration(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  const DeclarationShape* d = declarationShape(op);
  if (d == nullptr) return stopWith(f, kErrUnexpected);
  if (f.calcMode && !d->inCalc) return stopWith(f, kErrCalcFormat);
  readArguments(ws, st, f, *d);
  if (rowIsNew(f) && !f.notdfl && act(ws, st, f, *d) == Step::kStop) return Step::kStop;
  refreshCodeBase(st, f);
  f.stack.depth = 0;
  switch (d->endRow) {
    case EndRowUse::kStepOverAfterLinemarks:
      stepOverLinemarks(ws, f);
      f.ip += 2;
      leaveRow(f);
      break;
    case EndRowUse::kStepOverBlindly:
      f.ip += 2;
      leaveRow(f);
      break;
    case EndRowUse::kMustFollowAndRun: break;  // its ENDROW leaves the row
  }
  return Step::kNext;
}

void bounds_(Workspace& ws, EnvState& st, std::int32_t x, double lower, double upper,
             std::int32_t& status) {
  const double inf = st.core.infinity;
  x = std::abs(x);
  status = 0;
  if (std::fabs(lower) > inf || std::fabs(upper) > inf) {
    status = 1;
    return;
  }
  if (lower == 0.0 && upper == -inf) lower = -inf, upper = inf;
  const VariableArrays& v = st.model.vars;
  const BlockRef lo(ws, st, v.lower, 6);
  const BlockRef up(ws, st, v.upper, 6);
  double l0 = lo.getDouble(x);
  double u0 = up.getDouble(x);
  if (l0 == 0.0 && u0 == -inf) l0 = -inf, u0 = inf;
  if (!(l0 == 0.0 && u0 >= inf)) {
    lower = std::max(lower, l0);
    upper = std::min(upper, u0);
  }
  if (upper < lower) {
    status = 2;
    return;
  }
  const BlockRef state(ws, st, v.status, 2);
  const bool fixed = state.getInt(x) >= kFirstFixedStatus;
  if (!fixed) {
    const BlockRef value(ws, st, v.value, 6);
    value.putDouble(x, std::clamp(value.getDouble(x), lower, upper));
  }
  if (lower <= -inf && upper >= inf) {
    lower = 0.0;
    upper = -inf;
    if (!fixed) state.putInt(x, kFreeStatus);
  }
  lo.putDouble(x, lower);
  up.putDouble(x, upper);
}

bool appendSemicontinuous(Workspace& ws, EnvState& st, std::int32_t x, double lower,
                          double upper) {
  SemicontinuousList& l = st.exec.semicontinuous;
  if (l.count + 1 > l.capacity) {
    const std::int64_t n = std::max(2 * l.capacity, kSemicontinuousFloor);
    if (!growBlock(ws, st, 2, n, l.variable) || !growBlock(ws, st, 6, n, l.lower) ||
        !growBlock(ws, st, 6, n, l.upper)) {
      return false;
    }
    l.capacity = n;
  }
  ++l.count;
  BlockRef(ws, st, l.variable, 2).putInt(l.count, x);
  BlockRef(ws, st, l.lower, 6).putDouble(l.count, lower);
  BlockRef(ws, st, l.upper, 6).putDouble(l.count, upper);
  return true;
}

bool appendPriority(Workspace& ws, EnvState& st, std::int32_t x, std::int32_t priority) {
  PriorityList& l = st.exec.priorities;
  if (l.count + 1 > l.capacity) {
    const std::int64_t n = 2 * l.capacity + kPriorityStep;
    if (!growBlock(ws, st, 2, n, l.variable) || !growBlock(ws, st, 2, n, l.priority)) return false;
    l.capacity = n;
  }
  ++l.count;
  BlockRef(ws, st, l.variable, 2).putInt(l.count, x);
  BlockRef(ws, st, l.priority, 2).putInt(l.count, priority);
  return true;
}

}  // namespace zolma

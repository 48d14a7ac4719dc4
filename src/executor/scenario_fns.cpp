// The scenario and stochastic result functions: @SPLOADSCENE, @SPNUMSCENE,
// @SPPRBSCENE and the statistics @SPMEAN, @SPSTDDEV, @SPMIN, @SPMAX over the
// scenarios of the last stochastic solve.
#include <cmath>

#include "base/envstate.h"
#include "executor/gen_stoc.h"
#include "executor/operand.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "solve/stoc_catalog.h"

namespace zolma {

namespace {

constexpr std::int32_t kOpLoadScene = 130, kOpNumScene = 131, kOpProbScene = 132;
constexpr std::int32_t kErrSceneIndex = 97, kErrSceneRange = 98, kErrSceneFailed = 99;
constexpr std::int32_t kErrReferenceExpected = 25, kErrDomainFunction = 8;
constexpr std::int32_t kErrLibrary = 121, kErrUndefined = 5;
constexpr double kWhole = 1e-6;

// The scenario number into the run's record and the session's: the record's zero
// fields do not reach the session's after a failed run, and scenario 0 must not show
// a number left there by an earlier message.
void reportScene(ExecutorFrame& f, EnvState& st, std::int32_t k) {
  f.eerr->i[0] = k;
  st.err.i[0] = k;
}

// Both a stage and a scenario are needed; a model with stages but no scenarios does not count.
bool stochasticProgram(const EnvState& st) {
  return st.solver.highestStage >= 1 && st.solver.scenarioCount >= 1;
}

// trunc(x) when x is whole within 1e-6.
bool sceneNumber(double x, std::int32_t& k) {
  // Written as a negated test so that NaN is refused too. The bound keeps the cast below within 32
  // bits; on this return k keeps the caller's value.
  if (!(std::fabs(x) <= 2147483640.0)) return false;
  const double t = std::trunc(x);
  // k is set even when the number is then refused: 3.5 returns false with k = 3, which @SPPRBSCENE
  // puts in its message. 3.0000005 is accepted as 3.
  k = static_cast<std::int32_t>(t);
  return std::fabs(x - t) <= kWhole;
}

Step loadScene(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  OperandStack& s = f.stack;
  const std::int32_t top = s.depth;
  if (!stochasticProgram(st)) return stopWith(f, kErrSceneIndex);
  if (s.type[top] == kTypeText) return stopWith(f, kErrText);
  if (s.pending[top] != 0) return Step::kNext;
  std::int32_t type = s.type[top], ref = s.ref[top];
  updatetypestack_(ws, st, &type, &ref, 1);
  const double x = s.value[top];
  // The argument is popped and no result is pushed, so x is read from the stack first.
  --s.depth;
  std::int32_t k = 0;
  if (!sceneNumber(x, k)) return stopWith(f, kErrSceneIndex);
  std::int32_t sceneStatus = 0, status = 0;
  sploadsolcat_(ws, st, k, sceneStatus, status);
  // Done before either status is tested, so that both errors below carry the scenario number.
  reportScene(f, st, k);
  if (status != 0) return stopWith(f, kErrSceneRange);
  if (sceneStatus > 0) return stopWith(f, kErrSceneFailed);
  return Step::kNext;
}

// Replaces the scenario number on top of the stack by that scenario's probability, read from the
// catalog without loading the scenario.
Step probScene(ExecutorFrame& f, EnvState& st) {
  OperandStack& s = f.stack;
  const std::int32_t top = s.depth;
  std::int32_t k = 0;
  const bool whole = sceneNumber(s.value[top], k);
  const StochasticData& d = st.solver.stoc;
  // All refusals share one error. A number too large for 32 bits is reported as scenario 0,
  // because k was never set.
  if (!stochasticProgram(st) || !whole || k < 1 || k > d.catalogScenarios) {
    reportScene(f, st, k);
    return stopWith(f, kErrSceneRange);
  }
  // Each scenario takes 2 * (variables + rows) + 2 doubles, the first being the value wanted. With
  // 3 variables and 2 rows the stride is 12, so scenario 2 starts at index 12.
  s.value[top] = d.catalogData[static_cast<std::size_t>(k - 1) *
                               static_cast<std::size_t>(2 * (d.catalogVariables + d.catalogRows) + 2)];
  s.type[top] = kTypeNumber;
  s.ref[top] = -1;
  return Step::kNext;
}

// Turns the top entry into a pending zero and defers the error. The selector 4 + q, 5 to 8 for the
// four statistics, tells the message which function was called.
Step pendingResult(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t q) {
  const std::int32_t top = f.stack.depth;
  f.stack.value[top] = 0.0;
  f.stack.type[top] = kTypePending;
  f.stack.ref[top] = 0;
  f.eerr->i[0] = 4 + q;
  return deferError(ws, st, f, top, kErrReferenceExpected, 1, false);
}

// Replaces a variable or row reference by its q-th statistic. A text, or a session with a negative
// highest stage, defers the error; an operand that is already pending passes through with its
// first error; an operand that is neither a variable nor a row stops the run at once.
Step statistic(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t q) {
  OperandStack& s = f.stack;
  const std::int32_t top = s.depth;
  const std::int32_t type = s.type[top];
  if (type == kTypeText) return pendingResult(ws, st, f, q);
  if (s.pending[top] != 0 || type == kTypePending) return Step::kNext;
  if (st.solver.highestStage < 0) return pendingResult(ws, st, f, q);
  std::int32_t kind = 0;
  if (type == kTypeVariable) kind = 1;
  if (type == kTypeRowRef) kind = 2;
  if (kind == 0) {
    f.eerr->i[0] = 4 + q;
    return stopWith(f, kErrReferenceExpected);
  }
  double v[4] = {0.0, 0.0, 0.0, 0.0};
  std::int32_t status = 0;
  // Only the size of the reference is used; its sign is dropped. All four statistics are fetched
  // and one is kept.
  getspstats_(ws, st, kind, std::abs(s.ref[top]), false, v[0], v[1], v[2], v[3], status);
  if (status == 1) return stopWith(f, kErrNoMemory);
  if (status == 2) return stopWith(f, kErrLibrary);
  if (status == 3) return stopWith(f, kErrUndefined);
  // Reached only when no status stopped the run, so a failed query leaves the operand as it was. q
  // must be 1 to 4 to stay within v.
  s.value[top] = v[q - 1];
  s.type[top] = kTypeNumber;
  s.ref[top] = -1;
  s.pending[top] = 0;
  return Step::kNext;
}

}  // namespace

Step xecuteScenarioFunction(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  switch (op) {
    case kOpLoadScene: return loadScene(ws, st, f);
    case kOpNumScene:
      if (st.solver.highestStage < 1) return stopWith(f, kErrDomainFunction);
      // A negative scenario count is pushed as 0.
      pushEntry(f, std::max(st.solver.scenarioCount, 0), kTypeNumber, -1);
      return Step::kNext;
    case kOpProbScene: return probScene(f, st);
    // The statistics are opcodes 301 to 304, giving q = 1 to 4. The caller must send no other
    // opcode here.
    default: return statistic(ws, st, f, op - 300);
  }
}

}  // namespace zolma

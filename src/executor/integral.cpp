// @INTEGRAL: Simpson's rule on 2, 4, 8, ... panels until two estimates agree
// to a relative 1e-8 (in single precision), at most twelve estimates; every
// sample is one run of the procedure with X set to the sample point.
#include "executor/integral.h"

#include <cmath>

#include "base/element.h"
#include "base/envstate.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "executor/pending.h"
#include "executor/setloop.h"
#include "executor/xecutes.h"

namespace zolma {

namespace {

constexpr double kTolerance = static_cast<double>(1e-8f);  // 9.99999993922529e-9
// Estimate k uses 2^k panels, so the twelfth and last one rests on 4096.
constexpr int kMaxEstimates = 12;
constexpr int kDoubleType = 6;

bool isBound(std::int32_t type) { return type == kTypeNumber || type == kTypeVariable; }

// The relative change from the previous estimate p to s; not a number when
// both are 0.
double relativeChange(double s, double p) {
  const double d = !(std::fabs(p) < std::fabs(s)) ? std::fabs(p) : std::fabs(s);
  return std::fabs(s - p) / d;
}

}  // namespace

// At the depth limit the procedure is not started, and the limit itself is left in err.i[0] for
// the message.
void runProcedureCall(Workspace& ws, EnvState& st, std::int32_t proc, std::int32_t& error) {
  if (st.exec.procedureDepth >= kMaxProcedureDepth) {
    st.err.i[0] = kMaxProcedureDepth;
    error = kErrProcedureDepth;
    return;
  }
  ++st.exec.procedureDepth;
  execproc_(ws, st, proc, error);
  --st.exec.procedureDepth;
}

double execprocxy_(Workspace& ws, EnvState& st, std::int32_t proc, double x, std::int32_t xVar,
                   std::int32_t yVar, std::int32_t& error) {
  // The block reference is made anew for each access, so none is held across the procedure run,
  // which can move workspace blocks.
  const auto value = [&] { return BlockRef(ws, st, st.model.vars.value, kDoubleType); };
  const double keptX = value().getDouble(xVar);
  const double keptY = value().getDouble(yVar);
  value().putDouble(xVar, x);
  runProcedureCall(ws, st, proc, error);
  double y = 0.0;
  // Zero and negative codes both count as success and reach the caller as 0.
  if (error <= 0) {
    y = value().getDouble(yVar);
    error = 0;
  }
  // Restored after a failed run too; y has to be read before this point.
  value().putDouble(xVar, keptX);
  value().putDouble(yVar, keptY);
  return y;
}

double integral_(Workspace& ws, EnvState& st, const double* values, const std::int32_t* refs,
                 const std::int32_t* types, std::int32_t& error) {
  if (types[0] != kTypeProcedure || types[1] != kTypeVariable || !isBound(types[2]) ||
      !isBound(types[3]) || types[4] != kTypeVariable) {
    error = 1;
    return -1.0;
  }
  error = 0;
  const std::int32_t proc = refs[0], xVar = refs[1], yVar = refs[4];
  const double a = values[2], b = values[3];
  // Each sample shares the caller's error, so it is tested after every call and the first failure
  // ends the integration.
  const auto f = [&](double x) { return execprocxy_(ws, st, proc, x, xVar, yVar, error); };
  const double fa = f(a);
  if (error > 0) return 0.0;
  const double fb = f(b);
  if (error > 0) return 0.0;
  double m = f((a + b) * 0.5);
  if (error > 0) return 0.0;
  const double e = fa + fb, range = b - a;
  double h = 0.5 * range, sum2 = 0.0, divisor = 6.0, previous = 1.0, s = 0.0;
  std::int64_t n = 1;
  for (int k = 1; k <= kMaxEstimates; ++k) {
    // Weights are 1 for the ends, 2 for earlier inner points and 4 for the newest midpoints. For
    // x*x on 0..1, e = 1 and m = 0.25 give 2/6 = 1/3; then sum2 = 0.25 and m = 0.625 give 4/12 =
    // 1/3, which ends the loop.
    s = ((e + sum2) + sum2 + 4.0 * m) / divisor;
    if (k >= 2) {
      const double r = relativeChange(s, previous);
      // Two zero estimates give not-a-number, which must also end the loop.
      if (r <= kTolerance || std::isnan(r)) break;
    }
    h *= 0.5;
    previous = s;
    divisor *= 2.0;
    // The midpoints just used become inner points of the finer grid, so no point is sampled twice.
    sum2 += m;
    n *= 2;
    m = 0.0;
    for (std::int64_t j = 1; j <= n; ++j) {
      // On 0..1 with n = 2 and h = 0.25 this samples 0.25 and 0.75.
      m += f(static_cast<double>(j) / static_cast<double>(n) * range + (a - h));
      if (error > 0) return 0.0;
    }
  }
  error = 0;
  // s is a mean height; range is negative when the upper limit is below the lower, which flips the
  // sign.
  return s * range;
}

Step xecuteIntegral(Workspace& ws, EnvState& st, ExecutorFrame& f) {
  OperandStack& s = f.stack;
  if (s.depth < 5) return stopWith(f, kErrIntegralUse);
  const std::int32_t first = s.depth - 4;
  if (f.pend.count > 0) {
    // The operand with the highest pending number is raised; on a tie, the lowest entry.
    std::int32_t worst = first;
    for (std::int32_t k = first; k <= s.depth; ++k) {
      if (s.pending[k] > s.pending[worst]) worst = k;
    }
    if (s.pending[worst] > 0) {
      std::int32_t code = 0, stop = 0;
      unpackpenderr3_(ws, st, *f.eerr, f.lineno, code, f.pend, s.pending.data(), worst, stop);
      return stopWith(f, code);
    }
  }
  std::int32_t error = 0;
  const double result =
      integral_(ws, st, &s.value[first], &s.ref[first], &s.type[first], error);
  // Needed before any exit, as the procedure runs may have moved the code block.
  refreshCodeBase(st, f);
  if (error != 0) return stopWith(f, kErrIntegralUse);
  // The result overwrites the procedure's entry, so the stack shrinks by four.
  s.depth = first;
  s.value[first] = result;
  s.type[first] = kTypeNumber;
  s.ref[first] = -1;
  s.pending[first] = 0;
  return Step::kNext;
}

}  // namespace zolma

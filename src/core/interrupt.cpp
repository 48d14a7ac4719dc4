// Interrupt polls: the sticky InterruptCause, from the user-interrupt hook, the
// time limit and the solver library's error codes.
#include "core/interrupt.h"

#include "base/envstate.h"
#include "core/clocks.h"
#include "services/hooks.h"

namespace zolma {

namespace {

constexpr int kCauseUser = 1;
constexpr int kCauseTime = 2;
constexpr int kCauseIterations = 3;

// The solver library's codes for an iteration limit, a time limit and an interrupt.
constexpr int kErrIterationLimit = 2016;
constexpr int kErrTimeLimit = 2017;
constexpr int kErrInterrupted = 2023;

}  // namespace

int timeout_(EnvState& st) {
  const int limit = st.params.timlim;
  if (limit <= 0) return kFalse;
  return static_cast<long long>(clockgetruntime_(st)) >= limit ? kTrue : kFalse;
}

int interruptcheck_ui_(EnvState& st) {
  std::int32_t& cause = st.solver.interruptCause;
  if (cause >= 1) return cause;
  int flag = 0;
  userinterrupt_(st.embed.handleSlot, flag);
  if (flag & 1) return cause = kCauseUser;
  if (timeout_(st)) return cause = kCauseTime;
  return cause;
}

int interruptcheck_solver_(EnvState& st, int errorCode) {
  std::int32_t& cause = st.solver.interruptCause;
  if (cause > 0) return cause;
  switch (errorCode) {
    case kErrIterationLimit:
      return cause = kCauseIterations;
    case kErrTimeLimit:
      return cause = kCauseTime;
    case kErrInterrupted:
      return cause = kCauseUser;
    default:
      return cause;
  }
}

}  // namespace zolma

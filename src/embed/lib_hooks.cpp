// The library's hooks: status and progress reports into the handle's callback
// information and the host's solver callback, interrupt requests, incumbents,
// and each message handed to the host's error callback.
#include <array>

#include "base/envstate.h"
#include "embed/envhandle.h"
#include "embed/handle_registry.h"
#include "embed/incumbent.h"
#include "services/hooks.h"

namespace zolma {

namespace {

// The callback information item that a status code fills (-1: none).
constexpr std::array<int, 8> kStatusItem = {-1, 0, 3, 5, 1, 6, 4, 2};

int callSolver(EnvHandle& h) {
  CLEARFP();
  const InCallback inCallback(&h);
  return h.solverCallback(&h, 0, h.solverUserData);
}

// Copies solver progress into the handle and calls back; the result becomes the
// stop request that the solve's progress callback hands to the solver library.
// These reports come from inside the solver library, on the first thread of a
// concurrent solve: a host callback that throws must not unwind through the
// solver (which would leak, swallow it, or end the process from a parallel
// region). Its failure stops the solve instead, and the script reports it.
void progress(EnvState& st, EnvHandle* h, const std::array<int, 4>& items,
              const std::array<int, 4>& from) {
  SolverStatus& s = st.solver.status;
  s.ints[5] = 0;
  if (!h || !h->solverCallback) return;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (items[k] >= 0) h->infoInts[static_cast<std::size_t>(items[k])] = s.ints[from[k]];
  }
  int stop = 1;
  try {
    stop = callSolver(*h);
  } catch (...) {
    h->callbackFailed = 1;
  }
  s.ints[5] = stop != 0 ? 1 : 0;
}

}  // namespace

int thisistheapi_(EnvState&) { return -1; }

void userinterrupt_(void* handleSlot, int& flag) {
  EnvHandle* h = handleOf(handleSlot);
  flag = h ? h->interruptFlag : 0;
}

void statupd_(EnvState& st, int code, int value) {
  EnvHandle* h = handleOf(st.embed.handleSlot);
  if (!h || !h->solverCallback) return;
  // The sign is ignored; widened, the most negative code turns positive too.
  const long long c = code < 0 ? -static_cast<long long>(code) : code;
  if (c == 0 && value == 0) {
    for (int k = 0; k <= 6; ++k) h->infoInts[static_cast<std::size_t>(k)] = 0;
    h->interruptFlag = 0;
    return;
  }
  if (c < static_cast<int>(kStatusItem.size()) && kStatusItem[static_cast<std::size_t>(c)] >= 0) {
    h->infoInts[static_cast<std::size_t>(kStatusItem[static_cast<std::size_t>(c)])] = value;
  }
  const int r = callSolver(*h);
  if (h->interruptFlag == 0 && r != 0) h->interruptFlag = 1;
}

void nwatsupc_(EnvState& st, int) {
  EnvHandle* h = handleOf(st.embed.handleSlot);
  // Iterations and steps into items 7 and 8, infeasibility, objective, bound and
  // best objective into items 9 to 12.
  if (h && h->solverCallback) {
    for (std::size_t k = 0; k < kCallbackDoubles; ++k) {
      h->infoDoubles[k] = st.solver.status.doubles[k];
    }
  }
  progress(st, h, {7, 8, -1, -1}, {3, 4, 0, 0});
}

void watsupgen_(EnvState& st, int) {
  progress(st, handleOf(st.embed.handleSlot), {5, 6, 4, 2}, {6, 7, 8, 9});
}

int zolmcallbackmipngop_(void*, void* userData, double objective, double* primal) {
  if (!userData) return 0;
  EnvState& st = *static_cast<EnvState*>(userData);
  storeoptsol_(st, objective, primal);
  if (st.solver.raceStopFlag != 0) return -1;
  return -st.solver.status.ints[5];
}

void record_(EnvState& st, int n, int phase) {
  MessageCapture& c = st.embed.capture;
  if (phase == 0) {
    c.length = 0;
    c.buffer[0] = '\0';
    c.on = 1;
    return;
  }
  c.on = 0;
  std::array<char, 4096> text = c.buffer;  // the callback may print and record anew
  text.back() = '\0';
  c.length = 0;
  EnvHandle* h = handleOf(st.embed.handleSlot);
  if (!h || !h->errorCallback) return;
  {
    const InCallback inCallback(h);
    h->errorCallback(h, h->errorUserData, n, text.data());
  }
  CLEARFP();
}

}  // namespace zolma

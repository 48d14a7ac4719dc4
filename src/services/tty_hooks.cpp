// The program's versions of the hooks through which the library reaches its
// host: progress, interrupt requests, the message capture, incumbents and
// thisistheapi_.
// The program has no host; its one outside interrupt is Ctrl-C (SIGINT), which
// stops a solve under way as the user interrupt. Outside a solve Ctrl-C ends
// the program as it always has, and so does a second one during a solve.
#include <csignal>

#include "base/envstate.h"
#include "services/console.h"
#include "services/hooks.h"

namespace zolma {

namespace {

volatile std::sig_atomic_t gSolveRunning = 0;
volatile std::sig_atomic_t gInterruptRequested = 0;

extern "C" void onInterrupt(int signalNumber) {
  if (gSolveRunning && !gInterruptRequested) {
    gInterruptRequested = 1;
    return;
  }
  consoleflushsignal_();
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

// Raises the stop request that the solve's progress callbacks hand to the solver
// library; statupd_ clears it when a solve starts or ends.
void passRequest(EnvState& st) {
  if (gInterruptRequested) st.solver.status.ints[5] = 1;
}

}  // namespace

void consoleinterrupts_() {
  struct sigaction action {};
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
}

int thisistheapi_(EnvState&) { return 0; }
void userinterrupt_(void*, int& flag) { flag = gInterruptRequested ? 1 : 0; }

void statupd_(EnvState& st, int code, int value) {
  if (code != 0) return;
  // 0 with value 0: a solve starts; with value 1: it has ended, and a request
  // made during it is spent.
  gSolveRunning = 0;
  gInterruptRequested = 0;
  st.solver.status.ints[5] = 0;
  if (value == 0) {
    // What was printed before the solve shows while it runs.
    ttyflush_(st);
    gSolveRunning = 1;
  }
}

void nwatsupc_(EnvState& st, int) { passRequest(st); }
void watsupgen_(EnvState& st, int) { passRequest(st); }
void record_(EnvState&, int, int) {}
int zolmcallbackmipngop_(void*, void*, double, double*) { return 0; }

}  // namespace zolma

// The progress callbacks that the solver library calls while it loads and solves
// a model, the console iteration line, the time-limit test and the @USER bridge
// handler.
#include <omp.h>

#include <cstdio>
#include <string>

#include "core/clocks.h"
#include "base/envstate.h"
#include "services/console.h"
#include "services/hooks.h"
#include "solverapi/qapicov.h"
#include "solverapi/solver_callbacks.h"

namespace zolma {

// The model's @USER function; weak so that the solver link links before the
// executor provides it (no handler: the value is 0).
double user_(EnvState& st, int nargs, const double* args) __attribute__((weak));

namespace {

// Between these two callback locations kindProgress leaves the bound and best objective as they
// are: 22 sets skipBoundFlag, 23 clears it.
constexpr int kLocSkipBoundOn = 22, kLocSkipBoundOff = 23;
constexpr int kLocSpGenStart = 17, kLocSpGenEnd = 19;
constexpr int kInfoDebugSteps = 11858, kInfoDebugActive = 11857;
constexpr int kHeaderEvery = 22;
constexpr int kThrottle = 1000;  // hundredths of a second between two lines

// Indexed by status code 0 to 14, so the order must follow the codes; no name may exceed the 10
// characters of the status column.
constexpr const char* kStatusNames[] = {
    "UNKNOWN",  "OPTIMAL",   "BASIC_OPT",  "INFEASIBLE", "UNBOUNDED", "FEASIBLE",
    "INFORUNB", "NEAR_OPT",  "LOCAL_OPT",  "LCL_INFEAS", "CUTOFF",    "NUM_ERR",
    "UNKNOWN",  "UNLOADED",  "LOADED"};

EnvState& stateOf(void* userData) { return *static_cast<EnvState*>(userData); }

// A number in 12 characters with 3 decimals: fixed while it fits, else exponent form.
std::string num12(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%12.3f", v);
  // snprintf cuts a huge value at 63 characters, which still exceeds 12 and so selects the
  // exponent form. 12345678.9 fits as "12345678.900"; 123456789 would need 13 characters and
  // becomes "1.235e+08", padded to 12.
  if (std::string(buf).size() > 12) std::snprintf(buf, sizeof buf, "%12.3e", v);
  return buf;
}

std::string fmt(const char* f, int v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}

// The titles stand over the columns that lineText builds for the same kind, so a change of width
// or order has to be made in both.
std::string header(int kind) {
  if (kind == 4) return "      Iters     Status     Objective        Suminf";
  if (kind == 5) return "      Iters     Objective        Suminf";
  return "      Iters   Steps  Active     Status     Objective         Bound";
}

std::string lineText(const SolverStatus& s, int kind) {
  const std::string iters = " " + fmt("%10d", s.ints[3]);
  char name[16];
  std::snprintf(name, sizeof name, "%10s", statusname_(s.ints[0]));
  if (kind == 4) return iters + " " + name + "  " + num12(s.doubles[1]) + "  " + num12(s.doubles[0]);
  if (kind == 5) return iters + "  " + num12(s.doubles[1]) + "  " + num12(s.doubles[0]);
  // The step count prints one higher than stored, so -1 (not counted) shows as 0; the active count
  // prints as stored.
  return iters + fmt("%8d", s.ints[4] + 1) + fmt("%8d", s.ints[11]) + " " + name + "  " +
         num12(s.doubles[3]) + "  " + num12(s.doubles[2]);
}

// True when the line of this call is to be skipped by the throttle.
bool throttled(IterationLineState& ls, std::int32_t force, std::int32_t now) {
  const bool finalLine = force != 0 && ls.finalLinePrinted == 0;
  // With the last line at 5000, a call at 5999 is skipped and one at 6000 prints. A clock below
  // the last time, as after midnight, prints too instead of staying silent until the old time
  // comes round again.
  if (!finalLine && now >= ls.lastLineTime && now < ls.lastLineTime + kThrottle) return true;
  ls.lastLineTime = now;
  return false;
}

void spGenerationTrace(EnvState& st, int location) {
  if (st.solver.highestStage < 0 || st.core.traceLevel < 1) return;
  if (location == kLocSpGenStart) lprint_(st, st.con.currentOutput, " SP GENERATION START");
  if (location == kLocSpGenEnd) lprint_(st, st.con.currentOutput, " SP GENERATION END");
}

// Keeps a count from falling when a callback reports a smaller figure than an earlier one; a field
// at -1 takes the first report of 0 or more.
void raiseTo(std::int32_t& field, int value) {
  if (value > field) field = value;
}

// The solver-kind dependent part of the solve callback.
void kindProgress(EnvState& st, KXmodel model, int location) {
  // Each query writes to a local first, so a failed one leaves the record's previous figure
  // standing.
  SolverState& sv = st.solver;
  auto& in = sv.status.ints;
  auto& d = sv.status.doubles;
  void* m = model;
  int iv = 0;
  double dv = 0.0;
  switch (sv.solverKind) {
    case 5:
      if (_FKXGETINFOI(m, kInfoDebugSteps, iv) == 0) raiseTo(in[4], iv);
      if (_FKXGETINFOI(sv.handles.model, kInfoDebugActive, iv) == 0) in[11] = iv;
      if (_FKXGETQUICKBACKINFOD(m, location, QORDA_CB_BOUND, dv) == 0) d[2] = dv;
      if (_FKXGETQUICKBACKINFOD(m, location, QORDA_CB_BEST_OBJECTIVE, dv) == 0) d[3] = dv;
      return;
    case 1: case 2: case 3: case 7:
      if (_FKXGETQUICKBACKINFOI(m, location, QORDA_CB_NODES, iv) == 0) raiseTo(in[4], iv);
      // The flag is tested before this call's location changes it: the call at location 22 still
      // reads both values, the one at 23 still skips them, and reading resumes with the call
      // after.
      if (sv.skipBoundFlag == 0) {
        if (_FKXGETQUICKBACKINFOD(m, location, QORDA_CB_BEST_OBJECTIVE, dv) == 0) d[3] = dv;
        if (_FKXGETQUICKBACKINFOD(m, location, QORDA_CB_BOUND, dv) == 0) d[2] = dv;
      }
      if (location == kLocSkipBoundOn) sv.skipBoundFlag = kTrue;
      if (location == kLocSkipBoundOff) sv.skipBoundFlag = kFalse;
      if (_FKXGETQUICKBACKINFOI(m, location, QORDA_CB_ACTIVE, iv) == 0) in[11] = iv;
      return;
    default:
      d[2] = d[3] = kInfinity;
      in[4] = in[11] = -1;
  }
}

// Fills the record from the library's quick queries, then hands it to the host hook and the
// iteration line; both read the same record, so they come last.
void solveProgress(EnvState& st, KXmodel model, int location) {
  SolverState& sv = st.solver;
  auto& in = sv.status.ints;
  void* m = model;
  in[2] = sv.solverKind;
  in[14] = sv.modelClass;
  int iv = 0;
  double dv = 0.0;
  if (_FKXGETQUICKBACKINFOI(m, location, QORDA_CB_STATUS, iv) == 0) in[0] = sv.statusWord = iv;
  if (_FKXGETQUICKBACKINFOI(m, location, QORDA_CB_ITERATIONS, iv) == 0) raiseTo(in[3], iv);
  if (_FKXGETQUICKBACKINFOD(m, location, QORDA_CB_INFEAS, dv) == 0) sv.status.doubles[0] = dv;
  if (sv.loaded.objectiveRow != 0 &&
      _FKXGETQUICKBACKINFOD(m, location, QORDA_CB_OBJECTIVE, dv) == 0) {
    sv.status.doubles[1] = dv;
  }
  kindProgress(st, model, location);
  spGenerationTrace(st, location);
  // Only the record's status is forced into 1 to 14; statusWord keeps the library's code. A
  // reported 0 thus leaves 0 in statusWord and 12 in the record.
  if (in[0] < 1 || in[0] > 14) in[0] = kStatusUnknown2;
  nwatsupc_(st, 0);
  trace_line_(st, kFalse);
}

}  // namespace

const char* statusname_(int status) {
  return status >= 0 && status <= 14 ? kStatusNames[status] : kStatusNames[12];
}

void trace_line_(EnvState& st, std::int32_t force) {
  SolverState& sv = st.solver;
  // These tests hold for forced calls as well: with no iterations yet, even the final line is
  // dropped and finalLinePrinted stays unset.
  if (st.params.terseo >= 2 || sv.status.ints[3] == 0 || sv.solveActiveFlag == 0) return;
  std::int32_t now = 0;
  getime_(now);
  IterationLineState& ls = sv.iterLine;
  if (throttled(ls, force, now)) return;
  StreamUnit out = st.con.currentOutput;
  // The header counts as one line, so after it 21 iteration lines bring the counter to 22 and the
  // next line gets a new header.
  if (ls.lineCounter >= kHeaderEvery) {
    blankl_(st, out, 1);
    lprint_(st, out, header(sv.solverKind));
    ls.lineCounter = 1;
  }
  lprint_(st, out, lineText(sv.status, sv.solverKind));
  ls.lineCounter += 1;
  if (force != 0) {
    blankl_(st, out, 1);
    // From here on a further forced call loses its exemption and is throttled like an ordinary
    // one.
    ls.finalLinePrinted = kTrue;
  }
  ttyflush_(st);
}

void nwatsup_(EnvState& st, std::int32_t force) {
  nwatsupc_(st, 0);
  trace_line_(st, force);
}

int zolmcallbacksolve_(KXmodel model, int location, void* userData) {
  EnvState& st = stateOf(userData);
  // Only OpenMP thread 0 updates the record and prints; calls on other threads just return the
  // stop answer. A race stop gives -1, otherwise the host's stop request is negated.
  if (omp_get_thread_num() == 0) solveProgress(st, model, location);
  if (st.solver.raceStopFlag > 0) return -1;
  return -st.solver.status.ints[5];
}

int zolmcallbackgen_(KXmodel model, int location, void* userData) {
  EnvState& st = stateOf(userData);
  SolverState& sv = st.solver;
  auto& in = sv.status.ints;
  void* m = model;
  // For a deterministic model, a call about a model other than the session's must not overwrite
  // the generation figures, so only windoz_ runs.
  if (m != sv.handles.model && sv.highestStage < 0) {
    windoz_(st);
    return -in[5];
  }
  int iv = 0;
  double dv = 0.0;
  if (_FKXGETCALLBACKINFOI(m, location, QORDA_CB_LOAD_ROWS, iv) == 0) {
    // The dummy row is not counted, and the floor keeps 0 reported rows with the flag at 1 from
    // giving -1.
    in[6] = iv - sv.loaded.dummyRowFlag > 0 ? iv - sv.loaded.dummyRowFlag : 0;
  }
  if (_FKXGETCALLBACKINFOI(m, location, QORDA_CB_LOAD_COLS, iv) == 0) in[7] = iv;
  if (_FKXGETCALLBACKINFOI(m, location, QORDA_CB_LOAD_NONZEROS, iv) == 0) in[8] = iv;
  if (_FKXGETCALLBACKINFOI(m, location, QORDA_CB_LOAD_NL_NONZEROS, iv) == 0) in[9] = iv;
  if (_FKXGETCALLBACKINFOD(m, location, QORDA_CB_LOAD_PROGRESS, dv) == 0) sv.status.doubles[4] = dv;
  in[10] = location == QORDA_LOC_LOAD_ROWS     ? 1
           : location == QORDA_LOC_LOAD_MATRIX ? 2
           : location == QORDA_LOC_LOAD_DONE   ? 3
                                               : 0;
  // A stochastic model reports phase 2 at every location, whatever was chosen above.
  if (sv.highestStage >= 0) in[10] = 2;
  watsupgen_(st, 0);
  spGenerationTrace(st, location);
  // The phase is set only while the hooks above run, so later solve progress does not carry a
  // generation phase.
  in[10] = 0;
  return -in[5];
}

int zolmcallbacksimple_(KXmodel, int, void* userData) {
  EnvState& st = stateOf(userData);
  windoz_(st);
  return st.solver.interruptCause;
}

int zolmcallbacksimple2_(KXmodel, int, void* userData) {
  EnvState& st = stateOf(userData);
  windoz_(st);
  return -st.solver.raceStopFlag;
}

int zolmuserinstructcallback_(void* const&, const int& nargs, double* args, void* userData,
                              double& result) {
  // Without a linked definition the weak function's address is null, so it has to be tested before
  // the call.
  result = user_ ? user_(stateOf(userData), nargs, args) : 0.0;
  return 0;
}

}  // namespace zolma

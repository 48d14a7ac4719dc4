// The concurrent race of LP methods: each slot solves its own copy of the solver
// model on its own thread; the first slot to finish without error wins, the
// others are stopped through their callbacks, and the winner's copy becomes the
// current solver model.
#include <omp.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "base/envstate.h"
#include "core/interrupt.h"
#include "core/messages.h"
#include "solverapi/param_pass.h"
#include "solverapi/qapicov.h"
#include "solve/solve_entry.h"
#include "solve/solve_internal.h"
#include "solverapi/solver_callbacks.h"

namespace zolma {

namespace {

constexpr int kMaxSlots = 4;
constexpr int kItemBarrierIters = 11209, kItemSimplexIters = 11210, kItemLpMethod = 11224;
constexpr int kParPrimalTwo = 1261;
constexpr int kInterrupted = 2023;

struct Slot {
  int method = -1;  // LP method code, -1 runs nothing
  int item = kItemSimplexIters;
  void* copy = nullptr;
  int result = 0;
};

struct Race {
  std::array<Slot, kMaxSlots> slots{};
  int count = 0;
  int winner = 0;  // 1-based; 0 while none
  bool barrier = false, primalTwo = false;
};

int slotSetting(const ParameterValues& p, int k) {
  switch (k) {
    case 0: return p.lcore1;
    case 1: return p.lcore2;
    case 2: return p.lcore3;
    default: return p.lcore4;
  }
}

void setUpSlots(const EnvState& st, Race& r) {
  r.count = std::clamp(st.params.lcores, 1, kMaxSlots);
  for (int k = 0; k < r.count; ++k) {
    Slot& s = r.slots[static_cast<std::size_t>(k)];
    const int v = slotSetting(st.params, k);
    if (v == 3) {
      s.method = 3;
      s.item = kItemBarrierIters;
      r.barrier = true;
    } else if (v == 4) {
      s.method = -1;
      r.primalTwo = true;
    } else {
      s.method = v == 1 ? 1 : 2;
    }
  }
}

// The copies are made, given their parameters and their callbacks on the calling
// thread before any slot starts, so that no worker thread touches the current
// model or the environment's parameters. Slot 1 carries the progress callback
// (it runs on the first thread, the only one that reports progress); the others
// carry the stop callback. Both stop their copy once the race is decided.
void makeCopies(EnvState& st, Race& r) {
  void* const& current = st.solver.handles.model;
  void* const ud = &st;
  for (int k = 0; k < r.count; ++k) {
    Slot& s = r.slots[static_cast<std::size_t>(k)];
    if (s.method < 0) continue;
    int error = 0;
    s.copy = _FKXCOPYMODEL(current, error);
    if (!s.copy) continue;
    const LibraryCallback fn = k == 0 ? zolmcallbacksolve_ : zolmcallbacksimple2_;
    _FKXSETCALLBACK(s.copy, fn, ud);
    if (s.method == 3 && r.primalTwo) _FKXSETMODELINTPARAMETER(s.copy, kParPrimalTwo, 1);
  }
}

// One slot on its own thread: the linear solve of its copy, which touches
// nothing of the session but the stop flag. A slot whose copy could not be made
// fails.
void runSlot(EnvState& st, Race& r, int k) {
  Slot& s = r.slots[static_cast<std::size_t>(k)];
  if (s.method < 0) return;
  int status = 12;
  s.result = s.copy ? _FKXOPTIMIZE(s.copy, s.method, status) : kCoverNoMemory;
#pragma omp critical(onewinonly)
  {
    if (r.winner == 0 && s.result == 0) {
      r.winner = k + 1;
      interruptsolvers_(st);
    } else if (s.result == kInterrupted) {
      interruptsolvers_(st);
    }
  }
}

void nameWinner(EnvState& st, const Race& r, int w) {
  std::string_view name;
  const Slot& s = r.slots[static_cast<std::size_t>(w - 1)];
  if (s.method == 3) {
    int finished = 0;
    const bool primalTwo = r.primalTwo && _FKXGETINFOI(s.copy, kItemLpMethod, finished) == 0 &&
                           finished != 3;
    name = primalTwo ? "PRIMAL SIMPLEX #2" : "BARRIER";
  } else {
    name = s.method == 2 ? "DUAL SIMPLEX" : "PRIMAL SIMPLEX #1";
  }
  st.solver.raceWinner.fill(' ');
  std::copy(name.begin(), name.end(), st.solver.raceWinner.begin());
}

}  // namespace

int racesolve_(Workspace& ws, EnvState& st, bool& refused) {
  Race r;
  setUpSlots(st, r);
  refused = r.primalTwo && !r.barrier;
  if (refused) {
    errmsh_(&ws, st, 276);
    return 0;
  }
  // What every slot's optimization call would do first happens once here: the
  // parameter file at trace level 1 and the extra parameter pass of MTMODE 2.
  if (st.core.traceLevel >= 1) _FKXWRITEMODELPARAMETER(st.solver.handles.model, "ZOLMA.PAR");
  st.solver.convexProvenFlag = 0;
  if (st.params.mtmode == 2 && st.solver.modelClass == 1) passparamstoapi_(st);
  makeCopies(st, r);
#pragma omp parallel for schedule(static) num_threads(r.count)
  for (int k = 0; k < r.count; ++k) runSlot(st, r, k);
  const bool named = r.winner != 0;
  const int w = named ? r.winner : 1;
  if (named && st.params.terseo < 2) nameWinner(st, r, w);
  Slot& win = r.slots[static_cast<std::size_t>(w - 1)];
  interruptcheck_solver_(st, win.result);
  if (win.copy) std::swap(win.copy, st.solver.handles.model);
  int iterations = 0;
  if (_FKXGETINFOI(st.solver.handles.model, win.item, iterations) != 0) iterations = 0;
  st.solver.status.ints[3] = iterations;
  for (Slot& s : r.slots) {
    if (s.copy) _FKXDELETEMODEL(s.copy);
  }
  return win.result;
}

}  // namespace zolma

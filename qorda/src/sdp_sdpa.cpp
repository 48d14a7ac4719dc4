// The semidefinite solver module: one SDPA run over a problem given as its data. The
// input is checked in full before SDPA sees it, since SDPA ends the process on input
// it cannot take; SDPA prints nothing (no display, no result file) and runs on the
// threads asked for, with its private BLAS held to one thread. A run that SDPA would
// end the process in (exit, abort or a failed assertion, deep in a step it cannot take)
// returns as a failed run instead.
#include <pthread.h>

#include <algorithm>
#include <csetjmp>
#include <cmath>
#include <iostream>
#include <memory>
#include <mutex>
#include <streambuf>
#include <vector>

#include <sdpa_call.h>

#include "sdp_module.h"

extern "C" void openblas_set_num_threads(int);

namespace qorda {
namespace {

bool entryFits(const SdpProblem& p, const SdpBlock& b, const SdpEntry& e) {
  if (e.var < 0 || e.var > p.nVars) return false;
  if (e.i < 1 || e.j < e.i || e.j > b.size) return false;
  if (b.diagonal && e.i != e.j) return false;
  return std::isfinite(e.value);
}

// Empty when SDPA can take the problem, else why not.
std::string inputProblem(const SdpProblem& p) {
  if (p.nVars < 1 || static_cast<int>(p.c.size()) != p.nVars) return "no variables";
  if (p.blocks.empty()) return "no blocks";
  for (double v : p.c)
    if (!std::isfinite(v)) return "a cost is not a number";
  for (const SdpBlock& b : p.blocks) {
    if (b.size < 1) return "an empty block";
    for (const SdpEntry& e : b.entries)
      if (!entryFits(p, b, e)) return "an entry outside its block";
  }
  if (p.maxIterations < 1 || !(p.epsilon > 0.0)) return "bad parameters";
  return {};
}

// The phase SDPA's library returns names its own internal pair, in which "primal" is
// the problem in Y and "dual" the one in x (its program turns the value round before
// printing it): an unbounded problem in x comes back as pINF_dFEAS, one without a
// point as pFEAS_dINF. Read here into the x / Y names of SdpPhase.
SdpPhase phaseOf(SDPA::PhaseType t) {
  switch (t) {
    case SDPA::pdOPT: return SdpPhase::Optimal;
    case SDPA::pFEAS: return SdpPhase::DualFeasible;
    case SDPA::dFEAS: return SdpPhase::PrimalFeasible;
    case SDPA::pdFEAS: return SdpPhase::BothFeasible;
    case SDPA::pdINF: return SdpPhase::BothInfeasible;
    case SDPA::pINF_dFEAS: case SDPA::dUNBD: return SdpPhase::Unbounded;
    case SDPA::pFEAS_dINF: case SDPA::pUNBD: return SdpPhase::Infeasible;
    default: return SdpPhase::NoInfo;
  }
}

void configure(SDPA& s, const SdpProblem& p) {
  s.setDisplay(nullptr);
  s.setResultFile(nullptr);
  s.setParameterType(p.stable ? SDPA::PARAMETER_STABLE_BUT_SLOW : SDPA::PARAMETER_DEFAULT);
  s.setParameterMaxIteration(p.maxIterations);
  s.setParameterEpsilonStar(p.epsilon);
  s.setParameterEpsilonDash(p.epsilon);
  // Objectives are not cut off: only a proof ends a run as unbounded.
  s.setParameterLowerBound(-1e30);
  s.setParameterUpperBound(1e30);
  s.setNumThreads(p.threads < 1 ? 1 : p.threads);
  if (p.start > 0.0 && std::isfinite(p.start)) s.setParameterLambdaStar(p.start);
}

void load(SDPA& s, const SdpProblem& p) {
  const int nBlocks = static_cast<int>(p.blocks.size());
  s.inputConstraintNumber(p.nVars);
  s.inputBlockNumber(nBlocks);
  for (int l = 0; l < nBlocks; ++l) {
    const SdpBlock& b = p.blocks[l];
    s.inputBlockSize(l + 1, b.diagonal ? -b.size : b.size);
    s.inputBlockType(l + 1, b.diagonal ? SDPA::LP : SDPA::SDP);
  }
  s.initializeUpperTriangleSpace();
  for (int k = 0; k < p.nVars; ++k) s.inputCVec(k + 1, p.c[k]);
  for (int l = 0; l < nBlocks; ++l)
    for (const SdpEntry& e : p.blocks[l].entries)
      if (e.value != 0.0) s.inputElement(e.var, l + 1, e.i, e.j, e.value);
  s.initializeUpperTriangle();
  s.initializeSolve();
}

void results(SDPA& s, const SdpProblem& p, SdpResult& r) {
  r.phase = phaseOf(s.getPhaseValue());
  r.iterations = s.getIteration();
  r.primalObjective = s.getPrimalObj();
  r.dualObjective = s.getDualObj();
  r.primalError = s.getPrimalError();
  r.dualError = s.getDualError();
  const double* x = s.getResultXVec();
  r.x.assign(x, x + p.nVars);
  r.y.resize(p.blocks.size());
  r.xMat.resize(p.blocks.size());
  for (size_t l = 0; l < p.blocks.size(); ++l) {
    const SdpBlock& b = p.blocks[l];
    const size_t n = b.diagonal ? b.size : static_cast<size_t>(b.size) * b.size;
    const double* y = s.getResultYMat(static_cast<int>(l) + 1);
    r.y[l].assign(y, y + n);
    const double* x = s.getResultXMat(static_cast<int>(l) + 1);
    r.xMat[l].assign(x, x + n);
  }
}

std::mutex gRunLock;  // SDPA is not known to keep no global state

// Where the module's exit, abort and assertion failures go while a run is under way
// (the module is linked with those calls wrapped: CMakeLists.txt): back to the run's
// start, which reports the run as failed. SDPA calls exit(0) where its eigenvalue
// routine fails inside a step (a model without an interior point), which would end the
// host's whole process with status 0 in the middle of a solve.
thread_local std::jmp_buf* tRunStart = nullptr;

void leaveRun() {
  if (tRunStart != nullptr) std::longjmp(*tRunStart, 1);
}

// Runs f with the process-ending calls sent back here; false when one of them was made.
// The frames the jump leaves are not unwound, so what the run held is left behind: the
// caller does not touch the solver object again.
template <class F>
bool guarded(F&& f) {
  std::jmp_buf start;
  if (setjmp(start) != 0) {
    tRunStart = nullptr;
    return false;
  }
  tRunStart = &start;
  f();
  tRunStart = nullptr;
  return true;
}

// SDPA forms its Schur matrix on worker threads that it creates and joins at every
// interior-point step, one of them even when it is asked for one thread: on a small
// problem creating a thread costs more than the step (the kernel sets up a stack for
// it, the caller sleeps until the join), and a search of many small solves spends
// most of its time there. A run asked for one thread does that work on its own thread
// instead: the same worker body over the same columns in the same order, so the
// matrix is the same to the bit. The worker takes its columns under a lock it never
// waits on for another thread, so running it to its end at once is sound. Threads the
// module starts for other work are started as asked.
thread_local bool tInlineWorkers = false;

// A worker run in place: its handle is this record's address, which no live thread's
// handle can equal, and its result waits here for the join.
struct InlineWorker {
  void* result = nullptr;
};
thread_local std::vector<std::unique_ptr<InlineWorker>> tInlineDone;

bool isSchurWorker(void* (*start)(void*)) {
  return start == &sdpa::Newton::compute_bMat_dense_SDP_thread_func ||
         start == &sdpa::Newton::compute_bMat_sparse_SDP_thread_func;
}

// True when the worker ran in place; its handle is then in *thread.
bool runInPlace(pthread_t* thread, void* (*start)(void*), void* arg) {
  if (!tInlineWorkers || thread == nullptr || !isSchurWorker(start)) return false;
  // Recorded before it runs: a run left through its start (above) leaves no local
  // object behind in this frame.
  tInlineDone.push_back(std::make_unique<InlineWorker>());
  InlineWorker* worker = tInlineDone.back().get();
  *thread = reinterpret_cast<pthread_t>(worker);
  worker->result = start(arg);
  return true;
}

// True when thread names a worker run in place; its result is then in *result.
bool joinInPlace(pthread_t thread, void** result) {
  auto it = std::find_if(tInlineDone.begin(), tInlineDone.end(), [&](const auto& w) {
    return reinterpret_cast<pthread_t>(w.get()) == thread;
  });
  if (it == tInlineDone.end()) return false;
  if (result != nullptr) *result = (*it)->result;
  tInlineDone.erase(it);
  return true;
}

// While a run is under way, its workers run in place when it asked for one thread.
class InPlaceWorkers {
 public:
  explicit InPlaceWorkers(bool on) {
    tInlineDone.clear();
    tInlineWorkers = on;
  }
  ~InPlaceWorkers() {
    tInlineWorkers = false;
    tInlineDone.clear();
  }
  InPlaceWorkers(const InPlaceWorkers&) = delete;
  InPlaceWorkers& operator=(const InPlaceWorkers&) = delete;
};

// SDPA writes its diagnostics ("Strange behavior : ...") to std::cout: while it runs,
// they go nowhere.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

class SilentCout {
 public:
  SilentCout() : saved_(std::cout.rdbuf(&null_)) {}
  ~SilentCout() { std::cout.rdbuf(saved_); }
  SilentCout(const SilentCout&) = delete;
  SilentCout& operator=(const SilentCout&) = delete;

 private:
  NullBuffer null_;
  std::streambuf* saved_;
};

void solve(const SdpProblem& p, SdpResult& r) {
  r = SdpResult{};
  r.error = inputProblem(p);
  if (!r.error.empty()) return;
  std::lock_guard<std::mutex> lock(gRunLock);
  openblas_set_num_threads(1);
  SilentCout silent;
  InPlaceWorkers inPlace(p.threads <= 1);
  auto s = std::make_unique<SDPA>();
  const bool ran = guarded([&] {
    configure(*s, p);
    load(*s, p);
    s->solve();
  });
  if (!ran) {
    static_cast<void>(s.release());  // its state is half-way through a step: left behind
    r.error = "the solver stopped inside a step it could not take";
    return;
  }
  results(*s, p, r);
  s->terminate();
}

constexpr SdpModule kTable{kSdpModuleVersion, solve};

}  // namespace
}  // namespace qorda

// The wrapped calls (the linker sends the module's own exit, abort and __assert_fail to
// these): inside a run they return to its start; elsewhere they do what they would have.
// The module's pthread_create and pthread_join come here too: SDPA's Schur workers of a
// one-thread run are run in place (above), every other thread is started as asked.
extern "C" {
[[noreturn]] void __real_exit(int);
[[noreturn]] void __real_abort();
[[noreturn]] void __real___assert_fail(const char*, const char*, unsigned int, const char*);
int __real_pthread_create(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
int __real_pthread_join(pthread_t, void**);

[[noreturn]] void __wrap_exit(int code) {
  qorda::leaveRun();
  __real_exit(code);
}
[[noreturn]] void __wrap_abort() {
  qorda::leaveRun();
  __real_abort();
}
[[noreturn]] void __wrap___assert_fail(const char* text, const char* file, unsigned int line,
                                       const char* function) {
  qorda::leaveRun();
  __real___assert_fail(text, file, line, function);
}
int __wrap_pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*),
                          void* arg) {
  if (qorda::runInPlace(thread, start, arg)) return 0;
  return __real_pthread_create(thread, attr, start, arg);
}
int __wrap_pthread_join(pthread_t thread, void** result) {
  if (qorda::joinInPlace(thread, result)) return 0;
  return __real_pthread_join(thread, result);
}
}

extern "C" __attribute__((visibility("default"))) const qorda::SdpModule* qorda_sdp_module() {
  return &qorda::kTable;
}

// The shared library's exported functions: environments, scripts, the log file,
// @POINTER areas, callbacks and the values hosts read from inside them.
#include <cfenv>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include <unistd.h>

#include "services/written_file.h"
#include "embed/envhandle.h"
#include "embed/handle_registry.h"
#include "embed/varprimal.h"
#include "frontend/session.h"
#include "core/streams.h"
#include "core/messages.h"
#include "solverapi/solver_objects.h"

#define ZOLMA_EXPORT extern "C" __attribute__((visibility("default")))

namespace zolma {

int CLEARFP() {
  if (std::fetestexcept(FE_ALL_EXCEPT)) std::feclearexcept(FE_ALL_EXCEPT);
  return std::fetestexcept(FE_ALL_EXCEPT);
}

namespace {

EnvHandle* KXcreateEnvZlm2(int& error) {
  error = 0;
  auto* h = new (std::nothrow) EnvHandle{};
  if (h) h->state.reset(new (std::nothrow) EnvState{});
  if (!h || !h->state) {
    delete h;
    error = 1;
    return nullptr;
  }
  h->infoDoubles = {0.0, 0.0, 1e40, 1e40};
  init_(*h->state);
  createqorda_(*h->state);
  if (!rememberHandle(h)) {
    deleteqorda_(*h->state);
    delete h;
    error = 1;
    return nullptr;
  }
  CLEARFP();
  return h;
}

// The log takes the console's place as the terminal output, and so does it in
// every diversion level that writes to the console; closing it (rvrtout_) gives
// those places back. A log opened or closed while a DIVERT of the running script
// is active thus leaves the diversion's own file alone.
// A write to the log that failed (a full disk, a file size limit) is told once per
// log: message 195 with the log's name goes to the process's standard output, which
// the failing log cannot take, and to the host's error callback.
void reportLogFailure(EnvHandle& h) {
  ConsoleState& con = h.state->con;
  if (!h.logOpen || h.logFailed || flushwritten_(con.terminalOutput)) return;
  h.logFailed = 1;
  const StreamUnit log = con.terminalOutput;
  const StreamUnit current = con.currentOutput;
  con.terminalOutput = nullptr;
  if (current == log) con.currentOutput = nullptr;
  setwritefailure_(*h.state, h.logName);
  errmsh_(nullptr, *h.state, 195);
  con.terminalOutput = log;
  con.currentOutput = current;
}

void closeLog(EnvHandle& h) {
  if (!h.logOpen) return;
  reportLogFailure(h);
  rvrtout_(*h.state);
  h.logOpen = 0;
}

// A file that refuses every write (/dev/full, say) is not taken as the log: an empty
// write reaches the device and fails there, and writes nothing into a regular file.
int openLog(EnvHandle& h, const char* path) {
  std::FILE* log = std::fopen(path, "w");
  if (!log) return ZOLMA_ERR_LOG_OPEN;
  if (::write(fileno(log), "", 0) < 0) {
    std::fclose(log);
    return ZOLMA_ERR_LOG_OPEN;
  }
  h.logName = path;
  h.logFailed = 0;
  std::setvbuf(log, nullptr, _IOLBF, BUFSIZ);  // the log follows the work line by line
  ConsoleState& con = h.state->con;
  for (int k = 0; k < con.divertDepth; ++k) {
    StreamUnit& level = con.divertStack[static_cast<std::size_t>(k)];
    if (!level) level = log;
  }
  if (!con.currentOutput) con.currentOutput = log;
  con.terminalOutput = log;
  h.logOpen = 1;
  return ZOLMA_OK;
}

// While a script runs, the host's floating-point environment is put aside for the
// default one: the solvers meet infinities and invalid operations on their way,
// which must not trap in a host that enabled floating-point exceptions. The
// host's environment comes back on return, its flags cleared.
class HostFloatingPoint {
 public:
  HostFloatingPoint() { std::feholdexcept(&saved_); }
  ~HostFloatingPoint() {
    std::fesetenv(&saved_);
    CLEARFP();
  }
  HostFloatingPoint(const HostFloatingPoint&) = delete;
  HostFloatingPoint& operator=(const HostFloatingPoint&) = delete;

 private:
  std::fenv_t saved_;
};

// No exception leaves an export: a failure that unwinds this far (outside any
// command) becomes the value the host is given instead.
template <class R, class F>
R guarded(R onFailure, F&& call) {
  try {
    return call();
  } catch (...) {
    return onFailure;
  }
}

}  // namespace
}  // namespace zolma

using zolma::CLEARFP;
using zolma::EnvHandle;
using zolma::HandleUse;

// Each export below holds a HandleUse for the length of its call: a handle that
// is null, was never returned by KXcreateEnvZlm or was deleted already is
// answered as a null one, and one that another thread is using (running a
// script in it, say) as a busy one.

ZOLMA_EXPORT pZolmaEnv KXcreateEnvZlm(void) {
  int error = 0;
  return zolma::guarded<pZolmaEnv>(nullptr, [&] { return zolma::KXcreateEnvZlm2(error); });
}

ZOLMA_EXPORT int KXdeleteEnvZlm(pZolmaEnv env) {
  HandleUse use(env);
  if (use.status() != ZOLMA_OK) return use.status();
  EnvHandle* h = use.handle();
  // From inside a callback the running session still uses the environment.
  if (h->running || use.nested()) return ZOLMA_ERR_BUSY;
  zolma::reportLogFailure(*h);  // while the host may still be called back
  use.forget();
  zolma::closeLog(*h);
  if (h->state) zolma::deleteqorda_(*h->state);
  delete h;
  CLEARFP();
  return ZOLMA_OK;
}

ZOLMA_EXPORT int KXexecuteScriptZlm(pZolmaEnv env, const char* script) {
  const HandleUse use(env);
  if (use.status() == ZOLMA_ERR_BUSY) return ZOLMA_ERR_BUSY;
  EnvHandle* h = use.handle();
  if (!h || !script) return ZOLMA_ERR_NULL;
  // A callback of this environment's running script: one session at a time, and the
  // outer script's copy and cursor stay as they are.
  if (h->running || use.nested()) return ZOLMA_ERR_BUSY;
  // The copy's text is allocated by the string itself: its failure is caught here.
  try {
    h->scriptCopy = std::make_unique<std::string>(script);
  } catch (const std::bad_alloc&) {
    CLEARFP();
    return ZOLMA_ERR_MEMORY;
  }
  h->scriptCursor = 0;
  h->callbackFailed = 0;
  void* slot = h;
  const std::int32_t abandoned = h->state->core.abandonedCommands;
  int r = 2;
  {
    const zolma::HostFloatingPoint hostFloatingPoint;
    h->running = 1;
    r = zolma::guarded(2, [&] { return zolma::zolma_(*h->state, slot); });
    h->running = 0;
  }
  h->scriptCopy.reset();
  zolma::reportLogFailure(*h);
  // A broken internal invariant abandoned a command or ended the session early, or
  // a solver callback threw and stopped its solve: the host hears of it instead of
  // losing its process.
  if (r == 2 || h->state->core.abandonedCommands != abandoned || h->callbackFailed) {
    return ZOLMA_ERR_INTERNAL;
  }
  return r == 0 ? ZOLMA_ERR_MEMORY : ZOLMA_OK;
}

ZOLMA_EXPORT int KXopenLogFileZlm(pZolmaEnv env, const char* path) {
  const HandleUse use(env);
  if (use.status() != ZOLMA_OK) return use.status();
  EnvHandle* h = use.handle();
  zolma::closeLog(*h);
  if (!path) return ZOLMA_ERR_NULL;
  const int rc = zolma::openLog(*h, path);
  CLEARFP();
  return rc;
}

ZOLMA_EXPORT int KXcloseLogFileZlm(pZolmaEnv env) {
  const HandleUse use(env);
  if (use.status() != ZOLMA_OK) return use.status();
  EnvHandle* h = use.handle();
  zolma::closeLog(*h);
  CLEARFP();
  return ZOLMA_OK;
}

ZOLMA_EXPORT int KXsetPointerZlm(pZolmaEnv env, void* area, int* index) {
  const HandleUse use(env);
  if (use.status() != ZOLMA_OK) return use.status();
  EnvHandle* h = use.handle();
  // A null area would make every later transfer through its number do nothing.
  if (!area || !index) return ZOLMA_ERR_NULL;
  try {
    h->pointers.push_back(area);
    *index = static_cast<int>(h->pointers.size());
  } catch (const std::bad_alloc&) {
    h->pointers.clear();
    h->pointers.shrink_to_fit();
    *index = 0;
    CLEARFP();
    return ZOLMA_ERR_MEMORY;
  }
  CLEARFP();
  return ZOLMA_OK;
}

ZOLMA_EXPORT int KXclearPointersZlm(pZolmaEnv env) {
  const HandleUse use(env);
  if (use.status() != ZOLMA_OK) return use.status();
  EnvHandle* h = use.handle();
  h->pointers.clear();
  h->pointers.shrink_to_fit();
  CLEARFP();
  return ZOLMA_OK;
}

ZOLMA_EXPORT int KXsetCallbackSolverZlm(pZolmaEnv env, SolverCallback callback, void* userData) {
  const HandleUse use(env);
  if (use.status() != ZOLMA_OK) return use.status();
  EnvHandle* h = use.handle();
  h->solverCallback = callback;
  h->solverUserData = userData;
  // A request left by a callback that is now replaced or removed must not
  // interrupt later solves.
  h->interruptFlag = 0;
  CLEARFP();
  return ZOLMA_OK;
}

ZOLMA_EXPORT int KXsetCallbackErrorZlm(pZolmaEnv env, ErrorCallback callback, void* userData) {
  const HandleUse use(env);
  if (use.status() != ZOLMA_OK) return use.status();
  EnvHandle* h = use.handle();
  h->errorCallback = callback;
  h->errorUserData = userData;
  CLEARFP();
  return ZOLMA_OK;
}

ZOLMA_EXPORT int KXgetCallbackInfoZlm(pZolmaEnv env, int item, void* value) {
  const HandleUse use(env);
  if (use.status() == ZOLMA_ERR_BUSY) return ZOLMA_ERR_BUSY;
  EnvHandle* h = use.handle();
  int rc = ZOLMA_OK;
  if (!h || !value) {
    rc = ZOLMA_ERR_NULL;
  } else if (item < 0 || item >= zolma::kCallbackInts + zolma::kCallbackDoubles) {
    rc = ZOLMA_ERR_ITEM;
  } else if (item < zolma::kCallbackInts) {
    *static_cast<int*>(value) = h->infoInts[item];
  } else if (double d = h->infoDoubles[item - zolma::kCallbackInts];
             std::fabs(d) >= zolma::kNotAvailable) {
    // Not available either way: 1e40 before any report, and the minus infinity
    // (-1e307) a solve starts with until the solver has the figure.
    rc = ZOLMA_ERR_NOT_AVAILABLE;
  } else {
    *static_cast<double*>(value) = d;
  }
  CLEARFP();
  return rc;
}

ZOLMA_EXPORT int KXgetCallbackVarPrimalZlm(pZolmaEnv env, const char* name, double* values) {
  const HandleUse use(env);
  if (use.status() != ZOLMA_OK) return use.status();
  EnvHandle* h = use.handle();
  if (!name || !values) return ZOLMA_ERR_NULL;
  const int r = zolma::guarded(3, [&] { return zolma::getvarprimal_(*h->state, name, values); });
  switch (r) {
    case 1: return ZOLMA_ERR_UNKNOWN_NAME;
    case 3: return ZOLMA_ERR_INTERNAL;
    case 2: return ZOLMA_ERR_NOT_AVAILABLE;
    default: return ZOLMA_OK;
  }
}
